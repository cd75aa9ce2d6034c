import QtQuick
import QtQuick.Layouts
import QtTest
import Zendrel.DesignSystem
import Zendrel.Testing

TestCase {
    id: testCase
    name: "Rows"
    when: windowShown
    visible: true
    width: 500
    height: 400

    Component { id: checkComponent; VellCheckRow { width: 400; title: "Strip metadata" } }
    Component { id: radioComponent; VellRadioRow { width: 400; title: "Balanced" } }
    Component { id: spyComponent; SignalSpy {} }
    Component {
        id: fieldRows
        Column {
            width: 400
            property alias first: first
            property alias second: second
            VellFieldRow {
                id: first
                width: 400
                label: "A label far wider than its column"
                labelWidth: 80
                Rectangle { objectName: "control"; implicitWidth: 50; implicitHeight: 20 }
            }
            VellFieldRow {
                id: second
                width: 400
                label: "Short"
                labelWidth: 80
                divider: true
                Rectangle { objectName: "control"; implicitWidth: 50; implicitHeight: 20 }
            }
        }
    }
    Component {
        id: settingComponent
        VellSettingRow {
            width: 300
            title: "Keep dates"
            VellSwitch { objectName: "control" }
        }
    }
    Component { id: headerComponent; VellSectionHeader { title: "Appearance" } }

    function init() { VellAppearance.choice = "light" }
    function cleanup() { VellAppearance.choice = "system" }

    function test_checkRowFlipsOnAnyClick() {
        const row = createTemporaryObject(checkComponent, testCase)
        const spy = createTemporaryObject(spyComponent, testCase, { target: row, signalName: "toggled" })
        verify(!row.checked)
        compare(findChild(row, "title").color, VellAppearance.light.subtext)
        compare(findChild(row, "box").color, Qt.color("transparent"))
        compare(findChild(row, "box").border.width, 1.5)
        // Far right of a row without a note: the empty stretch still counts.
        mouseClick(row, row.width - 3, row.height / 2)
        verify(row.checked)
        compare(spy.count, 1)
        compare(findChild(row, "title").color, VellAppearance.light.text)
        compare(findChild(row, "box").color, VellAppearance.light.accent)
        compare(findChild(row, "box").border.width, 0)
        mouseClick(row, 2, 2)  // the top padding
        verify(!row.checked)
        compare(row.height, 18 + 9 + 9)
    }

    function test_disabledCheckRowKeepsItsValue() {
        const row = createTemporaryObject(checkComponent, testCase, { checked: true, enabled: false })
        compare(row.opacity, 0.5)
        mouseClick(row)
        verify(row.checked)
        compare(findChild(row, "box").color, VellAppearance.light.accent)
    }

    function test_checkRowNote_data() {
        return [ { tag: "plain", accent: false }, { tag: "accent", accent: true } ]
    }
    function test_checkRowNote(data) {
        const row = createTemporaryObject(checkComponent, testCase, { note: "adds bytes", noteAccent: data.accent })
        const note = findChild(row, "note")
        verify(note.visible)
        compare(note.color, data.accent ? VellAppearance.light.accent : VellAppearance.light.faint)
        compare(note.font.weight, data.accent ? Font.DemiBold : Font.Normal)
        compare(note.mapToItem(row, note.width, 0).x, row.width)  // at the right end
        verify(!findChild(row, "noteBelow").visible)
    }

    function test_checkRowNoteThatDoesNotFitGoesUnderTheTitle() {
        const row = createTemporaryObject(checkComponent, testCase,
                                          { note: "Creación y modificación, como en el original", width: 300 })
        const below = findChild(row, "noteBelow")
        verify(below.visible)
        verify(!findChild(row, "note").visible)
        verify(!below.truncated)
        verify(below.mapToItem(row, below.width, 0).x <= row.width + 0.5)
        verify(below.y > findChild(row, "title").y)
        row.width = 600  // room again: back at the end
        verify(findChild(row, "note").visible)
        verify(!below.visible)
    }

    // Asked to, the note stays under the title even where it would fit beside it, and the row asks for the width of
    // its wider line, so a row laid out at its own width wraps neither.
    function test_checkRowNoteUnderTheTitle() {
        const row = createTemporaryObject(checkComponent, testCase,
                                          { note: "Stored only on this computer. Nothing is uploaded.", noteUnder: true })
        const below = findChild(row, "noteBelow")
        verify(below.visible)
        verify(!findChild(row, "note").visible)
        verify(below.y > findChild(row, "title").y)
        compare(below.color, VellAppearance.light.subtext)
        row.width = row.implicitWidth
        compare(below.lineCount, 1)
        compare(findChild(row, "title").lineCount, 1)
    }

    function test_radioRowActsEvenWhenSelected() {
        const row = createTemporaryObject(radioComponent, testCase, { selected: true })
        const spy = createTemporaryObject(spyComponent, testCase, { target: row, signalName: "clicked" })
        mouseClick(row)
        mouseClick(row, 2, 2)  // on the wash's padding
        compare(spy.count, 2)
        verify(row.selected)
        compare(findChild(row, "wash").color, VellAppearance.light.proBg)
        compare(findChild(row, "ring").border.width, 5)
        compare(findChild(row, "ring").color, Qt.color("white"))
    }

    function test_unselectedRadioRow() {
        const row = createTemporaryObject(radioComponent, testCase)
        compare(findChild(row, "wash").color, Qt.color("transparent"))
        compare(findChild(row, "ring").border.width, 1.5)
        compare(findChild(row, "ring").border.color, VellAppearance.light.faint)
        compare(findChild(row, "title").font.weight, Font.Normal)
    }

    function test_radioDetailPlacement() {
        const longText = "A long explanation that cannot possibly fit on one line of a four hundred pixel row at all"
        const belowNone = createTemporaryObject(radioComponent, testCase, { detailBelow: true })
        verify(!findChild(belowNone, "detailBelow").visible)
        verify(!findChild(belowNone, "detailEnd").visible)

        // A detail that fits beside the title stands at the right end, whole.
        const atEnd = createTemporaryObject(radioComponent, testCase, { detail: "Author and rights" })
        const end = findChild(atEnd, "detailEnd")
        verify(end.visible)
        verify(!end.truncated)
        verify(!findChild(atEnd, "detailBelow").visible)
        fuzzyCompare(end.mapToItem(atEnd, end.width, 0).x, atEnd.width - atEnd.rightPadding, 0.5)

        // One that does not fit goes under the title and wraps, with or without detailBelow.
        for (const below of [false, true]) {
            const row = createTemporaryObject(radioComponent, testCase, { detail: longText, detailBelow: below })
            const under = findChild(row, "detailBelow")
            verify(under.visible)
            verify(!findChild(row, "detailEnd").visible)
            tryVerify(function() { return under.lineCount > 1 }, Fixtures.patience)
            verify(!under.truncated)
            verify(row.height > atEnd.height)
        }

        // A narrower row moves the short detail under the title too.
        atEnd.width = 160
        verify(!end.visible)
        verify(findChild(atEnd, "detailBelow").visible)
    }

    function test_radioTitleWrapsInsteadOfBeingCut() {
        const row = createTemporaryObject(radioComponent, testCase,
                                          { title: "Eliminar los datos de ubicación y cámara", width: 200 })
        const title = findChild(row, "title")
        tryVerify(function() { return title.lineCount > 1 }, Fixtures.patience)
        verify(!title.truncated)
        verify(title.mapToItem(row, title.width, 0).x <= row.width - row.rightPadding + 0.5)
    }

    function test_fieldRowsLineUpTheirControls() {
        const rows = createTemporaryObject(fieldRows, testCase)
        const firstLabel = findChild(rows.first, "label")
        compare(firstLabel.width, 80)
        verify(firstLabel.lineCount > 1)  // wraps inside the column instead of widening it
        compare(firstLabel.horizontalAlignment, Text.AlignRight)
        const a = findChild(rows.first, "control")
        const b = findChild(rows.second, "control")
        compare(a.mapToItem(rows, 0, 0).x, 80 + 16)
        compare(b.mapToItem(rows, 0, 0).x, 80 + 16)
        verify(!findChild(rows.first, "divider").visible)
        verify(findChild(rows.second, "divider").visible)
        compare(findChild(rows.second, "divider").height, 0.5)
        // Without a divider the next row starts right after the 13 px bottom padding.
        compare(rows.second.y, rows.first.height)
        // layouts round to whole pixels
        fuzzyCompare(rows.second.height, Math.max(findChild(rows.second, "label").height, 20) + 26 + 0.5, 0.5)
    }

    function test_settingRow() {
        const row = createTemporaryObject(settingComponent, testCase)
        const control = findChild(row, "control")
        const title = findChild(row, "title")
        compare(control.mapToItem(row, 0, 0).x + control.width, row.width)  // at the right end
        verify(!findChild(row, "divider").visible)
        verify(!findChild(row, "subtitle").visible)
        compare(row.height, Math.max(title.height, control.height) + 26)
        // Title centred against the control.
        const titleCentre = title.mapToItem(row, 0, 0).y + title.height / 2
        const controlCentre = control.mapToItem(row, 0, 0).y + control.height / 2
        verify(Math.abs(titleCentre - controlCentre) <= 0.5)

        const shortHeight = row.height
        row.subtitle = "A long explanation under the title that has to wrap onto several lines in a narrow row"
        row.topDivider = true
        tryVerify(function() { return findChild(row, "subtitle").lineCount > 1 }, Fixtures.patience)
        verify(row.height > shortHeight)
        verify(findChild(row, "divider").visible)
        compare(findChild(row, "divider").color, VellAppearance.light.rowLine)
    }

    function test_sectionHeaderIsUpperCase() {
        const header = createTemporaryObject(headerComponent, testCase)
        compare(header.text, "APPEARANCE")
        compare(header.color, VellAppearance.light.faint)
        fuzzyCompare(header.font.letterSpacing, 0.4, 0.01)
    }

    function test_rowsFollowThePalette() {
        const row = createTemporaryObject(checkComponent, testCase, { checked: true })
        VellAppearance.choice = "dark"
        compare(findChild(row, "box").color, VellAppearance.dark.accent)
        compare(findChild(row, "title").color, VellAppearance.dark.text)
    }
}
