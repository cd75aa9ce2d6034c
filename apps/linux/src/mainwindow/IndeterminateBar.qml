import QtQuick
import Zendrel.DesignSystem

// The bar of a file being compressed: an accent fill that grows from a fifth of the track to all of it and back,
// without end, while `animate` says someone can see it (each step redraws the window); otherwise it rests. Under
// reduced motion it is a still, full accent bar.
Item {
    id: bar

    property bool reduceMotion: VellAppearance.reduceMotion
    property bool animate: true
    property real fraction: reduceMotion ? 1 : 0.2

    readonly property VellPalette p: VellTheme.palette

    implicitWidth: 110
    implicitHeight: 5

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: bar.p.track
    }
    Rectangle {
        objectName: "fill"
        width: bar.width * bar.fraction
        height: bar.height
        radius: height / 2
        color: bar.p.accent
    }

    SequentialAnimation on fraction {
        running: !bar.reduceMotion && bar.visible && bar.animate
        loops: Animation.Infinite
        NumberAnimation { from: 0.2; to: 1; duration: 1600; easing.type: Easing.OutQuad }
        NumberAnimation { from: 1; to: 0.2; duration: 1600; easing.type: Easing.InQuad }
    }
}
