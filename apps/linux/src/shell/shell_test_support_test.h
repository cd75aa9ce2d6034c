#pragma once
// Test helpers of the shell: a recording ShellActions and a capture of log lines by category.

#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>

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
  void quit() override { calls.emplace_back(QStringLiteral("quit")); }
};

// Collects the lines logged in one category while it lives (one capture at a time).
class LogCapture {
 public:
  explicit LogCapture(const char* category);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  [[nodiscard]] QStringList lines() const;

 private:
  static void handler(QtMsgType type, const QMessageLogContext& context, const QString& message);
};

}  // namespace zendrel::app::testing
