import QtQuick
import QtQuick.Layouts
import Zendrel
import Zendrel.DesignSystem

// The Originals tab: protecting originals that a batch overwrites, and what a batch does when its output file
// already exists. It only writes preference keys; the next batch reads them.
PrefsScaffold {
    id: tab

    VellSectionHeader {
        Layout.bottomMargin: 4
        title: qsTranslate("Zendrel", "When overwriting originals")
    }
    Text {
        Layout.fillWidth: true
        Layout.bottomMargin: 2
        text: qsTranslate("Zendrel", "When the output is “Overwrite originals”.")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: VellAppearance.font(11.5)
        color: tab.p.subtext
    }
    VellSettingRow {
        id: backupRow
        Layout.fillWidth: true
        title: qsTranslate("Zendrel", "Move a copy to the Trash first")
        subtitle: qsTranslate("Zendrel", "If something goes wrong, the original is still in the Trash")
        VellSwitch {
            objectName: "backupSwitch"
            Accessible.name: backupRow.title
            Accessible.description: backupRow.subtitle
            checked: SettingsViewModel.backupOriginalsToTrash
            onToggled: {
                SettingsViewModel.backupOriginalsToTrash = checked
                checked = Qt.binding(() => SettingsViewModel.backupOriginalsToTrash)
            }
        }
    }
    VellSettingRow {
        id: warnRow
        Layout.fillWidth: true
        title: qsTranslate("Zendrel", "Warn before the first batch")
        subtitle: qsTranslate("Zendrel", "Once per session. The warning says whether a copy goes to the Trash")
        topDivider: true
        VellSwitch {
            objectName: "warnSwitch"
            Accessible.name: warnRow.title
            Accessible.description: warnRow.subtitle
            checked: SettingsViewModel.warnOverwriteOriginals
            onToggled: {
                SettingsViewModel.warnOverwriteOriginals = checked
                checked = Qt.binding(() => SettingsViewModel.warnOverwriteOriginals)
            }
        }
    }

    VellSectionHeader {
        Layout.topMargin: 22
        Layout.bottomMargin: 4
        title: qsTranslate("Zendrel", "If the output file already exists")
    }
    Text {
        Layout.fillWidth: true
        Layout.bottomMargin: 8
        text: qsTranslate("Zendrel", "For example, photo-min.jpg from an earlier run, or photo.webp when converting.")
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: VellAppearance.font(11.5)
        color: tab.p.subtext
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2
        Accessible.role: Accessible.Grouping
        Accessible.name: qsTranslate("Zendrel", "If the output file already exists")
        Repeater {
            model: SettingsViewModel.collisionChoices
            delegate: VellRadioRow {
                required property var modelData
                objectName: "collision." + modelData.value
                Layout.fillWidth: true
                title: modelData.title
                detail: modelData.detail
                detailBelow: true
                selected: SettingsViewModel.ifExists === modelData.value
                onClicked: SettingsViewModel.ifExists = modelData.value
            }
        }
    }

    Rectangle {
        Layout.fillWidth: true
        Layout.topMargin: 18
        implicitHeight: watchNote.implicitHeight + 20
        radius: 8
        color: tab.p.toolbar
        RowLayout {
            id: watchNote
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            spacing: 8
            VellIcon {
                Layout.alignment: Qt.AlignTop
                name: "folder.badge.gearshape"
                size: 13
                color: tab.p.faint
            }
            Text {
                Layout.fillWidth: true
                text: qsTranslate("Zendrel", "Watch Folders always keep both: they work unattended and never replace.")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: VellAppearance.font(11.5)
                color: tab.p.subtext
            }
        }
    }
}
