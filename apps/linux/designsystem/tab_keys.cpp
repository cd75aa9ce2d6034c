/*
 * Maps a key press to the index of the tab it should show, or to -1 when the key is not for the
 * tabs. Both lookups reduce the modifiers to the relevant ones and share one wrapping step.
 */
#include "tab_keys.h"

namespace zendrel::design {
namespace {

// The modifiers that tell keys apart here; a keypad key or a group switch makes no difference.
constexpr int kRelevant = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

int step(int current, int count, int delta) {
  // With no valid current tab, moving forward enters at the first tab and moving back at the last.
  if (current < 0 || current >= count) return delta > 0 ? 0 : count - 1;
  // The remainder of a negative number is negative in C++: from tab 0 of 5, -1 % 5 is -1, and
  // adding 5 gives 4.
  return ((current + delta) % count + count) % count;
}

}  // namespace

int tabForWindowKey(int key, int modifiers, int current, int count) {
  if (count <= 0) return -1;
  // The masked modifiers are compared for equality, so an extra Alt makes a Ctrl shortcut fail to
  // match.
  const int mods = modifiers & kRelevant;
  const bool ctrl = mods == Qt::ControlModifier;
  const bool ctrlShift = mods == (Qt::ControlModifier | Qt::ShiftModifier);
  if ((ctrl && key == Qt::Key_Tab) || (ctrl && key == Qt::Key_PageDown)) return step(current, count, 1);
  if ((ctrlShift && (key == Qt::Key_Backtab || key == Qt::Key_Tab)) || (ctrl && key == Qt::Key_PageUp))
    return step(current, count, -1);
  if ((ctrl || mods == Qt::AltModifier) && key >= Qt::Key_1 && key <= Qt::Key_9) {
    const int index = key - Qt::Key_1;
    return index < count ? index : -1;
  }
  return -1;
}

int tabForStripKey(int key, int modifiers, int current, int count) {
  if (count <= 0 || (modifiers & kRelevant) != 0) return -1;
  switch (key) {
    case Qt::Key_Left: return step(current, count, -1);
    case Qt::Key_Right: return step(current, count, 1);
    case Qt::Key_Home: return 0;
    case Qt::Key_End: return count - 1;
    default: return -1;
  }
}

}  // namespace zendrel::design

int VellTabKeys::stripKey(int key, int modifiers, int current, int count) const {
  return zendrel::design::tabForStripKey(key, modifiers, current, count);
}
