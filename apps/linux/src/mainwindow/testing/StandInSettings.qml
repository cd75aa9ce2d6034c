import QtQuick

// For view tests only: the output settings' names with plain values and a log of the choices made.
QtObject {
    property string destination: "keepCopy"
    property string metadata: "strip_all"
    property bool preserveDates: true
    property url folderUrl
    property string folderDisplayPath: ""
    // Whether the chosen folder can be written (also what isFolderUsable() answers).
    property bool folderUsable: true

    readonly property var metadataChoices: [
        { value: "strip_all", title: "Remove location and camera data", detail: "Recommended for publishing",
          summary: "Location and camera data removed", chipText: "no GPS" },
        { value: "keep_color", title: "Keep only the color profile", detail: "Colors stay the same",
          summary: "Color profile kept", chipText: "color only" },
        { value: "keep_copyright", title: "Keep copyright", detail: "Author and rights",
          summary: "Copyright kept", chipText: "copyright kept" },
        { value: "keep_all", title: "Keep everything", detail: "For archiving photos",
          summary: "All metadata kept", chipText: "all metadata" }
    ]

    property var calls: []

    function folderName() {
        const path = folderUrl.toString()
        return path.length > 0 ? decodeURIComponent(path.replace(/\/$/, "").split("/").pop()) : ""
    }
    function folderPhrase() {
        return folderName().length > 0 ? "In \u201C" + folderName() + "\u201D" : "In a folder\u2026"
    }
    function chipDestination(choice) {
        return choice === "keepCopy" ? "Copy -min" : choice === "overwrite" ? "Overwrite" : folderPhrase()
    }
    function chipDestinationMinimal(choice) {
        return choice === "keepCopy" ? "Copy" : choice === "overwrite" ? "Overwrite"
             : folderName().length > 0 ? folderName() : "In a folder\u2026"
    }
    function summaryDestination(choice) {
        return choice === "keepCopy" ? "Copy with -min" : choice === "overwrite" ? "Replaces the originals"
             : folderPhrase()
    }
    function fullSummary(choice) {
        const parts = [summaryDestination(choice), metadataChoices.find(c => c.value === metadata).summary]
        if (preserveDates) parts.push("Original dates")
        return parts.join(" \u00B7 ")
    }
    readonly property var choiceTexts: {
        const texts = {}
        for (const choice of ["keepCopy", "overwrite", "folder"]) {
            texts[choice] = { summary: summaryDestination(choice), chip: chipDestination(choice),
                              chipMinimal: chipDestinationMinimal(choice), full: fullSummary(choice) }
        }
        return texts
    }
    function select(choice) { calls = calls.concat([["select", choice]]); destination = choice }
    function chooseFolder() { calls = calls.concat([["chooseFolder"]]) }
    function isFolderUsable() { return folderUsable }
}
