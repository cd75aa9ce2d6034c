// A batch's road through its run, driven as the program drives it (drops, routed requests, Convert, Recompress)
// over a fake engine: the intake, the output resolution, collisions, the overwrite question, the Trash copies, the
// route split, cancellation and the savings record; and the faults a batch whose state lived in several places had.

#include "batch/batch_run.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "batch/batch_fixture_test.h"
#include "batch/overwrite_guard.h"
#include "batch/trash_backup.h"
#include "fakes/file_size_limit.h"
#include "fakes/log_capture.h"
#include "output/preference_choices.h"
#include "output/preference_keys.h"
#include "platform/files/file_ops.h"
#include "platform/files/native_path.h"
#include "platform/imagecodec/codec_fixtures_test.h"
#include "platform/imagecodec/platform_image_codec.h"
#include "test_support/sync_points.h"

namespace zendrel::app {
namespace {

using std::chrono::milliseconds;
using testing::drain;
using testing::waitUntil;
using zendrel::CollisionPolicy;
using zendrel::OutputMode;
using Case = zendrel::OutputMode::Case;
namespace fixtures = zendrel::app::testing;

// Holds the files of the engine's scripts back until it opens, and counts how often each file ran (by name).
class FileGate {
 public:
  void open() {
    std::lock_guard lock(m_lock);
    m_open = true;
    m_opened.notify_all();
  }
  // In a script.
  void pass(const std::string& source) {
    std::unique_lock lock(m_lock);
    ++m_runs[QFileInfo(QString::fromStdString(source)).fileName()];
    m_opened.wait(lock, [this] { return m_open; });
  }
  [[nodiscard]] QMap<QString, int> runs() {
    std::lock_guard lock(m_lock);
    return m_runs;
  }

 private:
  std::mutex m_lock;
  std::condition_variable m_opened;
  bool m_open = false;
  QMap<QString, int> m_runs;
};

class BatchRunTest : public testing::BatchFixture {
 protected:
  void TearDown() override {
    gate.open();
    BatchFixture::TearDown();
  }
  void storeCollisionChoice(CollisionPref choice) { preferences->setString(PrefKey::ifExists, rawValue(choice)); }
  void noQuestionsBeforeOverwriting(bool backup) {
    preferences->setBool(PrefKey::warnOverwriteOriginals, false);
    preferences->setBool(PrefKey::backupOriginalsToTrash, backup);
  }
  void chooseOutputFolder(const QString& folder) {
    QDir().mkpath(folder);
    pickers.folderAnswers.push_back(FilePath::fromText(folder));
    settings->chooseFolder();
    ASSERT_TRUE(waitUntil([&] { return settings->folderPath() == FilePath::fromText(folder); }));
    ASSERT_EQ(model->outputText(), QStringLiteral("folder"));
  }
  QString heic(const QString& name, std::uint32_t side = 96) {
    const QString at = path(name);
    QDir().mkpath(QFileInfo(at).dir().path());
    EXPECT_TRUE(fixtures::writeBytes(at, fixtures::heicOf(fixtures::gradientImage(side, side))));
    return at;
  }
  QList<FilePath> heics(const QString& stem, int count, std::uint32_t side) {
    QList<FilePath> out;
    for (int i = 0; i < count; ++i) out << FilePath::fromText(heic(QStringLiteral("%1%2.heic").arg(stem).arg(i), side));
    return out;
  }
  void routed(const QList<FilePath>& urls, bool inPlace) {
    model->ingestFromService(ServiceProvider::expand(urls), inPlace);
  }
  QStringList below(const QString& folder, const QString& pattern) const {
    return QDir(folder).entryList({pattern}, QDir::Files | QDir::Hidden, QDir::Name);
  }
  // The engine writes what engineWritesOutputs() writes once the gate lets the file through.
  void engineWritesThroughTheGate() {
    engineWritesOutputs();
    engine.jobScript = [this, writes = engine.jobScript](const zendrel::Job& job, const std::string& source) {
      gate.pass(source);
      return writes(job, source);
    };
  }
  int filesRecorded() {
    int files = 0;
    for (const zendrel::HistoryEntry& entry : recorded()) files += static_cast<int>(entry.files);
    return files;
  }

