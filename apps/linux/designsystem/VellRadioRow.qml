import QtQuick
import QtQuick.Layouts
import Zendrel.DesignSystem

// One choice of a radio group: a drawn ring, the title, an optional trailing text and an optional detail. The
// detail stands at the right end on the title's line when it fits there whole; when it does not (a long text, a
// longer language, a narrow row) it goes under the title and wraps, as it always does with `detailBelow`. Nothing
// is ever cut: the title wraps too. Every click emits clicked(), also on the selected row: making a row the
// selected one is the caller's work. Tab reaches it (a click does not take the focus), and Space or Return clicks it;
// a screen reader hears a radio button, checked when `selected` (VellChoiceButton).
VellChoiceButton {
    id: control

    property string title
    property string trailing
    property string detail
    property bool detailBelow: false

    readonly property VellPalette p: VellTheme.palette
    readonly property real ringWidth: 16

    spacing: 10
    readonly property real minimumGap: 12
    // The width the title line takes with the detail beside it.
    readonly property real besideWidth: Math.ceil(titleText.implicitWidth)
                                        + (trailing.length > 0 ? spacing + Math.ceil(trailingText.implicitWidth) : 0)
                                        + minimumGap + Math.ceil(detailEndText.implicitWidth)
    // Whether the detail stands at the right end: it is asked for there and the line has room for it.
    readonly property bool detailAtEnd: !detailBelow && detail.length > 0
                                        && besideWidth <= availableWidth - ringWidth - spacing

    text: title
    leftPadding: 10
    rightPadding: 10
    topPadding: 9
    bottomPadding: 9
    // The row asks for room to put its detail at the end, so a row given its own width keeps it there.
    implicitWidth: leftPadding + rightPadding + ringWidth + spacing
                   + (!detailBelow && detail.length > 0 ? besideWidth
                      : Math.max(Math.ceil(titleText.implicitWidth)
                                 + (trailing.length > 0 ? spacing + Math.ceil(trailingText.implicitWidth) : 0),
                                 detail.length > 0 ? Math.ceil(detailBelowText.implicitWidth) : 0))
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    Accessible.description: detail

    background: Rectangle {
        objectName: "wash"
        radius: 8
        color: control.selected ? control.p.proBg : "transparent"
    }

    contentItem: RowLayout {
        spacing: control.spacing

        Rectangle {
            objectName: "ring"
            Layout.preferredWidth: control.ringWidth
            Layout.preferredHeight: control.ringWidth
            radius: 8
            color: control.selected ? "white" : "transparent"
            border.width: control.selected ? 5 : 1.5
            border.color: control.selected ? control.p.accent : control.p.faint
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
                    font: VellAppearance.font(13, control.selected ? Font.DemiBold : Font.Normal)
                    color: control.p.text
                }
                Text {
                    id: trailingText
                    objectName: "trailing"
                    visible: control.trailing.length > 0
                    Layout.leftMargin: control.spacing
                    text: control.trailing
                    textFormat: Text.PlainText
                    font: VellAppearance.monospaceFont(11)
                    color: control.p.faint
                }
                Item {
                    Layout.fillWidth: true
                    Layout.minimumWidth: control.detailAtEnd ? control.minimumGap : 0
                }
                Text {
                    id: detailEndText
                    objectName: "detailEnd"
                    visible: control.detailAtEnd
                    text: control.detail
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    font: VellAppearance.font(11.5)
                    color: control.p.faint
                }
            }
            Text {
                id: detailBelowText
                objectName: "detailBelow"
                visible: !control.detailAtEnd && control.detail.length > 0
                Layout.fillWidth: true
                text: control.detail
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: VellAppearance.font(11)
                color: control.p.faint
            }
        }
    }
}
