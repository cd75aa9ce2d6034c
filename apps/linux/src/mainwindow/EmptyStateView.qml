import QtQuick
import QtQuick.Shapes
import Zendrel
import Zendrel.DesignSystem

// What the window shows while the list is empty: one large drop zone with the logo, an invitation, a button for
// the open panel, the pills of what a drop will do and the accepted formats. A click anywhere in the zone, its
// margin included, that is not on one of its two buttons opens the open panel too.
Item {
    id: zone

    property MainViewModel model
    property OutputSettings settings
    // Whether the selected profile encodes lossily (the first pill).
    property bool profileLossy: false
    // The accepted formats, as the line under the title names them (the model's list by default).
    property string formatsText: model ? model.acceptedFormatsText : ""

    signal chooseRequested()

    readonly property VellPalette p: VellTheme.palette
    readonly property bool reduceMotion: VellAppearance.reduceMotion
    readonly property string output: model ? model.output : "keepCopy"
    readonly property list<string> pills: {
        //: Pill: the selected profile re-encodes with loss ("Lossy") or keeps every pixel ("Lossless").
        const list = [zone.profileLossy ? qsTranslate("Zendrel", "Lossy") : qsTranslate("Zendrel", "Lossless")]
        if (settings) {
            const metadata = settings.metadataChoices.find(choice => choice.value === settings.metadata)
            list.push(settings.choiceTexts[output].summary)
            list.push(metadata ? metadata.summary : "")
            if (settings.preserveDates) list.push(qsTranslate("Zendrel", "Original dates"))
        }
        return list
    }

    Accessible.role: Accessible.Pane
    Accessible.name: title.text

    MouseArea {
        objectName: "zoneClick"
        anchors.fill: parent
        cursorShape: Qt.PointingHandCursor
        onClicked: zone.chooseRequested()
    }

    // The dashed zone, 18 inside the view's edge.
    Shape {
        id: dashes
        x: 18
        y: 18
        width: zone.width - 36
        height: zone.height - 36
        antialiasing: true

        ShapePath {
            fillColor: zone.p.dropBg
            strokeColor: zone.p.dropBorder
            strokeWidth: 2
            strokeStyle: ShapePath.DashLine
            // In units of the stroke width: dashes of 7, gaps of 6.
            dashPattern: [3.5, 3]
            capStyle: ShapePath.FlatCap
            joinStyle: ShapePath.MiterJoin
            miterLimit: 10
            startX: 1 + 16
            startY: 1
            PathLine { x: dashes.width - 1 - 16; y: 1 }
            PathArc { x: dashes.width - 1; y: 1 + 16; radiusX: 15; radiusY: 15 }
            PathLine { x: dashes.width - 1; y: dashes.height - 1 - 16 }
            PathArc { x: dashes.width - 1 - 16; y: dashes.height - 1; radiusX: 15; radiusY: 15 }
            PathLine { x: 1 + 16; y: dashes.height - 1 }
            PathArc { x: 1; y: dashes.height - 1 - 16; radiusX: 15; radiusY: 15 }
            PathLine { x: 1; y: 1 + 16 }
            PathArc { x: 1 + 16; y: 1; radiusX: 15; radiusY: 15 }
        }
    }

    Column {
        id: content
        anchors.centerIn: dashes
        width: Math.min(dashes.width - 36, 560)
        spacing: 0

        Item {
            id: tile
            objectName: "logoTile"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 74
            height: 74
            Accessible.ignored: true
            // Breathes between 1 and 1.04 and back (2.6 s each way, ease in and out) while someone can see it: the
            // window shown and active. Still under reduced motion. Every step of the breath redraws the whole
            // window, so it takes ten steps a second, not one per frame: a step moves the tile's edge by a tenth of
            // a pixel at most, which the eye cannot tell from a smooth breath.
            readonly property bool breathing: !zone.reduceMotion && zone.visible && zone.Window.active
            // Where in the breath the tile is, in milliseconds (a whole breath is 5200); it rests where it stopped.
            property int breath: 0
            readonly property real tileScale: {
                const half = 2600
                const t = breath <= half ? breath / half : (2 * half - breath) / half
                const eased = t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t)
                return 1 + 0.04 * eased
            }
            scale: zone.reduceMotion ? 1 : tileScale

            Timer {
                objectName: "breathing"
                interval: 100
                repeat: true
                running: tile.breathing
                onTriggered: tile.breath = (tile.breath + interval) % 5200
            }

            SoftShadow {
                anchors.fill: parent
                radius: 19
                blur: 13
                offsetY: 10
                color: Qt.rgba(zone.p.accent.r, zone.p.accent.g, zone.p.accent.b, 0.5)
            }
            Rectangle {
                anchors.fill: parent
                radius: 19
                gradient: Gradient {
                    GradientStop { position: 0; color: zone.p.accent }
                    GradientStop { position: 1; color: zone.p.gold }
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

        Item { width: 1; height: 22 }
        Text {
            id: title
            objectName: "emptyTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTranslate("Zendrel", "Drop images to compress")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: VellAppearance.font(21, Font.Bold, -0.3)
            color: zone.p.text
        }
        Item { width: 1; height: 8 }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            //: Under the drop title: images are processed on this computer and never sent anywhere.
            text: qsTranslate("Zendrel", "On-device · nothing uploaded")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: VellAppearance.font(13)
            color: zone.p.subtext
        }
        Item { width: 1; height: 22 }
        VellControlButton {
            objectName: "chooseFilesButton"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTranslate("Zendrel", "or choose files…")
            Accessible.description: qsTranslate("Zendrel", "Open a file picker to choose images to compress")
            onClicked: zone.chooseRequested()
        }
        Item { width: 1; height: 30 }
        Column {
            objectName: "summary"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width, 520)
            spacing: 9
            Accessible.role: Accessible.Grouping
            Accessible.name: qsTranslate("Zendrel", "When you drop")

            VellSectionHeader {
                anchors.horizontalCenter: parent.horizontalCenter
                title: qsTranslate("Zendrel", "When you drop")
            }
            PillFlow {
                id: pillFlow
                objectName: "pillFlow"
                width: parent.width
                spacing: 7

                Repeater {
                    model: zone.pills
                    Rectangle {
                        required property string modelData
                        objectName: "pill"
                        implicitWidth: pillText.implicitWidth + 20
                        implicitHeight: pillText.implicitHeight + 8
                        radius: height / 2
                        color: zone.p.badgeBg
                        Accessible.role: Accessible.StaticText
                        Accessible.name: modelData
                        Text {
                            id: pillText
                            anchors.centerIn: parent
                            text: parent.modelData
                            textFormat: Text.PlainText
                            font: VellAppearance.font(12, Font.Medium)
                            color: zone.p.badgeText
                        }
                    }
                }
                VellLinkButton {
                    objectName: "changeLink"
                    topPadding: 3
                    bottomPadding: 3
                    //: Link that opens the output settings popover.
                    text: qsTranslate("Zendrel", "Change…")
                    font: VellAppearance.font(12, Font.Medium)
                    onClicked: zone.model.showOutputPanel = true
                }
            }
        }
        Item { width: 1; height: 26 }
        Text {
            objectName: "formatLine"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: zone.formatsText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: VellAppearance.monospaceFont(10.5)
            color: zone.p.faint
        }
    }
}
