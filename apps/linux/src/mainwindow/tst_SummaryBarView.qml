import QtQuick
import QtQuick.Controls
import QtTest
import Zendrel
import Zendrel.Testing

// The summary bar's tooltips say what is true when they show, also when it changed while the pointer rested there.
// The TestCase itself is never visible, so the views under test live in this item.
Item {
    id: root
    width: 900
    height: 200

    TestCase {
        name: "SummaryBarView"
        when: windowShown

        Component { id: modelsComponent; MainWindowModels {} }
        Component { id: barComponent; SummaryBarView {} }

        // A batch of one file that runs until finishBatch().
        function makeBar() {
            const models = createTemporaryObject(modelsComponent, root, { holdBatches: true })
            verify(models.takeIn(["photo.png"]))
            tryCompare(models.model, "isRunning", true, Fixtures.patience)
            const bar = createTemporaryObject(barComponent, models, { model: models.model, width: 900 })
            waitForRendering(bar, Fixtures.patience)
            return { models: models, bar: bar }
        }

        function finishBatch(models) { verify(models.finishBatches()) }

        // The batch finishes while the tooltip waits to show, and while it shows.
        function test_clearsTooltipFollowsTheEndOfTheBatch() {
            for (const finishedWhile of ["waiting", "shown"]) {
                const s = makeBar()
                const clear = findChild(s.bar, "clearList")
                const tip = findChild(s.bar, "clearTip")
                mouseMove(clear, clear.width / 2, clear.height / 2)
                if (finishedWhile === "waiting") {
                    finishBatch(s.models)
                    tryCompare(tip, "opened", true, Fixtures.patience)
                } else {
                    tryCompare(tip, "opened", true, Fixtures.patience)
                    compare(tip.contentItem.text, "Available when the batch finishes")
                    finishBatch(s.models)
                }
                compare(tip.contentItem.text, "Clear the list", finishedWhile)
                mouseMove(root, 1, 1)
                tryCompare(tip, "visible", false, Fixtures.patience)
            }
        }
    }
}
