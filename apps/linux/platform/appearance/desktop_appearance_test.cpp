#include "platform/appearance/desktop_appearance.h"

#include <QDBusVariant>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <utility>

#include "fakes/private_bus.h"
#include "test_support/sync_points.h"

namespace {

using Scheme = DesktopAppearance::Scheme;

QVariant wrapped(const QVariant& value, int depth) {
  QVariant result = value;
  for (int i = 0; i < depth; ++i) result = QVariant::fromValue(QDBusVariant(result));
  return result;
}

TEST(DesktopAppearance, ReadsThePortalColourScheme) {
  struct Case {
    QVariant value;
    Scheme expected;
  };
  const Case cases[] = {
      {QVariant(1u), Scheme::Dark},
      {QVariant(2u), Scheme::Light},
      {QVariant(0u), Scheme::Unknown},
      {QVariant(7u), Scheme::Unknown},
      {QVariant(QStringLiteral("1")), Scheme::Unknown},  // a text is not the portal's type
      {QVariant(), Scheme::Unknown},
  };
  for (const Case& c : cases) {
    for (int depth = 0; depth <= 2; ++depth) {  // Read answers a variant inside a variant
      SCOPED_TRACE(c.value.toString().toStdString() + " depth " + std::to_string(depth));
      EXPECT_EQ(DesktopAppearance::schemeFromPortal(wrapped(c.value, depth)), c.expected);
    }
  }
}

TEST(DesktopAppearance, ReducesMotionWhenTheDesktopTurnsAnimationsOff) {
  EXPECT_EQ(DesktopAppearance::reduceMotionFromPortal(wrapped(false, 2)), true);
  EXPECT_EQ(DesktopAppearance::reduceMotionFromPortal(wrapped(true, 1)), false);
  EXPECT_EQ(DesktopAppearance::reduceMotionFromPortal(QVariant(1u)), std::nullopt);
}

}  // namespace

namespace {

// What the portal's SettingChanged signal delivers.
void settingChanged(DesktopAppearance& desktop, const char* nameSpace, const char* key, const QVariant& value) {
  ASSERT_TRUE(QMetaObject::invokeMethod(&desktop, "onSettingChanged", Q_ARG(QString, QString::fromLatin1(nameSpace)),
                                        Q_ARG(QString, QString::fromLatin1(key)),
                                        Q_ARG(QDBusVariant, QDBusVariant(value))));
}

TEST(DesktopAppearanceChanges, APortalChangeReportsTheSchemeOfItsOwnNamespaceOnly) {
  DesktopAppearance desktop;
  QSignalSpy schemes(&desktop, &DesktopAppearance::schemeChanged);
  settingChanged(desktop, "org.freedesktop.appearance", "color-scheme", 1u);
  settingChanged(desktop, "org.freedesktop.appearance", "color-scheme", 2u);
  settingChanged(desktop, "org.example.other", "color-scheme", 1u);  // another namespace is ignored
  ASSERT_EQ(schemes.size(), 2);
  EXPECT_EQ(schemes.at(0).at(0).value<Scheme>(), Scheme::Dark);
  EXPECT_EQ(schemes.at(1).at(0).value<Scheme>(), Scheme::Light);
}

TEST(DesktopAppearanceChanges, AnimationsOffReducesMotion) {
  DesktopAppearance desktop;
  QSignalSpy reduce(&desktop, &DesktopAppearance::reduceMotionChanged);
  settingChanged(desktop, "org.gnome.desktop.interface", "enable-animations", false);
  settingChanged(desktop, "org.gnome.desktop.interface", "enable-animations", QStringLiteral("yes"));  // not a bool
  settingChanged(desktop, "org.gnome.desktop.interface", "enable-animations", true);
  ASSERT_EQ(reduce.size(), 2);
  EXPECT_TRUE(reduce.at(0).at(0).toBool());
  EXPECT_FALSE(reduce.at(1).at(0).toBool());
}

}  // namespace

namespace {

using zendrel::app::testing::PrivateBus;
using zendrel::app::testing::StandInPortal;

const QString kAppearance = QStringLiteral("org.freedesktop.appearance");
const QString kColorScheme = QStringLiteral("color-scheme");
const QString kInterface = QStringLiteral("org.gnome.desktop.interface");
const QString kAnimations = QStringLiteral("enable-animations");

// Over a bus with a stand-in portal: the values of the moment are read at start, and every later switch of the
// desktop arrives without asking again.
TEST(DesktopAppearanceOnTheBus, ReadsTheSchemeAtStartAndFollowsEachSwitch) {
  PrivateBus bus;
  if (!bus.ok()) GTEST_SKIP() << "dbus-daemon could not be started";
  StandInPortal portal(bus.address());
  ASSERT_TRUE(portal.ok());
  portal.set(kAppearance, kColorScheme, 2u);
  portal.set(kInterface, kAnimations, false);

  DesktopAppearance desktop(bus.connect(QStringLiteral("zendrel-appearance")));
  QSignalSpy schemes(&desktop, &DesktopAppearance::schemeChanged);
  QSignalSpy reduce(&desktop, &DesktopAppearance::reduceMotionChanged);
  EXPECT_TRUE(desktop.start());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !schemes.isEmpty() && !reduce.isEmpty(); }, zendrel_test::kPatienceMs))
      << "the values of the moment never arrived";
  ASSERT_EQ(schemes.size(), 1);
  EXPECT_EQ(schemes.at(0).at(0).value<Scheme>(), Scheme::Light);
  EXPECT_TRUE(reduce.at(0).at(0).toBool());

  for (const auto& [value, expected] :
       {std::pair{1u, Scheme::Dark}, std::pair{0u, Scheme::Unknown}, std::pair{2u, Scheme::Light}}) {
    SCOPED_TRACE(value);
    const qsizetype before = schemes.size();
    ASSERT_TRUE(portal.change(kAppearance, kColorScheme, value));
    ASSERT_TRUE(QTest::qWaitFor([&] { return schemes.size() > before; }, zendrel_test::kPatienceMs))
        << "the switch never arrived";
    EXPECT_EQ(schemes.last().at(0).value<Scheme>(), expected);
  }
  EXPECT_EQ(portal.reads(), 2) << "the scheme and the animations, once each";
}

