import QtQuick

// A blurred drop shadow under a rounded rectangle, drawn as a few widening translucent layers (Qt 6.4 has no blur
// effect without an extra module). Place it before the shape it belongs to, filling the same rectangle.
Item {
    id: shadow

    property color color: "black"
    property real radius: 8      // corner radius of the shape
    property real blur: 12       // how far the shadow spreads
    property real offsetX: 0
    property real offsetY: 0

    readonly property int layers: 6

    Repeater {
        model: shadow.layers

        Rectangle {
            required property int index

            readonly property real spread: shadow.blur * (index + 1) / shadow.layers

            x: shadow.offsetX - spread / 2
            y: shadow.offsetY - spread / 2
            width: shadow.width + spread
            height: shadow.height + spread
            radius: shadow.radius + spread / 2
            color: Qt.rgba(shadow.color.r, shadow.color.g, shadow.color.b, shadow.color.a / shadow.layers)
        }
    }
}
