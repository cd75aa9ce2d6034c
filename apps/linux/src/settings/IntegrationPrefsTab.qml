import QtQuick
import QtQuick.Layouts
import Zendrel
import Zendrel.DesignSystem

// The Integration tab: what the file-manager actions and the session-bus service do, and the button that links the
// actions into the user's file-manager folders (FileManagerActions holds the state and does the file work). A screen
// reader hears each folder's state as its row's description, and the last request's report as a status.
PrefsScaffold {
    id: tab

    // What is in place may have changed outside the program since the tab was last shown.
    onVisibleChanged: if (visible) FileManagerActions.refresh()
    Component.onCompleted: FileManagerActions.refresh()

    VellSectionHeader {
        Layout.bottomMargin: 8
        title: qsTranslate("Zendrel", "File manager integration")
    }
    Text {
        Layout.fillWidth: true
        Layout.bottomMargin: 6
        text: qsTranslate("Zendrel", "Right-click images or folders in your file manager to compress them without opening the app first.")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: VellAppearance.font(12)
        color: tab.p.subtext
    }
    VellSettingRow {
        Layout.fillWidth: true
        title: qsTranslate("Zendrel", "Compress with Zendrel")
        subtitle: qsTranslate("Zendrel", "In the file manager’s context menu · keeps a copy or uses your default output")
    }
    VellSettingRow {
        Layout.fillWidth: true
        title: qsTranslate("Zendrel", "Compress in place with Zendrel")
        subtitle: qsTranslate("Zendrel", "In the file manager’s context menu · overwrites the originals")
        topDivider: true
    }
    VellSettingRow {
        Layout.fillWidth: true
        title: qsTranslate("Zendrel", "Don’t see them in your file manager?")
        subtitle: qsTranslate("Zendrel", "The actions come with Zendrel’s desktop entry, a Dolphin service menu and a Nautilus script. Some file managers show them only after they are restarted.")
        topDivider: true

        VellControlButton {
            objectName: "addToFileManagers"
            text: qsTranslate("Zendrel", "Add to File Managers")
            enabled: FileManagerActions.canAdd && !FileManagerActions.busy
            onClicked: FileManagerActions.add()
        }
    }
    VellSettingRow {
        objectName: "nautilusScripts"
        Layout.fillWidth: true
        title: qsTranslate("Zendrel", "Nautilus scripts")
        subtitle: FileManagerActions.scriptsFolder
        topDivider: true
        Accessible.description: FileManagerActions.nautilusState

        Text {
            objectName: "state"
            text: FileManagerActions.nautilusState
            textFormat: Text.PlainText
            font: VellAppearance.font(12)
            color: tab.p.subtext
        }
    }
    VellSettingRow {
        objectName: "dolphinMenu"
        Layout.fillWidth: true
        title: qsTranslate("Zendrel", "Dolphin service menu")
        subtitle: FileManagerActions.menusFolder
        topDivider: true
        Accessible.description: FileManagerActions.dolphinState

        Text {
            objectName: "state"
            text: FileManagerActions.dolphinState
            textFormat: Text.PlainText
            font: VellAppearance.font(12)
            color: tab.p.subtext
        }
    }
    RowLayout {
        Layout.fillWidth: true
        Layout.bottomMargin: 6
        spacing: 16

        Text {
            objectName: "fileManagerReport"
            Layout.fillWidth: true
            text: FileManagerActions.report
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: VellAppearance.font(11.5)
            color: tab.p.subtext
            // What the last request did, read out as the status it is.
            Accessible.role: Accessible.StatusBar
            Accessible.name: text
            Accessible.ignored: text.length === 0
        }
        VellControlButton {
            objectName: "removeFromFileManagers"
            Layout.alignment: Qt.AlignTop
            //: Takes away the file-manager actions the button above added.
            text: qsTranslate("Zendrel", "Remove")
            enabled: FileManagerActions.canRemove && !FileManagerActions.busy
            onClicked: FileManagerActions.remove()
        }
    }
    VellSettingRow {
        Layout.fillWidth: true
        title: qsTranslate("Zendrel", "From other programs")
        subtitle: qsTranslate("Zendrel", "Run zendrel --compress or zendrel --compress-in-place with files or folders, or call the org.zendrel.Zendrel service on the session bus.")
        topDivider: true
    }
}
