import QtQuick
import Zendrel.DesignSystem
import QtQuick.Layouts

// One row of a settings form: a title with an optional wrapping subtitle on the left and the row's control (its
// child) at the right end, optionally under a hairline.
Item {
    id: row

    property string title
    property string subtitle
    property bool topDivider: false
    default property alias control: controlSlot.data

    readonly property VellPalette p: VellTheme.palette

    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight

    Accessible.role: Accessible.Grouping
    Accessible.name: subtitle.length > 0 ? title + ", " + subtitle : title

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 0

        Rectangle {
            objectName: "divider"
            visible: row.topDivider
            Layout.fillWidth: true
            Layout.preferredHeight: 0.5
            color: row.p.rowLine
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 13
            Layout.bottomMargin: 13
            spacing: 16

            ColumnLayout {
                id: titleBlock
                spacing: 2
                Layout.fillWidth: true
                Layout.maximumWidth: implicitWidth

                Text {
                    objectName: "title"
                    Layout.fillWidth: true
                    text: row.title
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: VellAppearance.font(13)
                    color: row.p.text
                }
                Text {
                    objectName: "subtitle"
                    visible: row.subtitle.length > 0
                    Layout.fillWidth: true
                    text: row.subtitle
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: VellAppearance.font(11)
                    color: row.p.faint
                }
            }

            Item {
                Layout.fillWidth: true
                Layout.minimumWidth: 12
                Layout.preferredWidth: 12
            }

            Row {
                id: controlSlot
            }
        }
    }
}
