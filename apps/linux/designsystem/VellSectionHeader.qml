import QtQuick
import Zendrel.DesignSystem

// The small upper-case caption above a group of rows; the screen places it.
Text {
    id: header

    property string title

    readonly property VellPalette p: VellTheme.palette

    text: title.toLocaleUpperCase()
    textFormat: Text.PlainText
    font: VellAppearance.font(11, Font.DemiBold, 0.4)
    color: p.faint
    Accessible.role: Accessible.Heading
    Accessible.name: title
}