  FileGate gate;
};

// ---- Intake ------------------------------------------------------------------------------------------------------

TEST_F(BatchRunTest, AFirstDropStartsOneBatchALaterDropAddsToIt) {
  drop({file(QStringLiteral("a.png")), file(QStringLiteral("b.png")), file(QStringLiteral("a.png"))});
  ASSERT_EQ(model->rows().size(), 2);
  EXPECT_EQ(model->view(), MainViewModel::AppView::Results);
  ASSERT_TRUE(waitForEnd());
  ASSERT_EQ(jobs().size(), 1u);
  EXPECT_EQ(jobPaths(jobs()[0]), (QStringList{QStringLiteral("a.png"), QStringLiteral("b.png")}));

  drop({file(QStringLiteral("c.png"))});
  EXPECT_EQ(model->rows().size(), 3);
  ASSERT_TRUE(waitForJobs(2));
  EXPECT_EQ(jobPaths(jobs()[1]), QStringList{QStringLiteral("c.png")});
  EXPECT_TRUE(prompter.asked.empty());
  ASSERT_TRUE(waitForEnd());
  EXPECT_EQ(statuses(), (QList<FileStatus>{FileStatus::Done, FileStatus::Done, FileStatus::Done}));
}

TEST_F(BatchRunTest, FilesBeingCompressedAreNeitherAddedAgainNorAskedAbout) {
  zendrel_test::Gate finish;
  engine.script = [&finish](const std::string& p) {
    finish.wait();
    return zendrel::FileResult(p, 1000, 500, "pngopt", std::nullopt);
  };
  const FilePath a = file(QStringLiteral("a.png"));
  drop({a});
  ASSERT_TRUE(waitUntil([this] { return model->rows().at(0).status == FileStatus::Compressing; }));
  drop({a});
  // The second request has ended: only the batch of the first is left.
  ASSERT_TRUE(waitUntil([this] { return model->liveBatchCount() == 1; }));
  drain();
  EXPECT_EQ(model->rows().size(), 1);
  EXPECT_TRUE(prompter.asked.empty());
  finish.open();
  ASSERT_TRUE(waitForEnd());
}

// Files the engine holds in a job that still runs are its batch's: dropped again, they are neither asked about nor
// run a second time (the engine cannot pass one file of its job over), whatever the answer would have been.
TEST_F(BatchRunTest, FilesTheEngineStillHoldsAreLeftToTheirBatch) {
  engineWritesThroughTheGate();
  const QList<FilePath> files{file(QStringLiteral("a.png")), file(QStringLiteral("b.png")),
                              file(QStringLiteral("c.png"))};
  drop(files);
  ASSERT_TRUE(waitUntil([this] { return statusOf(0) == FileStatus::Compressing; }));
  prompter.answers.push_back({0, false});  // "Process Again", were it asked
  drop(files);
  EXPECT_TRUE(prompter.asked.empty());
  EXPECT_EQ(statuses(), (QList<FileStatus>{FileStatus::Compressing, FileStatus::Queued, FileStatus::Queued}));
  gate.open();
  ASSERT_TRUE(waitForEnd());
  EXPECT_EQ(gate.runs(), (QMap<QString, int>{{"a.png", 1}, {"b.png", 1}, {"c.png", 1}}));
  EXPECT_EQ(statuses(), (QList<FileStatus>{FileStatus::Done, FileStatus::Done, FileStatus::Done}));
  EXPECT_EQ(filesRecorded(), 3);
}

// Rows still queued on a route that works one file after the other are taken by "Process Again": they leave the
// batch that held them, which passes their files over, and run once, in the new batch, after the file the old one
// was writing. The file being written is left to its batch.
TEST_F(BatchRunTest, RowsProcessedAgainLeaveTheBatchThatHeldThem) {
  engineWritesThroughTheGate();
  const QString out = path(QStringLiteral("out"));
  chooseOutputFolder(out);
  // Every name is taken in the folder: keeping both (the question's first answer), the rows go through the
  // temporary folder, one by one.
  storeCollisionChoice(CollisionPref::Ask);
  for (const char* name : {"a.png", "b.png", "c.png"}) ASSERT_TRUE(fixtures::writeBytes(out + '/' + name, "theirs"));
  const QList<FilePath> files{file(QStringLiteral("a.png")), file(QStringLiteral("b.png")),
                              file(QStringLiteral("c.png"))};
  drop(files);
  ASSERT_TRUE(waitUntil([this] { return statusOf(0) == FileStatus::Compressing; }));
  prompter.asked.clear();
  prompter.holdAnswers = true;
  drop(files);
  ASSERT_EQ(prompter.asked.size(), 1u);
  EXPECT_EQ(prompter.asked[0].message,
            QStringLiteral("2 file(s) are already in the list. Compress them again? The result is saved using your "
                           "current output setting."));
  prompter.answerHeld();  // Process Again
  ASSERT_TRUE(waitUntil([this] { return prompter.asked.size() == 2; }));
  prompter.answerHeld();  // Keep both: the rows change batches now
  gate.open();
  ASSERT_TRUE(waitForEnd());
  EXPECT_EQ(gate.runs(), (QMap<QString, int>{{"a.png", 1}, {"b.png", 1}, {"c.png", 1}}));
  EXPECT_EQ(statuses(), (QList<FileStatus>{FileStatus::Done, FileStatus::Done, FileStatus::Done}));
  // Theirs, and one numbered copy of each.
  for (const char* name : {"a", "b", "c"})
    EXPECT_EQ(below(out, QLatin1String(name) + QStringLiteral("*.png")).size(), 2) << name;
  EXPECT_EQ(filesRecorded(), 3);
}

// Convert takes every row, also one whose file the batch before it is writing: that batch finishes the file, and the
// conversion starts on it only after, never beside it.
TEST_F(BatchRunTest, ARequestWaitsForAFileAnotherBatchIsStillWriting) {
  std::mutex lock;
  QStringList events;
  engineWritesOutputs();
  engine.jobScript = [&, writes = engine.jobScript](const zendrel::Job& job, const std::string& source) {
    const QString what = QFileInfo(QString::fromStdString(source)).fileName() +
                         (job.output.kind() == Case::convertTo ? QStringLiteral(" converted") : QString());
    {
      std::lock_guard held(lock);
      events << what + QStringLiteral(" starts");
    }
    if (job.output.kind() != Case::convertTo) gate.pass(source);
    const zendrel::FileResult result = writes(job, source);
    std::lock_guard held(lock);
    events << what + QStringLiteral(" ends");
    return result;
  };
  drop({file(QStringLiteral("a.png")), file(QStringLiteral("b.png"))});
  ASSERT_TRUE(waitUntil([this] { return statusOf(0) == FileStatus::Compressing; }));
  model->convertTo(static_cast<int>(zendrel::Format::webP));
  // The conversion runs (Cancel reaches it) while it waits.
  ASSERT_TRUE(waitUntil([this] { return model->isRunning() && statusOf(0) == FileStatus::Queued; }));
  drain();
  gate.open();
  ASSERT_TRUE(waitForEnd());
  std::lock_guard held(lock);
  EXPECT_EQ(events, (QStringList{"a.png starts", "a.png ends", "a.png converted starts", "a.png converted ends",
                                 "b.png converted starts", "b.png converted ends"}));
  EXPECT_EQ(statuses(), (QList<FileStatus>{FileStatus::Done, FileStatus::Done}));
}

TEST_F(BatchRunTest, ListedFilesAreAskedAboutOnceAndRunAsTheirOwnGroup) {
  struct Answer {
    const char* what;
    int button;
    QList<QStringList> laterJobs;
  };
  const Answer answers[] = {
      {"Skip", 1, {{"c.png"}}}, {"Process Again", 0, {{"a.png", "b.png"}, {"c.png"}}},  // sorted
  };
  for (const Answer& answer : answers) {
    SCOPED_TRACE(answer.what);
    model->clear();
    {
      std::lock_guard lock(engine.mutex());
      engine.jobs.clear();
    }
    prompter.asked.clear();
    const FilePath a = file(QStringLiteral("a.png"));
    const FilePath b = file(QStringLiteral("b.png"));
    drop({a, b});
    ASSERT_TRUE(waitForEnd());
    const FileItem finished = model->rows().at(0);
    ASSERT_TRUE(finished.output.has_value());

    prompter.answers.push_back({answer.button, false});
    drop({a, b, file(QStringLiteral("c.png"))});
    ASSERT_TRUE(waitForJobs(1 + static_cast<std::size_t>(answer.laterJobs.size())));
    ASSERT_TRUE(waitForEnd());
    ASSERT_EQ(prompter.asked.size(), 1u);
    EXPECT_EQ(prompter.asked[0].title, QStringLiteral("Process these files again?"));
    EXPECT_EQ(prompter.asked[0].message,
              QStringLiteral("2 file(s) are already in the list. Compress them again? The result is saved using your "
                             "current output setting."));
    EXPECT_EQ(prompter.asked[0].buttons, (QStringList{QStringLiteral("Process Again"), QStringLiteral("Skip")}));
    const auto all = jobs();
    ASSERT_EQ(all.size(), 1 + static_cast<std::size_t>(answer.laterJobs.size()));
    // Each group is a batch of its own; their threads may reach the engine in either order.
    QList<QStringList> later;
    for (std::size_t i = 1; i < all.size(); ++i) later << jobPaths(all[i]);
    std::sort(later.begin(), later.end());
    EXPECT_EQ(later, answer.laterJobs);
    EXPECT_EQ(model->rows().size(), 3);
    EXPECT_EQ(model->rows().at(0).id, finished.id) << "a row processed again keeps its identity";
  }
}

TEST_F(BatchRunTest, TheWindowsOwnUnchangedOutputIsNoCollision) {
  engineWritesOutputs();
  const FilePath a = file(QStringLiteral("a.png"));
  drop({a});
  ASSERT_TRUE(waitForEnd());
  ASSERT_EQ(model->rows().at(0).output, FilePath::fromText(path(QStringLiteral("a-min.png"))));

  drop({a});  // Process Again (the fake prompter's default answer)
  ASSERT_TRUE(waitForJobs(2));
  ASSERT_TRUE(waitForEnd());
  ASSERT_EQ(prompter.asked.size(), 1u) << "only the reprocess question";

  {
    QFile edited(path(QStringLiteral("a-min.png")));
    ASSERT_TRUE(edited.open(QIODevice::Append));
    edited.write("edited by the user");
  }
  prompter.answers = {{0, false}, {1, false}};  // Process Again, then Replace
  drop({a});
  ASSERT_TRUE(waitForJobs(3));
  ASSERT_TRUE(waitForEnd());
  ASSERT_EQ(prompter.asked.size(), 3u);
  EXPECT_EQ(prompter.asked[2].message, QStringLiteral("1 file(s) already have a \"-min\" copy."));
  EXPECT_EQ(jobs()[2].onCollision, CollisionPolicy::overwrite);
}

TEST_F(BatchRunTest, AStoredKeepBothAppliesToTheGroupThatCollides) {
  storeCollisionChoice(CollisionPref::KeepBoth);
  const FilePath a = file(QStringLiteral("a.png"));
  drop({a});
  ASSERT_TRUE(waitForEnd());
  const FilePath c = file(QStringLiteral("c.png"));
  file(QStringLiteral("c-min.png"));
  drop({a, c});
  ASSERT_TRUE(waitForJobs(3));
  const auto all = jobs();
  // The two groups' batches may reach the engine in either order.
  const zendrel::Job& again = jobPaths(all[1]) == QStringList{QStringLiteral("a.png")} ? all[1] : all[2];
  const zendrel::Job& fresh = &again == &all[1] ? all[2] : all[1];
  EXPECT_EQ(jobPaths(again), QStringList{QStringLiteral("a.png")});
  EXPECT_EQ(again.onCollision, CollisionPolicy::overwrite);
  EXPECT_EQ(jobPaths(fresh), QStringList{QStringLiteral("c.png")});
  EXPECT_EQ(fresh.onCollision, CollisionPolicy::keepBoth);
  ASSERT_EQ(prompter.asked.size(), 1u) << "no collision question";
}

TEST_F(BatchRunTest, CancelInTheCollisionQuestionCancelsOnlyTheNewRows) {
  drop({file(QStringLiteral("a.png"))});
  ASSERT_TRUE(waitForEnd());
  file(QStringLiteral("b-min.png"));
  prompter.answers.push_back({2, false});  // Cancel
  drop({file(QStringLiteral("b.png"))});
  ASSERT_TRUE(waitForQuiet());
  ASSERT_EQ(prompter.asked.size(), 1u);
  EXPECT_EQ(statuses(), (QList<FileStatus>{FileStatus::Done, FileStatus::Cancelled}));
  EXPECT_EQ(jobs().size(), 1u);
  EXPECT_EQ(model->view(), MainViewModel::AppView::Results);
}

TEST_F(BatchRunTest, ThePanelOffersFilesAndAddsTheChosenOnes) {
  pickers.imageAnswers.push_back({file(QStringLiteral("p.png"))});
  model->openPanel();
  ASSERT_TRUE(waitForJobs(1));
  EXPECT_EQ(pickers.openImagesCalls, 1);
  EXPECT_EQ(model->rows().size(), 1);
  model->openPanel();  // cancelled: an empty answer
  ASSERT_TRUE(waitUntil([this] { return pickers.answered == 2; }));
  ASSERT_TRUE(waitForQuiet());
  EXPECT_EQ(model->rows().size(), 1);
}

// Rows are listed from what the expansion read, in one change of the list per request; the files are looked at off
// the UI thread, after the rows are listed.
TEST_F(BatchRunTest, RowsAreListedFromTheExpansionInOneChange) {
  QList<FilePath> first;
  for (int i = 0; i < 40; ++i) first << file(QStringLiteral("a%1.png").arg(i), 1000 + i);
  const ImageFiles expanded = ServiceProvider::expand(first);
  // The file changes after the walk: its row shows what the walk read.
  file(QStringLiteral("a0.png"), 7);
  QSignalSpy resets(model->items(), &QAbstractItemModel::modelReset);
  QSignalSpy inserts(model->items(), &QAbstractItemModel::rowsInserted);
  model->intake(expanded);
  ASSERT_EQ(model->rows().size(), 40);
  EXPECT_EQ(model->rows().at(0).bytesBefore, 1000u);
  EXPECT_EQ(model->rows().at(39).bytesBefore, 1039u);
  EXPECT_EQ(resets.count(), 1);
  EXPECT_EQ(inserts.count(), 0);
  ASSERT_TRUE(waitForEnd());

  QList<FilePath> more;
  for (int i = 0; i < 25; ++i) more << file(QStringLiteral("b%1.png").arg(i));
  drop(more);
  EXPECT_EQ(model->rows().size(), 65);
  EXPECT_EQ(inserts.count(), 1) << "one insertion for the request's rows";
  EXPECT_EQ(resets.count(), 1);
  ASSERT_TRUE(waitForEnd());
  EXPECT_EQ(model->doneCount(), 65);
}

// Between a request and its first question or run, the collisions are counted off the UI thread: a Clear meanwhile
// ends the batch before anything is written, and the rows never come back.
TEST_F(BatchRunTest, ClearWhileTheCollisionsAreCountedEndsTheBatchUnwritten) {
  engineWritesOutputs();
  drop({file(QStringLiteral("a.png")), file(QStringLiteral("b.png"))});
  ASSERT_EQ(model->rows().size(), 2);
  ASSERT_FALSE(model->isRunning());
  model->clear();
  ASSERT_TRUE(waitForQuiet());
  EXPECT_TRUE(model->rows().isEmpty());
  EXPECT_EQ(model->view(), MainViewModel::AppView::Empty);
  EXPECT_TRUE(jobs().empty());
  EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("a-min.png"))));
  EXPECT_TRUE(prompter.asked.empty());
}

