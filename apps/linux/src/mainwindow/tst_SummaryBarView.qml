import QtQuick
import QtQuick.Controls
import QtTest
import Zendrel
import "testing"

// The summary bar's tooltips say what is true when they show, also when it changed while the pointer rested there.
// The TestCase itself is never visible, so the views under test live in this item.
Item {
    id: root
    width: 900
    height: 200

    TestCase {
        name: "SummaryBarView"
        when: windowShown

        Component { id: modelComponent; StandInModel {} }
        Component { id: barComponent; SummaryBarView {} }

        function makeBar() {
            const model = createTemporaryObject(modelComponent, root, { isRunning: true,
                summaryClearHelp: "Available when the batch finishes" })
            model.addRow({})
            const bar = createTemporaryObject(barComponent, root, { model: model, width: 900 })
            waitForRendering(bar)
            return { model: model, bar: bar }
        }

        function finishBatch(model) {
            model.isRunning = false
            model.summaryClearHelp = "Clear the list"
        }

        // The batch finishes while the tooltip waits to show, and while it shows.
        function test_clearsTooltipFollowsTheEndOfTheBatch() {
            for (const finishedWhile of ["waiting", "shown"]) {
                const s = makeBar()
                const clear = findChild(s.bar, "clearList")
                const tip = findChild(s.bar, "clearTip")
                mouseMove(clear, clear.width / 2, clear.height / 2)
                if (finishedWhile === "waiting") {
                    finishBatch(s.model)
                    tryCompare(tip, "opened", true)
                } else {
                    tryCompare(tip, "opened", true)
                    compare(tip.contentItem.text, "Available when the batch finishes")
                    finishBatch(s.model)
                }
                compare(tip.contentItem.text, "Clear the list", finishedWhile)
                mouseMove(root, 1, 1)
                tryCompare(tip, "visible", false)
            }
        }
    }
}
