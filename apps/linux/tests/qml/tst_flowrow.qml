import QtQuick
import QtTest
import Zendrel.DesignSystem

TestCase {
    id: testCase
    name: "FlowRow"
    when: windowShown
    visible: true
    width: 400
    height: 300

    Component {
        id: flowComponent
        FlowRow {
            spacing: 8
            Rectangle { implicitWidth: 40; implicitHeight: 20 }
            Rectangle { implicitWidth: 40; implicitHeight: 30 }
            Rectangle { implicitWidth: 40; implicitHeight: 10 }
        }
    }
    Component { id: emptyComponent; FlowRow { spacing: 8 } }
    Component {
        id: repeaterComponent
        FlowRow {
            width: 100
            spacing: 8
            Repeater { model: 3; Rectangle { implicitWidth: 40; implicitHeight: 20 } }
        }
    }

    function positions(flow) {
        const result = []
        for (let i = 0; i < flow.children.length; ++i) {
            const child = flow.children[i]
            if (child instanceof Rectangle) result.push(Qt.point(child.x, child.y))
        }
        return result
    }

    function test_wrapsAtTheGivenWidth() {
        const flow = createTemporaryObject(flowComponent, testCase, { width: 100 })
        waitForItemPolished(flow)
        compare(positions(flow), [Qt.point(0, 0), Qt.point(48, 0), Qt.point(0, 38)])
        compare(flow.height, 30 + 8 + 10)
        flow.width = 200
        waitForItemPolished(flow)
        compare(positions(flow), [Qt.point(0, 0), Qt.point(48, 0), Qt.point(96, 0)])
        compare(flow.height, 30)
    }

    function test_withoutAWidthOneRowWithTrailingSpacing() {
        const flow = createTemporaryObject(flowComponent, testCase)
        waitForItemPolished(flow)
        compare(flow.implicitWidth, 144)
        compare(flow.width, 144)
        compare(positions(flow), [Qt.point(0, 0), Qt.point(48, 0), Qt.point(96, 0)])
    }

    function test_reflowsWhenAChildGrows() {
        const flow = createTemporaryObject(flowComponent, testCase, { width: 100 })
        waitForItemPolished(flow)
        flow.children[0].implicitWidth = 120
        waitForItemPolished(flow)
        compare(positions(flow), [Qt.point(0, 0), Qt.point(0, 28), Qt.point(48, 28)])
        compare(flow.children[0].width, 120)  // overhangs, alone on its row
    }

    function test_empty() {
        const flow = createTemporaryObject(emptyComponent, testCase, { width: 100 })
        waitForItemPolished(flow)
        compare(flow.height, 0)
        const unsized = createTemporaryObject(emptyComponent, testCase)
        waitForItemPolished(unsized)
        compare(unsized.width, 0)
    }

    function test_repeatedChildren() {
        const flow = createTemporaryObject(repeaterComponent, testCase)
        waitForItemPolished(flow)
        compare(positions(flow), [Qt.point(0, 0), Qt.point(48, 0), Qt.point(0, 28)])
    }
}
