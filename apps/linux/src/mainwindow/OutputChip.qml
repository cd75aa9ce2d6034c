import QtQuick
import QtQuick.Controls
import Zendrel
import Zendrel.DesignSystem

// The toolbar's one-line summary of where results go and what metadata they keep. Of its four renderings (see
// ChipFit.outputCandidates) it shows the first whose one-line width fits `offeredWidth`, else the shortest; a
// text is never cut. A click opens or closes the output popover below it, with the focus on the chosen destination;
// opened from the keyboard, the popover gives the chip its focus ring back when it closes.
VellButtonBase {
    id: chip

    property MainViewModel model
    property OutputSettings settings
    // The width the toolbar can give the whole chip.
    property real offeredWidth: implicitWidth

    readonly property VellPalette p: VellTheme.palette
    readonly property string output: model ? model.output : "keepCopy"
    readonly property var texts: settings ? settings.choiceTexts[output] : undefined
    readonly property string fullSummary: texts ? texts.full : ""
    readonly property var candidates: texts
        ? ChipFit.outputCandidates(texts.chip, texts.chipMinimal, settings.metadataChipText, settings.preserveDates)
        : []
    readonly property real chrome: leftPadding + rightPadding + chevron.width + 7
    readonly property int chosen: {
        const widths = []
        for (let i = 0; i < measures.count; ++i) {
            const line = measures.itemAt(i)
            widths.push(line ? line.implicitWidth : 0)
        }
        return ChipFit.firstThatFits(widths, offeredWidth - chrome)
    }
    readonly property list<string> shownParts: chosen >= 0 ? candidates[chosen] : []
    property alias popover: popover

    leftPadding: 10
    rightPadding: 10
    topPadding: 5
    bottomPadding: 5
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    hoverEnabled: true
    focusRing.cornerRadius: 7

    Accessible.role: Accessible.Button
    //: Spoken name of the toolbar control that says where results are saved.
    Accessible.name: qsTranslate("Zendrel", "Output")
    Accessible.description: fullSummary
    ToolTip.visible: hovered && fullSummary.length > 0 && !popover.visible
    ToolTip.delay: 600
    ToolTip.text: fullSummary

    onClicked: model.showOutputPanel = !model.showOutputPanel

    // Every rendering laid out on one line, unseen, to measure it.
    Repeater {
        id: measures
        model: chip.candidates
        ChipLine {
            required property list<string> modelData
            parts: modelData
            visible: false
        }
    }

    background: ChipBackground {}
    contentItem: Row {
        spacing: 7

        ChipLine {
            objectName: "chipLine"
            anchors.verticalCenter: parent.verticalCenter
            parts: chip.shownParts
        }
        VellIcon {
            id: chevron
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron.down"
            size: 8
            weight: Font.DemiBold
            color: chip.p.subtext
            opacity: 0.6
        }
    }

    // A screen reader meets it as a dialog named as the chip is.
    Dialog {
        id: popover
        objectName: "outputPopover"
        title: qsTranslate("Zendrel", "Output")
        header: null
        footer: null

        // Below the chip, centred on it; the popup keeps its margins inside the window.
        y: chip.height + 6
        x: (chip.width - width) / 2
        margins: 8
        padding: 0
        modal: true
        dim: false
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

        // Opened from the keyboard (the chip showed its ring), the chosen destination shows it in turn.
        property bool openedByKeys: false
        onAboutToShow: {
            openedByKeys = chip.visualFocus
            panelView.backupToTrash = chip.settings ? chip.settings.backupOriginalsToTrash() : true
        }
        onOpened: panelView.focusCurrentChoice(openedByKeys ? Qt.TabFocusReason : Qt.PopupFocusReason)
        onClosed: if (chip.model) chip.model.showOutputPanel = false

        background: Rectangle {
            radius: 10
            color: VellTheme.palette.menu
            border.width: 0.5
            border.color: VellTheme.palette.border
        }
        contentItem: OutputPanelView {
            id: panelView
            settings: chip.settings
        }
    }

    VellFocusReturn {
        popup: popover
        control: chip
    }

    function syncPopover() {
        if (model && model.showOutputPanel) popover.open()
        else popover.close()
    }
    Connections {
        target: chip.model
        function onShowOutputPanelChanged() { chip.syncPopover() }
    }
    Component.onCompleted: syncPopover()
}
