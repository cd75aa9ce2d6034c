import QtQuick
import QtQuick.Layouts
import Zendrel.DesignSystem

// The menu label of the settings tabs (an optional dot, the current choice, up-and-down chevrons) and its menu.
// `entries` is asked for the items ({ value, label }) each time the menu opens, so lists read from files are
// fresh; choosing one emits chosen(value). The items carry no check mark. Tab reaches it (a click does not take the
// focus) and Space or Return opens the menu, whose entries the arrows walk.
VellButtonBase {
    id: button

    property bool showsDot: false
    property var entries: function () { return [] }
    signal chosen(var value)

    readonly property VellPalette p: VellTheme.palette

    implicitWidth: label.implicitWidth + 22
    implicitHeight: label.implicitHeight + 12
    Accessible.role: Accessible.ButtonMenu
    Accessible.name: text

    onClicked: {
        items.model = button.entries.call(button)
        menu.popup(button, 0, button.height + 2)
    }

    background: Rectangle {
        radius: 8
        color: button.p.control
        border.width: 0.5
        border.color: button.p.border
    }

    contentItem: Item {
        RowLayout {
            id: label
            anchors.centerIn: parent
            spacing: 8
            Rectangle {
                visible: button.showsDot
                Layout.preferredWidth: 8
                Layout.preferredHeight: 8
                radius: 4
                color: button.p.goodDot
            }
            Text {
                Layout.maximumWidth: 220
                text: button.text
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: VellAppearance.font(12.5)
                color: button.p.text
            }
            VellIcon {
                name: "chevron.up.chevron.down"
                size: 9
                color: button.p.faint
            }
        }
    }

    // The design system's menu, drawn in the window's palette as it changes (a live switch to Dark included).
    VellMenu {
        id: menu
        objectName: "menu"
        Instantiator {
            id: items
            model: []
            delegate: VellMenuItem {
                required property var modelData
                text: modelData.label
                onTriggered: button.chosen(modelData.value)
            }
            onObjectAdded: (index, object) => menu.insertItem(index, object)
            onObjectRemoved: (index, object) => menu.removeItem(object)
        }
    }

    VellFocusReturn {
        popup: menu
        control: button
    }
}
