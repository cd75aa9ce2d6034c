import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Shapes
import Zendrel
import Zendrel.DesignSystem

// The About sheet's content: the mark, name and version, what the program is, links, the acknowledgements that
// fold out and a footer; 424 wide, as tall as its content. Given less height than that (the acknowledgements open in
// a small window), everything but the close button scrolls, with a scroll bar. Tab reaches the three links, the
// acknowledgements and the close button (Space or Return acts), and the sheet scrolls to the one it reaches. A link
// opens through LinkOpener, which tells the user when nothing opened it. The main window shows it in a sheet that
// makes it anew for every opening (so the acknowledgements start folded) and closes it on Escape or on
// dismissRequested().
Item {
    id: sheet

    property bool showCredits: false
    readonly property VellPalette p: VellTheme.palette

    signal dismissRequested()

    // Opening the acknowledgements brings them into view when the sheet scrolls (once they are laid out).
    property bool revealCredits: false
    onShowCreditsChanged: revealCredits = showCredits

    implicitWidth: 424
    implicitHeight: column.implicitHeight

    Rectangle {
        anchors.fill: parent
        radius: 16
        color: sheet.p.bg
    }

    Item {
        anchors.fill: parent
        clip: true

        Flickable {
            id: scroller
            objectName: "scroller"
            anchors.fill: parent
            contentWidth: width
            contentHeight: column.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            onContentHeightChanged: {
                if (!sheet.revealCredits) return
                sheet.revealCredits = false
                contentY = Math.max(0, contentHeight - height)
            }
            ScrollBar.vertical: ScrollBar {
                policy: scroller.contentHeight > scroller.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
            }

            ColumnLayout {
                id: column
                width: parent.width
                spacing: 0

                // Header
                Rectangle {
                    Layout.fillWidth: true
                    Layout.preferredHeight: header.implicitHeight + 30 + 22
                    color: sheet.p.toolbar
                    radius: 16

                    Rectangle {
                        // Square lower corners under the rounded top.
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        height: 16
                        color: sheet.p.toolbar
                    }

                    ColumnLayout {
                        id: header
                        anchors.top: parent.top
                        anchors.topMargin: 30
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: parent.width
                        spacing: 0

                        Item {
                            Layout.alignment: Qt.AlignHCenter
                            implicitWidth: 68
                            implicitHeight: 68

                            Rectangle {
                                // The shadow the icon casts.
                                x: 0
                                y: 8
                                width: 68
                                height: 68
                                radius: 18
                                color: sheet.p.accent
                                opacity: 0.25
                            }

                            VellShapeLoader {
                                anchors.fill: parent
                                sourceComponent: Shape {
                                    objectName: "icon"
                                    antialiasing: true
                                    layer.enabled: true
                                    layer.samples: 4

                                    // A 68 x 68 tile with corners of radius 18, shaded from the top-left to the bottom-right.
                                    ShapePath {
                                        strokeWidth: -1
                                        fillGradient: LinearGradient {
                                            x1: 0; y1: 0; x2: 68; y2: 68
                                            GradientStop { position: 0; color: sheet.p.accent }
                                            GradientStop { position: 1; color: sheet.p.gold }
                                        }
                                        startX: 18; startY: 0
                                        PathLine { x: 50; y: 0 }
                                        PathArc { x: 68; y: 18; radiusX: 18; radiusY: 18 }
                                        PathLine { x: 68; y: 50 }
                                        PathArc { x: 50; y: 68; radiusX: 18; radiusY: 18 }
                                        PathLine { x: 18; y: 68 }
                                        PathArc { x: 0; y: 50; radiusX: 18; radiusY: 18 }
                                        PathLine { x: 0; y: 18 }
                                        PathArc { x: 18; y: 0; radiusX: 18; radiusY: 18 }
                                    }
                                }
                            }

                            GemMark {
                                anchors.centerIn: parent
                                width: 38
                                height: 38
                                fill: "white"
                                facet: Qt.rgba(150 / 255, 55 / 255, 8 / 255, 0.32)
                                facetWidth: 1
                            }
                        }

                        Text {
                            Layout.alignment: Qt.AlignHCenter
                            Layout.topMargin: 14
                            text: "Zendrel"
                            textFormat: Text.PlainText
                            font: VellAppearance.font(24, Font.Black)
                            color: sheet.p.text
                        }

                        TextEdit {
                            objectName: "version"
                            Layout.alignment: Qt.AlignHCenter
                            Layout.topMargin: 4
                            text: AboutInfo.versionText
                            readOnly: true
                            selectByMouse: true
                            textFormat: TextEdit.PlainText
                            font: VellAppearance.monospaceFont(11.5)
                            color: sheet.p.faint
                            selectionColor: sheet.p.accent
                        }

                        Text {
                            Layout.alignment: Qt.AlignHCenter
                            Layout.topMargin: 12
                            text: qsTranslate("Zendrel", "Your images, lighter. Effortlessly.")
                            font: VellAppearance.font(13, Font.Medium)
                            color: sheet.p.text
                        }

                        Text {
                            objectName: "description"
                            Layout.fillWidth: true
                            Layout.topMargin: 7
                            Layout.leftMargin: 30
                            Layout.rightMargin: 30
                            text: qsTranslate("Zendrel", "Native image compression for Linux. Lossless by default, with modern formats and reusable profiles — 100% on this computer.")
                            wrapMode: Text.Wrap
                            horizontalAlignment: Text.AlignHCenter
                            lineHeightMode: Text.FixedHeight
                            lineHeight: font.pixelSize + 6
                            font: VellAppearance.font(12)
                            color: sheet.p.subtext
                        }

                        Row {
                            Layout.alignment: Qt.AlignHCenter
                            Layout.topMargin: 14
                            spacing: 7

                            Repeater {
                                model: [qsTranslate("Zendrel", "On-device"), qsTranslate("Zendrel", "No cloud"), qsTranslate("Zendrel", "No tracking")]

                                Rectangle {
                                    required property string modelData
                                    implicitWidth: pillText.implicitWidth + 18
                                    implicitHeight: pillText.implicitHeight + 8
                                    radius: height / 2
                                    color: sheet.p.control
                                    border.width: 0.5
                                    border.color: sheet.p.border

                                    Text {
                                        id: pillText
                                        anchors.centerIn: parent
                                        text: modelData
                                        font: VellAppearance.font(10.5, Font.DemiBold)
                                        color: sheet.p.subtext
                                    }
                                }
                            }
                        }
                    }
                }

                Rectangle { Layout.fillWidth: true; Layout.preferredHeight: 1; color: sheet.p.border }

                // Links
                Rectangle {
                    Layout.fillWidth: true
                    Layout.preferredHeight: links.implicitHeight + 26
                    color: sheet.p.toolbar

                    RowLayout {
                        id: links
                        anchors.fill: parent
                        anchors.topMargin: 13
                        anchors.bottomMargin: 13
                        // The scroll bar stands over the content's edge: the last link keeps clear of it.
                        anchors.rightMargin: scroller.ScrollBar.vertical.visible ? scroller.ScrollBar.vertical.width : 0
                        spacing: 0

                        Repeater {
                            model: [
                                { title: qsTranslate("Zendrel", "Website"), url: AboutInfo.websiteUrl },
                                { title: qsTranslate("Zendrel", "Privacy"), url: AboutInfo.privacyUrl },
                                { title: qsTranslate("Zendrel", "Report a problem"), url: AboutInfo.supportUrl }
                            ]

                            RowLayout {
                                required property var modelData
                                required property int index
                                Layout.fillWidth: true
                                Layout.preferredWidth: 1
                                spacing: 0

                                Rectangle {
                                    visible: index > 0
                                    Layout.preferredWidth: 1
                                    Layout.preferredHeight: 16
                                    color: sheet.p.border
                                }

                                // The link's share of the row; the link itself is as wide as its text, which
                                // shrinks to 85 % before it is cut.
                                Item {
                                    Layout.fillWidth: true
                                    implicitHeight: link.implicitHeight

                                    VellLinkButton {
                                        id: link
                                        objectName: "link." + index
                                        anchors.centerIn: parent
                                        // 6 from the cell's edges to the text, 4 of them inside the ring.
                                        width: Math.min(implicitWidth, parent.width - 4)
                                        leftPadding: 4
                                        rightPadding: 4
                                        topPadding: 1
                                        bottomPadding: 1
                                        text: modelData.title
                                        font: VellAppearance.font(11.5, Font.Medium)
                                        focusRing.cornerRadius: 4
                                        onClicked: LinkOpener.open(modelData.url)
                                    }
                                }
                            }
                        }
                    }
                }

                Rectangle { Layout.fillWidth: true; Layout.preferredHeight: 1; color: sheet.p.border }

                // Acknowledgements
                Rectangle {
                    Layout.fillWidth: true
                    Layout.preferredHeight: foldRow.implicitHeight + 24
                    color: sheet.p.toolbar

                    Row {
                        id: foldRow
                        anchors.centerIn: parent
                        spacing: 5

                        Text {
                            text: qsTranslate("Zendrel", "Acknowledgements")
                            font: VellAppearance.font(12, Font.Medium)
                            color: sheet.p.accent
                        }

                        VellIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            name: sheet.showCredits ? "chevron.up" : "chevron.down"
                            size: 8
                            weight: Font.Bold
                            color: sheet.p.accent
                        }
                    }

                    VellButtonBase {
                        id: foldButton
                        objectName: "foldButton"
                        anchors.fill: parent
                        // The ring goes round the title and its chevron, not the whole row.
                        focusRing.x: foldRow.x - 6
                        focusRing.y: foldRow.y - 3
                        focusRing.width: foldRow.width + 12
                        focusRing.height: foldRow.height + 6
                        focusRing.cornerRadius: 4
                        Accessible.role: Accessible.Button
                        Accessible.name: qsTranslate("Zendrel", "Acknowledgements")
                        onClicked: sheet.showCredits = !sheet.showCredits
                        HoverHandler { cursorShape: Qt.PointingHandCursor }
                    }
                }

                Rectangle {
                    visible: credits.visible
                    Layout.fillWidth: true
                    Layout.preferredHeight: 1
                    color: sheet.p.border
                }

                // Shown while folded out and while it fades out after a fold: it goes once it has faded.
                Rectangle {
                    id: credits
                    objectName: "credits"
                    visible: sheet.showCredits || opacity > 0
                    opacity: sheet.showCredits ? 1 : 0
                    Layout.fillWidth: true
                    Layout.preferredHeight: visible ? creditsColumn.implicitHeight + 28 : 0
                    color: sheet.p.bg
                    Behavior on opacity {
                        enabled: !VellAppearance.reduceMotion
                        NumberAnimation { duration: 180; easing.type: Easing.InOutQuad }
                    }

                    ColumnLayout {
                        id: creditsColumn
                        anchors.fill: parent
                        anchors.leftMargin: 24
                        anchors.rightMargin: 24
                        anchors.topMargin: 14
                        anchors.bottomMargin: 14
                        spacing: 0

                        Text {
                            Layout.fillWidth: true
                            Layout.bottomMargin: 8
                            text: qsTranslate("Zendrel", "Built with these open-source components:")
                            wrapMode: Text.Wrap
                            font: VellAppearance.font(11)
                            color: sheet.p.subtext
                        }

                        Repeater {
                            model: AboutInfo.credits

                            RowLayout {
                                required property var modelData
                                Layout.fillWidth: true
                                Layout.topMargin: 3
                                Layout.bottomMargin: 3

                                Text {
                                    Layout.fillWidth: true
                                    text: modelData.name
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight
                                    font: VellAppearance.font(11.5)
                                    color: sheet.p.text
                                }

                                Text {
                                    text: modelData.licence
                                    textFormat: Text.PlainText
                                    font: VellAppearance.monospaceFont(10.5)
                                    color: sheet.p.faint
                                }
                            }
                        }
                    }
                }

                Rectangle { Layout.fillWidth: true; Layout.preferredHeight: 1; color: sheet.p.border }

                Rectangle {
                    Layout.fillWidth: true
                    Layout.preferredHeight: footer.implicitHeight + 30
                    color: sheet.p.toolbar
                    radius: 16

                    Rectangle {
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.top: parent.top
                        height: 16
                        color: sheet.p.toolbar
                    }

                    Text {
                        id: footer
                        anchors.centerIn: parent
                        width: parent.width - 40
                        text: qsTranslate("Zendrel", "All processing stays on your device.")
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        font: VellAppearance.font(10.5)
                        color: sheet.p.faint
                    }
                }
            }

        }

        VellRevealFocus {
            flickable: scroller
        }

        // Close button
        VellButtonBase {
            id: closeButton
            objectName: "closeButton"
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 12
            width: 24
            height: 24
            focusRing.cornerRadius: 12
            Accessible.role: Accessible.Button
            Accessible.name: qsTranslate("Zendrel", "Close")
            onClicked: sheet.dismissRequested()

            background: Rectangle {
                radius: 12
                color: sheet.p.control
                border.width: 0.5
                border.color: sheet.p.border
            }
            contentItem: Item {
                VellIcon {
                    anchors.centerIn: parent
                    name: "xmark"
                    size: 11
                    weight: Font.Bold
                    color: sheet.p.subtext
                }
            }
        }
    }
}
