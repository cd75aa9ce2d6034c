import QtQuick
import Zendrel.DesignSystem

// A stepper's minus or plus button ("minus" is spoken as Decrease, anything else as Increase): a stop of Tab that a
// click does not take the focus to, with a focus ring; Space or Return clicks it. Steppers of other sizes set the
// face's size, its corner radius and the icon's size.
VellButtonBase {
    id: button

    property string symbol: "plus"
    property real radius: 7
    property real iconSize: 11

    readonly property VellPalette p: VellTheme.palette

    implicitWidth: 26
    implicitHeight: 24
    focusRing.cornerRadius: radius
    Accessible.role: Accessible.Button
    Accessible.name: symbol === "minus" ? qsTranslate("Zendrel", "Decrease") : qsTranslate("Zendrel", "Increase")

    background: Rectangle {
        radius: button.radius
        color: button.p.control
        border.color: button.p.border
        border.width: 0.5
    }
    contentItem: Item {
        VellIcon {
            anchors.centerIn: parent
            name: button.symbol
            size: button.iconSize
            weight: Font.DemiBold
            color: button.p.text
        }
    }
}
