import QtQuick
import QtQuick.Templates as T
import Zendrel.DesignSystem

// Where the keyboard is: an accent outline 3 px outside a control while it holds focus that came from the keyboard
// (Tab, Backtab), never after a click. A control puts it in its background, whose box is the control's; the ring
// lies outside the box, so the control's own drawing never covers it. Where the box has no room around it (a row of
// a list that clips), a negative `outset` draws the ring inside the box instead; a list's rows show the list's focus
// on the current row alone through `shown`.
Rectangle {
    // The control whose focus the ring shows (a Qt Quick Controls control: it has `visualFocus`).
    property T.Control control
    // The corner radius of the control's own face.
    property real cornerRadius: 8
    // How far the ring lies outside the parent's box; negative: inside it.
    property real outset: 3
    property bool shown: control !== null && control.visualFocus

    objectName: "focusRing"
    x: -outset
    y: -outset
    width: parent ? parent.width + 2 * outset : 0
    height: parent ? parent.height + 2 * outset : 0
    radius: Math.max(0, cornerRadius + outset)
    color: "transparent"
    border.width: 2
    border.color: VellTheme.palette.accent
    visible: shown
}
