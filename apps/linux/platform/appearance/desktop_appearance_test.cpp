#include "platform/appearance/desktop_appearance.h"

#include <QDBusVariant>
#include <QSignalSpy>

#include <gtest/gtest.h>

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
