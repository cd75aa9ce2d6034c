import QtQuick
import QtQuick.Controls
import Zendrel
import Zendrel.DesignSystem

// The rows of the batch with several-row selection (click, Ctrl-click, Shift-click; the selection is the model's),
// a context menu over the selected or the clicked row, and the summary bar beneath. Rows are the model's list:
// a row that changes repaints alone, so the scroll position and the selection survive a running batch. Only the
// rows in view move their progress marks: the list keeps rows ready above and below the view and for reuse, and a
// mark turning there would redraw the window for nobody.
//
// By keyboard the rows are one stop of Tab (ListCursor's keys: arrows, Shift, Ctrl+A, Home and End, the Menu key
// and Shift+F10 for the row menu at the current row, Delete for its Remove); the current row's cancel button follows
// the rows in the Tab order. The menu's Cancel stops the open rows it acts on, as each row's cancel button does. A click gives the rows the focus too, without a ring.
Item {
    id: results

    property MainViewModel model

    signal savingsHistoryRequested()

    readonly property VellPalette p: VellTheme.palette
    readonly property list<string> selection: model ? model.selection : []

    Rectangle {
        anchors.fill: parent
        color: results.p.bg
    }

    // The rows' stop of Tab, under the list.
    ListStop {
        id: rows
        objectName: "resultRows"
        Accessible.name: qsTranslate("Zendrel", "Files")

        anchors.top: parent.top
        anchors.bottom: summary.top
        width: parent.width
        cursor: cursor
    }

    ListView {
        id: list
        objectName: "resultsList"

        anchors.fill: rows
        clip: true
        model: results.model ? results.model.items : null
        boundsBehavior: Flickable.StopAtBounds
        reuseItems: true
        cacheBuffer: 400
        Accessible.role: Accessible.List
        //: Spoken name of the list of files being compressed.
        Accessible.name: qsTranslate("Zendrel", "Files")

        ScrollBar.vertical: ScrollBar {}

        // Clicks below the last row: a plain click clears the selection, a right click opens the menu for nothing.
        MouseArea {
            z: -1
            width: list.width
            height: Math.max(list.height, list.contentHeight)
            y: list.originY
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            onPressed: mouse => {
                rows.forceActiveFocus(Qt.MouseFocusReason)
                if (mouse.button === Qt.RightButton) results.openContextMenu([], list, mouse.x, mouse.y - list.contentY)
                else results.model.selection = []
            }
        }

        delegate: FileRowView {
            // Kept aside for reuse (its last row's status may still say compressing).
            property bool pooled: false
            ListView.onPooled: pooled = true
            ListView.onReused: pooled = false

            width: ListView.view.width
            animate: !pooled && y + height > list.contentY && y < list.contentY + list.height
            selected: results.selection.indexOf(rowId) >= 0
            current: cursor.currentRow === index
            focusOwner: rows
            // A screen reader follows the current row while the rows have the keyboard's focus.
            accessibleFocus: current && rows.activeFocus
            onCancelRequested: results.model.cancelRow(rowId)
            onClicked: modifiers => {
                rows.forceActiveFocus(Qt.MouseFocusReason)
                cursor.click(index, modifiers)
            }
            onContextMenuRequested: (x, y) => {
                rows.forceActiveFocus(Qt.MouseFocusReason)
                results.openContextMenu(ListSelection.contextIds(results.selection, rowId), this, x, y)
            }
        }
    }

    ListCursor {
        id: cursor
        model: list.model
        selection: results.model ? results.model.selection : []
        hasMenu: true
        canRemove: true
        // About a list's height of rows (a row is 56 high with its texts at their usual sizes).
        pageRows: Math.max(1, Math.floor(list.height / 56))
        onSelectRequested: ids => results.model.selection = ids
        onRemoveRequested: ids => results.model.removeItems(ids)
        onCurrentRowChanged: if (currentRow >= 0) list.positionViewAtIndex(currentRow, ListView.Contain)
        // The menu at the current row, under its name, as a right click there would open it.
        onMenuRequested: row => {
            list.positionViewAtIndex(row, ListView.Contain)
            const item = list.itemAtIndex(row)
            if (item) results.openContextMenu(commandIds(), item, 62, item.height - 8)
        }
    }

    SummaryBarView {
        id: summary
        objectName: "summaryBar"
        z: 1
        anchors.bottom: parent.bottom
        width: parent.width
        model: results.model
        onSavingsHistoryRequested: results.savingsHistoryRequested()
    }

    function openContextMenu(ids, item, x, y) {
        contextMenu.ids = ids
        contextMenu.cancellable = model.canCancel(ids)
        contextMenu.recompressProfiles = model.recompressProfiles()
        contextMenu.popup(item, x, y)
    }

    VellFocusReturn {
        popup: contextMenu
        control: rows
    }

    VellMenu {
        id: contextMenu
        objectName: "rowMenu"

        property list<string> ids: []
        // Whether a row of `ids` was still open as the menu opened (one that finishes meanwhile ignores Cancel).
        property bool cancellable: false
        property var recompressProfiles: []

        VellMenuItem {
            objectName: "revealItem"
            text: qsTranslate("Zendrel", "Show in File Manager")
            iconName: "folder"
            onTriggered: results.model.revealSelected(contextMenu.ids)
        }
        VellMenu {
            id: recompressMenu
            objectName: "recompressMenu"
            title: qsTranslate("Zendrel", "Recompress with")
            iconName: "arrow.clockwise"
            enabled: !results.model.isRunning && contextMenu.ids.length > 0

            Repeater {
                model: contextMenu.recompressProfiles
                VellMenuItem {
                    required property var modelData
                    text: modelData.displayName
                    onTriggered: results.model.recompressRows(ListSelection.inListOrder(list.model, contextMenu.ids),
                                                              modelData.name)
                }
            }
        }
        VellMenuItem {
            objectName: "cancelItem"
            text: qsTranslate("Zendrel", "Cancel")
            iconName: "xmark"
            enabled: contextMenu.cancellable
            onTriggered: results.model.cancelRows(contextMenu.ids)
        }
        VellMenuSeparator {
            objectName: "divider"
        }
        VellMenuItem {
            objectName: "removeItem"
            //: Context menu of the results; %n is the number of selected rows (2 or more).
            text: contextMenu.ids.length < 2 ? qsTranslate("Zendrel", "Remove from list")
                                             : qsTranslate("Zendrel", "Remove %n from list", "", contextMenu.ids.length)
            iconName: "trash"
            destructive: true
            onTriggered: results.model.removeItems(contextMenu.ids)
        }
    }
}
