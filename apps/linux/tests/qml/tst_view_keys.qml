import QtQuick
import QtTest
import Zendrel.DesignSystem

// A view's own keys (VellViewKeys): Return and Enter are its default action wherever the focus is but on a push
// button, which takes them itself; a button that only chooses and a text field pass them on. Escape is its cancel
// action; Ctrl+Tab and its partners ask for a tab. A key the view has no handler for goes on to the items around it.
Item {
    id: root
    width: 400
    height: 300

    // Where keys no one took end up.
    FocusScope {
        id: around
        property int escapes: 0
        anchors.fill: parent
        Keys.onEscapePressed: ++escapes
    }

    TestCase {
        name: "ViewKeys"
        when: windowShown

        component KeysView: FocusScope {
            id: view
            property int defaults: 0
            property int cancels: 0
            property int pushes: 0
            property var tabs: []
            anchors.fill: parent
            focus: true
            VellViewKeys.tabCount: 3
            VellViewKeys.currentTab: 2
            VellViewKeys.onDefaultAction: ++defaults
            VellViewKeys.onTabRequested: index => tabs.push(index)

            Column {
                VellPrimaryButton {
                    objectName: "push"
                    text: "Go"
                    onClicked: ++view.pushes
                }
                VellControlButton {
                    objectName: "chooser"
                    text: "JPEG"
                    takesReturn: false
                }
                TextInput {
                    objectName: "field"
                    width: 100
                    text: "name"
                }
            }
        }
        Component { id: viewComponent; KeysView {} }
        Component { id: cancellingComponent; KeysView { VellViewKeys.onCancelAction: ++cancels } }

        function makeView(component) {
            around.escapes = 0
            around.forceActiveFocus()
            return createTemporaryObject(component, around)
        }

        function test_returnIsTheDefaultActionWhereNoPushButtonTakesIt_data() {
            return [
                { tag: "push button, return", focus: "push", key: Qt.Key_Return, defaults: 0, pushes: 1 },
                { tag: "push button, enter", focus: "push", key: Qt.Key_Enter, defaults: 0, pushes: 1 },
                { tag: "chooser, return", focus: "chooser", key: Qt.Key_Return, defaults: 1, pushes: 0 },
                { tag: "chooser, enter", focus: "chooser", key: Qt.Key_Enter, defaults: 1, pushes: 0 },
                { tag: "text field", focus: "field", key: Qt.Key_Return, defaults: 1, pushes: 0 },
                { tag: "the view itself", focus: "", key: Qt.Key_Enter, defaults: 1, pushes: 0 },
            ]
        }
        function test_returnIsTheDefaultActionWhereNoPushButtonTakesIt(data) {
            const view = makeView(viewComponent)
            if (data.focus) findChild(view, data.focus).forceActiveFocus(Qt.TabFocusReason)
            else view.forceActiveFocus()
            keyClick(data.key)
            compare(view.defaults, data.defaults)
            compare(view.pushes, data.pushes)
        }

        function test_escapeIsTheCancelActionOrGoesOn() {
            const plain = makeView(viewComponent)
            findChild(plain, "chooser").forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Escape)
            compare(around.escapes, 1)
            plain.destroy()
            // With a handler, the view takes Escape and the items around it never see it.
            const cancelling = makeView(cancellingComponent)
            findChild(cancelling, "chooser").forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Escape)
            compare(cancelling.cancels, 1)
            compare(around.escapes, 0)
        }

        function test_theWindowsTabKeysAskForATab() {
            const view = makeView(viewComponent)
            findChild(view, "chooser").forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Tab, Qt.ControlModifier)
            keyClick(Qt.Key_PageUp, Qt.ControlModifier)
            keyClick(Qt.Key_2, Qt.AltModifier)
            compare(view.tabs, [0, 1, 1])
            // Plain Tab is never the view's: it moves the focus.
            keyClick(Qt.Key_Tab)
            compare(view.tabs, [0, 1, 1])
        }
    }
}
