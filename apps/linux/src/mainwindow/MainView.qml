import QtQuick
import Zendrel
import Zendrel.DesignSystem

// The main window's content: the toolbar above the empty state or the results, the drag overlay while files are
// dragged over the window, the drop target for files and folders, and the window's sheets (conversion, profiles,
// About, savings history) as modal popups. The window hosts it with the window's model. The view knows nothing of
// the shell around it: its own controls open its sheets, the window opens the panel and the sheets for the menus and
// the tray (openPanel() and the show* flags), and what only the shell can do it asks for with a signal. The sheets
// of other features (the profile manager, About, the savings history) are the window's to hand in, as components.
Item {
    id: root

    // The window's MainViewModel.
    required property MainViewModel model
    // The shared output settings.
    property OutputSettings settings: OutputSettings
    // Whether the selected profile encodes lossily, for the empty state's first pill.
    readonly property bool profileLossy: model ? model.selectedProfileIsLossy : false

    // True only while a drop hides the overlay (which then goes at once, not in a fade).
    property bool dropping: false

    // The sheets' presentation flags; each sheet sets its own back to false when it closes.
    property bool showConvert: false
    property bool showProfiles: false
    property bool showAbout: false
    property bool showSavingsHistory: false

    // The sheets the window hands in; one it did not hand in never opens. The profile manager is made afresh for
    // every presentation (with a model of its own), as every sheet is.
    property Component profilesSheet
    property Component aboutSheet
    property Component savingsHistorySheet

    // The settings window, which the shell owns.
    signal settingsRequested()

    function openPanel() { model.openPanel() }

    readonly property VellPalette p: VellTheme.palette
    readonly property bool showsResults: model && model.view === MainViewModel.Results
    readonly property string selectedProfileDisplayName: toolbar.selectedDisplayName

    implicitWidth: 720
    implicitHeight: 560

    Rectangle {
        anchors.fill: parent
        color: root.p.bg
    }

    VellToolbar {
        id: toolbar
        objectName: "toolbar"
        // Above the content, which a scrolled list may overhang where a renderer does not clip it.
        z: 1
        width: parent.width
        model: root.model
        settings: root.settings
        onConvertRequested: root.showConvert = true
        onOpenRequested: root.openPanel()
        onSettingsRequested: root.settingsRequested()
        onProfilesRequested: root.showProfiles = true
    }

    Item {
        id: content
        anchors.top: toolbar.bottom
        anchors.bottom: parent.bottom
        width: parent.width

        Loader {
            id: page
            objectName: "page"
            anchors.fill: parent
            sourceComponent: root.showsResults ? resultsPage : emptyPage
        }

        DragOverlayView {
            id: overlay
            objectName: "dragOverlay"
            anchors.fill: parent
            title: root.model ? root.model.dragTitle : ""
            spokenTitle: root.model ? root.model.dragSpokenTitle : ""
            profileName: root.selectedProfileDisplayName
            outputLabel: root.settings && root.model ? root.settings.choiceTexts[root.model.output].chip : ""
            opacity: root.model && root.model.isDragging ? 1 : 0
            visible: opacity > 0
            // It fades in and out while a drag comes and goes, and is gone at once at a drop.
            Behavior on opacity {
                enabled: !VellAppearance.reduceMotion && !root.dropping
                NumberAnimation { duration: 150 }
            }
        }
    }

    Component {
        id: emptyPage
        EmptyStateView {
            model: root.model
            settings: root.settings
            profileLossy: root.profileLossy
            onChooseRequested: root.openPanel()
        }
    }

    Component {
        id: resultsPage
        ResultsListView {
            model: root.model
            onSavingsHistoryRequested: root.showSavingsHistory = true
        }
    }

    // Files and folders dragged from a file manager; a drag that carries no local file is refused.
    DropArea {
        objectName: "fileDrop"
        anchors.fill: parent
        keys: ["text/uri-list"]
        onEntered: drag => {
            const files = FileDrop.fileUrls(drag.urls)
            if (files.length === 0) {
                drag.accepted = false
                return
            }
            root.model.dragCount = files.length
            root.model.isDragging = true
        }
        onExited: root.model.isDragging = false
        onDropped: drop => {
            const files = FileDrop.fileUrls(drop.urls)
            root.dropping = true
            root.model.isDragging = false
            root.dropping = false
            if (files.length === 0) return
            drop.accept(Qt.CopyAction)
            FileDrop.handOver(root.model, files)
        }
    }

    SheetPopup {
        objectName: "convertSheet"
        title: qsTranslate("Zendrel", "Convert")
        shown: root.showConvert
        onClosed: root.showConvert = false
        component: Component {
            ConvertView {
                model: root.model
                settings: root.settings
            }
        }
    }

    // The window's profile menu reads the profiles again when the manager closes.
    SheetPopup {
        objectName: "profilesSheet"
        title: qsTranslate("Zendrel", "Profiles")
        shown: root.showProfiles
        component: root.profilesSheet
        onClosed: {
            root.showProfiles = false
            root.model.reloadProfiles()
        }
    }

    SheetPopup {
        objectName: "aboutSheet"
        title: qsTranslate("Zendrel", "About Zendrel")
        shown: root.showAbout
        onClosed: root.showAbout = false
        component: root.aboutSheet
    }

    SheetPopup {
        objectName: "savingsHistorySheet"
        title: qsTranslate("Zendrel", "Savings History")
        shown: root.showSavingsHistory
        onClosed: root.showSavingsHistory = false
        component: root.savingsHistorySheet
    }
}
