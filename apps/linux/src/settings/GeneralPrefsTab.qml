import QtQuick
import QtQuick.Layouts
import Zendrel
import Zendrel.DesignSystem

// The General tab: where batches write (straight into the shared output settings, so the main window follows at
// once), the default profile of new windows and watched folders, the profile manager, the appearance, and the
// software-update section when the program has one.
PrefsScaffold {
    id: tab

    signal manageProfiles()

    readonly property OutputSettings output: SettingsViewModel.outputSettings
    // The updates section the settings window hands in, shown last when there is one.
    property Component updatesSection

    VellSectionHeader {
        Layout.bottomMargin: 10
        title: qsTranslate("Zendrel", "Output mode")
    }

    ColumnLayout {
        Layout.fillWidth: true
        Layout.bottomMargin: 18
        spacing: 2

        VellRadioRow {
            objectName: "output.overwrite"
            Layout.fillWidth: true
            title: qsTranslate("Zendrel", "Overwrite originals in place")
            selected: tab.output.destination === "overwrite"
            onClicked: tab.output.select("overwrite")
        }
        VellRadioRow {
            objectName: "output.keepCopy"
            Layout.fillWidth: true
            title: qsTranslate("Zendrel", "Keep a copy")
            trailing: "(-min)"
            selected: tab.output.destination === "keepCopy"
            onClicked: tab.output.select("keepCopy")
        }
        VellRadioRow {
            objectName: "output.folder"
            Layout.fillWidth: true
            title: qsTranslate("Zendrel", "In a folder…")
            detail: tab.output.folderDisplayPath
            selected: tab.output.destination === "folder"
            onClicked: tab.output.select("folder")
        }
        VellLinkButton {
            objectName: "changeFolder"
            visible: String(tab.output.folderUrl).length > 0
            Layout.leftMargin: 36
            text: qsTranslate("Zendrel", "Change Folder…")
            onClicked: tab.output.chooseFolder()
        }
    }

    VellSettingRow {
        Layout.fillWidth: true
        title: qsTranslate("Zendrel", "Default profile")
        subtitle: qsTranslate("Zendrel", "Applied to new drops")
        SettingsMenuButton {
            objectName: "profileMenu"
            showsDot: true
            text: SettingsViewModel.defaultProfileDisplayName
            entries: () => SettingsViewModel.selectableProfiles().map(
                         profile => ({ value: profile.name, label: profile.displayName }))
            onChosen: value => SettingsViewModel.defaultProfileName = value
        }
    }

    VellSettingRow {
        Layout.fillWidth: true
        title: qsTranslate("Zendrel", "Profiles")
        subtitle: qsTranslate("Zendrel", "Edit per-format compression presets")
        topDivider: true
        VellControlButton {
            objectName: "editProfiles"
            text: qsTranslate("Zendrel", "Edit Profiles…")
            onClicked: tab.manageProfiles()
        }
    }

    AppearanceSection {
        Layout.fillWidth: true
        Layout.topMargin: 26
    }

    Loader {
        Layout.fillWidth: true
        Layout.topMargin: 26
        sourceComponent: tab.updatesSection
        visible: status === Loader.Ready
    }
}
