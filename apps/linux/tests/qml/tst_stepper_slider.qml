import QtQuick
import QtTest
import Zendrel.DesignSystem

TestCase {
    id: testCase
    name: "StepperAndSlider"
    when: windowShown
    visible: true
    width: 400
    height: 300

    Component { id: stepperComponent; VellStepper { from: 1; to: 10; stepSize: 4; value: 9; fieldWidth: 40 } }
    Component { id: sliderComponent; VellSlider { width: 240; from: 0; to: 100; value: 50; valueText: "50" } }
    Component { id: spyComponent; SignalSpy {} }

    function test_stepsStopAtTheBounds_data() {
        return [
            { tag: "9 plus then minus", value: 9, clicks: ["increase", "decrease"], expected: [10, 6] },
            { tag: "upper bound", value: 10, clicks: ["increase", "decrease"], expected: [10, 6] },
            { tag: "lower bound", value: 1, clicks: ["decrease", "increase"], expected: [1, 5] },
            { tag: "above the range", value: 15, clicks: ["decrease", "increase"], expected: [11, 10] },
            { tag: "below the range", value: -3, clicks: ["increase"], expected: [1] },
            { tag: "below the range, minus", value: -3, clicks: ["decrease"], expected: [1] },
        ]
    }
    function test_stepsStopAtTheBounds(data) {
        const stepper = createTemporaryObject(stepperComponent, testCase, { value: data.value })
        const spy = createTemporaryObject(spyComponent, testCase, { target: stepper, signalName: "valueModified" })
        for (let i = 0; i < data.clicks.length; ++i) {
            mouseClick(findChild(stepper, data.clicks[i]))
            compare(stepper.value, data.expected[i])
            compare(findChild(stepper, "valueText").text, String(data.expected[i]))
        }
        compare(spy.count, data.clicks.length)
    }

    function test_layout() {
        const stepper = createTemporaryObject(stepperComponent, testCase, { value: -12 })
        const minus = findChild(stepper, "decrease")
        const field = findChild(stepper, "valueText")
        compare(minus.width, 26)
        compare(minus.height, 24)
        compare(field.width, 40)
        compare(field.text, "-12")
        compare(field.x, 26 + 8)
        compare(findChild(stepper, "increase").x, 26 + 8 + 40 + 8)
    }

    function test_disabledStepperIgnoresClicks() {
        const stepper = createTemporaryObject(stepperComponent, testCase, { enabled: false })
        compare(stepper.opacity, 0.5)
        mouseClick(findChild(stepper, "increase"))
        mouseClick(findChild(stepper, "decrease"))
        compare(stepper.value, 9)
    }

    function test_accessibleNames() {
        const stepper = createTemporaryObject(stepperComponent, testCase)
        compare(findChild(stepper, "decrease").Accessible.name, "Decrease")
        compare(findChild(stepper, "increase").Accessible.name, "Increase")
    }

    function test_sliderMovesWhenEnabled() {
        const slider = createTemporaryObject(sliderComponent, testCase)
        const inner = findChild(slider, "slider")
        const spy = createTemporaryObject(spyComponent, testCase, { target: slider, signalName: "moved" })
        compare(inner.width, 240 - 12 - 32)
        mouseClick(inner, inner.width - 2, inner.height / 2)
        verify(slider.value > 90, "value " + slider.value)
        verify(spy.count > 0)
        compare(slider.opacity, 1)
    }

    function test_disabledSliderCannotBeMoved() {
        const slider = createTemporaryObject(sliderComponent, testCase, { enabled: false })
        const inner = findChild(slider, "slider")
        compare(slider.opacity, 0.5)
        mouseClick(inner, inner.width - 2, inner.height / 2)
        mouseDrag(inner, inner.width / 2, inner.height / 2, -inner.width / 2, 0)
        compare(slider.value, 50)
    }
}
