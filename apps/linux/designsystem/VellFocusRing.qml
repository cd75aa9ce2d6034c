import QtQuick
import QtQuick.Templates as T
import Zendrel.DesignSystem

// Where the keyboard is: an accent outline 3 px outside a control while it holds focus that came from the keyboard
// (Tab, Backtab), never after a click. A control puts it in its background, whose box is the control's; the ring
// lies outside the box, so the control's own drawing never covers it.
Rectangle {
    // The control whose focus the ring shows (a Qt Quick Controls control: it has `visualFocus`).
    property T.Control control
    // The corner radius of the control's own face.
    property real cornerRadius: 8

    objectName: "focusRing"
    x: -3
    y: -3
    width: parent ? parent.width + 6 : 0
    height: parent ? parent.height + 6 : 0
    radius: cornerRadius + 3
    color: "transparent"
    border.width: 2
    border.color: VellTheme.palette.accent
    visible: control !== null && control.visualFocus
}
