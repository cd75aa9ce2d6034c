import QtQuick
import QtQuick.Layouts
import Zendrel
import Zendrel.DesignSystem

// The savings history sheet: three cards (this month, this year, all time), the saved bytes of the last twelve
// months as bars, the recording switch, "Clear History…" and "Done". It makes its own model each time it is shown
// and follows every change of the history while open. Escape and Return close it (dismissRequested).
Rectangle {
    id: sheet

    property SavingsHistoryModel model: SavingsHistoryModel {}
    readonly property VellPalette p: VellTheme.palette

    signal dismissRequested()

    objectName: "savingsHistorySheet"
    implicitWidth: 560
    implicitHeight: layout.implicitHeight
    width: implicitWidth
    height: implicitHeight
    color: p.bg
    focus: true

    VellViewKeys.onDefaultAction: sheet.dismissRequested()
    VellViewKeys.onCancelAction: sheet.dismissRequested()

    component Divider: Rectangle {
        Layout.fillWidth: true
        implicitHeight: 1
        color: sheet.p.border
    }

    component Card: Rectangle {
        id: card

        required property var modelData
        readonly property double saved: modelData.bytesSaved
        readonly property string amount: modelData.amount
        readonly property string filesText: qsTranslate("Zendrel", "%n file(s)", "", modelData.files)

        objectName: "card"
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 1
        implicitHeight: cardColumn.implicitHeight + 24
        radius: 16
        color: sheet.p.control
        border.color: sheet.p.border
        border.width: 0.5

        Accessible.role: Accessible.StaticText
        Accessible.name: modelData.title
        Accessible.description: modelData.spoken

        ColumnLayout {
            id: cardColumn
            x: 12
            y: 12
            width: card.width - 24
            spacing: 4

            Text {
                text: card.modelData.title.toLocaleUpperCase()
                font: VellAppearance.font(10.5, Font.DemiBold, 0.4)
                color: sheet.p.faint
                textFormat: Text.PlainText
                Accessible.ignored: true
            }
            Text {
                objectName: "amount"
                Layout.fillWidth: true
                text: card.amount
                font: VellAppearance.monospaceFont(20, Font.Bold)
                color: card.saved !== 0 ? sheet.p.savings : sheet.p.subtext
                textFormat: Text.PlainText
                fontSizeMode: Text.HorizontalFit
                // The font is sized in points, so the floor is in points too (a pixel floor would not apply).
                minimumPointSize: font.pointSize * 0.7
                maximumLineCount: 1
                Accessible.ignored: true
            }
            Text {
                text: qsTranslate("Zendrel", "saved")
                font: VellAppearance.font(11)
                color: sheet.p.subtext
                textFormat: Text.PlainText
                Accessible.ignored: true
            }
            Text {
                objectName: "files"
                Layout.topMargin: 4
                text: card.filesText
                font: VellAppearance.font(11.5, Font.Medium)
                color: sheet.p.text
                textFormat: Text.PlainText
                Accessible.ignored: true
            }
            Text {
                objectName: "caption"
                visible: card.modelData.caption.length > 0
                Layout.fillWidth: true
                text: card.modelData.caption
                font: VellAppearance.font(10.5)
                color: sheet.p.faint
                textFormat: Text.PlainText
                fontSizeMode: Text.HorizontalFit
                minimumPointSize: font.pointSize * 0.8
                maximumLineCount: 1
                Accessible.ignored: true
            }
            Item { Layout.fillHeight: true }
        }
    }

    ColumnLayout {
        id: layout

        width: sheet.width
        spacing: 0

        // Header.
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: header.implicitHeight + 32
            color: sheet.p.toolbar

            RowLayout {
                id: header
                x: 20
                y: 16
                width: parent.width - 40
                spacing: 12

                Rectangle {
                    Layout.alignment: Qt.AlignTop
                    Layout.preferredWidth: 34
                    Layout.preferredHeight: 34
                    radius: 9
                    color: sheet.p.proBg
                    Accessible.ignored: true
                    VellIcon {
                        anchors.centerIn: parent
                        name: "chart.bar.xaxis"
                        size: 18
                        weight: Font.DemiBold
                        color: sheet.p.accent
                    }
                }
                ColumnLayout {
                    Layout.alignment: Qt.AlignTop
                    Layout.fillWidth: true
                    spacing: 3
                    Text {
                        text: qsTranslate("Zendrel", "Savings History")
                        font: VellAppearance.font(17, Font.Bold)
                        color: sheet.p.text
                        textFormat: Text.PlainText
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                    }
                    Text {
                        Layout.fillWidth: true
                        text: qsTranslate("Zendrel", "Files processed and space saved on this computer.")
                        font: VellAppearance.font(12)
                        color: sheet.p.subtext
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                    }
                }
            }
        }

        Divider {}

        // Content.
        ColumnLayout {
            Layout.fillWidth: true
            Layout.margins: 20
            spacing: 18

            RowLayout {
                objectName: "cards"
                Layout.fillWidth: true
                spacing: 12
                Repeater {
                    model: sheet.model.cards
                    delegate: Card {}
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 8

                Text {
                    text: qsTranslate("Zendrel", "Last 12 months").toLocaleUpperCase()
                    font: VellAppearance.font(10.5, Font.DemiBold, 0.4)
                    color: sheet.p.faint
                    textFormat: Text.PlainText
                }

                MonthlySavingsChart {
                    objectName: "chart"
                    visible: sheet.model.hasHistory
                    Layout.fillWidth: true
                    Layout.preferredHeight: 150
                    model: sheet.model
                }

                Text {
                    objectName: "emptyText"
                    visible: !sheet.model.hasHistory
                    Layout.fillWidth: true
                    Layout.preferredHeight: 150
                    text: qsTranslate("Zendrel", "Nothing yet. Compress some images and your savings will show up here.")
                    font: VellAppearance.font(12)
                    color: sheet.p.subtext
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }

        Divider {}

        // Footer.
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: footer.implicitHeight + 28
            color: sheet.p.toolbar

            RowLayout {
                id: footer
                x: 20
                y: 14
                width: parent.width - 40
                spacing: 12

                // As wide as the buttons beside it leave it: the note wraps to its full height there rather than
                // running on under them.
                VellCheckRow {
                    id: recording

                    objectName: "recordingCheck"
                    Layout.fillWidth: true
                    Layout.maximumWidth: implicitWidth
                    topPadding: 0
                    bottomPadding: 0
                    focusRing.cornerRadius: 4
                    title: qsTranslate("Zendrel", "Keep a savings history")
                    note: qsTranslate("Zendrel", "Stored only on this computer. Nothing is uploaded.")
                    noteUnder: true
                    titleFont: VellAppearance.font(12.5, Font.Medium)
                    titleColor: sheet.p.text
                    noteFont: VellAppearance.font(11)
                    checked: sheet.model.recordingEnabled
                    onToggled: {
                        sheet.model.recordingEnabled = checked
                        checked = Qt.binding(() => sheet.model.recordingEnabled)
                    }
                }

                Item { Layout.fillWidth: true }

                VellControlButton {
                    objectName: "clearButton"
                    text: qsTranslate("Zendrel", "Clear History…")
                    enabled: sheet.model.hasHistory
                    onClicked: sheet.model.requestClear()
                }

                VellPrimaryButton {
                    objectName: "doneButton"
                    text: qsTranslate("Zendrel", "Done")
                    onClicked: sheet.dismissRequested()
                }
            }
        }
    }
}
