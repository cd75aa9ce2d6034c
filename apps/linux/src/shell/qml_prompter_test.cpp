/*
 * Drives QmlPrompter with real key presses against the actual AlertDialog.qml and checks which
 * button index comes back. Most of the work goes through PrompterFixture, which supplies an active
 * host window and collects the answers; findVisualChild() and waitOpened() look into the alert by
 * object name. The tests share overwriteAlert() as their starting alert and change the fields they
 * are about. Keys must be sent only once the alert holds the focus, and answers are then awaited
 * through the event loop. The last test does without a host window and so without the fixture.
 */
#include "shell/qml_prompter.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include "fakes/view_fixtures.h"
#include "shell/app_services.h"
#include "test_support/sync_points.h"

namespace zendrel::app {
namespace {

// Popups live in the window's overlay: they are found through the item tree, not among QObject children.
QQuickItem* findVisualChild(QQuickItem* item, const char* name) {
  // Depth first, an item before its children. Hidden items match too, which is why waitOpened()
  // asks for visibility separately.
  if (item->objectName() == QLatin1String(name)) return item;
  for (QQuickItem* child : item->childItems()) {
    if (QQuickItem* found = findVisualChild(child, name)) return found;
  }
  return nullptr;
}

// Whether the window's alert has opened: its default button holds the focus (also in a window not yet active).
bool waitOpened(QQuickWindow& window) {
  return QTest::qWaitFor(
      [&] {
        // Both items are looked up again at each poll, since they may not exist yet at the first
        // one.
        QQuickItem* alert = findVisualChild(window.contentItem(), "alert");
        QQuickItem* button = alert ? findVisualChild(alert, "button0") : nullptr;
        return alert && alert->isVisible() && button && button->hasFocus();
      },
      zendrel_test::kPatienceMs);
}

// Members are destroyed in reverse order, so context dies while the prompter, window and engine
// still exist. An alert still open at that point is dropped without a call, so nothing writes to
// answers, which is already gone.
struct PrompterFixture {
  QQmlApplicationEngine engine;
  QQuickWindow window;
  QmlPrompter prompter{engine, [this] { return &window; }};
  QObject context;
  std::vector<AlertAnswer> answers;

  PrompterFixture() {
    addQmlImports(engine);
    window.resize(640, 480);
    window.show();
    window.requestActivate();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window, zendrel_test::kPatienceMs));
  }

  void ask(const Alert& alert) {
    // Answers are appended rather than overwritten, so an alert that answered twice would show as
    // a size of 2.
    prompter.ask(alert, &context, [this](AlertAnswer answer) { answers.push_back(answer); });
    EXPECT_TRUE(waitOpened(window));
  }
};

Alert overwriteAlert() {
  Alert alert;
  alert.title = QStringLiteral("Replace the originals?");
  alert.message = QStringLiteral("The files will be overwritten.");
  alert.buttons = {QStringLiteral("Replace"), QStringLiteral("Cancel")};
  // An index into buttons: 0 is Replace, the default, and 1 is Cancel.
  alert.cancelButton = 1;
  alert.style = Alert::Style::Warning;
  alert.showsSuppression = true;
  return alert;
}

TEST(QmlPrompter, ReturnAndEscapePressTheDefaultAndTheCancelButton) {
  struct Case {
    Qt::Key key;
    int button;
  };
  for (const Case c : {Case{Qt::Key_Return, 0}, Case{Qt::Key_Escape, 1}}) {
    SCOPED_TRACE(c.key);
    // A new fixture for each key, so no alert or answer is carried over from the case before.
    PrompterFixture fixture;
    fixture.ask(overwriteAlert());
    // The alert is open by now, and opening it must not have produced an answer.
    EXPECT_TRUE(fixture.answers.empty());
    QTest::keyClick(&fixture.window, c.key);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fixture.answers.empty(); }, zendrel_test::kPatienceMs));
    EXPECT_EQ(fixture.answers[0].button, c.button);
    EXPECT_FALSE(fixture.answers[0].suppressed);
    // One answer only, however the keys are pressed afterwards (a key is handled inside keyClick, and an alert
    // answers as it handles it).
    QTest::keyClick(&fixture.window, Qt::Key_Return);
    EXPECT_EQ(fixture.answers.size(), 1u);
  }
}

