#include <QGuiApplication>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include "fakes/test_desktop.h"
#include "fakes/test_locale.h"

int main(int argc, char** argv) {
  // Runnable by hand as well as from CTest: no display and no OpenGL needed unless asked for.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")) QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  zendrel::app::testing::pinTestLanguage();
  zendrel::app::testing::shutOutTheDesktop();
  QGuiApplication app(argc, argv);
  if (!zendrel::app::testing::useDecimalCommaLocale()) return 1;
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
