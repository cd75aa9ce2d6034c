/*
 * Works out which rows of a list are selected and current, from clicks and keys. The free
 * functions hold the selection rules without state, and both classes call them, so mouse and
 * keyboard agree. A ListCursor input changes the anchor and current row first, then goes out as a
 * request; m_selection changes only when the owner calls setSelection(). Current row and anchor
 * are kept as identifiers and looked up in the model again when needed, which is why model changes
 * end in follow().
 */
#include "list_selection.h"

#include <QSet>
#include <algorithm>

namespace {

// Masking with these drops the keypad flag, so exact comparisons such as mods == 0 also hold for
// keypad keys.
constexpr int kRelevantModifiers = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

// The number of the role with this name, or -1 without a model or such a role; idAtRow() and
// orderedIds() answer -1 with an empty result.
int roleNamed(const QAbstractItemModel* model, const QString& name) {
  if (!model) return -1;
  const QByteArray wanted = name.toUtf8();
  const auto names = model->roleNames();
  for (auto it = names.cbegin(); it != names.cend(); ++it) {
    if (it.value() == wanted) return it.key();
  }
  return -1;
}

QString idAtRow(const QAbstractItemModel* model, int role, int row) {
  if (!model || role < 0 || row < 0 || row >= model->rowCount()) return {};
  return model->index(row, 0).data(role).toString();
}

// Walks the rows, not ids, so the result takes list order and loses identifiers no row has. The
// set removes duplicates from ids, so its size tells when everything is found and the walk can
// stop early; this counts on identifiers being unique in the model.
QStringList orderedIds(const QAbstractItemModel* model, int role, const QStringList& ids) {
  if (!model || role < 0 || ids.isEmpty()) return {};
  const QSet<QString> wanted(ids.cbegin(), ids.cend());
  QStringList ordered;
  const int rows = model->rowCount();
  for (int r = 0; r < rows && ordered.size() < wanted.size(); ++r) {
    QString id = model->index(r, 0).data(role).toString();
    if (wanted.contains(id)) ordered << std::move(id);
  }
  return ordered;
}

// Both ends are included and may come in either order: 3 to 1 gives rows 1, 2, 3, from the top
// down.
QStringList rowRange(const QAbstractItemModel* model, int role, int from, int to) {
  QStringList ids;
  for (int r = std::min(from, to); r <= std::max(from, to); ++r) ids << idAtRow(model, role, r);
  return ids;
}

QStringList clickedSelection(const QAbstractItemModel* model, int role, const QStringList& selection, int anchorRow,
                             int row, int modifiers) {
  const QString clicked = idAtRow(model, role, row);
  // A non-empty identifier also proves that the model, role and row are valid, so model can be
  // dereferenced below.
  if (clicked.isEmpty()) return selection;
  const bool extend = modifiers & Qt::ControlModifier;
  // Without a usable anchor row, Shift is ignored and the click counts as a plain or Ctrl click.
  if ((modifiers & Qt::ShiftModifier) && anchorRow >= 0 && anchorRow < model->rowCount()) {
    const QStringList range = rowRange(model, role, anchorRow, row);
    if (!extend) return range;
    // With "a" selected and the anchor on "c", Ctrl+Shift on "d" gives a, c, d.
    QStringList merged = selection;
    for (const QString& id : range) {
      if (!merged.contains(id)) merged << id;
    }
    return orderedIds(model, role, merged);
  }
  if (extend) {
    QStringList toggled = selection;
    // removeAll() returns how many it removed; zero means the row was not selected, so it is
    // added.
    if (!toggled.removeAll(clicked)) toggled << clicked;
    return orderedIds(model, role, toggled);
  }
  return {clicked};
}

QStringList contextIdsFor(const QStringList& selection, const QString& clickedId) {
  if (clickedId.isEmpty()) return {};
  if (selection.contains(clickedId)) return selection;
  return {clickedId};
}

int rowIdRole(const QAbstractItemModel* model) { return roleNamed(model, QStringLiteral("rowId")); }

}  // namespace

// ---- ListSelection ----

QString ListSelection::rowId(QAbstractItemModel* model, int row) const { return idAtRow(model, rowIdRole(model), row); }

QStringList ListSelection::click(QAbstractItemModel* model, const QStringList& selection, int anchorRow, int row,
                                 int modifiers) const {
  return clickedSelection(model, rowIdRole(model), selection, anchorRow, row, modifiers);
}

QStringList ListSelection::contextIds(const QStringList& selection, const QString& clickedId) const {
  return contextIdsFor(selection, clickedId);
}

QStringList ListSelection::inListOrder(QAbstractItemModel* model, const QStringList& ids) const {
  return orderedIds(model, rowIdRole(model), ids);
}

// ---- ListCursor ----

ListCursor::ListCursor(QObject* parent) : QObject(parent) {}

