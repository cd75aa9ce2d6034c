#pragma once
// Test helper of the shell: a ShellActions that records what the menus asked of it.

#include <QString>

#include <vector>

#include "shell/app_menus.h"

namespace zendrel::app::testing {

class RecordingShell final : public ShellActions {
 public:
  std::vector<QString> calls;
  // Appended to `calls` by the notifications a test connects, so the order of raising and posting shows.
  void note(const QString& what) { calls.push_back(what); }

  void bringMainWindowForward() override { calls.emplace_back(QStringLiteral("bringMainWindowForward")); }
  void openSettings() override { calls.emplace_back(QStringLiteral("openSettings")); }
  void openWatchFolders() override { calls.emplace_back(QStringLiteral("openWatchFolders")); }
  void quit() override { calls.emplace_back(QStringLiteral("quit")); }
};

}  // namespace zendrel::app::testing
