/*
 * Checks that captured lines keep their category, level and text, and that the program's filter
 * mutes info and debug lines only for names under its own prefix. Filter rules belong to the whole
 * process, so the second test resets them at its end.
 */
#include "platform/logging/log.h"

#include <gtest/gtest.h>

#include "fakes/log_capture.h"

namespace zendrel::app {
namespace {

TEST(Log, LinesCarryTheCategoryAndLevelTheyWereWrittenAt) {
  testing::LogCapture capture;
  // Without noquote() QDebug would put quotation marks around the QString and the exact comparison
  // below would fail.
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

// The program's filter: every category of ours, wherever it is declared, keeps its warnings and errors and loses its
// info and debug lines; other libraries' categories are left alone.
TEST(Log, TheProgramsFilterSilencesOnlyOurInfoAndDebugLines) {
  // Rules match by name, so a category object made here stands for one declared anywhere else.
  const QLoggingCategory preferences("org.zendrel.Zendrel.preferences");
  const QLoggingCategory other("org.example.other");
  quietByDefault();
  for (const QLoggingCategory* category : {&zrIngest(), &zrUpdates(), &preferences}) {
    SCOPED_TRACE(category->categoryName());
    EXPECT_FALSE(category->isDebugEnabled());
    EXPECT_FALSE(category->isInfoEnabled());
    EXPECT_TRUE(category->isWarningEnabled());
    EXPECT_TRUE(category->isCriticalEnabled());
  }
  EXPECT_TRUE(other.isInfoEnabled());
  // Existing category objects follow a rule change at once, which the next line relies on.
  QLoggingCategory::setFilterRules(QString());
  EXPECT_TRUE(zrIngest().isInfoEnabled());
}

}  // namespace
}  // namespace zendrel::app
