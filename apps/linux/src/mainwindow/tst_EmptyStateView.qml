import QtQuick
import QtTest
import Zendrel
import Zendrel.Testing

// The empty state's pills: what a drop will do, wrapped into centred rows.
// The TestCase itself is never visible, so the views under test live in this item.
Item {
    id: root
    width: 900
    height: 700

    TestCase {
        id: testCase
        name: "EmptyStateView"
        when: windowShown

        Component { id: modelsComponent; MainWindowModels {} }
        Component { id: zoneComponent; EmptyStateView {} }

        function makeZone(properties) {
            const models = createTemporaryObject(modelsComponent, root)
            const props = { model: models.model, settings: models.settings, width: 900, height: 700 }
            for (const key in properties) props[key] = properties[key]
            const zone = createTemporaryObject(zoneComponent, models, props)
            return { model: models.model, settings: models.settings, zone: zone, flow: findChild(zone, "pillFlow") }
        }

        // The flow's visible children in order, as texts ("Change…" for the link).
        function pillTexts(flow) {
            const texts = []
            for (let i = 0; i < flow.children.length; ++i) {
                const child = flow.children[i]
                if (!child.visible || child.modelData === undefined && child.objectName !== "changeLink") continue
                texts.push(child.objectName === "changeLink" ? child.text : child.modelData)
            }
            return texts
        }

        function laidOut(flow) {
            const items = []
            for (let i = 0; i < flow.children.length; ++i) {
                const child = flow.children[i]
                if (child.visible && (child.objectName === "pill" || child.objectName === "changeLink")) items.push(child)
            }
            return items
        }

        // Groups the flow's items into rows by their vertical centre.
        function rowsOf(flow) {
            const rows = []
            for (const item of laidOut(flow)) {
                const centre = item.y + item.height / 2
                const row = rows.find(r => Math.abs(r.centre - centre) < 0.01)
                if (row) row.items.push(item)
                else rows.push({ centre: centre, items: [item] })
            }
            return rows
        }

        function test_pillsFollowTheProfileAndTheSettings() {
            const z = makeZone({ profileLossy: false })
            compare(pillTexts(z.flow), ["Lossless", "Copy with -min", "Location and camera data removed",
                                        "Original dates", "Change\u2026"])
            z.settings.preserveDates = false
            compare(pillTexts(z.flow), ["Lossless", "Copy with -min", "Location and camera data removed", "Change\u2026"])
            z.zone.profileLossy = true
            z.model.output = "overwrite"
            compare(pillTexts(z.flow)[0], "Lossy")
            compare(pillTexts(z.flow)[1], "Replaces the originals")
        }

        function test_narrowWidthWrapsIntoCentredRows() {
            const z = makeZone()
            z.flow.width = 260
            waitForRendering(z.zone, Fixtures.patience)
            tryVerify(() => rowsOf(z.flow).length >= 3, Fixtures.patience)
            const rows = rowsOf(z.flow)
            for (const row of rows) {
                const left = row.items[0].x
                const last = row.items[row.items.length - 1]
                const right = last.x + last.width
                // Centred: equal room on both sides (an over-wide pill overhangs both equally).
                fuzzyCompare(left, z.flow.width - right, 0.01)
                for (let i = 1; i < row.items.length; ++i)
                    fuzzyCompare(row.items[i].x, row.items[i - 1].x + row.items[i - 1].width + 7, 0.01)
            }
            for (let r = 1; r < rows.length; ++r) {
                const above = Math.max(...rows[r - 1].items.map(item => item.y + item.height))
                const top = Math.min(...rows[r].items.map(item => item.y))
                verify(top - above >= 7 - 0.01, "rows 7 apart")
            }
            // The link, smaller than the pills, is centred vertically in its row.
            const link = findChild(z.flow, "changeLink")
            const linkRow = rows.find(row => row.items.indexOf(link) >= 0)
            const rowTop = Math.min(...linkRow.items.map(item => item.y))
            const rowHeight = Math.max(...linkRow.items.map(item => item.height))
            fuzzyCompare(link.y, rowTop + (rowHeight - link.height) / 2, 0.01)
        }

        function test_overWidePillStandsAlone() {
            const z = makeZone()
            z.flow.width = 150   // narrower than "Location and camera data removed"
            waitForRendering(z.zone, Fixtures.patience)
            const rows = rowsOf(z.flow)
            const wide = rows.find(row => row.items.some(item => item.modelData === "Location and camera data removed"))
            compare(wide.items.length, 1)
            verify(wide.items[0].width > z.flow.width)
            fuzzyCompare(wide.items[0].x, (z.flow.width - wide.items[0].width) / 2, 0.01)
            // No empty row: the height is the rows' heights and the gaps between them.
            const heights = rows.map(row => Math.max(...row.items.map(item => item.height)))
            fuzzyCompare(z.flow.implicitHeight, heights.reduce((a, b) => a + b, 0) + 7 * (rows.length - 1), 0.01)
        }

        function test_clicksChooseFilesExceptOnTheChangeLink() {
            const z = makeZone()
            let chosen = 0
            z.zone.chooseRequested.connect(() => ++chosen)
            mouseClick(z.zone, 5, 5)                                 // the free margin
            mouseClick(findChild(z.zone, "chooseFilesButton"))
            mouseClick(findChild(z.zone, "emptyTitle"))
            compare(chosen, 3)
            mouseClick(findChild(z.zone, "changeLink"))
            compare(chosen, 3)
            verify(z.model.showOutputPanel)
        }
    }
}
