/*
 * Checks how doubles become counts at the edges of the range, then that QML can reach the
 * singleton and its methods.
 */
#include "batch/text_format_singleton.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <gtest/gtest.h>

#include <limits>

namespace zendrel::app {
namespace {

TEST(TextFormat, QmlNumbersBecomeWholeCounts) {
  struct Case {
    double value;
    quint64 count;
  };
  // -5 and NaN both fail the "greater than 0" test; infinity and 1e30 lie above 2^64 and saturate;
  // 1499.5 rounds its half away from zero, to 1500.
  const Case cases[] = {{-5, 0},
                        {std::numeric_limits<double>::quiet_NaN(), 0},
                        {std::numeric_limits<double>::infinity(), std::numeric_limits<quint64>::max()},
                        {1e30, std::numeric_limits<quint64>::max()},
                        {1499.5, 1500},
                        {0.4, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(TextFormat::byteCount(c.value), c.count);
  }
}

TEST(TextFormat, ReachableFromQml) {
  QQmlEngine engine;
  QQmlComponent component(&engine);
  component.setData(R"(
    import QtQml
    import Zendrel
    QtObject {
      property string size: TextFormat.bytes(1500000)
      property string saved: TextFormat.percent(1000, 880)
    })",
                    QUrl());
  std::unique_ptr<QObject> object(component.create());
  // Creation yields null when the import or the type does not resolve, so this stops before the
  // object is used.
  ASSERT_TRUE(object) << component.errorString().toStdString();
  EXPECT_EQ(object->property("size").toString(), TextFormat().bytes(1500000));
  // 880 is 12% below 1000, and the sign is U+2212, not a hyphen.
  EXPECT_EQ(object->property("saved").toString(), QStringLiteral("\u221212%"));
}

}  // namespace
}  // namespace zendrel::app
