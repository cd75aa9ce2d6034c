import QtQuick
import Zendrel.DesignSystem

// A small rounded tag with a short text shown verbatim, such as a file-type tag.
Rectangle {
    id: badge

    property string text

    readonly property VellPalette p: VellTheme.palette

    implicitWidth: label.implicitWidth + 10
    implicitHeight: label.implicitHeight + 3
    radius: 4
    color: p.badgeBg

    Accessible.role: Accessible.StaticText
    Accessible.name: text

    Text {
        id: label
        x: 5
        y: 1.5
        text: badge.text
        textFormat: Text.PlainText
        font: VellAppearance.font(10, Font.DemiBold)
        color: badge.p.badgeText
    }
}
