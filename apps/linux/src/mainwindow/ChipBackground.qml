import QtQuick
import QtQuick.Templates as T
import Zendrel.DesignSystem

// The toolbar's control face: the control fill with a hairline edge, corner radius 7, and the focus ring of the
// control it is the background of.
Rectangle {
    id: face

    readonly property VellPalette p: VellTheme.palette

    radius: 7
    color: p.control
    border.width: 0.5
    border.color: p.border

    VellFocusRing {
        control: face.parent as T.Control
        cornerRadius: face.radius
    }
}