// ---- Backing out -------------------------------------------------------------------------------------------------

TEST_F(BatchRunTest, CancelInTheOverwriteQuestionBacksOutAsTheCommandSays) {
  model->setOutputChoice(OutputChoice::Overwrite);
  prompter.answers.push_back({1, false});  // Cancel
  drop({file(QStringLiteral("a.png")), file(QStringLiteral("b.png"))});
  ASSERT_TRUE(waitUntil([this] { return model->rows().isEmpty(); }));
  EXPECT_EQ(model->view(), MainViewModel::AppView::Empty);
  ASSERT_EQ(prompter.asked.size(), 1u);
  EXPECT_EQ(prompter.asked[0].title, QStringLiteral("Overwrite the original images?"));

  // "Recompress with" backs out of its own row only.
  model->setOutputChoice(OutputChoice::KeepCopy);
  drop({file(QStringLiteral("a.png")), file(QStringLiteral("b.png"))});
  ASSERT_TRUE(waitForEnd());
  model->setOutputChoice(OutputChoice::Overwrite);
  prompter.answers.push_back({1, false});
  model->recompress(model->rows().at(1).id, model->selectedProfile());
  ASSERT_TRUE(waitUntil([this] { return statuses().value(1) == FileStatus::Cancelled; }));
  EXPECT_EQ(statuses(), (QList<FileStatus>{FileStatus::Done, FileStatus::Cancelled}));
}

// ---- Overwrite question and Trash copies --------------------------------------------------------------------------

TEST_F(BatchRunTest, TheOverwriteQuestionIsAskedOnceAndCanBeSwitchedOff) {
  model->setOutputChoice(OutputChoice::Overwrite);
  preferences->setBool(PrefKey::backupOriginalsToTrash, false);
  prompter.answers.push_back({0, true});  // Overwrite, with "Don't ask again"
  drop({file(QStringLiteral("a.png"))});
  ASSERT_TRUE(waitForEnd());
  ASSERT_EQ(prompter.asked.size(), 1u);
  EXPECT_TRUE(prompter.asked[0].showsSuppression);
  EXPECT_EQ(prompter.asked[0].message, OverwriteGuard::overwriteAlert(false).message);
  EXPECT_TRUE(prompter.asked[0].message.contains(QStringLiteral("no copy of the previous image is kept")));
  EXPECT_EQ(preferences->boolValue(PrefKey::warnOverwriteOriginals), false);
  EXPECT_EQ(jobs()[0].output.kind(), Case::inPlace);

  preferences->setBool(PrefKey::warnOverwriteOriginals, true);
  drop({file(QStringLiteral("b.png"))});
  ASSERT_TRUE(waitForJobs(2));
  EXPECT_EQ(prompter.asked.size(), 1u) << "accepted once in this window's life";
}

TEST_F(BatchRunTest, OverwriteQuestionTable) {
  struct Row {
    const char* what;
    OutputMode output;
    std::optional<bool> warnPref;
    bool warnedThisSession;
    int button;
    bool suppressed;
    bool asked;
    bool goesOn;
    std::optional<bool> storedAfter;
  };
  const Row cases[] = {
      {"a -min copy", OutputMode::copyWithSuffix("-min"), {}, false, 1, false, false, true, {}},
      {"a conversion", OutputMode::convertTo(zendrel::Format::png), {}, false, 1, false, false, true, {}},
      {"switched off", OutputMode::inPlace(), false, false, 1, false, false, true, false},
      {"accepted earlier", OutputMode::inPlace(), {}, true, 1, false, false, true, {}},
      {"Overwrite", OutputMode::inPlace(), {}, false, 0, false, true, true, {}},
      {"Overwrite, don't ask again", OutputMode::inPlace(), true, false, 0, true, true, true, false},
      {"Cancel with the box ticked", OutputMode::inPlace(), {}, false, 1, true, true, false, {}},
  };
  for (const Row& c : cases) {
    SCOPED_TRACE(c.what);
    PreferencesStore store(path(QStringLiteral("guard-%1.json").arg(&c - cases)));
    if (c.warnPref) store.setBool(PrefKey::warnOverwriteOriginals, *c.warnPref);
    testing::FakePrompter ask;
    OverwriteGuard guard(store, ask);
    QObject context;
    std::optional<bool> answer;
    if (c.warnedThisSession) {
      // Accepted once before, in place: the guard remembers it.
      guard.confirm(OutputMode::inPlace(), &context, [&](bool goOn) { answer = goOn; });
      ASSERT_TRUE(waitUntil([&] { return answer.has_value(); }));
      ASSERT_TRUE(*answer);
      ask.asked.clear();
      answer.reset();
    }
    ask.answers.push_back({c.button, c.suppressed});
    guard.confirm(c.output, &context, [&](bool goOn) { answer = goOn; });
    waitUntil([&] { return answer.has_value(); });
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(*answer, c.goesOn);
    EXPECT_EQ(ask.asked.size(), c.asked ? 1u : 0u);
    EXPECT_EQ(guard.warnedThisSession(), c.warnedThisSession || (c.asked && c.goesOn));
    EXPECT_EQ(store.boolValue(PrefKey::warnOverwriteOriginals), c.storedAfter);
  }
}

