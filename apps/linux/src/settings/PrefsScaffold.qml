import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zendrel.DesignSystem

// The frame of every settings tab of our own: a scrolling column padded 26 by 22 on the window background. The
// tab's rows are its children, laid out top to bottom at full width. The column scrolls to the control Tab reaches.
Rectangle {
    id: scaffold

    default property alias content: column.data

    readonly property VellPalette p: VellTheme.palette

    color: p.bg

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.implicitHeight + 44
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        // A scroll bar whenever the tab is taller than the window, so its hidden rows are seen to be there.
        ScrollBar.vertical: ScrollBar {
            policy: flick.contentHeight > flick.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }

        ColumnLayout {
            id: column
            x: 26
            y: 22
            width: flick.width - 52
            spacing: 0
        }
    }

    VellRevealFocus {
        flickable: flick
    }
}
