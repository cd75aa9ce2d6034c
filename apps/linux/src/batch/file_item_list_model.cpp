#include "batch/file_item_list_model.h"

#include "batch/winner_description.h"

namespace zendrel::app {

FileItemListModel::FileItemListModel(QObject* parent) : QAbstractListModel(parent) {}

int FileItemListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant FileItemListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() < 0 || index.row() >= count()) return {};
  const FileItem& item = m_items.at(index.row());
  switch (role) {
    case RowIdRole: return item.id.toString(QUuid::WithoutBraces);
    case UrlRole: return item.url;
    case Qt::DisplayRole:
    case DisplayNameRole: return item.displayName;
    case UiFormatRole: return uiFormatLabel(item.uiFormat);
    case StatusRole: return static_cast<int>(item.status);
    case BytesBeforeRole: return static_cast<double>(item.bytesBefore);
    case BytesAfterRole: return static_cast<double>(item.bytesAfter);
    case WinnerRole: return item.winner;
    case CaptionRole: return WinnerDescription::describe(WinnerDescription::trimmed(item.winner));
    case ErrorMessageRole: return item.errorMessage.value_or(QString());
    case OutputPathRole: return item.outputPath.value_or(QString());
    case PercentSavedRole: return item.percentSaved();
    case PercentGrownRole: return item.percentGrown();
    default: return {};
  }
}

QHash<int, QByteArray> FileItemListModel::roleNames() const {
  return {
      {RowIdRole, "rowId"},
      {UrlRole, "url"},
      {DisplayNameRole, "displayName"},
      {UiFormatRole, "uiFormat"},
      {StatusRole, "status"},
      {BytesBeforeRole, "bytesBefore"},
      {BytesAfterRole, "bytesAfter"},
      {WinnerRole, "winner"},
      {CaptionRole, "caption"},
      {ErrorMessageRole, "errorMessage"},
      {OutputPathRole, "outputPath"},
      {PercentSavedRole, "percentSaved"},
      {PercentGrownRole, "percentGrown"},
  };
}

int FileItemListModel::indexOf(const QUuid& id) const {
  for (int i = 0; i < count(); ++i)
    if (m_items.at(i).id == id) return i;
  return -1;
}

void FileItemListModel::replaceAll(QList<FileItem> items) {
  const int before = count();
  beginResetModel();
  m_items = std::move(items);
  endResetModel();
  if (count() != before) emit countChanged();
}

void FileItemListModel::append(const FileItem& item) {
  beginInsertRows(QModelIndex(), count(), count());
  m_items.append(item);
  endInsertRows();
  emit countChanged();
}

void FileItemListModel::update(int row, const FileItem& item) {
  if (row < 0 || row >= count() || m_items.at(row) == item) return;
  m_items[row] = item;
  const QModelIndex at = index(row);
  emit dataChanged(at, at);
}

void FileItemListModel::removeIf(const std::function<bool(const FileItem&)>& remove) {
  bool removed = false;
  // From the end, one contiguous run at a time, so the indexes still to visit stay valid.
  for (int last = count() - 1; last >= 0;) {
    if (!remove(m_items.at(last))) {
      --last;
      continue;
    }
    int first = last;
    while (first > 0 && remove(m_items.at(first - 1))) --first;
    beginRemoveRows(QModelIndex(), first, last);
    m_items.remove(first, last - first + 1);
    endRemoveRows();
    removed = true;
    last = first - 1;
  }
  if (removed) emit countChanged();
}

}  // namespace zendrel::app
