import QtQuick
import QtQuick.Shapes

// A small spinning arc: the progress mark in the tile of a file being compressed.
Item {
    id: spinner

    property color color: "white"

    implicitWidth: 16
    implicitHeight: 16
    Accessible.ignored: true

    Shape {
        anchors.fill: parent
        antialiasing: true
        layer.enabled: true
        layer.smooth: true
        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: 900
            loops: Animation.Infinite
            running: spinner.visible
        }

        ShapePath {
            strokeColor: spinner.color
            strokeWidth: 2
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: spinner.width / 2
                centerY: spinner.height / 2
                radiusX: spinner.width / 2 - 1.5
                radiusY: spinner.height / 2 - 1.5
                startAngle: -90
                sweepAngle: 270
            }
        }
    }
}
