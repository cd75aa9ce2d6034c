import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Shapes
import Zendrel
import Zendrel.DesignSystem

// The strip under the results: the model's notice when it has one, the total saving (or growth) with its bytes, a
// meter with the total sizes, how many rows are finished, and the commands on the whole list: Cancel while a
// batch runs (Ctrl+.), Savings History, Clear (Ctrl+Delete, only after the batch) and Show in File Manager (Ctrl+R,
// only when every result is in one folder). The totals and the commands share one line when the commands fit beside
// the totals with the meter at least `meterMinimum` wide; otherwise (a longer language, a narrow window) the commands
// go on a line of their own under the totals, at the right, and the meter keeps its full width.
Rectangle {
    id: bar

    property MainViewModel model

    signal savingsHistoryRequested()

    readonly property VellPalette p: VellTheme.palette
    readonly property bool isRunning: model ? model.isRunning : false
    readonly property string deltaText: model ? model.summaryDeltaText : ""
    readonly property string notice: model ? model.outputNotice : ""
    readonly property real meterMinimum: 140
    readonly property real meterWidth: 240
    // Whether the commands go on a line of their own (totals, meter and the gap after it, then the commands: three
    // gaps).
    readonly property bool stacked: totalsColumn.implicitWidth + meterMinimum + commands.implicitWidth
                                    + 3 * grid.columnSpacing > width - 32

    implicitHeight: column.implicitHeight
    color: p.toolbar

    Rectangle {
        width: parent.width
        height: 0.5
        color: bar.p.border
        z: 1
    }

    ColumnLayout {
        id: column
        width: parent.width
        spacing: 0

        RowLayout {
            objectName: "notice"
            visible: bar.notice.length > 0
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.topMargin: 10
            spacing: 8
            Accessible.role: Accessible.StaticText
            Accessible.name: bar.notice

            VellIcon {
                Layout.alignment: Qt.AlignTop
                name: "exclamationmark.triangle.fill"
                size: 14
                color: bar.p.accent
            }
            Text {
                Layout.fillWidth: true
                text: bar.notice
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: VellAppearance.font(12)
                color: bar.p.text
                Accessible.ignored: true
            }
        }

        GridLayout {
            id: grid
            objectName: "totals"
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.topMargin: 14
            Layout.bottomMargin: 14
            columns: bar.stacked ? 1 : 2
            columnSpacing: 18
            rowSpacing: 12
            Accessible.role: Accessible.Grouping
            Accessible.name: bar.model ? bar.model.summarySpokenText : ""

            RowLayout {
                Layout.fillWidth: true
                spacing: 18

                ColumnLayout {
                    id: totalsColumn
                    spacing: 2
                    Text {
                        objectName: "totalCaption"
                        text: bar.model ? bar.model.summaryCaption : ""
                        textFormat: Text.PlainText
                        font: VellAppearance.font(11, Font.Medium)
                        color: bar.p.subtext
                        Accessible.ignored: true
                    }
                    Row {
                        spacing: 8
                        // Measures the percentage; it is painted below with the savings-to-gold gradient.
                        Text {
                            id: bigPercent
                            objectName: "totalPercent"
                            text: bar.model ? bar.model.summaryPercentText : ""
                            textFormat: Text.PlainText
                            font: VellAppearance.monospaceFont(26, Font.Bold)
                            color: "transparent"
                            Accessible.ignored: true

                            Shape {
                                anchors.fill: parent
                                antialiasing: true
                                ShapePath {
                                    strokeWidth: -1
                                    strokeColor: "transparent"
                                    fillGradient: LinearGradient {
                                        x1: 0
                                        y1: 0
                                        x2: bigPercent.width
                                        y2: 0
                                        GradientStop { position: 0; color: bar.p.savings }
                                        GradientStop { position: 1; color: bar.p.gold }
                                    }
                                    PathText {
                                        x: 0
                                        y: 0
                                        text: bigPercent.text
                                        font: bigPercent.font
                                    }
                                }
                            }
                        }
                        Text {
                            objectName: "totalBytes"
                            anchors.baseline: bigPercent.baseline
                            text: bar.deltaText
                            textFormat: Text.PlainText
                            font: VellAppearance.monospaceFont(13)
                            color: bar.p.subtext
                            Accessible.ignored: true
                        }
                    }
                }

                ColumnLayout {
                    Layout.maximumWidth: bar.meterWidth
                    Layout.minimumWidth: bar.stacked ? bar.meterWidth : bar.meterMinimum
                    Layout.preferredWidth: bar.meterWidth
                    Layout.fillWidth: true
                    spacing: 5
                    Item {
                        objectName: "totalMeter"
                        Layout.fillWidth: true
                        implicitHeight: 8
                        Rectangle {
                            anchors.fill: parent
                            radius: height / 2
                            color: bar.p.track
                        }
                        Rectangle {
                            width: parent.width * Math.max(0, Math.min(100, bar.model ? bar.model.totalPercent : 0)) / 100
                            height: parent.height
                            radius: height / 2
                            gradient: Gradient {
                                orientation: Gradient.Horizontal
                                GradientStop { position: 0; color: bar.p.savings }
                                GradientStop { position: 1; color: bar.p.gold }
                            }
                        }
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        Text {
                            text: bar.model ? bar.model.totalBytesBeforeText : ""
                            font: VellAppearance.monospaceFont(10.5)
                            color: bar.p.faint
                            Accessible.ignored: true
                        }
                        Item { Layout.fillWidth: true }
                        Text {
                            text: bar.model ? bar.model.totalBytesAfterText : ""
                            font: VellAppearance.monospaceFont(10.5)
                            color: bar.p.faint
                            Accessible.ignored: true
                        }
                    }
                }

                Item { Layout.fillWidth: true }
            }

            RowLayout {
                id: commands
                Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
                spacing: 18

                Text {
                    objectName: "doneCount"
                    text: bar.model ? bar.model.summaryCountText : ""
                    textFormat: Text.PlainText
                    font: VellAppearance.font(12, Font.Medium)
                    color: bar.p.subtext
                    Accessible.ignored: true
                }

                VellControlButton {
                    objectName: "cancelBatch"
                    visible: bar.isRunning
                    //: Button that stops the running batch.
                    text: qsTranslate("Zendrel", "Cancel")
                    hoverEnabled: true
                    ToolTip.visible: hovered
                    ToolTip.delay: 600
                    ToolTip.text: qsTranslate("Zendrel", "Stops queued files. Files already being written may still finish.")
                    onClicked: bar.model.cancel()
                }

                VellControlButton {
                    objectName: "savingsHistory"
                    hoverEnabled: true
                    Accessible.name: qsTranslate("Zendrel", "Savings History")
                    ToolTip.visible: hovered
                    ToolTip.delay: 600
                    ToolTip.text: qsTranslate("Zendrel", "Savings History")
                    contentItem: Item {
                        implicitWidth: 14
                        implicitHeight: 14
                        VellIcon {
                            anchors.centerIn: parent
                            name: "chart.bar.xaxis"
                            size: 14
                            color: VellTheme.palette.text
                        }
                    }
                    onClicked: bar.savingsHistoryRequested()
                }

                VellControlButton {
                    id: clearButton
                    objectName: "clearList"
                    enabled: !bar.isRunning
                    //: Button that empties the list of files.
                    text: qsTranslate("Zendrel", "Clear")
                    hoverEnabled: true
                    // Disabled buttons get no hover, so the tooltip stays reachable through a handler of its own.
                    HoverHandler { id: clearHover }
                    // A tooltip of its own: the shared one keeps the text it had when the pointer arrived, and this
                    // one says something else once the batch finishes.
                    ToolTip {
                        objectName: "clearTip"
                        visible: clearHover.hovered
                        delay: 600
                        text: bar.model ? bar.model.summaryClearHelp : ""
                    }
                    contentItem: Row {
                        spacing: 6
                        VellIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: "trash"
                            size: 13
                            color: VellTheme.palette.text
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: clearButton.text
                            textFormat: Text.PlainText
                            font: clearButton.font
                            color: VellTheme.palette.text
                        }
                    }
                    onClicked: bar.model.clear()
                }

                VellPrimaryButton {
                    objectName: "revealAll"
                    enabled: bar.model ? bar.model.revealFolderCount === 1 : false
                    opacity: enabled ? 1 : 0.45
                    text: qsTranslate("Zendrel", "Show in File Manager")
                    HoverHandler { id: revealHover }
                    ToolTip {
                        objectName: "revealTip"
                        visible: revealHover.hovered
                        delay: 600
                        text: bar.model ? bar.model.summaryRevealHelp : ""
                    }
                    onClicked: bar.model.revealInFinder()
                }
            }
        }
    }

    Shortcut {
        sequence: "Ctrl+."
        enabled: bar.isRunning
        onActivated: bar.model.cancel()
    }
    Shortcut {
        sequences: ["Ctrl+Delete", "Ctrl+Backspace"]
        enabled: !bar.isRunning
        onActivated: bar.model.clear()
    }
    Shortcut {
        sequence: "Ctrl+R"
        enabled: bar.model ? bar.model.revealFolderCount === 1 : false
        onActivated: bar.model.revealInFinder()
    }
}
