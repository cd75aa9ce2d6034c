import QtQuick
import Zendrel.DesignSystem
import QtQuick.Layouts
import QtQuick.Templates as T

// A checkbox row: a drawn box, the title and an optional note at the right end. A click anywhere on the row flips
// `checked` and emits toggled(); with `enabled` false it is drawn at half opacity and the value stays.
T.AbstractButton {
    id: control

    property string title
    property string note
    property bool noteAccent: false

    readonly property VellPalette p: VellTheme.palette

    checkable: true
    text: title
    leftPadding: 0
    rightPadding: 0
    topPadding: 9
    bottomPadding: 9
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    opacity: enabled ? 1 : 0.5

    Accessible.role: Accessible.CheckBox
    Accessible.name: title
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.selected: checked

    background: Item {}

    contentItem: RowLayout {
        spacing: 11

        Rectangle {
            objectName: "box"
            Layout.preferredWidth: 18
            Layout.preferredHeight: 18
            radius: 5
            color: control.checked ? control.p.accent : "transparent"
            border.width: control.checked ? 0 : 1.5
            border.color: control.p.faint

            VellIcon {
                anchors.centerIn: parent
                visible: control.checked
                name: "checkmark"
                size: 11
                weight: Font.Bold
                color: "white"
            }
        }

        Text {
            objectName: "title"
            text: control.title
            textFormat: Text.PlainText
            font: VellAppearance.font(13)
            color: control.checked ? control.p.text : control.p.subtext
        }

        Item {
            Layout.fillWidth: true
            Layout.minimumWidth: 8
            Layout.preferredWidth: 8
        }

        Text {
            objectName: "note"
            visible: control.note.length > 0
            text: control.note
            textFormat: Text.PlainText
            font: VellAppearance.font(10.5, control.noteAccent ? Font.DemiBold : Font.Normal)
            color: control.noteAccent ? control.p.accent : control.p.faint
        }
    }
}
