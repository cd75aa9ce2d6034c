import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zendrel
import Zendrel.DesignSystem

// The right-hand panel of the profile manager: the selected draft's name, one tab per format and that format's
// rows. Every control writes through `editor` into the draft at once; nothing here saves.
//
// Controls write only from the user's own gestures (activated, moved, valueModified, toggled), never from a value
// change, so a stored value outside a control's range is shown as stored and stays stored until the user moves
// that control. A click on the segment that already looks selected still writes (a stored "convert" shows as
// Optimize; clicking Optimize stores optimize). Rows are disabled, never hidden. When the rows are taller than the
// panel, a scroll bar shows that they scroll, and the panel scrolls to the control Tab reaches.
//
// The format tabs are one stop of Tab (the tab shown); Left, Right, Home and End move between them, and the view
// around the panel steps through them with Ctrl+Tab and its partners (showFormat()).
Flickable {
    id: panel

    required property ProfileEditorModel editor
    // The tab shown; back to PNG whenever another draft is shown.
    property string format: "PNG"
    readonly property list<string> formats: ["PNG", "JPEG", "WebP", "AVIF", "GIF", "SVG"]
    readonly property int formatIndex: formats.indexOf(format)

    // Shows the format tab `index`; with a focus reason, the tab takes the keyboard's focus (first: the tab losing
    // it leaves the Tab order only once it has let the focus go).
    function showFormat(index, reason) {
        const button = formatTabs.itemAt(index)
        if (button && reason !== undefined) button.forceActiveFocus(reason)
        format = formats[index]
    }

    readonly property VellPalette p: VellTheme.palette
    readonly property string draftId: editor.draftId

    onDraftIdChanged: format = "PNG"

    contentWidth: width
    contentHeight: column.implicitHeight + 36
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    ScrollBar.vertical: ScrollBar {
        objectName: "scrollBar"
        policy: panel.contentHeight > panel.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
    }

    // ---- Shared rows ----

    component Segments: VellSegmented {
        id: segments
        // The stored value as the control shows it, and where a click goes.
        property int stored
        signal picked(int value)
        selection: stored
        onActivated: value => {
            picked(value)
            selection = Qt.binding(() => segments.stored)
        }
    }

    component ActionRow: VellFieldRow {
        id: actionRow
        property int stored
        signal picked(int value)
        label: qsTranslate("Zendrel", "Action")
        labelWidth: 140
        divider: true
        Segments {
            objectName: "actionSegments"
            enabled: panel.editor.editable
            options: [{ value: 0, label: qsTranslate("Zendrel", "Optimize") }, { value: 1, label: qsTranslate("Zendrel", "Skip") }]
            stored: actionRow.stored
            onPicked: value => actionRow.picked(value)
        }
    }

    component ModeRow: VellFieldRow {
        id: modeRow
        property int stored
        signal picked(int value)
        label: qsTranslate("Zendrel", "Mode")
        labelWidth: 140
        divider: true
        Segments {
            objectName: "modeSegments"
            enabled: panel.editor.editable
            options: [{ value: 0, label: qsTranslate("Zendrel", "Lossless") }, { value: 1, label: qsTranslate("Zendrel", "Lossy") }]
            stored: modeRow.stored
            onPicked: value => modeRow.picked(value)
        }
    }

    component ColorsRow: VellFieldRow {
        id: colorsRow
        property int stored
        property bool detail
        signal picked(int value)
        label: qsTranslate("Zendrel", "Colors")
        labelWidth: 140
        divider: true
        VellStepper {
            id: stepper
            objectName: "colorsStepper"
            from: 2
            to: 256
            stepSize: 2
            fieldWidth: 38
            enabled: colorsRow.detail
            value: colorsRow.stored
            onValueModified: {
                colorsRow.picked(value)
                value = Qt.binding(() => colorsRow.stored)
            }
        }
        Text {
            Layout.leftMargin: 20
            text: qsTranslate("Zendrel", "lossy only")
            textFormat: Text.PlainText
            font: VellAppearance.font(10.5)
            color: panel.p.faint
        }
    }

    component SliderRow: VellFieldRow {
        id: sliderRow
        property real stored
        property string storedText
        property real upper: 100
        property bool detail
        property bool lastRow: false
        signal picked(real value)
        labelWidth: 140
        divider: !lastRow
        VellSlider {
            objectName: "slider"
            accessibleName: sliderRow.label
            Layout.preferredWidth: 240
            from: 0
            to: sliderRow.upper
            value: sliderRow.stored
            valueText: sliderRow.storedText
            enabled: sliderRow.detail
            onMoved: sliderRow.picked(value)
        }
    }

    component AlwaysOnRow: VellFieldRow {
        id: alwaysOnRow
        labelWidth: 140
        VellSwitch {
            Accessible.name: alwaysOnRow.label
            checked: true
            enabled: false
            opacity: 0.5
        }
        Text {
            Layout.leftMargin: 20
            text: qsTranslate("Zendrel", "always on")
            textFormat: Text.PlainText
            font: VellAppearance.font(10.5)
            color: panel.p.faint
        }
    }

    component EngineNote: Text {
        Layout.fillWidth: true
        Layout.topMargin: 8
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        lineHeightMode: Text.FixedHeight
        lineHeight: font.pixelSize + 4
        font: VellAppearance.font(11.5)
        color: panel.p.faint
    }

    ColumnLayout {
        id: column
        x: 20
        y: 18
        width: panel.width - 40
        spacing: 0

        RowLayout {
            spacing: 10
            Layout.fillWidth: true
            Text {
                // A name the user typed is cut at the end when long.
                readonly property bool mayElide: true
                objectName: "header"
                Layout.alignment: Qt.AlignBaseline
                Layout.maximumWidth: column.width - 150
                text: panel.editor.displayName
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: VellAppearance.font(17, Font.Bold)
                color: panel.p.text
            }
            Text {
                Layout.alignment: Qt.AlignBaseline
                text: qsTranslate("Zendrel", "per-format settings")
                textFormat: Text.PlainText
                font: VellAppearance.font(11.5)
                color: panel.p.subtext
            }
            Item { Layout.fillWidth: true }
        }

        FlowRow {
            Layout.fillWidth: true
            Layout.topMargin: 14
            spacing: 6
            Repeater {
                id: formatTabs
                model: panel.formats
                delegate: VellTabButton {
                    id: tab
                    required property string modelData
                    objectName: "tab." + modelData
                    implicitWidth: tabText.implicitWidth + 22
                    implicitHeight: tabText.implicitHeight + 10
                    text: modelData
                    shownIndex: panel.formatIndex
                    count: panel.formats.length
                    onShowRequested: (index, reason) => panel.showFormat(index, reason)
                    focusRing.cornerRadius: 7
                    background: Rectangle {
                        radius: 7
                        color: tab.selected ? panel.p.accent : panel.p.track
                    }
                    contentItem: Item {
                        Text {
                            id: tabText
                            anchors.centerIn: parent
                            text: tab.modelData
                            textFormat: Text.PlainText
                            font: VellAppearance.font(11.5, tab.selected ? Font.DemiBold : Font.Normal)
                            color: tab.selected ? panel.p.accentText : panel.p.subtext
                        }
                    }
                }
            }
        }

        // PNG
        ColumnLayout {
            objectName: "rows.PNG"
            visible: panel.format === "PNG"
            Layout.fillWidth: true
            Layout.topMargin: 6
            spacing: 0
            ActionRow {
                Layout.fillWidth: true
                stored: panel.editor.pngAction
                onPicked: value => panel.editor.pngAction = value
            }
            ModeRow {
                Layout.fillWidth: true
                stored: panel.editor.pngMode
                onPicked: value => panel.editor.pngMode = value
            }
            ColorsRow {
                Layout.fillWidth: true
                stored: panel.editor.pngColors
                detail: panel.editor.pngDetail
                onPicked: value => panel.editor.pngColors = value
            }
            SliderRow {
                objectName: "dithering"
                Layout.fillWidth: true
                label: qsTranslate("Zendrel", "Dithering")
                upper: 1
                stored: panel.editor.pngDithering
                storedText: panel.editor.pngDitheringText
                detail: panel.editor.pngDetail
                onPicked: value => panel.editor.pngDithering = value
            }
            VellFieldRow {
                id: zopfliRow
                Layout.fillWidth: true
                label: qsTranslate("Zendrel", "Zopfli max effort")
                labelWidth: 140
                VellSwitch {
                    id: zopfli
                    objectName: "zopfli"
                    Accessible.name: zopfliRow.label
                    checked: panel.editor.pngZopfli
                    enabled: panel.editor.editable && !panel.editor.pngSkipped
                    opacity: enabled ? 1 : 0.5
                    onToggled: {
                        panel.editor.pngZopfli = checked
                        checked = Qt.binding(() => panel.editor.pngZopfli)
                    }
                }
            }
            EngineNote {
                text: qsTranslate("Zendrel", "Lossless mode uses pngopt (Zopfli squeezes a bit more, slower). Lossy quantizes the palette with Zendrel’s own quantizer.")
            }
        }

        // JPEG
        ColumnLayout {
            objectName: "rows.JPEG"
            visible: panel.format === "JPEG"
            Layout.fillWidth: true
            Layout.topMargin: 6
            spacing: 0
            ActionRow {
                Layout.fillWidth: true
                stored: panel.editor.jpegAction
                onPicked: value => panel.editor.jpegAction = value
            }
            ModeRow {
                Layout.fillWidth: true
                stored: panel.editor.jpegMode
                onPicked: value => panel.editor.jpegMode = value
            }
            SliderRow {
                objectName: "jpegQuality"
                Layout.fillWidth: true
                label: qsTranslate("Zendrel", "Quality")
                stored: panel.editor.jpegQuality
                storedText: panel.editor.jpegQualityText
                detail: panel.editor.jpegDetail
                onPicked: value => panel.editor.jpegQuality = value
            }
            VellFieldRow {
                Layout.fillWidth: true
                label: qsTranslate("Zendrel", "Chroma subsampling")
                labelWidth: 140
                divider: true
                Segments {
                    objectName: "subsampling"
                    enabled: panel.editor.jpegDetail
                    options: [{ value: 0, label: "4:4:4" }, { value: 1, label: "4:2:2" }, { value: 2, label: "4:2:0" }]
                    stored: panel.editor.jpegSubsampling
                    onPicked: value => panel.editor.jpegSubsampling = value
                }
            }
            AlwaysOnRow {
                Layout.fillWidth: true
                label: qsTranslate("Zendrel", "Progressive")
            }
            EngineNote {
                text: qsTranslate("Zendrel", "Lossless mode uses jpegtran — no quality change. Lossy re-encodes at the chosen quality and chroma subsampling.")
            }
        }

        // WebP
        ColumnLayout {
            objectName: "rows.WebP"
            visible: panel.format === "WebP"
            Layout.fillWidth: true
            Layout.topMargin: 6
            spacing: 0
            ActionRow {
                Layout.fillWidth: true
                stored: panel.editor.webpAction
                onPicked: value => panel.editor.webpAction = value
            }
            ModeRow {
                Layout.fillWidth: true
                stored: panel.editor.webpMode
                onPicked: value => panel.editor.webpMode = value
            }
            SliderRow {
                Layout.fillWidth: true
                label: qsTranslate("Zendrel", "Quality")
                stored: panel.editor.webpQuality
                storedText: panel.editor.webpQualityText
                detail: panel.editor.webpDetail
                onPicked: value => panel.editor.webpQuality = value
            }
            VellFieldRow {
                Layout.fillWidth: true
                label: qsTranslate("Zendrel", "Effort")
                labelWidth: 140
                Segments {
                    objectName: "webpEffort"
                    enabled: panel.editor.webpDetail
                    options: [{ value: 0, label: "fast" }, { value: 1, label: "default" }, { value: 2, label: "max" }]
                    stored: panel.editor.webpMethod
                    onPicked: value => panel.editor.webpMethod = value
                }
            }
            EngineNote {
                text: qsTranslate("Zendrel", "Encoded with libwebp. Effort (method) trades encode time for a smaller file.")
            }
        }

        // AVIF
        ColumnLayout {
            objectName: "rows.AVIF"
            visible: panel.format === "AVIF"
            Layout.fillWidth: true
            Layout.topMargin: 6
            spacing: 0
            ActionRow {
                Layout.fillWidth: true
                stored: panel.editor.avifAction
                onPicked: value => panel.editor.avifAction = value
            }
            SliderRow {
                Layout.fillWidth: true
                label: qsTranslate("Zendrel", "Quality")
                lastRow: true
                stored: panel.editor.avifQuality
                storedText: panel.editor.avifQualityText
                detail: panel.editor.avifDetail
                onPicked: value => panel.editor.avifQuality = value
            }
            EngineNote {
                text: qsTranslate("Zendrel", "Converting to AVIF uses this quality (libavif).")
            }
        }

        // GIF
        ColumnLayout {
            objectName: "rows.GIF"
            visible: panel.format === "GIF"
            Layout.fillWidth: true
            Layout.topMargin: 6
            spacing: 0
            ActionRow {
                Layout.fillWidth: true
                stored: panel.editor.gifAction
                onPicked: value => panel.editor.gifAction = value
            }
            ModeRow {
                Layout.fillWidth: true
                stored: panel.editor.gifMode
                onPicked: value => panel.editor.gifMode = value
            }
            ColorsRow {
                Layout.fillWidth: true
                stored: panel.editor.gifColors
                detail: panel.editor.gifDetail
                onPicked: value => panel.editor.gifColors = value
            }
            AlwaysOnRow {
                Layout.fillWidth: true
                label: qsTranslate("Zendrel", "Inter-frame")
            }
            EngineNote {
                text: qsTranslate("Zendrel", "Lossless re-encode with inter-frame optimization. Lossy quantizes still, opaque GIFs to the chosen colors.")
            }
        }

        // SVG
        ColumnLayout {
            objectName: "rows.SVG"
            visible: panel.format === "SVG"
            Layout.fillWidth: true
            Layout.topMargin: 6
            spacing: 0
            ActionRow {
                Layout.fillWidth: true
                stored: panel.editor.svgAction
                onPicked: value => panel.editor.svgAction = value
            }
            EngineNote {
                text: qsTranslate("Zendrel", "Cleaned with svgnorm (normalizes and minifies).")
            }
        }

        Rectangle {
            objectName: "presetNote"
            visible: panel.editor.isPreset
            Layout.fillWidth: true
            Layout.topMargin: 18
            implicitHeight: note.implicitHeight + 24
            radius: 10
            color: panel.p.control2
            RowLayout {
                id: note
                anchors.fill: parent
                anchors.leftMargin: 14
                anchors.rightMargin: 14
                spacing: 11
                VellIcon {
                    name: "lock.fill"
                    size: 13
                    color: panel.p.subtext
                }
                Text {
                    Layout.fillWidth: true
                    text: qsTranslate("Zendrel", "Presets are read-only. Duplicate to make an editable copy.")
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: VellAppearance.font(12)
                    color: panel.p.subtext
                }
            }
        }
    }

    VellRevealFocus {
        flickable: panel
    }
}
