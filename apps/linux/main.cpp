#include "src/shell/startup.h"

#include <QApplication>
#include <QQmlApplicationEngine>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Zendrel"));
  QApplication::setOrganizationDomain(QStringLiteral("zendrel.org"));
  QApplication::setDesktopFileName(QStringLiteral("org.zendrel.Zendrel"));

  QQmlApplicationEngine engine;
  if (!zendrel::app::loadMainWindow(engine)) return 1;
  return QApplication::exec();
}
