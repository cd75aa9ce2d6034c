/*
 * Passes reveals and links to a DesktopServices object, owned or borrowed depending on the
 * constructor, and runs a relaunch as a chain of replaceable steps. Both constructors install the
 * default steps, so relaunch() works before the shell sets its own.
 */
#include "seams/desktop_workspace.h"

#include <QApplication>

namespace zendrel::app {

// m_ownDesktop is declared before m_desktop and so is initialised first; in the other order the
// reference would be taken through an empty pointer.
DesktopWorkspace::DesktopWorkspace() : m_ownDesktop(std::make_unique<DesktopServices>()), m_desktop(*m_ownDesktop) {
  setRelaunchSteps({});
}

DesktopWorkspace::DesktopWorkspace(DesktopServices& desktop) : m_desktop(desktop) { setRelaunchSteps({}); }

// Replaces the whole set, not single steps. Start and quit are filled in when empty, so relaunch()
// calls them unchecked; release and reclaim may stay empty and are checked there.
void DesktopWorkspace::setRelaunchSteps(RelaunchSteps steps) {
  if (!steps.start) steps.start = [] { return DesktopServices::startNewInstance(); };
  if (!steps.quit) {
    // Queued, so that relaunch() can still return true to its caller before the event loop ends.
    steps.quit = [] {
      if (auto* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, &QCoreApplication::quit, Qt::QueuedConnection);
    };
  }
  m_steps = std::move(steps);
}

void DesktopWorkspace::reveal(const QList<FilePath>& paths, std::function<void(bool revealed)> done) {
  m_desktop.reveal(paths, [done = std::move(done)](DesktopServices::RevealOutcome outcome) {
    if (done) done(outcome != DesktopServices::RevealOutcome::Failed);
  });
}

void DesktopWorkspace::beep() {
  // QApplication::beep() needs a QApplication; with a plain QCoreApplication, or none, the cast
  // gives null and no sound is made.
  if (qobject_cast<QApplication*>(QCoreApplication::instance())) QApplication::beep();
}

bool DesktopWorkspace::openUrl(const QUrl& url) { return m_desktop.openUrl(url); }

bool DesktopWorkspace::relaunch() {
  if (m_steps.release) m_steps.release();
  if (!m_steps.start()) {
    if (m_steps.reclaim) m_steps.reclaim();
    return false;
  }
  m_steps.quit();
  return true;
}

}  // namespace zendrel::app
