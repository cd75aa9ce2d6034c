#pragma once
// The application object: one QML engine, the production services, the windows, the menus, the tray icon, the
// delegate and this process's place on the session bus, built together and torn down in the right order (windows
// and their models first, the services they use after them, the QML engine last).
//
// Quitting (the menu, the tray, closing the last window without a tray icon, a relaunch) hides the windows and
// leaves the event loop; finish() then cancels every job registered in the services' RunningJobs (batches, routes,
// watched-file jobs) and waits a few seconds for their threads, so nothing runs while statics are destroyed.
// Relaunching gives up the bus name before the new process starts, so that one becomes the running instance.

#include <QObject>
#include <QQmlApplicationEngine>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "seams/workspace.h"
#include "shell/app_menus.h"
#include "shell/app_notifications.h"
#include "shell/dozidu_updates.h"

class QEventLoop;
class QQuickWindow;

namespace zendrel::dbus {
class SessionInstance;
}

namespace zendrel::app {

class AppDelegate;
class ImageFiles;
class LinkOpener;
class AppScenes;
struct AppServices;
struct LaunchRequest;
class TrayIcon;

class ZendrelApp final : public QObject, public ShellActions {
  Q_OBJECT

 public:
  static constexpr std::chrono::seconds kQuitWait{5};
  static constexpr int kWorkLeftStatus = 1;

  // `instance`: this process's claim on the session bus; null when the program runs without a bus. `workspace`: the
  // desktop the program reaches (the file manager, links, relaunching); the user's desktop when empty.
  explicit ZendrelApp(dbus::SessionInstance* instance, QObject* parent = nullptr,
                      std::unique_ptr<Workspace> workspace = {});
  ~ZendrelApp() override;

  // The launch sequence, the command line's request, the main window and the tray icon. Returns an exit status
  // when the program should stop without running its event loop: a compression request with nothing usable in it,
  // or a Quit (a signal) while the request's folders were being walked, which ends as every Quit does. finish()
  // still follows.
  std::optional<int> start(const LaunchRequest& request);
  // After the event loop: cancels the running batches and jobs, records what they finished and withdraws the Trash
  // copies nobody needs (of files not replaced, or never started), then waits for the rest (bounded, and cut short
  // once `toldTwice` says the user asked again), then tears the windows down. Returns `status`. When some thread is
  // still running after the wait, however the wait ended, what finished meanwhile is recorded (a started file keeps
  // its copy: its write may be landing), and the process ends at once with kWorkLeftStatus (or a failing `status`):
  // its statics must not be destroyed under that thread, and work left undone is no success.
  int finish(int status, const std::function<bool()>& toldTwice = {});

  void bringMainWindowForward() override;
  void openSettings() override;
  void openWatchFolders() override;
  void quit() override;

  [[nodiscard]] AppMenus& menus() { return *m_menus; }
  [[nodiscard]] AppScenes& scenes() { return *m_scenes; }
  [[nodiscard]] AppServices& services() { return *m_services; }
  [[nodiscard]] TrayIcon& tray() { return *m_tray; }

 private:
  QQuickWindow* hostWindow() const;
  void provideToQml();
  void wireBus();
  QObject* makeMainModel();
  void handOn(const ImageFiles& files, bool overwriteInPlace);
  void lastWindowClosed();

  dbus::SessionInstance* m_instance;
  QQmlApplicationEngine m_qml;
  std::unique_ptr<AppServices> m_services;
  std::unique_ptr<LinkOpener> m_links;
  AppNotifications m_notifications;
  DoziduUpdates m_updates;
  std::unique_ptr<AppScenes> m_scenes;
  std::unique_ptr<AppMenus> m_menus;
  std::unique_ptr<AppDelegate> m_delegate;
  std::unique_ptr<TrayIcon> m_tray;
  // The wait for the command line's folder walk, while it runs.
  QEventLoop* m_startupWalk = nullptr;
  bool m_quitting = false;
};

}  // namespace zendrel::app
