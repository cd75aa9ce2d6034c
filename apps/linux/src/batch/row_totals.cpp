/*
 * Adding and removing work out a row's share by the same tests with opposite signs, so removing a
 * row in the state it was added in cancels it exactly. A changed row therefore has to be removed
 * in its old form before its new form is added.
 */
#include "batch/row_totals.h"

namespace zendrel::app {

namespace {

bool isFinished(FileStatus status) {
  return status == FileStatus::Done || status == FileStatus::Skipped || status == FileStatus::Error;
}

}  // namespace

std::optional<FilePath> RowTotals::resultFolder(const FileItem& row) {
  if (row.output) return row.output->folder();
  if (row.status == FileStatus::Done) return row.source.folder();
  return std::nullopt;
}

void RowTotals::add(const FileItem& row) {
  if (isFinished(row.status)) ++m_finished;
  if (row.isOpen()) ++m_open;
  if (row.status == FileStatus::Done) {
    m_bytesBefore += row.bytesBefore;
    m_bytesAfter += row.bytesAfter;
  }
  if (const std::optional<FilePath> folder = resultFolder(row)) ++m_folders[*folder];
}

void RowTotals::remove(const FileItem& row) {
  if (isFinished(row.status)) --m_finished;
  if (row.isOpen()) --m_open;
  if (row.status == FileStatus::Done) {
    m_bytesBefore -= row.bytesBefore;
    m_bytesAfter -= row.bytesAfter;
  }
  if (const std::optional<FilePath> folder = resultFolder(row)) {
    const auto it = m_folders.find(*folder);
    // Two rows in one folder count 2: the first removal leaves 1, the second erases the entry, as
    // folders() and folderCount() go by the keys alone.
    if (it != m_folders.end() && --*it <= 0) m_folders.erase(it);
  }
}

void RowTotals::clear() { *this = RowTotals(); }

QSet<FilePath> RowTotals::folders() const {
  QSet<FilePath> folders;
  folders.reserve(m_folders.size());
  for (auto it = m_folders.cbegin(); it != m_folders.cend(); ++it) folders.insert(it.key());
  return folders;
}

}  // namespace zendrel::app
