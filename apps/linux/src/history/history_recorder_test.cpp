/*
 * Checks the recorder mostly against the real engine bridge, with the data folder redirected to a
 * temporary directory. A test records a tally, waits for the write, then runs the event loop to
 * receive the queued announcement; that order matters because waiting alone delivers no signal.
 * The fixture tests read the file back or ask for the overview, while the plain tests cover
 * rounding and path rules. A fake engine stands in only where a write has to fail.
 */
#include "history/history_recorder.h"
#include "seams/running_jobs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <ctime>

#include "fakes/fake_engine.h"
#include "fakes/log_capture.h"
#include "fakes/scoped_env.h"
#include "platform/preferences/preferences_store.h"
#include "seams/bridge_engine.h"
#include "test_support/sync_points.h"
#include "transport.h"

namespace zendrel::app {
namespace {

using testing::ScopedEnv;

// The history under test is a local of each test body, so it is destroyed, waiting for its writes,
// before the engine, jobs and preferences it refers to.
class SavingsHistoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zendrel::ensureEngineInitialized();
    // A fatal failure here keeps the test body from running, so no test goes on without a usable
    // directory.
    ASSERT_TRUE(m_dir.isValid());
    // Points the history at the temporary directory instead of the user's own data. m_data is
    // declared after m_dir and so is destroyed before the directory it names.
    m_data = std::make_unique<ScopedEnv>("XDG_DATA_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("data"))));
    preferences = std::make_unique<PreferencesStore>(m_dir.filePath(QStringLiteral("preferences.json")));
  }

  QString historyFile() const { return m_dir.filePath(QStringLiteral("data/Zendrel/history.jsonl")); }

  // Parses the file as one JSON object per line; a file that cannot be opened gives an empty list.
  QList<QJsonObject> lines() const {
    QFile file(historyFile());
    QList<QJsonObject> objects;
    if (!file.open(QIODevice::ReadOnly)) return objects;
    // A newline at the end of the file leaves an empty last piece, which is skipped rather than
    // counted as an entry.
    for (const QByteArray& line : file.readAll().split('\n'))
      if (!line.isEmpty()) objects << QJsonDocument::fromJson(line).object();
    return objects;
  }

  BridgeEngine engine;
  RunningJobs jobs;
  std::unique_ptr<PreferencesStore> preferences;

