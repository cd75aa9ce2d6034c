import QtQuick
import QtQuick.Templates as T
import Zendrel.DesignSystem

// A pull-down or context menu in the window's palette.
T.Menu {
    id: menu

    // The symbol of this menu's entry when it is a submenu.
    property string iconName
    // The title as styled text with its mnemonic underlined, for a menu of the menu bar, and as a screen reader
    // says it.
    property string titleMarkup
    property string spokenTitle
    // Whether Escape closed the menu the last time it closed (the menu bar settles its state from it).
    property bool closedByEscape: false
    readonly property VellPalette p: VellTheme.palette

    // As wide as its widest entry (a menu does not measure its entries by itself), so no entry is cut.
    implicitWidth: {
        let widest = contentWidth
        for (let i = 0; i < count; ++i) {
            const entry = itemAt(i)
            if (entry) widest = Math.max(widest, entry.implicitWidth)
        }
        return Math.max(implicitBackgroundWidth + leftInset + rightInset, widest + leftPadding + rightPadding)
    }
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)
    padding: 5
    margins: 0
    overlap: 1
    focus: true

    delegate: VellMenuItem {}

    onAboutToShow: closedByEscape = false

    contentItem: ListView {
        implicitHeight: contentHeight
        model: menu.contentModel
        interactive: Window.window ? contentHeight + menu.topPadding + menu.bottomPadding > menu.height : false
        clip: true
        currentIndex: menu.currentIndex
        // The keys pass here on their way to the menu, which moves its highlight and closes on Escape itself.
        focus: true
        keyNavigationEnabled: false
        Keys.onEscapePressed: event => {
            menu.closedByEscape = true
            event.accepted = false
        }
    }

    background: Rectangle {
        implicitWidth: 200
        radius: 8
        color: menu.p.menu
        border.width: 0.5
        border.color: menu.p.border
    }
}
