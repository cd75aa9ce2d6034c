import QtQuick
import QtQuick.Templates as T
import Zendrel.DesignSystem

// The divider between groups of a VellMenu: a hairline in the border colour with 4 above and below. A template
// control has no size of its own, so this one declares it: without it the divider is 0 high and not seen.
T.MenuSeparator {
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    padding: 4

    contentItem: Rectangle {
        implicitWidth: 10
        implicitHeight: 0.5
        color: VellTheme.palette.border
    }
}
