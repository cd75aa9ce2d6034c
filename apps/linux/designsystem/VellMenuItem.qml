import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import Zendrel.DesignSystem

// One entry of a VellMenu: an optional symbol, the text (verbatim), the shortcut of its action at the right end (an
// action made with a `shortcutText`), a checkmark when checked, an arrow for a submenu. `destructive` draws it in
// the error colour. A screen reader's Press chooses it, as a click does (Qt Quick's entries ignore it).
T.MenuItem {
    id: item

    // A submenu's entry shows the submenu's own symbol.
    property string iconName: (subMenu as VellMenu)?.iconName ?? ""
    property bool destructive: false
    readonly property string shortcutText: (action as VellMenuAction)?.shortcutText ?? ""

    readonly property VellPalette p: VellTheme.palette
    readonly property color ink: !enabled ? p.faint
                               : highlighted ? p.accentText
                               : destructive ? p.error : p.text

    implicitWidth: Math.max(implicitBackgroundWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight, implicitContentHeight + topPadding + bottomPadding)
    leftPadding: 10
    rightPadding: 10
    topPadding: 5
    bottomPadding: 5
    font: VellAppearance.font(13)

    Accessible.name: text
    Accessible.onPressAction: {
        if (!enabled || subMenu) return
        if (action) action.trigger(item)
        else triggered()
    }

    contentItem: RowLayout {
        spacing: 8

        VellIcon {
            visible: item.iconName.length > 0
            name: item.iconName
            size: 14
            color: item.ink
        }
        Text {
            Layout.fillWidth: true
            text: item.text
            textFormat: Text.PlainText
            font: item.font
            color: item.ink
        }
        Text {
            objectName: "shortcut"
            visible: item.shortcutText.length > 0
            Layout.leftMargin: 16
            text: item.shortcutText
            textFormat: Text.PlainText
            font: VellAppearance.font(12)
            color: item.highlighted && item.enabled ? item.p.accentText : item.p.faint
        }
        VellIcon {
            visible: item.checked || item.subMenu !== null
            name: item.subMenu !== null ? "chevron.down" : "checkmark"
            rotation: item.subMenu !== null ? -90 : 0
            size: 11
            weight: Font.DemiBold
            color: item.ink
        }
    }

    background: Rectangle {
        implicitWidth: 180
        implicitHeight: 24
        radius: 5
        color: item.highlighted && item.enabled ? item.p.accent : "transparent"
    }
}
