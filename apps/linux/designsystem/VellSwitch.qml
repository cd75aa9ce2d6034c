import QtQuick
import Zendrel.DesignSystem

// An on/off switch: a capsule track with a sliding white knob. A click flips `checked` and emits toggled(); a
// disabled switch (or one in a disabled container) does not flip. It shows no text and has no label of its own:
// the row it stands in names it. Tab reaches it (a click does not take the focus) and shows a focus ring; Space
// or Return flips it.
VellButtonBase {
    id: control

    readonly property VellPalette p: VellTheme.palette
    // 0 with the knob at the leading end, 1 at the trailing end; springs between them unless motion is reduced.
    property real position: checked ? 1 : 0

    checkable: true
    padding: 0
    implicitWidth: 38
    implicitHeight: 23
    focusRing.cornerRadius: height / 2

    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: checked
    Accessible.onToggleAction: if (enabled) activate()

    Behavior on position {
        enabled: !VellAppearance.reduceMotion
        NumberAnimation {
            duration: VellAppearance.switchSpringDuration
            easing: VellAppearance.switchSpring
        }
    }

    background: Rectangle {
        objectName: "track"
        radius: height / 2
        color: control.p.track

        Rectangle {
            objectName: "accentTrack"
            anchors.fill: parent
            radius: parent.radius
            color: control.p.accent
            opacity: Math.max(0, Math.min(1, control.position))
        }
    }

    contentItem: Item {
        Item {
            objectName: "knob"
            width: 23
            height: 23
            x: control.position * (control.width - width)

            Rectangle {
                x: 1.5
                y: 2.5
                width: 20
                height: 20
                radius: 10
                color: Qt.rgba(0, 0, 0, 0.1)
            }
            Rectangle {
                x: 2
                y: 3
                width: 19
                height: 19
                radius: 9.5
                color: Qt.rgba(0, 0, 0, 0.2)
            }
            Rectangle {
                x: 2
                y: 2
                width: 19
                height: 19
                radius: 9.5
                color: "white"
            }
        }
    }
}
