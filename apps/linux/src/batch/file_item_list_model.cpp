/*
 * Holds the rows and keeps three things in step with them: the two look-up indexes, the totals and
 * the views. Each change notes the published figures first, edits rows and totals, and sends the
 * totals signal last, only if the figures differ. Appended rows extend an index that is current;
 * removals, replacement and a changed source or id only mark both indexes stale. The next look-up
 * by id or path then rebuilds the one it needs.
 */
#include "batch/file_item_list_model.h"

#include <algorithm>
#include <utility>

#include "batch/format_tint.h"
#include "batch/row_text.h"
#include "platform/format/text_format.h"

namespace zendrel::app {

FileItemListModel::FileItemListModel(QObject* parent) : QAbstractListModel(parent) {}

// The list is flat: a valid parent is a row, and rows have no children.
int FileItemListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : count(); }

QVariant FileItemListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() < 0 || index.row() >= count()) return {};
  const FileItem& item = m_items.at(index.row());
  switch (role) {
    case RowIdRole: return item.id.toString(QUuid::WithoutBraces);
    case UrlRole: return item.source.url();
    // The display role gives the name too, so a view that asks for no special role still shows
    // something readable.
    case Qt::DisplayRole:
    case DisplayNameRole: return item.displayName;
    case UiFormatRole: return uiFormatLabel(item.uiFormat);
    case StatusRole: return static_cast<int>(item.status);
    // Sizes go out as doubles, the number type of QML, which hold whole bytes exactly up to 2^53.
    case BytesBeforeRole: return static_cast<double>(item.bytesBefore);
    case BytesAfterRole: return static_cast<double>(item.bytesAfter);
    case WinnerRole: return item.winner;
    case CaptionRole: return rowCaption(item);
    case ErrorMessageRole: return item.errorMessage.value_or(QString());
    case OutputPathRole: return item.output ? item.output->text() : QString();
    case PercentSavedRole: return item.percentSaved();
    case PercentGrownRole: return item.percentGrown();
    case BytesBeforeTextRole: return byteText(item.bytesBefore);
    case BytesAfterTextRole: return byteText(item.bytesAfter);
    case ToolTextRole: return rowToolText(item);
    case ToolHelpRole: return rowToolHelp(item);
    case PercentTextRole: return rowPercentText(item);
    case PercentToneRole: return rowPercentTone(item);
    case ErrorTextRole: return rowErrorText(item);
    case SpokenTextRole: return rowSpokenText(item);
    case TintFirstRole: return formatTint(uiFormatLabel(item.uiFormat)).first;
    case TintSecondRole: return formatTint(uiFormatLabel(item.uiFormat)).second;
    default: return {};
  }
}

// Replaces the base class's names instead of adding to them, so QML can bind only what is listed
// here. A new role needs an entry here as well as a case in data().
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
      {BytesBeforeTextRole, "bytesBeforeText"},
      {BytesAfterTextRole, "bytesAfterText"},
      {ToolTextRole, "toolText"},
      {ToolHelpRole, "toolHelp"},
      {PercentTextRole, "percentText"},
      {PercentToneRole, "percentTone"},
      {ErrorTextRole, "errorText"},
      {SpokenTextRole, "spokenText"},
      {TintFirstRole, "tintFirst"},
      {TintSecondRole, "tintSecond"},
  };
}

// Const, yet it may rebuild the mutable index, so two threads must not call it at the same time,
// even just to read.
int FileItemListModel::indexOf(const QUuid& id) const {
  if (m_idsStale) {
    m_rowOfId.clear();
    m_rowOfId.reserve(m_items.size());
    // From the end: of two rows with one id, the first is kept.
    for (int row = count() - 1; row >= 0; --row) m_rowOfId.insert(m_items.at(row).id, row);
    m_idsStale = false;
  }
  return m_rowOfId.value(id, -1);
}

std::optional<FileItem> FileItemListModel::find(const QUuid& id) const {
  const int at = indexOf(id);
  if (at < 0) return std::nullopt;
  return m_items.at(at);
}

// Walks the list once, however many ids are asked for; this is what keeps list order, which a set
// does not have.
QList<FileItem> FileItemListModel::itemsWith(const QSet<QUuid>& ids) const {
  QList<FileItem> found;
  found.reserve(std::min(ids.size(), m_items.size()));
  for (const FileItem& item : m_items)
    if (ids.contains(item.id)) found << item;
  return found;
}

QList<QUuid> FileItemListModel::idsWithPath(const FilePath& path) const {
  if (m_pathsStale) {
    m_idsOfPath.clear();
    m_idsOfPath.reserve(m_items.size());
    for (const FileItem& item : m_items) m_idsOfPath[item.source].append(item.id);
    m_pathsStale = false;
  }
  // value() gives an empty list for an unknown path and, unlike operator[], adds no entry for it.
  return m_idsOfPath.value(path);
}

