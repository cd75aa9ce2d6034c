import QtQuick
import QtQuick.Layouts
import Zendrel
import Zendrel.DesignSystem

// The output popover's content: where results are saved, which metadata they keep and whether they keep the
// originals' dates. Every choice goes straight to the output settings; there is nothing to confirm and the popover
// stays open after a choice. It opens with the focus on the chosen destination; Up and Down move the focus through
// its controls as Shift+Tab and Tab do (only the focus: Space or Return chooses, since a choice acts at once and
// "In a folder…" may open the folder chooser).
Rectangle {
    id: panel

    Keys.onUpPressed: step(false)
    Keys.onDownPressed: step(true)

    function step(forward) {
        const at = panel.Window.activeFocusItem
        const next = at ? at.nextItemInFocusChain(forward) : null
        if (next) next.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
    }

    // Gives the keyboard's focus to the chosen destination, where the popover opens (`reason` decides whether the
    // focus ring shows, as the way the popover was opened does).
    function focusCurrentChoice(reason) {
        const rows = { keepCopy: keepCopyRow, overwrite: overwriteRow, folder: folderRow }
        const row = rows[destination] ?? keepCopyRow
        row.forceActiveFocus(reason)
    }

    property OutputSettings settings
    // Whether originals about to be overwritten are first copied to the Trash (words the overwrite row).
    property bool backupToTrash: true

    readonly property VellPalette p: VellTheme.palette
    readonly property string destination: settings ? settings.destination : "keepCopy"
    readonly property string folderPath: settings && settings.folderDisplayPath ? settings.folderDisplayPath : ""

    implicitWidth: 520
    implicitHeight: column.implicitHeight + 28
    radius: 10
    color: p.menu

    component Divider: Rectangle {
        Layout.fillWidth: true
        Layout.margins: 10
        implicitHeight: 0.5
        color: VellTheme.palette.border
    }

    ColumnLayout {
        id: column
        x: 8
        y: 14
        width: panel.width - 16
        spacing: 0

        ColumnLayout {
            objectName: "whereToSave"
            Layout.fillWidth: true
            spacing: 2
            Accessible.role: Accessible.Grouping
            Accessible.name: qsTranslate("Zendrel", "Where to save")

            VellSectionHeader {
                title: qsTranslate("Zendrel", "Where to save")
                Layout.leftMargin: 10
                Layout.rightMargin: 10
                Layout.bottomMargin: 6
            }
            VellRadioRow {
                id: keepCopyRow
                objectName: "keepCopyRow"
                Layout.fillWidth: true
                title: qsTranslate("Zendrel", "Keep a copy")
                detail: qsTranslate("Zendrel", "photo.jpg → photo-min.jpg")
                selected: panel.destination === "keepCopy"
                onClicked: panel.settings.select("keepCopy")
            }
            VellRadioRow {
                id: overwriteRow
                objectName: "overwriteRow"
                Layout.fillWidth: true
                title: qsTranslate("Zendrel", "Overwrite originals")
                detail: panel.backupToTrash ? qsTranslate("Zendrel", "With a copy in the Trash") : qsTranslate("Zendrel", "No copy is kept")
                selected: panel.destination === "overwrite"
                onClicked: panel.settings.select("overwrite")
            }
            VellRadioRow {
                id: folderRow
                objectName: "folderRow"
                Layout.fillWidth: true
                title: qsTranslate("Zendrel", "In a folder…")
                selected: panel.destination === "folder"
                onClicked: panel.settings.select("folder")
            }
            // The chosen folder, then the link to change it. The path takes the room the link leaves and is cut
            // in the middle only when it does not fit there.
            Item {
                id: folderLine
                objectName: "folderLine"
                visible: panel.folderPath.length > 0
                Layout.fillWidth: true
                Layout.leftMargin: 36
                Layout.rightMargin: 10
                Layout.bottomMargin: 4
                implicitHeight: Math.max(folderText.implicitHeight, changeFolder.implicitHeight)

                readonly property real spacing: 6

                Text {
                    id: folderText
                    objectName: "folderPath"
                    // A path may be cut in the middle by design: its start and its last folder stay.
                    readonly property bool mayElide: true
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(implicitWidth, folderLine.width - 2 * folderLine.spacing - dot.implicitWidth
                                                   - changeFolder.implicitWidth)
                    text: panel.folderPath
                    textFormat: Text.PlainText
                    elide: Text.ElideMiddle
                    maximumLineCount: 1
                    font: VellAppearance.monospaceFont(11)
                    color: panel.p.faint
                }
                Text {
                    id: dot
                    anchors.verticalCenter: parent.verticalCenter
                    x: folderText.x + folderText.width + folderLine.spacing
                    text: "\u00B7"
                    font: VellAppearance.font(11)
                    color: panel.p.faint
                }
                VellLinkButton {
                    id: changeFolder
                    objectName: "changeFolder"
                    anchors.verticalCenter: parent.verticalCenter
                    x: dot.x + dot.width + folderLine.spacing
                    text: qsTranslate("Zendrel", "Change Folder…")
                    font: VellAppearance.font(11.5)
                    onClicked: panel.settings.chooseFolder()
                }
            }
        }

        Divider {}

        ColumnLayout {
            objectName: "metadata"
            Layout.fillWidth: true
            spacing: 2
            Accessible.role: Accessible.Grouping
            Accessible.name: qsTranslate("Zendrel", "Metadata")

            VellSectionHeader {
                title: qsTranslate("Zendrel", "Metadata")
                Layout.leftMargin: 10
                Layout.rightMargin: 10
                Layout.bottomMargin: 6
            }
            Repeater {
                model: panel.settings ? panel.settings.metadataChoices : []
                VellRadioRow {
                    required property var modelData
                    Layout.fillWidth: true
                    title: modelData.title
                    detail: modelData.detail
                    selected: panel.settings.metadata === modelData.value
                    onClicked: panel.settings.metadata = modelData.value
                }
            }
        }

        Divider {}

        VellCheckRow {
            objectName: "keepDates"
            Layout.fillWidth: true
            Layout.leftMargin: 10
            Layout.rightMargin: 10
            title: qsTranslate("Zendrel", "Keep original dates")
            note: qsTranslate("Zendrel", "Creation and modification, as in the original")
            checked: panel.settings ? panel.settings.preserveDates : false
            onToggled: {
                panel.settings.preserveDates = checked
                checked = Qt.binding(() => panel.settings.preserveDates)
            }
        }
    }
}
