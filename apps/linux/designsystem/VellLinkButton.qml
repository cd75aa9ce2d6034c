import QtQuick
import Zendrel.DesignSystem

// A text button drawn as a link in the accent colour, underlined while the pointer is over it (a pointing hand). Made
// narrower than its text, the text shrinks to 85 % before it is cut. Tab reaches it (a click does not take the
// focus), and Space or Return clicks it.
VellButtonBase {
    id: link

    readonly property VellPalette p: VellTheme.palette

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    padding: 0
    hoverEnabled: true
    font: VellAppearance.font(12)
    opacity: down ? 0.7 : 1
    focusRing.cornerRadius: 2

    Accessible.role: Accessible.Link
    Accessible.name: text

    contentItem: Text {
        text: link.text
        textFormat: Text.PlainText
        font.family: link.font.family
        font.pointSize: link.font.pointSize
        font.weight: link.font.weight
        font.underline: link.hovered
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        fontSizeMode: Text.HorizontalFit
        minimumPointSize: link.font.pointSize * 0.85
        color: link.p.accent
    }

    HoverHandler { cursorShape: Qt.PointingHandCursor }
}