void ListCursor::setModel(QAbstractItemModel* model) {
  if (m_model == model) return;
  // The old model's connections go first, or its changes would still move the cursor over the new
  // model.
  for (const QMetaObject::Connection& connection : std::as_const(m_connections)) disconnect(connection);
  m_connections.clear();
  m_model = model;
  if (model) {
    const auto follow = [this] { this->follow(); };
    m_connections << connect(model, &QAbstractItemModel::rowsInserted, this, follow)
                  << connect(model, &QAbstractItemModel::rowsRemoved, this, follow)
                  << connect(model, &QAbstractItemModel::rowsMoved, this, follow)
                  << connect(model, &QAbstractItemModel::modelReset, this, follow)
                  << connect(model, &QAbstractItemModel::layoutChanged, this, follow);
  }
  emit modelChanged();
  // The current identifier is looked for in the new model; when it is absent, the row at the same
  // position, or the last one, becomes current.
  follow();
}

void ListCursor::setIdRole(const QString& role) {
  if (m_idRole == role) return;
  m_idRole = role;
  emit modelChanged();
  follow();
}

void ListCursor::setMode(Mode mode) {
  if (m_mode == mode) return;
  m_mode = mode;
  emit modeChanged();
}

void ListCursor::setSelection(const QStringList& selection) {
  if (m_selection == selection) return;
  m_selection = selection;
  emit selectionChanged();
  // A one-row list's current row is its selected row, whoever selected it (New profile, Duplicate).
  if (m_mode == SingleSelection && !selection.isEmpty()) {
    // makeCurrent() emits no selectRequested(), so a selection set by the owner does not come back
    // as a request.
    if (const int row = rowOf(selection.constFirst()); row >= 0) {
      m_anchorId = selection.constFirst();
      makeCurrent(row);
    }
  }
}

void ListCursor::setCurrentRow(int row) { makeCurrent(row >= 0 && row < rowCount() ? row : -1); }

void ListCursor::setPageRows(int rows) {
  // At least one row, so that Page Up and Page Down can move.
  rows = std::max(1, rows);
  if (m_pageRows == rows) return;
  m_pageRows = rows;
  emit pageRowsChanged();
}

void ListCursor::setHasMenu(bool hasMenu) {
  if (m_hasMenu == hasMenu) return;
  m_hasMenu = hasMenu;
  emit commandsChanged();
}

void ListCursor::setCanRemove(bool canRemove) {
  if (m_canRemove == canRemove) return;
  m_canRemove = canRemove;
  emit commandsChanged();
}

// Returns false for a key the list does not use, including one whose command is unavailable, so
// the caller can pass it on. The commands are tried before the moving keys.
bool ListCursor::press(int key, int modifiers) {
  if (rowCount() == 0) return false;
  const int mods = modifiers & kRelevantModifiers;
  if ((key == Qt::Key_Menu && mods == 0) || (key == Qt::Key_F10 && mods == Qt::ShiftModifier)) {
    if (!m_hasMenu || m_currentRow < 0) return false;
    emit menuRequested(m_currentRow);
    return true;
  }
  if (key == Qt::Key_Delete && mods == 0) {
    const QStringList ids = m_canRemove ? commandIds() : QStringList();
    if (ids.isEmpty()) return false;
    emit removeRequested(ids);
    return true;
  }
  if (key == Qt::Key_A && mods == Qt::ControlModifier) {
    if (m_mode != MultipleSelection) return false;
    request(rowRange(m_model, roleId(), 0, rowCount() - 1));
    return true;
  }
  if (key == Qt::Key_Space) {
    if (m_mode == NoSelection || m_currentRow < 0) return false;
    // A one-row list ignores modifiers here, as there is nothing to add to or extend.
    if (m_mode == SingleSelection || mods == 0) {
      m_anchorId = m_currentId;
      request({m_currentId});
      return true;
    }
    if (mods == Qt::ControlModifier) {
      QStringList toggled = m_selection;
      if (!toggled.removeAll(m_currentId)) toggled << m_currentId;
      m_anchorId = m_currentId;
      request(orderedIds(m_model, roleId(), toggled));
      return true;
    }
    if (mods == Qt::ShiftModifier) {
      const int anchor = rowOf(m_anchorId);
      // With no anchor left in the list, the range shrinks to the current row alone.
      request(rowRange(m_model, roleId(), anchor >= 0 ? anchor : m_currentRow, m_currentRow));
      return true;
    }
    return false;
  }
  if (mods & (Qt::AltModifier | Qt::MetaModifier)) return false;
  // A key that cannot move further still counts as used: Up on row 0 has target 0 and returns
  // true.
  const int to = target(key);
  if (to < 0) return false;
  moveTo(to, mods);
  return true;
}

