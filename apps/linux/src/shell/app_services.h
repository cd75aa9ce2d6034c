#pragma once
// The composition root: the one place where the real seams and platform layers are built and wired together at
// start-up. Models receive what they need from here by reference; nothing else constructs a production seam.
// Seams not built yet by the shell stay null; each model states which ones it needs.

#include <memory>

#include "batch/source_folder_access.h"
#include "output/output_settings.h"
#include "platform/bookmarks/bookmark_store.h"
#include "platform/preferences/preferences_store.h"
#include "seams/engine_api.h"
#include "seams/pickers.h"
#include "seams/prompter.h"
#include "seams/workspace.h"

class QQmlApplicationEngine;

namespace zendrel::app {

struct AppServices {
  std::unique_ptr<EngineApi> engine;
  std::unique_ptr<Prompter> prompter;
  std::unique_ptr<Pickers> pickers;
  std::unique_ptr<Workspace> workspace;
  // The preferences and what is built on them; declared after the seams they use, so they go first.
  std::unique_ptr<PreferencesStore> preferences;
  std::unique_ptr<BookmarkStore> bookmarks;
  std::unique_ptr<OutputSettings> outputSettings;          // needs pickers
  std::unique_ptr<SourceFolderAccess> sourceFolderAccess;  // needs pickers
};

// Builds the preferences store on `preferencesPath`, the bookmark store, and, once the pickers exist, the output
// settings and the source-folder access; runs the migration of the older collision preference.
void makePreferenceServices(AppServices& services, const QString& preferencesPath);

// Runs the engine interface's start-up handshake (ending the process when the engine was built against another
// interface), then builds the production services.
[[nodiscard]] std::unique_ptr<AppServices> makeProductionServices();

// Makes the application's QML modules importable by the engine (from the resources linked into the program).
void addQmlImports(QQmlApplicationEngine& engine);

// Connects the appearance to the desktop, then loads the main window. Returns false when the window failed to load.
bool loadMainWindow(QQmlApplicationEngine& engine, AppServices& services);

}  // namespace zendrel::app