// A busy desktop answers late: start() does not wait for it, and the answer counts whenever it comes.
TEST(DesktopAppearanceOnTheBus, AnAnswerCountsHoweverLateItComes) {
  PrivateBus bus;
  if (!bus.ok()) GTEST_SKIP() << "dbus-daemon could not be started";
  StandInPortal portal(bus.address());
  ASSERT_TRUE(portal.ok());
  portal.set(kAppearance, kColorScheme, 1u);
  portal.holdAnswers();

  DesktopAppearance desktop(bus.connect(QStringLiteral("zendrel-appearance")));
  QSignalSpy schemes(&desktop, &DesktopAppearance::schemeChanged);
  EXPECT_TRUE(desktop.start());
  ASSERT_TRUE(QTest::qWaitFor([&] { return portal.heldAnswers() == 2; }, zendrel_test::kPatienceMs));
  EXPECT_TRUE(schemes.isEmpty());
  ASSERT_TRUE(portal.releaseAnswers());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !schemes.isEmpty(); }, zendrel_test::kPatienceMs))
      << "the late answer was not taken";
  EXPECT_EQ(schemes.last().at(0).value<Scheme>(), Scheme::Dark);
}

// The desktop switched while the first answer was on its way: the switch is newer, and the answer that comes after
// it does not undo it. Settings other than the one switched still take their answers.
TEST(DesktopAppearanceOnTheBus, ASwitchThatComesBeforeAnOlderAnswerWins) {
  PrivateBus bus;
  if (!bus.ok()) GTEST_SKIP() << "dbus-daemon could not be started";
  StandInPortal portal(bus.address());
  ASSERT_TRUE(portal.ok());
  portal.set(kAppearance, kColorScheme, 2u);
  portal.set(kInterface, kAnimations, false);
  portal.holdAnswers();

  DesktopAppearance desktop(bus.connect(QStringLiteral("zendrel-appearance")));
  QSignalSpy schemes(&desktop, &DesktopAppearance::schemeChanged);
  QSignalSpy reduce(&desktop, &DesktopAppearance::reduceMotionChanged);
  EXPECT_TRUE(desktop.start());
  ASSERT_TRUE(QTest::qWaitFor([&] { return portal.heldAnswers() == 2; }, zendrel_test::kPatienceMs));
  ASSERT_TRUE(portal.change(kAppearance, kColorScheme, 1u));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !schemes.isEmpty(); }, zendrel_test::kPatienceMs));

  ASSERT_TRUE(portal.releaseAnswers());  // "light", asked before the switch; then the animations
  // The animations' answer was sent after the scheme's: once it is taken, the scheme's has been handled.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !reduce.isEmpty(); }, zendrel_test::kPatienceMs));
  EXPECT_TRUE(reduce.last().at(0).toBool());
  ASSERT_EQ(schemes.size(), 1) << "the older answer undid the switch";
  EXPECT_EQ(schemes.last().at(0).value<Scheme>(), Scheme::Dark);
}

// No portal on the bus: nothing is reported, and a portal that comes later is still heard.
TEST(DesktopAppearanceOnTheBus, WithoutAPortalNothingIsReportedUntilOneSpeaks) {
  PrivateBus bus;
  if (!bus.ok()) GTEST_SKIP() << "dbus-daemon could not be started";
  DesktopAppearance desktop(bus.connect(QStringLiteral("zendrel-appearance")));
  QSignalSpy schemes(&desktop, &DesktopAppearance::schemeChanged);
  EXPECT_TRUE(desktop.start());
  EXPECT_TRUE(schemes.isEmpty());

  StandInPortal portal(bus.address());
  ASSERT_TRUE(portal.ok());
  ASSERT_TRUE(portal.change(kAppearance, kColorScheme, 1u));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !schemes.isEmpty(); }, zendrel_test::kPatienceMs));
  EXPECT_EQ(schemes.last().at(0).value<Scheme>(), Scheme::Dark);
}

}  // namespace
