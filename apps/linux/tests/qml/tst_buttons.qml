import QtQuick
import QtTest
import Zendrel.DesignSystem

TestCase {
    id: testCase
    name: "Buttons"
    when: windowShown
    visible: true
    width: 400
    height: 300

    Component { id: primaryComponent; VellPrimaryButton { text: "Go" } }
    Component { id: controlComponent; VellControlButton { text: "Cancel" } }
    Component {
        id: disabledContainer
        Item {
            enabled: false
            width: 300; height: 100
            property alias primary: primary
            property alias neutral: neutral
            VellPrimaryButton { id: primary; text: "Go" }
            VellControlButton { id: neutral; y: 50; text: "Cancel" }
        }
    }
    Component { id: badgeComponent; VellBadge { text: "WebP" } }

    function face(button) { return findChild(button, "face") }

    function test_pressedFaceOpacity_data() {
        return [
            { tag: "primary", component: primaryComponent, pressed: 0.85 },
            { tag: "neutral", component: controlComponent, pressed: 0.7 },
        ]
    }
    function test_pressedFaceOpacity(data) {
        const button = createTemporaryObject(data.component, testCase)
        const label = button.contentItem
        const labelColor = label.color
        compare(face(button).opacity, 1)
        mousePress(button, 3, button.height / 2)
        compare(face(button).opacity, data.pressed)
        compare(label.color, labelColor)
        compare(button.opacity, 1)
        mouseRelease(button, 3, button.height / 2)
        compare(face(button).opacity, 1)
    }

    function test_paddingIsPartOfTheHitArea_data() {
        return [ { tag: "primary", component: primaryComponent }, { tag: "neutral", component: controlComponent } ]
    }
    function test_paddingIsPartOfTheHitArea(data) {
        const button = createTemporaryObject(data.component, testCase)
        const spy = createTemporaryObject(spyComponent, testCase, { target: button, signalName: "clicked" })
        // Corners lie in the padding, outside the label's text.
        mouseClick(button, 2, 2)
        mouseClick(button, button.width - 2, button.height - 2)
        compare(spy.count, 2)
        verify(button.leftPadding >= 13 && button.topPadding === 7)
    }

    function test_disabledContainer() {
        const box = createTemporaryObject(disabledContainer, testCase)
        const spy = createTemporaryObject(spyComponent, testCase, { target: box.neutral, signalName: "clicked" })
        compare(box.neutral.opacity, 0.45)
        compare(box.primary.opacity, 1)
        mouseClick(box.neutral)
        mouseClick(box.primary)
        compare(spy.count, 0)
    }

    Component {
        id: themedButtons
        Item {
            property VellPalette pal: VellAppearance.dark
            property alias primary: primary
            property alias neutral: neutral
            VellTheme.palette: pal
            width: 300; height: 100
            VellPrimaryButton { id: primary; text: "Go" }
            VellControlButton { id: neutral; y: 50; text: "Cancel" }
        }
    }

    function test_paletteOfTheEnclosingTheme() {
        const box = createTemporaryObject(themedButtons, testCase)
        compare(face(box.neutral).color, VellAppearance.dark.control)
        compare(face(box.primary).color, VellAppearance.dark.accent)
        compare(box.primary.contentItem.color, Qt.color("white"))
        box.pal = VellAppearance.light
        compare(face(box.neutral).color, VellAppearance.light.control)
        compare(box.neutral.contentItem.color, VellAppearance.light.text)
        compare(box.primary.contentItem.color, Qt.color("white"))
    }

    function test_badgeSize() {
        const badge = createTemporaryObject(badgeComponent, testCase)
        const label = badge.children[0]
        compare(badge.implicitWidth, label.implicitWidth + 10)
        compare(badge.implicitHeight, label.implicitHeight + 3)
        compare(badge.color, VellAppearance.light.badgeBg)
    }

    Component { id: spyComponent; SignalSpy {} }

    function init() { VellAppearance.choice = "light" }
    function cleanup() { VellAppearance.choice = "system" }
}
