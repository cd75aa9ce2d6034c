#include <QApplication>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include "fakes/test_desktop.h"
#include "fakes/test_locale.h"

// The assembled program's tests need what the program has: a QApplication (the file dialogs are widgets). They run
// offscreen with the software scene graph unless told otherwise.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  zendrel::app::testing::pinTestLanguage();
  zendrel::app::testing::shutOutTheDesktop();
  QApplication app(argc, argv);
  if (!zendrel::app::testing::useDecimalCommaLocale()) return 1;
  QApplication::setApplicationName(QStringLiteral("Zendrel"));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
