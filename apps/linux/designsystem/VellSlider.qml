import QtQuick
import Zendrel.DesignSystem
import QtQuick.Templates as T

// A continuous slider tinted with the accent, followed by a short value text that the caller formats. A screen reader
// hears a slider named `accessibleName` (the row's label, say) with its value text.
// With `enabled` false the slider cannot be moved and the whole row is drawn at half opacity. Tab reaches it (a
// click does not take the focus) and rings its handle; the arrow keys move it.
Item {
    id: control

    property alias value: slider.value
    property alias from: slider.from
    property alias to: slider.to
    property string valueText
    property string accessibleName
    signal moved()

    readonly property VellPalette p: VellTheme.palette

    implicitWidth: 160 + 12 + 32
    implicitHeight: Math.max(slider.implicitHeight, label.implicitHeight)
    opacity: enabled ? 1 : 0.5
    // Dimmed as one picture, so the track does not show through the handle.
    layer.enabled: opacity < 1

    T.Slider {
        id: slider
        objectName: "slider"
        width: control.width - 12 - 32
        anchors.verticalCenter: parent.verticalCenter
        from: 0
        to: 1
        implicitHeight: 20
        focusPolicy: Qt.TabFocus
        Accessible.name: control.accessibleName
        Accessible.description: control.valueText
        // A screen reader's Increase and Decrease move it as the arrow keys do (left to Qt, they would set the value
        // without moved(), and the choice would never be stored).
        Accessible.onIncreaseAction: {
            increase()
            moved()
        }
        Accessible.onDecreaseAction: {
            decrease()
            moved()
        }
        onMoved: control.moved()

        background: Item {
            x: slider.leftPadding
            y: slider.topPadding + (slider.availableHeight - height) / 2
            width: slider.availableWidth
            height: 4
            Rectangle {
                anchors.fill: parent
                radius: 2
                color: control.p.track
            }
            Rectangle {
                width: slider.handle.x + slider.handle.width / 2 - slider.leftPadding
                height: parent.height
                radius: 2
                color: control.p.accent
            }
        }

        handle: Item {
            x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
            y: slider.topPadding + (slider.availableHeight - height) / 2
            width: 18
            height: 18
            Rectangle {
                y: 1
                width: 18
                height: 18
                radius: 9
                color: Qt.rgba(0, 0, 0, 0.18)
            }
            VellFocusRing {
                control: slider
                cornerRadius: 9
            }
            Rectangle {
                width: 18
                height: 18
                radius: 9
                color: "white"
                border.color: control.p.border
                border.width: 0.5
            }
        }
    }

    Text {
        id: label
        x: control.width - width
        width: 32
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignRight
        text: control.valueText
        textFormat: Text.PlainText
        font: VellAppearance.monospaceFont(12)
        color: control.p.text
    }
}
