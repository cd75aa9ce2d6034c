/*
 * Checks how values from the settings portal turn into a colour scheme and a reduced motion flag.
 * The first tests call the two static conversions directly, with plain and wrapped values. The
 * fixture's tests send changes through the slot onSettingChanged and read the result from the
 * shared VellAppearance, which is reset around each test so that no state leaks from one to the
 * next.
 */
#include "platform/desktop_appearance.h"

#include <QDBusVariant>

#include <gtest/gtest.h>

namespace {

using Scheme = VellAppearance::DesktopScheme;

// Depth 0 gives the value itself; wrapped(1u, 2) is a variant that holds a variant that holds 1.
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
      // Each value must give the same scheme at all three depths, so the conversion has to unwrap
      // until it reaches the value.
      EXPECT_EQ(DesktopAppearance::schemeFromPortal(wrapped(c.value, depth)), c.expected);
    }
  }
}

TEST(DesktopAppearance, ReducesMotionWhenTheDesktopTurnsAnimationsOff) {
  // The sense turns round: animations false means reduce motion true.
  EXPECT_EQ(DesktopAppearance::reduceMotionFromPortal(wrapped(false, 2)), true);
  EXPECT_EQ(DesktopAppearance::reduceMotionFromPortal(wrapped(true, 1)), false);
  // The number 1 could be converted to true, but only a real boolean counts.
  EXPECT_EQ(DesktopAppearance::reduceMotionFromPortal(QVariant(1u)), std::nullopt);
}

}  // namespace

namespace {

class DesktopChangeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    appearance = VellAppearance::instance();
    // With "system" the desktop's scheme decides; a stored choice would hide the changes the tests
    // send.
    appearance->setChoice(QStringLiteral("system"));
    appearance->setDesktopScheme(Scheme::Unknown);
    appearance->setReduceMotion(false);
  }
  void TearDown() override {
    appearance->setDesktopScheme(Scheme::Unknown);
    appearance->setReduceMotion(false);
  }

  // What the portal's SettingChanged signal delivers.
  void settingChanged(const char* nameSpace, const char* key, const QVariant& value) {
    // The slot is private, so it is called by name through the meta-object. If the name or the
    // argument types do not match, invokeMethod returns false and the assertion fails.
    ASSERT_TRUE(QMetaObject::invokeMethod(&desktop, "onSettingChanged", Q_ARG(QString, QString::fromLatin1(nameSpace)),
                                          Q_ARG(QString, QString::fromLatin1(key)),
                                          Q_ARG(QDBusVariant, QDBusVariant(value))));
  }

  VellAppearance* appearance = nullptr;
  // start() is not called, so the real desktop's settings are neither read nor followed here.
  DesktopAppearance desktop{VellAppearance::instance()};
};

TEST_F(DesktopChangeTest, APortalChangeSwitchesThePaletteUnlessAChoiceIsStored) {
  settingChanged("org.freedesktop.appearance", "color-scheme", 1u);
  EXPECT_TRUE(appearance->isDarkScheme());
  settingChanged("org.freedesktop.appearance", "color-scheme", 2u);
  EXPECT_FALSE(appearance->isDarkScheme());

  appearance->setChoice(QStringLiteral("light"));
  settingChanged("org.freedesktop.appearance", "color-scheme", 1u);
  EXPECT_FALSE(appearance->isDarkScheme());
  // The dark value that arrived under the "light" choice was kept: it takes effect now without a
  // new signal.
  appearance->setChoice(QStringLiteral("system"));
  EXPECT_TRUE(appearance->isDarkScheme());

  settingChanged("org.example.other", "color-scheme", 2u);  // another namespace is ignored
  EXPECT_TRUE(appearance->isDarkScheme());
}

TEST_F(DesktopChangeTest, AnimationsOffReducesMotion) {
  settingChanged("org.gnome.desktop.interface", "enable-animations", false);
  EXPECT_TRUE(appearance->reduceMotion());
  settingChanged("org.gnome.desktop.interface", "enable-animations", QStringLiteral("yes"));  // not a boolean
  // An unusable value leaves the last good one in force, here the false sent before it.
  EXPECT_TRUE(appearance->reduceMotion());
  settingChanged("org.gnome.desktop.interface", "enable-animations", true);
  EXPECT_FALSE(appearance->reduceMotion());
}

}  // namespace
