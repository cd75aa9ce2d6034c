import QtQuick
import Zendrel.DesignSystem

// An integer stepper: minus, the value in a fixed-width monospaced field, plus. Each click moves `value` by
// `stepSize` and keeps it within from...to on the side it moves towards, then emits valueModified(). With
// `enabled` false it is drawn at half opacity and takes no clicks. Its buttons are VellStepButtons. A screen reader
// reads the value as a text, and hears it with each button, so a press is followed by the value it made.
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
        Accessible.description: valueText.text
        anchors.verticalCenter: parent.verticalCenter
        onClicked: control.decrease()
    }

    Text {
        id: valueText
        objectName: "valueText"
        Accessible.role: Accessible.StaticText
        Accessible.name: text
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
        Accessible.description: valueText.text
        anchors.verticalCenter: parent.verticalCenter
        onClicked: control.increase()
    }
}
