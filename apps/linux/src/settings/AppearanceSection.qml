import QtQuick
import QtQuick.Layouts
import Zendrel
import Zendrel.DesignSystem

// The General tab's theme and language block. The theme applies to every window at once; a language choice is
// stored for the next start and offers to relaunch now (the banner stays while this section lives).
ColumnLayout {
    id: section

    property bool languageChanged: false

    readonly property VellPalette p: VellTheme.palette

    spacing: 0

    VellSectionHeader {
        Layout.bottomMargin: 4
        title: qsTranslate("Zendrel", "Appearance")
    }

    VellSettingRow {
        Layout.fillWidth: true
        title: qsTranslate("Zendrel", "Theme")
        subtitle: qsTranslate("Zendrel", "Match the system or force light/dark")
        VellSegmented {
            id: theme
            objectName: "themePicker"
            options: SettingsViewModel.appearanceChoices
            selection: SettingsViewModel.appearance
            onActivated: value => {
                SettingsViewModel.appearance = value
                selection = Qt.binding(() => SettingsViewModel.appearance)
            }
        }
    }

    VellSettingRow {
        Layout.fillWidth: true
        title: qsTranslate("Zendrel", "Language")
        subtitle: qsTranslate("Zendrel", "Requires relaunch to apply")
        topDivider: true
        SettingsMenuButton {
            objectName: "languageMenu"
            text: SettingsViewModel.languageLabel
            entries: () => SettingsViewModel.languageChoices
            onChosen: value => {
                SettingsViewModel.language = value
                section.languageChanged = true
            }
        }
    }

    Rectangle {
        objectName: "relaunchBanner"
        visible: section.languageChanged
        Layout.fillWidth: true
        Layout.topMargin: 12
        implicitHeight: banner.implicitHeight + 24
        radius: 10
        color: section.p.proBg

        RowLayout {
            id: banner
            anchors.fill: parent
            anchors.leftMargin: 14
            anchors.rightMargin: 14
            spacing: 11
            VellIcon {
                name: "arrow.triangle.2.circlepath"
                size: 14
                color: section.p.accent
            }
            Text {
                Layout.fillWidth: true
                text: qsTranslate("Zendrel", "Relaunch to apply the new language")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: VellAppearance.font(12)
                color: section.p.text
            }
            VellPrimaryButton {
                Layout.leftMargin: 10
                text: qsTranslate("Zendrel", "Relaunch")
                onClicked: SettingsViewModel.relaunch()
            }
        }
    }
}
