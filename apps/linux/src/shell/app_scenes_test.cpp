/*
 * Runs AppScenes with a real QML engine and the program's own QML windows, while the services
 * behind the models are largely fakes. The fixture provides the singletons the windows read and
 * gives AppScenes hooks that count and record models. The tests then open, close and reopen
 * windows, and check their placement and the way from menus and buttons to the shell. Closing
 * destroys a window through a queued call, so tests that expect it gone must let the event loop
 * run. Menu commands end in a recording shell, so they open no windows through AppScenes and quit
 * nothing.
 */
#include "shell/app_scenes.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlListReference>
#include <QQuickItem>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "batch/main_view_model.h"
#include "fakes/fake_engine.h"
#include "fakes/fake_seams.h"
#include "platform/files/own_writes.h"
#include "platform/preferences/preferences_store.h"
#include "seams/running_jobs.h"
#include "shell/app_menus.h"
#include "shell/app_notifications.h"
#include "shell/app_services.h"
#include "shell/dozidu_updates.h"
#include "shell/shell_test_support_test.h"
#include "test_support/sync_points.h"
#include "vell_appearance.h"
#include "vell_palette.h"

namespace zendrel::app {
namespace {

// The frame as the program builds it, with a recording shell behind the menus and models over fake seams.
struct ScenesFixture {
  testing::FakeEngine fakeEngine;
  testing::FakePrompter prompter;
  testing::FakePickers pickers;
  testing::FakeWorkspace workspace;
  QTemporaryDir folder;
  // The store's path comes from `folder`, which therefore has to be declared first; it is also
  // destroyed after the store.
  PreferencesStore preferences{folder.filePath(QStringLiteral("preferences.json"))};
  RunningJobs jobs;
  OwnWrites ownWrites;
  testing::RecordingShell shell;
  VellAppearance appearance{nullptr};
  AppNotifications notifications{nullptr};
  DoziduUpdates updates{QString(), nullptr};
  AppMenus menus{shell, notifications, updates};
  QQmlApplicationEngine engine;
  int modelsMade = 0;
  std::vector<QObject*> registered;
  // Declared last so that it is destroyed first: its destructor deletes the windows and the model,
  // which still use the engine, the singletons and the services above.
  std::unique_ptr<AppScenes> scenes;

  // Constructing AppScenes makes no window, but the first opening loads Main.qml, so the import
  // paths and singletons are set up here beforehand.
  ScenesFixture() {
    addQmlImports(engine);
    zendrel::qml::provide(engine, appearance);
    zendrel::qml::provide(engine, notifications);
    zendrel::qml::provide(engine, menus);
    zendrel::qml::provide(engine, updates);
    AppScenes::Hooks hooks;
    // AppScenes takes ownership of the returned model and deletes it after its window. The counter
    // rises before it is used, so the names run "model1", "model2" and so on.
    hooks.make = [this] {
      auto* model = new MainViewModel(
          MainViewModelServices{fakeEngine, prompter, pickers, workspace, preferences, jobs, ownWrites, nullptr});
      model->setObjectName(QStringLiteral("model%1").arg(++modelsMade));
      return model;
    };
    hooks.made = [this](QObject* model) { registered.push_back(model); };
    scenes = std::make_unique<AppScenes>(engine, hooks);
  }
};

TEST(AppScenes, TheMainWindowIsTitledSizedAndFollowsTheAppearance) {
  ScenesFixture fixture;
  VellAppearance* appearance = &fixture.appearance;
  // Chosen explicitly, so the first colour check does not depend on the starting appearance.
  appearance->setChoice(QStringLiteral("light"));
  QQuickWindow* window = fixture.scenes->openMainWindow();
  ASSERT_TRUE(window);
  EXPECT_EQ(window->objectName(), QStringLiteral("main"));
  EXPECT_EQ(window->title(), QStringLiteral("Zendrel"));
  EXPECT_EQ(window->minimumSize(), QSize(720, 560));
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->color(), VellPalette::light()->bg());
  EXPECT_EQ(window->property("model").value<QObject*>(), fixture.scenes->mainModel());