void ListCursor::click(int row, int modifiers) {
  const QString id = idAt(row);
  if (id.isEmpty()) return;
  switch (m_mode) {
    case NoSelection: makeCurrent(row); return;
    case SingleSelection:
      // A click on the selected row asks too: the profile manager saves that draft again.
      m_anchorId = id;
      makeCurrent(row);
      emit selectRequested({id});
      return;
    case MultipleSelection: {
      const QStringList next =
          clickedSelection(m_model, roleId(), m_selection, rowOf(m_anchorId), row, modifiers & kRelevantModifiers);
      // Shift clicks keep the anchor, so they pivot on one row: a click on row 1, then Shift on 3
      // and on 0, selects 1 to 3 and then 0 to 1.
      if (!(modifiers & Qt::ShiftModifier)) m_anchorId = id;
      makeCurrent(row);
      request(next);
      return;
    }
  }
}

void ListCursor::enter() {
  if (m_currentRow >= 0 || rowCount() == 0) return;
  // Sorted into list order first, so the topmost selected row is taken, not the one selected
  // first.
  const QStringList selected = orderedIds(m_model, roleId(), m_selection);
  makeCurrent(selected.isEmpty() ? 0 : rowOf(selected.constFirst()));
}

QStringList ListCursor::commandIds() const {
  return orderedIds(m_model, roleId(), contextIdsFor(m_selection, m_currentId));
}

int ListCursor::rowCount() const { return m_model ? m_model->rowCount() : 0; }

int ListCursor::roleId() const { return roleNamed(m_model, m_idRole); }

QString ListCursor::idAt(int row) const { return idAtRow(m_model, roleId(), row); }

int ListCursor::rowOf(const QString& id) const {
  // Rows without an identifier also read as empty, so an empty id must not be compared with them.
  if (id.isEmpty()) return -1;
  const int role = roleId();
  const int rows = rowCount();
  for (int r = 0; r < rows; ++r) {
    if (idAtRow(m_model, role, r) == id) return r;
  }
  return -1;
}

// press() has turned away an empty list, so last is at least 0. Without a current row, the arrows
// and page keys start at row 0. With six rows and m_pageRows 3, Page Down from row 4 gives min(5,
// 7) = 5.
int ListCursor::target(int key) const {
  const int last = rowCount() - 1;
  const int from = m_currentRow;
  switch (key) {
    case Qt::Key_Up: return from < 0 ? 0 : std::max(0, from - 1);
    case Qt::Key_Down: return from < 0 ? 0 : std::min(last, from + 1);
    case Qt::Key_PageUp: return from < 0 ? 0 : std::max(0, from - m_pageRows);
    case Qt::Key_PageDown: return from < 0 ? 0 : std::min(last, from + m_pageRows);
    case Qt::Key_Home: return 0;
    case Qt::Key_End: return last;
    default: return -1;
  }
}

void ListCursor::moveTo(int row, int modifiers) {
  const QString id = idAt(row);
  switch (m_mode) {
    case NoSelection: makeCurrent(row); return;
    case SingleSelection:
      m_anchorId = id;
      makeCurrent(row);
      request({id});
      return;
    case MultipleSelection:
      if (modifiers & Qt::ShiftModifier) {
        int anchor = rowOf(m_anchorId);
        if (anchor < 0) {
          // The row being left becomes the anchor, so it must be read before makeCurrent()
          // replaces it. From row 2, Shift+Down then selects 2 and 3, and the next one 2 to 4.
          anchor = m_currentRow >= 0 ? m_currentRow : row;
          m_anchorId = idAt(anchor);
        }
        makeCurrent(row);
        request(rowRange(m_model, roleId(), anchor, row));
      } else if (modifiers & Qt::ControlModifier) {
        makeCurrent(row);
      } else {
        m_anchorId = id;
        makeCurrent(row);
        request({id});
      }
      return;
  }
}

// Keeps m_currentRow and m_currentId in step: a row out of range or without an identifier becomes
// -1 with an empty id. Both are compared, since an insertion above changes only the row and a
// replaced row only the identifier.
void ListCursor::makeCurrent(int row) {
  const QString id = idAt(row);
  if (id.isEmpty()) row = -1;
  if (row == m_currentRow && id == m_currentId) return;
  m_currentRow = row;
  m_currentId = id;
  emit currentRowChanged();
}

// The comparison includes order, so the same identifiers in another order are asked for again. A
// click in a one-row list emits the signal directly to get past this check.
void ListCursor::request(const QStringList& ids) {
  if (ids == m_selection) return;
  emit selectRequested(ids);
}

void ListCursor::follow() {
  const int count = rowCount();
  // m_currentRow still holds the position from before the change, which the fallback below uses:
  // if row 5 of six goes, min(5, 4) makes row 4 current.
  int row = rowOf(m_currentId);
  // The current row went: the row that took its place (or the new last row) is current.
  if (row < 0 && !m_currentId.isEmpty() && count > 0) row = std::min(m_currentRow, count - 1);
  makeCurrent(row);
}
