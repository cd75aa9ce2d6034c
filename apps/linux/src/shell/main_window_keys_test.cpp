// The main window by keyboard, as a user works it: the menu mnemonics (Alt and the underlined letter) open their
// menus in English and in a translation that writes the letter in brackets, a menu title is not left highlighted
// after its item opened a sheet, a click on a title after Escape closed a menu opens it, Tab shows a focus ring on
// the control it reaches (in the window and in the About sheet) and Return or Space acts on it, and Escape closes
// the sheet on top (an alert before the sheet under it).
#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "batch/overwrite_guard.h"
#include "shell/program_fixture_test.h"
#include "test_support/sync_points.h"

namespace zendrel::app {
namespace {

using testing::TestProgram;

// The titles of the window's menu bar, left to right.
QList<QQuickItem*> menuBarItems(QQuickWindow* window) {
  QList<QQuickItem*> items;
  QObject* bar = window->property("menuBar").value<QObject*>();
  if (!bar) return items;
  for (int i = 0; i < bar->property("count").toInt(); ++i) {
    QQuickItem* item = nullptr;
    QMetaObject::invokeMethod(bar, "itemAt", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, i));
    items << item;
  }
  return items;
}

// Their menus.
QList<QObject*> menuBarMenus(QQuickWindow* window) {
  QList<QObject*> menus;
  for (QQuickItem* item : menuBarItems(window)) menus << (item ? item->property("menu").value<QObject*>() : nullptr);
  return menus;
}

bool opened(QObject* popup) { return popup && popup->property("opened").toBool(); }

// The focus ring of a control (its button base's, laid over it).
QQuickItem* focusRing(QQuickItem* control) {
  return control->findChild<QQuickItem*>(QStringLiteral("focusRing"), Qt::FindDirectChildrenOnly);
}

QObject* sheet(QQuickWindow* window, const char* name) { return window->findChild<QObject*>(QLatin1String(name)); }

class MainWindowKeys : public ::testing::Test {};

TEST_F(MainWindowKeys, MnemonicsOpenTheirMenus) {
  // German keeps "&Datei"; Japanese writes the letter in brackets, "ファイル(&F)".
  for (const char* language : {"en", "de", "ja"}) {
    SCOPED_TRACE(language);
    TestProgram program{QLatin1String(language)};
    QQuickWindow* window = program.main();
    ASSERT_TRUE(window);
    // The menus as rebuilt after start-up (the update controller's arrival rebuilds them).
    emit testing::ProgramFrame::get().menus.menusChanged();
    TestProgram::settle();
    const QList<QObject*> menus = menuBarMenus(window);
    ASSERT_EQ(menus.size(), 3);
    for (QObject* menu : menus) {
      ASSERT_TRUE(menu);
      const QString title = menu->property("title").toString();
      const qsizetype amp = title.indexOf(u'&');
      ASSERT_GE(amp, 0) << title.toStdString();
      const QChar letter = title.at(amp + 1).toUpper();
      SCOPED_TRACE(title.toStdString());
      TestProgram::press(window, static_cast<Qt::Key>(letter.unicode()), Qt::AltModifier);
      EXPECT_TRUE(QTest::qWaitFor([&] { return opened(menu); }, zendrel_test::kPatienceMs));
      TestProgram::press(window, Qt::Key_Escape);
      EXPECT_TRUE(QTest::qWaitFor([&] { return !opened(menu); }, zendrel_test::kPatienceMs));
    }
  }
}

TEST_F(MainWindowKeys, NoMenuTitleStaysHighlightedAfterItsItemOpensASheet) {
  TestProgram program;
  QQuickWindow* window = program.main();
  ASSERT_TRUE(window);
  const QList<QObject*> menus = menuBarMenus(window);
  ASSERT_EQ(menus.size(), 3);
  QObject* help = menus.back();
  const QList<QQuickItem*> titles = menuBarItems(window);
  ASSERT_EQ(titles.size(), 3);
  QQuickItem* helpTitle = titles.back();
  QTest::mouseClick(window, Qt::LeftButton, {}, helpTitle->mapToScene(QPointF(helpTitle->width() / 2, 8)).toPoint());
  ASSERT_TRUE(QTest::qWaitFor([&] { return opened(help); }, zendrel_test::kPatienceMs));
  EXPECT_TRUE(helpTitle->property("shownAsCurrent").toBool());
  // Help › About Zendrel.
  QQuickItem* aboutItem = nullptr;
  QMetaObject::invokeMethod(help, "itemAt", Q_RETURN_ARG(QQuickItem*, aboutItem), Q_ARG(int, 0));
  ASSERT_TRUE(aboutItem);
  TestProgram::settle();  // the menu lays its entries out
  QTest::mouseMove(window, aboutItem->mapToScene(QPointF(20, aboutItem->height() / 2)).toPoint());
  QTest::mouseClick(window, Qt::LeftButton, {}, aboutItem->mapToScene(QPointF(20, aboutItem->height() / 2)).toPoint());
  ASSERT_TRUE(QTest::qWaitFor([&] { return opened(sheet(window, "aboutSheet")); }, zendrel_test::kPatienceMs));
  EXPECT_FALSE(opened(help));
  TestProgram::settle();
  for (QQuickItem* title : titles) EXPECT_FALSE(title->property("shownAsCurrent").toBool());
}

// Escape closes a menu opened by a click while the pointer still rests on its title; the next click on a title
// opens its menu again, every time.
TEST_F(MainWindowKeys, AfterEscapeClosesAMenuTheNextClickOnATitleOpensIt) {
  TestProgram program;
  QQuickWindow* window = program.main();
  ASSERT_TRUE(window);
  const QList<QObject*> menus = menuBarMenus(window);
  const QList<QQuickItem*> titles = menuBarItems(window);
  ASSERT_EQ(titles.size(), 3);
  const auto centreOf = [](QQuickItem* title) {
    return title->mapToScene(QPointF(title->width() / 2, title->height() / 2)).toPoint();
  };
  struct Step {
    int title;  // clicked after Escape closed the menu of the title before
    const char* name;
  };
  const Step steps[] = {{0, "the same title"}, {0, "the same title again"}, {2, "another title"}, {1, "a third"}};
  int open = 0;
  QTest::mouseMove(window, centreOf(titles[open]));
  QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(titles[open]));
  ASSERT_TRUE(QTest::qWaitFor([&] { return opened(menus[open]); }, zendrel_test::kPatienceMs));
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    TestProgram::press(window, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !opened(menus[open]); }, zendrel_test::kPatienceMs));
    TestProgram::settle();
    open = step.title;
    QTest::mouseMove(window, centreOf(titles[open]));
    QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(titles[open]));
    EXPECT_TRUE(QTest::qWaitFor([&] { return opened(menus[open]); }, zendrel_test::kPatienceMs))
        << "the click only highlighted the title";
  }
  // A click on the open menu's own title still closes it.
  QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(titles[open]));
  EXPECT_TRUE(QTest::qWaitFor([&] { return !opened(menus[open]); }, zendrel_test::kPatienceMs));
  TestProgram::settle();
  EXPECT_FALSE(opened(menus[open]));

  // The arrows and Return still work the menu: File's first item is "Open…".
  QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(titles[0]));
  ASSERT_TRUE(QTest::qWaitFor([&] { return opened(menus[0]); }, zendrel_test::kPatienceMs));
  QObject listening;  // the count goes with the test
  int opens = 0;
  QObject::connect(&testing::ProgramFrame::get().notifications, &AppNotifications::open, &listening,
                   [&opens] { ++opens; });
  TestProgram::press(window, Qt::Key_Down);
  EXPECT_EQ(menus[0]->property("currentIndex").toInt(), 0);
  TestProgram::press(window, Qt::Key_Return);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !opened(menus[0]); }, zendrel_test::kPatienceMs));
  EXPECT_EQ(opens, 1);
}

