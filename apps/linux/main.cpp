#include <QApplication>
#include <QDir>

#include <cstdio>

#include "platform/dbus/session_instance.h"
#include "platform/preferences/preferences_store.h"
#include "platform/signals/termination_signals.h"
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

  const zendrel::app::LaunchRequest request =
      zendrel::app::parseLaunchRequest(QApplication::arguments(), QDir::currentPath());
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
  // SIGTERM, SIGINT and SIGHUP take the Quit path: running batches are cancelled and waited for. One that arrives
  // before the event loop runs waits in the pipe until it does.
  zendrel::app::TerminationSignals termination;
  zendrel::app::ZendrelApp zendrel(claim == zendrel::dbus::SessionInstance::Claim::Owned ? &instance : nullptr);
  QObject::connect(&termination, &zendrel::app::TerminationSignals::received, &zendrel, [&zendrel] { zendrel.quit(); });
  if (const auto status = zendrel.start(request)) return *status;
  return zendrel.finish(QApplication::exec());
}
