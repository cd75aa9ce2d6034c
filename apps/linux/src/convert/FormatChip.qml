import QtQuick
import Zendrel.DesignSystem

// One target format of the conversion sheet: accent-filled when selected, a hairline chip otherwise. Tab reaches it
// (a click does not take the focus), and Space picks it; Return and Enter are the sheet's (Convert). A screen reader
// hears a radio button, checked for the chosen target (VellChoiceButton).
VellChoiceButton {
    id: chip

    takesReturn: false

    readonly property VellPalette p: VellTheme.palette

    leftPadding: 14
    rightPadding: 14
    topPadding: 7
    bottomPadding: 7
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding

    contentItem: Text {
        text: chip.text
        textFormat: Text.PlainText
        font: VellAppearance.font(12.5, chip.selected ? Font.DemiBold : Font.Normal)
        color: chip.selected ? chip.p.accentText : chip.p.subtext
    }
    background: Rectangle {
        radius: 8
        color: chip.selected ? chip.p.accent : chip.p.control
        border.width: chip.selected ? 0 : 0.5
        border.color: chip.p.border
    }
}
