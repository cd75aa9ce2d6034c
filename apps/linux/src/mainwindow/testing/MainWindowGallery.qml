import QtQuick
import Zendrel
import Zendrel.Testing

// For the rendering test: the main window's content over the window's real models (a FakeEngine behind them),
// 880 × 600.
MainWindowModels {
    id: gallery

    property alias view: view

    width: 880
    height: 600

    MainView {
        id: view
        anchors.fill: parent
        model: gallery.model
        settings: gallery.settings
    }
}
