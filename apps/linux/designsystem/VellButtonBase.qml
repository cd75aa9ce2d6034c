import QtQuick
import QtQuick.Templates as T
import Zendrel.DesignSystem

// The one base of every button of the program: push buttons, links, switches and check rows, segments and tabs,
// chips, symbol buttons. It is a stop of Tab (a click does not take the focus); Space, Return and Enter act as a
// click does (a checkable button flips first, as a click flips it); and it draws its focus ring while the keyboard's
// focus is on it. A button derives from it and draws only its face, so no button can forget a key or its ring.
//
// Rules a reader would get wrong:
// - The ring is the base's, laid over the button's box and drawn outside it (the face never covers it); a button
//   shapes it through `focusRing` (cornerRadius to follow its face, outset, or a box of its own) and draws none.
// - A button that only chooses (a format chip) sets takesReturn to false: Space picks it, and Return and Enter go
//   on to the view around it, whose default action they are (VellViewKeys).
// - A button that is a stop of Tab only at times (the current row's button, the tab shown) sets its focusPolicy;
//   the keys stay the base's.
// - A screen reader's Press acts as Space does: Qt Quick's buttons offer it to assistive technology but do nothing
//   when it is invoked. A checkable button handles Toggle too (VellSwitch, VellCheckRow): left to Qt, it would flip
//   `checked` without toggled().
// - A screen reader hears a push button, or a check box when it is checkable, whatever Accessible.role says: Qt
//   Quick's controls take their role from their own type. A tab and a choice among a few (VellChoiceButton: radio
//   rows, chips, segments) are the types made for them.
T.AbstractButton {
    id: button

    property alias focusRing: ring
    // Whether Return and Enter press it; when not, they go on to the view's default action.
    property bool takesReturn: true

    // What Space does on release, Return and Enter do on press.
    function activate() {
        if (checkable) {
            toggle()
            toggled()
        }
        clicked()
    }

    focusPolicy: Qt.TabFocus
    Accessible.onPressAction: if (enabled) activate()
    Keys.onReturnPressed: event => {
        if (takesReturn) activate()
        else event.accepted = false
    }
    Keys.onEnterPressed: event => {
        if (takesReturn) activate()
        else event.accepted = false
    }

    VellFocusRing {
        id: ring
        z: 1
        control: button
    }
}
