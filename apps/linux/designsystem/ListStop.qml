import QtQuick
import QtQuick.Templates as T
import Zendrel.DesignSystem

// A list's one stop of Tab: the control that takes the list's keys (ListCursor's) and whose ring the current row
// draws. Put it under the rows, not around them: a control holds on to a focused child and would hand the focus
// back to a row's own button instead of taking it.
//
// Only the keyboard's arrival (the focus with its ring) enters the cursor. A click takes the focus here before it
// reaches the cursor, and a closing menu gives it back: entering then would make the first row current and scroll
// the list to it, away from the row clicked.
T.Control {
    id: stop

    required property ListCursor cursor

    // Whether row `row` shows the list's focus ring: it is the current row and the keyboard brought the focus here.
    function ringsRow(row: int): bool {
        return stop.visualFocus && stop.cursor.currentRow === row
    }

    focusPolicy: Qt.TabFocus

    onVisualFocusChanged: if (visualFocus) stop.cursor.enter()
    Keys.onPressed: event => {
        if (stop.cursor.press(event.key, event.modifiers)) event.accepted = true
    }
}
