#pragma once
// The production Workspace: the desktop layer's reveal and links, the alert sound of the running QApplication, the
// desktop's reduce-motion setting as the shell last reported it, and relaunching.
//
// Relaunching starts the new process only after `release` has given up what a second instance must be free to
// take (the shell releases the bus name there, so the new process becomes the running instance instead of handing
// its start over to this one); when the start fails, `reclaim` takes it back and this instance keeps running.

#include <functional>
#include <memory>

#include "platform/desktop/desktop_services.h"
#include "seams/workspace.h"

namespace zendrel::app {

class DesktopWorkspace final : public Workspace {
 public:
  struct RelaunchSteps {
    std::function<void()> release;
    std::function<void()> reclaim;
    std::function<bool()> start;  // default: DesktopServices::startNewInstance
    std::function<void()> quit;   // default: QCoreApplication::quit on the next turn of the event loop
  };

  // On the user's desktop (session bus, QDesktopServices).
  DesktopWorkspace();
  explicit DesktopWorkspace(DesktopServices& desktop);

  void reveal(const QList<FilePath>& paths, std::function<void(bool revealed)> done) override;
  void beep() override;
  bool openUrl(const QUrl& url) override;
  bool relaunch() override;
  [[nodiscard]] bool reduceMotion() const override { return m_reduceMotion; }

  void setReduceMotion(bool reduce) { m_reduceMotion = reduce; }
  // Steps left empty keep their defaults.
  void setRelaunchSteps(RelaunchSteps steps);

 private:
  std::unique_ptr<DesktopServices> m_ownDesktop;
  DesktopServices& m_desktop;
  bool m_reduceMotion = false;
  RelaunchSteps m_steps;
};

}  // namespace zendrel::app
