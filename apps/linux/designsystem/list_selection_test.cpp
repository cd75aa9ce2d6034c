// A list's keyboard: what each key makes current and selected, what it asks of the list's owner, and where the
// current row goes when rows come and go.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QStandardItemModel>

#include <vector>

#include "list_selection.h"

namespace zendrel::app {
namespace {

constexpr int kShift = Qt::ShiftModifier;
constexpr int kCtrl = Qt::ControlModifier;

struct Key {
  int key;
  int modifiers = 0;
};

class ListCursorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    model.setItemRoleNames({{Qt::UserRole + 1, "rowId"}});
    for (const char* id : {"a", "b", "c", "d", "e", "f"}) append(id);
    cursor.setModel(&model);
    cursor.setPageRows(3);
    cursor.setHasMenu(true);
    cursor.setCanRemove(true);
    // The owner takes every selection asked for, as the results list does.
    QObject::connect(&cursor, &ListCursor::selectRequested, &cursor, [this](const QStringList& ids) {
      ++asked;
      cursor.setSelection(ids);
    });
  }

  void append(const char* id) {
    auto* item = new QStandardItem;
    item->setData(QString::fromLatin1(id), Qt::UserRole + 1);
    model.appendRow(item);
  }

  // Presses the keys in turn; every one of them must be the list's.
  void press(const std::vector<Key>& keys) {
    for (const Key& k : keys) EXPECT_TRUE(cursor.press(k.key, k.modifiers)) << k.key;
  }

  QStandardItemModel model;
  ListCursor cursor;
  int asked = 0;
};

