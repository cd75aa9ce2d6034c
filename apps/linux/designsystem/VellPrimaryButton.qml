import QtQuick
import Zendrel.DesignSystem

// The accent-coloured button of a screen's main action. It has no disabled look of its own: a disabled one keeps
// its colours and only stops taking clicks.
VellButtonBase {
    id: control

    readonly property VellPalette p: VellTheme.palette

    font: VellAppearance.font(12.5, Font.DemiBold)
    leftPadding: 14
    rightPadding: 14
    topPadding: 7
    bottomPadding: 7
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    contentItem: Text {
        text: control.text
        font: control.font
        color: control.p.accentText
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        textFormat: Text.PlainText
    }

    background: Item {
        Rectangle {
            y: 1
            width: parent.width
            height: parent.height
            radius: 8
            color: Qt.rgba(0, 0, 0, 0.12)
        }
        Rectangle {
            objectName: "face"
            anchors.fill: parent
            radius: 8
            color: control.p.accent
            opacity: control.down ? 0.85 : 1
        }
    }
}
