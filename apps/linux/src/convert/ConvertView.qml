import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zendrel
import Zendrel.DesignSystem

// The conversion sheet: one target format for every listed file, how the results will be named and where they
// will go, the list with each file's source and target, and Convert. It does no file work: Convert hands the
// target to the model and closes the sheet. Return converts (when there is something to convert) wherever the
// focus is in the sheet but on Cancel, a format chip included; Escape closes.
// The sheet draws everything, its background included, in the palette of the current colour scheme.
Rectangle {
    id: sheet

    property MainViewModel model
    property OutputSettings settings

    signal dismissRequested()

    readonly property VellPalette p: VellTheme.palette
    property alias target: choice.target
    readonly property string targetLabel: choice.targetLabel
    readonly property int count: model && model.items ? model.items.count : 0

    ConvertChoice {
        id: choice
        count: sheet.count
        output: sheet.model ? sheet.model.output : "keepCopy"
        // Whether the chosen output folder can be written, as the output settings follow it on disk.
        folderUsable: sheet.settings ? sheet.settings.folderUsable : false
        folderUrl: sheet.settings ? sheet.settings.folderUrl : ""
    }

    function convert() {
        if (count === 0) return
        model.convertTo(target)
        dismissRequested()
    }

    implicitWidth: 560
    implicitHeight: column.implicitHeight
    width: 560
    radius: 13
    color: p.bg
    focus: true

    VellViewKeys.onDefaultAction: convert()
    VellViewKeys.onCancelAction: dismissRequested()

    ColumnLayout {
        id: column
        width: parent.width
        spacing: 0

        // Title bar. Its top corners follow the sheet's rounded edge (Qt Quick clips to rectangles only).
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 48
            radius: sheet.radius
            color: sheet.p.toolbar
            Rectangle {
                y: sheet.radius
                width: parent.width
                height: parent.height - sheet.radius
                color: sheet.p.toolbar
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 0.5
                color: sheet.p.border
            }
            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 14
                anchors.rightMargin: 14
                spacing: 12
                Rectangle {
                    implicitWidth: badge.implicitWidth + 22
                    implicitHeight: badge.implicitHeight + 10
                    radius: 8
                    color: sheet.p.accent
                    Row {
                        id: badge
                        anchors.centerIn: parent
                        spacing: 7
                        VellIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: "arrow.left.arrow.right"
                            size: 11
                            weight: Font.DemiBold
                            color: sheet.p.accentText
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            //: Title of the sheet that converts files to another format.
                            text: qsTranslate("Zendrel", "Convert")
                            textFormat: Text.PlainText
                            font: VellAppearance.font(12.5, Font.DemiBold)
                            color: sheet.p.accentText
                        }
                    }
                }
                Item { Layout.fillWidth: true }
                Text {
                    objectName: "titleCount"
                    text: choice.countText
                    textFormat: Text.PlainText
                    font: VellAppearance.font(11)
                    color: sheet.p.faint
                }
            }
        }

        // Configuration.
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: config.implicitHeight + 36
            color: sheet.p.toolbar
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 0.5
                color: sheet.p.border
            }
            ColumnLayout {
                id: config
                x: 20
                y: 18
                width: parent.width - 40
                spacing: 0

                VellSectionHeader {
                    title: qsTranslate("Zendrel", "Convert to")
                    Layout.bottomMargin: 10
                }
                FlowRow {
                    objectName: "formatChips"
                    Layout.fillWidth: true
                    spacing: 7
                    Repeater {
                        model: choice.targets
                        FormatChip {
                            required property var modelData
                            objectName: "chip." + modelData.display
                            text: modelData.display
                            selected: sheet.target === modelData.format
                            onClicked: sheet.target = modelData.format
                        }
                    }
                }
                RowLayout {
                    Layout.topMargin: 14
                    spacing: 14
                    Text {
                        //: Label before the pattern of the converted files' names, e.g. {name}.webp.
                        text: qsTranslate("Zendrel", "Naming")
                        textFormat: Text.PlainText
                        font: VellAppearance.font(12)
                        color: sheet.p.subtext
                    }
                    Rectangle {
                        implicitWidth: pattern.implicitWidth + 22
                        implicitHeight: pattern.implicitHeight + 12
                        radius: 7
                        color: sheet.p.control
                        border.width: 0.5
                        border.color: sheet.p.border
                        Text {
                            id: pattern
                            objectName: "namePattern"
                            anchors.centerIn: parent
                            text: choice.namePattern
                            textFormat: Text.PlainText
                            font: VellAppearance.monospaceFont(12)
                            color: sheet.p.text
                        }
                    }
                    Item { Layout.fillWidth: true }
                    Rectangle {
                        id: lossIndicator
                        objectName: "lossIndicator"
                        readonly property bool lossless: choice.lossless
                        implicitWidth: loss.implicitWidth + 20
                        implicitHeight: loss.implicitHeight + 10
                        radius: 7
                        color: sheet.p.proBg
                        Row {
                            id: loss
                            anchors.centerIn: parent
                            spacing: 6
                            Rectangle {
                                anchors.verticalCenter: parent.verticalCenter
                                visible: lossIndicator.lossless
                                width: 7
                                height: 7
                                radius: 3.5
                                color: sheet.p.goodDot
                            }
                            VellIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                visible: !lossIndicator.lossless
                                name: "wand.and.stars"
                                size: 10
                                color: sheet.p.subtext
                            }
                            Text {
                                objectName: "lossText"
                                anchors.verticalCenter: parent.verticalCenter
                                text: choice.lossText
                                textFormat: Text.PlainText
                                font: VellAppearance.font(11.5, Font.DemiBold)
                                color: lossIndicator.lossless ? sheet.p.accent : sheet.p.subtext
                            }
                        }
                    }
                }
                RowLayout {
                    objectName: "destinationLine"
                    Layout.topMargin: 10
                    Layout.fillWidth: true
                    spacing: 8
                    Accessible.role: Accessible.StaticText
                    Accessible.name: destination.text + (reason.visible ? ". " + reason.text : "")
                    VellIcon {
                        Layout.alignment: Qt.AlignTop
                        name: choice.savesInFolder ? "folder" : "doc.on.doc"
                        size: 13
                        color: sheet.p.subtext
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        Text {
                            id: destination
                            objectName: "destination"
                            // Names the output folder, which is cut in the middle when long.
                            readonly property bool mayElide: true
                            Layout.fillWidth: true
                            text: choice.destination
                            textFormat: Text.PlainText
                            elide: Text.ElideMiddle
                            font: VellAppearance.font(12)
                            color: sheet.p.subtext
                            Accessible.ignored: true
                        }
                        Text {
                            id: reason
                            objectName: "folderReason"
                            Layout.fillWidth: true
                            visible: text.length > 0
                            text: choice.folderUnavailableReason
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font: VellAppearance.font(12)
                            color: sheet.p.faint
                            Accessible.ignored: true
                        }
                    }
                }
            }
        }

        // Preview list.
        ListView {
            id: preview
            objectName: "previewList"
            // Under the sections around it, which cover rows it scrolls past where a renderer does not clip.
            z: -1
            Layout.fillWidth: true
            Layout.preferredHeight: sheet.count > 0 ? Math.min(220, contentHeight) : emptyPreview.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: sheet.count > 0 ? sheet.model.items : null
            ScrollBar.vertical: ScrollBar { policy: preview.contentHeight > preview.height ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded }

            delegate: Item {
                required property string displayName
                required property string uiFormat
                required property color tintFirst
                required property color tintSecond

                width: ListView.view.width
                implicitHeight: rowLayout.implicitHeight + 22
                height: implicitHeight
                Accessible.role: Accessible.ListItem
                Accessible.name: displayName + ", " + uiFormat + " \u2192 " + sheet.targetLabel

                RowLayout {
                    id: rowLayout
                    anchors.fill: parent
                    anchors.leftMargin: 18
                    anchors.rightMargin: 18
                    anchors.topMargin: 11
                    anchors.bottomMargin: 11
                    spacing: 12
                    VellFormatTile {
                        Layout.preferredWidth: 30
                        Layout.preferredHeight: 30
                        firstColor: tintFirst
                        secondColor: tintSecond
                    }
                    Text {
                        // A file name is cut in the middle when long.
                        readonly property bool mayElide: true
                        Layout.fillWidth: true
                        text: displayName
                        textFormat: Text.PlainText
                        elide: Text.ElideMiddle
                        maximumLineCount: 1
                        font: VellAppearance.font(12.5)
                        color: sheet.p.text
                        Accessible.ignored: true
                    }
                    VellBadge {
                        text: uiFormat
                        Accessible.ignored: true
                    }
                    VellIcon {
                        name: "arrow.right"
                        size: 11
                        weight: Font.DemiBold
                        color: sheet.p.accent
                    }
                    Rectangle {
                        implicitWidth: targetText.implicitWidth + 14
                        implicitHeight: targetText.implicitHeight + 4
                        radius: 4
                        color: sheet.p.accent
                        Text {
                            id: targetText
                            objectName: "targetLabel"
                            anchors.centerIn: parent
                            text: sheet.targetLabel
                            textFormat: Text.PlainText
                            font: VellAppearance.font(10, Font.Bold)
                            color: sheet.p.accentText
                            Accessible.ignored: true
                        }
                    }
                }
                Rectangle {
                    anchors.bottom: parent.bottom
                    width: parent.width
                    height: 0.5
                    color: sheet.p.rowLine
                }
            }

            ColumnLayout {
                id: emptyPreview
                objectName: "emptyPreview"
                visible: sheet.count === 0
                width: preview.width
                spacing: 8
                Item { implicitHeight: 32 }
                VellIcon {
                    Layout.alignment: Qt.AlignHCenter
                    name: "tray"
                    size: 26
                    color: sheet.p.faint
                }
                Text {
                    Layout.alignment: Qt.AlignHCenter
                    text: qsTranslate("Zendrel", "No images to convert")
                    textFormat: Text.PlainText
                    font: VellAppearance.font(13, Font.Medium)
                    color: sheet.p.subtext
                }
                Text {
                    Layout.alignment: Qt.AlignHCenter
                    text: qsTranslate("Zendrel", "Add files to the window first, then convert the set.")
                    textFormat: Text.PlainText
                    font: VellAppearance.font(11.5)
                    color: sheet.p.faint
                }
                Item { implicitHeight: 32 }
            }
        }

        // Footer, rounded at the bottom like the sheet.
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: footer.implicitHeight + 28
            radius: sheet.radius
            color: sheet.p.toolbar
            Rectangle {
                width: parent.width
                height: parent.height - sheet.radius
                color: sheet.p.toolbar
            }
            Rectangle {
                width: parent.width
                height: 0.5
                color: sheet.p.border
            }
            RowLayout {
                id: footer
                x: 18
                y: 14
                width: parent.width - 36
                spacing: 14
                // The hint takes the room the buttons leave and wraps there.
                Flow {
                    id: hint
                    objectName: "hint"
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignVCenter
                    Text {
                        visible: sheet.count > 0
                        width: Math.min(implicitWidth, hint.width)
                        text: qsTranslate("Zendrel", "Lossy where needed.") + " "
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font: VellAppearance.font(12, Font.Bold)
                        color: sheet.p.text
                    }
                    Text {
                        width: Math.min(implicitWidth, hint.width)
                        text: sheet.count > 0 ? qsTranslate("Zendrel", "Originals kept.") : qsTranslate("Zendrel", "Add images to enable conversion.")
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font: VellAppearance.font(12)
                        color: sheet.count > 0 ? sheet.p.text : sheet.p.subtext
                    }
                }
                VellControlButton {
                    objectName: "cancelButton"
                    text: qsTranslate("Zendrel", "Cancel")
                    onClicked: sheet.dismissRequested()
                }
                VellPrimaryButton {
                    objectName: "convertButton"
                    text: choice.buttonTitle
                    enabled: sheet.count > 0
                    opacity: enabled ? 1 : 0.5
                    onClicked: sheet.convert()
                }
            }
        }
    }
}
