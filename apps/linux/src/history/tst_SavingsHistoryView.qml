import QtQuick
import QtTest
import Zendrel
import Zendrel.DesignSystem
import Zendrel.Testing

// The savings history sheet on given overviews: its empty state, the chart's one unit, and its keys.
TestCase {
    id: testCase

    name: "SavingsHistoryView"
    visible: true
    when: windowShown
    width: 600
    height: 640

    Component {
        id: sheetComponent
        SavingsHistoryView {}
    }

    SignalSpy {
        id: dismissSpy
        signalName: "dismissRequested"
    }

    function find(item, name) {
        if (item.objectName === name) return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = find(item.children[i], name)
            if (found) return found
        }
        return null
    }

    function findAll(item, name, list) {
        list = list || []
        if (item.objectName === name && item.visible) list.push(item)
        for (let i = 0; i < item.children.length; ++i) findAll(item.children[i], name, list)
        return list
    }

    // Twelve months of 2024, January first, saving the given bytes.
    function overview(saved, allTimeFiles) {
        const total = saved.reduce((a, b) => a + b, 0)
        const data = {
            thisMonth: { files: Math.min(2, allTimeFiles), bytesSaved: saved[11] },
            thisYear: { files: allTimeFiles, bytesSaved: total },
            allTime: { files: allTimeFiles, bytesSaved: total },
            recentMonths: saved.map((bytes, i) => ({ year: 2024, month: i + 1, bytesSaved: bytes }))
        }
        // A history without a valid line has no first date either.
        if (allTimeFiles > 0) data.since = 1709294400  // 1 March 2024
        return data
    }

    // A sheet whose own model shows the given overview.
    function sheetWith(data) {
        const sheet = createTemporaryObject(sheetComponent, testCase)
        verify(sheet)
        sheet.model.overview = data
        waitForRendering(sheet, Fixtures.patience)
        return sheet
    }

    function verifyEmptyState(sheet) {
        verify(find(sheet, "emptyText").visible)
        verify(!find(sheet, "chart").visible)
        verify(!find(sheet, "clearButton").enabled)
        const amounts = findAll(sheet, "amount")
        compare(amounts.length, 3)
        for (const amount of amounts) {
            compare(amount.text, "0 KB")
            verify(Qt.colorEqual(amount.color, sheet.p.subtext))
        }
        for (const files of findAll(sheet, "files")) compare(files.text, "0 file(s)")
        compare(findAll(sheet, "caption").length, 0)
    }

    function test_noOverviewShowsTheEmptyState() {
        // A model without a history location has no overview at all.
        const sheet = createTemporaryObject(sheetComponent, testCase)
        verify(sheet)
        waitForRendering(sheet, Fixtures.patience)
        verify(!sheet.model.hasOverview)
        verifyEmptyState(sheet)
    }

    function test_historyWithoutFilesShowsTheEmptyState() {
        verifyEmptyState(sheetWith(overview([0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0], 0)))
    }

    function test_oneUnitForAllBars_data() {
        return [
            { tag: "999,999 bytes", largest: 999999, unit: "KB" },
            { tag: "1,000,000 bytes", largest: 1000000, unit: "MB" },
            { tag: "999,999,999 bytes", largest: 999999999, unit: "MB" },
            { tag: "1,000,000,000 bytes", largest: 1000000000, unit: "GB" },
        ]
    }

    function test_oneUnitForAllBars(data) {
        const saved = [0, 1000, 0, 0, data.largest, 0, 0, 0, 0, 0, 0, 500]
        const sheet = sheetWith(overview(saved, 7))
        const chart = find(sheet, "chart")
        verify(chart.visible)
        verify(!find(sheet, "emptyText").visible)
        verify(find(sheet, "clearButton").enabled)
        compare(find(chart, "unitLabel").text, data.unit)

        const bars = findAll(chart, "bar")
        compare(bars.length, 12)
        const labels = findAll(chart, "monthLabel")
        compare(labels.length, 12)
        compare(labels[0].text, new Date(2024, 0, 15).toLocaleDateString(Qt.locale(), "MMM"))
        // The tallest bar is the largest month; months without savings have no height.
        let tallest = 0
        for (let i = 1; i < bars.length; ++i) if (bars[i].height > bars[tallest].height) tallest = i
        compare(tallest, 4)
        compare(bars[0].height, 0)
        verify(bars[4].height > chart.height / 2)
        // Bars keep their proportions in the one unit.
        fuzzyCompare(bars[1].height / bars[11].height, 2, 0.05)
    }

    function test_savingsOnlyBeforeTheLastTwelveMonthsStillShowTheChart() {
        const sheet = sheetWith(overview([0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0], 4))
        verify(find(sheet, "chart").visible)
        const bars = findAll(find(sheet, "chart"), "bar")
        compare(bars.length, 12)
        for (const bar of bars) compare(bar.height, 0)
        compare(find(find(sheet, "chart"), "unitLabel").text, "KB")
    }

    function test_filesWithoutSavingsShowTheCountAndAQuietAmount() {
        const data = overview([0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0], 3)
        data.thisMonth = { files: 3, bytesSaved: 0 }
        const sheet = sheetWith(data)
        const amounts = findAll(sheet, "amount")
        compare(amounts[0].text, "0 KB")
        verify(Qt.colorEqual(amounts[0].color, sheet.p.subtext))
        compare(findAll(sheet, "files")[0].text, "3 file(s)")
        // All time carries its "Since" caption.
        const captions = findAll(sheet, "caption")
        compare(captions.length, 1)
        verify(captions[0].text.startsWith("Since "))
        // A screen reader hears what each card shows after its title, the caption included.
        const cards = findAll(sheet, "card")
        compare(cards[0].Accessible.description, "0 KB saved, 3 file(s)")
        compare(cards[2].Accessible.description, "0 KB saved, 3 file(s), " + captions[0].text)
    }

    // The recording toggle is labelled by a title over its explanation, in the sheet's own sizes (not a plain check
    // row's 13 over 10.5), the title in the text colour whether recording is on or off.
    function test_recordingToggleLabel() {
        const sheet = sheetWith(overview([0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100], 1))
        const row = find(sheet, "recordingCheck")
        const title = find(row, "title")
        const note = find(row, "noteBelow")
        verify(note.visible)
        compare(title.font.pointSize, VellAppearance.font(12.5).pointSize)
        compare(title.font.weight, Font.Medium)
        compare(note.font.pointSize, VellAppearance.font(11).pointSize)
        compare(note.font.weight, Font.Normal)
        verify(Qt.colorEqual(note.color, sheet.p.subtext))
        for (const on of [true, false]) {
            row.checked = on
            verify(Qt.colorEqual(title.color, sheet.p.text), on ? "on" : "off")
        }
    }

    function test_savedAmountsUseTheSavingsColour() {
        const sheet = sheetWith(overview([0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2400000], 5))
        const amounts = findAll(sheet, "amount")
        compare(amounts[0].text, "2.4 MB")
        verify(Qt.colorEqual(amounts[0].color, sheet.p.savings))
    }

    function test_escapeAndReturnClose_data() {
        return [{ tag: "escape", key: Qt.Key_Escape }, { tag: "return", key: Qt.Key_Return }]
    }

    function test_escapeAndReturnClose(data) {
        const sheet = sheetWith(overview([0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 100], 1))
        dismissSpy.target = sheet
        dismissSpy.clear()
        sheet.forceActiveFocus()
        keyClick(data.key)
        compare(dismissSpy.count, 1)
        // "Clear History…" is not what Return triggers.
        compare(sheet.model.hasHistory, true)
    }
}