  // The window stays open across the change, so this shows that its colour follows the palette and
  // is not just read once at loading.
  appearance->setChoice(QStringLiteral("dark"));
  EXPECT_EQ(window->color(), VellPalette::dark()->bg());
}

TEST(AppScenes, ClosingTheMainWindowEndsItsModelAndAReopenStartsAFreshOne) {
  ScenesFixture fixture;
  // Guarded pointers turn null when their objects are deleted, which is how the test sees the end
  // of both window and model.
  QPointer<QQuickWindow> first = fixture.scenes->openMainWindow();
  QPointer<QObject> firstModel = fixture.scenes->mainModel();
  ASSERT_TRUE(first && firstModel);
  // Opening again while it is open brings the same window.
  EXPECT_EQ(fixture.scenes->openMainWindow(), first.data());
  EXPECT_EQ(fixture.modelsMade, 1);

  first->close();
  // Hiding the window only queues destroyMainWindow(), so neither object is gone when close()
  // returns; the wait runs the event loop that delivers the call.
  ASSERT_TRUE(QTest::qWaitFor([&] { return first.isNull() && firstModel.isNull(); }, zendrel_test::kPatienceMs));
  EXPECT_EQ(fixture.scenes->mainWindow(), nullptr);

  QQuickWindow* second = fixture.scenes->openMainWindow();
  ASSERT_TRUE(second);
  EXPECT_EQ(fixture.modelsMade, 2);
  EXPECT_EQ(fixture.scenes->mainModel()->objectName(), QStringLiteral("model2"));
  ASSERT_EQ(fixture.registered.size(), 2u);
  // Compares the second entry alone, since the first model has been deleted by now.
  EXPECT_EQ(fixture.registered[1], fixture.scenes->mainModel());
}

TEST(AppScenes, ActivationOpensAMainWindowWhenNoneIsShownAndRestoresAMinimisedOne) {
  ScenesFixture fixture;
  // With neither a main nor a settings window open, reopen() falls through to
  // bringMainWindowForward(), which makes the main window.
  fixture.scenes->reopen();
  QPointer<QQuickWindow> main = fixture.scenes->mainWindow();
  ASSERT_TRUE(main);
  EXPECT_TRUE(main->isVisible());

  main->setWindowStates(Qt::WindowMinimized);
  // A minimised window still counts as the main window, so reopen() restores it and makes no
  // second model.
  fixture.scenes->reopen();
  EXPECT_EQ(fixture.scenes->mainWindow(), main.data());
  EXPECT_FALSE(main->windowStates() & Qt::WindowMinimized);
  EXPECT_EQ(fixture.modelsMade, 1);

  // Once quitting has begun nothing opens again.
  fixture.scenes->hideAll();
  // After hideAll() a close no longer destroys the window, because destroyMainWindow() returns
  // early while quitting. The window lasts until closeAll() deletes it, and the reopen() after
  // that makes nothing.
  main->close();
  fixture.scenes->closeAll();
  fixture.scenes->reopen();
  EXPECT_EQ(fixture.scenes->mainWindow(), nullptr);
}

TEST(AppScenes, TheSettingsWindowIsSingleFixedAndCentredOverTheMainWindowEachOpening) {
  ScenesFixture fixture;
  QQuickWindow* main = fixture.scenes->openMainWindow();
  ASSERT_TRUE(main);
  // The centre lies at (40 + 360, 30 + 280) = (400, 310), so a 600 x 500 window belongs at (100,
  // 60), provided the screen has room for it there.
  main->setGeometry(QRect(40, 30, 720, 560));

  fixture.scenes->openSettings();
  QPointer<QQuickWindow> settings = fixture.scenes->settingsWindow();
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->objectName(), QStringLiteral("settings"));
  EXPECT_EQ(settings->size(), QSize(600, 500));
  EXPECT_EQ(settings->minimumSize(), QSize(600, 500));
  EXPECT_EQ(settings->maximumSize(), QSize(600, 500));
  EXPECT_EQ(settings->geometry().center(), main->geometry().center());

  // Moved by the user and opened again without closing: it stays where it was put.
  settings->setPosition(QPoint(10, 10));
  // The window already exists and is marked as positioned, so neither this call nor a later change
  // of focus centres it again.
  fixture.scenes->openSettings();
  EXPECT_EQ(fixture.scenes->settingsWindow(), settings.data());
  EXPECT_EQ(settings->position(), QPoint(10, 10));

  // Closed and opened again: a new window, centred again.
  settings->close();
  // Waits for the queued destruction, which also clears the positioned mark. Opening before that
  // would bring back the old window at its old place.
  ASSERT_TRUE(QTest::qWaitFor([&] { return settings.isNull(); }, zendrel_test::kPatienceMs));
  main->setGeometry(QRect(60, 20, 720, 560));
  fixture.scenes->openSettings();
  ASSERT_TRUE(fixture.scenes->settingsWindow());
  EXPECT_EQ(fixture.scenes->settingsWindow()->geometry().center(), main->geometry().center());
}

