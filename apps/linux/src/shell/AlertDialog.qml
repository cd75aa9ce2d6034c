import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import Zendrel.DesignSystem

// The program's alert: a modal card in the window's overlay with a title, an informative text, an optional
// suppression checkbox and its buttons, the first of which is the default. answered() reports the choice once.
//
// By keys, at once and without a Tab first: the alert opens with its default button holding the focus, its ring
// shown, so Return, Enter and Space press it; Escape presses the cancel button, or the only button of an alert that
// has one (an alert with several buttons and no cancel button stays until one is chosen). Tab walks the checkbox and
// the buttons in the order they read, left to right (the default button is the right-most), and Return presses the
// button reached. When it closes, the control that had the focus before gets it
// back (with its ring when it had one). Nothing else dismisses it. A screen reader meets a dialog named by its title,
// with its title and message as texts and the default button marked as such.
Dialog {
    id: dialog

    property string message
    property list<string> buttons: []
    property int cancelButton: -1
    // 0 informational, 1 warning, 2 critical.
    property int alertStyle: 0
    property bool showsSuppression: false
    property string suppressionText

    readonly property list<string> buttonTitles: buttons.length > 0 ? buttons : [qsTranslate("Zendrel", "OK")]
    // The button Escape presses: the cancel button, else an alert's only button, else none (-1).
    readonly property int escapeButton: cancelButton >= 0 ? cancelButton : buttonTitles.length === 1 ? 0 : -1
    property bool answeredOnce: false

    signal answered(int button, bool suppressed)

    function press(index) {
        if (answeredOnce || index < 0 || index >= buttonTitles.length)
            return
        answeredOnce = true
        answered(buttons.length > 0 ? index : 0, suppression.checked)
        close()
    }

    // The default button takes the focus as the alert opens, whether its window is active yet or not (it has it
    // once the window is): the keys work before any Tab. Its ring shows where Return and Space go.
    onOpened: {
        const first = buttonRow.itemAt(buttonRow.count - 1) as Loader
        if (first && first.item)
            first.item.forceActiveFocus(Qt.TabFocusReason)
    }

    // A window coming back to the front hands its focus back for a reason that shows no ring; only the keys move the
    // focus inside an alert (a click does not take it), so the control holding it gets its ring back. (The window
    // says it is active after its focus came back.)
    readonly property bool windowActive: contentItem.Window.active
    onWindowActiveChanged: if (windowActive && opened) showRing()
    function showRing() {
        const focus = contentItem.Window.activeFocusItem
        if (!(focus instanceof T.Control)) return
        for (let at = focus.parent; at; at = at.parent) {
            if (at === contentItem) {
                (focus as T.Control).focusReason = Qt.TabFocusReason
                return
            }
        }
    }

    VellFocusReturn {
        id: focusReturn
        popup: dialog
    }

    anchors.centerIn: parent
    width: Math.min(440, parent ? parent.width - 40 : 440)
    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose
    padding: 22
    // The title is the content's own; no header, and the buttons are the content's too.
    header: null
    footer: null

    background: Rectangle {
        readonly property VellPalette p: VellTheme.palette
        radius: 12
        color: p.bg
        border.width: 0.5
        border.color: p.border
    }

    contentItem: FocusScope {
        id: body
        objectName: "alert"

        readonly property VellPalette p: VellTheme.palette

        focus: true
        implicitWidth: column.implicitWidth
        implicitHeight: column.implicitHeight

        VellViewKeys.onDefaultAction: dialog.press(0)
        VellViewKeys.onCancelAction: dialog.press(dialog.escapeButton)

        ColumnLayout {
            id: column
            anchors.fill: parent
            spacing: 10

            RowLayout {
                spacing: 10
                Layout.fillWidth: true

                Rectangle {
                    objectName: "styleMark"
                    visible: dialog.alertStyle > 0
                    Layout.preferredWidth: 22
                    Layout.preferredHeight: 22
                    Layout.alignment: Qt.AlignTop
                    radius: 11
                    color: dialog.alertStyle === 2 ? body.p.error : body.p.accent

                    Text {
                        anchors.centerIn: parent
                        text: "!"
                        color: "white"
                        font: VellAppearance.font(13, Font.Bold)
                    }
                }

                Text {
                    objectName: "title"
                    Layout.fillWidth: true
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                    text: dialog.title
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: VellAppearance.font(14, Font.DemiBold)
                    color: body.p.text
                }
            }

            Text {
                objectName: "message"
                visible: dialog.message.length > 0
                Layout.fillWidth: true
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                text: dialog.message
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: VellAppearance.font(12)
                color: body.p.subtext
            }

            VellCheckRow {
                id: suppression
                objectName: "suppression"
                visible: dialog.showsSuppression
                Layout.fillWidth: true
                title: dialog.suppressionText.length > 0 ? dialog.suppressionText
                                                         : qsTranslate("Zendrel", "Do not show this message again")
            }

            // The buttons in the order they read (and Tab walks them), the first, the default, at the right end.
            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 6
                spacing: 8

                Item { Layout.fillWidth: true }

                Repeater {
                    id: buttonRow

                    model: dialog.buttonTitles.length

                    Loader {
                        id: place

                        required property int index
                        // Which button this place holds: the last place the first button.
                        readonly property int button: dialog.buttonTitles.length - 1 - index
                        readonly property string title: dialog.buttonTitles[button] ?? ""

                        sourceComponent: button === 0 ? defaultButton : otherButton

                        Component {
                            id: defaultButton
                            VellPrimaryButton {
                                objectName: "button" + place.button
                                Accessible.defaultButton: true
                                text: place.title
                                onClicked: dialog.press(place.button)
                            }
                        }

                        Component {
                            id: otherButton
                            VellControlButton {
                                objectName: "button" + place.button
                                text: place.title
                                onClicked: dialog.press(place.button)
                            }
                        }
                    }
                }
            }
        }
    }
}