// Whatever its buttons, an alert opens with its default button holding the focus, so Space presses it as Return
// does; Escape presses the cancel button, or the only button of an alert that has just one.
TEST(QmlPrompter, TheDefaultButtonHasTheFocusAtOnceAndEscapeTheCancelOrTheOnlyButton) {
  struct Case {
    const char* name;
    QStringList buttons;
    int cancelButton;
    Qt::Key key;
    // The marker cannot be -1, because QmlPrompter answers -1 itself when an alert cannot be
    // created.
    int answered;  // -2: not answered
  };
  // An empty button list still expects answer 0, so the dialog must supply a button of its own.
  // With cancelButton at -1, Escape gives 0 when there is a single button but nothing when there
  // are two, as it cannot tell which one is meant.
  const Case cases[] = {
      {"no buttons: OK", {}, -1, Qt::Key_Escape, 0},
      {"no buttons: OK", {}, -1, Qt::Key_Space, 0},
      {"one button", {QStringLiteral("OK")}, -1, Qt::Key_Escape, 0},
      {"one button, the cancel one", {QStringLiteral("OK")}, 0, Qt::Key_Escape, 0},
      {"two buttons", {QStringLiteral("Replace"), QStringLiteral("Cancel")}, 1, Qt::Key_Space, 0},
      {"two buttons", {QStringLiteral("Replace"), QStringLiteral("Cancel")}, 1, Qt::Key_Enter, 0},
      {"two buttons", {QStringLiteral("Replace"), QStringLiteral("Cancel")}, 1, Qt::Key_Escape, 1},
      {"three buttons",
       {QStringLiteral("Keep"), QStringLiteral("Replace"), QStringLiteral("Cancel")},
       2,
       Qt::Key_Escape,
       2},
      {"two buttons, no cancel", {QStringLiteral("Replace"), QStringLiteral("Keep")}, -1, Qt::Key_Escape, -2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.key));
    PrompterFixture fixture;
    Alert alert = overwriteAlert();
    alert.buttons = c.buttons;
    alert.cancelButton = c.cancelButton;
    // This calls the prompter directly, not fixture.ask(), which would wait for the focus. Here
    // button0 must hold it as soon as ask() returns.
    fixture.prompter.ask(alert, &fixture.context, [&](AlertAnswer answer) { fixture.answers.push_back(answer); });
    QQuickItem* focus = fixture.window.activeFocusItem();
    ASSERT_TRUE(focus);
    EXPECT_EQ(focus->objectName(), QStringLiteral("button0"));
    QTest::keyClick(&fixture.window, c.key);
    if (c.answered == -2) {
      EXPECT_TRUE(fixture.answers.empty());  // the key was handled inside keyClick
      continue;
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !fixture.answers.empty(); }, zendrel_test::kPatienceMs));
    EXPECT_EQ(fixture.answers[0].button, c.answered);
  }
}

// Tab reaches the other buttons, and Return presses the one reached.
TEST(QmlPrompter, ReturnPressesTheButtonTabReached) {
  PrompterFixture fixture;
  Alert alert = overwriteAlert();
  // With the suppression checkbox off, a single Tab is expected to lead from button0 to button1.
  alert.showsSuppression = false;
  fixture.ask(alert);
  QTest::keyClick(&fixture.window, Qt::Key_Tab);
  ASSERT_TRUE(fixture.window.activeFocusItem());
  EXPECT_EQ(fixture.window.activeFocusItem()->objectName(), QStringLiteral("button1"));
  QTest::keyClick(&fixture.window, Qt::Key_Return);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !fixture.answers.empty(); }, zendrel_test::kPatienceMs));
  EXPECT_EQ(fixture.answers[0].button, 1);
}

// An alert that comes while its window is not the active one has its default button focused once the window is.
TEST(QmlPrompter, AnAlertOpenedInAnInactiveWindowTakesTheKeysWhenItIsActivated) {
  PrompterFixture fixture;
  QQuickWindow other;
  other.resize(100, 100);
  other.show();
  other.requestActivate();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other, zendrel_test::kPatienceMs));
  // waitOpened() tests hasFocus(), which holds within a focus scope even while the window is
  // inactive, so this passes although the other window is the active one.
  fixture.ask(overwriteAlert());
  fixture.window.requestActivate();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&fixture.window, zendrel_test::kPatienceMs));
  ASSERT_TRUE(fixture.window.activeFocusItem());
  EXPECT_EQ(fixture.window.activeFocusItem()->objectName(), QStringLiteral("button0"));
  QTest::keyClick(&fixture.window, Qt::Key_Escape);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !fixture.answers.empty(); }, zendrel_test::kPatienceMs));
  EXPECT_EQ(fixture.answers[0].button, 1);
}

