import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zendrel
import Zendrel.DesignSystem

// One row of the results: the format tile, the name with its format badge and the winning tool, and at the right
// what the file's state calls for (its size and "Queued"; a bar and a cancel button; the size change with its
// saving; "Already optimal"; the error; "Cancelled"). A delegate of the rows' list model: it reads the row's roles
// and changes nothing itself; the list handles clicks and the model the cancel. An error row gives its whole text,
// which the row cuts to two lines, as its accessible description. The list's current row draws the list's focus ring
// inside its box (`focusShown`), and its cancel button is then a stop of Tab. A screen reader hears the row as one
// element, its spoken text, with the action Cancel (which a row no longer open ignores).
VellActionItem {
    id: row

    required property int index
    required property string rowId
    required property string displayName
    required property string uiFormat
    required property int status
    required property double bytesBefore
    required property int percentSaved
    required property string bytesBeforeText
    required property string bytesAfterText
    required property string toolText
    required property string toolHelp
    required property string percentText
    required property string percentTone
    required property string errorText
    required property string spokenText
    required property color tintFirst
    required property color tintSecond

    property bool selected: false
    // Whether this is the list's current row, and the list's stop of Tab, which tells whether the row shows its
    // ring.
    property bool current: false
    property ListStop focusOwner: null
    readonly property bool focusShown: focusOwner !== null && focusOwner.ringsRow(index)
    // Whether the row's progress marks move: the list turns this off for rows nobody can see.
    property bool animate: true

    signal cancelRequested()
    signal clicked(int modifiers)
    signal contextMenuRequested(real x, real y)

    readonly property VellPalette p: VellTheme.palette
    readonly property bool hovering: hover.hovered

    implicitHeight: Math.max(34, layout.implicitHeight) + 22

    readonly property bool failed: status === FileStatus.Error

    Accessible.role: Accessible.ListItem
    Accessible.selectable: true
    Accessible.focusable: true
    Accessible.selected: selected
    Accessible.name: spokenText
    Accessible.description: failed ? errorText : ""
    actions: ["Cancel"]
    actionTexts: [qsTranslate("Zendrel", "Cancel")]
    onActionTriggered: row.cancelRequested()

    Rectangle {
        objectName: "wash"
        anchors.fill: parent
        color: row.selected ? row.p.proBg : "transparent"
    }

    HoverHandler { id: hover }

    VellFocusRing {
        control: row.focusOwner
        shown: row.focusShown
        outset: -2
        cornerRadius: 4
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        onPressed: mouse => {
            if (mouse.button === Qt.RightButton) row.contextMenuRequested(mouse.x, mouse.y)
            else row.clicked(mouse.modifiers)
        }
    }

    RowLayout {
        id: layout
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.topMargin: 11
        anchors.bottomMargin: 11
        spacing: 12

        VellFormatTile {
            objectName: "tile"
            Layout.preferredWidth: 34
            Layout.preferredHeight: 34
            firstColor: row.tintFirst
            secondColor: row.tintSecond

            RowSpinner {
                objectName: "spinner"
                anchors.centerIn: parent
                visible: row.status === FileStatus.Compressing
                animate: row.animate
            }
            Text {
                anchors.centerIn: parent
                visible: row.status !== FileStatus.Compressing
                text: row.uiFormat
                textFormat: Text.PlainText
                font: VellAppearance.font(10, Font.Bold, 0.3)
                color: "white"
                Accessible.ignored: true
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 2

            // The name at its whole width when it fits beside the badge, else cut in the middle; the badge follows it.
            Item {
                Layout.fillWidth: true
                implicitHeight: Math.max(name.implicitHeight, badge.implicitHeight)

                Text {
                    // A file name is cut in the middle when it does not fit: its start and extension stay.
                    readonly property bool mayElide: true
                    id: name
                    objectName: "name"
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.max(0, Math.min(Math.ceil(implicitWidth), parent.width - badge.width - 8))
                    text: row.displayName
                    textFormat: Text.PlainText
                    elide: Text.ElideMiddle
                    maximumLineCount: 1
                    font: VellAppearance.font(13, Font.Medium)
                    color: row.p.text
                    Accessible.ignored: true
                }
                VellBadge {
                    id: badge
                    x: name.width + 8
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.uiFormat
                    Accessible.ignored: true
                }
            }
            Text {
                // One line; the whole caption is its tooltip.
                readonly property bool mayElide: true
                objectName: "toolLine"
                Layout.fillWidth: true
                visible: row.toolText.length > 0
                text: row.toolText
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font: VellAppearance.font(11)
                color: row.p.faint
                Accessible.ignored: true

                HoverHandler { id: toolHover }
                ToolTip.visible: toolHover.hovered && row.toolHelp.length > 0
                ToolTip.delay: 600
                ToolTip.text: row.toolHelp
            }
        }

        Loader {
            objectName: "trailing"
            Layout.alignment: Qt.AlignVCenter | Qt.AlignRight
            sourceComponent: {
                switch (row.status) {
                case FileStatus.Queued: return queuedCluster
                case FileStatus.Compressing: return compressingCluster
                case FileStatus.Done: return doneCluster
                case FileStatus.Skipped: return skippedCluster
                case FileStatus.Error: return errorCluster
                default: return cancelledCluster
                }
            }
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 0.5
        color: row.p.rowLine
    }

    Component {
        id: queuedCluster
        Row {
            objectName: "queued"
            spacing: 10
            Text {
                anchors.verticalCenter: parent.verticalCenter
                visible: row.bytesBefore > 0
                text: row.bytesBeforeText
                textFormat: Text.PlainText
                font: VellAppearance.monospaceFont(11)
                color: row.p.subtext
                Accessible.ignored: true
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                //: State of a file waiting for its turn.
                text: qsTranslate("Zendrel", "Queued")
                textFormat: Text.PlainText
                font: VellAppearance.font(11, Font.Medium)
                color: row.p.faint
                Accessible.ignored: true
            }
        }
    }

    Component {
        id: compressingCluster
        Row {
            objectName: "compressing"
            spacing: 14
            Text {
                anchors.verticalCenter: parent.verticalCenter
                visible: row.bytesBefore > 0
                text: row.bytesBeforeText
                textFormat: Text.PlainText
                font: VellAppearance.monospaceFont(11)
                color: row.p.subtext
                Accessible.ignored: true
            }
            IndeterminateBar {
                objectName: "progressBar"
                anchors.verticalCenter: parent.verticalCenter
                width: 110
                height: 5
                animate: row.animate
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                Accessible.ignored: true
                textFormat: Text.PlainText
                width: Math.max(62, implicitWidth)
                horizontalAlignment: Text.AlignRight
                //: State of a file being made smaller right now.
                text: qsTranslate("Zendrel", "Compressing")
                font: VellAppearance.font(11, Font.Medium)
                color: row.p.subtext
            }
            VellButtonBase {
                id: cancelButton
                objectName: "cancelButton"
                anchors.verticalCenter: parent.verticalCenter
                width: 24
                height: 24
                hoverEnabled: true
                focusPolicy: row.current || activeFocus ? Qt.TabFocus : Qt.NoFocus
                focusRing.cornerRadius: 12
                opacity: row.hovering || visualFocus ? 1 : 0.35
                Accessible.role: Accessible.Button
                //: Spoken name of a row's cancel button; %1 is the file name.
                Accessible.name: qsTranslate("Zendrel", "Cancel %1").arg(row.displayName)
                ToolTip.visible: hovered
                ToolTip.delay: 600
                ToolTip.text: qsTranslate("Zendrel", "Cancel this file")
                onClicked: row.cancelRequested()
                contentItem: Item {
                    VellIcon {
                        anchors.centerIn: parent
                        name: "xmark.circle.fill"
                        size: 14
                        color: row.p.faint
                    }
                }
            }
        }
    }

    Component {
        id: doneCluster
        Row {
            objectName: "done"
            spacing: 14
            Item {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(118, sizes.implicitWidth)
                height: sizes.implicitHeight
                Row {
                    id: sizes
                    anchors.right: parent.right
                    Text {
                        text: row.bytesBeforeText
                        textFormat: Text.PlainText
                        font: VellAppearance.monospaceFont(11)
                        color: row.p.subtext
                        Accessible.ignored: true
                    }
                    Text {
                        text: " \u2192 "
                        font: VellAppearance.monospaceFont(11)
                        color: row.p.subtext
                        opacity: 0.45
                        Accessible.ignored: true
                    }
                    Text {
                        objectName: "after"
                        text: row.bytesAfterText
                        textFormat: Text.PlainText
                        font: VellAppearance.monospaceFont(11, Font.DemiBold)
                        color: row.p.text
                        Accessible.ignored: true
                    }
                }
            }
            Item {
                objectName: "meter"
                anchors.verticalCenter: parent.verticalCenter
                width: 54
                height: 5
                Rectangle {
                    anchors.fill: parent
                    radius: height / 2
                    color: row.p.track
                }
                Rectangle {
                    objectName: "meterFill"
                    width: parent.width * Math.max(0, Math.min(100, row.percentSaved)) / 100
                    height: parent.height
                    radius: height / 2
                    color: row.p.savings
                }
            }
            Text {
                objectName: "percent"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.max(52, implicitWidth)
                horizontalAlignment: Text.AlignRight
                text: row.percentText
                textFormat: Text.PlainText
                font: VellAppearance.monospaceFont(13, Font.Bold)
                color: row.p[row.percentTone]
                Accessible.ignored: true
            }
        }
    }

    Component {
        id: skippedCluster
        Text {
            objectName: "skipped"
            text: qsTranslate("Zendrel", "Already optimal")
            textFormat: Text.PlainText
            font: VellAppearance.font(12, Font.Medium)
            color: row.p.faint
            Accessible.ignored: true
        }
    }

    Component {
        id: errorCluster
        RowLayout {
            objectName: "error"
            spacing: 7
            width: Math.min(200, implicitWidth)
            Rectangle {
                Layout.alignment: Qt.AlignVCenter
                implicitWidth: 16
                implicitHeight: 16
                radius: 8
                color: row.p.errorBg
                Text {
                    anchors.centerIn: parent
                    text: "!"
                    font: VellAppearance.font(11, Font.Bold)
                    color: row.p.error
                    Accessible.ignored: true
                }
            }
            Text {
                // At most two lines: the engine's message may be long.
                readonly property bool mayElide: true
                objectName: "errorText"
                Layout.maximumWidth: 200 - 16 - 7
                Layout.fillWidth: true
                text: row.errorText
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                font: VellAppearance.font(11)
                color: row.p.error
                Accessible.ignored: true
            }
        }
    }

    Component {
        id: cancelledCluster
        Text {
            objectName: "cancelled"
            text: qsTranslate("Zendrel", "Cancelled")
            textFormat: Text.PlainText
            font: VellAppearance.font(12, Font.Medium)
            color: row.p.faint
            Accessible.ignored: true
        }
    }
}
