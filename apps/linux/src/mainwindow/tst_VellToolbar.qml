import QtQuick
import QtQuick.Controls
import QtTest
import Zendrel
import Zendrel.Testing

// The output chip shows the first of its four renderings that fits the toolbar, else the shortest, never cut.
// The TestCase itself is never visible, so the views under test live in this item.
Item {
    id: root
    width: 1400
    height: 100

    TestCase {
        id: testCase
        name: "VellToolbar"
        when: windowShown

        Component { id: modelsComponent; MainWindowModels {} }
        Component { id: toolbarComponent; VellToolbar {} }

        function makeToolbar() {
            const models = createTemporaryObject(modelsComponent, root)
            const toolbar = createTemporaryObject(toolbarComponent, models, { model: models.model,
                                                                                settings: models.settings, width: 1400 })
            return { models: models, model: models.model, settings: models.settings, toolbar: toolbar,
                     chip: findChild(toolbar, "outputChip") }
        }

        function shown(chip) { return findChild(chip, "chipLine").parts }

        // The toolbar width at which the chip has exactly `labelWidth` for its text.
        function widthFor(bar, labelWidth) {
            return bar.toolbar.width - bar.chip.offeredWidth + labelWidth + bar.chip.chrome
        }

        function test_choiceAtThreeWidths() {
            const bar = makeToolbar()
            const lines = findChild(bar.chip, "chipLine")
            bar.toolbar.width = 3000
            compare(shown(bar.chip), ["Copy -min", "no GPS", "dates"])
            waitForItemPolished(lines)
            const full = lines.implicitWidth

            bar.toolbar.width = widthFor(bar, full)          // exactly fits
            compare(shown(bar.chip), ["Copy -min", "no GPS", "dates"])
            bar.toolbar.width = widthFor(bar, full) - 1      // the dates part goes first
            compare(shown(bar.chip), ["Copy -min", "no GPS"])
            waitForItemPolished(lines)
            const withoutDates = lines.implicitWidth

            bar.toolbar.width = widthFor(bar, withoutDates) - 1   // then the short destination
            compare(shown(bar.chip), ["Copy", "no GPS"])

            bar.toolbar.width = 300                          // nothing fits: the shortest, at its whole width
            compare(shown(bar.chip), ["Copy"])
            waitForItemPolished(lines)
            verify(lines.implicitWidth > bar.chip.offeredWidth - bar.chip.chrome)
            compare(lines.width, lines.implicitWidth)
        }

        function test_folderAndMetadataFollowTheSettings() {
            const bar = makeToolbar()
            verify(bar.models.chooseFolder("Pictures/Exports"))
            bar.settings.preserveDates = false
            bar.settings.metadata = "keep_all"
            compare(bar.model.output, "folder")
            bar.toolbar.width = 1400
            compare(shown(bar.chip), ["In \u201CExports\u201D", "all metadata"])
            bar.toolbar.width = 300
            compare(shown(bar.chip), ["Exports"])
            compare(bar.chip.Accessible.name, "Output")
            compare(bar.chip.Accessible.description, "In \u201CExports\u201D \u00B7 All metadata kept")
            // Another folder, the output staying "folder".
            verify(bar.models.chooseFolder("Prints"))
            compare(shown(bar.chip), ["Prints"])
            compare(bar.chip.Accessible.description, "In \u201CPrints\u201D \u00B7 All metadata kept")
        }

        function test_chipTogglesThePopoverFlag() {
            const bar = makeToolbar()
            mouseClick(bar.chip)
            verify(bar.model.showOutputPanel)
            tryCompare(bar.chip.popover, "opened", true, Fixtures.patience)
            bar.model.showOutputPanel = false
            tryCompare(bar.chip.popover, "visible", false, Fixtures.patience)
        }

        function test_profileMenu() {
            const bar = makeToolbar()
            const button = findChild(bar.toolbar, "profileMenuButton")
            compare(button.Accessible.name, "Active profile: Lossless")
            bar.model.selectedProfileName = "Social"
            compare(button.Accessible.name, "Active profile: Social")
        }

        // The profiles, a divider that shows, then "Edit Profiles…".
        function test_profileMenuHasADividerBeforeEditProfiles() {
            const bar = makeToolbar()
            const menu = findChild(bar.toolbar, "profileMenu")
            menu.open()
            tryCompare(menu, "opened", true, Fixtures.patience)
            compare(menu.count, 5)
            const divider = menu.itemAt(3)
            compare(divider.objectName, "divider")
            verify(divider.height >= 8)
            compare(menu.itemAt(4).text, "Edit Profiles…")
            verify(divider.y >= menu.itemAt(2).y + menu.itemAt(2).height)
            menu.close()
        }

        // A toolbar button's tooltip goes once the button is used (the settings it offers are then on screen), and
        // comes back when the pointer does.
        function test_aToolbarTooltipGoesWhenItsButtonIsUsed() {
            const bar = makeToolbar()
            const button = findChild(bar.toolbar, "settingsButton")
            const tip = button.ToolTip.toolTip
            mouseMove(button, 14, 14)
            tryCompare(tip, "opened", true, Fixtures.patience)
            compare(tip.contentItem.text, "Settings (Ctrl+,)")
            mouseClick(button)
            tryCompare(tip, "visible", false, Fixtures.patience)
            // Longer than the tooltip's delay: it stays away while the pointer rests there. (No sign exists: the
            // delay runs on a timer of the tooltip's own that tells nothing.)
            wait(800)
            verify(!tip.visible)
            mouseMove(root, 1, 90)
            mouseMove(button, 14, 14)
            tryCompare(tip, "opened", true, Fixtures.patience)
        }

        // Profiles added or removed while the program runs take their places above the divider.
        function test_profileMenuKeepsItsOrderWhenTheProfilesChange() {
            const bar = makeToolbar()
            const menu = findChild(bar.toolbar, "profileMenu")
            const texts = () => {
                const list = []
                for (let i = 0; i < menu.count; ++i) {
                    const entry = menu.itemAt(i)
                    list.push(entry.objectName === "divider" ? "-" : entry.text)
                }
                return list
            }
            bar.models.addProfile("Mine")
            bar.models.addProfile("Ours")
            compare(texts(), ["Lossless", "Web light", "Social", "Mine", "Ours", "-", "Edit Profiles…"])
            bar.models.removeProfile("Mine")
            compare(texts(), ["Lossless", "Web light", "Social", "Ours", "-", "Edit Profiles…"])
            menu.open()
            tryCompare(menu, "opened", true, Fixtures.patience)
            const divider = menu.itemAt(4)
            verify(divider.y >= menu.itemAt(3).y + menu.itemAt(3).height)
            verify(menu.itemAt(5).y >= divider.y + divider.height)
            menu.close()
        }
    }
}
