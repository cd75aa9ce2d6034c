import QtQuick
import Zendrel.DesignSystem

// An integer stepper: minus, the value in a fixed-width monospaced field, plus. Each click moves `value` by
// `stepSize` and keeps it within from...to on the side it moves towards, then emits valueModified(). With
// `enabled` false it is drawn at half opacity and takes no clicks. Its buttons are VellStepButtons.
Row {
    id: control

    property real value: 0
    property real from: 0
    property real to: 100
    property real stepSize: 1
    property real fieldWidth: 36
    signal valueModified()

    readonly property VellPalette p: VellTheme.palette

    spacing: 8
    opacity: enabled ? 1 : 0.5

    function decrease() {
        value = VellStepRule.down(value, from, stepSize)
        valueModified()
    }
    function increase() {
        value = VellStepRule.up(value, to, stepSize)
        valueModified()
    }

    VellStepButton {
        objectName: "decrease"
        symbol: "minus"
        anchors.verticalCenter: parent.verticalCenter
        onClicked: control.decrease()
    }

    Text {
        objectName: "valueText"
        width: control.fieldWidth
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignHCenter
        text: String(Math.trunc(control.value))
        font: VellAppearance.monospaceFont(12.5)
        color: control.p.text
    }

    VellStepButton {
        objectName: "increase"
        symbol: "plus"
        anchors.verticalCenter: parent.verticalCenter
        onClicked: control.increase()
    }
}
