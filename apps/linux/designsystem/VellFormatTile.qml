import QtQuick
import QtQuick.Shapes

// A rounded square filled with a format's two-colour gradient, from the top-leading to the bottom-trailing corner
// (the two tints the application gives each format). Children are drawn over it.
Item {
    id: tile

    required property color firstColor
    required property color secondColor
    property real radius: 7

    implicitWidth: 34
    implicitHeight: 34

    VellShapeLoader {
        anchors.fill: parent
        sourceComponent: Shape {
            antialiasing: true
            // Drawn through a texture so that a list scrolling the tile out of view clips it with every renderer.
            layer.enabled: true
            layer.samples: 4
            layer.smooth: true

            ShapePath {
                id: outline
                readonly property real r: Math.min(tile.radius, tile.width / 2, tile.height / 2)

                strokeWidth: -1
                strokeColor: "transparent"
                fillGradient: LinearGradient {
                    x1: 0
                    y1: 0
                    x2: tile.width
                    y2: tile.height
                    GradientStop { position: 0; color: tile.firstColor }
                    GradientStop { position: 1; color: tile.secondColor }
                }
                startX: r
                startY: 0
                PathLine { x: tile.width - outline.r; y: 0 }
                PathArc { x: tile.width; y: outline.r; radiusX: outline.r; radiusY: outline.r }
                PathLine { x: tile.width; y: tile.height - outline.r }
                PathArc { x: tile.width - outline.r; y: tile.height; radiusX: outline.r; radiusY: outline.r }
                PathLine { x: outline.r; y: tile.height }
                PathArc { x: 0; y: tile.height - outline.r; radiusX: outline.r; radiusY: outline.r }
                PathLine { x: 0; y: outline.r }
                PathArc { x: outline.r; y: 0; radiusX: outline.r; radiusY: outline.r }
            }
        }
    }
}
