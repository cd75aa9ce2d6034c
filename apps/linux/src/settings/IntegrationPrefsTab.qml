import QtQuick
import QtQuick.Layouts
import Zendrel
import Zendrel.DesignSystem

// The Integration tab: what the file-manager actions and the session-bus service do. It stores nothing.
PrefsScaffold {
    id: tab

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
    }
    VellSettingRow {
        Layout.fillWidth: true
        title: qsTranslate("Zendrel", "From other programs")
        subtitle: qsTranslate("Zendrel", "Run zendrel --compress or zendrel --compress-in-place with files or folders, or call the org.zendrel.Zendrel service on the session bus.")
        topDivider: true
    }
}
