/*
 * Runs the whole program inside a test process and drives it through its windows. The constructor
 * writes preferences and history into the temporary home, installs the language, starts the log
 * capture, optionally claims a bus name, and then launches the program; the destructor takes this
 * down with the program going before the things it uses. Lookups walk the object and item trees by
 * objectName, and the interaction helpers send real events to what was found. The waiting helpers
 * poll while the event loop runs, so the program keeps working during a wait.
 */
#include "harness/assembled_app.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QJsonDocument>
#include <QMetaObject>
#include <QMimeData>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTest>

#include "batch/main_view_model.h"
#include "fakes/batch_kit.h"
#include "platform/dbus/session_instance.h"
#include "platform/preferences/preferences_store.h"
#include "shell/app_menus.h"
#include "shell/app_scenes.h"
#include "shell/app_services.h"
#include "shell/command_line.h"
#include "shell/translations.h"
#include "shell/zendrel_app.h"
#include "test_support/sync_points.h"
#include "vell_appearance.h"

namespace zendrel::app::testing {

namespace {

bool writeFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Both trees: QObject children (popups, loaded content) and child items (delegates of repeaters and views, popups
// shown in the overlay), which often have no QObject parent.
void collect(QObject* root, const QString& name, QList<QObject*>& found, bool firstOnly) {
  // An item can be reached both as a QObject child and as a child item. `seen` keeps it from being
  // reported twice and stops the walk from going round in circles. The root is in it from the
  // start, so it is never a match itself.
  QSet<QObject*> seen{root};
  QList<QObject*> queue{root};
  while (!queue.isEmpty()) {
    QObject* object = queue.takeFirst();
    QList<QObject*> next = object->children();
    if (auto* item = qobject_cast<QQuickItem*>(object)) {
      for (QQuickItem* child : item->childItems()) next.append(child);
    }
    // A window is not an item and has no childItems() of its own; its content item leads into the
    // item tree.
    if (auto* window = qobject_cast<QQuickWindow*>(object)) next.append(window->contentItem());
    for (QObject* child : next) {
      if (!child || seen.contains(child)) continue;
      seen.insert(child);
      // The queue makes the walk breadth-first, so with firstOnly the match nearest the root wins.
      // Otherwise a match is queued too, and objects of the same name nested inside it are found
      // as well.
      if (child->objectName() == name) {
        found.append(child);
        if (firstOnly) return;
      }
      queue.append(child);
    }
  }
}

QList<QFileDialog*> shownDialogs() {
  QList<QFileDialog*> dialogs;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    auto* dialog = qobject_cast<QFileDialog*>(widget);
    if (dialog && dialog->isVisible()) dialogs.append(dialog);
  }
  return dialogs;
}

}  // namespace

AssembledApp::AssembledApp(const AssembledOptions& options) {
  QJsonObject preferences = options.preferences;
  // Inserted after the copy, so options.appearance replaces a value under the same key in
  // options.preferences. The language is only inserted when given, which leaves one set through
  // preferences in place.
  preferences.insert(QStringLiteral("zr.pref.general.appearance"), options.appearance);
  if (!options.language.isEmpty()) preferences.insert(QStringLiteral("zr.pref.general.language"), options.language);
  writeFile(m_home.preferencesPath(), QJsonDocument(preferences).toJson());
  if (!options.historyLines.isEmpty()) {
    QByteArray lines;
    for (const QByteArray& line : options.historyLines) lines += line + '\n';
    writeFile(m_home.appDataFolder() + QStringLiteral("/history.jsonl"), lines);
  }
  installTranslations(m_translations, PreferencesStore(m_home.preferencesPath()));

  m_log = std::make_unique<LogCapture>();
  if (!options.busAddress.isEmpty()) {
    m_instance = std::make_unique<dbus::SessionInstance>(
        QDBusConnection::connectToBus(options.busAddress, QStringLiteral("zendrel-assembled")));
    // Without the name no program is built: m_app stays null and m_started false. mainWindow() and
    // settingsWindow() then return null, and the destructor skips the program's shutdown.
    if (m_instance->claim() != dbus::SessionInstance::Claim::Owned) return;
  }
  auto workspace = std::make_unique<FakeWorkspace>();
  workspace->revealSucceeds = false;
  // Taken before the move below empties the unique_ptr.
  m_workspace = workspace.get();
  m_app = std::make_unique<ZendrelApp>(m_instance.get(), nullptr, std::move(workspace));
  // An empty result from start() counts as launched. A value, or a missing main window, ends the
  // expression before any waiting is done.
  m_started = !m_app->start(LaunchRequest{}).has_value() && mainWindow() &&
              QTest::qWaitForWindowExposed(mainWindow(), zendrel_test::kPatienceMs);
}

AssembledApp::~AssembledApp() {
  // Done while the program still exists, because the wait inside runs the event loop and may
  // deliver events to it.
  cancelFileDialogs();
  if (m_app) {
    m_app->quit();
    m_app->finish(0);
    m_app.reset();
  }
  if (m_instance) {
    // Released after m_app, which was given a bare pointer to it. Dropping the named connection
    // lets a later AssembledApp connect under the same name.
    m_instance.reset();
    QDBusConnection::disconnectFromBus(QStringLiteral("zendrel-assembled"));
  }
  // Windows and models go with deferred deletes; let them go before the home does. An animation the windows were
  // running stops Qt's animation timer with a queued call: let it run while it is still this program's, or the next
  // program made in this process would find the timer's driver gone and warn.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::sendPostedEvents();
  m_log.reset();
  // m_locale was default-constructed before the constructor body installed the language, so it
  // holds the earlier default.
  QLocale::setDefault(m_locale);
}

QQuickWindow* AssembledApp::mainWindow() const { return m_app ? m_app->scenes().mainWindow() : nullptr; }

QQuickWindow* AssembledApp::settingsWindow() const { return m_app ? m_app->scenes().settingsWindow() : nullptr; }

QStringList AssembledApp::warnings() const {
  QStringList texts;
  // The offscreen platform, which tests run on, says so of every widget window it cannot size; no desktop does.
  const bool offscreen = QGuiApplication::platformName() == QLatin1String("offscreen");
  for (const LogLine& line : m_log->lines()) {
    if (line.type == QtDebugMsg || line.type == QtInfoMsg) continue;
    if (offscreen && line.text.startsWith(QLatin1String("This plugin does not support "))) continue;
    // Qt's animation timer says so when a window grabbed for a picture stops a driver its render loop had already
    // stopped, which happens on a loaded machine: Qt's own bookkeeping, nothing the program did.
    if (line.text == QLatin1String("QUnifiedTimer::stopAnimationDriver: driver is not running")) continue;
    texts.append(line.category + QStringLiteral(": ") + line.text);
  }
  return texts;
}

// Uses m_app unchecked, so it must not be called after a failed bus claim.
void AssembledApp::trigger(const QString& commandId) { m_app->menus().trigger(commandId); }

QObject* AssembledApp::openSheet(const QString& commandId, const QString& sheetName) {
  trigger(commandId);
  // Looked up once, straight after the command: the sheet must be in the tree when trigger()
  // returns. Only its opening is waited for.
  QObject* sheet = find(mainWindow(), sheetName);
  return sheet && waitOpened(sheet) ? sheet : nullptr;
}

QQuickItem* AssembledApp::openSettingsTab(int index) {
  trigger(QStringLiteral("settings"));
  QQuickWindow* window = settingsWindow();
  if (!window || !QTest::qWaitForWindowExposed(window, zendrel_test::kPatienceMs)) return nullptr;
  // Tabs are named by zero-based index, so index 2 looks for "tab.2". The result is the "pages"
  // item, not the tab.
  QQuickItem* tab = findItem(window, QStringLiteral("tab.%1").arg(index));
  if (!tab) return nullptr;
  click(tab);
  QCoreApplication::processEvents();
  return findItem(window, QStringLiteral("pages"));
}

QObject* AssembledApp::find(QObject* root, const QString& name) {
  if (!root) return nullptr;
  QList<QObject*> found;
  collect(root, name, found, true);
  return found.isEmpty() ? nullptr : found.constFirst();
}

QQuickItem* AssembledApp::findItem(QObject* root, const QString& name) {
  return qobject_cast<QQuickItem*>(find(root, name));
}

QList<QObject*> AssembledApp::findAll(QObject* root, const QString& name) {
  QList<QObject*> found;
  if (root) collect(root, name, found, false);
  return found;
}

void AssembledApp::click(QQuickItem* item) {
  if (!item || !item->window()) return;
  // Mapping to the scene gives window coordinates: an unscaled 100 x 40 item at scene position
  // (20, 10) is clicked at (70, 30).
  const QPoint centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
  QTest::mouseClick(item->window(), Qt::LeftButton, Qt::NoModifier, centre);
}

bool AssembledApp::waitForQuiet() const {
  QQuickWindow* window = mainWindow();
  auto* model = window ? qobject_cast<MainViewModel*>(window->property("model").value<QObject*>()) : nullptr;
  // The qualifier is needed: the plain name would find this method instead of the free function.
  return testing::waitForQuiet(m_app->services().jobs, model);
}

bool AssembledApp::waitForFinishedRow(int ms) const {
  return QTest::qWaitFor(
      [&] {
        // Looked up again on each poll, as the row may not exist when the wait starts. The lookup
        // also matches hidden items, hence the visibility check.
        QQuickItem* done = findItem(mainWindow(), QStringLiteral("done"));
        return done && done->isVisible();
      },
      ms);
}

void AssembledApp::dropFiles(QQuickWindow* window, const QList<QUrl>& urls) {
  QMimeData data;
  data.setUrls(urls);
  const QPointF centre(window->width() / 2.0, window->height() / 2.0);
  QDragEnterEvent enter(centre.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  // sendEvent() delivers before it returns, so `data` can live on the stack. The order enter,
  // move, drop is that of a real drag.
  QCoreApplication::sendEvent(window, &enter);
  QDragMoveEvent move(centre.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(window, &move);
  QDropEvent drop(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(window, &drop);
}

bool AssembledApp::closePopup(QObject* popup) {
  if (!popup) return false;
  QMetaObject::invokeMethod(popup, "close");
  // "visible" stays true while a closing transition runs, so this waits for its end. waitOpened()
  // reads "opened", which turns true only after the opening transition.
  return QTest::qWaitFor([popup] { return !popup->property("visible").toBool(); }, zendrel_test::kPatienceMs);
}

bool AssembledApp::waitOpened(QObject* popup, int ms) {
  return popup && QTest::qWaitFor([popup] { return popup->property("opened").toBool(); }, ms);
}

QFileDialog* AssembledApp::waitForFileDialog(int ms) {
  QFileDialog* found = nullptr;
  (void)QTest::qWaitFor(
      [&found] {
        // Each poll overwrites `found`, so after a timeout it is null and the wait's own result is
        // not needed.
        const QList<QFileDialog*> dialogs = shownDialogs();
        found = dialogs.isEmpty() ? nullptr : dialogs.constFirst();
        return found != nullptr;
      },
      ms);
  return found;
}

bool AssembledApp::cancelFileDialogs() {
  // shownDialogs() returns a separate list, so hiding dialogs does not disturb the loop. With none
  // shown, the wait succeeds at once.
  for (QFileDialog* dialog : shownDialogs()) dialog->reject();
  return QTest::qWaitFor([] { return shownDialogs().isEmpty(); }, zendrel_test::kPatienceMs);
}

}  // namespace zendrel::app::testing