TEST_F(ListCursorTest, KeysMoveTheCurrentRowAndTheSelectionOfASeveralRowList) {
  struct Case {
    const char* what;
    QStringList before;
    int current;
    std::vector<Key> keys;
    int currentAfter;
    QStringList after;
  };
  const Case cases[] = {
      {"down selects the next row", {"b"}, 1, {{Qt::Key_Down}}, 2, {"c"}},
      {"up stops at the first row", {"a"}, 0, {{Qt::Key_Up}}, 0, {"a"}},
      {"down stops at the last row", {"f"}, 5, {{Qt::Key_Down}}, 5, {"f"}},
      {"shift down extends from the anchor",
       {"b"},
       1,
       {{Qt::Key_Down, kShift}, {Qt::Key_Down, kShift}},
       3,
       {"b", "c", "d"}},
      {"shift up past the anchor turns the range",
       {"c"},
       2,
       {{Qt::Key_Down, kShift}, {Qt::Key_Up, kShift}, {Qt::Key_Up, kShift}},
       1,
       {"b", "c"}},
      {"ctrl moves the current row alone", {"b"}, 1, {{Qt::Key_Down, kCtrl}, {Qt::Key_Down, kCtrl}}, 3, {"b"}},
      {"ctrl space adds the current row",
       {"b"},
       1,
       {{Qt::Key_Down, kCtrl}, {Qt::Key_Down, kCtrl}, {Qt::Key_Space, kCtrl}},
       3,
       {"b", "d"}},
      {"ctrl space removes a selected row", {"b", "d"}, 3, {{Qt::Key_Space, kCtrl}}, 3, {"b"}},
      {"space selects the current row alone", {"a", "b"}, 4, {{Qt::Key_Space}}, 4, {"e"}},
      {"home and end", {"c"}, 2, {{Qt::Key_End}, {Qt::Key_Home, kShift}}, 0, {"a", "b", "c", "d", "e", "f"}},
      {"page down by the rows shown", {"a"}, 0, {{Qt::Key_PageDown}}, 3, {"d"}},
      {"page up stops at the first row", {"e"}, 4, {{Qt::Key_PageUp}, {Qt::Key_PageUp}}, 0, {"a"}},
      {"ctrl a selects every row", {"b"}, 1, {{Qt::Key_A, kCtrl}}, 1, {"a", "b", "c", "d", "e", "f"}},
      {"a keypad arrow is an arrow", {"b"}, 1, {{Qt::Key_Down, Qt::KeypadModifier}}, 2, {"c"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    cursor.setSelection(c.before);
    cursor.setCurrentRow(c.current);
    cursor.click(c.current, kCtrl);  // the anchor: a Ctrl-click toggles, so put the selection back
    cursor.setSelection(c.before);
    press(c.keys);
    EXPECT_EQ(cursor.currentRow(), c.currentAfter);
    EXPECT_EQ(cursor.selection(), c.after);
  }
}

TEST_F(ListCursorTest, KeysThatAreNotTheListsGoOnToTheWindow) {
  cursor.setCurrentRow(1);
  for (const Key& key : {Key{Qt::Key_Tab}, Key{Qt::Key_Backtab, kShift}, Key{Qt::Key_Return}, Key{Qt::Key_Escape},
                         Key{Qt::Key_Down, Qt::AltModifier}, Key{Qt::Key_Left}, Key{Qt::Key_B}}) {
    SCOPED_TRACE(key.key);
    EXPECT_FALSE(cursor.press(key.key, key.modifiers));
  }
  EXPECT_EQ(cursor.currentRow(), 1);
  EXPECT_EQ(asked, 0);

  // An empty list takes no key at all.
  QStandardItemModel empty;
  empty.setItemRoleNames({{Qt::UserRole + 1, "rowId"}});
  cursor.setModel(&empty);
  EXPECT_FALSE(cursor.press(Qt::Key_Down, 0));
  EXPECT_FALSE(cursor.press(Qt::Key_Menu, 0));
  EXPECT_EQ(cursor.currentRow(), -1);
}

TEST_F(ListCursorTest, TheMenuKeyAndDeleteActWhereTheRowMenuWould) {
  QSignalSpy menu(&cursor, &ListCursor::menuRequested);
  QSignalSpy remove(&cursor, &ListCursor::removeRequested);
  cursor.setSelection({"b", "c"});
  cursor.setCurrentRow(2);
  press({{Qt::Key_Menu}, {Qt::Key_F10, kShift}, {Qt::Key_Delete}});
  ASSERT_EQ(menu.size(), 2);
  EXPECT_EQ(menu.at(0).at(0).toInt(), 2);
  EXPECT_EQ(menu.at(1).at(0).toInt(), 2);
  ASSERT_EQ(remove.size(), 1);
  EXPECT_EQ(remove.at(0).at(0).toStringList(), QStringList({"b", "c"}));

  // The current row outside the selection: that row alone, as a right click on it.
  cursor.setCurrentRow(4);
  press({{Qt::Key_Delete}});
  EXPECT_EQ(remove.at(1).at(0).toStringList(), QStringList({"e"}));
  EXPECT_EQ(cursor.commandIds(), QStringList({"e"}));

  // F10 alone is the desktop's; a list without a menu or a Remove leaves both keys to the window.
  EXPECT_FALSE(cursor.press(Qt::Key_F10, 0));
  cursor.setHasMenu(false);
  cursor.setCanRemove(false);
  EXPECT_FALSE(cursor.press(Qt::Key_Menu, 0));
  EXPECT_FALSE(cursor.press(Qt::Key_Delete, 0));
  EXPECT_EQ(menu.size(), 2);
  EXPECT_EQ(remove.size(), 2);
}

TEST_F(ListCursorTest, ClicksMakeTheRowCurrentAndShiftKeysExtendFromTheClickedRow) {
  cursor.click(1, 0);
  EXPECT_EQ(cursor.selection(), QStringList({"b"}));
  cursor.click(3, kShift);
  EXPECT_EQ(cursor.selection(), QStringList({"b", "c", "d"}));
  EXPECT_EQ(cursor.currentRow(), 3);
  // The anchor is still the plain click's row.
  press({{Qt::Key_Down, kShift}});
  EXPECT_EQ(cursor.selection(), QStringList({"b", "c", "d", "e"}));
  cursor.click(0, kCtrl);
  EXPECT_EQ(cursor.selection(), QStringList({"a", "b", "c", "d", "e"}));
  cursor.click(9, 0);  // below the rows: nothing changes
  EXPECT_EQ(cursor.currentRow(), 0);
}

TEST_F(ListCursorTest, TheFocusArrivingMakesTheFirstSelectedRowCurrentWithoutSelecting) {
  cursor.setSelection({"d", "b"});
  cursor.enter();
  EXPECT_EQ(cursor.currentRow(), 1);
  EXPECT_EQ(asked, 0);
  cursor.setCurrentRow(4);
  cursor.enter();  // a current row stays
  EXPECT_EQ(cursor.currentRow(), 4);

  ListCursor fresh;
  fresh.setModel(&model);
  fresh.enter();
  EXPECT_EQ(fresh.currentRow(), 0);
}

TEST_F(ListCursorTest, TheCurrentRowFollowsRowsComingAndGoing) {
  cursor.setCurrentRow(2);  // c
  model.insertRow(0, new QStandardItem);
  model.item(0)->setData(QStringLiteral("new"), Qt::UserRole + 1);
  EXPECT_EQ(cursor.currentRow(), 3);
  EXPECT_EQ(cursor.currentId(), QStringLiteral("c"));
  // The current row goes: the row that takes its place is current.
  model.removeRow(3);
  EXPECT_EQ(cursor.currentId(), QStringLiteral("d"));
  EXPECT_EQ(cursor.currentRow(), 3);
  // The last row goes: the new last row is current.
  cursor.setCurrentRow(model.rowCount() - 1);
  model.removeRow(model.rowCount() - 1);
  EXPECT_EQ(cursor.currentId(), QStringLiteral("e"));
  model.clear();
  EXPECT_EQ(cursor.currentRow(), -1);
  EXPECT_TRUE(cursor.currentId().isEmpty());
}

TEST_F(ListCursorTest, AOneRowListSelectsWhatItMovesToAndFollowsItsOwnersSelection) {
  cursor.setMode(ListCursor::SingleSelection);
  cursor.setHasMenu(false);
  cursor.setCanRemove(false);
  cursor.setSelection({"a"});
  EXPECT_EQ(cursor.currentRow(), 0);
  press({{Qt::Key_Down, kShift}});
  EXPECT_EQ(cursor.selection(), QStringList({"b"}));
  EXPECT_FALSE(cursor.press(Qt::Key_A, kCtrl));
  // Moving onto the row already selected asks nothing (the owner would save that draft again).
  const int before = asked;
  press({{Qt::Key_Home}, {Qt::Key_Home}});
  EXPECT_EQ(asked, before + 1);
  // A click asks even for the selected row.
  cursor.click(0, 0);
  EXPECT_EQ(asked, before + 2);
  // The owner selecting another row (a new draft) makes it current.
  cursor.setSelection({"e"});
  EXPECT_EQ(cursor.currentRow(), 4);
}

TEST_F(ListCursorTest, AListWithoutSelectionMovesItsCurrentRowOnly) {
  cursor.setMode(ListCursor::NoSelection);
  cursor.setIdRole(QStringLiteral("rowId"));
  press({{Qt::Key_Down}, {Qt::Key_End}});
  EXPECT_EQ(cursor.currentRow(), 5);
  EXPECT_FALSE(cursor.press(Qt::Key_Space, 0));
  EXPECT_EQ(asked, 0);
}

}  // namespace
}  // namespace zendrel::app
