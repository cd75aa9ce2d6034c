#include <QApplication>
#include <QDir>

#include <cstdio>

#include "platform/dbus/session_instance.h"
#include "platform/preferences/preferences_store.h"
#include "shell/command_line.h"
#include "shell/logo_icon.h"
#include "shell/translations.h"
#include "shell/zendrel_app.h"
#include "zendrel_version.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Zendrel"));
  QApplication::setApplicationVersion(QStringLiteral(ZENDREL_VERSION_STRING));
  QApplication::setOrganizationDomain(QStringLiteral("zendrel.org"));
  QApplication::setDesktopFileName(QStringLiteral("org.zendrel.Zendrel"));

  // The arguments' own bytes too (QApplication has taken its options out of argv by now): a file name that is not
  // valid UTF-8 would not survive being read as text.
  QList<QByteArray> rawArguments;
  for (int i = 0; i < argc; ++i) rawArguments << QByteArray(argv[i]);
  const zendrel::app::LaunchRequest request =
      zendrel::app::parseLaunchRequest(QApplication::arguments(), QDir::currentPath(), rawArguments);
  if (!request.error.isEmpty()) {
    std::fprintf(stderr, "%s\n", qUtf8Printable(request.error));
    return 2;
  }
  if (request.showHelp || request.showVersion) {
    const QString text = request.showHelp ? zendrel::app::launchHelpText()
                                          : QStringLiteral("zendrel %1\n").arg(QApplication::applicationVersion());
    std::fputs(qUtf8Printable(text), stdout);
    return 0;
  }

  // One instance per session: a second one hands its request over and ends.
  zendrel::dbus::SessionInstance instance;
  if (instance.nameTakenByOther()) return zendrel::app::forwardToRunningInstance(instance.connection(), request);
  const auto claim = instance.claim();
  if (claim == zendrel::dbus::SessionInstance::Claim::Taken) {
    return zendrel::app::forwardToRunningInstance(instance.connection(), request);
  }

  // The language is fixed for the whole run, before any window or text exists.
  {
    const zendrel::app::PreferencesStore preferences(zendrel::app::PreferencesStore::defaultFilePath());
    zendrel::app::installTranslations(app, preferences);
  }
  QApplication::setWindowIcon(zendrel::app::programIcon());
  zendrel::app::ZendrelApp zendrel(claim == zendrel::dbus::SessionInstance::Claim::Owned ? &instance : nullptr);
  if (const auto status = zendrel.start(request)) return *status;
  return zendrel.finish(QApplication::exec());
}
