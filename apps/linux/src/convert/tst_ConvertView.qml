import QtQuick
import QtTest
import Zendrel
import Zendrel.DesignSystem
import Zendrel.Testing

// The conversion sheet: counted texts, the six targets with their names and loss, where results go, and Convert
// dimmed and inert with nothing listed.
// The TestCase itself is never visible, so the views under test live in this item.
Item {
    id: root
    width: 700
    height: 700

    TestCase {
        id: testCase
        name: "ConvertView"
        when: windowShown

        readonly property VellPalette p: VellTheme.palette
        readonly property int jpeg: 0
        readonly property int webP: 3
        readonly property int jxl: 6

        Component { id: modelsComponent; MainWindowModels {} }
        Component { id: sheetComponent; ConvertView {} }

        // A sheet over `rows` JPEG files the window took in; `prepare(models)` sets the models up before it opens.
        function makeSheet(rows, prepare) {
            const models = createTemporaryObject(modelsComponent, root)
            const names = []
            for (let i = 0; i < rows; ++i) names.push("photo-" + i + ".jpg")
            if (rows > 0) verify(models.takeIn(names) && models.finishBatches())
            if (prepare) prepare(models)
            const sheet = createTemporaryObject(sheetComponent, models, { model: models.model,
                                                                          settings: models.settings })
            sheet.forceActiveFocus()
            let dismissed = 0
            sheet.dismissRequested.connect(() => ++dismissed)
            return { models: models, model: models.model, sheet: sheet, dismissed: () => dismissed }
        }

        function texts(item) {
            const found = []
            const walk = node => {
                if (!node.visible) return
                if (node instanceof Text) found.push(node.text)
                for (let i = 0; i < node.children.length; ++i) walk(node.children[i])
            }
            walk(item)
            return found
        }

        function test_emptyListDimsConvert() {
            const s = makeSheet(0)
            compare(findChild(s.sheet, "titleCount").text, "No images")
            const convert = findChild(s.sheet, "convertButton")
            compare(convert.text, "Convert")
            verify(!convert.enabled)
            compare(convert.opacity, 0.5)
            compare(texts(findChild(s.sheet, "hint")), ["Add images to enable conversion."])
            verify(findChild(s.sheet, "emptyPreview").visible)
            keyClick(Qt.Key_Return)
            wait(0)  // the key was handled inside keyClick; what it posted has run now
            compare(s.models.conversions(), [])
            compare(s.dismissed(), 0)
            keyClick(Qt.Key_Escape)
            compare(s.dismissed(), 1)
        }

        function test_countedTexts_data() {
            return [
                { tag: "one", rows: 1, count: "1 image", button: "Convert 1 image" },
                { tag: "two", rows: 2, count: "2 images", button: "Convert 2 images" },
            ]
        }

        function test_countedTexts(data) {
            const s = makeSheet(data.rows)
            compare(findChild(s.sheet, "titleCount").text, data.count)
            compare(findChild(s.sheet, "convertButton").text, data.button)
            compare(findChild(s.sheet, "convertButton").opacity, 1)
            compare(texts(findChild(s.sheet, "hint")), ["Lossy where needed. ", "Originals kept."])
        }

        function test_targetsNameThePatternAndTheLoss() {
            const s = makeSheet(2)
            compare(s.sheet.target, webP)
            compare(findChild(s.sheet, "namePattern").text, "{name}.webp")
            compare(findChild(s.sheet, "lossText").text, "Lossless available")
            compare(findChild(s.sheet, "lossText").color, p.accent)
            const chips = findChild(s.sheet, "formatChips")
            const names = []
            for (let i = 0; i < chips.children.length; ++i)
                if (chips.children[i].text !== undefined) names.push(chips.children[i].text)
            compare(names, ["PNG", "JPEG", "WebP", "AVIF", "HEIC", "JPEG XL"])
            const chip = text => Array.from(chips.children).find(child => child.text === text)
            mouseClick(chip("JPEG XL"))
            compare(s.sheet.target, jxl)
            compare(findChild(s.sheet, "namePattern").text, "{name}.jxl")
            compare(findChild(s.sheet, "lossText").text, "Lossy re-encode")
            compare(findChild(s.sheet, "lossText").color, p.subtext)
            waitForRendering(s.sheet, Fixtures.patience)
            compare(findChild(findChild(s.sheet, "previewList").itemAtIndex(0), "targetLabel").text, "JXL")
            mouseClick(chip("JPEG"))
            compare(findChild(s.sheet, "namePattern").text, "{name}.jpg")
        }

        function test_returnConvertsAndCloses() {
            const s = makeSheet(2)
            keyClick(Qt.Key_Return)
            compare(s.dismissed(), 1)
            tryVerify(() => s.models.conversions().length > 0, Fixtures.patience)
            compare(s.models.conversions(), [webP])
        }

        // Space on a chip reached by Tab chooses its format; Return or Enter there converts to it.
        function test_returnOnAChosenChipConverts_data() {
            return [{ tag: "return", key: Qt.Key_Return }, { tag: "enter", key: Qt.Key_Enter }]
        }

        function test_returnOnAChosenChipConverts(data) {
            const s = makeSheet(1)
            const chip = findChild(s.sheet, "chip.JPEG")
            chip.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            compare(s.sheet.target, jpeg)
            verify(chip.activeFocus)
            keyClick(data.key)
            compare(s.dismissed(), 1)
            tryVerify(() => s.models.conversions().length > 0, Fixtures.patience)
            compare(s.models.conversions(), [jpeg])
        }

        function test_destinationLine_data() {
            return [
                { tag: "copy", output: "keepCopy", name: "Exports", removed: true,
                  destination: "Saved next to each original", reason: "" },
                { tag: "usable folder", output: "folder", name: "Exports", removed: false,
                  destination: "Saved in \u201CExports\u201D", reason: "" },
                { tag: "unusable folder", output: "folder", name: "Exports", removed: true,
                  destination: "Saved next to each original", reason: "The output folder \u201CExports\u201D isn\u2019t available." },
                { tag: "no folder", output: "folder", name: "", removed: false,
                  destination: "Saved next to each original", reason: "The output folder isn\u2019t available." },
            ]
        }

        function test_destinationLine(data) {
            const s = makeSheet(1, models => {
                if (data.name) verify(models.chooseFolder(data.name))
                if (data.removed) {
                    verify(models.removeFolder(data.name))
                    tryCompare(models.settings, "folderUsable", false, Fixtures.patience)
                }
                models.model.output = data.output
                compare(models.model.output, data.output)
            })
            compare(findChild(s.sheet, "destination").text, data.destination)
            const reason = findChild(s.sheet, "folderReason")
            compare(reason.visible, data.reason.length > 0)
            if (data.reason.length > 0) compare(reason.text, data.reason)
            verify(findChild(s.sheet, "convertButton").enabled)
        }

        function test_manyRowsScrollWithinTheSheet() {
            const s = makeSheet(300)
            const list = findChild(s.sheet, "previewList")
            compare(list.height, 220)
            compare(s.sheet.width, 560)
            compare(list.count, 300)
        }
    }
}
