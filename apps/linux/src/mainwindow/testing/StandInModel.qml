import QtQuick

// For view tests only: the main window model's published names with plain values, and a log of the commands the
// views call. Rows are a ListModel with the row model's role names.
QtObject {
    id: model

    property int view: 0            // 0 empty, 1 results
    property ListModel items: ListModel {}
    property list<string> selection: []
    property var profiles: [
        { id: "p1", name: "Lossless", displayName: "Lossless" },
        { id: "p2", name: "Web light", displayName: "Web light" },
        { id: "p3", name: "Social", displayName: "Social" }
    ]
    property string selectedProfileName: "Lossless"
    property bool selectedProfileIsLossy: false
    property string output: "keepCopy"
    property bool showOutputPanel: false
    property bool isDragging: false
    property int dragCount: 0
    property string dragTitle: "Drop " + dragCount + " images to compress"
    property string dragSpokenTitle: dragTitle
    property bool isRunning: false
    property bool allDone: false
    property string outputNotice: ""
    property double totalBytesBefore: 0
    property double totalBytesAfter: 0
    property int totalPercent: 0
    property int totalGrownPercent: 0
    property int displayedPercent: 0
    property int doneCount: 0
    property int revealFolderCount: 0
    property string totalBytesBeforeText: "0 KB"
    property string totalBytesAfterText: "0 KB"
    property string summaryCaption: "Total saved"
    property string summaryPercentText: "\u22120%"
    property string summaryDeltaText: "0 KB"
    property string summaryCountText: "0 of 0 done"
    property string summaryClearHelp: "Clear the list"
    property string summaryRevealHelp: "Show in File Manager"
    property string summarySpokenText: ""

    property var calls: []
    function record(name, args) { calls = calls.concat([[name].concat(args)]) }
    function callsOf(name) { return calls.filter(call => call[0] === name) }

    function setSelection(ids) { selection = ids }
    function append(urls) { record("append", [urls]) }
    function openPanel() { record("openPanel", []) }
    function convertTo(format) { record("convertTo", [format]) }
    function recompressRows(ids, profileName) { record("recompressRows", [ids, profileName]) }
    function recompressProfiles() { return profiles }
    function removeItems(ids) { record("removeItems", [ids]) }
    function revealSelected(ids) { record("revealSelected", [ids]) }
    function revealInFinder() { record("revealInFinder", []) }
    function cancelRow(id) { record("cancelRow", [id]) }
    function cancel() { record("cancel", []) }
    function clear() { record("clear", []) }
    function reloadProfiles() { record("reloadProfiles", []) }

    // A row with the row model's roles; fields not given take a queued row's values.
    function addRow(fields) {
        const row = { rowId: "r" + items.count, url: "", displayName: "file.png", uiFormat: "PNG", status: 0,
                      bytesBefore: 0, bytesAfter: 0, winner: "", caption: "", errorMessage: "", outputPath: "",
                      percentSaved: 0, percentGrown: 0, bytesBeforeText: "0 KB", bytesAfterText: "0 KB",
                      toolText: "", toolHelp: "", percentText: "\u22120%", percentTone: "goodDot", errorText: "Error",
                      spokenText: "", tintFirst: "#22B07D", tintSecond: "#3FC9A6" }
        for (const key in fields) row[key] = fields[key]
        items.append(row)
        view = 1
    }
}
