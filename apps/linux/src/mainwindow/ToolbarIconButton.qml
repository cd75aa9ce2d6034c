import QtQuick
import QtQuick.Controls
import Zendrel
import Zendrel.DesignSystem

// A square 28 × 28 symbol button of the toolbar; its help text is both the tooltip and the spoken name. Tab reaches
// it (a click does not take the focus), and Space or Return clicks it. A press puts the tooltip away (what it offers
// is then on screen) until the pointer comes back.
VellButtonBase {
    id: button

    property string iconName
    property string help
    property bool tipPutAway: false

    readonly property VellPalette p: VellTheme.palette

    implicitWidth: 28
    implicitHeight: 28
    hoverEnabled: true
    focusRing.cornerRadius: 7
    opacity: down ? 0.7 : 1

    Accessible.role: Accessible.Button
    Accessible.name: help
    ToolTip.visible: hovered && !tipPutAway && help.length > 0
    onPressedChanged: if (pressed) tipPutAway = true
    onHoveredChanged: if (!hovered) tipPutAway = false
    ToolTip.delay: 600
    ToolTip.text: help

    background: ChipBackground {}
    contentItem: Item {
        VellIcon {
            anchors.centerIn: parent
            name: button.iconName
            size: 13
            color: button.p.subtext
        }
    }
}
