#pragma once
// The totals of the main window's rows, kept as counters that follow every row change: how many rows are finished
// (done, skipped or error) and how many are still open (queued or compressing), the sizes before and after over the
// done rows, and the folders that hold the rows' results. The list model adds a row's share when the row arrives
// and takes it away when the row changes or leaves, so a read costs the same at any list size.
//
// Rules a reader might get wrong:
// - Only done rows count in the byte sums; skipped and error rows count as finished but add no bytes; cancelled
//   rows count nowhere.
// - A row's result folder is the folder of its output when it has one, else, for a done row, the folder of its
//   source; a folder stays listed while any row still has its results there.

#include <QHash>
#include <QSet>

#include <optional>

#include "batch/file_item.h"

namespace zendrel::app {

class RowTotals {
 public:
  // What the window publishes of the totals; two equal views show the same figures.
  struct Figures {
    int finished = 0;
    quint64 bytesBefore = 0;
    quint64 bytesAfter = 0;
    int folderCount = 0;
    bool operator==(const Figures&) const = default;
  };

  void add(const FileItem& row);
  // `row` must be a row added before (as it was then).
  void remove(const FileItem& row);
  void clear();

  // Rows done, skipped or failed.
  [[nodiscard]] int finished() const { return m_finished; }
  // Rows queued or compressing.
  [[nodiscard]] int open() const { return m_open; }
  [[nodiscard]] quint64 bytesBefore() const { return m_bytesBefore; }
  [[nodiscard]] quint64 bytesAfter() const { return m_bytesAfter; }
  [[nodiscard]] QSet<FilePath> folders() const;
  [[nodiscard]] int folderCount() const { return static_cast<int>(m_folders.size()); }
  [[nodiscard]] Figures figures() const { return {m_finished, m_bytesBefore, m_bytesAfter, folderCount()}; }

  // The folder holding a row's results, when it has any.
  [[nodiscard]] static std::optional<FilePath> resultFolder(const FileItem& row);

 private:
  int m_finished = 0;
  int m_open = 0;
  quint64 m_bytesBefore = 0;
  quint64 m_bytesAfter = 0;
  // Each folder with the number of rows whose results are there.
  QHash<FilePath, int> m_folders;
};

}  // namespace zendrel::app
