#pragma once
// Test helper: the program's two windows as a user meets them (Main.qml at 880 x 640 with its menu bar, the settings
// window at 600 x 500), built from the real views, models and menus over the fakes of the seams, in one language:
// its catalogue loaded from the build tree and its locale set. Alerts are the program's own (QmlPrompter); the
// pickers and the desktop (links included, through the program's LinkOpener) are fakes. It lives in a temporary home
// (fakes/temporary_home.h), as the assembled program of tests/harness does; which of the two a test takes is whether it
// needs the fakes' records (the menu commands a key sent) or the real composition root.
//
// The menus, the notifications and the update controller are made once for the whole test run and provided to
// each program's QML engine, as the composition root provides its own.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <memory>

#include "batch/main_view_model.h"
#include "fakes/fake_engine.h"
#include "fakes/fake_seams.h"
#include "fakes/temporary_home.h"
#include "fakes/view_fixtures.h"
#include "history/savings_history_model.h"
#include "shell/app_menus.h"
#include "shell/app_notifications.h"
#include "shell/app_services.h"
#include "shell/dozidu_updates.h"
#include "shell/link_opener.h"
#include "shell/qml_component.h"
#include "shell/qml_prompter.h"
#include "shell/shell_test_support_test.h"
#include "test_support/sync_points.h"

namespace zendrel::app::testing {

struct ProgramFrame {
  AppNotifications notifications{nullptr};
  DoziduUpdates updates{QString(), nullptr};
  RecordingShell shell;
  AppMenus menus{shell, notifications, updates};

  static ProgramFrame& get() {
    static auto* made = new ProgramFrame;
    return *made;
  }
};

class TestProgram {
 public:
  // `language`: "en" or a catalogue code.
  explicit TestProgram(const QString& language = QStringLiteral("en")) : m_language(language) {
    ProgramFrame::get().shell.calls.clear();
    if (language != QLatin1String("en")) {
      EXPECT_TRUE(m_catalogue.load(QStringLiteral("zendrel_") + language,
                                   QStringLiteral(ZENDREL_APP_BINARY_DIR "/translations")))
          << language.toStdString();
      QCoreApplication::installTranslator(&m_catalogue);
    }
    QLocale::setDefault(QLocale(language));

    m_services.engine = std::make_unique<FakeEngine>();
    m_services.prompter = std::make_unique<QmlPrompter>(m_qml, [this] { return m_main.get(); });
    m_services.pickers = std::make_unique<FakePickers>();
    auto workspace = std::make_unique<FakeWorkspace>();
    workspace->reduceMotionValue = true;
    m_services.workspace = std::move(workspace);
    m_links = std::make_unique<LinkOpener>(*m_services.workspace, *m_services.prompter);
    makePreferenceServices(m_services, m_home.preferencesPath());
    m_services.watchFolders = std::make_unique<WatchFolderManager>(
        WatchFolderManager::Services{*m_services.preferences, *m_services.bookmarks, *m_services.engine,
                                     *m_services.ownWrites, *m_services.history, *m_services.pickers, m_services.jobs});

    addQmlImports(m_qml);
    zendrel::qml::provide(m_qml, *m_services.appearance);
    zendrel::qml::provide(m_qml, *m_services.outputSettings);
    zendrel::qml::provide(m_qml, *m_services.settings);
    zendrel::qml::provide(m_qml, *m_services.fileManagerActions);
    zendrel::qml::provide(m_qml, *m_services.watchFolders);
    zendrel::qml::provide(m_qml, *m_links);
    zendrel::qml::provide(m_qml, ProgramFrame::get().notifications);
    zendrel::qml::provide(m_qml, ProgramFrame::get().menus);
    zendrel::qml::provide(m_qml, ProgramFrame::get().updates);
    SavingsHistoryModel::provide(m_qml, {*m_services.history, *m_services.preferences, *m_services.prompter});

    m_model.reset(makeMainViewModel(m_services, [] {}));
    m_main.reset(
        makeWindow(QStringLiteral("Main.qml"),
                   {{QStringLiteral("model"), QVariant::fromValue<QObject*>(m_model.get())},
                    {QStringLiteral("settings"), QVariant::fromValue<QObject*>(m_services.outputSettings.get())}}));
    m_settings.reset(makeWindow(QStringLiteral("SettingsWindow.qml"), {}));
    if (m_main) activate(m_main.get());
  }

  ~TestProgram() {
    m_settings.reset();
    m_main.reset();
    m_model.reset();
    QCoreApplication::removeTranslator(&m_catalogue);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  }

  TestProgram(const TestProgram&) = delete;
  TestProgram& operator=(const TestProgram&) = delete;

  [[nodiscard]] const QString& language() const { return m_language; }
  [[nodiscard]] QQuickWindow* main() const { return m_main.get(); }
  [[nodiscard]] QQuickWindow* settingsWindow() const { return m_settings.get(); }
  [[nodiscard]] MainViewModel& model() const { return *m_model; }
  [[nodiscard]] AppServices& services() { return m_services; }
  [[nodiscard]] FakePickers& pickers() { return static_cast<FakePickers&>(*m_services.pickers); }
  [[nodiscard]] FakeWorkspace& workspace() { return static_cast<FakeWorkspace&>(*m_services.workspace); }
  // A folder for the test's own files, outside the home so that paths show whole (only the home is shortened to
  // "~"), as the longest texts a layout must take.
  [[nodiscard]] QString filesFolder() const { return m_files.path(); }

  // The first visible item of that object name, depth first through the item tree (popups included).
  [[nodiscard]] static QQuickItem* find(QQuickWindow* window, const QString& name) {
    return find(window->contentItem(), name);
  }
  [[nodiscard]] static QQuickItem* find(QQuickItem* root, const QString& name) {
    if (root->objectName() == name && root->isVisible()) return root;
    for (QQuickItem* child : root->childItems()) {
      if (QQuickItem* found = find(child, name)) return found;
    }
    return nullptr;
  }

  // Lets layouts, loaders and flows settle over their polish passes: until no item of a shown window waits for one.
  static void settle() {
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
      auto* quick = qobject_cast<QQuickWindow*>(window);
      if (quick && quick->isVisible()) {
        EXPECT_TRUE(waitLaidOut(quick)) << window->objectName().toStdString();
      }
    }
  }

  // Makes the window the active one, as a user's click on it would.
  static void activate(QQuickWindow* window) {
    window->requestActivate();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window, zendrel_test::kPatienceMs));
  }

  // A key as a user presses it: to the active window.
  static void press(QQuickWindow* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    activate(window);
    QTest::keyClick(window, key, modifiers);
    settle();
  }

 private:
  QQuickWindow* makeWindow(const QString& file, const QVariantMap& properties) {
    QQmlComponent component(&m_qml, QUrl(QStringLiteral("qrc:/qt/qml/Zendrel/") + file));
    QObject* made = createWithProperties(component, properties);
    auto* window = qobject_cast<QQuickWindow*>(made);
    EXPECT_TRUE(window) << file.toStdString() << ": " << component.errorString().toStdString();
    if (!window) {
      delete made;
      return nullptr;
    }
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window, zendrel_test::kPatienceMs));
    return window;
  }

  QString m_language;
  QTranslator m_catalogue;
  TemporaryHome m_home;
  QTemporaryDir m_files;
  QQmlApplicationEngine m_qml;
  AppServices m_services;
  std::unique_ptr<LinkOpener> m_links;
  std::unique_ptr<MainViewModel> m_model;
  std::unique_ptr<QQuickWindow> m_main;
  std::unique_ptr<QQuickWindow> m_settings;
};

}  // namespace zendrel::app::testing
