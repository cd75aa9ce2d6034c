import QtQuick
import QtTest
import Zendrel
import Zendrel.DesignSystem

// One results row in each state: what it says and in which colours.
// The TestCase itself is never visible, so the views under test live in this item.
Item {
    id: root
    width: 800
    height: 100

    TestCase {
        id: testCase
        name: "FileRowView"
        when: windowShown

        readonly property VellPalette p: VellTheme.palette

        Component { id: rowComponent; FileRowView {} }

        function makeRow(fields) {
            const props = { index: 0, rowId: "r0", displayName: "poster.png", uiFormat: "PNG",
                            status: FileItemListModel.Queued, bytesBefore: 0, bytesAfter: 0, winner: "", caption: "",
                            errorMessage: "", percentSaved: 0, percentGrown: 0, width: 800 }
            for (const key in fields) props[key] = fields[key]
            return createTemporaryObject(rowComponent, root, props)
        }

        function trailing(row) { return findChild(row, "trailing").item }

        function visibleTexts(item) {
            const texts = []
            const walk = node => {
                if (!node.visible) return
                if (node.text !== undefined && node instanceof Text) texts.push(node.text)
                for (let i = 0; i < node.children.length; ++i) walk(node.children[i])
            }
            walk(item)
            return texts
        }

        function test_doneRowsSavingColours_data() {
            return [
                { tag: "63% saved", before: 1000000, after: 370000, saved: 63, grown: 0, text: "\u221263%",
                  token: "savings" },
                { tag: "44.4% saved", before: 1000, after: 556, saved: 44, grown: 0, text: "\u221244%",
                  token: "goodDot" },
                { tag: "44.5% rounds to 45", before: 200, after: 111, saved: 45, grown: 0, text: "\u221245%",
                  token: "savings" },
                { tag: "grew 150%", before: 100000, after: 250000, saved: 0, grown: 150, text: "+150%",
                  token: "subtext" },
                { tag: "nothing before", before: 0, after: 0, saved: 0, grown: 0, text: "\u22120%", token: "goodDot" },
            ]
        }

        function test_doneRowsSavingColours(data) {
            const row = makeRow({ status: FileItemListModel.Done, bytesBefore: data.before, bytesAfter: data.after,
                                  percentSaved: data.saved, percentGrown: data.grown, winner: "pngopt:o4",
                                  caption: "lossless, level 4" })
            const cluster = trailing(row)
            compare(cluster.objectName, "done")
            const percent = findChild(cluster, "percent")
            compare(percent.text, data.text)
            compare(percent.color, p[data.token])
            const meter = findChild(cluster, "meter")
            fuzzyCompare(findChild(cluster, "meterFill").width, meter.width * data.saved / 100, 0.01)
            compare(findChild(cluster, "after").text, TextFormat.bytes(data.after))
            compare(findChild(row, "toolLine").text, "lossless, level 4")
        }

        function test_trailingClusterForEachState_data() {
            return [
                { tag: "queued with a size", status: FileItemListModel.Queued, before: 2400000,
                  cluster: "queued", texts: [TextFormat.bytes(2400000), "Queued"] },
                { tag: "queued without a size", status: FileItemListModel.Queued, before: 0,
                  cluster: "queued", texts: ["Queued"] },
                { tag: "compressing without a size", status: FileItemListModel.Compressing, before: 0,
                  cluster: "compressing", texts: ["Compressing"] },
                { tag: "skipped", status: FileItemListModel.Skipped, before: 500, cluster: "skipped",
                  texts: ["Already optimal"] },
                { tag: "cancelled", status: FileItemListModel.Cancelled, before: 500, cluster: "cancelled",
                  texts: ["Cancelled"] },
                { tag: "error without a message", status: FileItemListModel.Error, before: 500, cluster: "error",
                  texts: ["!", "Error"] },
            ]
        }

        function test_trailingClusterForEachState(data) {
            const row = makeRow({ status: data.status, bytesBefore: data.before })
            const cluster = trailing(row)
            compare(cluster.objectName, data.cluster)
            compare(visibleTexts(cluster), data.texts)
        }

        function test_toolLineAndTooltip() {
            const skipped = makeRow({ status: FileItemListModel.Skipped, winner: "original" })
            compare(findChild(skipped, "toolLine").text, "already minimal")
            verify(findChild(skipped, "toolLine").visible)
            // A done row whose winner has no caption ("original", "cancelled") shows no tool line.
            const original = makeRow({ status: FileItemListModel.Done, winner: "original", caption: "" })
            verify(!findChild(original, "toolLine").visible)
            const spaced = makeRow({ status: FileItemListModel.Done, winner: "  libwebp:lossless ",
                                     caption: "lossless WebP" })
            compare(spaced.toolHelp, "Tool: libwebp:lossless")
            const queued = makeRow({ status: FileItemListModel.Queued, caption: "stale caption" })
            verify(!findChild(queued, "toolLine").visible)
        }

        function test_errorTextWrapsOnTwoLinesWithin200() {
            const row = makeRow({ status: FileItemListModel.Error,
                                  errorMessage: "could not read: No such file or directory (os error 2) and a good deal "
                                                + "more text than two lines of a narrow column can hold" })
            const cluster = trailing(row)
            verify(cluster.width <= 200)
            const text = findChild(cluster, "errorText")
            compare(text.color, p.error)
            verify(text.lineCount <= 2)
            verify(text.truncated)
        }

        function test_longNameIsCutInTheMiddle() {
            const name = "a".repeat(120) + "-the-end.png"
            const row = makeRow({ displayName: name, status: FileItemListModel.Done, bytesBefore: 1000,
                                  bytesAfter: 500, percentSaved: 50 })
            const label = findChild(row, "name")
            tryVerify(() => label.truncated)
            verify(label.width < label.implicitWidth)
            // The row keeps its single-line height.
            verify(row.height < 70)
        }

        function test_cancelButton() {
            const row = makeRow({ status: FileItemListModel.Compressing, bytesBefore: 86000, displayName: "logo.png" })
            const button = findChild(trailing(row), "cancelButton")
            compare(button.Accessible.name, "Cancel logo.png")
            compare(button.opacity, 0.35)
            let cancels = 0
            row.cancelRequested.connect(() => ++cancels)
            mouseMove(row, 10, 10)
            tryCompare(button, "opacity", 1)
            mouseClick(button)
            compare(cancels, 1)
        }

        function test_spokenSentence() {
            const row = makeRow({ status: FileItemListModel.Error, displayName: "x.png", errorMessage: "" })
            compare(row.Accessible.name, "x.png, error: unknown")
        }
    }
}
