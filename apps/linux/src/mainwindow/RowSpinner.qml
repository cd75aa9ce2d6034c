import QtQuick
import QtQuick.Shapes

// A small spinning arc: the progress mark in the tile of a file being compressed. It turns only while `animate`
// says someone can see it (each turn redraws the window); otherwise it stands still.
Item {
    id: spinner

    property color color: "white"
    property bool animate: true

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
            running: spinner.visible && spinner.animate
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
