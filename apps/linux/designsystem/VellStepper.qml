import QtQuick
import Zendrel.DesignSystem
import QtQuick.Templates as T

// An integer stepper: minus, the value in a fixed-width monospaced field, plus. Each click moves `value` by
// `stepSize` and keeps it within from...to on the side it moves towards, then emits valueModified(). With
// `enabled` false it is drawn at half opacity and takes no clicks. Its buttons are stops of Tab (a click does not
// take the focus) with a focus ring; Space or Return clicks them.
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

    component StepButton: T.AbstractButton {
        id: button
        property string symbol
        implicitWidth: 26
        implicitHeight: 24
        focusPolicy: Qt.TabFocus
        Keys.onReturnPressed: clicked()
        Keys.onEnterPressed: clicked()
        Accessible.role: Accessible.Button
        Accessible.name: symbol === "minus" ? qsTranslate("Zendrel", "Decrease") : qsTranslate("Zendrel", "Increase")

        background: Rectangle {
            radius: 7
            color: control.p.control
            border.color: control.p.border
            border.width: 0.5

            VellFocusRing {
                control: button
                cornerRadius: 7
            }
        }
        contentItem: Item {
            VellIcon {
                anchors.centerIn: parent
                name: button.symbol
                size: 11
                weight: Font.DemiBold
                color: control.p.text
            }
        }
    }

    StepButton {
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

    StepButton {
        objectName: "increase"
        symbol: "plus"
        anchors.verticalCenter: parent.verticalCenter
        onClicked: control.increase()
    }
}
