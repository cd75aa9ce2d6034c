/*
 * Runs tables of key presses through the two lookup functions, one for keys pressed anywhere in
 * the window and one for keys of the focused strip. A row gives the key, its modifiers, the
 * current tab and the index expected back, with -1 for a key that must be left to others. Indexes
 * start at 0, so number key 2 expects tab 1.
 */
#include "tab_keys.h"

#include <gtest/gtest.h>

namespace zendrel::design {
namespace {

constexpr int kCtrl = Qt::ControlModifier;
constexpr int kShift = Qt::ShiftModifier;
constexpr int kAlt = Qt::AltModifier;

TEST(TabKeys, WindowKeysMoveBetweenTabsAndWrap) {
  struct Case {
    const char* what;
    int key, modifiers, current, count, tab;
  };
  // The last rows pin the edges: with no tabs even Ctrl+Tab gives -1, and with a single tab the
  // step wraps onto itself, (0 + 1) % 1 = 0.
  const Case cases[] = {
      {"ctrl tab", Qt::Key_Tab, kCtrl, 1, 5, 2},
      {"ctrl tab wraps", Qt::Key_Tab, kCtrl, 4, 5, 0},
      {"ctrl page down", Qt::Key_PageDown, kCtrl, 0, 5, 1},
      {"ctrl shift tab arrives as backtab", Qt::Key_Backtab, kCtrl | kShift, 1, 5, 0},
      {"ctrl shift tab as tab", Qt::Key_Tab, kCtrl | kShift, 0, 5, 4},
      {"ctrl page up wraps", Qt::Key_PageUp, kCtrl, 0, 5, 4},
      {"keypad modifier makes no difference", Qt::Key_PageUp, kCtrl | Qt::KeypadModifier, 2, 5, 1},
      {"nothing shown yet: next is the first", Qt::Key_Tab, kCtrl, -1, 5, 0},
      {"nothing shown yet: previous is the last", Qt::Key_PageUp, kCtrl, -1, 5, 4},
      {"ctrl 2", Qt::Key_2, kCtrl, 0, 5, 1},
      {"alt 5", Qt::Key_5, kAlt, 0, 5, 4},
      {"ctrl 6 of five tabs", Qt::Key_6, kCtrl, 0, 5, -1},
      {"plain 2 is typing", Qt::Key_2, 0, 0, 5, -1},
      {"plain tab moves the focus", Qt::Key_Tab, 0, 0, 5, -1},
      {"shift tab moves the focus", Qt::Key_Backtab, kShift, 0, 5, -1},
      {"alt tab belongs to the desktop", Qt::Key_Tab, kAlt, 0, 5, -1},
      {"ctrl alt page down", Qt::Key_PageDown, kCtrl | kAlt, 0, 5, -1},
      {"no tabs", Qt::Key_Tab, kCtrl, 0, 0, -1},
      {"one tab stays", Qt::Key_Tab, kCtrl, 0, 1, 0},
  };
  for (const Case& c : cases) {
    // Names the row in a failure message, which would otherwise point only at the shared loop.
    SCOPED_TRACE(c.what);
    EXPECT_EQ(tabForWindowKey(c.key, c.modifiers, c.current, c.count), c.tab);
  }
}

TEST(TabKeys, ArrowsHomeAndEndMoveOnlyInTheFocusedStrip) {
  struct Case {
    const char* what;
    int key, modifiers, current, tab;
  };
  // These rows assume six tabs, so the last index is 5 and Right from there gives 6 % 6 = 0.
  const Case cases[] = {
      {"right", Qt::Key_Right, 0, 2, 3},
      {"right wraps", Qt::Key_Right, 0, 5, 0},
      {"left wraps", Qt::Key_Left, 0, 0, 5},
      {"home", Qt::Key_Home, 0, 3, 0},
      {"end", Qt::Key_End, 0, 1, 5},
      {"an arrow with a modifier is not the strip's", Qt::Key_Right, kShift, 2, -1},
      {"down is not the strip's", Qt::Key_Down, 0, 2, -1},
      {"the window's keys are not the strip's", Qt::Key_Tab, kCtrl, 2, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(tabForStripKey(c.key, c.modifiers, c.current, 6), c.tab);
  }
  // Zero tabs need a check of their own because the loop fixes the count at 6.
  EXPECT_EQ(tabForStripKey(Qt::Key_Right, 0, 0, 0), -1);
}

}  // namespace
}  // namespace zendrel::design
