import QtQuick
import QtQuick.Templates as T
import Zendrel.DesignSystem

// The base of every button that picks one of a few choices: a radio row, a format chip, a segment of a segmented
// picker. It does what VellButtonBase does for every other button (a stop of Tab that a click does not take the
// focus to; Space, Return, Enter and a screen reader's Press act as a click; its focus ring shows the keyboard's
// focus), and it is a Qt Quick radio button so that a screen reader hears a radio button that is checked or not: a
// control's role comes from its type, and the checked state of a push button is not spoken, so every choice would
// sound the same.
//
// Rules a reader would get wrong:
// - It is not checkable: a click changes nothing by itself, and every click emits clicked(), also on the chosen one;
//   making a choice the chosen one is the caller's work. `selected` says whether it is the chosen one, which the
//   button keeps telling assistive technology as its checked state, since Qt's button says "not checked" whenever
//   accessibility comes on.
// - A choice in a view whose default action Return is (the conversion sheet's chips) sets takesReturn to false:
//   Space picks it, and Return and Enter go on to the view (VellViewKeys).
T.RadioButton {
    id: button

    property alias focusRing: ring
    property bool selected: false
    // Whether Return and Enter pick it; when not, they go on to the view's default action.
    property bool takesReturn: true

    function activate() { clicked() }

    checkable: false
    autoExclusive: false
    focusPolicy: Qt.TabFocus
    Accessible.name: text
    Accessible.checkable: true
    Accessible.checked: selected
    Accessible.selected: selected
    Accessible.onCheckedChanged: if (Accessible.checked !== selected) Accessible.checked = selected
    onSelectedChanged: Accessible.checked = selected
    Accessible.onPressAction: if (enabled) activate()
    Accessible.onToggleAction: if (enabled) activate()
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
