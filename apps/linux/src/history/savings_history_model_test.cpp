// The savings history sheet's model: its rules (chart unit, axis ticks, month and "Since" texts) and its road
// through the real history file: reload on every change, clearing only after confirmation, the recording switch.
#include "history/savings_history_model.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "engine.h"
#include "fakes/fake_seams.h"
#include "history/history_recorder.h"
#include "output/preference_keys.h"
#include "platform/preferences/preferences_store.h"
#include "seams/bridge_engine.h"
#include "seams/running_jobs.h"
#include "shell/app_services.h"
#include "test_support/sync_points.h"

namespace zendrel::app {
namespace {

using testing::FakePrompter;

// One unit serves the whole chart, so it follows the largest month alone. A unit starts exactly at
// its own size: 999'999 still reads in KB, 1'000'000 in MB. An empty chart (0) gets KB and a
// divisor of 1000, so dividing by the divisor works there too.
TEST(SavingsHistoryModelRules, OneChartUnitByTheLargestMonth) {
  struct Case {
    std::uint64_t largest;
    const char* unit;
    std::uint64_t divisor;
  };
  for (const Case& c : std::vector<Case>{{0, "KB", 1000},
                                         {999'999, "KB", 1000},
                                         {1'000'000, "MB", 1'000'000},
                                         {999'999'999, "MB", 1'000'000},
                                         {1'000'000'000, "GB", 1'000'000'000},
                                         {UINT64_MAX, "GB", 1'000'000'000}}) {
    SCOPED_TRACE(c.largest);
    EXPECT_EQ(SavingsHistoryModel::chartUnitFor(c.largest), (SavingsHistoryModel::ChartUnit{c.unit, c.divisor}));
  }
}

// The last tick is the first step at or above the largest value: 3.2 climbs in steps of 1 to 4,
// 12.4 in steps of 5 to 15, and 1.5 ends on 1.5 itself with no spare step. A largest value of 0
// still gets an axis from 0 to 1, so the scale never has zero height.
TEST(SavingsHistoryModelRules, AxisTicksAreRoundStepsPastTheLargestValue) {
  struct Case {
    double largest;
    QList<double> ticks;
  };
  const std::vector<Case> cases = {
      {0, {0, 0.5, 1}},       {1, {0, 0.25, 0.5, 0.75, 1}}, {3.2, {0, 1, 2, 3, 4}}, {999.999, {0, 250, 500, 750, 1000}},
      {12.4, {0, 5, 10, 15}}, {1.5, {0, 0.5, 1, 1.5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.largest);
    const QList<double> ticks = SavingsHistoryModel::axisTicksFor(c.largest);
    // Fatal, because the loop below indexes the expected ticks by the size of the actual ones.
    ASSERT_EQ(ticks.size(), c.ticks.size());
    for (qsizetype i = 0; i < ticks.size(); ++i) EXPECT_NEAR(ticks[i], c.ticks[i], 1e-9);
    EXPECT_GE(ticks.back(), c.largest);
  }
}

// The locales are passed in, so the results do not depend on the machine's settings. Only the
// month follows the locale here: the German text keeps the English "Since" because the test loads
// no translation.
TEST(SavingsHistoryModelRules, MonthAndSinceTextsFollowTheLocale) {
  const QLocale english(QLocale::English, QLocale::UnitedStates);
  const QLocale german(QLocale::German, QLocale::Germany);
  EXPECT_EQ(SavingsHistoryModel::monthLabel(2024, 3, english), "Mar");
  EXPECT_EQ(SavingsHistoryModel::monthLabel(2023, 12, english), "Dec");
  EXPECT_EQ(SavingsHistoryModel::monthLabel(2024, 3, german), QString::fromUtf8("Mär"));
  // A bar's month is named as a month on its own, never as a date names it ("мая", "maja").
  const QLocale russian(QLocale::Russian, QLocale::Russia);
  const QLocale polish(QLocale::Polish, QLocale::Poland);
  EXPECT_EQ(SavingsHistoryModel::monthLabel(2024, 5, russian), QString::fromUtf8("май"));
  EXPECT_EQ(SavingsHistoryModel::monthLabel(2024, 5, polish), QString::fromUtf8("maj"));
  // No such month: the current one.
  EXPECT_EQ(SavingsHistoryModel::monthLabel(2024, 13, english), english.toString(QDate::currentDate(), "MMM"));

  // Mid-month at noon UTC, so every time zone sees the same month.
  const std::int64_t march2024 = QDateTime(QDate(2024, 3, 15), QTime(12, 0), Qt::UTC).toSecsSinceEpoch();
  EXPECT_EQ(SavingsHistoryModel::sinceTextFor(march2024, english), "Since March 2024");
  EXPECT_EQ(SavingsHistoryModel::sinceTextFor(march2024, german), QString::fromUtf8("Since März 2024"));
}

// Runs each test against a real history and preferences file in a temporary directory of its own.
// Both objects are pointers because they can be built only in SetUp, once the directory is known
// to be valid.
class SavingsHistoryModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_dir.isValid());
    // Set before the history is built, so that its file lands in the temporary directory and not
    // among the user's own data.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.filePath("data")));
    zendrel::ensureEngineInitialized();
    preferences = std::make_unique<PreferencesStore>(m_dir.filePath("preferences.json"));
    history = std::make_unique<SavingsHistory>(engine, *preferences, jobs);
  }

  void TearDown() override {
    // The history goes while the variable still points at the temporary directory; with the two
    // lines swapped, a late lookup of the path could reach the user's data.
    history.reset();
    qunsetenv("XDG_DATA_HOME");
  }

  // Records a run of one file and returns once the write has ended. A model hears of it later,
  // through the event loop, so tests that expect a change still have to wait for it.
  void record(const QString& format, quint64 before, quint64 after, const QDateTime& at) {
    SavingsTally tally;
    tally.add(format, before, after);
    history->record(tally, at);
    history->waitForWrites();
  }

  // Declared first and so destroyed last: the directory is removed only after the objects that
  // keep files in it are gone.
  QTemporaryDir m_dir;
  BridgeEngine engine;
  RunningJobs jobs;
  FakePrompter prompter;
  std::unique_ptr<PreferencesStore> preferences;
  std::unique_ptr<SavingsHistory> history;
};

TEST_F(SavingsHistoryModelTest, ReloadsAtEveryChangeAndClearsOnlyAfterConfirmation) {
  const QDateTime now = QDateTime::currentDateTime();
  // Made before anything is recorded, so whatever it shows later must have come from a reload of
  // its own.
  SavingsHistoryModel model({*history, *preferences, prompter});
  EXPECT_TRUE(model.hasOverview());
  EXPECT_FALSE(model.hasHistory());
  // A history without records still fills all twelve months; only a model with no overview at all
  // has none, as the last test shows.
  EXPECT_EQ(model.months().size(), 12);

  record("png", 3'000'000, 1'000'000, now);
  ASSERT_TRUE(QTest::qWaitFor([&] { return model.hasHistory(); }, zendrel_test::kPatienceMs));
  const QVariantList cards = model.cards();
  ASSERT_EQ(cards.size(), 3);
  // The one record is dated now and falls into the period of every card, so all three show the
  // same 3'000'000 - 1'000'000 = 2'000'000 bytes.
  for (const QVariant& card : cards) {
    EXPECT_EQ(card.toMap()["bytesSaved"].toDouble(), 2'000'000);
    EXPECT_EQ(card.toMap()["files"].toDouble(), 1);
  }
  EXPECT_EQ(cards[0].toMap()["title"], "This month");
  EXPECT_TRUE(cards[0].toMap()["caption"].toString().isEmpty());
  EXPECT_TRUE(cards[2].toMap()["caption"].toString().startsWith("Since "));
  EXPECT_EQ(cards[0].toMap()["spoken"], "2 MB saved, 1 file(s)");
  // The caption is spoken only where a card has one: the first card's text ends after the file
  // count.
  EXPECT_EQ(cards[2].toMap()["spoken"], "2 MB saved, 1 file(s), " + cards[2].toMap()["caption"].toString());
  EXPECT_EQ(model.chartUnitLabel(), "MB");
  // Months run from oldest to newest, so the current one is last. "bytes" is the plain amount and
  // "value" the same in the chart's unit: 2'000'000 / 1'000'000 = 2.
  const QVariantMap thisMonth = model.months().back().toMap();
  EXPECT_EQ(thisMonth["bytes"].toDouble(), 2'000'000);
  EXPECT_EQ(thisMonth["value"].toDouble(), 2);
  EXPECT_EQ(thisMonth["label"], QLocale().toString(QDate(now.date().year(), now.date().month(), 15), "MMM"));

  // "Clear History…" asks first; Cancel keeps everything.
  prompter.answers = {{1, false}, {0, false}};
  model.requestClear();
  // Waits until the answer has been given; without this the checks that the history survived would
  // pass merely because nothing had happened yet.
  ASSERT_TRUE(QTest::qWaitFor([&] { return prompter.answered == 1; }, zendrel_test::kPatienceMs));
  ASSERT_EQ(prompter.asked.size(), 1u);
  EXPECT_EQ(prompter.asked[0].title, "Clear the savings history?");
  EXPECT_EQ(prompter.asked[0].buttons, QStringList({"Clear History", "Cancel"}));
  EXPECT_EQ(prompter.asked[0].cancelButton, 1);
  EXPECT_TRUE(model.hasHistory());
  EXPECT_TRUE(QFileInfo::exists(*SavingsHistory::storePath()));

  model.requestClear();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !model.hasHistory(); }, zendrel_test::kPatienceMs));
  // Needs no wait of its own: the model turns empty only after the file is gone.
  EXPECT_FALSE(QFileInfo::exists(*SavingsHistory::storePath()));
  EXPECT_TRUE(model.sinceText().isEmpty());
  // Nothing to clear: no question (the two before were asked inside the call).
  model.requestClear();
  EXPECT_EQ(prompter.asked.size(), 2u);
}

