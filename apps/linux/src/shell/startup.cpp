/*
 * Sets the import path and starts the desktop appearance before the engine loads the main window's
 * QML.
 */
#include "startup.h"

#include "platform/desktop_appearance.h"
#include "vell_appearance.h"

#include <QQmlApplicationEngine>
#include <QUrl>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Zendrel_DesignSystemPlugin)
Q_IMPORT_QML_PLUGIN(ZendrelPlugin)

namespace zendrel::app {

void addQmlImports(QQmlApplicationEngine& engine) {
  engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
}

bool loadMainWindow(QQmlApplicationEngine& engine) {
  addQmlImports(engine);
  auto* desktop = new DesktopAppearance(VellAppearance::instance(), &engine);
  desktop->start();
  engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Zendrel/Main.qml")));
  // load() returns nothing; a file that fails to load adds no root object, so an empty list means
  // failure.
  return !engine.rootObjects().isEmpty();
}

}  // namespace zendrel::app
