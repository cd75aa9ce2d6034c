/*
 * Adds up file sizes per format so that a file which grew never lowers the savings and no sum
 * wraps around.
 */
#include "history/savings_tally.h"

#include <limits>

namespace zendrel::app {

namespace {

quint64 saturatingAdd(quint64 a, quint64 b) {
  const quint64 max = std::numeric_limits<quint64>::max();
  // Compares before adding, since the sum itself could wrap: for a = max - 1 and b = 10, a exceeds
  // max - 10 and max is returned.
  return a > max - b ? max : a + b;
}

}  // namespace

void SavingsTally::add(const QString& format, quint64 bytesBefore, quint64 bytesAfter) {
  Row& row = m_rows[format];
  row.format = format;
  const quint64 counted = bytesAfter == 0 ? bytesBefore : std::min(bytesBefore, bytesAfter);
  row.files = saturatingAdd(row.files, 1);
  row.bytesBefore = saturatingAdd(row.bytesBefore, bytesBefore);
  row.bytesAfter = saturatingAdd(row.bytesAfter, counted);
}

std::vector<SavingsTally::Row> SavingsTally::sortedRows() const {
  std::vector<Row> rows;
  rows.reserve(m_rows.size());
  for (const auto& [format, row] : m_rows) rows.push_back(row);
  return rows;
}

}  // namespace zendrel::app
