#include "platform/logging/log.h"

#include <gtest/gtest.h>

#include "fakes/log_capture.h"

namespace zendrel::app {
namespace {

TEST(Log, LinesCarryTheCategoryAndLevelTheyWereWrittenAt) {
  testing::LogCapture capture;
  qCInfo(zrIngest).noquote() << QStringLiteral("router: entrega %1 URL(s) al modelo").arg(3);
  qCCritical(zrIngest).noquote() << QStringLiteral("no se pudo grabar el historial de ahorro");
  qCInfo(zrUpdates).noquote() << QStringLiteral("sin clave");
  EXPECT_EQ(capture.texts(QStringLiteral("org.zendrel.Zendrel.ingest"), QtInfoMsg),
            QStringList{QStringLiteral("router: entrega 3 URL(s) al modelo")});
  EXPECT_EQ(capture.texts(QStringLiteral("org.zendrel.Zendrel.ingest"), QtCriticalMsg),
            QStringList{QStringLiteral("no se pudo grabar el historial de ahorro")});
  EXPECT_EQ(capture.texts(QStringLiteral("org.zendrel.Zendrel.updates"), QtInfoMsg),
            QStringList{QStringLiteral("sin clave")});
}

}  // namespace
}  // namespace zendrel::app
