#pragma once
// The tray icon: the logo mark in the desktop's status area with the watch-folder status line and the program's
// tray commands. Without a tray host (no status-notifier watcher, no X11 tray) there is no icon, and the program
// quits when its last window closes instead of staying in the background. Where Qt draws the menu itself, it is in
// the program's light or dark palette like every other menu, and follows a change of it.

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QMenu;
class QSystemTrayIcon;
class VellAppearance;

namespace zendrel::app {

class AppMenus;

// What the status line reports about the watched folders.
struct WatchCounts {
  int enabled = 0;     // stored folders switched on
  int processing = 0;  // folders whose state is processing
  int watchers = 0;    // running folder watchers
};

// The tray menu's first line: "No watch folders enabled" while no folder is switched on (whatever the other
// counts), else "Watching N · processing M…" while any folder processes, else "Watching 1 folder" for exactly one
// running watcher, else "Watching N folders" (also for 0 running watchers while a folder is enabled).
QString trayStatusLine(const WatchCounts& counts);

class TrayIcon : public QObject {
  Q_OBJECT

 public:
  // `counts` is read each time the menu is built; the menu draws in `appearance`'s palette.
  TrayIcon(AppMenus& menus, std::function<WatchCounts()> counts, const VellAppearance& appearance,
           QObject* parent = nullptr);
  ~TrayIcon() override;

  static bool hostAvailable();
  // Shows the icon when a tray host exists; returns whether it is shown.
  bool show();
  [[nodiscard]] bool visible() const;

  // Rebuilds the menu now (the watch folders changed, the update controller appeared).
  void refresh();

  // The menu as built last (for tests).
  [[nodiscard]] QMenu* menu() const { return m_menu.get(); }

 private:
  void rebuild();
  void applyPalette();

  AppMenus& m_menus;
  std::function<WatchCounts()> m_counts;
  const VellAppearance& m_appearance;
  std::unique_ptr<QMenu> m_menu;
  QPointer<QSystemTrayIcon> m_icon;
};

}  // namespace zendrel::app
