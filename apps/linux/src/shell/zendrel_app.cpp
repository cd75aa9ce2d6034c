#include "shell/zendrel_app.h"

#include <QApplication>
#include <QEventLoop>
#include <QQuickWindow>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "batch/batch_run.h"
#include "batch/main_view_model.h"
#include "batch/service_provider.h"
#include "history/savings_history_model.h"
#include "output/preference_choices.h"
#include "platform/dbus/session_instance.h"
#include "platform/files/file_entry.h"
#include "platform/logging/log.h"
#include "qml_provided.h"
#include "settings/interface_choices.h"
#include "shell/app_delegate.h"
#include "shell/app_scenes.h"
#include "shell/app_services.h"
#include "shell/command_line.h"
#include "shell/damaged_preferences_notice.h"
#include "shell/link_opener.h"
#include "shell/tray_icon.h"
#include "vell_appearance.h"

namespace zendrel::app {

ZendrelApp::ZendrelApp(dbus::SessionInstance* instance, QObject* parent, std::unique_ptr<Workspace> workspace)
    : QObject(parent),
      m_instance(instance),
      m_notifications(nullptr),
      // This build carries no update key, so the update controller never starts an updater.
      m_updates(QString(), nullptr) {
  addQmlImports(m_qml);
  ShellHooks shellHooks;
  shellHooks.hostWindow = [this] { return hostWindow(); };
  shellHooks.releaseInstance = [this] {
    if (m_instance) m_instance->releaseName();
  };
  shellHooks.reclaimInstance = [this] {
    if (m_instance) m_instance->reclaimName();
  };
  shellHooks.quit = [this] { quit(); };
  m_services = makeProductionServices(m_qml, std::move(shellHooks), std::move(workspace));
  m_links = std::make_unique<LinkOpener>(*m_services->workspace, *m_services->prompter);
  followDesktopAppearance(this, *m_services->appearance);

  AppScenes::Hooks modelHooks;
  modelHooks.make = [this] { return makeMainModel(); };
  modelHooks.made = [this](QObject* model) { m_services->router.registerModel(qobject_cast<MainViewModel*>(model)); };
  if (m_services->outputSettings) {
    modelHooks.mainProperties.insert(QStringLiteral("settings"),
                                     QVariant::fromValue<QObject*>(m_services->outputSettings.get()));
  }
  m_scenes = std::make_unique<AppScenes>(m_qml, std::move(modelHooks));
  m_menus = std::make_unique<AppMenus>(*this, m_notifications, m_updates);
  provideToQml();
  m_updates.setActivation([this] { bringMainWindowForward(); });

  AppDelegate::Hooks hooks;
  hooks.expand = [this](const QList<FilePath>& paths, std::function<void(const ImageFiles&)> done) {
    ServiceProvider::expandLater(m_services->jobs, paths, this, std::move(done));
  };
  hooks.handOn = [this](const ImageFiles& files, bool overwriteInPlace) { handOn(files, overwriteInPlace); };
  hooks.bringMainWindowForward = [this] { bringMainWindowForward(); };
  hooks.reopen = [this] { m_scenes->reopen(); };
  hooks.applyStoredAppearance = [this] {
    applyAppearanceFromDefaults(*m_services->preferences, *m_services->appearance);
  };
  hooks.migratePreferences = [this] { migrateLegacyCollisionPref(*m_services->preferences); };
  hooks.launchHook = [this] {
    DoziduLaunch::didStart(
        [this] {
          if (!m_instance) return;
          m_instance->services().handler = [this](const files::LocalFiles& entries, bool inPlace,
                                                  const dbus::ServicesObject::Reply& reply) {
            m_delegate->servicesRequest(entries, inPlace, reply);
          };
        },
        m_updates);
  };
  m_delegate = std::make_unique<AppDelegate>(std::move(hooks));
  wireBus();

  WatchFolderManager* watch = m_services->watchFolders.get();
  m_tray = std::make_unique<TrayIcon>(
      *m_menus,
      [watch] {
        return WatchCounts{watch->enabledCount(), watch->processingCount(), watch->watcherCount()};
      },
      *m_services->appearance);
  for (auto change : {&WatchFolderManager::foldersChanged, &WatchFolderManager::statesChanged,
                      &WatchFolderManager::watchersChanged}) {
    connect(watch, change, m_tray.get(), &TrayIcon::refresh);
  }
  // Closing the last window quits only when no tray icon keeps the program reachable.
  QApplication::setQuitOnLastWindowClosed(false);
  connect(qApp, &QGuiApplication::lastWindowClosed, this, &ZendrelApp::lastWindowClosed);
}

// Everything QML reads as a singleton, handed to the one engine before any window is made: the views find exactly
// the objects the rest of the program holds.
void ZendrelApp::provideToQml() {
  zendrel::qml::provide(m_qml, *m_services->appearance);
  if (m_services->outputSettings) zendrel::qml::provide(m_qml, *m_services->outputSettings);
  if (m_services->settings) zendrel::qml::provide(m_qml, *m_services->settings);
  zendrel::qml::provide(m_qml, *m_services->fileManagerActions);
  zendrel::qml::provide(m_qml, *m_services->watchFolders);
  if (m_services->history) {
    SavingsHistoryModel::provide(m_qml, {*m_services->history, *m_services->preferences, *m_services->prompter});
  }
  zendrel::qml::provide(m_qml, *m_links);
  zendrel::qml::provide(m_qml, m_notifications);
  zendrel::qml::provide(m_qml, *m_menus);
  zendrel::qml::provide(m_qml, m_updates);
}

ZendrelApp::~ZendrelApp() {
  if (m_instance) {
    m_instance->application().onActivate = nullptr;
    m_instance->application().onOpen = nullptr;
    m_instance->application().onAction = nullptr;
    m_instance->services().handler = nullptr;
  }
  m_tray.reset();
  m_scenes->closeAll();
}

void ZendrelApp::wireBus() {
  if (!m_instance) return;
  dbus::ApplicationObject& application = m_instance->application();
  application.onActivate = [this] { m_delegate->reopen(); };
  application.onOpen = [this](const files::LocalFiles& entries) { return m_delegate->open(entries); };
  // The desktop file's actions, with the files as parameters.
  application.onAction = [this](const QString& action, const files::LocalFiles& entries,
                                const dbus::ApplicationObject::ActionReply& reply) {
    const bool compress = action == QLatin1String("compress");
    if (!compress && action != QLatin1String("compress-in-place")) {
      reply(dbus::BusError{QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"), action});
      return;
    }
    m_delegate->servicesRequest(entries, !compress, reply);
  };
}

QObject* ZendrelApp::makeMainModel() {
  return makeMainViewModel(*m_services, [this] { bringMainWindowForward(); });
}

void ZendrelApp::handOn(const ImageFiles& files, bool overwriteInPlace) {
  m_services->router.handle(files, overwriteInPlace);
  // Kept means no main window (closed, the program living on in the tray): one comes up now, its model registers
  // and takes the batch at once. A request the caller was told succeeded never waits unseen for a reopening.
  if (m_services->router.pendingCount() > 0) bringMainWindowForward();
}

void ZendrelApp::lastWindowClosed() {
  if (!m_tray->visible()) quit();
}

std::optional<int> ZendrelApp::start(const LaunchRequest& request) {
  m_delegate->applicationDidFinishLaunching();

  if (request.kind != LaunchRequest::Kind::Open) {
    // No window exists yet: waiting here for the folder walk freezes nothing. A Quit meanwhile (a signal) ends the
    // wait, and finish() stops the walk with every other job: the answer may then never come, so it is kept where
    // a late one cannot reach a stack frame that is gone.
    const bool inPlace = request.kind == LaunchRequest::Kind::CompressInPlace;
    auto answer = std::make_shared<std::optional<std::optional<dbus::BusError>>>();
    QEventLoop walking;
    m_startupWalk = &walking;
    m_delegate->servicesRequest({request.paths, {}}, inPlace,
                                [this, answer](const std::optional<dbus::BusError>& error) {
                                  *answer = error;
                                  if (m_startupWalk) m_startupWalk->quit();
                                });
    if (!answer->has_value() && !m_quitting) walking.exec();
    m_startupWalk = nullptr;
    if (m_quitting || !answer->has_value()) return 0;
    if (const std::optional<dbus::BusError>& error = **answer) {
      std::fprintf(stderr, "%s\n", qUtf8Printable(error->message));
      return 1;
    }
  }
  if (!m_scenes->openMainWindow()) return 1;
  if (request.kind == LaunchRequest::Kind::Open && !request.paths.isEmpty()) m_delegate->openFiles(request.paths);
  m_tray->show();
  noticeDamagedPreferences(*m_services->prompter, m_services->damagedPreferencesKeptAs, this);
  return std::nullopt;
}

int ZendrelApp::finish(int status, const std::function<bool()>& toldTwice) {
  // The window's batch ends as a Cancel would end it, and every other batch too (a question left open counts as
  // answered Cancel). Before the wait, which may be cut short or killed: what every batch finished is recorded, and
  // the Trash copies of files not replaced or never started are withdrawn. Then every batch, route and watched-file
  // job registered with the services' job registry is cancelled and waited for.
  if (auto* model = qobject_cast<MainViewModel*>(m_scenes->mainModel())) model->cancel();
  BatchRun::recordBeforeExit();
  if (!m_services->jobs.cancelAllAndWait(kQuitWait, toldTwice)) {
    // What finished meanwhile.
    BatchRun::recordBeforeExit();
    if (m_services->history) m_services->history->waitForWrites();
    qCCritical(zrIngest, "salida: quedan trabajos en curso; el proceso termina sin esperar más");
    std::fflush(nullptr);
    std::_Exit(status != 0 ? status : kWorkLeftStatus);
  }
  // The last results of the cancelled batches: what their running files wrote is recorded.
  QCoreApplication::sendPostedEvents();
  m_scenes->closeAll();
  return status;
}

void ZendrelApp::bringMainWindowForward() { m_scenes->bringMainWindowForward(); }

void ZendrelApp::openSettings() { m_scenes->openSettings(); }

void ZendrelApp::openWatchFolders() { m_scenes->openSettings(AppScenes::SettingsTab::WatchFolders); }

void ZendrelApp::quit() {
  m_quitting = true;
  // Before the event loop runs, the only loop to leave is the start-up walk's.
  if (m_startupWalk) m_startupWalk->quit();
  // Menus call this from inside the windows' own handlers: hide now, destroy after the event loop (finish()).
  m_scenes->hideAll();
  QCoreApplication::quit();
}

QQuickWindow* ZendrelApp::hostWindow() const {
  if (auto* focused = qobject_cast<QQuickWindow*>(QGuiApplication::focusWindow())) {
    if (focused == m_scenes->mainWindow() || focused == m_scenes->settingsWindow()) return focused;
  }
  QQuickWindow* main = m_scenes->mainWindow();
  return main && main->isVisible() ? main : nullptr;
}

}  // namespace zendrel::app
