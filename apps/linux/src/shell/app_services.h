#pragma once
// The composition root: the one place where the real seams and platform layers are built and wired together at
// start-up. Models receive what they need from here by reference; nothing else constructs a production seam.

#include <functional>
#include <memory>

#include "batch/service_router.h"
#include "batch/source_folder_access.h"
#include "history/history_recorder.h"
#include "output/output_settings.h"
#include "platform/bookmarks/bookmark_store.h"
#include "platform/files/own_writes.h"
#include "platform/memory/freed_memory.h"
#include "platform/preferences/preferences_store.h"
#include "platform/trash/trash_writer.h"
#include "seams/engine_api.h"
#include "seams/pickers.h"
#include "seams/prompter.h"
#include "seams/running_jobs.h"
#include "seams/workspace.h"
#include "settings/settings_view_model.h"
#include "vell_appearance.h"
#include "watch/watch_folder_manager.h"

class QQmlEngine;
class QQuickWindow;

namespace zendrel::app {

struct AppServices {
  // The windows' appearance, provided to the QML engine; the settings window's model and the desktop follow it.
  std::unique_ptr<VellAppearance> appearance;
  std::unique_ptr<EngineApi> engine;
  std::unique_ptr<Prompter> prompter;
  std::unique_ptr<Pickers> pickers;
  std::unique_ptr<Workspace> workspace;
  // The paths the application is writing, which the folder watchers leave alone.
  std::unique_ptr<OwnWrites> ownWrites = std::make_unique<OwnWrites>();
  // Threads of batches and jobs that quitting and relaunching cancel and wait for. Once none is left, the memory
  // they freed goes back to the system: an idle window holds no batch's peak.
  RunningJobs jobs{[] { giveBackFreedMemory(); }};
  // The preferences and what is built on them; declared after the seams they use, so they go first.
  std::unique_ptr<PreferencesStore> preferences;
  // The name a damaged preferences file was kept as at start (the user is told once); empty when it was sound.
  QString damagedPreferencesKeptAs;
  std::unique_ptr<BookmarkStore> bookmarks;
  std::unique_ptr<OutputSettings> outputSettings;          // needs pickers
  std::unique_ptr<SourceFolderAccess> sourceFolderAccess;  // needs pickers
  std::unique_ptr<SettingsViewModel> settings;             // needs engine, pickers and workspace
  // The trash that originals are copied into before a batch replaces them.
  std::unique_ptr<TrashWriter> trash = std::make_unique<TrashWriter>();
  // Hands Services batches and opened files to the main window's model, keeping them until one registers.
  ServiceRouter router;
  // The savings history that batches and watched-file jobs record into.
  std::unique_ptr<SavingsHistory> history;
  // The watched folders, made at start-up so that the stored folders are watched without any window open.
  std::unique_ptr<WatchFolderManager> watchFolders;
};

// Builds the preferences store on `preferencesPath` (setting a damaged file aside at once), the bookmark store, and,
// when the seams they need exist, the output settings, the source-folder access and the settings window's model.
void makePreferenceServices(AppServices& services, const QString& preferencesPath);

class MainViewModel;

// A main window's model over these services; `activateMainWindow` brings its window forward for a routed batch.
[[nodiscard]] MainViewModel* makeMainViewModel(AppServices& services, std::function<void()> activateMainWindow);

// What the production seams need of the program's frame.
struct ShellHooks {
  // The window dialogs attach to, or null when none is open.
  std::function<QQuickWindow*()> hostWindow;
  // Relaunching: gives up the bus name before the new process starts, takes it back when that failed, and quits
  // (which cancels and waits for running jobs) when it started.
  std::function<void()> releaseInstance;
  std::function<void()> reclaimInstance;
  std::function<void()> quit;
};

// Runs the engine interface's start-up handshake (ending the process when the engine was built against another
// interface), then builds the production services. Dialogs are made by `qml`. `workspace` replaces the desktop's
// (the file manager, links, relaunching) when given: a test's stand-in answers the same on every machine.
[[nodiscard]] std::unique_ptr<AppServices> makeProductionServices(QQmlEngine& qml, ShellHooks hooks,
                                                                  std::unique_ptr<Workspace> workspace = {});

// Makes the application's QML modules importable by the engine (from the resources linked into the program).
void addQmlImports(QQmlEngine& engine);

// Lets the appearance follow the desktop's colour scheme and reduce-motion setting for as long as `owner` lives.
void followDesktopAppearance(QObject* owner, VellAppearance& appearance);

}  // namespace zendrel::app
