import QtQuick
import QtQuick.Window
import Zendrel
import Zendrel.DesignSystem

// The settings window: fixed at 600 x 500, one at a time, holding the settings view. Quit works here too, as the
// menu bar lives in the main window only. Escape and Ctrl+W close it, as they close any secondary window (an open
// menu takes Escape first).
Window {
    id: window

    readonly property VellPalette p: VellTheme.palette
    // The tab shown (0 General … 4 Advanced, as the shell names them).
    property alias selectedTab: view.selection

    objectName: "settings"
    title: qsTranslate("Zendrel", "Settings")
    width: 600
    height: 500
    minimumWidth: 600
    maximumWidth: 600
    minimumHeight: 500
    maximumHeight: 500
    color: p.bg

    Shortcut {
        sequence: "Ctrl+Q"
        onActivated: AppMenus.trigger("quit")
    }

    Shortcut {
        objectName: "closeShortcut"
        sequences: [StandardKey.Cancel, StandardKey.Close]
        onActivated: window.close()
    }

    // The focus never rests on the window itself (after its control went with a removed folder, say): the view
    // takes it, so the view's keys (Ctrl+Tab and its partners) keep working.
    onActiveFocusItemChanged: if (activeFocusItem === contentItem) view.forceActiveFocus()

    PreferencesView {
        id: view
        objectName: "content"
        anchors.fill: parent
        watchFoldersPane: Component { WatchFoldersView {} }
        updatesSection: Component { DoziduUpdatesSection {} }
    }
}
