import QtQuick
import QtQuick.Layouts
import Zendrel
import Zendrel.DesignSystem

// The profile manager: a title bar with the commands, the profile list and the editor of the selected profile.
// The host makes a fresh ProfilesViewModel for every presentation and closes the sheet on done(). Profiles are
// stored when the user leaves a draft (a row click, New profile, Duplicate) and on Done; closing any other way
// stores nothing.
//
// By keyboard: Tab walks the title bar's buttons, the profile list (one stop: the arrows, Home and End choose a
// profile, as a click does; the Menu key and Shift+F10 open the row menu at the current profile, as a right click on
// a row does; Delete deletes it), "New profile", the format tabs and the editor's controls; Ctrl+Tab and its partners
// step through the format tabs from anywhere in the view, and Return (where no button takes it) is Done. A delete
// asked by keys leaves the focus on the list, with its ring on the profile that took the deleted one's place.
Rectangle {
    id: view

    required property ProfilesViewModel model
    signal done()

    readonly property VellPalette p: VellTheme.palette
    readonly property color lossyMark: VellAppearance.hexColor("#5B8DEF")

    function finish() {
        model.saveSelected()
        done()
    }

    // Deletes the selected profile; asked by keys, the list takes the focus with its ring on the profile now current
    // (the title bar's button may be gone with the deleted profile).
    function deleteSelected(byKeys: bool) {
        model.deleteSelected()
        if (!byKeys) return
        profileList.forceActiveFocus(Qt.TabFocusReason)
        profileList.focusReason = Qt.TabFocusReason
    }

    // The row menu for the profile of `row` (made current and selected first, as a click does), at x, y in it.
    function openRowMenu(row: Item, x: real, y: real) {
        if (!row) return
        rowMenu.popup(row, x, y)
    }

    implicitWidth: 700
    implicitHeight: 520
    color: p.bg
    radius: 13
    clip: true
    focus: true

    VellViewKeys.onDefaultAction: finish()
    VellViewKeys.tabCount: editor.visible ? editor.formats.length : 0
    VellViewKeys.currentTab: editor.formatIndex
    VellViewKeys.onTabRequested: index => editor.showFormat(index, Qt.TabFocusReason)

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            objectName: "titleBar"
            Layout.fillWidth: true
            Layout.preferredHeight: 48
            color: view.p.toolbar

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 14
                anchors.rightMargin: 14
                spacing: 12

                Text {
                    text: qsTranslate("Zendrel", "Profiles")
                    textFormat: Text.PlainText
                    font: VellAppearance.font(13, Font.DemiBold)
                    color: view.p.text
                }
                Item { Layout.fillWidth: true }
                VellControlButton {
                    objectName: "deleteButton"
                    visible: view.model.canDelete
                    text: view.model.deleteButtonTitle
                    onClicked: view.deleteSelected(activeFocus)
                }
                VellControlButton {
                    objectName: "duplicateButton"
                    text: qsTranslate("Zendrel", "Duplicate")
                    onClicked: view.model.duplicateSelected()
                }
                VellPrimaryButton {
                    objectName: "doneButton"
                    text: qsTranslate("Zendrel", "Done")
                    onClicked: view.finish()
                }
            }

            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 0.5
                color: view.p.border
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            Rectangle {
                objectName: "sidebar"
                Layout.preferredWidth: 184
                Layout.fillHeight: true
                color: view.p.sidebar

                // Scrolls when a long profiles file gives more rows than fit.
                Flickable {
                    id: sidebarScroll
                    anchors.fill: parent
                    anchors.leftMargin: 9
                    anchors.rightMargin: 9
                    anchors.topMargin: 12
                    anchors.bottomMargin: 12
                    contentHeight: rows.implicitHeight
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds

                    ColumnLayout {
                        id: rows
                        width: parent.width
                        spacing: 4

                        VellSectionHeader {
                            Layout.leftMargin: 8
                            Layout.rightMargin: 8
                            Layout.bottomMargin: 4
                            title: qsTranslate("Zendrel", "Profiles")
                        }

                        // The profiles: one stop of Tab, the control under the rows.
                        Item {
                            Layout.fillWidth: true
                            implicitHeight: profileColumn.implicitHeight

                            ListStop {
                                id: profileList
                                objectName: "profileList"
                                anchors.fill: parent
                                cursor: profileCursor
                                Accessible.role: Accessible.List
                                Accessible.name: qsTranslate("Zendrel", "Profiles")
                            }

                            ColumnLayout {
                                id: profileColumn
                                width: parent.width
                                spacing: 4

                                Repeater {
                                    id: profileRows
                                    model: view.model.drafts
                                    delegate: Rectangle {
                                        id: row

                                        required property string draftId
                                        required property string displayName
                                        required property bool isPreset
                                        required property bool lossyMark
                                        required property int index
                                        readonly property bool selected: view.model.selectedId === draftId

                                        objectName: "row." + displayName
                                        Layout.fillWidth: true
                                        implicitHeight: rowContent.implicitHeight + 16
                                        radius: 8
                                        color: selected ? view.p.proBg : "transparent"

                                        Accessible.role: Accessible.ListItem
                                        Accessible.name: displayName
                                        Accessible.selectable: true
                                        Accessible.selected: selected

                                        VellFocusRing {
                                            control: profileList
                                            shown: profileList.ringsRow(row.index)
                                            outset: 0
                                        }

                                        RowLayout {
                                            id: rowContent
                                            anchors.fill: parent
                                            anchors.leftMargin: 9
                                            anchors.rightMargin: 9
                                            spacing: 9

                                            Rectangle {
                                                objectName: "mark"
                                                Layout.preferredWidth: 9
                                                Layout.preferredHeight: 9
                                                radius: 3
                                                color: row.selected ? view.p.accent
                                                                    : row.lossyMark ? view.lossyMark : view.p.goodDot
                                            }
                                            ColumnLayout {
                                                spacing: 1
                                                Layout.fillWidth: true
                                                // A name the user typed is cut at the end when it is long; a preset's
                                                // (translated) name is read whole: it wraps between its words, and is
                                                // drawn smaller when one word is wider than the column.
                                                Text {
                                                    readonly property bool mayElide: !row.isPreset
                                                    readonly property int weight: row.selected ? Font.DemiBold : Font.Normal
                                                    objectName: "name"
                                                    Layout.fillWidth: true
                                                    text: row.displayName
                                                    textFormat: Text.PlainText
                                                    elide: row.isPreset ? Text.ElideNone : Text.ElideRight
                                                    wrapMode: row.isPreset ? Text.WordWrap : Text.NoWrap
                                                    font: row.isPreset ? VellAppearance.fontFittingWords(text, width, 12.5, weight)
                                                                       : VellAppearance.font(12.5, weight)
                                                    color: view.p.text
                                                }
                                                Text {
                                                    text: row.isPreset ? qsTranslate("Zendrel", "Preset") : qsTranslate("Zendrel", "Custom")
                                                    textFormat: Text.PlainText
                                                    font: VellAppearance.font(10)
                                                    color: view.p.faint
                                                }
                                            }
                                            VellIcon {
                                                visible: row.isPreset
                                                Layout.leftMargin: 4
                                                name: "lock"
                                                size: 10
                                                color: view.p.faint
                                            }
                                        }

                                        TapHandler {
                                            onTapped: {
                                                profileList.forceActiveFocus(Qt.MouseFocusReason)
                                                profileCursor.click(row.index, 0)
                                            }
                                        }
                                        TapHandler {
                                            id: rightTap
                                            acceptedButtons: Qt.RightButton
                                            onTapped: {
                                                profileList.forceActiveFocus(Qt.MouseFocusReason)
                                                profileCursor.click(row.index, 0)
                                                view.openRowMenu(row, rightTap.point.position.x,
                                                                 rightTap.point.position.y)
                                            }
                                        }
                                    }
                                }
                            }
                        }

                        VellButtonBase {
                            id: newProfileButton
                            objectName: "newProfileButton"
                            Layout.fillWidth: true
                            Layout.topMargin: 6
                            implicitHeight: newLabel.implicitHeight + 18
                            text: qsTranslate("Zendrel", "New profile")
                            // Inside the dashed outline.
                            focusRing.outset: 0
                            Accessible.role: Accessible.Button
                            Accessible.name: text
                            onClicked: view.model.addProfile()

                            // The dashed outline, 4 on and 3 off.
                            background: Canvas {
                                readonly property color stroke: view.p.border
                                onStrokeChanged: requestPaint()
                                onPaint: {
                                    const ctx = getContext("2d")
                                    ctx.reset()
                                    ctx.strokeStyle = stroke
                                    ctx.lineWidth = 1
                                    ctx.setLineDash([4, 3])
                                    const r = 8
                                    const w = width - 1
                                    const h = height - 1
                                    ctx.beginPath()
                                    ctx.moveTo(0.5 + r, 0.5)
                                    ctx.arcTo(0.5 + w, 0.5, 0.5 + w, 0.5 + h, r)
                                    ctx.arcTo(0.5 + w, 0.5 + h, 0.5, 0.5 + h, r)
                                    ctx.arcTo(0.5, 0.5 + h, 0.5, 0.5, r)
                                    ctx.arcTo(0.5, 0.5, 0.5 + w, 0.5, r)
                                    ctx.closePath()
                                    ctx.stroke()
                                }
                            }

                            contentItem: Item {
                                implicitHeight: newLabel.implicitHeight
                                RowLayout {
                                    id: newLabel
                                    anchors.fill: parent
                                    anchors.leftMargin: 9
                                    anchors.rightMargin: 9
                                    spacing: 8
                                    VellIcon {
                                        name: "plus"
                                        size: 11
                                        weight: Font.DemiBold
                                        color: view.p.faint
                                    }
                                    Text {
                                        Layout.fillWidth: true
                                        text: newProfileButton.text
                                        textFormat: Text.PlainText
                                        font: VellAppearance.font(11.5)
                                        color: view.p.faint
                                    }
                                }
                            }
                        }
                    }
                }
            }

            Rectangle {
                Layout.preferredWidth: 0.5
                Layout.fillHeight: true
                color: view.p.border
            }

            ProfileEditor {
                id: editor
                objectName: "editor"
                visible: view.model.selectedIndex >= 0
                Layout.fillWidth: true
                Layout.fillHeight: true
                editor: view.model.editor
            }
        }
    }

    ListCursor {
        id: profileCursor
        model: view.model.drafts
        idRole: "draftId"
        mode: ListCursor.SingleSelection
        selection: view.model.selectedId.length > 0 ? [view.model.selectedId] : []
        hasMenu: true
        canRemove: view.model.canDelete
        onSelectRequested: ids => view.model.selectDraft(ids[0])
        onCurrentRowChanged: revealSidebar.reveal(profileRows.itemAt(currentRow))
        onRemoveRequested: view.deleteSelected(true)
        // The menu at the current profile, under its name, as a right click there would open it.
        onMenuRequested: row => {
            const item = profileRows.itemAt(row)
            revealSidebar.reveal(item)
            if (item) view.openRowMenu(item, 24, item.height - 4)
        }
    }

    // The commands of the title bar for the current profile.
    VellMenu {
        id: rowMenu
        objectName: "rowMenu"

        VellMenuItem {
            objectName: "duplicateItem"
            text: qsTranslate("Zendrel", "Duplicate")
            iconName: "doc.on.doc"
            onTriggered: view.model.duplicateSelected()
        }
        VellMenuSeparator {}
        VellMenuItem {
            objectName: "deleteItem"
            text: view.model.deleteButtonTitle
            iconName: "trash"
            destructive: true
            enabled: view.model.canDelete
            onTriggered: view.model.deleteSelected()
        }
    }

    VellFocusReturn {
        popup: rowMenu
        control: profileList
    }

    VellRevealFocus {
        id: revealSidebar
        flickable: sidebarScroll
    }
}
