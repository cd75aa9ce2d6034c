import QtQuick
import QtQuick.Layouts
import Zendrel
import Zendrel.DesignSystem

// The General tab's updates section: a header, the automatic-check switch (the updater's own setting) and the
// manual check. It shows nothing while no updater runs, which is always the case for a build without an update key.
ColumnLayout {
    id: section

    readonly property VellPalette p: VellTheme.palette

    visible: DoziduUpdates.hasController
    spacing: 0

    VellSectionHeader {
        Layout.bottomMargin: 4
        //: Settings section header
        title: qsTranslate("Vezeru", "Updates")
    }

    VellSettingRow {
        Layout.fillWidth: true
        //: Settings toggle
        title: qsTranslate("Vezeru", "Check for updates automatically")
        //: Subtitle of the automatic updates toggle
        subtitle: qsTranslate("Vezeru", "Looks for new versions of Zendrel once a day.")

        VellSwitch {
            Accessible.name: qsTranslate("Vezeru", "Check for updates automatically")
            checked: DoziduUpdates.automaticallyChecks
            onToggled: DoziduUpdates.automaticallyChecks = checked
        }
    }

    VellSettingRow {
        Layout.fillWidth: true
        topDivider: true
        //: Menu item that checks for a new version
        title: qsTranslate("Vezeru", "Check for Updates…")

        VellControlButton {
            //: Button that checks for a new version now
            text: qsTranslate("Vezeru", "Check Now")
            enabled: DoziduUpdates.canCheck
            onClicked: DoziduUpdates.checkForUpdates()
        }
    }
}
