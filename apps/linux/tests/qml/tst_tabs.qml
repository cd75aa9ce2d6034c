import QtQuick
import QtQuick.Templates as T
import QtTest
import Zendrel.DesignSystem

// A strip of VellTabButtons as the views build one: the view shows the tab asked for and hands it the focus when a
// reason comes with the request.
TestCase {
    id: testCase
    name: "TabStrip"
    when: windowShown
    visible: true
    width: 400
    height: 200

    Component {
        id: stripComponent
        Column {
            id: strip
            property int shown: 0
            function show(index, reason) {
                const button = tabs.itemAt(index)
                if (button && reason !== undefined) button.forceActiveFocus(reason)
                shown = index
            }
            Row {
                Repeater {
                    id: tabs
                    model: 3
                    VellTabButton {
                        objectName: "tab." + index
                        width: 60
                        height: 30
                        shownIndex: strip.shown
                        count: 3
                        onShowRequested: (index, reason) => strip.show(index, reason)
                    }
                }
            }
            T.Control {
                objectName: "page"
                width: 60
                height: 30
                focusPolicy: Qt.StrongFocus
            }
        }
    }

    function test_onlyTheTabShownIsAStopOfTab() {
        const strip = createTemporaryObject(stripComponent, testCase)
        compare(findChild(strip, "tab.0").focusPolicy, Qt.TabFocus)
        compare(findChild(strip, "tab.1").focusPolicy, Qt.NoFocus)
        compare(findChild(strip, "tab.0").Accessible.role, Accessible.PageTab)
        verify(findChild(strip, "tab.0").Accessible.selected)
    }

    // A click shows its tab; it takes the focus along only when the strip held it.
    function test_aClickMovesTheFocusOnlyFromTheStrip_data() {
        return [
            { tag: "from the strip", focused: "tab.0", after: "tab.2" },
            { tag: "from a page", focused: "page", after: "page" },
        ]
    }
    function test_aClickMovesTheFocusOnlyFromTheStrip(data) {
        const strip = createTemporaryObject(stripComponent, testCase)
        findChild(strip, data.focused).forceActiveFocus(Qt.TabFocusReason)
        mouseClick(findChild(strip, "tab.2"))
        compare(strip.shown, 2)
        verify(findChild(strip, data.after).activeFocus)
    }

    function test_theArrowsMoveAlongTheStrip() {
        const strip = createTemporaryObject(stripComponent, testCase)
        findChild(strip, "tab.0").forceActiveFocus(Qt.TabFocusReason)
        keyClick(Qt.Key_Left)
        compare(strip.shown, 2)
        verify(findChild(strip, "tab.2").activeFocus)
        keyClick(Qt.Key_Home)
        compare(strip.shown, 0)
        verify(findChild(strip, "tab.0").activeFocus)
    }
}