// In list order, so the first id of a path is the first row a walk of the list would find; of two rows with one id,
// the first is found.
void FileItemListModel::indexRow(int row) const {
  // Called for a row just added at the end. A stale index is left alone, because its next look-up
  // clears and rebuilds it from all rows anyway.
  const FileItem& item = m_items.at(row);
  if (!m_idsStale && !m_rowOfId.contains(item.id)) m_rowOfId.insert(item.id, row);
  if (!m_pathsStale) m_idsOfPath[item.source].append(item.id);
}

void FileItemListModel::markStale() {
  m_idsStale = true;
  m_pathsStale = true;
}

void FileItemListModel::emitTotalsIfChanged(const RowTotals::Figures& before) {
  if (m_totals.figures() != before) emit totalsChanged();
}

void FileItemListModel::replaceAll(QList<FileItem> items) {
  const int before = count();
  const RowTotals::Figures figures = m_totals.figures();
  beginResetModel();
  m_items = std::move(items);
  // Done before endResetModel(), whose signal may lead a listener to look rows up at once; it must
  // not meet indexes of the old list.
  markStale();
  m_totals.clear();
  for (const FileItem& item : std::as_const(m_items)) m_totals.add(item);
  endResetModel();
  // Five rows replaced by five others send the reset but no countChanged.
  if (count() != before) emit countChanged();
  emitTotalsIfChanged(figures);
}

void FileItemListModel::append(const FileItem& item) { append(QList<FileItem>{item}); }

void FileItemListModel::append(const QList<FileItem>& items) {
  // An empty insertion would hand beginInsertRows a last row before its first, which Qt does not
  // allow.
  if (items.isEmpty()) return;
  const RowTotals::Figures figures = m_totals.figures();
  // The range is inclusive: two rows added to three listed ones are rows 3 and 4.
  beginInsertRows(QModelIndex(), count(), count() + static_cast<int>(items.size()) - 1);
  m_items.reserve(m_items.size() + items.size());
  for (const FileItem& item : items) {
    m_items.append(item);
    indexRow(count() - 1);
    m_totals.add(item);
  }
  endInsertRows();
  emit countChanged();
  emitTotalsIfChanged(figures);
}

void FileItemListModel::update(const QList<FileItem>& items) {
  const RowTotals::Figures figures = m_totals.figures();
  QList<int> changed;
  for (const FileItem& item : items) {
    const int row = indexOf(item.id);
    // Unknown ids and unchanged rows drop out here, so they cause neither a notice nor work on the
    // totals.
    if (row < 0 || m_items.at(row) == item) continue;
    // The old row is kept because the totals are corrected by taking out exactly what was once
    // added for it, then adding the new one.
    const FileItem old = std::exchange(m_items[row], item);
    m_totals.remove(old);
    m_totals.add(item);
    // The id cannot differ, as the row was found by it. If the mark is set in mid-loop, the next
    // indexOf() rebuilds the id index.
    if (old.source != item.source) markStale();
    changed << row;
  }
  // One notice per run of neighbouring rows that changed: rows finish roughly in list order, and a row that did
  // not change is never told that it did.
  std::sort(changed.begin(), changed.end());
  // Groups the sorted rows into runs. An id given twice may list its row twice, which "at most one
  // more than the last" also accepts: 3, 4, 4, 7 gives the notices 3 to 4 and 7 to 7.
  for (qsizetype at = 0; at < changed.size();) {
    qsizetype end = at + 1;
    while (end < changed.size() && changed.at(end) <= changed.at(end - 1) + 1) ++end;
    emit dataChanged(index(changed.at(at)), index(changed.at(end - 1)));
    at = end;
  }
  emitTotalsIfChanged(figures);
}

void FileItemListModel::update(int row, const FileItem& item) {
  // A row outside the list is ignored without a notice.
  if (row < 0 || row >= count() || m_items.at(row) == item) return;
  const RowTotals::Figures figures = m_totals.figures();
  const FileItem old = std::exchange(m_items[row], item);
  m_totals.remove(old);
  m_totals.add(item);
  // The program's updates keep a row's id and source; any other update re-indexes the list.
  if (old.id != item.id || old.source != item.source) markStale();
  const QModelIndex at = index(row);
  emit dataChanged(at, at);
  emitTotalsIfChanged(figures);
}

// The predicate may be asked twice about one row: the row that ends a run is tested again by the
// outer loop. With rows 0 to 5 and 1, 2 and 5 selected, row 5 goes first, row 4 is asked a second
// time, then 1 and 2 go together. It must therefore answer the same each time and leave the list
// alone.
void FileItemListModel::removeIf(const std::function<bool(const FileItem&)>& remove) {
  const RowTotals::Figures figures = m_totals.figures();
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
    // The totals need the rows' contents, so they are corrected before the rows are erased.
    for (int row = first; row <= last; ++row) m_totals.remove(m_items.at(row));
    m_items.remove(first, last - first + 1);
    // Marked for each run, before endRemoveRows() tells listeners, since the rows behind the gap
    // have moved up.
    markStale();
    endRemoveRows();
    removed = true;
    last = first - 1;
  }
  // Sent once, however many runs were removed.
  if (removed) emit countChanged();
  emitTotalsIfChanged(figures);
}

}  // namespace zendrel::app