TEST_F(BatchRunTest, AnInPlaceBatchPutsACopyOfEachOriginalInTheTrashFirst) {
  noQuestionsBeforeOverwriting(true);
  model->setOutputChoice(OutputChoice::Overwrite);
  engine.holdBatches = true;
  drop({file(QStringLiteral("a.png"), 10), file(QStringLiteral("b.png"), 20)});
  ASSERT_TRUE(waitUntil([this] { return engine.runningJobs == 1; }));
  EXPECT_EQ(trashed(), (QStringList{QStringLiteral("a.png"), QStringLiteral("b.png")}));
  EXPECT_EQ(QFileInfo(trashFiles() + QStringLiteral("/b.png")).size(), 20);
  EXPECT_TRUE(prompter.asked.empty());
}

// The program leaves while a file is being replaced (before its bounded wait, which may be cut short or killed):
// the copy of the file never started goes at once, the copy of the one started stays, since its write may land as
// the program ends, as it does here.
TEST_F(BatchRunTest, LeavingMidBatchKeepsTheCopyOfAFileWhoseWriteMayStillLand) {
  noQuestionsBeforeOverwriting(true);
  model->setOutputChoice(OutputChoice::Overwrite);
  std::atomic<bool> writing{false};
  zendrel_test::Gate goOn;
  engine.jobScript = [&](const zendrel::Job&, const std::string& source) {
    writing = true;
    goOn.wait();
    QFile out(QString::fromStdString(source));
    if (out.open(QIODevice::WriteOnly)) out.write(QByteArray(500, 'm'));
    return zendrel::FileResult(source, 1000, 500, "pngopt", std::nullopt);
  };
  drop({file(QStringLiteral("a.png")), file(QStringLiteral("b.png"))});
  ASSERT_TRUE(waitUntil([&] { return writing.load(); }));
  ASSERT_EQ(trashed(), (QStringList{QStringLiteral("a.png"), QStringLiteral("b.png")}));

  model->cancel();
  BatchRun::recordBeforeExit();
  EXPECT_EQ(trashed(), QStringList{QStringLiteral("a.png")});

  goOn.open();
  ASSERT_TRUE(waitForQuiet());
  EXPECT_EQ(QFileInfo(path(QStringLiteral("a.png"))).size(), 500) << "the write landed after the cancel";
  EXPECT_EQ(trashed(), QStringList{QStringLiteral("a.png")}) << "so its copy is the only one of the original";
  EXPECT_EQ(QFileInfo(path(QStringLiteral("b.png"))).size(), 1000);
}

// The program leaves while it asks whether to go on without some copies: the question counts as answered Cancel,
// and the copies made for it go before the program waits for anything (a kill during the wait would leave them, to
// look like backups of files that were never replaced).
TEST_F(BatchRunTest, LeavingWithTheBackupQuestionOpenWithdrawsItsCopiesAtOnce) {
  noQuestionsBeforeOverwriting(true);
  model->setOutputChoice(OutputChoice::Overwrite);
  prompter.holdAnswers = true;
  QList<FilePath> urls;
  for (int i = 0; i < 5; ++i) urls << file(QStringLiteral("small%1.png").arg(i), 1000);
  urls << file(QStringLiteral("large.png"), 256 * 1024);
  {
    // The large original cannot be copied: the trash's copy of it grows past the cap.
    const testing::ScopedFileSizeLimit cap(64 * 1024);
    ASSERT_TRUE(cap.armed());
    drop(urls);
    ASSERT_TRUE(waitUntil([this] { return prompter.asked.size() == 1; }));
  }
  ASSERT_EQ(prompter.asked[0].title, QStringLiteral("Some originals could not be backed up"));
  ASSERT_EQ(trashed().size(), 5);

  model->cancel();
  BatchRun::recordBeforeExit();
  EXPECT_EQ(trashed(), QStringList()) << "no file was replaced";
  EXPECT_TRUE(QDir(trash->homeTrash() + QStringLiteral("/info")).isEmpty());
  // A late answer changes nothing.
  prompter.answerHeld();
  ASSERT_TRUE(waitForQuiet());
  EXPECT_TRUE(jobs().empty());
  EXPECT_EQ(QFileInfo(urls.last().text()).size(), 256 * 1024);
}

TEST_F(BatchRunTest, IncompleteCopiesAreLoggedAndTheUserDecides) {
  testing::LogCapture log;
  model->setOutputChoice(OutputChoice::Overwrite);
  {
    // A regular file where the trash folder should be: no copy can be made.
    QDir().mkpath(QFileInfo(trash->homeTrash()).dir().path());
    QFile blocker(trash->homeTrash());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  }
  struct Answer {
    const char* what;
    int button;
    bool runs;
  };
  const Answer answers[] = {{"Cancel (Return)", 0, false}, {"Continue Anyway", 1, true}};
  int round = 0;
  for (const Answer& answer : answers) {
    SCOPED_TRACE(answer.what);
    makeModel();
    model->setOutputChoice(OutputChoice::Overwrite);
    prompter.asked.clear();
    prompter.answers = {{0, false}, {answer.button, false}};  // Overwrite, then the backup question
    const std::size_t jobsBefore = jobs().size();
    const QString tag = QString::number(round++);
    QList<FilePath> urls;
    for (int i = 0; i < 5; ++i) urls << file(QStringLiteral("f%1-%2.png").arg(tag).arg(i));
    drop(urls);
    // Two of the five vanish while the question is open: they count in the total, never as failed.
    QFile::remove(urls[1].text());
    QFile::remove(urls[3].text());
    ASSERT_TRUE(waitUntil([this] { return prompter.asked.size() == 2; }));
    const Alert& question = prompter.asked[1];
    EXPECT_EQ(question.title, QStringLiteral("Some originals could not be backed up"));
    EXPECT_EQ(question.message,
              QStringLiteral("3 of 5 files could not be copied to the Trash — the volume may not support it (network "
                             "share, USB drive…). If you continue, those files will be replaced with no way to "
                             "restore them."));
    EXPECT_EQ(question.buttons, (QStringList{QStringLiteral("Cancel"), QStringLiteral("Continue Anyway")}));
    EXPECT_EQ(question.style, Alert::Style::Critical);
    EXPECT_EQ(log.texts(QStringLiteral("org.zendrel.Zendrel.ingest"), QtCriticalMsg).last(),
              QStringLiteral("backup a Papelera incompleto: 3 de 5"));
    if (answer.runs) {
      ASSERT_TRUE(waitForJobs(jobsBefore + 1));
      ASSERT_TRUE(waitForEnd());
    } else {
      ASSERT_TRUE(waitForQuiet());
      EXPECT_TRUE(model->rows().isEmpty()) << "the first batch backs out entirely";
      EXPECT_EQ(jobs().size(), jobsBefore);
    }
  }
}

