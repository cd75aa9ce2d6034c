import QtQuick
import QtTest
import Zendrel
import Zendrel.Testing

// The editor's bindings on a profile edited by hand: values outside a control's range are shown as stored and
// written back only when the user works that control; a click on a segment that already looks selected writes.
Item {
    id: root
    width: 520
    height: 600

    property ProfilesViewModel profiles: Fixtures.oddProfiles()

    ProfileEditor {
        id: editorView
        anchors.fill: parent
        editor: root.profiles.editor
    }

    TestCase {
        name: "ProfileEditor"
        when: windowShown

        // Every test starts from the file as edited by hand, with "Odd" selected.
        function init() {
            root.profiles = Fixtures.oddProfiles()
            editorView.format = "PNG"
        }

        // Rows taller than the panel scroll, and the scroll bar says so; rows that fit show none.
        function test_scrollBarShowsWhenTheRowsScroll() {
            const bar = findChild(editorView, "scrollBar")
            verify(bar)
            const height = root.height
            root.height = 200
            verify(editorView.contentHeight > editorView.height)
            tryCompare(bar, "visible", true, Fixtures.patience)
            verify(bar.size < 1)
            root.height = editorView.contentHeight + 50
            tryCompare(bar, "visible", false, Fixtures.patience)
            root.height = height
        }

        function rows(format) {
            editorView.format = format
            const found = findChild(editorView, "rows." + format)
            verify(found, format)
            return found
        }

        function segment(row, objectName, label) {
            const picker = findChild(row, objectName)
            verify(picker, objectName)
            const stack = [picker]
            while (stack.length > 0) {
                const item = stack.pop()
                if (item.text === label && item.clicked !== undefined)
                    return item
                for (let i = 0; i < item.children.length; ++i)
                    stack.push(item.children[i])
            }
            fail("no segment " + label)
        }

        function stored() { return Fixtures.selectedCore(root.profiles) }

        function test_valuesOutOfRangeAreShownAsStoredAndKept() {
            const png = rows("PNG")
            const stepper = findChild(png, "colorsStepper")
            compare(findChild(stepper, "valueText").text, "300")
            const jpeg = rows("JPEG")
            verify(findChild(jpeg, "jpegQuality").enabled)
            compare(root.profiles.editor.jpegQualityText, "250")
            compare(root.profiles.editor.pngDitheringText, "—")
            wait(0)  // bindings act at once; what they posted (a call later) has run now: nothing may have written
            compare(stored().jpegQuality, 250)
            compare(stored().pngColors, 300)
            compare(stored().webpMethod, 3)
            compare(stored().pngAction, "convert")
        }

        function test_theColoursStepperStepsFromTheStoredValue() {
            const png = rows("PNG")
            const stepper = findChild(png, "colorsStepper")
            mouseClick(findChild(stepper, "decrease"))
            compare(stored().pngColors, 256)
            compare(findChild(stepper, "valueText").text, "256")
            mouseClick(findChild(stepper, "decrease"))
            compare(stored().pngColors, 254)
        }

        function test_aClickOnTheSelectedSegmentStillWrites() {
            const png = rows("PNG")
            compare(root.profiles.editor.pngAction, 0)  // convert shows as Optimize
            mouseClick(segment(png, "actionSegments", "Optimize"))
            compare(stored().pngAction, "optimize")
            mouseClick(segment(png, "actionSegments", "Skip"))
            compare(stored().pngAction, "ignore")
            compare(root.profiles.editor.pngDetail, false)
            mouseClick(segment(png, "actionSegments", "Optimize"))

            const webp = rows("WebP")
            compare(root.profiles.editor.webpMethod, 1)  // a stored 3 shows as "default"
            mouseClick(segment(webp, "webpEffort", "default"))
            compare(stored().webpMethod, 4)
        }

        function test_anotherDraftStartsOnPng() {
            rows("GIF")
            root.profiles.selectDraft(root.profiles.drafts.data(root.profiles.drafts.index(0, 0), 257))
            compare(editorView.format, "PNG")
            verify(findChild(editorView, "presetNote").visible)
            const presetRows = rows("PNG")
            const picker = findChild(presetRows, "actionSegments")
            compare(picker.enabled, false)
        }
    }
}
