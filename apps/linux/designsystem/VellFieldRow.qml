import QtQuick
import Zendrel.DesignSystem
import QtQuick.Layouts

// A labelled form row: a label column exactly `labelWidth` wide whose text ends on its trailing edge (so stacked
// rows line their controls up), then the row's control (its child), optionally closed by a hairline. A control
// that should take the rest of the row's width sets fillControl.
Item {
    id: row

    property string label
    property real labelWidth: 120
    property bool divider: false
    property bool fillControl: false
    default property alias control: controlSlot.data

    readonly property VellPalette p: VellTheme.palette

    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight

    Accessible.role: Accessible.Grouping
    Accessible.name: label

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 13
            Layout.bottomMargin: 13
            spacing: 16

            Text {
                objectName: "label"
                Layout.preferredWidth: row.labelWidth
                Layout.minimumWidth: row.labelWidth
                Layout.maximumWidth: row.labelWidth
                horizontalAlignment: Text.AlignRight
                // Wrapped between words only: a word wider than the column makes the label smaller.
                wrapMode: Text.WordWrap
                text: row.label
                textFormat: Text.PlainText
                font: VellAppearance.fontFittingWords(text, width, 12.5)
                color: row.p.subtext
            }

            RowLayout {
                id: controlSlot
                spacing: 0
                Layout.fillWidth: row.fillControl
            }

            Item {
                visible: !row.fillControl
                Layout.fillWidth: true
                Layout.minimumWidth: 0
            }
        }

        Rectangle {
            objectName: "divider"
            visible: row.divider
            Layout.fillWidth: true
            Layout.preferredHeight: 0.5
            color: row.p.rowLine
        }
    }
}
