#pragma once
// The results list's selection rules, over the row identifiers of a list model (the "rowId" role): a plain click
// selects one row, Ctrl adds or removes one, Shift selects the range from the anchor row (with Ctrl, adds it). The
// context menu acts on the selection when the clicked row is in it, on the clicked row alone when it is not, and on
// nothing below the last row. Identifiers are handed back in list order.

#include <QtQml/qqmlregistration.h>

#include <QAbstractItemModel>
#include <QObject>
#include <QStringList>

class ListSelection : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  explicit ListSelection(QObject* parent = nullptr) : QObject(parent) {}

  // The selection after a click on row `row` with `modifiers` (Qt.KeyboardModifiers); anchorRow is the row of the
  // last plain or Ctrl click, -1 for none.
  Q_INVOKABLE QStringList click(QAbstractItemModel* model, const QStringList& selection, int anchorRow, int row,
                                int modifiers) const;
  // The identifiers the context menu acts on; clickedId is empty for a click below the rows.
  Q_INVOKABLE QStringList contextIds(const QStringList& selection, const QString& clickedId) const;
  // ids in the order of the list's rows; identifiers no row has are left out.
  Q_INVOKABLE QStringList inListOrder(QAbstractItemModel* model, const QStringList& ids) const;
  Q_INVOKABLE QString rowId(QAbstractItemModel* model, int row) const;
};
