import QtQuick
import Zendrel.DesignSystem

// One rendering of the output chip on a single line: the head in medium weight, each further part after a middle
// dot in the secondary colour. It takes its natural width and never wraps or elides.
Row {
    id: line

    property list<string> parts: []

    readonly property VellPalette p: VellTheme.palette

    spacing: 0

    Repeater {
        model: line.parts

        Text {
            required property string modelData
            required property int index

            text: index === 0 ? modelData : " \u00B7 " + modelData
            textFormat: Text.PlainText
            wrapMode: Text.NoWrap
            font: VellAppearance.font(12, index === 0 ? Font.Medium : Font.Normal)
            color: index === 0 ? line.p.text : line.p.subtext
        }
    }
}
