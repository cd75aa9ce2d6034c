// A damaged preferences file at start: the composition root sets it aside and the user is told once, with the
// name it was kept as.
#include "shell/damaged_preferences_notice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "fakes/fake_seams.h"
#include "shell/app_services.h"

namespace zendrel::app {
namespace {

TEST(DamagedPreferencesNotice, ADamagedFileIsSetAsideAtStartAndNamedOnce) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("preferences.json"));
  {
    QFile damaged(file);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(R"({"zr.pref.general.warnOverwrite": fal)");
  }
  QObject context;
  testing::FakePrompter prompter;
  for (int start = 1; start <= 2; ++start) {
    SCOPED_TRACE(start);
    AppServices services;
    makePreferenceServices(services, file);
    noticeDamagedPreferences(prompter, services.damagedPreferencesKeptAs, &context);
    // Whatever the user changes is written to a new file; the damaged one stays where it was kept.
    ASSERT_TRUE(services.preferences->setBool(QStringLiteral("zr.pref.general.warnOverwrite"), true));
  }
  ASSERT_EQ(prompter.asked.size(), 1u) << "told once, on the start that found the damage";
  const QStringList kept = QDir(dir.path()).entryList({QStringLiteral("preferences.json.damaged-*")}, QDir::Files);
  ASSERT_EQ(kept.size(), 1);
  const Alert& alert = prompter.asked.front();
  EXPECT_EQ(alert.title, QStringLiteral("Your settings could not be read"));
  EXPECT_TRUE(alert.message.contains(QStringLiteral("“") + dir.filePath(kept.front()) + QStringLiteral("”")))
      << alert.message.toStdString();
  EXPECT_EQ(alert.buttons, QStringList{QStringLiteral("OK")});
  EXPECT_EQ(alert.style, Alert::Style::Warning);
}

}  // namespace
}  // namespace zendrel::app