TEST_F(BatchRunTest, DoomedFilesByOutputAndPolicy) {
  for (const char* name : {"a.jpg", "a.png", "b.jpg", "shot.dng", "shot.heic", "pic.heic", "pic-min.heic", "c.png"})
    file(QString::fromLatin1(name));
  const auto rows = [this](const QStringList& names) {
    QList<FileItem> out;
    for (const QString& name : names) out << FileItem::make(FilePath::fromText(path(name)), 0);
    return out;
  };
  struct Row {
    const char* what;
    QStringList rows;
    OutputMode output;
    CollisionPolicy policy;
    QStringList doomed;
  };
  const Row cases[] = {
      {"in place: every source",
       {"a.jpg", "gone.png", "c.png"},
       OutputMode::inPlace(),
       CollisionPolicy::overwrite,
       {"a.jpg", "gone.png", "c.png"}},
      {"converting with overwrite: existing targets",
       {"a.jpg", "b.jpg"},
       OutputMode::convertTo(zendrel::Format::png),
       CollisionPolicy::overwrite,
       {"a.png"}},
      {"converting, keep both", {"a.jpg"}, OutputMode::convertTo(zendrel::Format::png), CollisionPolicy::keepBoth, {}},
      {"-min copies", {"a.png", "c.png"}, OutputMode::copyWithSuffix("-min"), CollisionPolicy::overwrite, {}},
      {"a RAW file's HEIC beside it, in place",
       {"shot.dng"},
       OutputMode::inPlace(),
       CollisionPolicy::overwrite,
       {"shot.dng", "shot.heic"}},
      {"a RAW file's HEIC beside it, copy",
       {"shot.dng"},
       OutputMode::copyWithSuffix("-min"),
       CollisionPolicy::overwrite,
       {"shot.heic"}},
      {"a HEIC file's -min copy",
       {"pic.heic"},
       OutputMode::copyWithSuffix("-min"),
       CollisionPolicy::overwrite,
       {"pic-min.heic"}},
      {"platform outputs, keep both", {"shot.dng"}, OutputMode::copyWithSuffix("-min"), CollisionPolicy::keepBoth, {}},
  };
  for (const Row& c : cases) {
    SCOPED_TRACE(c.what);
    const QList<FileItem> given = rows(c.rows);
    QStringList found;
    for (const DoomedFile& doomed : TrashBackup::doomedFiles(given, c.output, c.policy, std::nullopt)) {
      found << QFile::decodeName(doomed.path.name());
      EXPECT_TRUE(std::any_of(given.begin(), given.end(), [&](const FileItem& row) { return row.id == doomed.row; }));
    }
    EXPECT_EQ(found, c.doomed);
  }

  // A file listed twice is copied once, in its first place, for its first row.
  const QList<FileItem> twice = rows({"a.jpg", "c.png", "a.jpg"});
  const QList<DoomedFile> doomed =
      TrashBackup::doomedFiles(twice, OutputMode::inPlace(), CollisionPolicy::overwrite, std::nullopt);
  ASSERT_EQ(doomed.size(), 2);
  EXPECT_EQ(doomed[0].row, twice[0].id);
  EXPECT_EQ(doomed[1].row, twice[1].id);
}

// ---- Routed requests ---------------------------------------------------------------------------------------------

TEST_F(BatchRunTest, AnInPlaceRequestShowsOverwriteUntilItsBatchEnds) {
  testing::LogCapture log;
  noQuestionsBeforeOverwriting(false);
  engine.holdBatches = true;
  routed({file(QStringLiteral("a.png"))}, true);
  EXPECT_EQ(log.texts(QStringLiteral("org.zendrel.Zendrel.ingest"), QtInfoMsg),
            QStringList{QStringLiteral("modelo: ingestFromService con 1 URL(s), lista actual 0")});
  EXPECT_EQ(activations, 1);
  EXPECT_EQ(model->outputText(), QStringLiteral("overwrite"));
  ASSERT_TRUE(waitUntil([this] { return jobs().size() == 1; }));
  EXPECT_EQ(jobs()[0].output.kind(), Case::inPlace);

  // A copy request while it shows: it still gets its copy.
  routed({file(QStringLiteral("b.png"))}, false);
  ASSERT_TRUE(waitUntil([this] { return jobs().size() == 2; }));
  EXPECT_EQ(jobs()[1].output.kind(), Case::copyWithSuffix);
  EXPECT_EQ(model->outputText(), QStringLiteral("overwrite"));

  engine.release();
  ASSERT_TRUE(waitForEnd());
  EXPECT_EQ(model->outputText(), QStringLiteral("keepCopy")) << "the chosen output returns";
  EXPECT_EQ(model->rows().at(1).output, FilePath::fromText(path(QStringLiteral("b-min.png"))));
}

TEST_F(BatchRunTest, PlatformInputsGoToThePlatformRoute) {
  drop({FilePath::fromText(heic(QStringLiteral("x.heic"))), file(QStringLiteral("a.png")),
        FilePath::fromText(heic(QStringLiteral("y.HEIF")))});
  ASSERT_TRUE(waitForEnd());
  ASSERT_EQ(jobs().size(), 1u);
  EXPECT_EQ(jobPaths(jobs()[0]), QStringList{QStringLiteral("a.png")});
  EXPECT_EQ(model->rows().at(0).output, FilePath::fromText(path(QStringLiteral("x-min.heic"))));
  EXPECT_EQ(model->rows().at(2).output, FilePath::fromText(path(QStringLiteral("y.heic"))));
  EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("y.heic"))));
}

// ---- Output resolution -------------------------------------------------------------------------------------------

TEST_F(BatchRunTest, AnOpenFolderAccessIsReusedAndAnUnusableFolderFallsBackToCopies) {
  const QString out = path(QStringLiteral("out"));
  chooseOutputFolder(out);
  engine.holdBatches = true;
  drop({file(QStringLiteral("a.png"))});
  drop({file(QStringLiteral("b.png"))});
  ASSERT_TRUE(waitUntil([this] { return jobs().size() == 2; }));
  EXPECT_EQ(jobs()[1].output.kind(), Case::intoFolder);
  EXPECT_EQ(QString::fromStdString(jobs()[1].output.text()), out);
  EXPECT_TRUE(model->outputFolderOpen());
  engine.release();
  ASSERT_TRUE(waitForEnd());
  EXPECT_FALSE(model->outputFolderOpen()) << "closed when the batch ended";

  testing::LogCapture log;
  ASSERT_TRUE(QDir(out).removeRecursively());
  model->clear();
  drop({file(QStringLiteral("c.png"))});
  ASSERT_TRUE(waitForJobs(3));
  EXPECT_EQ(jobs()[2].output.kind(), Case::copyWithSuffix);
  EXPECT_EQ(model->outputNotice(),
            QStringLiteral("The output folder isn’t available. Saving a copy next to each original instead."));
  EXPECT_EQ(model->outputText(), QStringLiteral("folder"));
  EXPECT_EQ(log.texts(QStringLiteral("org.zendrel.Zendrel.ingest"), QtCriticalMsg),
            QStringList{QStringLiteral("carpeta de salida no disponible: se guarda una copia -min")});
}

TEST_F(BatchRunTest, KeepBothIntoAFolderGivesTakenNamesAFreeName) {
  engineWritesOutputs();
  const QString out = path(QStringLiteral("out"));
  chooseOutputFolder(out);
  file(QStringLiteral("out/a.png"), 7);
  storeCollisionChoice(CollisionPref::KeepBoth);
  drop({file(QStringLiteral("a.png")), file(QStringLiteral("b.png"))});
  ASSERT_TRUE(waitForEnd());
  EXPECT_EQ(statuses(), (QList<FileStatus>{FileStatus::Done, FileStatus::Done}));
  EXPECT_EQ(model->rows().at(0).output, FilePath::fromText(out + QStringLiteral("/a1.png")));
  EXPECT_EQ(model->rows().at(1).output, FilePath::fromText(out + QStringLiteral("/b.png")));
  EXPECT_EQ(QFileInfo(out + QStringLiteral("/a.png")).size(), 7) << "the existing file is kept";
  EXPECT_EQ(QFileInfo(out + QStringLiteral("/a1.png")).size(), 500);
  EXPECT_FALSE(model->ownOutput(FilePath::fromText(out + QStringLiteral("/a.png"))).has_value());
}

// ---- Own writes --------------------------------------------------------------------------------------------------

TEST_F(BatchRunTest, OutputsAndInPlaceSourcesAreOwnWritesUntilTheirRowEnds) {
  noQuestionsBeforeOverwriting(false);
  engine.holdBatches = true;
  drop({file(QStringLiteral("a.png"))});
  const QString copy = path(QStringLiteral("a-min.png"));
  ASSERT_TRUE(waitUntil([this] { return jobs().size() == 1; }));
  clock.now += std::chrono::minutes(5);
  EXPECT_TRUE(ownWrites.isOwnWrite(copy));
  EXPECT_FALSE(ownWrites.isOwnWrite(path(QStringLiteral("a.png"))));

  model->setOutputChoice(OutputChoice::Overwrite);
  drop({file(QStringLiteral("b.png"))});
  ASSERT_TRUE(waitUntil([this] { return jobs().size() == 2; }));
  EXPECT_TRUE(ownWrites.isOwnWrite(path(QStringLiteral("b.png"))));

  engine.release();
  ASSERT_TRUE(waitForEnd());
  clock.now += std::chrono::seconds(7);
  EXPECT_TRUE(ownWrites.isOwnWrite(copy)) << "still within the grace period";
  clock.now += std::chrono::seconds(1);
  EXPECT_FALSE(ownWrites.isOwnWrite(copy));
  EXPECT_FALSE(ownWrites.isOwnWrite(path(QStringLiteral("b.png"))));
}

