import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zendrel
import Zendrel.DesignSystem

// The Watch Folders pane of the settings window: every watched folder as a card with its live state, a switch, its
// profile and output menus and its latest activity, and "Add Folder…". It keeps no state: everything shown comes
// from the application's manager and every action is one call of it. The cards are one stop of Tab: the arrows,
// Home and End choose the current card, whose own controls (switch, remove, menus) follow it in the Tab order; the
// other cards' controls are left out of it.
Flickable {
    id: pane

    readonly property WatchFolderManager manager: WatchFolderManager
    readonly property VellPalette p: VellTheme.palette

    objectName: "watchFoldersPane"
    implicitWidth: 560
    implicitHeight: content.implicitHeight
    contentWidth: width
    contentHeight: content.implicitHeight
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }

    Rectangle {
        parent: pane
        anchors.fill: parent
        z: -1
        color: pane.p.bg
    }

    // A labelled drop-down: the title, then the current value on a small rounded face; choosing an entry emits
    // picked() with the entry's value.
    component PickerMenu: RowLayout {
        id: picker

        property string title
        property string currentText
        // [{value, text}]
        property var options: []
        // Whether its face is a stop of Tab (it stays one while it has the focus: Qt keeps the focused item in).
        property bool tabStop: true
        signal opening()
        signal picked(string value)

        spacing: 7

        Text {
            text: picker.title
            font: VellAppearance.font(11)
            color: pane.p.faint
            textFormat: Text.PlainText
        }

        VellButtonBase {
            id: face

            objectName: picker.objectName + ".face"
            implicitWidth: faceRow.implicitWidth + 20
            implicitHeight: faceRow.implicitHeight + 10
            focusPolicy: picker.tabStop || activeFocus ? Qt.TabFocus : Qt.NoFocus
            focusRing.cornerRadius: 7
            Accessible.role: Accessible.ComboBox
            Accessible.name: picker.title

            onClicked: {
                picker.opening()
                menu.popup(face, 0, face.height + 2)
            }

            background: Rectangle {
                radius: 7
                color: pane.p.control2
                border.color: pane.p.border
                border.width: 0.5
            }

            contentItem: Item {
                RowLayout {
                    id: faceRow
                    anchors.centerIn: parent
                    spacing: 6
                    Text {
                        objectName: "pickerText"
                        text: picker.currentText
                        font: VellAppearance.font(12)
                        color: pane.p.text
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    VellIcon {
                        name: "chevron.up.chevron.down"
                        size: 8
                        color: pane.p.faint
                        weight: Font.DemiBold
                    }
                }
            }

            VellMenu {
                id: menu

                Instantiator {
                    model: picker.options
                    delegate: VellMenuItem {
                        required property var modelData
                        text: modelData.text
                        onTriggered: picker.picked(modelData.value)
                    }
                    onObjectAdded: (index, object) => menu.insertItem(index, object)
                    onObjectRemoved: (index, object) => menu.removeItem(object)
                }
            }

            VellFocusReturn {
                popup: menu
                control: face
            }
        }
    }

    // One watched folder.
    component FolderCard: Rectangle {
        id: card

        required property string folderId
        required property string name
        required property string path
        required property string profileName
        required property string profileDisplayName
        required property string output
        required property string outputLabel
        required property bool isEnabled
        required property int folderState
        required property string stateLabel
        required property string activityText
        required property string stateDetail
        required property int index
        readonly property bool isCurrent: folderCursor.currentRow === index

        readonly property color stateColor: folderState === WatchFolderListModel.Watching ? pane.p.goodDot
                                          : folderState === WatchFolderListModel.Processing ? pane.p.accent
                                          : folderState === WatchFolderListModel.Error ? pane.p.error
                                          : folderState === WatchFolderListModel.NotWatched ? pane.p.error
                                          : pane.p.faint

        objectName: "folderCard"
        Layout.fillWidth: true
        implicitHeight: cardColumn.implicitHeight + 28
        radius: 12
        color: pane.p.control
        border.color: pane.p.border
        border.width: 0.5

        VellFocusRing {
            control: folderListFocus
            shown: folderListFocus.ringsRow(card.index)
            cornerRadius: 12
        }

        ColumnLayout {
            id: cardColumn
            x: 14
            y: 14
            width: card.width - 28
            spacing: 0

            RowLayout {
                Layout.fillWidth: true
                spacing: 10

                Rectangle {
                    objectName: "statusDot"
                    Layout.preferredWidth: 8
                    Layout.preferredHeight: 8
                    radius: 4
                    color: card.stateColor
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.minimumWidth: 0
                    spacing: 2
                    Text {
                        // A folder name and its path are cut when long.
                        readonly property bool mayElide: true
                        objectName: "folderName"
                        Layout.fillWidth: true
                        text: card.name
                        font: VellAppearance.font(13, Font.DemiBold)
                        color: pane.p.text
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                    }
                    Text {
                        // A folder name and its path are cut when long.
                        readonly property bool mayElide: true
                        objectName: "folderPath"
                        Layout.fillWidth: true
                        text: card.path
                        font: VellAppearance.monospaceFont(10.5)
                        color: pane.p.faint
                        textFormat: Text.PlainText
                        elide: Text.ElideMiddle
                        maximumLineCount: 1
                    }
                }

                Item { Layout.preferredWidth: 8 }

                Text {
                    objectName: "stateLabel"
                    text: card.stateLabel
                    font: VellAppearance.font(10.5, Font.Medium)
                    color: card.stateColor
                    textFormat: Text.PlainText
                }

                VellSwitch {
                    objectName: "enabledSwitch"
                    focusPolicy: card.isCurrent || activeFocus ? Qt.TabFocus : Qt.NoFocus
                    checked: card.isEnabled
                    Accessible.name: card.name
                    onToggled: {
                        pane.manager.setEnabled(card.folderId, checked)
                        checked = Qt.binding(() => card.isEnabled)
                    }
                }

                VellButtonBase {
                    id: removeButton
                    objectName: "removeButton"
                    implicitWidth: 20
                    implicitHeight: 20
                    focusPolicy: card.isCurrent || activeFocus ? Qt.TabFocus : Qt.NoFocus
                    focusRing.cornerRadius: 4
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTranslate("Zendrel", "Remove folder")
                    onClicked: pane.manager.removeFolder(card.folderId)
                    contentItem: Item {
                        VellIcon {
                            anchors.centerIn: parent
                            name: "trash"
                            size: 12
                            color: pane.p.faint
                        }
                    }
                }
            }

            Text {
                objectName: "stateDetail"
                visible: card.stateDetail.length > 0
                Layout.fillWidth: true
                Layout.topMargin: 9
                text: card.stateDetail
                font: VellAppearance.font(10.5)
                color: pane.p.error
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 11
                spacing: 14

                PickerMenu {
                    objectName: "profileMenu"
                    tabStop: card.isCurrent
                    title: qsTranslate("Zendrel", "Profile")
                    currentText: card.profileDisplayName
                    onOpening: {
                        options = pane.manager.profileOptions().map(profile => ({
                            value: profile.name, text: profile.displayName }))
                    }
                    onPicked: value => pane.manager.setProfile(card.folderId, value)
                }
                PickerMenu {
                    objectName: "outputMenu"
                    tabStop: card.isCurrent
                    title: qsTranslate("Zendrel", "Output")
                    currentText: card.outputLabel
                    onOpening: {
                        options = pane.manager.outputOptions().map(mode => ({ value: mode.value, text: mode.label }))
                    }
                    onPicked: value => pane.manager.setOutput(card.folderId, value)
                }
                Item { Layout.fillWidth: true }
            }

            RowLayout {
                objectName: "activityLine"
                visible: card.activityText.length > 0
                Layout.fillWidth: true
                Layout.topMargin: 9
                spacing: 6

                VellIcon {
                    name: "clock.arrow.circlepath"
                    size: 9
                    color: pane.p.faint
                }
                Text {
                    objectName: "activityText"
                    Layout.fillWidth: true
                    // Names a file, which is cut in the middle when long.
                    readonly property bool mayElide: true
                    text: card.activityText
                    font: VellAppearance.font(10.5)
                    color: pane.p.subtext
                    textFormat: Text.PlainText
                    elide: Text.ElideMiddle
                    maximumLineCount: 1
                }
            }
        }
    }

    ColumnLayout {
        id: content

        x: 26
        y: 22
        width: pane.width - 52
        spacing: 0

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            Text {
                text: qsTranslate("Zendrel", "Watch folders")
                font: VellAppearance.font(16, Font.Bold)
                color: pane.p.text
                textFormat: Text.PlainText
            }
            Text {
                Layout.fillWidth: true
                text: qsTranslate("Zendrel", "Drop or save images into a watched folder and Zendrel compresses them automatically — on device, nothing uploaded.")
                font: VellAppearance.font(11.5)
                color: pane.p.faint
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
            }
        }

        Item { Layout.preferredHeight: 16 }

        Item {
            objectName: "emptyState"
            visible: folderList.count === 0
            Layout.fillWidth: true
            implicitHeight: emptyRow.implicitHeight + 36

            Rectangle {
                anchors.fill: parent
                radius: 10
                color: pane.p.track
                opacity: 0.5
            }
            RowLayout {
                id: emptyRow
                x: 14
                y: 18
                width: parent.width - 28
                spacing: 10
                VellIcon {
                    name: "folder.badge.gearshape"
                    size: 16
                    color: pane.p.faint
                }
                Text {
                    Layout.fillWidth: true
                    text: qsTranslate("Zendrel", "No folders watched yet.")
                    font: VellAppearance.font(12.5)
                    color: pane.p.subtext
                    textFormat: Text.PlainText
                }
            }
        }

        // The cards: one stop of Tab, the control under them.
        Item {
            visible: folderList.count > 0
            Layout.fillWidth: true
            implicitHeight: cards.implicitHeight

            ListStop {
                id: folderListFocus

                objectName: "folderList"
                anchors.fill: parent
                cursor: folderCursor
                Accessible.role: Accessible.List
                Accessible.name: qsTranslate("Zendrel", "Watch folders")
            }

            ColumnLayout {
                id: cards
                width: parent.width
                spacing: 10

                Repeater {
                    id: folderList
                    model: pane.manager.folders
                    delegate: FolderCard {}
                }
            }
        }

        VellControlButton {
            id: addButton

            objectName: "addFolderButton"
            Layout.topMargin: 14
            text: qsTranslate("Zendrel", "Add Folder…")
            font: VellAppearance.font(12.5, Font.Medium)
            implicitWidth: addRow.implicitWidth + leftPadding + rightPadding
            onClicked: pane.manager.chooseFolder()

            contentItem: Item {
                implicitWidth: addRow.implicitWidth
                implicitHeight: addRow.implicitHeight
                RowLayout {
                    id: addRow
                    anchors.centerIn: parent
                    spacing: 5
                    VellIcon {
                        name: "plus"
                        size: 11
                        color: addButton.p.text
                        weight: Font.Medium
                    }
                    Text {
                        text: addButton.text
                        font: addButton.font
                        color: addButton.p.text
                        textFormat: Text.PlainText
                    }
                }
            }
        }

        Item { Layout.preferredHeight: 22 }
    }

    ListCursor {
        id: folderCursor
        model: pane.manager.folders
        idRole: "folderId"
        mode: ListCursor.NoSelection
        onCurrentRowChanged: revealFocus.reveal(folderList.itemAt(currentRow))
    }

    VellRevealFocus {
        id: revealFocus
        flickable: pane
    }
}
