#include <QApplication>
#include <QCoreApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <cstdio>
#include <memory>
#include <optional>

#include "platform/dbus/session_instance.h"
#include "platform/display/software_scene.h"
#include "platform/files/native_path.h"
#include "platform/logging/log.h"
#include "platform/memory/freed_memory.h"
#include "platform/preferences/preferences_store.h"
#include "platform/signals/termination_signals.h"
#include "shell/command_line.h"
#include "shell/dialog_theme.h"
#include "shell/logo_icon.h"
#include "shell/translations.h"
#include "shell/zendrel_app.h"
#include "zendrel_version.h"

namespace {

void nameTheProgram() {
  QCoreApplication::setApplicationName(QStringLiteral("Zendrel"));
  QCoreApplication::setApplicationVersion(QStringLiteral(ZENDREL_VERSION_STRING));
  QCoreApplication::setOrganizationDomain(QStringLiteral("zendrel.org"));
}

void installStoredLanguage(QCoreApplication& app) {
  const zendrel::app::PreferencesStore preferences(zendrel::app::PreferencesStore::defaultFilePath());
  zendrel::app::installTranslations(app, preferences);
}

bool needsTerminalAnswer(const zendrel::app::LaunchRequest& request) {
  return !request.error.isEmpty() || request.showHelp || request.showVersion;
}

// Help, the version and usage errors are answered on the terminal, in the user's language, without a display.
// Whether the command line asks for such an answer is decided before any application object exists: destroying
// one runs Qt's clean-up routines, which drop the accessibility factories the libraries registered as they were
// loaded (Qt Quick's among them), and a screen reader would then find no window in the program that follows. The
// plain application object that translates the answer is made only when the program ends with it. nullopt when the
// program goes on to run.
std::optional<int> answerOnTerminal(int& argc, char** argv) {
  QStringList arguments;
  QList<QByteArray> rawArguments;
  for (int i = 0; i < argc; ++i) {
    arguments << QString::fromLocal8Bit(argv[i]);
    rawArguments << QByteArray(argv[i]);
  }
  if (!needsTerminalAnswer(zendrel::app::checkedOnDisk(
          zendrel::app::parseLaunchRequest(arguments, zendrel::app::files::workingFolder(), rawArguments)))) {
    return std::nullopt;
  }
  QCoreApplication terminal(argc, argv);
  nameTheProgram();
  installStoredLanguage(terminal);
  const zendrel::app::LaunchRequest request = zendrel::app::checkedOnDisk(zendrel::app::parseLaunchRequest(
      QCoreApplication::arguments(), zendrel::app::files::workingFolder(), rawArguments));
  if (!request.error.isEmpty()) {
    std::fputs(qUtf8Printable(zendrel::app::usageErrorText(request.error)), stderr);
    return 2;
  }
  if (request.showHelp) {
    std::fputs(qUtf8Printable(zendrel::app::launchHelpText()), stdout);
    return 0;
  }
  if (request.showVersion) {
    std::fputs(qUtf8Printable(QStringLiteral("zendrel %1\n").arg(QCoreApplication::applicationVersion())), stdout);
    return 0;
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char* argv[]) {
  zendrel::app::keepFreedMemoryReturnable();
  zendrel::app::quietByDefault();
  if (const auto status = answerOnTerminal(argc, argv)) return *status;

  auto theme = std::make_unique<zendrel::app::DialogThemeChoice>();
  QApplication app(argc, argv);
  theme.reset();
  nameTheProgram();
  QApplication::setDesktopFileName(QStringLiteral("org.zendrel.Zendrel"));
  // The arguments' own bytes too (QApplication has taken its options out of argv by now): a file name that is not
  // valid UTF-8 would not survive being read as text.
  QList<QByteArray> rawArguments;
  for (int i = 0; i < argc; ++i) rawArguments << QByteArray(argv[i]);
  const zendrel::app::LaunchRequest request =
      zendrel::app::parseLaunchRequest(QApplication::arguments(), zendrel::app::files::workingFolder(), rawArguments);

  // One instance per session: a second one hands its request over and ends.
  zendrel::dbus::SessionInstance instance;
  if (instance.nameTakenByOther()) return zendrel::app::forwardToRunningInstance(instance.connection(), request);
  const auto claim = instance.claim();
  if (claim == zendrel::dbus::SessionInstance::Claim::Taken) {
    return zendrel::app::forwardToRunningInstance(instance.connection(), request);
  }

  // Before any window exists: where OpenGL only rasterizes on the processor, Qt Quick's own renderer draws.
  if (zendrel::app::sceneIsBestDrawnInSoftware()) QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  // The language is fixed for the whole run, before any window or text exists.
  installStoredLanguage(app);
  QApplication::setWindowIcon(zendrel::app::programIcon());
  // SIGTERM, SIGINT and SIGHUP take the Quit path: running batches are cancelled and waited for. One that arrives
  // before the event loop runs waits in the pipe until it does.
  zendrel::app::TerminationSignals termination;
  zendrel::app::ZendrelApp zendrel(claim == zendrel::dbus::SessionInstance::Claim::Owned ? &instance : nullptr);
  QObject::connect(&termination, &zendrel::app::TerminationSignals::received, &zendrel, [&zendrel] { zendrel.quit(); });
  if (const auto status = zendrel.start(request)) return zendrel.finish(*status, termination.toldTwice());
  const int status = QApplication::exec();
  return zendrel.finish(status, termination.toldTwice());
}
