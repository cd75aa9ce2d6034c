/*
 * Keeps a batch's records in a deque that only grows, with two hashes that refer to them by index:
 * one by row id, one by result source. A row is taken first, then told which source to expect,
 * because an unknown id is ignored there. The caller sets the outcome on the record found for a
 * result, and that outcome steers later matching and the withdrawal of copies.
 */
#include "batch/batch_row.h"

#include <algorithm>

namespace zendrel::app {

BatchRow& BatchRows::take(const FileItem& item) {
  if (BatchRow* taken = find(item.id)) {
    // Must run before the outcome is reset below, which erases the evidence that the file was
    // replaced.
    taken->item = item;
    // The copies of a file its earlier result replaced are the only ones of that original: never withdrawn.
    if (taken->outcome == JobOutcome::wrote) taken->trashCopies.clear();
    taken->handle.reset();
    taken->handleShared = false;
    taken->started = false;
    taken->outcome.reset();
    taken->output.reset();
    return *taken;
  }
  // Read before the push, so it is the new record's own index.
  const std::size_t at = m_rows.size();
  m_rows.push_back(BatchRow{.item = item});
  m_byId.insert(item.id, at);
  return m_rows.back();
}

BatchRow* BatchRows::find(const QUuid& id) {
  const auto at = m_byId.constFind(id);
  return at == m_byId.constEnd() ? nullptr : &m_rows[*at];
}

const BatchRow* BatchRows::find(const QUuid& id) const {
  const auto at = m_byId.constFind(id);
  return at == m_byId.constEnd() ? nullptr : &m_rows[*at];
}

void BatchRows::reserve(qsizetype count) { m_byId.reserve(m_byId.size() + count); }

void BatchRows::expectResult(const QUuid& id, const FilePath& source) {
  const auto at = m_byId.constFind(id);
  if (at == m_byId.constEnd()) return;
  QList<std::size_t>& rows = m_bySource[source];
  // Sorted insertion keeps the order taken even when rows are announced out of order: 2 added to
  // [1, 4] gives [1, 2, 4].
  if (!rows.contains(*at)) rows.insert(std::lower_bound(rows.begin(), rows.end(), *at), *at);
}

BatchRow* BatchRows::forResult(const FilePath& source) {
  BatchRow* first = nullptr;
  for (const std::size_t at : m_bySource.value(source)) {
    BatchRow& row = m_rows[at];
    // With rows 0 and 2 on one source, the first result gets row 0 and, once that has an outcome,
    // the next gets row 2.
    if (!row.outcome) return &row;
    if (!first) first = &row;
  }
  return first;
}

QList<QUuid> BatchRows::ids() const {
  QList<QUuid> ids;
  ids.reserve(static_cast<qsizetype>(m_rows.size()));
  for (const BatchRow& row : m_rows) ids << row.item.id;
  return ids;
}

bool BatchRows::noneAmong(const QSet<QUuid>& listed) const {
  // Without this, none_of would answer true for an empty batch.
  if (m_rows.empty()) return false;
  return std::none_of(m_rows.begin(), m_rows.end(),
                      [&listed](const BatchRow& row) { return listed.contains(row.item.id); });
}

bool BatchRows::anyOpen() const {
  return std::any_of(m_rows.begin(), m_rows.end(), [](const BatchRow& row) { return row.item.isOpen(); });
}

bool BatchRows::anyOpenOn(const JobHandleRef& handle) const {
  return std::any_of(m_rows.begin(), m_rows.end(),
                     [&handle](const BatchRow& row) { return row.handle == handle && row.item.isOpen(); });
}

SavingsTally BatchRows::takeSavings() {
  SavingsTally tally;
  for (BatchRow& row : m_rows) {
    // With three shares and one recorded, this adds the last two and leaves the counter at 3, so a
    // second call adds nothing.
    for (; row.savingsRecorded < row.savings.size(); ++row.savingsRecorded) {
      const SavingsShare& share = row.savings.at(row.savingsRecorded);
      tally.add(share.format, share.bytesBefore, share.bytesAfter);
    }
  }
  return tally;
}

QList<TrashWriter::Result> BatchRows::takeUnusedCopies(Waiting waiting) {
  const auto givenUp = [waiting](const BatchRow& row) {
    // An outcome decides alone; `waiting` matters only for rows without one.
    if (row.outcome) return *row.outcome != JobOutcome::wrote;
    return waiting == Waiting::all || (waiting == Waiting::unstarted && !row.started);
  };
  QList<TrashWriter::Result> unused;
  for (BatchRow& row : m_rows) {
    if (row.trashCopies.isEmpty() || !givenUp(row)) continue;
    // The exchange empties the row's list, so no later call returns the same copies.
    unused += std::exchange(row.trashCopies, {});
  }
  return unused;
}

void BatchRows::endLeases() {
  for (BatchRow& row : m_rows) row.lease.end();
}

}  // namespace zendrel::app
