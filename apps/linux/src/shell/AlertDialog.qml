import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Zendrel.DesignSystem

// The program's alert: a modal card in the window's overlay with a title, an informative text, an optional
// suppression checkbox and its buttons, the first of which is the default. answered() reports the choice once.
//
// By keys, at once and without a Tab first: the alert opens with its default button holding the focus (with its
// ring when the user came by keys), so Return, Enter and Space press it; Escape presses the cancel button, or the only button of an alert that has one (an
// alert with several buttons and no cancel button stays until one is chosen). Tab walks the buttons and the
// checkbox, and Return presses the button reached. When it closes, the control that had the focus before gets it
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
    // once the window is): the keys work before any Tab. It shows its ring when the control the user was on showed
    // one: whoever works by keys sees where Return and Space go.
    onOpened: {
        const first = buttonRow.itemAt(0) as Loader
        if (first && first.item)
            first.item.forceActiveFocus(focusReturn.hadRing ? Qt.TabFocusReason : Qt.PopupFocusReason)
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

        Keys.onReturnPressed: dialog.press(0)
        Keys.onEnterPressed: dialog.press(0)
        Keys.onEscapePressed: dialog.press(dialog.escapeButton)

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

            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: 6
                layoutDirection: Qt.RightToLeft
                spacing: 8

                Repeater {
                    id: buttonRow

                    model: dialog.buttonTitles

                    Loader {
                        required property int index
                        required property string modelData

                        sourceComponent: index === 0 ? defaultButton : otherButton

                        Component {
                            id: defaultButton
                            VellPrimaryButton {
                                objectName: "button" + index
                                Accessible.defaultButton: true
                                text: modelData
                                onClicked: dialog.press(index)
                            }
                        }

                        Component {
                            id: otherButton
                            VellControlButton {
                                objectName: "button" + index
                                text: modelData
                                onClicked: dialog.press(index)
                            }
                        }
                    }
                }

                Item { Layout.fillWidth: true }
            }
        }
    }
}
