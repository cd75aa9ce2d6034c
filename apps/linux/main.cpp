#include <QApplication>
#include <QQmlApplicationEngine>

#include "shell/app_services.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Zendrel"));
  QApplication::setOrganizationDomain(QStringLiteral("zendrel.org"));
  QApplication::setDesktopFileName(QStringLiteral("org.zendrel.Zendrel"));

  const auto services = zendrel::app::makeProductionServices();
  QQmlApplicationEngine engine;
  if (!zendrel::app::loadMainWindow(engine, *services)) return 1;
  return QApplication::exec();
}
