import QtQuick
import QtTest
import Zendrel
import Zendrel.Testing

// The profile manager's list by keys: the Menu key and Shift+F10 open the row menu at the current profile, and a
// delete asked by keys (Delete on the list, the title bar's button, the row menu) leaves the focus on the list with
// its ring on the profile that took the deleted one's place: the next one, or the one before when the last went.
Item {
    id: root
    width: 720
    height: 540

    TestCase {
        name: "ProfilesView"
        when: windowShown

        Component { id: viewComponent; ProfilesView {} }

        // Three presets, then the stored profiles "A", "B" and "C".
        function makeView() {
            const view = createTemporaryObject(viewComponent, root, { model: Fixtures.profilesWith(["A", "B", "C"]) })
            view.forceActiveFocus()
            waitForRendering(view, Fixtures.patience)
            return view
        }

        // Tabs to the list (a keyboard arrival: its ring shows) and makes row `index` current.
        function listAt(view, index) {
            const list = findChild(view, "profileList")
            for (let i = 0; i < 12 && !list.activeFocus; ++i) keyClick(Qt.Key_Tab)
            verify(list.activeFocus)
            keyClick(Qt.Key_Home)
            for (let i = 0; i < index; ++i) keyClick(Qt.Key_Down)
            return list
        }

        function row(view, name) {
            const found = findChild(view, "row." + name)
            verify(found, name)
            return found
        }

        // The names of the rows that show the list's focus ring.
        function ringed(view) {
            const names = []
            for (const name of ["Lossless", "Web light", "Social", "A", "B", "C"]) {
                const item = findChild(view, "row." + name)
                if (item && findChild(item, "focusRing").visible) names.push(name)
            }
            return names
        }

        function test_theMenuKeysOpenTheRowMenuAtTheCurrentProfile_data() {
            return [
                { tag: "Menu", key: Qt.Key_Menu, modifiers: Qt.NoModifier },
                { tag: "Shift+F10", key: Qt.Key_F10, modifiers: Qt.ShiftModifier },
            ]
        }
        function test_theMenuKeysOpenTheRowMenuAtTheCurrentProfile(data) {
            const view = makeView()
            const list = listAt(view, 4)
            compare(view.model.editor.name, "B")
            const menu = findChild(view, "rowMenu")
            keyClick(data.key, data.modifiers)
            tryCompare(menu, "opened", true, Fixtures.patience)
            // At the current row, under its name.
            const at = menu.contentItem.mapToItem(row(view, "B"), 0, 0)
            verify(Math.abs(at.y - row(view, "B").height) < 12, "menu at y " + at.y)
            verify(findChild(view, "deleteItem").enabled)
            keyClick(Qt.Key_Escape)
            tryCompare(menu, "opened", false, Fixtures.patience)
            verify(list.activeFocus)
            compare(ringed(view), ["B"])

            // A preset's menu cannot delete it.
            keyClick(Qt.Key_Home)
            keyClick(data.key, data.modifiers)
            tryCompare(menu, "opened", true, Fixtures.patience)
            verify(!findChild(view, "deleteItem").enabled)
            keyClick(Qt.Key_Escape)
            tryCompare(menu, "opened", false, Fixtures.patience)
        }

        function test_aRightClickOpensTheRowMenuOnThatProfile() {
            const view = makeView()
            const menu = findChild(view, "rowMenu")
            mouseClick(row(view, "C"), 20, 10, Qt.RightButton)
            tryCompare(menu, "opened", true, Fixtures.patience)
            compare(view.model.editor.name, "C")
            compare(ringed(view), [])
            keyClick(Qt.Key_Escape)
            tryCompare(menu, "opened", false, Fixtures.patience)
        }

        function test_aDeleteByKeysLeavesTheRingOnTheNextProfile_data() {
            return [
                { tag: "Delete on the list", way: "key", from: 4, left: ["A", "C"], ring: "C" },
                { tag: "Delete on the last", way: "key", from: 5, left: ["A", "B"], ring: "B" },
                { tag: "the title bar's button", way: "button", from: 4, left: ["A", "C"], ring: "C" },
                { tag: "the title bar's button, the last", way: "button", from: 5, left: ["A", "B"], ring: "B" },
                { tag: "the row menu", way: "menu", from: 3, left: ["B", "C"], ring: "B" },
            ]
        }
        function test_aDeleteByKeysLeavesTheRingOnTheNextProfile(data) {
            const view = makeView()
            const list = listAt(view, data.from)
            if (data.way === "key") {
                keyClick(Qt.Key_Delete)
            } else if (data.way === "button") {
                const button = findChild(view, "deleteButton")
                for (let i = 0; i < 12 && !button.activeFocus; ++i) keyClick(Qt.Key_Backtab, Qt.ShiftModifier)
                verify(button.activeFocus)
                keyClick(Qt.Key_Return)
            } else {
                const menu = findChild(view, "rowMenu")
                keyClick(Qt.Key_Menu)
                tryCompare(menu, "opened", true, Fixtures.patience)
                const item = findChild(view, "deleteItem")
                for (let i = 0; i < 4 && !item.highlighted; ++i) keyClick(Qt.Key_Down)
                verify(item.highlighted)
                keyClick(Qt.Key_Return)
                tryCompare(menu, "visible", false, Fixtures.patience)
            }
            for (const name of ["A", "B", "C"])
                compare(findChild(view, "row." + name) !== null, data.left.indexOf(name) >= 0, name)
            compare(view.model.editor.name, data.ring)
            tryVerify(() => list.activeFocus && list.visualFocus, Fixtures.patience, "the list has the focus with its ring")
            compare(ringed(view), [data.ring])
        }
    }
}
