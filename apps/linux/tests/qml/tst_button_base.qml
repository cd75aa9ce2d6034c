import QtQuick
import QtTest
import Zendrel.DesignSystem

// Every button of the design system stands on VellButtonBase: a stop of Tab that a click does not take the focus
// to, Return, Enter and Space acting as a click (a checkable one flipping first), and the base's focus ring shown
// while the keyboard brought the focus, never after a click.
TestCase {
    id: testCase
    name: "ButtonBase"
    when: windowShown
    visible: true
    width: 400
    height: 300

    Component { id: primary; VellPrimaryButton { text: "Go" } }
    Component { id: neutral; VellControlButton { text: "Cancel" } }
    Component { id: link; VellLinkButton { text: "Website" } }
    Component { id: step; VellStepButton { symbol: "plus" } }
    Component { id: toggle; VellSwitch {} }
    Component { id: check; VellCheckRow { title: "Strip metadata"; width: 300 } }
    Component { id: radio; VellRadioRow { title: "Balanced"; width: 300 } }
    Component { id: tab; VellTabButton { index: 0; shownIndex: 0; count: 1; width: 60; height: 30 } }
    Component {
        id: segmented
        VellSegmented { options: [{ value: "light", label: "Light" }, { value: "dark", label: "Dark" }] }
    }
    Component { id: spyComponent; SignalSpy {} }

    function test_keysAndRing_data() {
        return [
            { tag: "VellPrimaryButton", component: primary },
            { tag: "VellControlButton", component: neutral },
            { tag: "VellLinkButton", component: link },
            { tag: "VellStepButton", component: step },
            { tag: "VellSwitch", component: toggle, checkable: true },
            { tag: "VellCheckRow", component: check, checkable: true },
            { tag: "VellRadioRow", component: radio },
            { tag: "VellTabButton", component: tab },
            { tag: "VellSegmented's segment", component: segmented, child: "segment.dark" },
        ]
    }
    function test_keysAndRing(data) {
        const made = createTemporaryObject(data.component, testCase)
        const button = data.child ? findChild(made, data.child) : made
        verify(button)
        compare(button.focusPolicy, Qt.TabFocus)
        const ring = findChild(button, "focusRing")
        verify(ring)
        compare(ring.control, button)
        const clicks = createTemporaryObject(spyComponent, testCase, { target: button, signalName: "clicked" })

        // A click neither takes the focus nor shows the ring.
        mouseClick(button)
        compare(clicks.count, 1)
        verify(!button.activeFocus)
        verify(!ring.visible)

        button.forceActiveFocus(Qt.TabFocusReason)
        verify(ring.visible)
        const checked = button.checked
        keyClick(Qt.Key_Return)
        compare(clicks.count, 2)
        keyClick(Qt.Key_Enter)
        compare(clicks.count, 3)
        keyClick(Qt.Key_Space)
        compare(clicks.count, 4)
        // Three key presses flip a checkable button three times, as three clicks would.
        if (data.checkable) compare(button.checked, !checked)
        verify(ring.visible)

        testCase.forceActiveFocus()
        verify(!ring.visible)
        button.forceActiveFocus(Qt.MouseFocusReason)
        verify(button.activeFocus)
        verify(!ring.visible)
    }
}
