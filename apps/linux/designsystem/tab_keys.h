#pragma once
// The keys of a tab strip, one table for every strip of the program (the settings window's tabs, the profile
// editor's format tabs). Anywhere in the strip's window: Ctrl+Tab and Ctrl+Page Down show the next tab,
// Ctrl+Shift+Tab and Ctrl+Page Up the previous one (both wrap around), Ctrl+1..9 or Alt+1..9 the tab of that number.
// With the strip itself focused, Left and Right move to the neighbouring tab (wrapping) and Home and End to the
// first and last. A key the strip does not own gives -1 so it goes on to the rest of the window.
//
// Rule a reader would get wrong: Shift+Tab arrives as Key_Backtab (with the Shift modifier), so Ctrl+Shift+Tab is
// Key_Backtab with Ctrl and Shift; plain Tab and Shift+Tab are never the strip's (they move the focus).

#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace zendrel::design {

// The tab a key shows; -1 when the key is not one of the strip's or there are no tabs. `current` may be -1 (no tab
// shown yet): the next tab is then the first and the previous one the last.
int tabForWindowKey(int key, int modifiers, int current, int count);
int tabForStripKey(int key, int modifiers, int current, int count);

}  // namespace zendrel::design

// The strip's own keys for QML (the window's are VellViewKeys').
class VellTabKeys : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  explicit VellTabKeys(QObject* parent = nullptr) : QObject(parent) {}

  Q_INVOKABLE int stripKey(int key, int modifiers, int current, int count) const;
};
