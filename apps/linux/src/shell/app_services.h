#pragma once
// The composition root: the one place where the real seams and platform layers are built and wired together at
// start-up. Models receive what they need from here by reference; nothing else constructs a production seam.
// Seams not built yet by the shell stay null; each model states which ones it needs.

#include <memory>

#include "platform/files/own_writes.h"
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
  // The paths the application is writing, which the folder watchers leave alone.
  std::unique_ptr<OwnWrites> ownWrites = std::make_unique<OwnWrites>();
};

// Runs the engine interface's start-up handshake (ending the process when the engine was built against another
// interface), then builds the production services.
[[nodiscard]] std::unique_ptr<AppServices> makeProductionServices();

// Makes the application's QML modules importable by the engine (from the resources linked into the program).
void addQmlImports(QQmlApplicationEngine& engine);

// Connects the appearance to the desktop, then loads the main window. Returns false when the window failed to load.
bool loadMainWindow(QQmlApplicationEngine& engine, AppServices& services);

}  // namespace zendrel::app
