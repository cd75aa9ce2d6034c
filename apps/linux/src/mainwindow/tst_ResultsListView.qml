import QtQuick
import QtTest
import Zendrel
import Zendrel.Testing

// The results list: selection by clicks, the context menu's rows and its Cancel, and a running batch that leaves the
// scroll position and the selection alone.
// The TestCase itself is never visible, so the views under test live in this item.
Item {
    id: root
    width: 800
    height: 600

    TestCase {
        id: testCase
        name: "ResultsListView"
        when: windowShown

        Component { id: modelsComponent; MainWindowModels {} }
        Component { id: listComponent; ResultsListView {} }

        function makeList(rows) {
            const models = createTemporaryObject(modelsComponent, root)
            for (let i = 0; i < rows; ++i)
                models.addRow({ displayName: "file-" + i + ".png", bytesBefore: 1000 + i })
            const results = createTemporaryObject(listComponent, models, { model: models.model, width: 800,
                                                                             height: 600 })
            const list = findChild(results, "resultsList")
            waitForRendering(results, Fixtures.patience)
            return { models: models, model: models.model, ids: models.rowIds(), results: results, list: list }
        }

        // The ids of the rows at `indexes`.
        function idsOf(l, indexes) { return indexes.map(index => l.ids[index]) }

        function rowItem(list, index) {
            list.positionViewAtIndex(index, ListView.Contain)
            return list.itemAtIndex(index)
        }

        function test_clicksSelectRows() {
            const l = makeList(6)
            mouseClick(rowItem(l.list, 1))
            compare(l.model.selection, idsOf(l, [1]))
            mouseClick(rowItem(l.list, 3), 5, 5, Qt.LeftButton, Qt.ShiftModifier)
            compare(l.model.selection, idsOf(l, [1, 2, 3]))
            mouseClick(rowItem(l.list, 2), 5, 5, Qt.LeftButton, Qt.ControlModifier)
            compare(l.model.selection, idsOf(l, [1, 3]))
            verify(rowItem(l.list, 3).selected)
            verify(!rowItem(l.list, 2).selected)
        }

        function test_contextMenuActsOnTheSelectionOrTheClickedRow() {
            const l = makeList(6)
            const selected = idsOf(l, [0, 1, 2, 3, 4])
            l.model.selection = selected
            const menu = findChild(l.results, "rowMenu")
            mouseClick(rowItem(l.list, 2), 5, 5, Qt.RightButton)
            tryCompare(menu, "opened", true, Fixtures.patience)
            compare(menu.ids, selected)
            compare(findChild(menu, "removeItem").text, "Remove 5 from list")
            menu.close()

            // An unselected row: that row alone, and the selection stays.
            mouseClick(rowItem(l.list, 5), 5, 5, Qt.RightButton)
            tryCompare(menu, "opened", true, Fixtures.patience)
            compare(menu.ids, idsOf(l, [5]))
            compare(findChild(menu, "removeItem").text, "Remove from list")
            compare(l.model.selection, selected)
            findChild(menu, "removeItem").triggered()
            compare(l.models.rowIds(), selected)
            compare(l.model.selection, selected)
            menu.close()
        }

        // The first click on a scrolled list (no current row yet, as in a fresh list or one cleared and filled
        // again) acts on the row under the pointer, and the view stays where it is, also once the menu is gone.
        // Keyboard focus arriving there makes the first row current, with the ring.
        function test_aFirstClickActsOnTheRowWhereItIs_data() {
            return [
                { tag: "click", button: Qt.LeftButton },
                { tag: "right click", button: Qt.RightButton },
            ]
        }
        function test_aFirstClickActsOnTheRowWhereItIs(data) {
            const l = makeList(100)
            l.list.positionViewAtIndex(50, ListView.Beginning)
            waitForRendering(l.results, Fixtures.patience)
            const contentY = l.list.contentY
            verify(contentY > 0)
            const menu = findChild(l.results, "rowMenu")
            mouseClick(l.list.itemAtIndex(55), 5, 5, data.button)
            compare(l.list.contentY, contentY)
            if (data.button === Qt.RightButton) {
                tryCompare(menu, "opened", true, Fixtures.patience)
                compare(menu.ids, idsOf(l, [55]))
                menu.close()
                tryCompare(menu, "visible", false, Fixtures.patience)
                compare(l.list.contentY, contentY)
                mouseClick(l.list.itemAtIndex(55))
            }
            compare(l.model.selection, idsOf(l, [55]))
            verify(l.list.itemAtIndex(55).current)
            compare(l.list.contentY, contentY)
        }

        function test_keyboardFocusMakesTheFirstRowCurrent() {
            const l = makeList(100)
            l.list.positionViewAtIndex(50, ListView.Beginning)
            waitForRendering(l.results, Fixtures.patience)
            findChild(l.results, "resultRows").forceActiveFocus(Qt.TabFocusReason)
            compare(l.list.contentY, 0)
            verify(l.list.itemAtIndex(0).current)
            verify(l.list.itemAtIndex(0).focusShown)

            // Out by Tab, the list cleared and filled again, back in by Tab.
            l.results.forceActiveFocus(Qt.TabFocusReason)
            l.model.clear()
            for (let i = 0; i < 100; ++i) l.models.addRow({ displayName: "again-" + i + ".png" })
            l.list.positionViewAtIndex(50, ListView.Beginning)
            waitForRendering(l.results, Fixtures.patience)
            verify(!l.list.itemAtIndex(50).current)
            findChild(l.results, "resultRows").forceActiveFocus(Qt.BacktabFocusReason)
            compare(l.list.contentY, 0)
            verify(l.list.itemAtIndex(0).focusShown)
        }

        function test_recompressIsOffMidBatchAndBelowTheRows() {
            const l = makeList(2)
            const menu = findChild(l.results, "rowMenu")
            const recompress = findChild(l.results, "recompressMenu")
            mouseClick(l.list, 400, 500, Qt.RightButton)   // below the last row
            tryCompare(menu, "opened", true, Fixtures.patience)
            compare(menu.ids, [])
            verify(!recompress.enabled)
            menu.close()
            l.models.holdBatches = true
            verify(l.models.takeIn(["running.png"]))
            tryCompare(l.model, "isRunning", true, Fixtures.patience)
            mouseClick(rowItem(l.list, 0), 5, 5, Qt.RightButton)
            tryCompare(menu, "opened", true, Fixtures.patience)
            verify(!recompress.enabled)
            verify(findChild(menu, "revealItem").enabled)
            verify(findChild(menu, "removeItem").enabled)
            menu.close()
        }

        // The row menu's Cancel, by keyboard (Shift+F10 at the current row): it stops the open rows the menu acts on
        // and is off when none of them is open any more.
        function test_theRowMenuCancelsTheOpenRowsItActsOn() {
            const l = makeList(0)
            l.models.addRow({ displayName: "done.png", status: FileStatus.Done, bytesBefore: 1000, bytesAfter: 500 })
            l.models.holdBatches = true
            verify(l.models.takeIn(["a.png", "b.png"]))
            tryCompare(l.model, "isRunning", true, Fixtures.patience)
            const menu = findChild(l.results, "rowMenu")
            const cancel = findChild(l.results, "cancelItem")
            const ids = l.models.rowIds()

            // The finished row alone: nothing to cancel.
            findChild(l.results, "resultRows").forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_F10, Qt.ShiftModifier)
            tryCompare(menu, "opened", true, Fixtures.patience)
            compare(menu.ids, [ids[0]])
            verify(!cancel.enabled)
            menu.close()
            tryCompare(menu, "visible", false, Fixtures.patience)

            // The finished row and a queued one: Cancel stops the queued one, the other rows stay as they were.
            l.model.selection = [ids[0], ids[1]]
            keyClick(Qt.Key_F10, Qt.ShiftModifier)
            tryCompare(menu, "opened", true, Fixtures.patience)
            compare(menu.ids, [ids[0], ids[1]])
            verify(cancel.enabled)
            cancel.triggered()
            compare(rowItem(l.list, 1).status, FileStatus.Cancelled)
            compare(rowItem(l.list, 0).status, FileStatus.Done)
            compare(rowItem(l.list, 2).status, FileStatus.Queued)
            verify(l.model.isRunning)
            menu.close()
            verify(l.models.finishBatches())
        }

        function test_progressKeepsScrollAndSelection() {
            const l = makeList(1000)
            l.list.positionViewAtIndex(500, ListView.Beginning)
            const selected = idsOf(l, [500, 501, 900])
            l.model.selection = selected
            waitForRendering(l.results, Fixtures.patience)
            const contentY = l.list.contentY
            for (let i = 480; i < 540; ++i) {
                l.models.updateRow(i, { status: FileStatus.Compressing })
                l.models.updateRow(i, { status: FileStatus.Done })
                l.models.updateRow(i, { bytesAfter: 500 })
            }
            waitForRendering(l.results, Fixtures.patience)
            compare(l.list.contentY, contentY)
            compare(l.model.selection, selected)
            verify(l.list.itemAtIndex(500).selected)
        }
    }
}
