import QtQuick
import QtTest
import Zendrel.DesignSystem
import Zendrel.Testing

TestCase {
    id: testCase
    name: "SwitchAndSegmented"
    when: windowShown
    visible: true
    width: 400
    height: 300

    Component { id: switchComponent; VellSwitch {} }
    Component {
        id: disabledSwitch
        Item {
            enabled: false
            width: 100; height: 40
            property alias toggle: toggle
            VellSwitch { id: toggle }
        }
    }
    Component {
        id: segmentedComponent
        VellSegmented {
            options: [{ value: "system", label: "System" }, { value: "light", label: "Light" }, { value: "dark", label: "Dark" }]
            selection: "light"
        }
    }
    Component { id: spyComponent; SignalSpy {} }

    function init() {
        VellAppearance.choice = "light"
        VellAppearance.reduceMotion = false
    }
    function cleanup() {
        VellAppearance.choice = "system"
        VellAppearance.reduceMotion = false
    }

    function test_switchSize() {
        const toggle = createTemporaryObject(switchComponent, testCase)
        compare(toggle.width, 38)
        compare(toggle.height, 23)
    }

    function test_clickFlipsAndTheKnobSprings() {
        const toggle = createTemporaryObject(switchComponent, testCase)
        const knob = findChild(toggle, "knob")
        const accent = findChild(toggle, "accentTrack")
        const spy = createTemporaryObject(spyComponent, testCase, { target: toggle, signalName: "toggled" })
        compare(knob.x, 0)
        compare(accent.opacity, 0)
        mouseClick(toggle)
        verify(toggle.checked)
        compare(spy.count, 1)
        verify(knob.x < 15, "the knob is still moving right after the click")
        tryCompare(knob, "x", 15, Fixtures.patience)  // flush with the trailing end: 38 - 23
        compare(accent.opacity, 1)
        mouseClick(toggle)
        verify(!toggle.checked)
        tryCompare(knob, "x", 0, Fixtures.patience)
    }

    function test_springOvershootsSlightlyAndSettles() {
        const toggle = createTemporaryObject(switchComponent, testCase)
        let highest = 0
        toggle.positionChanged.connect(function() { highest = Math.max(highest, toggle.position) })
        mouseClick(toggle)
        tryCompare(toggle, "position", 1, Fixtures.patience)
        verify(highest > 1 && highest < 1.1, "peak " + highest)
    }

    function test_reduceMotionJumps() {
        VellAppearance.reduceMotion = true
        const toggle = createTemporaryObject(switchComponent, testCase)
        const knob = findChild(toggle, "knob")
        mouseClick(toggle)
        verify(toggle.checked)
        compare(knob.x, 15)
        compare(findChild(toggle, "accentTrack").opacity, 1)
    }

    function test_disabledContainerDoesNotFlip() {
        const box = createTemporaryObject(disabledSwitch, testCase)
        mouseClick(box.toggle)
        verify(!box.toggle.checked)
        compare(findChild(box.toggle, "knob").x, 0)
    }

    function test_trackColours() {
        const toggle = createTemporaryObject(switchComponent, testCase)
        compare(findChild(toggle, "track").color, VellAppearance.light.track)
        compare(findChild(toggle, "accentTrack").color, VellAppearance.light.accent)
        VellAppearance.choice = "dark"
        compare(findChild(toggle, "track").color, VellAppearance.dark.track)
        compare(findChild(toggle, "accentTrack").color, VellAppearance.dark.accent)
    }

    function segments(picker) {
        const row = picker.children[0]
        const result = []
        for (let i = 0; i < row.children.length; ++i) {
            if (row.children[i].hasOwnProperty("selected")) result.push(row.children[i])
        }
        return result
    }

    function test_clickSelectsTheSegment() {
        const picker = createTemporaryObject(segmentedComponent, testCase)
        const spy = createTemporaryObject(spyComponent, testCase, { target: picker, signalName: "activated" })
        const parts = segments(picker)
        compare(parts.length, 3)
        verify(parts[1].selected && !parts[0].selected && !parts[2].selected)
        compare(parts[1].contentItem.color, VellAppearance.light.text)
        compare(parts[0].contentItem.color, VellAppearance.light.subtext)
        mouseClick(parts[2])
        compare(picker.selection, "dark")
        compare(spy.count, 1)
        compare(spy.signalArguments[0][0], "dark")
        verify(parts[2].selected && !parts[1].selected)
        // Clicking the selected segment again writes the same value.
        mouseClick(parts[2])
        compare(picker.selection, "dark")
        compare(spy.count, 2)
        // Segments are as wide as their labels; the control is their sum plus the 2 px rim on both sides.
        fuzzyCompare(picker.width, parts[0].width + parts[1].width + parts[2].width + 4, 0.5)
        verify(parts[0].width !== parts[2].width)
    }

    function test_noMatchingSelection() {
        const picker = createTemporaryObject(segmentedComponent, testCase, { selection: "sepia" })
        const parts = segments(picker)
        for (const part of parts) verify(!part.selected)
        mouseClick(parts[0])
        compare(picker.selection, "system")
        verify(parts[0].selected)
    }

    function test_disabledPickerIgnoresClicks() {
        const picker = createTemporaryObject(segmentedComponent, testCase, { enabled: false })
        compare(picker.opacity, 0.5)
        for (const part of segments(picker)) mouseClick(part)
        compare(picker.selection, "light")
    }

    function test_singleOption() {
        const picker = createTemporaryObject(segmentedComponent, testCase,
                                             { options: [{ value: 1, label: "Only" }], selection: 0 })
        const parts = segments(picker)
        compare(parts.length, 1)
        verify(!parts[0].selected)
        mouseClick(parts[0])
        compare(picker.selection, 1)
        verify(parts[0].selected)
    }
}
