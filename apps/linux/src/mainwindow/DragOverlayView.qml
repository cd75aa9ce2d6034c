import QtQuick
import Zendrel
import Zendrel.DesignSystem

// Laid over the window's content while files are dragged over it: a wash, an accent frame, the drop symbol, a
// title counting the dragged items and the profile and destination the batch will use.
Item {
    id: overlay

    property string title
    property string spokenTitle
    property string profileName
    property string outputLabel

    readonly property VellPalette p: VellTheme.palette

    Accessible.role: Accessible.Pane
    Accessible.name: spokenTitle

    Rectangle {
        anchors.fill: parent
        color: overlay.p.dragWash
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: 10
        radius: 16
        color: "transparent"
        border.width: 2.5
        border.color: overlay.p.accent
    }

    Column {
        anchors.centerIn: parent
        width: Math.min(parent.width - 40, implicitWidth)
        spacing: 14

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 66
            height: 66

            SoftShadow {
                anchors.fill: parent
                radius: 17
                blur: 15
                offsetY: 12
                color: Qt.rgba(overlay.p.accent.r, overlay.p.accent.g, overlay.p.accent.b, 0.6)
            }
            Rectangle {
                anchors.fill: parent
                radius: 17
                color: overlay.p.accent
            }
            VellIcon {
                anchors.centerIn: parent
                name: "arrow.down"
                size: 30
                weight: Font.DemiBold
                color: "white"
            }
        }

        Text {
            objectName: "dropTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            text: overlay.title
            textFormat: Text.PlainText
            font: VellAppearance.font(20, Font.Bold)
            color: overlay.p.text
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 4
            Text {
                //: Before the name of the profile a drop will use.
                text: qsTranslate("Zendrel", "Profile:")
                textFormat: Text.PlainText
                font: VellAppearance.font(13)
                color: overlay.p.subtext
            }
            Text {
                objectName: "dropProfile"
                text: overlay.profileName
                textFormat: Text.PlainText
                font: VellAppearance.font(13, Font.Bold)
                color: overlay.p.accent
            }
            Text {
                objectName: "dropOutput"
                text: "\u00B7 " + overlay.outputLabel
                textFormat: Text.PlainText
                font: VellAppearance.font(13)
                color: overlay.p.subtext
            }
        }
    }
}
