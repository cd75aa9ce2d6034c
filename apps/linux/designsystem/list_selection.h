#pragma once
// The rules of the program's lists, over the row identifiers of a list model (an id role, "rowId" unless told).
//
// ListSelection, for the results' mouse: a plain click selects one row, Ctrl adds or removes one, Shift selects the
// range from the anchor row (with Ctrl, adds it). The context menu acts on the selection when the clicked row is in
// it, on the clicked row alone when it is not, and on nothing below the last row. Identifiers are handed back in
// list order.
//
// ListCursor, a list's keyboard: the list is one stop of Tab and has a current row, which the arrows, Page Up and
// Page Down, Home and End move. In a several-row list (the results) moving selects the row reached, Shift extends
// the selection from the anchor row, Ctrl moves the current row alone, Space selects it (Ctrl+Space adds or removes
// it), Ctrl+A selects every row, the Menu key and Shift+F10 ask for the row menu at the current row, and Delete asks
// to remove what that menu's Remove would. In a one-row list (the profiles) moving selects the row reached; in a
// list without selection (the watched folders) it moves the current row only.
//
// Rules a reader would get wrong:
// - The current row is held by its identifier, so rows coming and going around it leave it where it is; when the
//   current row itself goes, the row that takes its place becomes current (the last one when it was last).
// - The cursor never changes the selection itself: it asks with selectRequested() and the list's owner decides.
//   It asks only when the selection would change, so moving onto the row already selected alone saves no draft.

#include <QtQml/qqmlregistration.h>

#include <QAbstractItemModel>
#include <QObject>
#include <QPointer>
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

class ListCursor : public QObject {
  Q_OBJECT
  QML_ELEMENT

 public:
  enum Mode { NoSelection, SingleSelection, MultipleSelection };
  Q_ENUM(Mode)

 private:
  Q_PROPERTY(QAbstractItemModel* model READ model WRITE setModel NOTIFY modelChanged FINAL)
  Q_PROPERTY(QString idRole READ idRole WRITE setIdRole NOTIFY modelChanged FINAL)
  Q_PROPERTY(Mode mode READ mode WRITE setMode NOTIFY modeChanged FINAL)
  // The selection as the list's owner holds it.
  Q_PROPERTY(QStringList selection READ selection WRITE setSelection NOTIFY selectionChanged FINAL)
  Q_PROPERTY(int currentRow READ currentRow WRITE setCurrentRow NOTIFY currentRowChanged FINAL)
  Q_PROPERTY(QString currentId READ currentId NOTIFY currentRowChanged FINAL)
  // The rows Page Up and Page Down move by: about as many as the list shows.
  Q_PROPERTY(int pageRows READ pageRows WRITE setPageRows NOTIFY pageRowsChanged FINAL)
  // Whether the list has a row menu (the Menu key, Shift+F10) and a Remove in it (Delete).
  Q_PROPERTY(bool hasMenu READ hasMenu WRITE setHasMenu NOTIFY commandsChanged FINAL)
  Q_PROPERTY(bool canRemove READ canRemove WRITE setCanRemove NOTIFY commandsChanged FINAL)

 public:
  explicit ListCursor(QObject* parent = nullptr);

  [[nodiscard]] QAbstractItemModel* model() const { return m_model; }
  void setModel(QAbstractItemModel* model);
  [[nodiscard]] QString idRole() const { return m_idRole; }
  void setIdRole(const QString& role);
  [[nodiscard]] Mode mode() const { return m_mode; }
  void setMode(Mode mode);
  [[nodiscard]] QStringList selection() const { return m_selection; }
  void setSelection(const QStringList& selection);
  [[nodiscard]] int currentRow() const { return m_currentRow; }
  void setCurrentRow(int row);
  [[nodiscard]] QString currentId() const { return m_currentId; }
  [[nodiscard]] int pageRows() const { return m_pageRows; }
  void setPageRows(int rows);
  [[nodiscard]] bool hasMenu() const { return m_hasMenu; }
  void setHasMenu(bool hasMenu);
  [[nodiscard]] bool canRemove() const { return m_canRemove; }
  void setCanRemove(bool canRemove);

  // A key pressed while the list has the focus; true when the key was the list's (the caller accepts it).
  Q_INVOKABLE bool press(int key, int modifiers);
  // A click on a row: the row becomes current and, in a several-row list, the selection follows ListSelection's
  // click rules.
  Q_INVOKABLE void click(int row, int modifiers);
  // The keyboard brought the focus: without a current row, the first selected row (else the first row) becomes
  // current. A click's focus does not enter: the click makes its own row current.
  Q_INVOKABLE void enter();
  // What the row menu at the current row and Delete act on: ListSelection's context rule for the current row.
  Q_INVOKABLE QStringList commandIds() const;

 signals:
  void modelChanged();
  void modeChanged();
  void selectionChanged();
  void currentRowChanged();
  void pageRowsChanged();
  void commandsChanged();
  void selectRequested(const QStringList& ids);
  void menuRequested(int row);
  void removeRequested(const QStringList& ids);

 private:
  [[nodiscard]] int rowCount() const;
  [[nodiscard]] int roleId() const;
  [[nodiscard]] QString idAt(int row) const;
  [[nodiscard]] int rowOf(const QString& id) const;
  // Where a moving key goes from the current row, or -1 for a key that does not move.
  [[nodiscard]] int target(int key) const;
  void moveTo(int row, int modifiers);
  void makeCurrent(int row);
  void request(const QStringList& ids);
  // Finds the current and anchor rows again after the rows changed.
  void follow();

  QPointer<QAbstractItemModel> m_model;
  QList<QMetaObject::Connection> m_connections;
  QString m_idRole = QStringLiteral("rowId");
  Mode m_mode = MultipleSelection;
  QStringList m_selection;
  QString m_currentId;
  int m_currentRow = -1;
  QString m_anchorId;
  int m_pageRows = 10;
  bool m_hasMenu = false;
  bool m_canRemove = false;
};