// ---- A batch's life, owned by its run ------------------------------------------------------------------------------

// A row cancelled by the user is cancelled by the run that holds it, which stops what it can: a route working one
// file after the other passes over it, or stops its engine run when it is the file running; an engine job left with
// no open row is cancelled; a file already running that cannot be stopped finishes and is recorded, its row
// staying cancelled.
TEST_F(BatchRunTest, ACancelledRowsFileNeverStartsWhereTheRunCanStillStopIt) {
  std::mutex seenLock;
  QStringList seen;
  std::atomic<bool> goOn{false};
  std::atomic<bool> stoppedByItsCancel{false};
  engine.jobScript = [&](const zendrel::Job&, const std::string& source) {
    const QString name = QFileInfo(QString::fromStdString(source)).fileName();
    bool first = false;
    {
      std::lock_guard lock(seenLock);
      first = seen.isEmpty();
      seen << name;
    }
    // The first file of each part is long work that goes on until the test lets it, or its cancel stops it.
    while (first && !goOn) {
      if (testing::FakeEngine::fileCancelled()) {
        stoppedByItsCancel = true;
        return zendrel::FileResult(source, 1000, 0, "cancelled", std::nullopt);
      }
      std::this_thread::sleep_for(milliseconds(1));
    }
    return zendrel::FileResult(source, 1000, 500, "pngopt", std::nullopt);
  };
  const auto processed = [&] {
    std::lock_guard lock(seenLock);
    return seen;
  };

  // One file after the other (a conversion into a chosen folder goes through the temporary folder): c is passed
  // over, a stops where it is, b runs.
  chooseOutputFolder(path(QStringLiteral("out")));
  drop({file(QStringLiteral("a.png")), file(QStringLiteral("b.png")), file(QStringLiteral("c.png"))});
  ASSERT_TRUE(waitUntil([&] { return processed().size() == 1; }));
  goOn = true;
  ASSERT_TRUE(waitForEnd());
  goOn = false;
  {
    std::lock_guard lock(seenLock);
    seen.clear();
  }
  storeCollisionChoice(CollisionPref::Replace);
  model->convertTo(static_cast<int>(zendrel::Format::webP));
  ASSERT_TRUE(waitUntil([&] { return processed().size() == 1; }));
  model->cancelRow(model->rows().at(2).id.toString());
  model->cancelRow(model->rows().at(0).id.toString());
  EXPECT_EQ(statuses(), (QList<FileStatus>{FileStatus::Cancelled, FileStatus::Queued, FileStatus::Cancelled}));
  ASSERT_TRUE(waitForEnd());
  EXPECT_TRUE(stoppedByItsCancel) << "the running file's engine run saw its row's cancel";
  EXPECT_EQ(processed(), (QStringList{QStringLiteral("source"), QStringLiteral("source")}))
      << "a and b staged, c never";
  EXPECT_EQ(statuses(), (QList<FileStatus>{FileStatus::Cancelled, FileStatus::Error, FileStatus::Cancelled}));

  // The engine: with every open row of its job cancelled, the job is cancelled, and no file of it starts.
  model->clear();
  model->setOutputChoice(OutputChoice::KeepCopy);
  engine.holdBatches = true;
  drop({file(QStringLiteral("d.png")), file(QStringLiteral("e.png"))});
  ASSERT_TRUE(waitForRunning());
  {
    std::lock_guard lock(seenLock);
    seen.clear();
  }
  for (const FileItem& row : model->rows()) model->cancelRow(row.id.toString());
  EXPECT_FALSE(model->isRunning());
  engine.release();
  ASSERT_TRUE(waitForQuiet());
  EXPECT_TRUE(processed().isEmpty());
  EXPECT_EQ(statuses(), (QList<FileStatus>{FileStatus::Cancelled, FileStatus::Cancelled}));
}

// A platform batch stops before its next file when another batch takes its rows' place, or its window goes.
TEST_F(BatchRunTest, APlatformBatchStopsWhenItIsReplacedOrItsWindowCloses) {
  struct Replacement {
    const char* what;
    std::function<void()> replace;
  };
  const Replacement replacements[] = {
      {"Convert", [this] { model->convertTo(static_cast<int>(zendrel::Format::png)); }},
      {"rows removed, files dropped",
       [this] {
         QStringList ids;
         for (const FileItem& row : model->rows()) ids << row.id.toString();
         model->removeItems(ids);
         drop({file(QStringLiteral("new.png"))});
       }},
      {"window closed", [this] { model.reset(); }},
  };
  int round = 0;
  for (const Replacement& replacement : replacements) {
    SCOPED_TRACE(replacement.what);
    makeModel();
    const QString stem = QStringLiteral("r%1-").arg(round++);
    drop(heics(stem, 10, 320));
    ASSERT_TRUE(waitUntil([this] { return model->doneCount() >= 1; }));
    const int doneBefore = model->doneCount();
    replacement.replace();
    ASSERT_TRUE(waitForQuiet());
    const int written = static_cast<int>(below(path(QString()), stem + QStringLiteral("*-min.heic")).size());
    EXPECT_LE(written, doneBefore + 2) << "the file written and the one in flight at most";
    EXPECT_LT(written, 10);
  }
}

// A HEIC written into its own folder is a "-min" copy beside it: a file of that name the program did not make is a
// collision like any other, settled by the stored choice or the question, and keeping both numbers the copy.
TEST_F(BatchRunTest, AHeicIntoItsOwnFolderSettlesATakenCopyNameLikeAnyCollision) {
  noQuestionsBeforeOverwriting(false);
  const QString source = heic(QStringLiteral("x.heic"));
  chooseOutputFolder(QFileInfo(source).absolutePath());
  const QString theirs = path(QStringLiteral("x-min.heic"));
  struct Case {
    const char* what;
    CollisionPref stored;
    std::optional<int> button;
    QString written;
  };
  const Case cases[] = {
      {"keep both stored", CollisionPref::KeepBoth, std::nullopt, path(QStringLiteral("x-min1.heic"))},
      {"asked, Keep both", CollisionPref::Ask, 0, path(QStringLiteral("x-min1.heic"))},
      {"replace stored", CollisionPref::Replace, std::nullopt, theirs},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    model->clear();
    prompter.asked.clear();
    QFile::remove(path(QStringLiteral("x-min1.heic")));
    ASSERT_TRUE(fixtures::writeBytes(theirs, "the user's own file"));
    storeCollisionChoice(c.stored);
    if (c.button) prompter.answers.push_back({*c.button, false});
    drop({FilePath::fromText(source)});
    ASSERT_TRUE(waitForEnd());
    ASSERT_EQ(prompter.asked.size(), c.button ? 1u : 0u);
    if (c.button) {
      EXPECT_EQ(prompter.asked[0].message,
                QStringLiteral("1 file(s) already exist in the output folder. “Keep both” numbers the new files "
                               "instead."));
    }
    ASSERT_EQ(statusOf(0), FileStatus::Done);
    EXPECT_EQ(model->rows().at(0).output, FilePath::fromText(c.written));
    EXPECT_TRUE(PlatformImageCodec::decodeImage(FilePath::fromText(c.written)));
    if (c.written != theirs) {
      EXPECT_EQ(fixtures::readBytes(theirs), QByteArray("the user's own file"));
    }
  }
}

