import QtQuick

// Scrolls a Flickable so that the control holding the keyboard's focus inside it is in view (with a margin), as Tab
// and Shift+Tab walk into rows below or above the visible part; reveal() does the same for any item in it (a list's
// current row). A focus outside the Flickable, or one already in view, scrolls nothing.
QtObject {
    id: follower

    property Flickable flickable
    property real margin: 12

    readonly property Item focusItem: flickable ? flickable.Window.activeFocusItem : null
    onFocusItemChanged: reveal(focusItem)

    function reveal(item) {
        const view = follower.flickable
        if (!view || !item || view.contentHeight <= view.height) return
        let inside = false
        for (let at = item.parent; at; at = at.parent) {
            if (at === view.contentItem) {
                inside = true
                break
            }
        }
        if (!inside) return
        const box = item.mapToItem(view.contentItem, 0, 0, item.width, item.height)
        const top = Math.max(0, box.y - follower.margin)
        const bottom = box.y + box.height + follower.margin
        if (top < view.contentY)
            view.contentY = top
        else if (bottom > view.contentY + view.height)
            view.contentY = Math.min(view.contentHeight - view.height, bottom - view.height)
    }
}