TEST(QmlPrompter, EscapeDoesNothingWithoutACancelButton) {
  PrompterFixture fixture;
  Alert alert = overwriteAlert();
  alert.cancelButton = -1;
  fixture.ask(alert);
  QTest::keyClick(&fixture.window, Qt::Key_Escape);
  EXPECT_TRUE(fixture.answers.empty());  // the key was handled inside keyClick
  // Return still gets answer 0, which proves that Escape left the alert open instead of closing it
  // unanswered.
  QTest::keyClick(&fixture.window, Qt::Key_Return);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !fixture.answers.empty(); }, zendrel_test::kPatienceMs));
  EXPECT_EQ(fixture.answers[0].button, 0);
}

TEST(QmlPrompter, TheSuppressionCheckboxTravelsWithTheAnswer) {
  PrompterFixture fixture;
  fixture.ask(overwriteAlert());
  QQuickItem* checkbox = findVisualChild(fixture.window.contentItem(), "suppression");
  ASSERT_TRUE(checkbox);
  EXPECT_TRUE(checkbox->isVisible());
  // Set after the alert has opened, so the answer has to carry the checkbox's state at the moment
  // of the key press, not the one it started with. Cancelling carries it too: button 1 with
  // suppressed true.
  checkbox->setProperty("checked", true);
  QTest::keyClick(&fixture.window, Qt::Key_Escape);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !fixture.answers.empty(); }, zendrel_test::kPatienceMs));
  EXPECT_EQ(fixture.answers[0].button, 1);
  EXPECT_TRUE(fixture.answers[0].suppressed);
}

TEST(QmlPrompter, AnAlertWhoseCallerIsGoneIsNeverAnswered) {
  PrompterFixture fixture;
  // A context of its own on the heap, so that it can be deleted while the alert is open and the
  // fixture lives on.
  auto* context = new QObject;
  bool answered = false;
  fixture.prompter.ask(overwriteAlert(), context, [&answered](AlertAnswer) { answered = true; });
  ASSERT_TRUE(waitOpened(fixture.window));
  // The delete runs AlertSession::finish(), which only schedules the session's deletion. A key
  // that reaches the alert before that finds m_context null while m_hasContext is true, so the
  // callback is skipped.
  delete context;
  QTest::keyClick(&fixture.window, Qt::Key_Return);
  EXPECT_FALSE(answered);  // the alert was answered inside keyClick, and the answer went nowhere
}

TEST(QmlPrompter, WithNoWindowOpenTheAlertComesInAWindowOfItsOwn) {
  QQmlApplicationEngine engine;
  addQmlImports(engine);
  QmlPrompter prompter(engine, [] { return nullptr; });
  QObject context;
  std::vector<AlertAnswer> answers;
  // The prompter does not hand out the window it makes, so the test finds it as the one top-level
  // window missing from this earlier list.
  const QWindowList before = QGuiApplication::topLevelWindows();
  prompter.ask(overwriteAlert(), &context, [&answers](AlertAnswer answer) { answers.push_back(answer); });

  QQuickWindow* own = nullptr;
  for (QWindow* window : QGuiApplication::topLevelWindows()) {
    if (!before.contains(window)) own = qobject_cast<QQuickWindow*>(window);
  }
  ASSERT_TRUE(own);
  EXPECT_TRUE(own->isVisible());
  EXPECT_EQ(own->title(), QStringLiteral("Replace the originals?"));
  // Turns null when the window is destroyed, whereas own would be left dangling. The deletion is
  // deferred, so the end of the test waits for it.
  QPointer<QQuickWindow> guard(own);
  // It takes the keyboard by itself.
  ASSERT_TRUE(QTest::qWaitForWindowActive(own, zendrel_test::kPatienceMs));
  ASSERT_TRUE(own->activeFocusItem());
  EXPECT_EQ(own->activeFocusItem()->objectName(), QStringLiteral("button0"));
  // The layout has to settle before the window is grabbed, or the saved picture could show it half
  // arranged.
  ASSERT_TRUE(testing::waitLaidOut(own));
  own->grabWindow().save(QStringLiteral(ZENDREL_APP_BINARY_DIR "/alert.png"));
  QTest::keyClick(own, Qt::Key_Return);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !answers.empty(); }, zendrel_test::kPatienceMs));
  EXPECT_EQ(answers[0].button, 0);
  // The window goes with its alert.
  EXPECT_TRUE(QTest::qWaitFor([&] { return guard.isNull(); }, zendrel_test::kPatienceMs));
}

}  // namespace
}  // namespace zendrel::app
