import QtQuick
import QtQuick.Window
import Zendrel.DesignSystem

// The main window. Its content comes with the main view; until then it shows the window background.
Window {
    id: window

    readonly property VellPalette p: VellTheme.palette

    objectName: "main"
    title: "Zendrel"
    width: 880
    height: 600
    minimumWidth: 560
    minimumHeight: 380
    visible: true
    color: p.bg
}
