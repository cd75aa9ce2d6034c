import QtQuick
import QtQuick.Layouts
import Zendrel.DesignSystem

// Every design-system control side by side in the light and the dark palette, for review and pixel checks.
// Probe items are named "<palette>.<what>".
Row {
    id: gallery

    component Panel: Rectangle {
        id: panel

        property string name
        property VellPalette palette
        readonly property VellPalette p: VellTheme.palette

        VellTheme.palette: palette
        objectName: name + ".panel"
        width: 460
        height: content.implicitHeight + 48
        color: p.bg

        ColumnLayout {
            id: content
            x: 24
            y: 24
            width: panel.width - 48
            spacing: 14

            RowLayout {
                spacing: 10
                GemMark {
                    objectName: panel.name + ".gem"
                    Layout.preferredWidth: 48
                    Layout.preferredHeight: 48
                    fill: panel.p.accent
                    facet: panel.p.accentText
                    facetWidth: 2
                }
                GemMark {
                    Layout.preferredWidth: 24
                    Layout.preferredHeight: 24
                    fill: panel.p.gold
                    facet: panel.p.text
                    facetWidth: 1
                }
                ColumnLayout {
                    spacing: 2
                    Text {
                        text: "Zendrel"
                        font: VellAppearance.font(17, Font.DemiBold)
                        color: panel.p.text
                    }
                    Text {
                        text: panel.name === "light" ? "Light palette" : "Dark palette"
                        font: VellAppearance.font(11.5)
                        color: panel.p.subtext
                    }
                }
            }

            VellSectionHeader { title: "Buttons and badges" }
            RowLayout {
                spacing: 10
                VellPrimaryButton { objectName: panel.name + ".primary"; text: "Compress" }
                VellControlButton { objectName: panel.name + ".control"; text: "Cancel" }
                VellControlButton { text: "Disabled"; enabled: false }
                VellBadge { objectName: panel.name + ".badge"; text: "PNG" }
                VellBadge { text: "JPEG" }
            }

            VellSectionHeader { title: "Switches and pickers" }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: settings.implicitHeight
                radius: 10
                color: panel.p.control2
                border.color: panel.p.border
                border.width: 0.5

                ColumnLayout {
                    id: settings
                    x: 14
                    width: parent.width - 28
                    spacing: 0
                    VellSettingRow {
                        Layout.fillWidth: true
                        title: "Keep original dates"
                        subtitle: "Carry the source's modification time to written files"
                        VellSwitch { objectName: panel.name + ".switchOn"; checked: true }
                    }
                    VellSettingRow {
                        Layout.fillWidth: true
                        title: "Record savings"
                        topDivider: true
                        VellSwitch { objectName: panel.name + ".switchOff"; checked: false }
                    }
                    VellSettingRow {
                        Layout.fillWidth: true
                        title: "Theme"
                        subtitle: "Match the system or force light/dark"
                        topDivider: true
                        VellSegmented {
                            objectName: panel.name + ".segmented"
                            options: [{ value: "system", label: "System" },
                                      { value: "light", label: "Light" },
                                      { value: "dark", label: "Dark" }]
                            selection: "system"
                        }
                    }
                    VellSettingRow {
                        Layout.fillWidth: true
                        title: "Unavailable here"
                        topDivider: true
                        VellSegmented {
                            enabled: false
                            options: [{ value: "copy", label: "Copy" }, { value: "replace", label: "Replace" }]
                            selection: "copy"
                        }
                    }
                }
            }

            VellSectionHeader { title: "Fields" }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0
                VellFieldRow {
                    Layout.fillWidth: true
                    label: "Threads"
                    labelWidth: 90
                    divider: true
                    VellStepper { objectName: panel.name + ".stepper"; from: 1; to: 16; value: 8; stepSize: 1; fieldWidth: 32 }
                }
                VellFieldRow {
                    Layout.fillWidth: true
                    label: "Quality"
                    labelWidth: 90
                    divider: true
                    fillControl: true
                    VellSlider { objectName: panel.name + ".slider"; Layout.fillWidth: true; from: 0; to: 100; value: 82; valueText: "82" }
                }
                VellFieldRow {
                    Layout.fillWidth: true
                    label: "Disabled"
                    labelWidth: 90
                    divider: true
                    VellStepper { enabled: false; from: 0; to: 9; value: 3; fieldWidth: 32 }
                }
                VellFieldRow {
                    Layout.fillWidth: true
                    label: "Disabled"
                    labelWidth: 90
                    fillControl: true
                    VellSlider { Layout.fillWidth: true; enabled: false; value: 0.3; valueText: "30" }
                }
            }

            VellSectionHeader { title: "Checks and choices" }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                VellCheckRow { objectName: panel.name + ".checkOn"; Layout.fillWidth: true; title: "Strip metadata"; checked: true; note: "recommended"; noteAccent: true }
                VellCheckRow { objectName: panel.name + ".checkOff"; Layout.fillWidth: true; title: "Keep ICC profile"; note: "adds bytes" }
                VellCheckRow { Layout.fillWidth: true; title: "Unavailable option"; checked: true; enabled: false }
                VellRadioRow { objectName: panel.name + ".radioOn"; Layout.fillWidth: true; title: "Balanced"; trailing: "-o2"; detail: "Good savings, quick"; selected: true }
                VellRadioRow { objectName: panel.name + ".radioOff"; Layout.fillWidth: true; title: "Maximum"; trailing: "-o6"; detail: "Slowest; tries every filter and Zopfli on the best trial"; detailBelow: true }
            }

            VellSectionHeader { title: "Flow" }
            FlowRow {
                objectName: panel.name + ".flow"
                Layout.fillWidth: true
                spacing: 6
                Repeater {
                    model: ["PNG", "JPEG", "GIF", "WebP", "AVIF", "TIFF", "SVG", "ICO", "BMP", "HEIC", "JPEG XL", "RAW"]
                    VellBadge { required property string modelData; text: modelData }
                }
            }
        }
    }

    Panel { name: "light"; palette: VellAppearance.light }
    Panel { name: "dark"; palette: VellAppearance.dark }
}
