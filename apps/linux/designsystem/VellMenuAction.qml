import QtQuick.Controls

// An action of a VellMenu: the shortcut's text the entry shows at its right end ("Ctrl+O"), as the menu bar spells it.
Action {
    property string shortcutText
}