TEST_F(MainWindowKeys, TabShowsAFocusRingAndReturnOrSpaceActs) {
  TestProgram program;
  QQuickWindow* window = program.main();
  ASSERT_TRUE(window);
  // The first stop of Tab is the profile menu's button at the toolbar's left end.
  TestProgram::press(window, Qt::Key_Tab);
  QQuickItem* profile = TestProgram::find(window, QStringLiteral("profileMenuButton"));
  ASSERT_TRUE(profile);
  ASSERT_TRUE(profile->hasActiveFocus());
  QQuickItem* ring = focusRing(profile);
  ASSERT_TRUE(ring);
  EXPECT_TRUE(ring->isVisible());
  QObject* menu = profile->findChild<QObject*>(QStringLiteral("profileMenu"));
  ASSERT_TRUE(menu);
  TestProgram::press(window, Qt::Key_Return);
  EXPECT_TRUE(QTest::qWaitFor([&] { return opened(menu); }, zendrel_test::kPatienceMs));
  TestProgram::press(window, Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !opened(menu); }, zendrel_test::kPatienceMs));

  // On to the output chip: Space opens its popover.
  TestProgram::press(window, Qt::Key_Tab);
  QQuickItem* chip = TestProgram::find(window, QStringLiteral("outputChip"));
  ASSERT_TRUE(chip);
  EXPECT_TRUE(chip->hasActiveFocus());
  ASSERT_TRUE(focusRing(chip));
  EXPECT_TRUE(focusRing(chip)->isVisible());
  EXPECT_FALSE(ring->isVisible());
  TestProgram::press(window, Qt::Key_Space);
  EXPECT_TRUE(QTest::qWaitFor([&] { return program.model().showOutputPanel(); }, zendrel_test::kPatienceMs));
}