TEST_F(SavingsHistoryModelTest, AModelMadeByQmlUsesTheServicesProvidedToItsEngine) {
  record("gif", 5000, 1000, QDateTime::currentDateTime());
  // Declared before the component and the object, so it outlives both when the test ends.
  QQmlEngine qml;
  addQmlImports(qml);
  SavingsHistoryModel::provide(qml, {*history, *preferences, prompter});
  QQmlComponent component(&qml);
  component.setData("import Zendrel\nSavingsHistoryModel {}", QUrl(QStringLiteral("qrc:/model.qml")));
  std::unique_ptr<QObject> object(component.create());
  ASSERT_TRUE(object) << component.errorString().toStdString();
  auto* model = qobject_cast<SavingsHistoryModel*>(object.get());
  ASSERT_TRUE(model);
  // Checked without waiting, since the record was written before the model was made and is loaded
  // at creation.
  EXPECT_TRUE(model->hasHistory());
  EXPECT_EQ(model->cards()[2].toMap()["bytesSaved"].toDouble(), 4000);

  // Without provided services: no overview.
  QQmlEngine bare;
  addQmlImports(bare);
  QQmlComponent plain(&bare);
  plain.setData("import Zendrel\nSavingsHistoryModel {}", QUrl(QStringLiteral("qrc:/model.qml")));
  std::unique_ptr<QObject> lone(plain.create());
  ASSERT_TRUE(lone) << plain.errorString().toStdString();
  // Services belong to one engine: those provided to the first do not reach a second engine in the
  // same process.
  EXPECT_FALSE(qobject_cast<SavingsHistoryModel*>(lone.get())->hasOverview());
}

