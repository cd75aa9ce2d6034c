import QtQuick
import Zendrel.DesignSystem

// A segmented picker: one text segment per option on a shared track; the selected one is raised on a tile.
// `options` is a list of { value, label } (labels shown verbatim, values distinct). A click selects its option
// (also when it already is selected) and emits activated(value). With `enabled` false it is drawn at half opacity
// and no segment reacts. Each segment is a stop of Tab (a click does not take the focus) with a focus ring; Space or
// Return selects it. A screen reader hears each segment as a radio button, checked for the selected option
// (VellChoiceButton).
Rectangle {
    id: control

    property var options: []
    property var selection
    signal activated(var value)

    readonly property VellPalette p: VellTheme.palette

    implicitWidth: segments.implicitWidth + 4
    implicitHeight: segments.implicitHeight + 4
    radius: 8
    color: p.track
    opacity: enabled ? 1 : 0.5

    Row {
        id: segments
        x: 2
        y: 2
        spacing: 0

        Repeater {
            model: control.options

            delegate: VellChoiceButton {
                id: segment

                required property var modelData

                objectName: "segment." + modelData.value
                y: (segments.height - height) / 2
                text: modelData.label
                leftPadding: 12
                rightPadding: 12
                topPadding: 5
                bottomPadding: 5
                implicitWidth: implicitContentWidth + leftPadding + rightPadding
                implicitHeight: implicitContentHeight + topPadding + bottomPadding
                font: VellAppearance.font(11.5, selected ? Font.DemiBold : Font.Normal)
                selected: control.selection === modelData.value
                focusRing.cornerRadius: 6

                onClicked: {
                    control.selection = modelData.value
                    control.activated(modelData.value)
                }

                contentItem: Text {
                    text: segment.text
                    textFormat: Text.PlainText
                    font: segment.font
                    color: segment.selected ? control.p.text : control.p.subtext
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }

                background: Item {
                    Rectangle {
                        visible: segment.selected
                        y: 1
                        width: parent.width
                        height: parent.height
                        radius: 6
                        color: Qt.rgba(0, 0, 0, 0.14)
                    }
                    Rectangle {
                        objectName: "tile"
                        visible: segment.selected
                        anchors.fill: parent
                        radius: 6
                        color: control.p.control
                    }
                }
            }
        }
    }
}
