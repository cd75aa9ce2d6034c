#include <QtQml/qqmlextensionplugin.h>
#include <QObject>
#include <QQmlEngine>
#include <QtQuickTest>

#include "fakes/qml_fixtures.h"

class QmlTestSetup : public QObject {
  Q_OBJECT

 public slots:
  void qmlEngineAvailable(QQmlEngine* engine) {
    engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    zendrel::app::testing::registerQmlFixtures(*engine);
  }
};

// The QML modules are static plugins of the application library.
Q_IMPORT_QML_PLUGIN(Zendrel_DesignSystemPlugin)
Q_IMPORT_QML_PLUGIN(ZendrelPlugin)

QUICK_TEST_MAIN_WITH_SETUP(zendrel_qml, QmlTestSetup)

#include "qml_test_main.moc"
