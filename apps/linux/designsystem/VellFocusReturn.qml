import QtQuick
import QtQuick.Templates as T

// Gives a control the keyboard's focus back across the popup it opens (a menu, a popover, an alert): when the control
// had the focus as the popup opened, it has it again when the popup closes (by Escape or by a choice) and the focus
// went to no other control, with its focus ring when it had the ring as the popup opened. Qt hands the focus of a
// closing popup to the window's content for a reason that shows no ring, and in a plain Window that content keeps it:
// a keyboard user would not know where they are. Opened with a click, the control stays without a ring. Without a
// `control`, the item that held the window's focus as the popup opened is the one given it back (an alert, which
// any control may have brought up).
QtObject {
    id: keeper

    property T.Popup popup
    property Item control

    // The item given the focus back: `control`, or the one that had it as the popup opened.
    property Item kept: null
    property bool hadFocus: false
    property bool hadRing: false

    // Whether the window's focus is on no control: on nothing, or on an item that holds `control` (the window's
    // content, the view around it), where it falls when a popup lets it go.
    function wentNowhere(control) {
        const now = control.Window.activeFocusItem
        for (let at = control.parent; at; at = at.parent) {
            if (at === now) return true
        }
        return now === null
    }

    readonly property Connections watcher: Connections {
        target: keeper.popup
        function onAboutToShow() {
            const host = keeper.popup.parent
            const control = keeper.control !== null ? keeper.control : host ? host.Window.activeFocusItem : null
            keeper.kept = control
            keeper.hadFocus = control !== null && control.activeFocus
            keeper.hadRing = control !== null && control instanceof T.Control && control.visualFocus
        }
        function onClosed() {
            const control = keeper.kept
            if (control !== null && keeper.hadFocus) {
                if (!control.activeFocus && keeper.wentNowhere(control))
                    control.forceActiveFocus(keeper.hadRing ? Qt.TabFocusReason : Qt.PopupFocusReason)
                else if (control.activeFocus && keeper.hadRing)
                    (control as T.Control).focusReason = Qt.TabFocusReason
            }
            keeper.kept = null
            keeper.hadFocus = false
            keeper.hadRing = false
        }
    }
}
