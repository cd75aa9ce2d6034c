import QtQuick
import QtQuick.Controls

// A sheet of the main window: a modal popup centred in the window under its menu bar that dims the window and takes
// the keyboard focus, never taller than the room there less a margin. Its content, made from `component`, is built
// afresh every time it opens and destroyed when it closes; Escape closes it, and so does the content's
// dismissRequested() or done() signal. `shown` opens and closes it; whoever binds it sets its flag back to false on
// closed(). Without a component there is nothing to show, and it stays closed. A screen reader meets it as a dialog
// named by its `title`.
Dialog {
    id: sheet

    property bool shown: false
    property Component component
    readonly property Item content: loader.item as Item
    // The least room left around the sheet in the window.
    readonly property real margin: 16
    readonly property real top: ApplicationWindow.menuBar ? ApplicationWindow.menuBar.height : 0

    parent: Overlay.overlay
    // Centred in the window under its menu bar, and never taller than the room there: a sheet whose content is
    // taller scrolls inside.
    x: parent ? Math.round((parent.width - width) / 2) : 0
    y: parent ? Math.round(top + (parent.height - top - height) / 2) : 0
    height: parent ? Math.min(implicitHeight, parent.height - top - 2 * margin) : implicitHeight
    padding: 0
    modal: true
    dim: true
    focus: true
    closePolicy: Popup.CloseOnEscape
    background: null
    // The content draws its own heading and buttons.
    header: null
    footer: null

    Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.28)
    }

    onShownChanged: shown && component ? open() : close()
    Component.onCompleted: if (shown && component) open()

    contentItem: Loader {
        id: loader
        focus: true
        active: sheet.visible
        sourceComponent: sheet.component
        onLoaded: item.focus = true

        Connections {
            target: loader.item
            ignoreUnknownSignals: true
            function onDismissRequested() { sheet.close() }
            function onDone() { sheet.close() }
        }
    }
}
