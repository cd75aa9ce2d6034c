#pragma once
// The program as main.cpp assembles it, for tests: ZendrelApp with the production services, the real engine and the
// real QML, started as a launch without arguments starts it, in a temporary home of its own and without a session
// bus, or as the running instance on a bus the test gives it (a private one: AssembledOptions::busAddress). Tests reach
// it through its windows: items by objectName, clicks at an item's centre, sheets opened the way the menus open them,
// and Qt's file dialogs as the pickers show them.
//
// Rules a reader would get wrong:
// - The desktop around the program (the file manager, the browser and mail program, relaunching) is a
//   FakeWorkspace, never the machine's: whatever is installed, a reveal finds no file manager and a link is taken,
//   unless the test says otherwise through workspace(). What the program asked of it is recorded there.
// - HOME and the XDG folders point into the temporary home from before the program is made until after it is gone,
//   so nothing of the user's own settings, profiles, history or trash is read or written; the previous values come
//   back when the AssembledApp goes.
// - Every log line at warning level or above, of any category (QML's, Qt's, ours), is recorded from before the
//   program is made: warnings() is what a test fails on. The two exceptions are the offscreen platform's own notice
//   that it cannot size widget windows ("This plugin does not support ..."), which no desktop prints, and Qt's
//   animation timer's note that a grabbed window's driver had already stopped.
// - The language is installed from the stored preferences before the program is made, as main.cpp does (its
//   catalogues and the locale that writes dates and numbers); the appearance is the stored choice, which the program
//   applies at launch. Both are undone when the AssembledApp goes, so several can run one after another in one
//   process (one at a time).

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "fakes/fake_seams.h"
#include "fakes/log_capture.h"
#include "fakes/temporary_home.h"
#include "test_support/sync_points.h"

class QFileDialog;
class QQuickItem;
class QQuickWindow;

namespace zendrel::app {
class ZendrelApp;
}

namespace zendrel::dbus {
class SessionInstance;
}

namespace zendrel::app::testing {

struct AssembledOptions {
  // A catalogue code ("es", "ja", "pt_BR"); empty for English.
  QString language;
  // The stored appearance choice: "light", "dark" or "system".
  QString appearance = QStringLiteral("light");
  // Further stored preferences, written before the program starts.
  QJsonObject preferences;
  // Lines of history.jsonl, written before the program starts.
  QList<QByteArray> historyLines;
  // A session bus (a private one of the test's) on which the program claims its name and serves its objects, as
  // main.cpp does on the desktop's; empty for none.
  QString busAddress;
};

class AssembledApp {
 public:
  explicit AssembledApp(const AssembledOptions& options = {});
  ~AssembledApp();
  AssembledApp(const AssembledApp&) = delete;
  AssembledApp& operator=(const AssembledApp&) = delete;

  [[nodiscard]] const TemporaryHome& home() const { return m_home; }
  [[nodiscard]] ZendrelApp& app() { return *m_app; }
  // The desktop the program reaches, while the program lives.
  [[nodiscard]] FakeWorkspace& workspace() { return *m_workspace; }
  // Whether the launch opened the main window (and, with a bus, the program owns its name there).
  [[nodiscard]] bool started() const { return m_started; }
  [[nodiscard]] QQuickWindow* mainWindow() const;
  [[nodiscard]] QQuickWindow* settingsWindow() const;

  // "category: text" of every line at warning level or above written so far.
  [[nodiscard]] QStringList warnings() const;

  // Sends a menu command (an id of AppMenus: "open", "about", "savingsHistory", ...) as a menu item does.
  void trigger(const QString& commandId);
  // The main window's sheet `sheetName` ("aboutSheet", "savingsHistorySheet", ...) once opened after `commandId`
  // was sent; null when it did not open.
  [[nodiscard]] QObject* openSheet(const QString& commandId, const QString& sheetName);
  // Opens the settings window on tab `index` (0 General ... 4 Advanced); null when it did not open.
  [[nodiscard]] QQuickItem* openSettingsTab(int index);

  // The first object named `name` under `root` (its QObject descendants, popups and loaded content included).
  [[nodiscard]] static QObject* find(QObject* root, const QString& name);
  [[nodiscard]] static QQuickItem* findItem(QObject* root, const QString& name);
  // Every object named `name` under `root`.
  [[nodiscard]] static QList<QObject*> findAll(QObject* root, const QString& name);
  // Presses and releases the left button at the item's centre in its window.
  static void click(QQuickItem* item);
  // Every task of the program is over and every batch of the main window has ended (what they posted delivered):
  // whatever a drop or a request started has run its course. False when that did not come.
  [[nodiscard]] bool waitForQuiet() const;
  // Whether a row of the main window shows its finished state within `ms`.
  [[nodiscard]] bool waitForFinishedRow(int ms = zendrel_test::kPatienceMs) const;
  // Drags `urls` over the window's centre and drops them there, as a file manager does.
  static void dropFiles(QQuickWindow* window, const QList<QUrl>& urls);
  // Closes a popup (sheet, popover, menu) and waits until it is closed.
  static bool closePopup(QObject* popup);
  // Whether a popup is open, waiting for it up to `ms`.
  static bool waitOpened(QObject* popup, int ms = zendrel_test::kPatienceMs);

  // The file dialog the pickers show, once it is visible; null when none appeared within `ms`.
  [[nodiscard]] static QFileDialog* waitForFileDialog(int ms = zendrel_test::kPatienceMs);
  // Cancels every file dialog shown and waits until none is left.
  static bool cancelFileDialogs();

 private:
  TemporaryHome m_home;
  QObject m_translations;
  // Qt's default locale before the program's language was installed.
  QLocale m_locale;
  std::unique_ptr<LogCapture> m_log;
  std::unique_ptr<dbus::SessionInstance> m_instance;
  std::unique_ptr<ZendrelApp> m_app;
  FakeWorkspace* m_workspace = nullptr;  // the program's
  bool m_started = false;
};

}  // namespace zendrel::app::testing