TEST(AppScenes, CentringKeepsTheWindowOnTheScreen) {
  ScenesFixture fixture;
  QQuickWindow* main = fixture.scenes->openMainWindow();
  ASSERT_TRUE(main && main->screen());
  const QRect area = main->screen()->availableGeometry();
  // Never shown: center() needs just its size and sets its position.
  QWindow window;
  window.resize(400, 300);
  // A host whose centre lies 50 pixels from the left edge: the window's left edge meets the screen's.
  main->setGeometry(QRect(area.left() - 310, area.top() + 100, 720, 560));
  // The host's centre is at left - 310 + 360 = left + 50. Centred there, a 400 wide window would
  // start at left - 150, so it is pushed right to the area's edge.
  AppScenes::center(&window, main);
  EXPECT_EQ(window.position().x(), area.left());
  // A window larger than the screen ends flush with its right and top edges.
  window.resize(area.width() + 100, area.height() + 100);
  AppScenes::center(&window, main);
  // QRect::right() is the last column inside the area, hence the + 1. The window is 100 pixels
  // wider than the area, so its x is left - 100 and the overhang falls on the left and at the
  // bottom.
  EXPECT_EQ(window.position(), QPoint(area.right() + 1 - window.width(), area.top()));
}

TEST(AppScenes, TheMenuBarIsBuiltFromTheMenuDataAndItsShortcutsReachTheShell) {
  ScenesFixture fixture;
  QQuickWindow* window = fixture.scenes->openMainWindow();
  ASSERT_TRUE(window);
  QObject* bar = window->property("menuBar").value<QObject*>();
  ASSERT_TRUE(bar);
  // Reads the bar's QML list property by name, so the titles come from the menus QML built and not
  // from the C++ data.
  const QQmlListReference menus(bar, "menus");
  QStringList titles;
  for (qsizetype i = 0; i < menus.count(); ++i) titles.append(menus.at(i)->property("title").toString());
  EXPECT_EQ(titles, QStringList({"&File", "&Window", "&Help"}));

  window->requestActivate();
  // The key presses below are meant for the active window, so the test waits until activation has
  // taken effect.
  ASSERT_TRUE(QTest::qWaitForWindowActive(window, zendrel_test::kPatienceMs));
  QTest::keyClick(window, Qt::Key_Comma, Qt::ControlModifier);
  QTest::keyClick(window, Qt::Key_0, Qt::ControlModifier);
  QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
  // Ctrl+comma, Ctrl+0 and Ctrl+Q arrive in the order pressed. The shell just records "quit", so
  // the test goes on.
  EXPECT_EQ(fixture.shell.calls, std::vector<QString>({"openSettings", "bringMainWindowForward", "quit"}));
}

TEST(AppScenes, AboutFromTheMenuOpensTheAboutSheetInTheMainWindow) {
  ScenesFixture fixture;
  QQuickWindow* window = fixture.scenes->openMainWindow();
  ASSERT_TRUE(window);
  QObject* sheet = nullptr;
  for (QObject* object : window->findChildren<QObject*>()) {
    if (object->objectName() == QLatin1String("aboutSheet")) sheet = object;
  }
  ASSERT_TRUE(sheet);
  // The recording shell does not open a window, so the main window had to exist already for the
  // request to be received.
  fixture.menus.trigger(QStringLiteral("about"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return sheet->property("opened").toBool(); }, zendrel_test::kPatienceMs));
  auto* content = sheet->property("content").value<QQuickItem*>();
  ASSERT_TRUE(content);
  EXPECT_EQ(content->implicitWidth(), 424);
}

// The main view knows nothing of the shell: the window carries the toolbar's settings request to the menus.
TEST(AppScenes, TheViewsRequestsReachTheShellThroughTheWindow) {
  ScenesFixture fixture;
  QQuickWindow* window = fixture.scenes->openMainWindow();
  ASSERT_TRUE(window);
  QObject* settingsButton = nullptr;
  for (QObject* object : window->findChildren<QObject*>()) {
    if (object->objectName() == QLatin1String("settingsButton")) settingsButton = object;
  }
  ASSERT_TRUE(settingsButton);
  // Drops whatever opening the window may have recorded, so the comparison covers the click alone.
  fixture.shell.calls.clear();
  // Emits the button's signal by name, which needs no mouse event or layout; the assertion fails
  // if the object has no such signal.
  ASSERT_TRUE(QMetaObject::invokeMethod(settingsButton, "clicked"));
  EXPECT_EQ(fixture.shell.calls, std::vector<QString>({"openSettings"}));
}

}  // namespace
}  // namespace zendrel::app
