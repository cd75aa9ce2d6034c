#pragma once
// The main window's rows as a list model: one role per field, plus the caption and the percentages. A change of
// one row notifies that row only (dataChanged); the whole list is reset only when it is replaced or emptied.

#include <QAbstractListModel>
#include <QList>
#include <QSet>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <functional>

#include "batch/file_item.h"

namespace zendrel::app {

class FileItemListModel : public QAbstractListModel {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("The rows belong to MainViewModel")
  Q_PROPERTY(int count READ count NOTIFY countChanged FINAL)

 public:
  // The same order as FileStatus.
  enum Status { Queued, Compressing, Done, Skipped, Error, Cancelled };
  Q_ENUM(Status)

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
  };

  explicit FileItemListModel(QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override;

  [[nodiscard]] int count() const { return static_cast<int>(m_items.size()); }
  [[nodiscard]] const QList<FileItem>& items() const { return m_items; }
  // -1 when no row has that id.
  [[nodiscard]] int indexOf(const QUuid& id) const;

  // Replaces the whole list.
  void replaceAll(QList<FileItem> items);
  void append(const FileItem& item);
  // Writes `item` over the row at `row`; notifies that row only when something changed.
  void update(int row, const FileItem& item);
  // Removes every row `remove` selects; the others keep their order.
  void removeIf(const std::function<bool(const FileItem&)>& remove);

 signals:
  void countChanged();

 private:
  QList<FileItem> m_items;
};

}  // namespace zendrel::app
