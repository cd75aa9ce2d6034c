// The assembled program with the desktop around it: a stand-in of the desktop's settings portal on a session bus of
// the test's own (the assembled_bus test runs this executable under dbus-run-session with
// ZENDREL_TEST_SESSION_BUS=1; elsewhere these tests skip, so they never touch a desktop's own bus).

#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include "fakes/private_bus.h"
#include "harness/assembled_app.h"
#include "shell/app_services.h"
#include "shell/zendrel_app.h"
#include "test_support/sync_points.h"
#include "vell_appearance.h"
#include "vell_palette.h"

namespace zendrel::app::testing {
namespace {

const QString kAppearance = QStringLiteral("org.freedesktop.appearance");
const QString kColorScheme = QStringLiteral("color-scheme");
constexpr uint kDark = 1;
constexpr uint kLight = 2;

class AssembledOnTheSessionBus : public ::testing::Test {
 protected:
  void SetUp() override {
    if (qEnvironmentVariable("ZENDREL_TEST_SESSION_BUS") != QLatin1String("1")) {
      GTEST_SKIP() << "runs on a private session bus only (ctest -R assembled_bus)";
    }
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"));
  }
};

// With the theme "System", switching the desktop between light and dark recolours every open window at once,
// without reopening any.
TEST_F(AssembledOnTheSessionBus, TheSystemThemeFollowsTheDesktopsSwitchLive) {
  StandInPortal portal(qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"));
  ASSERT_TRUE(portal.ok());
  portal.set(kAppearance, kColorScheme, kLight);

  AssembledOptions options;
  options.appearance = QStringLiteral("system");
  AssembledApp program(options);
  ASSERT_TRUE(program.started()) << program.warnings().join(QLatin1Char('\n')).toStdString();
  VellAppearance& appearance = *program.app().services().appearance;
  ASSERT_TRUE(program.openSettingsTab(0));
  QQuickWindow* main = program.mainWindow();
  QQuickWindow* settings = program.settingsWindow();
  EXPECT_EQ(appearance.palette(), VellPalette::light());
  EXPECT_EQ(main->color(), VellPalette::light()->bg());

  for (const uint scheme : {kDark, kLight, kDark}) {
    SCOPED_TRACE(scheme);
    VellPalette* expected = scheme == kDark ? VellPalette::dark() : VellPalette::light();
    ASSERT_TRUE(portal.change(kAppearance, kColorScheme, scheme));
    EXPECT_TRUE(QTest::qWaitFor([&] { return appearance.palette() == expected; }, zendrel_test::kPatienceMs))
        << "the desktop's switch did not reach the program";
    EXPECT_EQ(main->color(), expected->bg());
    EXPECT_EQ(settings->color(), expected->bg());
  }
  EXPECT_EQ(program.mainWindow(), main) << "the window was reopened";
  EXPECT_EQ(program.warnings(), QStringList()) << program.warnings().join(QLatin1Char('\n')).toStdString();
}

// A busy desktop answers the program's question late, long after its window is up: the window comes up without
// waiting for it, and turns dark when the answer comes.
TEST_F(AssembledOnTheSessionBus, ADesktopThatAnswersLateStillGetsItsScheme) {
  StandInPortal portal(qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"));
  ASSERT_TRUE(portal.ok());
  portal.set(kAppearance, kColorScheme, kDark);
  portal.holdAnswers();

  AssembledOptions options;
  options.appearance = QStringLiteral("system");
  AssembledApp program(options);
  ASSERT_TRUE(program.started()) << program.warnings().join(QLatin1Char('\n')).toStdString();
  VellAppearance& appearance = *program.app().services().appearance;
  QQuickWindow* main = program.mainWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return portal.heldAnswers() == 2; }, zendrel_test::kPatienceMs))
      << "the program never asked the desktop";
  EXPECT_EQ(appearance.palette(), VellPalette::light()) << "the window waits for the desktop in the palette's colours";

  ASSERT_TRUE(portal.releaseAnswers());
  EXPECT_TRUE(QTest::qWaitFor([&] { return appearance.palette() == VellPalette::dark(); }, zendrel_test::kPatienceMs))
      << "the desktop's late answer did not reach the program";
  EXPECT_EQ(main->color(), VellPalette::dark()->bg());
  EXPECT_EQ(program.warnings(), QStringList()) << program.warnings().join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace zendrel::app::testing
