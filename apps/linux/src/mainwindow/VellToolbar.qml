import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zendrel
import Zendrel.DesignSystem

// The bar across the top of the main window: the profile menu, the output chip, then Convert, Add files and
// Settings at the right end. It keeps no state of its own and disables nothing while a batch runs. The chip is
// offered its width first: everything else keeps its natural width and the gap before Convert shrinks to 8.
Rectangle {
    id: bar

    property MainViewModel model
    property OutputSettings settings

    signal convertRequested()
    signal openRequested()
    signal settingsRequested()
    signal profilesRequested()

    readonly property VellPalette p: VellTheme.palette
    readonly property var profiles: model ? model.profiles : []
    readonly property string selectedName: model ? model.selectedProfileName : ""
    readonly property string selectedDisplayName: {
        const entry = profiles.find(profile => profile.name === selectedName)
        return entry ? entry.displayName : selectedName
    }
    readonly property real spacing: 14
    readonly property real minimumGap: 8

    implicitHeight: 52
    color: p.toolbar

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 0.5
        color: bar.p.border
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        spacing: bar.spacing

        VellButtonBase {
            id: profileButton
            objectName: "profileMenuButton"

            leftPadding: 10
            rightPadding: 10
            topPadding: 5
            bottomPadding: 5
            implicitWidth: implicitContentWidth + leftPadding + rightPadding
            implicitHeight: implicitContentHeight + topPadding + bottomPadding
            focusRing.cornerRadius: 7
            Accessible.role: Accessible.ButtonMenu
            //: Spoken name of the profile menu; %1 is the profile's name.
            Accessible.name: qsTranslate("Zendrel", "Active profile: %1").arg(bar.selectedDisplayName)

            onClicked: profileMenu.open()

            background: ChipBackground {}
            contentItem: Row {
                spacing: 7
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 9
                    height: 9
                    radius: 2
                    color: bar.p.accent
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: bar.selectedDisplayName
                    textFormat: Text.PlainText
                    font: VellAppearance.font(12, Font.DemiBold)
                    color: bar.p.text
                }
                VellIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "chevron.down"
                    size: 8
                    weight: Font.DemiBold
                    color: bar.p.subtext
                    opacity: 0.6
                }
            }

            VellMenu {
                id: profileMenu
                objectName: "profileMenu"
                y: profileButton.height + 4

                // A repeater's new entries would join the menu after its last entry: the profiles go in at their
                // own places, above the divider.
                Instantiator {
                    model: bar.profiles
                    delegate: VellMenuItem {
                        required property var modelData
                        text: modelData.displayName
                        checkable: true
                        checked: modelData.name === bar.selectedName
                        onTriggered: bar.model.selectedProfileName = modelData.name
                    }
                    onObjectAdded: (index, entry) => profileMenu.insertItem(index, entry)
                    onObjectRemoved: (index, entry) => profileMenu.removeItem(entry)
                }
                VellMenuSeparator {
                    objectName: "divider"
                }
                VellMenuItem {
                    text: qsTranslate("Zendrel", "Edit Profiles…")
                    onTriggered: bar.profilesRequested()
                }
            }

            VellFocusReturn {
                popup: profileMenu
                control: profileButton
            }
        }

        OutputChip {
            id: chip
            objectName: "outputChip"
            model: bar.model
            settings: bar.settings
            Layout.preferredWidth: implicitWidth
            offeredWidth: bar.width - 28 - 5 * bar.spacing - bar.minimumGap - profileButton.implicitWidth
                            - convertButton.implicitWidth - addButton.implicitWidth - settingsButton.implicitWidth
        }

        Item {
            Layout.fillWidth: true
            Layout.minimumWidth: bar.minimumGap
        }

        VellButtonBase {
            id: convertButton
            objectName: "convertButton"

            leftPadding: 10
            rightPadding: 10
            implicitWidth: implicitContentWidth + leftPadding + rightPadding
            implicitHeight: 28
            hoverEnabled: true
            focusRing.cornerRadius: 7
            opacity: down ? 0.7 : 1
            text: qsTranslate("Zendrel", "Convert")
            Accessible.role: Accessible.Button
            Accessible.name: text
            ToolTip.visible: hovered
            ToolTip.delay: 600
            ToolTip.text: qsTranslate("Zendrel", "Convert (Ctrl+K)")

            onClicked: bar.convertRequested()

            background: ChipBackground {}
            contentItem: Row {
                spacing: 6
                VellIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "arrow.left.arrow.right"
                    size: 12
                    color: bar.p.text
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: convertButton.text
                    textFormat: Text.PlainText
                    font: VellAppearance.font(12, Font.Medium)
                    color: bar.p.text
                }
            }
        }

        ToolbarIconButton {
            id: addButton
            objectName: "addFilesButton"
            iconName: "plus"
            help: qsTranslate("Zendrel", "Add files (Ctrl+O)")
            onClicked: bar.openRequested()
        }

        ToolbarIconButton {
            id: settingsButton
            objectName: "settingsButton"
            iconName: "gearshape"
            help: qsTranslate("Zendrel", "Settings (Ctrl+,)")
            onClicked: bar.settingsRequested()
        }
    }
}
