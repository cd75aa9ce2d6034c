import QtQuick
import QtQuick.Shapes

// The logo: a faceted gem on a 24-unit grid, scaled by the shorter side of the item and drawn from its top-left
// corner. The facet lines keep `facetWidth` at every scale.
Item {
    id: mark

    property color fill: "black"
    property color facet: "white"
    property real facetWidth: 1

    readonly property real scale_: Math.min(width, height) / 24

    implicitWidth: 24
    implicitHeight: 24

    VellShapeLoader {
        sourceComponent: Shape {
            width: mark.width
            height: mark.height
            antialiasing: true
            layer.enabled: true
            layer.samples: 4
            layer.smooth: true

            ShapePath {
                objectName: "body"
                fillColor: mark.fill
                strokeWidth: -1
                scale: Qt.size(mark.scale_, mark.scale_)
                startX: 7
                startY: 4.5
                PathLine { x: 17; y: 4.5 }
                PathLine { x: 20.5; y: 9 }
                PathLine { x: 12; y: 20.5 }
                PathLine { x: 3.5; y: 9 }
                PathLine { x: 7; y: 4.5 }
            }

            ShapePath {
                objectName: "facets"
                fillColor: "transparent"
                strokeColor: mark.facet
                strokeWidth: mark.facetWidth
                capStyle: ShapePath.FlatCap
                joinStyle: ShapePath.RoundJoin
                miterLimit: 10
                scale: Qt.size(mark.scale_, mark.scale_)
                PathMove { x: 3.5; y: 9 }
                PathLine { x: 20.5; y: 9 }
                PathMove { x: 9.5; y: 9 }
                PathLine { x: 12; y: 20.5 }
                PathMove { x: 14.5; y: 9 }
                PathLine { x: 12; y: 20.5 }
            }
        }
    }
}
