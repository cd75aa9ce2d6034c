#include "platform/desktop_appearance.h"

#include <QDBusVariant>

#include <gtest/gtest.h>

namespace {

using Scheme = VellAppearance::DesktopScheme;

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
