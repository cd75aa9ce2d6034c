import QtQuick
import QtTest
import Zendrel
import Zendrel.DesignSystem
import Zendrel.Testing

// One results row in each state: which cluster it shows, and that it shows the texts and tone its roles publish
// (the texts themselves are made by the list model; row_text_test.cpp).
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
                            status: FileStatus.Queued, bytesBefore: 0, percentSaved: 0, bytesBeforeText: "0 KB",
                            bytesAfterText: "0 KB", toolText: "", toolHelp: "", percentText: "\u22120%",
                            percentTone: "goodDot", errorText: "Error",
                            spokenText: "poster.png, queued", tintFirst: "#22B07D", tintSecond: "#3FC9A6",
                            width: 800 }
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
                { tag: "saved a lot", saved: 63, text: "\u221263%", token: "savings" },
                { tag: "saved a little", saved: 44, text: "\u221244%", token: "goodDot" },
                { tag: "grew", saved: 0, text: "+150%", token: "subtext" },
            ]
        }

        function test_doneRowsSavingColours(data) {
            const row = makeRow({ status: FileStatus.Done, bytesBefore: 1000000, bytesBeforeText: "1 MB",
                                  bytesAfterText: "370 KB", percentSaved: data.saved, percentText: data.text,
                                  percentTone: data.token, toolText: "lossless, level 4" })
            const cluster = trailing(row)
            compare(cluster.objectName, "done")
            const percent = findChild(cluster, "percent")
            compare(percent.text, data.text)
            compare(percent.color, p[data.token])
            const meter = findChild(cluster, "meter")
            fuzzyCompare(findChild(cluster, "meterFill").width, meter.width * data.saved / 100, 0.01)
            compare(findChild(cluster, "after").text, "370 KB")
            compare(findChild(row, "toolLine").text, "lossless, level 4")
        }

        function test_trailingClusterForEachState_data() {
            return [
                { tag: "queued with a size", status: FileStatus.Queued, before: 2400000,
                  cluster: "queued", texts: ["2.4 MB", "Queued"] },
                { tag: "queued without a size", status: FileStatus.Queued, before: 0,
                  cluster: "queued", texts: ["Queued"] },
                { tag: "compressing without a size", status: FileStatus.Compressing, before: 0,
                  cluster: "compressing", texts: ["Compressing"] },
                { tag: "skipped", status: FileStatus.Skipped, before: 500, cluster: "skipped",
                  texts: ["Already optimal"] },
                { tag: "cancelled", status: FileStatus.Cancelled, before: 500, cluster: "cancelled",
                  texts: ["Cancelled"] },
                { tag: "error without a message", status: FileStatus.Error, before: 500, cluster: "error",
                  texts: ["!", "Error"] },
            ]
        }

        function test_trailingClusterForEachState(data) {
            const row = makeRow({ status: data.status, bytesBefore: data.before, bytesBeforeText: "2.4 MB" })
            const cluster = trailing(row)
            compare(cluster.objectName, data.cluster)
            compare(visibleTexts(cluster), data.texts)
        }

        function test_toolLineAndTooltip() {
            const skipped = makeRow({ status: FileStatus.Skipped, toolText: "already minimal" })
            compare(findChild(skipped, "toolLine").text, "already minimal")
            verify(findChild(skipped, "toolLine").visible)
            // No tool text (a queued row, a done row whose winner has no caption): no tool line.
            const original = makeRow({ status: FileStatus.Done })
            verify(!findChild(original, "toolLine").visible)
            const done = makeRow({ status: FileStatus.Done, toolText: "lossless WebP",
                                   toolHelp: "Tool: libwebp:lossless" })
            compare(findChild(done, "toolLine").text, "lossless WebP")
            compare(done.toolHelp, "Tool: libwebp:lossless")
        }

        function test_errorTextWrapsOnTwoLinesWithin200() {
            const row = makeRow({ status: FileStatus.Error,
                                  errorText: "could not read: No such file or directory (os error 2) and a good deal "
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
            const row = makeRow({ displayName: name, status: FileStatus.Done, bytesBefore: 1000,
                                  percentSaved: 50 })
            const label = findChild(row, "name")
            tryVerify(() => label.truncated, Fixtures.patience)
            verify(label.width < label.implicitWidth)
            // The row keeps its single-line height.
            verify(row.height < 70)
        }

        function test_cancelButton() {
            const row = makeRow({ status: FileStatus.Compressing, bytesBefore: 86000, displayName: "logo.png" })
            const button = findChild(trailing(row), "cancelButton")
            compare(button.Accessible.name, "Cancel logo.png")
            compare(button.opacity, 0.35)
            let cancels = 0
            row.cancelRequested.connect(() => ++cancels)
            mouseMove(row, 10, 10)
            tryCompare(button, "opacity", 1, Fixtures.patience)
            mouseClick(button)
            compare(cancels, 1)
        }

        function test_spokenSentence() {
            const row = makeRow({ status: FileStatus.Error, displayName: "x.png", spokenText: "x.png, error: unknown" })
            compare(row.Accessible.name, "x.png, error: unknown")
        }
    }
}
