import QtQuick
import QtQuick.Controls
import Zendrel
import Zendrel.DesignSystem

// The main window: its menu bar, built from the program's menu data and drawn in the window's palette, over the main
// view, to which it hands the sheets of other features (the profile manager, About, the savings history). C++ makes
// the window with its own model and destroys both when the window closes. The window is the one
// receiver of the program's requests (AppNotifications, sent by the menus and the tray): it opens the view's panel
// and sheets for them, and carries the view's own requests to the menus.
ApplicationWindow {
    id: window

    // The window's batch model, made for this window alone.
    required property MainViewModel model
    // The shared output settings, handed on to the main view.
    property OutputSettings settings

    readonly property VellPalette p: VellTheme.palette

    objectName: "main"
    title: "Zendrel"
    width: 880
    height: 640
    minimumWidth: 720
    minimumHeight: 560
    color: p.bg

    menuBar: AppMenuBar {
        id: bar
    }

    function buildMenus() {
        while (bar.count > 0) {
            const old = bar.menuAt(0)
            bar.removeMenu(old)
            old.destroy()
        }
        for (const section of AppMenus.menuBar) {
            const menu = menuComponent.createObject(bar, { title: section.title, titleMarkup: section.titleMarkup,
                                                                spokenTitle: section.spokenTitle })
            for (const entry of section.items) {
                if (entry.separator) {
                    menu.addItem(separatorComponent.createObject(menu.contentItem))
                } else {
                    menu.addAction(actionComponent.createObject(menu, {
                        commandId: entry.id,
                        text: entry.title,
                        shortcut: entry.shortcut,
                        shortcutText: entry.shortcutText,
                        enabled: entry.enabled
                    }))
                }
            }
            bar.addMenu(menu)
        }
    }

    Component {
        id: menuComponent
        VellMenu {}
    }

    Component {
        id: actionComponent
        VellMenuAction {
            property string commandId
            onTriggered: AppMenus.trigger(commandId)
        }
    }

    Component {
        id: separatorComponent
        VellMenuSeparator {}
    }

    Connections {
        target: AppMenus
        function onMenusChanged() { window.buildMenus() }
    }

    Connections {
        target: AppNotifications
        function onOpen() { content.openPanel() }
        function onConvert() { content.showConvert = true }
        function onProfiles() { content.showProfiles = true }
        function onAbout() { content.showAbout = true }
        function onSavingsHistory() { content.showSavingsHistory = true }
    }

    MainView {
        id: content
        objectName: "content"
        anchors.fill: parent
        model: window.model
        settings: window.settings
        profilesSheet: Component {
            ProfilesView {
                model: SettingsViewModel.createProfilesModel()
            }
        }
        aboutSheet: Component { AboutView {} }
        savingsHistorySheet: Component { SavingsHistoryView {} }
        onSettingsRequested: AppMenus.trigger("settings")
    }

    Component.onCompleted: buildMenus()
}
