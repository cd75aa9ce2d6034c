#pragma once
// The composition root: the one place where the real seams and platform layers are built and wired together at
// start-up. Models receive what they need from here by reference; nothing else constructs a production seam.

#include <functional>
#include <memory>

#include "platform/files/own_writes.h"
#include "seams/engine_api.h"
#include "seams/pickers.h"
#include "seams/prompter.h"
#include "seams/running_jobs.h"
#include "seams/workspace.h"

class QQmlEngine;
class QQuickWindow;

namespace zendrel::app {

struct AppServices {
  std::unique_ptr<EngineApi> engine;
  std::unique_ptr<Prompter> prompter;
  std::unique_ptr<Pickers> pickers;
  std::unique_ptr<Workspace> workspace;
  // The paths the application is writing, which the folder watchers leave alone.
  std::unique_ptr<OwnWrites> ownWrites = std::make_unique<OwnWrites>();
  // Threads of batches and jobs that quitting and relaunching cancel and wait for.
  RunningJobs jobs;
};

// What the production seams need of the program's frame.
struct ShellHooks {
  // The window dialogs attach to, or null when none is open.
  std::function<QQuickWindow*()> hostWindow;
  // Quits and starts a new instance; false when the new one could not be started.
  std::function<bool()> relaunch;
};

// Runs the engine interface's start-up handshake (ending the process when the engine was built against another
// interface), then builds the production services. Dialogs are made by `qml`.
[[nodiscard]] std::unique_ptr<AppServices> makeProductionServices(QQmlEngine& qml, ShellHooks hooks);

// Makes the application's QML modules importable by the engine (from the resources linked into the program).
void addQmlImports(QQmlEngine& engine);

// Lets the appearance follow the desktop's colour scheme and reduce-motion setting for as long as `owner` lives.
void followDesktopAppearance(QObject* owner);

}  // namespace zendrel::app
