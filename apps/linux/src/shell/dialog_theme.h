#pragma once
// Which platform theme Qt starts with, decided before the application object exists. When the session's desktop
// portal answers for a file chooser that can choose folders (org.freedesktop.portal.FileChooser, version 3 or later),
// Qt starts with its "xdgdesktopportal" theme, so the program's file and folder dialogs are the desktop's own chooser.
// Otherwise Qt chooses as usual, and the dialogs are Qt's own widget dialog wherever that theme offers no chooser.
// A QT_QPA_PLATFORMTHEME the user set always wins.
//
// The portal theme is asked for only when a portal answers: with none, it would reject every dialog unseen. The
// choice travels through QT_QPA_PLATFORMTHEME, which Qt reads while the application object is made; the choice puts
// the environment back when it goes, so that programs this one starts choose for themselves.

#include <QByteArray>

#include <chrono>

class QDBusConnection;

namespace zendrel::app {

// Whether the portal on `bus` offers a file chooser of version 3 or later; waits for its answer at most `timeout`.
[[nodiscard]] bool portalFileChooserAnswers(const QDBusConnection& bus, std::chrono::milliseconds timeout);

class DialogThemeChoice {
 public:
  // A blocking wait on another process, and a bounded one: no application object or window exists yet, so it delays
  // only the start, by this much at most when a portal hangs; an answer later than that costs the dialogs' look (Qt's
  // own dialog serves every use), never a function.
  static constexpr std::chrono::milliseconds kPortalWait{1500};
  static constexpr const char* kPortalTheme = "xdgdesktopportal";

  // Asks the session bus (on a private connection, as no application object exists yet), waiting at most
  // `portalWait`, and sets the environment.
  explicit DialogThemeChoice(std::chrono::milliseconds portalWait = kPortalWait);
  ~DialogThemeChoice();
  DialogThemeChoice(const DialogThemeChoice&) = delete;
  DialogThemeChoice& operator=(const DialogThemeChoice&) = delete;

  // Whether the portal's theme was asked for.
  [[nodiscard]] bool portal() const { return m_portal; }

 private:
  bool m_portal = false;
};

}  // namespace zendrel::app
