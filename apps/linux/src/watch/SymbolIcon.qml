import QtQuick
import QtQuick.Shapes
import Zendrel

// One of the application's own symbols (SymbolIcons) drawn as a stroked outline, `size` logical pixels square.
Item {
    id: icon

    property string name
    property color color: "black"
    property real size: 12
    property int weight: Font.Normal

    readonly property real strokeUnits: weight >= Font.Bold ? 2.9
                                      : weight >= Font.DemiBold ? 2.5
                                      : weight >= Font.Medium ? 2.1 : 1.8

    implicitWidth: size
    implicitHeight: size

    Shape {
        width: icon.size
        height: icon.size
        antialiasing: true
        layer.enabled: true
        layer.samples: 4
        layer.smooth: true

        ShapePath {
            strokeColor: icon.color
            strokeWidth: icon.strokeUnits * icon.size / 24
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            scale: Qt.size(icon.size / 24, icon.size / 24)
            PathSvg { path: SymbolIcons.pathData(icon.name) }
        }
    }
}
