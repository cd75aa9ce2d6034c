import QtQuick
import Zendrel

// For the rendering test: the main window's content over stand-in models, 880 × 600.
Item {
    id: gallery

    property alias model: model
    property alias settings: settings
    property alias view: view

    width: 880
    height: 600

    StandInModel { id: model }
    StandInSettings { id: settings }

    MainView {
        id: view
        anchors.fill: parent
        model: model
        settings: settings
    }
}
