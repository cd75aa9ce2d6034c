import QtQuick
import Zendrel.DesignSystem

// The toolbar's control face: the control fill with a hairline edge, corner radius 7 (the control's focus ring,
// the button base's, follows it with focusRing.cornerRadius: 7).
Rectangle {
    id: face

    readonly property VellPalette p: VellTheme.palette

    radius: 7
    color: p.control
    border.width: 0.5
    border.color: p.border
}
