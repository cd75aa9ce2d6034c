#pragma once
// The main window's rows as a list model: one role per field, plus what a row shows made from them (the caption,
// the percentages, the size texts, the tool line, the percent text and its tone, the error text and the spoken
// sentence, row_text.h; the format tile's two colours, format_tint.h), computed when read, so a delegate binds
// roles and holds no rule. A change notifies the rows that changed only (dataChanged; a group of changes once per
// run of neighbouring rows); the whole list is reset only when it is replaced or emptied.
//
// A batch of thousands of files changes its rows thousands of times, so nothing here walks the list per change:
// rows are found by id and by source path through indexes, and the totals (row_totals.h) follow each change. When
// rows leave or the list is replaced, each index is rebuilt once, at its next look-up.

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QList>
#include <QSet>
#include <QUuid>

#include <functional>
#include <optional>

#include "batch/file_item.h"
#include "batch/row_totals.h"

namespace zendrel::app {

class FileItemListModel : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The rows belong to MainViewModel")
  Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)

 public:
  enum Role {
    RowIdRole = Qt::UserRole + 1,
    UrlRole,
    DisplayNameRole,
    UiFormatRole,
    StatusRole,
    BytesBeforeRole,
    BytesAfterRole,
    WinnerRole,
    CaptionRole,
    ErrorMessageRole,
    OutputPathRole,
    PercentSavedRole,
    PercentGrownRole,
    BytesBeforeTextRole,
    BytesAfterTextRole,
    ToolTextRole,
    ToolHelpRole,
    PercentTextRole,
    PercentToneRole,
    ErrorTextRole,
    SpokenTextRole,
    TintFirstRole,
    TintSecondRole,
  };

  explicit FileItemListModel(QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

  [[nodiscard]] int count() const { return static_cast<int>(m_items.size()); }
  [[nodiscard]] const QList<FileItem>& items() const { return m_items; }
  // -1 when no row has that id.
  [[nodiscard]] int indexOf(const QUuid& id) const;
  [[nodiscard]] std::optional<FileItem> find(const QUuid& id) const;
  // The rows whose id is among `ids`, in list order.
  [[nodiscard]] QList<FileItem> itemsWith(const QSet<QUuid>& ids) const;
  // The rows whose source is `path`, in list order: by its bytes, so that a name that is not valid UTF-8 and its twin
  // spelt with U+FFFD are two files.
  [[nodiscard]] QList<QUuid> idsWithPath(const FilePath& path) const;
  [[nodiscard]] const RowTotals& totals() const { return m_totals; }

  // Replaces the whole list.
  void replaceAll(QList<FileItem> items);
  void append(const FileItem& item);
  // Adds the rows after the listed ones, in one insertion.
  void append(const QList<FileItem>& items);
  // Writes `item` over the row at `row`; notifies that row only when something changed.
  void update(int row, const FileItem& item);
  // Writes each of `items` over the listed row with its id (none: left out): one notice per run of neighbouring rows
  // that changed, and one of the totals.
  void update(const QList<FileItem>& items);
  // Removes every row `remove` selects; the others keep their order.
  void removeIf(const std::function<bool(const FileItem&)>& remove);

 signals:
  void countChanged();
  // The published figures of totals() changed (not merely a row).
  void totalsChanged();

 private:
  // Adds the row to the indexes that are not stale.
  void indexRow(int row) const;
  void markStale();
  void emitTotalsIfChanged(const RowTotals::Figures& before);

  QList<FileItem> m_items;
  RowTotals m_totals;
  // Look-up indexes, each rebuilt when it is next used after it went stale: results look rows up by id at once,
  // while the paths are looked up only when files are added to a listed batch.
  mutable QHash<QUuid, int> m_rowOfId;
  mutable QHash<FilePath, QList<QUuid>> m_idsOfPath;
  mutable bool m_idsStale = false;
  mutable bool m_pathsStale = false;
};

}  // namespace zendrel::app