TEST_F(MainWindowKeys, TheAboutSheetWorksByKeyboard) {
  TestProgram program;
  QQuickWindow* window = program.main();
  ASSERT_TRUE(window);
  emit testing::ProgramFrame::get().notifications.about();
  QObject* about = sheet(window, "aboutSheet");
  ASSERT_TRUE(QTest::qWaitFor([&] { return opened(about); }, zendrel_test::kPatienceMs));
  QQuickItem* content = about->property("content").value<QQuickItem*>();
  ASSERT_TRUE(content);
  // The three links first, then the acknowledgements.
  for (const char* link : {"link.0", "link.1", "link.2"}) {
    TestProgram::press(window, Qt::Key_Tab);
    ASSERT_TRUE(window->activeFocusItem());
    EXPECT_EQ(window->activeFocusItem()->objectName(), QLatin1String(link));
  }
  TestProgram::press(window, Qt::Key_Tab);
  auto* fold = content->findChild<QQuickItem*>(QStringLiteral("foldButton"));
  ASSERT_TRUE(fold);
  EXPECT_TRUE(fold->hasActiveFocus());
  EXPECT_TRUE(focusRing(fold)->isVisible());
  TestProgram::press(window, Qt::Key_Return);
  EXPECT_TRUE(content->property("showCredits").toBool());
  TestProgram::press(window, Qt::Key_Tab);
  auto* close = content->findChild<QQuickItem*>(QStringLiteral("closeButton"));
  ASSERT_TRUE(close);
  EXPECT_TRUE(close->hasActiveFocus());
  TestProgram::press(window, Qt::Key_Space);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !opened(about); }, zendrel_test::kPatienceMs));
}

