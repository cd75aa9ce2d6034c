/*
 * Works out a new list of row identifiers from the one passed in and hands it back; nothing is
 * stored between calls, so the caller keeps both the selection and the anchor row. The role number
 * behind "rowId" is looked up by name in the model. Merged and toggled selections pass through
 * inListOrder, which walks the rows from the top and so also drops identifiers whose row is gone.
 */
#include "mainwindow/list_selection.h"

#include <QSet>
#include <algorithm>

namespace {

int rowIdRole(const QAbstractItemModel* model) {
  const auto names = model->roleNames();
  for (auto it = names.cbegin(); it != names.cend(); ++it) {
    if (it.value() == "rowId") return it.key();
  }
  return -1;
}

}  // namespace

QString ListSelection::rowId(QAbstractItemModel* model, int row) const {
  if (!model || row < 0 || row >= model->rowCount()) return {};
  const int role = rowIdRole(model);
  return role < 0 ? QString() : model->index(row, 0).data(role).toString();
}

QStringList ListSelection::click(QAbstractItemModel* model, const QStringList& selection, int anchorRow, int row,
                                 int modifiers) const {
  const QString clicked = rowId(model, row);
  // Past this line the model is non-null and has the role, since rowId returns an empty text
  // otherwise.
  if (clicked.isEmpty()) return selection;
  const bool extend = modifiers & Qt::ControlModifier;
  if ((modifiers & Qt::ShiftModifier) && anchorRow >= 0 && anchorRow < model->rowCount()) {
    const int role = rowIdRole(model);
    QStringList range;
    // Anchor 5 and clicked row 2 give rows 2 to 5, both ends included.
    for (int r = std::min(anchorRow, row); r <= std::max(anchorRow, row); ++r)
      range << model->index(r, 0).data(role).toString();
    if (!extend) return range;
    QStringList merged = selection;
    for (const QString& id : range) {
      if (!merged.contains(id)) merged << id;
    }
    return inListOrder(model, merged);
  }
  if (extend) {
    QStringList toggled = selection;
    // removeAll returns how many entries it took out; 0 means the row was not selected yet.
    if (!toggled.removeAll(clicked)) toggled << clicked;
    return inListOrder(model, toggled);
  }
  return {clicked};
}

QStringList ListSelection::contextIds(const QStringList& selection, const QString& clickedId) const {
  if (clickedId.isEmpty()) return {};
  if (selection.contains(clickedId)) return selection;
  return {clickedId};
}

QStringList ListSelection::inListOrder(QAbstractItemModel* model, const QStringList& ids) const {
  if (!model || ids.isEmpty()) return {};
  const int role = rowIdRole(model);
  if (role < 0) return {};
  const QSet<QString> wanted(ids.cbegin(), ids.cend());
  QStringList ordered;
  const int rows = model->rowCount();
  for (int r = 0; r < rows && ordered.size() < wanted.size(); ++r) {
    QString id = model->index(r, 0).data(role).toString();
    if (wanted.contains(id)) ordered << std::move(id);
  }
  return ordered;
}
