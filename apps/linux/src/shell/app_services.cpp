/*
 * Builds the application's long-lived services in dependency order and hands them out by reference
 * or raw pointer. makeProductionServices() fills in the engine, prompter, pickers and workspace
 * first, then lets makePreferenceServices() add what rests on the preferences, and makes the watch
 * folders last because they need both groups. AppServices owns the results, so the models and
 * callbacks that borrow from it must not outlive it. followDesktopAppearance() is a separate step
 * that feeds desktop changes into a VellAppearance.
 */
#include "shell/app_services.h"

#include <QtQml/qqmlextensionplugin.h>
#include <QApplication>
#include <QQmlEngine>

#include "batch/main_view_model.h"
#include "platform/appearance/desktop_appearance.h"
#include "seams/bridge_engine.h"
#include "seams/desktop_workspace.h"
#include "shell/dialog_pickers.h"
#include "shell/qml_prompter.h"
#include "transport.h"
#include "vell_appearance.h"

// Plugins linked in statically are registered only when something refers to them; without these
// two lines their QML modules would fail to import.
Q_IMPORT_QML_PLUGIN(Zendrel_DesignSystemPlugin)
Q_IMPORT_QML_PLUGIN(ZendrelPlugin)

namespace zendrel::app {

namespace {

VellAppearance::DesktopScheme toVell(DesktopAppearance::Scheme scheme) {
  switch (scheme) {
    case DesktopAppearance::Scheme::Light: return VellAppearance::DesktopScheme::Light;
    case DesktopAppearance::Scheme::Dark: return VellAppearance::DesktopScheme::Dark;
    // Leaves the switch for the shared return below, with no default label, so the compiler can
    // warn when a new scheme is not handled.
    case DesktopAppearance::Scheme::Unknown: break;
  }
  return VellAppearance::DesktopScheme::Unknown;
}

}  // namespace

std::unique_ptr<AppServices> makeProductionServices(QQmlEngine& qml, ShellHooks hooks,
                                                    std::unique_ptr<Workspace> workspace) {
  zendrel::ensureEngineInitialized();
  auto services = std::make_unique<AppServices>();
  services->appearance = std::make_unique<VellAppearance>(nullptr);
  services->engine = std::make_unique<BridgeEngine>();
  services->prompter = std::make_unique<QmlPrompter>(qml, hooks.hostWindow);
  services->pickers = std::make_unique<DialogPickers>(hooks.hostWindow, *services->appearance);
  if (!workspace) {
    auto desktop = std::make_unique<DesktopWorkspace>();
    desktop->setRelaunchSteps(
        {.release = hooks.releaseInstance, .reclaim = hooks.reclaimInstance, .start = {}, .quit = hooks.quit});
    VellAppearance* appearance = services->appearance.get();
    // The signal connected next reports only later changes, so the current value has to be copied
    // once by hand.
    desktop->setReduceMotion(appearance->reduceMotion());
    // Moving the unique_ptr afterwards does not move the object, so `raw` holds for as long as
    // services->workspace keeps this workspace.
    QObject::connect(appearance, &VellAppearance::reduceMotionChanged, appearance,
                     [raw = desktop.get(), appearance] { raw->setReduceMotion(appearance->reduceMotion()); });
    workspace = std::move(desktop);
  }
  services->workspace = std::move(workspace);
  // Needs the engine, pickers and workspace already in place: it skips whatever lacks its seam
  // without reporting it, and the history dereferenced below would then be null.
  makePreferenceServices(*services, PreferencesStore::defaultFilePath());
  services->watchFolders = std::make_unique<WatchFolderManager>(
      WatchFolderManager::Services{*services->preferences, *services->bookmarks, *services->engine,
                                   *services->ownWrites, *services->history, *services->pickers, services->jobs});
  return services;
}

void makePreferenceServices(AppServices& services, const QString& preferencesPath) {
  // An appearance already set is kept; otherwise one is made here, since the settings model
  // dereferences it.
  if (!services.appearance) services.appearance = std::make_unique<VellAppearance>(nullptr);
  services.preferences = std::make_unique<PreferencesStore>(preferencesPath);
  // Runs before anything is built on the store, so the bookmarks, history and settings start from
  // it after the damaged file is out of the way.
  services.damagedPreferencesKeptAs = services.preferences->setAsideDamagedFile();
  services.bookmarks = std::make_unique<BookmarkStore>(*services.preferences);
  if (services.engine)
    services.history = std::make_unique<SavingsHistory>(*services.engine, *services.preferences, services.jobs);
  if (services.pickers) {
    services.outputSettings =
        std::make_unique<OutputSettings>(*services.preferences, *services.bookmarks, *services.pickers);
    services.sourceFolderAccess = std::make_unique<SourceFolderAccess>(*services.bookmarks, *services.pickers);
    // Nested under the pickers check because the model also takes outputSettings, which exists
    // only when there are pickers.
    if (services.engine && services.workspace) {
      services.settings = std::make_unique<SettingsViewModel>(
          *services.preferences, *services.engine, *services.workspace, *services.outputSettings, *services.appearance);
    }
  }
}

// The engine, prompter, pickers, workspace, preferences and ownWrites are dereferenced and must
// exist. The services passed with get() arrive as null when they were not built. The caller takes
// over the returned object, which is not kept here.
MainViewModel* makeMainViewModel(AppServices& services, std::function<void()> activateMainWindow) {
  return new MainViewModel(
      MainViewModelServices{*services.engine, *services.prompter, *services.pickers, *services.workspace,
                            *services.preferences, services.jobs, *services.ownWrites, services.history.get(),
                            services.outputSettings.get(), services.sourceFolderAccess.get(), services.bookmarks.get(),
                            services.trash.get(), std::move(activateMainWindow)});
}

void addQmlImports(QQmlEngine& engine) { engine.addImportPath(QStringLiteral("qrc:/qt/qml")); }

void followDesktopAppearance(QObject* owner, VellAppearance& target) {
  // Parented to `owner`, whose destruction deletes it and thereby ends both connections.
  auto* desktop = new DesktopAppearance(QDBusConnection::sessionBus(), owner);
  VellAppearance* appearance = &target;
  QObject::connect(desktop, &DesktopAppearance::schemeChanged, appearance,
                   [appearance](DesktopAppearance::Scheme scheme) { appearance->setDesktopScheme(toVell(scheme)); });
  QObject::connect(desktop, &DesktopAppearance::reduceMotionChanged, appearance, &VellAppearance::setReduceMotion);
  // Started only after both connections are made, so a signal sent while starting is not missed.
  desktop->start();
}

}  // namespace zendrel::app