 private:
  QTemporaryDir m_dir;
  std::unique_ptr<ScopedEnv> m_data;
};

// Four files in three formats, added out of alphabetical order, with png twice so that merging by
// format shows. The second png has 0 bytes after.
SavingsTally threeFormats() {
  SavingsTally tally;
  tally.add(QStringLiteral("png"), 1000, 600);
  tally.add(QStringLiteral("png"), 500, 0);
  tally.add(QStringLiteral("gif"), 300, 200);
  tally.add(QStringLiteral("jpeg"), 800, 700);
  return tally;
}

TEST_F(SavingsHistoryTest, RecordsEveryFormatWithOneTimestampThroughTheEngine) {
  SavingsHistory history(engine, *preferences, jobs);
  ASSERT_EQ(SavingsHistory::storePath(), historyFile());
  QSignalSpy changed(&history, &SavingsHistory::didChange);
  history.record(threeFormats(), QDateTime::fromMSecsSinceEpoch(1'700'000'000'900LL, Qt::UTC));
  history.waitForWrites();
  EXPECT_EQ(changed.count(), 0);  // announced on the model's thread, after the write
  // Runs the event loop until the queued call arrives; the write itself has already finished.
  ASSERT_TRUE(changed.wait(zendrel_test::kPatienceMs));
  EXPECT_EQ(changed.count(), 1);

  const QList<QJsonObject> written = lines();
  ASSERT_EQ(written.size(), 3);
  QStringList formats;
  for (const QJsonObject& line : written) {
    formats << line.value(QStringLiteral("f")).toString();
    // The 900 ms of the recorded instant are cut off, not rounded up to the next second.
    EXPECT_EQ(line.value(QStringLiteral("t")).toInteger(), 1'700'000'000);
  }
  // Sorted by format, not in the order of adding, which was png, gif, jpeg.
  EXPECT_EQ(formats, (QStringList{"gif", "jpeg", "png"}));

  const std::optional<zendrel::HistoryOverview> overview =
      history.overview(QDateTime::fromSecsSinceEpoch(1'700'000'100, Qt::UTC), 12);
  ASSERT_TRUE(overview.has_value());
  EXPECT_EQ(overview->allTime.files, 4u);
  // 1000 + 500 + 300 + 800 = 2600 before. The 2000 after is 600 + 500 + 200 + 700: the png with 0
  // bytes after counts with its full 500 and so saves nothing.
  EXPECT_EQ(overview->allTime.bytesBefore, 2600u);
  EXPECT_EQ(overview->allTime.bytesAfter, 2000u);
  EXPECT_EQ(overview->since, 1'700'000'000);
}

TEST_F(SavingsHistoryTest, NothingIsRecordedForAnEmptyTallyOrWithRecordingOff) {
  SavingsHistory history(engine, *preferences, jobs);
  QSignalSpy changed(&history, &SavingsHistory::didChange);
  history.record(SavingsTally(), QDateTime::currentDateTimeUtc());
  preferences->setBool(QStringLiteral("zr.pref.history.enabled"), false);
  EXPECT_FALSE(history.isEnabled());
  history.record(threeFormats(), QDateTime::currentDateTimeUtc());
  history.waitForWrites();
  // Delivers any queued announcement; without this the count would be 0 even if something had been
  // recorded.
  QCoreApplication::processEvents();
  EXPECT_EQ(changed.count(), 0);
  EXPECT_FALSE(QFile::exists(historyFile()));

  // Anything but a bool under the switch leaves recording on.
  preferences->setString(QStringLiteral("zr.pref.history.enabled"), QStringLiteral("false"));
  EXPECT_TRUE(history.isEnabled());
  preferences->remove(QStringLiteral("zr.pref.history.enabled"));
  EXPECT_TRUE(history.isEnabled());
}

TEST_F(SavingsHistoryTest, ClearAnnouncesOnlyAfterTheEventLoopTurns) {
  SavingsHistory history(engine, *preferences, jobs);
  history.record(threeFormats(), QDateTime::currentDateTimeUtc());
  history.waitForWrites();
  // Delivers the announcement of the recording before the spy is attached, so that the single
  // signal counted below belongs to clear().
  QCoreApplication::processEvents();
  ASSERT_TRUE(QFile::exists(historyFile()));

  QSignalSpy changed(&history, &SavingsHistory::didChange);
  EXPECT_TRUE(history.clear());
  EXPECT_EQ(changed.count(), 0);
  EXPECT_FALSE(QFile::exists(historyFile()));
  QCoreApplication::processEvents();
  EXPECT_EQ(changed.count(), 1);
  EXPECT_TRUE(history.clear());  // no file: nothing left to remove
}

TEST_F(SavingsHistoryTest, AFailedWriteIsLoggedAndStillAnnouncedOnTheMainThread) {
  testing::FakeEngine failing;
  failing.historyWriteFails = true;
  SavingsHistory history(failing, *preferences, jobs);
  testing::LogCapture log;
  QThread* announcedOn = nullptr;
  QObject::connect(&history, &SavingsHistory::didChange, &history, [&] { announcedOn = QThread::currentThread(); });
  history.record(threeFormats(), QDateTime::currentDateTimeUtc());
  history.waitForWrites();
  // The announcement is queued, so the wait has to process events until the slot has run.
  ASSERT_TRUE(QTest::qWaitFor([&] { return announcedOn != nullptr; }, zendrel_test::kPatienceMs));
  EXPECT_EQ(announcedOn, QCoreApplication::instance()->thread());
  EXPECT_EQ(log.texts(QStringLiteral("org.zendrel.Zendrel.ingest"), QtCriticalMsg),
            QStringList{QStringLiteral("no se pudo grabar el historial de ahorro")});
}

TEST_F(SavingsHistoryTest, TheOverviewUsesTheOffsetInForceAtTheInstantAsked) {
  // The test needs a zone whose offset changes within the year. Each case would give the other
  // count under the other season's offset: the summer entry at +1 h falls on 30 June 23:30, the
  // winter entry at +2 h on 1 January 00:30.
  ScopedEnv zone("TZ", "Europe/Berlin");
  SavingsHistory history(engine, *preferences, jobs);
  struct Case {
    const char* what;
    qint64 entry;
    qint64 now;
    std::uint64_t thisMonthFiles;
  };
  const Case cases[] = {
      // 2024-06-30 22:30 UTC is 1 July 00:30 in Berlin summer time (+2 h), a month of its own.
      {"summer", 1'719'786'600, 1'721'044'800, 1},
      // 2023-12-31 22:30 UTC is still 31 December 23:30 in Berlin winter time (+1 h).
      {"winter", 1'704'061'800, 1'705'320'000, 0},
  };
  // Both `now` values are noon UTC on the 15th, of July and of January 2024, far from any month
  // boundary, so only the entry's local month decides the count.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Leaves only this case's entry to be counted; in the first round there is no file yet and
    // clear() still returns true.
    ASSERT_TRUE(history.clear());
    // Goes straight to the engine, so there is no job to wait for before the overview is read.
    ASSERT_TRUE(engine.historyRecord(SavingsHistory::storePath()->toStdString(),
                                     {zendrel::HistoryEntry(c.entry, "png", 1, 100, 50)}));
    const auto overview = history.overview(QDateTime::fromSecsSinceEpoch(c.now, Qt::UTC), 12);
    ASSERT_TRUE(overview.has_value());
    EXPECT_EQ(overview->thisMonth.files, c.thisMonthFiles);
  }
}

TEST(SavingsHistory, WholeSecondsTruncateTowardZero) {
  EXPECT_EQ(SavingsHistory::unixSeconds(QDateTime::fromMSecsSinceEpoch(1'900, Qt::UTC)), 1);
  // Integer division gives -1 for -1.5 s, where rounding down would give -2.
  EXPECT_EQ(SavingsHistory::unixSeconds(QDateTime::fromMSecsSinceEpoch(-1'500, Qt::UTC)), -1);
  EXPECT_EQ(SavingsHistory::unixSeconds(QDateTime::fromMSecsSinceEpoch(0, Qt::UTC)), 0);
}

TEST(SavingsHistory, StorePathFollowsTheDataFolderRules) {
  {
    ScopedEnv data("XDG_DATA_HOME", "/x/data");
    EXPECT_EQ(SavingsHistory::storePath(), QStringLiteral("/x/data/Zendrel/history.jsonl"));
  }
  ScopedEnv home("HOME", "/home/someone");
  {
    // A relative path is not accepted as a data folder; the location falls back to .local/share
    // under HOME.
    ScopedEnv data("XDG_DATA_HOME", "relative/data");
    EXPECT_EQ(SavingsHistory::storePath(), QStringLiteral("/home/someone/.local/share/Zendrel/history.jsonl"));
  }
  // An empty value counts as no setting, with the same fallback as a relative path.
  ScopedEnv data("XDG_DATA_HOME", "");
  EXPECT_EQ(SavingsHistory::storePath(), QStringLiteral("/home/someone/.local/share/Zendrel/history.jsonl"));
  // With HOME empty as well, a home folder must still be found by other means. The last check
  // rules out a path built on the empty value, which would begin with /.local.
  ScopedEnv noHome("HOME", "");
  const std::optional<QString> fromUserDatabase = SavingsHistory::storePath();
  ASSERT_TRUE(fromUserDatabase.has_value());
  EXPECT_TRUE(fromUserDatabase->endsWith(QStringLiteral("/.local/share/Zendrel/history.jsonl")));
  EXPECT_FALSE(fromUserDatabase->startsWith(QStringLiteral("/.local")));
}

// The engine finds its profiles folder on its own; the history must land beside the profiles whatever the
// environment says.
TEST(SavingsHistory, TheHistoryLivesWhereTheEngineKeepsItsProfiles) {
  zendrel::ensureEngineInitialized();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QByteArray home = QFile::encodeName(dir.filePath(QStringLiteral("home")));
  const QByteArray data = QFile::encodeName(dir.filePath(QStringLiteral("data")));
  const struct {
    const char* what;
    std::optional<QByteArray> data;
  } cases[] = {
      {"no XDG_DATA_HOME", std::nullopt},
      {"an absolute XDG_DATA_HOME", data},
      {"a relative XDG_DATA_HOME", QByteArray("relative/data")},
      {"an empty XDG_DATA_HOME", QByteArray("")},
  };
  ScopedEnv noOverride("ZENDREL_CONFIG_DIR", std::nullopt);
  // Keeps the profiles saved below out of the user's real home in the cases that fall back to
  // HOME.
  ScopedEnv homeEnv("HOME", home);
  BridgeEngine engine;
  zendrel::Profile profile = engine.defaultProfile("Lossless");
  profile.name = "Beside the history";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScopedEnv dataEnv("XDG_DATA_HOME", c.data);
    const std::optional<QString> history = SavingsHistory::storePath();
    ASSERT_TRUE(history.has_value());
    const QString profiles = QFileInfo(*history).dir().filePath(QStringLiteral("profiles.json"));
    // Several cases resolve to the same folder under HOME, so a file left by an earlier one would
    // let a later case pass without a save in the right place.
    QFile::remove(profiles);
    engine.saveProfile(profile);
    EXPECT_TRUE(QFileInfo::exists(profiles)) << profiles.toStdString();
  }
}

}  // namespace
}  // namespace zendrel::app
