import QtQuick
import QtQuick.Shapes
import Zendrel.DesignSystem

// A symbol of the icon set (icons/<name>.svg, on a 24-unit grid), `size` logical pixels square: outlines stroked at
// a width that follows `weight`, filled shapes (the ".fill" symbols) filled, both in `color`. Icons are decoration:
// screen readers get the text of the control that holds them.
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
    Accessible.ignored: true

    VellShapeLoader {
        sourceComponent: Shape {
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
                PathSvg { path: VellIcons.strokeData(icon.name) }
            }

            ShapePath {
                strokeWidth: -1
                strokeColor: "transparent"
                fillColor: icon.color
                fillRule: ShapePath.OddEvenFill
                scale: Qt.size(icon.size / 24, icon.size / 24)
                PathSvg { path: VellIcons.fillData(icon.name) }
            }
        }
    }
}