// A HEIC converted to HEIC is only encoded again, which is written only when smaller: the question promises no file
// for it, and a row whose image would not be smaller says it was not converted, and why.
TEST_F(BatchRunTest, AHeicConvertedToHeicIsNotPromisedAFileItDoesNotGet) {
  const QString large = heic(QStringLiteral("large.heic"));  // lossless: encoded again, it is smaller
  const QString small = path(QStringLiteral("small.heic"));
  ASSERT_TRUE(fixtures::writeBytes(
      small, fixtures::heicOf(fixtures::gradientImage(64, 64), false, heif_orientation_normal, 10)));
  drop({FilePath::fromText(small), FilePath::fromText(large)});
  ASSERT_TRUE(waitForEnd());
  ASSERT_EQ(statusOf(0), FileStatus::Skipped) << "not smaller: no -min copy of it";
  prompter.answers.push_back({0, false});  // Keep both
  model->convertTo(static_cast<int>(zendrel::Format::heic));
  ASSERT_TRUE(waitForEnd());
  ASSERT_EQ(prompter.asked.size(), 1u);
  EXPECT_EQ(prompter.asked[0].title, QStringLiteral("Converting to the same format"));
  EXPECT_EQ(prompter.asked[0].message,
            QStringLiteral("2 image(s) already have this format, and a conversion never writes over its original. "
                           "“Keep both” encodes each again and saves it under a new numbered name only when that "
                           "makes it smaller; the others are not converted."));
  const FileItem notConverted = model->rows().at(0);
  EXPECT_EQ(notConverted.status, FileStatus::Error);
  EXPECT_EQ(notConverted.errorMessage,
            QStringLiteral("Not converted: the image is already HEIC, and encoding it again would not make it "
                           "smaller."));
  EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("small1.heic"))));
  EXPECT_EQ(statusOf(1), FileStatus::Done);
  EXPECT_EQ(model->rows().at(1).output, FilePath::fromText(path(QStringLiteral("large1.heic"))));
  EXPECT_LT(files::regularFileSize(FilePath::fromText(path(QStringLiteral("large1.heic")))),
            files::regularFileSize(FilePath::fromText(large)));
}

// Converted to HEIC, an animated GIF's row says why it was not converted, in the engine's words, instead of reading
// as converted over a file of its first frame; a one-frame GIF beside it converts.
TEST_F(BatchRunTest, AnAnimatedGifConvertedToHeicIsRefusedAsTheEngineRefusesIt) {
  const QString animated = path(QStringLiteral("anim.gif"));
  const QString still = path(QStringLiteral("still.gif"));
  QDir().mkpath(QFileInfo(animated).dir().path());
  ASSERT_TRUE(fixtures::writeBytes(animated, fixtures::gifOf(8, 6, 12)));
  ASSERT_TRUE(fixtures::writeBytes(still, fixtures::gifOf(8, 6, 1)));
  drop({FilePath::fromText(animated), FilePath::fromText(still)});
  ASSERT_TRUE(waitForEnd());
  model->convertTo(static_cast<int>(zendrel::Format::heic));
  ASSERT_TRUE(waitForEnd());
  const FileItem refused = model->rows().at(0);
  EXPECT_EQ(refused.source, FilePath::fromText(animated));
  EXPECT_EQ(refused.status, FileStatus::Error);
  EXPECT_EQ(refused.errorMessage, QStringLiteral("animated Gif conversion is not supported yet (would drop frames)"));
  EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("anim.heic"))));
  EXPECT_EQ(statusOf(1), FileStatus::Done);
  EXPECT_TRUE(PlatformImageCodec::decodeImage(FilePath::fromText(path(QStringLiteral("still.heic")))));
}

// In place, a HEIF source is replaced by a <stem>.heic beside it: a file of that name is a collision.
TEST_F(BatchRunTest, InPlaceTheHeicBesideAHeifSourceIsACollision) {
  noQuestionsBeforeOverwriting(false);
  const QString heif = heic(QStringLiteral("k.heif"));
  const QString beside = path(QStringLiteral("k.heic"));
  ASSERT_TRUE(fixtures::writeBytes(beside, "the user's own file"));
  model->setOutputChoice(OutputChoice::Overwrite);

  storeCollisionChoice(CollisionPref::KeepBoth);
  drop({FilePath::fromText(heif)});
  ASSERT_TRUE(waitForEnd());
  EXPECT_TRUE(prompter.asked.empty());
  EXPECT_EQ(model->rows().at(0).status, FileStatus::Done);
  EXPECT_EQ(model->rows().at(0).output, FilePath::fromText(path(QStringLiteral("k1.heic"))));
  EXPECT_EQ(fixtures::readBytes(beside), "the user's own file");

  storeCollisionChoice(CollisionPref::Ask);
  model->clear();
  prompter.answers.push_back({2, false});  // Cancel
  drop({FilePath::fromText(heif)});
  ASSERT_TRUE(waitUntil([this] { return model->rows().isEmpty(); }));
  ASSERT_EQ(prompter.asked.size(), 1u);
  EXPECT_EQ(prompter.asked[0].title, QStringLiteral("A file with that name already exists"));
  EXPECT_EQ(prompter.asked[0].message,
            QStringLiteral("1 converted image(s) would replace a file that already exists. “Keep both” numbers the "
                           "new files instead."));
  EXPECT_EQ(fixtures::readBytes(beside), "the user's own file");
}

