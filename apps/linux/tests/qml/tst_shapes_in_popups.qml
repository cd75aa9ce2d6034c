import QtQuick
import QtQuick.Controls
import QtTest
import Zendrel.DesignSystem

// The drawn symbols live in menus, sheets and popups, which take them out of the window when they close and put
// them back when they open again: each time, they draw again as they did.
TestCase {
    id: testCase
    name: "ShapesInPopups"
    when: windowShown
    visible: true
    width: 300
    height: 200

    Popup {
        id: popup
        width: 200
        height: 80
        Row {
            spacing: 4
            Repeater {
                model: 4
                VellIcon { name: "xmark"; size: 16 }
            }
            GemMark { width: 24; height: 24 }
            VellFormatTile { firstColor: "red"; secondColor: "blue" }
        }
    }

    function test_reopenedManyTimes() {
        for (let round = 0; round < 40; ++round) {
            popup.open()
            tryVerify(() => popup.opened)
            waitForRendering(popup.contentItem)
            popup.close()
            tryVerify(() => !popup.visible)
            waitForRendering(testCase)
        }
        popup.open()
        tryVerify(() => popup.opened)
        const icon = popup.contentItem.children[0].children[0]
        verify(icon.visible)
        compare(icon.width, 16)
    }
}