TEST_F(SavingsHistoryModelTest, TheRecordingSwitchIsTheStoredPreference) {
  SavingsHistoryModel model({*history, *preferences, prompter});
  EXPECT_TRUE(model.recordingEnabled());
  QSignalSpy changed(&model, &SavingsHistoryModel::recordingEnabledChanged);
  model.setRecordingEnabled(false);
  EXPECT_EQ(preferences->boolValue(PrefKey::historyEnabled), false);
  EXPECT_EQ(changed.count(), 1);
  // Switching neither clears nor reloads; the next record is not written.
  record("png", 1000, 500, QDateTime::currentDateTime());
  // A write, had there been one, has ended (record waits for it) and its word to the model is on its way.
  QCoreApplication::sendPostedEvents();
  EXPECT_FALSE(model.hasHistory());

  // A stored value that is no boolean counts as not set, and recording is on by default.
  preferences->setString(PrefKey::historyEnabled, "no");
  EXPECT_TRUE(model.recordingEnabled());
}

// Covers the way in that needs no services: the overview travels as a map, which is how the view
// test's QML hands it over.
TEST_F(SavingsHistoryModelTest, AnOverviewGivenAsValuesRoundTrips) {
  SavingsHistoryModel model;
  EXPECT_FALSE(model.hasOverview());
  EXPECT_TRUE(model.overviewMap().isEmpty());
  EXPECT_TRUE(model.recordingEnabled());
  EXPECT_EQ(model.cards().size(), 3);
  EXPECT_TRUE(model.months().isEmpty());

  std::vector<zendrel::HistoryBucket> recent;
  // Month n saves n * 100'000 bytes, so December is the largest with 1'200'000 and the year adds
  // up to 7'800'000, the totals given below.
  for (unsigned month = 1; month <= 12; ++month) recent.emplace_back(2024, month, 1, 0, 0, month * 100'000);
  model.setOverview(zendrel::HistoryOverview({2024, 12, 1, 0, 0, 1'200'000}, {2024, 0, 12, 0, 0, 7'800'000},
                                             {0, 0, 12, 0, 0, 7'800'000}, recent, 1'700'000'000));
  SavingsHistoryModel copy;
  copy.setOverviewMap(model.overviewMap());
  // Compares what the two models derive, not just the maps, so a field lost on the way would show
  // in the cards, the bars or the "Since" text.
  EXPECT_EQ(copy.cards(), model.cards());
  EXPECT_EQ(copy.months(), model.months());
  EXPECT_EQ(copy.sinceText(), model.sinceText());
  EXPECT_EQ(copy.chartUnitLabel(), "MB");
  // The largest month is 1.2 in MB, and steps of 0.5 first pass it at 1.5.
  EXPECT_DOUBLE_EQ(copy.axisTop(), 1.5);
}

}  // namespace
}  // namespace zendrel::app
