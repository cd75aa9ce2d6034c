import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Zendrel
import Zendrel.DesignSystem

// The settings window's content: five tabs (General, Originals, Integration, Watch Folders, Advanced) at
// 600 x 500, and the profile manager, which the General tab opens in a window of its own over this one (the
// manager is larger than the settings window). Closing the manager reloads nothing here. Anywhere in the window
// Ctrl+Tab, Ctrl+Page Down and their Shift and Page Up partners step through the tabs and Ctrl+1..5 (or Alt) choose
// one (VellViewKeys); the focus then rests on the tab shown, so the next Tab goes into its page.
Rectangle {
    id: view

    property int selection: 0
    property bool showProfiles: false
    // The panes of other features the window that shows this view hands in (the watched folders' pane, the updates
    // section of the General tab); a tab without its pane stays empty.
    property Component watchFoldersPane
    property Component updatesSection

    readonly property VellPalette p: VellTheme.palette
    readonly property var tabs: [
        { label: qsTranslate("Zendrel", "General"), icon: "slider.horizontal.3" },
        { label: qsTranslate("Zendrel", "Originals"), icon: "photo.on.rectangle" },
        { label: qsTranslate("Zendrel", "Integration"), icon: "puzzlepiece" },
        { label: qsTranslate("Zendrel", "Watch Folders"), icon: "folder.badge.gearshape" },
        { label: qsTranslate("Zendrel", "Advanced"), icon: "bolt" }
    ]

    implicitWidth: 600
    implicitHeight: 500
    color: p.bg
    // Keys nobody in the window took come here.
    focus: true

    // Shows tab `index`; with a focus reason, its button takes the keyboard's focus (first: the tab losing it
    // leaves the Tab order only once it has let the focus go).
    function showTab(index, reason) {
        const button = tabButtons.itemAt(index)
        if (button && reason !== undefined) button.forceActiveFocus(reason)
        selection = index
    }

    VellViewKeys.tabCount: tabs.length
    VellViewKeys.currentTab: selection
    VellViewKeys.onTabRequested: index => showTab(index, Qt.TabFocusReason)

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            objectName: "tabBar"
            Layout.fillWidth: true
            Layout.preferredHeight: 58
            color: view.p.toolbar

            // One stop of Tab: the shown tab's button; Left, Right, Home and End move between the tabs.
            Row {
                objectName: "tabStrip"
                anchors.centerIn: parent
                spacing: 4
                Repeater {
                    id: tabButtons
                    model: view.tabs
                    delegate: VellTabButton {
                        id: tabItem
                        required property var modelData
                        objectName: "tab." + index
                        implicitWidth: Math.max(72, caption.implicitWidth + 16)
                        implicitHeight: 48
                        text: modelData.label
                        shownIndex: view.selection
                        count: view.tabs.length
                        onShowRequested: (index, reason) => view.showTab(index, reason)
                        focusRing.cornerRadius: 7
                        background: Rectangle {
                            radius: 7
                            color: tabItem.selected ? view.p.control : "transparent"
                        }
                        contentItem: Item {
                            Column {
                                anchors.centerIn: parent
                                spacing: 3
                                VellIcon {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    name: tabItem.modelData.icon
                                    size: 18
                                    color: tabItem.selected ? view.p.accent : view.p.subtext
                                }
                                Text {
                                    id: caption
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    text: tabItem.modelData.label
                                    textFormat: Text.PlainText
                                    font: VellAppearance.font(11, tabItem.selected ? Font.DemiBold : Font.Normal)
                                    color: tabItem.selected ? view.p.text : view.p.subtext
                                }
                            }
                        }
                    }
                }
            }

            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 0.5
                color: view.p.border
            }
        }

        StackLayout {
            objectName: "pages"
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: view.selection

            GeneralPrefsTab {
                updatesSection: view.updatesSection
                onManageProfiles: view.showProfiles = true
            }
            OriginalsPrefsTab {}
            IntegrationPrefsTab {}
            Rectangle {
                color: view.p.bg
                Loader {
                    anchors.fill: parent
                    sourceComponent: view.watchFoldersPane
                }
            }
            AdvancedPrefsTab {}
        }
    }

    // The profile manager, made afresh (with a fresh model) every time it is shown.
    Loader {
        active: view.showProfiles
        sourceComponent: Window {
            id: sheet
            objectName: "profilesSheet"
            title: qsTranslate("Zendrel", "Profiles")
            transientParent: view.Window.window
            modality: Qt.WindowModal
            flags: Qt.Dialog
            width: 700
            height: 520
            minimumWidth: 700
            maximumWidth: 700
            minimumHeight: 520
            maximumHeight: 520
            color: view.p.bg
            visible: true
            onClosing: view.showProfiles = false

            // Escape closes it as it closes the main window's sheets (storing nothing); Ctrl+W as any secondary window.
            Shortcut {
                sequences: [StandardKey.Cancel, StandardKey.Close]
                onActivated: view.showProfiles = false
            }

            ProfilesView {
                anchors.fill: parent
                radius: 0
                model: SettingsViewModel.createProfilesModel()
                onDone: view.showProfiles = false
            }

            Component.onCompleted: {
                const host = view.Window.window
                if (host) {
                    x = host.x + (host.width - width) / 2
                    y = host.y + (host.height - height) / 2
                }
            }
        }
    }
}
