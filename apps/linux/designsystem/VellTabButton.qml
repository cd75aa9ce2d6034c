import QtQuick
import QtQuick.Templates as T
import Zendrel.DesignSystem

// A tab of a strip of page tabs; the view around it draws its face (background, contentItem) and shapes the base's
// focus ring. The strip is one stop of Tab, the tab shown: Left, Right, Home and End ask for a neighbouring tab
// (VellTabKeys) and a click (or Space, Return, Enter) asks for its own. The view shows the tab asked for and, given a focus reason, hands that tab the focus; a click moves the
// focus along only when the strip holds it, so a click on the strip does not pull the focus out of a page.
//
// It is a Qt Quick tab button so that a screen reader hears a page tab (a control's role comes from its type), and
// does what VellButtonBase does for every other button: Space, Return, Enter and a screen reader's Press act as a
// click, and its focus ring shows the keyboard's focus. It is not checkable: the strip says which tab is shown.
T.TabButton {
    id: tab

    property alias focusRing: ring

    required property int index
    // The strip: the tab shown and how many tabs it has.
    property int shownIndex: -1
    property int count: 0
    readonly property bool selected: shownIndex === index

    // `reason` is a Qt.FocusReason, or undefined for a tab that takes no focus.
    signal showRequested(int index, var reason)

    // Whether the tab shown (a sibling of this one) has the keyboard's focus.
    function stripHasFocus(): bool {
        const siblings = tab.parent.children
        for (let i = 0; i < siblings.length; ++i) {
            if (siblings[i] instanceof VellTabButton && siblings[i].selected) return siblings[i].activeFocus
        }
        return false
    }

    function activate() { clicked() }

    checkable: false
    autoExclusive: false
    focusPolicy: selected ? Qt.TabFocus : Qt.NoFocus
    Accessible.role: Accessible.PageTab
    Accessible.name: text
    Accessible.selected: selected
    Accessible.onPressAction: if (enabled) activate()
    Keys.onReturnPressed: activate()
    Keys.onEnterPressed: activate()

    onClicked: showRequested(index, stripHasFocus() ? Qt.MouseFocusReason : undefined)
    Keys.onPressed: event => {
        const next = VellTabKeys.stripKey(event.key, event.modifiers, tab.shownIndex, tab.count)
        if (next < 0) return
        tab.showRequested(next, Qt.TabFocusReason)
        event.accepted = true
    }

    VellFocusRing {
        id: ring
        z: 1
        control: tab
    }
}
