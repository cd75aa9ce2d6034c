import QtQuick
import Zendrel.DesignSystem

// The neutral push button of secondary actions; drawn at 0.45 opacity as a whole when disabled where it stands.
VellButtonBase {
    id: control

    readonly property VellPalette p: VellTheme.palette

    font: VellAppearance.font(12.5, Font.Medium)
    leftPadding: 13
    rightPadding: 13
    topPadding: 7
    bottomPadding: 7
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    opacity: enabled ? 1 : 0.45
    contentItem: Text {
        text: control.text
        font: control.font
        color: control.p.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
    }

    background: Item {
        Rectangle {
            objectName: "face"
            anchors.fill: parent
            radius: 8
            color: control.p.control
            opacity: control.down ? 0.7 : 1
        }
        Rectangle {
            anchors.fill: parent
            radius: 8
            color: "transparent"
            border.color: control.p.border
            border.width: 0.5
        }
    }
}
