import QtQuick
import Zendrel.DesignSystem
import QtQuick.Layouts
import QtQuick.Templates as T

// One choice of a radio group: a drawn ring, the title, an optional trailing text and an optional detail (at the
// right end on one line, or wrapping under the title). Every click emits clicked(), also on the selected row:
// making a row the selected one is the caller's work.
T.AbstractButton {
    id: control

    property string title
    property string trailing
    property string detail
    property bool detailBelow: false
    property bool selected: false

    readonly property VellPalette p: VellTheme.palette

    text: title
    leftPadding: 10
    rightPadding: 10
    topPadding: 9
    bottomPadding: 9
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding

    Accessible.role: Accessible.RadioButton
    Accessible.name: title
    Accessible.checkable: true
    Accessible.checked: selected
    Accessible.selected: selected

    background: Rectangle {
        objectName: "wash"
        radius: 8
        color: control.selected ? control.p.proBg : "transparent"
    }

    contentItem: RowLayout {
        spacing: 10

        Rectangle {
            objectName: "ring"
            Layout.preferredWidth: 16
            Layout.preferredHeight: 16
            radius: 8
            color: control.selected ? "white" : "transparent"
            border.width: control.selected ? 5 : 1.5
            border.color: control.selected ? control.p.accent : control.p.faint
        }

        ColumnLayout {
            spacing: 2
            Layout.fillWidth: true
            Layout.maximumWidth: implicitWidth

            Text {
                objectName: "title"
                Layout.fillWidth: true
                text: control.title
                textFormat: Text.PlainText
                font: VellAppearance.font(13, control.selected ? Font.DemiBold : Font.Normal)
                color: control.p.text
            }
            Text {
                objectName: "detailBelow"
                visible: control.detailBelow && control.detail.length > 0
                Layout.fillWidth: true
                text: control.detail
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: VellAppearance.font(11)
                color: control.p.faint
            }
        }

        Text {
            objectName: "trailing"
            visible: control.trailing.length > 0
            text: control.trailing
            textFormat: Text.PlainText
            font: VellAppearance.monospaceFont(11)
            color: control.p.faint
        }

        Item {
            Layout.fillWidth: true
            Layout.minimumWidth: 12
            Layout.preferredWidth: 12
        }

        Text {
            objectName: "detailEnd"
            visible: !control.detailBelow && control.detail.length > 0
            Layout.fillWidth: true
            Layout.maximumWidth: implicitWidth
            text: control.detail
            textFormat: Text.PlainText
            maximumLineCount: 1
            elide: Text.ElideRight
            font: VellAppearance.font(11.5)
            color: control.p.faint
        }
    }
}
