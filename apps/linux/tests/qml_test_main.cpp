/*
 * Runs the QML tests: main prepares the process, then the runner calls the setup slots once the
 * application and each QML engine exist.
 */
#include <QtQml/qqmlextensionplugin.h>
#include <QObject>
#include <QQmlEngine>
#include <QtQuickTest>

#include <cstdlib>

#include "fakes/qml_fixtures.h"
#include "fakes/test_desktop.h"
#include "fakes/test_locale.h"

class QmlTestSetup : public QObject {
  Q_OBJECT

 public slots:
  // Qt Quick Test finds both slots by name, so a renamed one is silently skipped.
  void applicationAvailable() {
    // A void slot can't report failure, so exiting stops the run.
    if (!zendrel::app::testing::useDecimalCommaLocale()) std::exit(1);
  }
  void qmlEngineAvailable(QQmlEngine* engine) {
    engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    zendrel::app::testing::registerQmlFixtures(*engine);
  }
};

// The QML modules are static plugins of the application library.
Q_IMPORT_QML_PLUGIN(Zendrel_DesignSystemPlugin)
Q_IMPORT_QML_PLUGIN(ZendrelPlugin)

int main(int argc, char** argv) {
  // Both calls come before the runner below creates the application.
  zendrel::app::testing::pinTestLanguage();
  zendrel::app::testing::shutOutTheDesktop();
  QTEST_SET_MAIN_SOURCE_PATH
  QmlTestSetup setup;
  return quick_test_main_with_setup(argc, argv, "zendrel_qml", QUICK_TEST_SOURCE_DIR, &setup);
}

#include "qml_test_main.moc"