// A link of the About sheet that nothing opens (no browser, no mail program) says so, with its address; the alert
// takes Return at once and gives the focus back to the link.
TEST_F(MainWindowKeys, AnAboutLinkNothingOpensIsToldWithItsAddress) {
  TestProgram program;
  QQuickWindow* window = program.main();
  ASSERT_TRUE(window);
  program.workspace().openSucceeds = false;
  emit testing::ProgramFrame::get().notifications.about();
  ASSERT_TRUE(QTest::qWaitFor([&] { return opened(sheet(window, "aboutSheet")); }, zendrel_test::kPatienceMs));
  TestProgram::press(window, Qt::Key_Tab);
  ASSERT_TRUE(window->activeFocusItem());
  ASSERT_EQ(window->activeFocusItem()->objectName(), QLatin1String("link.0"));
  TestProgram::press(window, Qt::Key_Return);
  ASSERT_EQ(program.workspace().opened.size(), 1u);
  EXPECT_EQ(program.workspace().opened.front(), QUrl(QStringLiteral("https://zendrel.org/")));
  QQuickItem* alert = TestProgram::find(window, QStringLiteral("alert"));
  ASSERT_TRUE(alert);
  QQuickItem* message = TestProgram::find(alert, QStringLiteral("message"));
  ASSERT_TRUE(message);
  EXPECT_TRUE(message->property("text").toString().endsWith(QStringLiteral("https://zendrel.org/")))
      << message->property("text").toString().toStdString();
  EXPECT_EQ(window->activeFocusItem()->objectName(), QLatin1String("button0"));
  TestProgram::press(window, Qt::Key_Return);
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return !TestProgram::find(window, QStringLiteral("alert")); }, zendrel_test::kPatienceMs));
  EXPECT_TRUE(opened(sheet(window, "aboutSheet")));
  ASSERT_TRUE(window->activeFocusItem());
  EXPECT_EQ(window->activeFocusItem()->objectName(), QLatin1String("link.0"));
}

TEST_F(MainWindowKeys, AClickDoesNotLeaveAFocusRing) {
  TestProgram program;
  QQuickWindow* window = program.main();
  ASSERT_TRUE(window);
  QQuickItem* convert = TestProgram::find(window, QStringLiteral("convertButton"));
  ASSERT_TRUE(convert);
  QTest::mouseClick(window, Qt::LeftButton, {}, convert->mapToScene(QPointF(10, 10)).toPoint());
  TestProgram::settle();
  ASSERT_TRUE(focusRing(convert));
  EXPECT_FALSE(focusRing(convert)->isVisible());
}

TEST_F(MainWindowKeys, EscapeClosesTheSheetOnTop) {
  TestProgram program;
  QQuickWindow* window = program.main();
  ASSERT_TRUE(window);
  for (auto open : {&AppNotifications::about, &AppNotifications::convert, &AppNotifications::savingsHistory,
                    &AppNotifications::profiles}) {
    emit(testing::ProgramFrame::get().notifications.*open)();
    TestProgram::settle();
    QObject* shown = nullptr;
    for (const char* name : {"aboutSheet", "convertSheet", "savingsHistorySheet", "profilesSheet"}) {
      if (opened(sheet(window, name))) shown = sheet(window, name);
    }
    ASSERT_TRUE(shown);
    SCOPED_TRACE(shown->objectName().toStdString());
    TestProgram::press(window, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !opened(shown); }, zendrel_test::kPatienceMs));
  }

  // An alert over a sheet goes first; the sheet under it stays until the next Escape.
  emit testing::ProgramFrame::get().notifications.about();
  TestProgram::settle();
  QObject* about = sheet(window, "aboutSheet");
  ASSERT_TRUE(opened(about));
  bool answered = false;
  program.services().prompter->ask(OverwriteGuard::overwriteAlert(true), window, [&](AlertAnswer) { answered = true; });
  TestProgram::settle();
  TestProgram::press(window, Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([&] { return answered; }, zendrel_test::kPatienceMs));
  EXPECT_TRUE(opened(about));
  TestProgram::press(window, Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !opened(about); }, zendrel_test::kPatienceMs));

  // The profile manager the settings window opens in a window of its own.
  QQuickItem* preferences = TestProgram::find(program.settingsWindow(), QStringLiteral("content"));
  ASSERT_TRUE(preferences);
  preferences->setProperty("showProfiles", true);
  QQuickWindow* profiles = nullptr;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        profiles = program.settingsWindow()->findChild<QQuickWindow*>(QStringLiteral("profilesSheet"));
        return profiles && profiles->isExposed();
      },
      zendrel_test::kPatienceMs));
  TestProgram::press(profiles, Qt::Key_Escape);
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return !preferences->property("showProfiles").toBool(); }, zendrel_test::kPatienceMs));
}

}  // namespace
}  // namespace zendrel::app