// While the Trash copies are made the batch runs: Cancel stops it, and a Convert then takes the rows alone.
TEST_F(BatchRunTest, WhileTheTrashCopiesAreMadeTheBatchRunsAndCancelOrConvertReachIt) {
  for (const bool convert : {false, true}) {
    SCOPED_TRACE(convert ? "Convert" : "Cancel");
    makeModel();
    {
      std::lock_guard lock(engine.mutex());
      engine.jobs.clear();
    }
    noQuestionsBeforeOverwriting(true);
    model->setOutputChoice(OutputChoice::Overwrite);
    QList<FilePath> files;
    for (int i = 0; i < 20; ++i) files << file(QStringLiteral("t%1-%2.png").arg(convert).arg(i), 100'000);
    drop(files);
    ASSERT_TRUE(waitForRunning()) << "running from the first copy on";
    if (convert)
      model->convertTo(static_cast<int>(zendrel::Format::webP));
    else
      model->cancel();
    ASSERT_TRUE(waitForQuiet());
    for (const zendrel::Job& job : jobs()) EXPECT_NE(job.output.kind(), Case::inPlace);
    if (convert) {
      ASSERT_EQ(jobs().size(), 1u);
      EXPECT_EQ(jobs()[0].output.kind(), Case::convertTo);
      EXPECT_EQ(model->doneCount(), 20);
    } else {
      EXPECT_TRUE(jobs().empty());
      for (const FileItem& row : model->rows()) EXPECT_EQ(row.status, FileStatus::Cancelled);
    }
    EXPECT_TRUE(trashed().isEmpty()) << "no original was replaced: no copy stays";
  }
}

// An in-place request keeps its mode through its questions, whatever ends meanwhile.
TEST_F(BatchRunTest, AnInPlaceRequestStaysInPlaceWhenTheBatchBeforeItEndsFirst) {
  noQuestionsBeforeOverwriting(false);
  const FilePath a = file(QStringLiteral("a.png"));
  drop({a});
  ASSERT_TRUE(waitForEnd());
  engine.holdBatches = true;
  drop({file(QStringLiteral("b.png"))});
  ASSERT_TRUE(waitForRunning());

  prompter.holdAnswers = true;
  routed({a}, true);  // "Process these files again?" stays open
  ASSERT_EQ(prompter.asked.size(), 1u);
  engine.release();
  // b's batch has ended: only the request with its question open is left.
  ASSERT_TRUE(waitUntil([this] { return model->allDone() && running.count() == 0 && model->liveBatchCount() == 1; }));
  drain();
  prompter.holdAnswers = false;
  prompter.answerHeld();  // Process Again
  ASSERT_TRUE(waitForJobs(3));
  ASSERT_TRUE(waitForEnd());
  EXPECT_EQ(jobPaths(jobs()[2]), QStringList{QStringLiteral("a.png")});
  EXPECT_EQ(jobs()[2].output.kind(), Case::inPlace);
}

// A batch whose rows leave the window is cancelled; what its running files wrote is recorded.
TEST_F(BatchRunTest, ABatchWhoseRowsLeaveTheWindowStopsAndRecordsWhatItWrote) {
  struct Leaving {
    const char* what;
    std::function<void()> leave;
  };
  const Leaving cases[] = {
      {"window closed", [this] { model.reset(); }},
      {"Convert over it", [this] { model->convertTo(static_cast<int>(zendrel::Format::webP)); }},
  };
  int round = 0;
  for (const Leaving& c : cases) {
    SCOPED_TRACE(c.what);
    makeModel();
    {
      std::lock_guard lock(engine.mutex());
      engine.history.clear();
    }
    engineWritesOutputs();
    // The batch's third file is long work that only its cancel ends: it is in flight when the rows leave.
    std::atomic<int> started{0};
    const auto writes = engine.jobScript;
    engine.jobScript = [&, writes](const zendrel::Job& job, const std::string& source) {
      if (job.output.kind() == Case::copyWithSuffix && started++ == 2) testing::FakeEngine::workUntilCancelled();
      return writes(job, source);
    };
    QList<FilePath> files;
    const QString stem = QStringLiteral("w%1-").arg(round++);
    for (int i = 0; i < 12; ++i) files << file(QStringLiteral("%1%2.png").arg(stem).arg(i), 2000);
    drop(files);
    ASSERT_TRUE(waitUntil([this] { return model->doneCount() >= 2; }));
    c.leave();
    ASSERT_TRUE(waitForQuiet());
    engine.jobScript = writes;  // the count goes with this round
    const auto written = static_cast<std::uint64_t>(below(path(QString()), stem + QStringLiteral("*-min.png")).size());
    EXPECT_LT(written, 12u);
    const auto entries = recorded();
    ASSERT_FALSE(entries.empty()) << "what was written is recorded";
    EXPECT_EQ(entries[0].files, written);
    EXPECT_EQ(entries[0].bytesBefore, 2000u * written);
  }
}

// Quitting as the program does (Cancel, the bounded wait, the last results delivered): what was written is
// recorded, although the runner takes no more work by then.
TEST_F(BatchRunTest, QuittingRecordsWhatTheCancelledBatchWrote) {
  // The third file is long work that only its cancel ends: it is in flight when the cancel comes.
  std::atomic<int> started{0};
  engine.jobScript = [&](const zendrel::Job&, const std::string& source) {
    if (started++ == 2) testing::FakeEngine::workUntilCancelled();
    return zendrel::FileResult(source, 1000, 500, "pngopt", std::nullopt);
  };
  QList<FilePath> files;
  for (int i = 0; i < 12; ++i) files << file(QStringLiteral("q%1.png").arg(i));
  drop(files);
  ASSERT_TRUE(waitUntil([this] { return model->doneCount() >= 2; }));
  model->cancel();
  ASSERT_TRUE(running.cancelAllAndWait(zendrel_test::kPatience));
  QCoreApplication::sendPostedEvents();
  std::lock_guard lock(engine.mutex());
  ASSERT_EQ(engine.history.size(), 1u);
  EXPECT_GE(engine.history[0].files, 2u);
  EXPECT_LT(engine.history[0].files, 12u);
}

// Trash copies stay only for originals that were replaced.
TEST_F(BatchRunTest, TrashCopiesOfOriginalsThatWereNotReplacedAreWithdrawn) {
  noQuestionsBeforeOverwriting(true);
  model->setOutputChoice(OutputChoice::Overwrite);
  engineWritesOutputs();
  const auto writes = engine.jobScript;
  engine.jobScript = [writes](const zendrel::Job& job, const std::string& source) {
    const QString name = QFileInfo(QString::fromStdString(source)).fileName();
    if (name == QLatin1String("optimal.png")) return zendrel::FileResult(source, 1000, 1000, "original", std::nullopt);
    if (name == QLatin1String("failing.png")) return zendrel::FileResult(source, 1000, 0, "", "permission denied");
    return writes(job, source);
  };
  drop({file(QStringLiteral("smaller.png")), file(QStringLiteral("optimal.png")), file(QStringLiteral("failing.png"))});
  ASSERT_TRUE(waitForEnd());
  EXPECT_EQ(statuses(), (QList<FileStatus>{FileStatus::Done, FileStatus::Skipped, FileStatus::Error}));
  EXPECT_EQ(trashed(), QStringList{QStringLiteral("smaller.png")});
  EXPECT_EQ(QDir(trash->homeTrash() + QStringLiteral("/info")).entryList(QDir::Files),
            QStringList{QStringLiteral("smaller.png.trashinfo")});

  // Cancel at "could not be backed up": the copies that were made go too.
  makeModel();
  model->setOutputChoice(OutputChoice::Overwrite);
  const QString fifo = path(QStringLiteral("pipe.png"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  prompter.answers.push_back({0, false});  // Cancel
  drop({file(QStringLiteral("d.png")), FilePath::fromText(fifo), file(QStringLiteral("e.png"))});
  ASSERT_TRUE(waitUntil([this] { return prompter.asked.size() == 1; }));
  ASSERT_TRUE(waitForQuiet());
  EXPECT_EQ(prompter.asked[0].title, QStringLiteral("Some originals could not be backed up"));
  EXPECT_TRUE(model->rows().isEmpty());
  EXPECT_EQ(trashed(), QStringList{QStringLiteral("smaller.png")});
}

// Backing out of an in-place request's first batch leaves the window showing what the next drop does.
TEST_F(BatchRunTest, BackingOutOfAnInPlaceRequestLeavesTheWindowShowingWhatTheNextDropDoes) {
  prompter.answers.push_back({1, false});  // Cancel at "Overwrite the original images?"
  routed({file(QStringLiteral("a.png"))}, true);
  ASSERT_TRUE(waitUntil([this] { return prompter.asked.size() == 1 && model->rows().isEmpty(); }));
  ASSERT_TRUE(waitForQuiet());
  EXPECT_EQ(model->outputText(), QStringLiteral("keepCopy"));
  drop({file(QStringLiteral("b.png"))});
  ASSERT_TRUE(waitForEnd());
  EXPECT_EQ(jobs()[0].output.kind(), Case::copyWithSuffix);
}

// A name that is not valid UTF-8 cannot be given to the engine (its interface takes text paths): the file is run
// under a text name and its result lands by the name's bytes, in each output mode.
TEST_F(BatchRunTest, ANameThatIsNotValidUtf8IsWrittenByItsBytes) {
  engineWritesOutputs();
  noQuestionsBeforeOverwriting(false);
  QDir().mkpath(path(QStringLiteral("odd")));
  const QByteArray folder = QFile::encodeName(path(QStringLiteral("odd")));
  const QByteArray source = folder + "/caf\xe9.png";
  {
    const int fd = ::open(source.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, QByteArray(1000, 'x').constData(), 1000), 1000);
    ::close(fd);
  }
  const auto sizeOf = [](const QByteArray& at) -> qint64 {
    struct stat info {};
    return ::stat(at.constData(), &info) == 0 ? info.st_size : -1;
  };
  const auto engineSawOnlyText = [this, &source] {
    for (const zendrel::Job& job : jobs())
      for (const std::string& given : job.paths) {
        const QByteArray bytes = QByteArray::fromStdString(given);
        if (!files::isTextPath(bytes) || bytes == source) return false;
      }
    return true;
  };

  // A copy beside it, found by a walk of its folder.
  drop({FilePath::fromText(path(QStringLiteral("odd")))});
  ASSERT_TRUE(waitForEnd());
  ASSERT_EQ(model->rows().size(), 1);
  EXPECT_EQ(model->rows().at(0).source, FilePath(source));
  EXPECT_EQ(statusOf(0), FileStatus::Done);
  EXPECT_EQ(sizeOf(folder + "/caf\xe9-min.png"), 500);
  EXPECT_EQ(sizeOf(source), 1000);

  // Converted beside it.
  model->convertTo(static_cast<int>(zendrel::Format::webP));
  ASSERT_TRUE(waitForEnd());
  EXPECT_EQ(statusOf(0), FileStatus::Done);
  EXPECT_EQ(sizeOf(folder + "/caf\xe9.webp"), 500);

  // In place: a copy of the original goes to the Trash under its own bytes, with nothing to ask; then the source
  // itself is replaced.
  model->clear();
  model->setOutputChoice(OutputChoice::Overwrite);
  preferences->setBool(PrefKey::backupOriginalsToTrash, true);
  drop({FilePath(source)});
  ASSERT_TRUE(waitForEnd());
  EXPECT_TRUE(prompter.asked.empty()) << prompter.asked[0].title.toStdString();
  EXPECT_EQ(statusOf(0), FileStatus::Done);
  EXPECT_EQ(sizeOf(source), 500);
  EXPECT_EQ(sizeOf(QFile::encodeName(trashFiles()) + "/caf\xe9.png"), 1000) << "the original, restorable";

  EXPECT_TRUE(engineSawOnlyText());
  EXPECT_TRUE(below(path(QStringLiteral("odd")), QStringLiteral(".*")).isEmpty()) << "no staging left behind";
  ::unlink((folder + "/caf\xe9-min.png").constData());
  ::unlink((folder + "/caf\xe9.webp").constData());
  ::unlink(source.constData());
}

}  // namespace
}  // namespace zendrel::app
