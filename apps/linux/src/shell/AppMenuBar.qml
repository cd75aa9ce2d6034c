import QtQuick
import QtQuick.Templates as T
import Zendrel.DesignSystem

// The main window's menu bar, drawn in the window's palette like the rest of the window: the menus' titles on the
// toolbar colour, each with its mnemonic underlined (Alt and that letter open the menu). A title is drawn as the
// current one while its menu is open (or under the pointer while none is), never after its menu closed: an item
// that opens a sheet leaves no title lit.
//
// A screen reader meets each title as the entry of a menu bar that opens a menu (a menu item, as every menu bar of
// the desktop's Qt programs has them): Qt Quick gives its own title the role of a whole menu bar, and a control's
// role comes from its type, so the title hides itself from assistive technology and an item over it speaks for it.
T.MenuBar {
    id: bar

    readonly property VellPalette p: VellTheme.palette

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)
    padding: 2
    leftPadding: 6

    delegate: T.MenuBarItem {
        id: title

        readonly property bool menuOpen: menu !== null && menu.visible
        // Whether the title is drawn as the current one.
        readonly property bool shownAsCurrent: menuOpen || (hovered && !bar.anyMenuOpen)

        implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                                implicitContentWidth + leftPadding + rightPadding)
        implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                                 implicitContentHeight + topPadding + bottomPadding)
        leftPadding: 9
        rightPadding: 9
        topPadding: 4
        bottomPadding: 4
        hoverEnabled: true
        font: VellAppearance.font(13)
        Accessible.ignored: true

        Item {
            objectName: "spokenTitle"
            anchors.fill: parent
            Accessible.role: Accessible.MenuItem
            Accessible.name: (title.menu as VellMenu)?.spokenTitle ?? ""
            // A screen reader's Press opens the menu, as a click does.
            Accessible.onPressAction: title.triggered()
        }

        contentItem: Text {
            text: (title.menu as VellMenu)?.titleMarkup ?? ""
            textFormat: Text.StyledText
            font: title.font
            color: title.menuOpen ? bar.p.accentText : bar.p.text
        }
        background: Rectangle {
            radius: 5
            color: title.menuOpen ? bar.p.accent : title.shownAsCurrent ? bar.p.control : "transparent"
        }

        // Escape closing the menu while the pointer rests on this title leaves the bar believing the menu open: it
        // takes a close under a hovered title for the press of a click on that title and waits for the release, so
        // the next real click would only close the menu again. Once the menu is gone, the title sends the bar that
        // click itself.
        Connections {
            target: title.menu
            function onClosed() {
                if ((title.menu as VellMenu)?.closedByEscape ?? false) Qt.callLater(title.settleAfterEscape)
            }
        }
        function settleAfterEscape() {
            if (title.highlighted && !title.menuOpen && title.hovered) title.triggered()
        }
    }

    // Whether any of the bar's menus is open.
    readonly property bool anyMenuOpen: {
        for (let i = 0; i < count; ++i) {
            const entry = itemAt(i)
            if (entry && entry.menu && entry.menu.visible) return true
        }
        return false
    }

    contentItem: Row {
        spacing: 0
        Repeater {
            model: bar.contentModel
        }
    }

    background: Rectangle {
        implicitHeight: 28
        color: bar.p.toolbar
    }
}
