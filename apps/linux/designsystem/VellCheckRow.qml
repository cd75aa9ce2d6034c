import QtQuick
import Zendrel.DesignSystem
import QtQuick.Layouts

// A checkbox row: a drawn box, the title and an optional note. The note stands at the right end when it fits there
// whole beside the title; when it does not (a longer language, a narrow row), or `noteUnder` asks, it goes under the
// title and wraps.
// Nothing is cut: the title wraps too. A click anywhere on the row flips `checked` and emits toggled(); with
// `enabled` false it is drawn at half opacity and the value stays. Tab reaches it (a click does not take the
// focus), and Space or Return flips it.
VellButtonBase {
    id: control

    property string title
    property string note
    property bool noteAccent: false
    // The note always under the title, in the text's second colour: a sentence that explains rather than a tag.
    property bool noteUnder: false
    // The row's own look; a screen that gives its check row other fonts (a toggle labelled by a title and its
    // explanation) sets them here.
    property font titleFont: VellAppearance.font(13)
    property color titleColor: checked ? p.text : p.subtext
    property font noteFont: VellAppearance.font(10.5, noteAccent ? Font.DemiBold : Font.Normal)

    readonly property VellPalette p: VellTheme.palette
    readonly property real boxWidth: 18
    spacing: 11
    readonly property real minimumGap: 8
    // The width the title line takes with the note beside it.
    readonly property real besideWidth: noteUnder ? Math.max(Math.ceil(titleText.implicitWidth),
                                                             Math.ceil(noteBelowText.implicitWidth))
                                      : Math.ceil(titleText.implicitWidth)
                                        + (note.length > 0 ? minimumGap + Math.ceil(noteEndText.implicitWidth) : 0)
    readonly property bool noteAtEnd: !noteUnder && note.length > 0
                                      && besideWidth <= availableWidth - boxWidth - spacing

    checkable: true
    text: title
    leftPadding: 0
    rightPadding: 0
    topPadding: 9
    bottomPadding: 9
    // The row asks for room to put its note at the end, so a row given its own width keeps it there.
    implicitWidth: leftPadding + rightPadding + boxWidth + spacing + besideWidth
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    opacity: enabled ? 1 : 0.5
    focusRing.cornerRadius: 6

    Accessible.role: Accessible.CheckBox
    Accessible.name: title
    Accessible.description: note
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.selected: checked
    Accessible.onToggleAction: if (enabled) activate()

    contentItem: RowLayout {
        spacing: control.spacing

        Rectangle {
            objectName: "box"
            Layout.preferredWidth: control.boxWidth
            Layout.preferredHeight: control.boxWidth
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

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            RowLayout {
                Layout.fillWidth: true
                spacing: 0

                Text {
                    id: titleText
                    objectName: "title"
                    Layout.fillWidth: true
                    // Whole pixels: the layout rounds, and a width a fraction short wraps the last word.
                    Layout.preferredWidth: Math.ceil(implicitWidth)
                    Layout.maximumWidth: Math.ceil(implicitWidth)
                    text: control.title
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: control.titleFont
                    color: control.titleColor
                }
                Item {
                    Layout.fillWidth: true
                    Layout.minimumWidth: control.noteAtEnd ? control.minimumGap : 0
                }
                Text {
                    id: noteEndText
                    objectName: "note"
                    visible: control.noteAtEnd
                    text: control.note
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    font: control.noteFont
                    color: control.noteAccent ? control.p.accent : control.p.faint
                }
            }
            Text {
                id: noteBelowText
                objectName: "noteBelow"
                visible: !control.noteAtEnd && control.note.length > 0
                Layout.fillWidth: true
                text: control.note
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: noteEndText.font
                color: control.noteUnder ? control.p.subtext : noteEndText.color
            }
        }
    }
}
