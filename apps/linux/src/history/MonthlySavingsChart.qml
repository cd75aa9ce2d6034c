import QtQuick
import Zendrel
import Zendrel.DesignSystem

// The bars of the savings history: one per month of the model's `months`, oldest first, in the model's one unit,
// with the month names below, the axis ticks and the unit on the trailing side.
Item {
    id: chart

    required property SavingsHistoryModel model
    readonly property VellPalette p: VellTheme.palette

    readonly property real axisWidth: Math.max(unitLabel.implicitWidth, widestTick.width) + 8
    // The top tick's label is centred on its line, half of it above: the plot starts that far below the unit.
    readonly property real plotTop: unitLabel.implicitHeight * 1.5 + 2
    readonly property real plotBottom: height - monthRow.height - 4
    readonly property real plotWidth: width - axisWidth
    readonly property real plotHeight: Math.max(0, plotBottom - plotTop)
    readonly property int count: Math.max(1, model.months.length)
    readonly property real slot: plotWidth / count

    function yOf(value) {
        return plotBottom - (model.axisTop > 0 ? value / model.axisTop : 0) * plotHeight
    }

    Text {
        id: unitLabel
        objectName: "unitLabel"
        x: chart.plotWidth + 8
        y: 0
        text: chart.model.chartUnit
        font: VellAppearance.font(10)
        color: chart.p.subtext
        textFormat: Text.PlainText
    }

    TextMetrics {
        id: widestTick
        font: VellAppearance.font(10)
        text: {
            let longest = ""
            for (const tick of chart.model.axisTicks) if (tick.text.length > longest.length) longest = tick.text
            return longest
        }
    }

    Repeater {
        model: chart.model.axisTicks
        delegate: Item {
            required property var modelData
            Rectangle {
                x: 0
                y: Math.round(chart.yOf(modelData.value))
                width: chart.plotWidth
                height: 1
                color: chart.p.rowLine
            }
            Text {
                x: chart.plotWidth + 8
                y: chart.yOf(modelData.value) - height / 2
                text: modelData.text
                font: VellAppearance.font(10)
                color: chart.p.faint
                textFormat: Text.PlainText
            }
        }
    }

    Repeater {
        model: chart.model.months
        delegate: Rectangle {
            required property var modelData
            required property int index

            objectName: "bar"
            x: chart.slot * index + chart.slot * 0.2
            y: chart.yOf(modelData.value)
            width: chart.slot * 0.6
            height: chart.plotBottom - y
            radius: Math.min(3, width / 2, height / 2)
            Accessible.role: Accessible.Graphic
            Accessible.name: modelData.label
            Accessible.description: modelData.bytesText
            gradient: Gradient {
                GradientStop { position: 0.0; color: chart.p.gold }
                GradientStop { position: 1.0; color: chart.p.savings }
            }
        }
    }

    Item {
        id: monthRow
        y: chart.height - height
        width: chart.plotWidth
        height: 14
        Repeater {
            model: chart.model.months
            delegate: Text {
                required property var modelData
                required property int index
                objectName: "monthLabel"
                x: chart.slot * index
                width: chart.slot
                horizontalAlignment: Text.AlignHCenter
                text: modelData.label
                font: VellAppearance.font(10)
                color: chart.p.faint
                textFormat: Text.PlainText
                elide: Text.ElideRight
            }
        }
    }
}
