/*
 * Drives the launch chain through a real MainViewModel, with a fake engine, prompter, pickers and
 * workspace around it, and real preferences and trash folders inside a temporary directory. A
 * typical test creates files, queues the prompter's answers before the call that will ask, appends
 * URLs, then pumps the event loop until the expected jobs or statuses appear. Results are read
 * from the jobs the engine recorded, the questions the prompter recorded, the rows and the files
 * on disk. Batches reach the engine on threads of their own, so the job list is copied under the
 * engine's mutex, and two batches started together are not compared by order.
 */
#include "batch/main_view_model_launch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>

#include "batch/main_view_model.h"
#include "batch/trash_backup.h"
#include "fakes/fake_engine.h"
#include "fakes/fake_seams.h"
#include "fakes/log_capture.h"
#include "platform/files/own_writes.h"
#include "seams/running_jobs.h"
#include "platform/preferences/preferences_store.h"
#include "platform/trash/trash_writer.h"

namespace zendrel::app {
namespace {

using std::chrono::milliseconds;
using zendrel::CollisionPolicy;
using zendrel::OutputMode;
using Case = zendrel::OutputMode::Case;

// Polls a condition while running the event loop on the calling thread, since a plain sleep would
// keep queued answers and completions from being delivered. The condition is tested before the
// clock, so one that holds already succeeds at once; false means the bound passed first.
bool waitUntil(const std::function<bool()>& done, milliseconds bound = milliseconds(5000)) {
  const auto end = std::chrono::steady_clock::now() + bound;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    // Leaves the engine and backup threads time to work instead of spinning on an empty event
    // queue.
    QThread::msleep(1);
  }
  return true;
}

// Used mostly before checking that something did not happen, where there is no condition to wait
// for. Repeated rounds let an event that posts another event be followed through; it does not wait
// for work still going on in another thread.
void drain() {
  for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
}

// Time that moves when a test adds to it, so grace periods are checked without sleeping. It starts
// one hour past the clock's epoch, which keeps it distinct from a default time_point.
struct ManualClock {
  std::chrono::steady_clock::time_point now{std::chrono::steady_clock::time_point{} + std::chrono::hours(1)};
};

// Fixture that holds the services by value or unique_ptr and hands them to the model. Tests change
// `hooks` and call install() again when they need a chain that differs from the default one.
class LaunchTest : public ::testing::Test {
 protected:
  // The order matters: the model is built from `*preferences`, so the store must exist first, and
  // install() needs both the model and the trash writer.
  void SetUp() override {
    ASSERT_TRUE(m_dir.isValid());
    workspace.reduceMotionValue = true;
    preferences = std::make_unique<PreferencesStore>(m_dir.filePath(QStringLiteral("config/preferences.json")));
    trash = std::make_unique<TrashWriter>(m_dir.filePath(QStringLiteral("data/Trash")));
    model = std::make_unique<MainViewModel>(
        MainViewModelServices{engine, prompter, pickers, workspace, *preferences, running, ownWrites});
    install();
  }

  // Releases held batches first, since a batch still held would make the waits below run to their
  // bounds. The runs, jobs and engine threads then end, and the last queued callbacks are
  // delivered while the model still exists; it is destroyed last. The test on `chain` covers a
  // SetUp() that stopped before installing one.
  void TearDown() override {
    engine.release();
    if (chain) chain->stopRuns(std::chrono::seconds(5));
    running.cancelAllAndWait(std::chrono::seconds(5));
    waitUntil([this] { return engine.runningJobs == 0; });
    drain();
    model.reset();
  }

  // Installs a chain with the current hooks.
  void install() {
    // The constructor takes the hooks by value, so later changes to `hooks` do not reach a chain
    // already installed. The raw pointer is taken before the move because the model owns the chain
    // from then on.
    auto made = std::make_unique<BatchLaunchChain>(*model, *trash, hooks);
    chain = made.get();
    model->setLaunchChain(std::move(made));
  }

  // Test images live under "files/", apart from the "config" and "data" folders in the same
  // temporary directory.
  QString path(const QString& name) const { return m_dir.filePath(QStringLiteral("files/") + name); }
  // Creates the file with `size` bytes, and its folder when needed, so a name such as "out/a.png"
  // works too. Calling it again with the same name truncates and rewrites the file, which tests
  // rely on to bring back a source.
  QUrl file(const QString& name, int size = 1000) const {
    QDir().mkpath(QFileInfo(path(name)).dir().path());
    QFile out(path(name));
    // EXPECT rather than ASSERT, because a fatal gtest assertion returns without a value and
    // cannot be used in a function that returns one.
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QByteArray(size, 'x'));
    return QUrl::fromLocalFile(path(name));
  }

  // The engine writes its "-min" copies and folder outputs, half the size of the source.
  void engineWritesOutputs() {
    // Replaces the fake's job script with one that leaves real files behind, for tests where a
    // later run must find an earlier output. A 1000-byte a.png with the suffix "-min" gives a
    // 500-byte a-min.png beside it; into a folder it keeps the name a.png. The job's collision
    // policy is not consulted: an existing file is truncated.
    engine.jobScript = [](const zendrel::Job& job, const std::string& source) {
      const QString input = QString::fromStdString(source);
      const QFileInfo info(input);
      const auto size = static_cast<std::uint64_t>(info.size());
      QString written;
      if (job.output.kind() == Case::copyWithSuffix)
        written = info.dir().filePath(pathStem(info.fileName()) + QString::fromStdString(job.output.text()) +
                                      QLatin1Char('.') + pathExtension(info.fileName()));
      else if (job.output.kind() == Case::intoFolder)
        written = QDir(QString::fromStdString(job.output.text())).filePath(info.fileName());
      // Other output kinds, such as in place, leave the path empty: nothing is written, yet the
      // result still reports half the size.
      if (!written.isEmpty()) {
        QFile out(written);
        if (out.open(QIODevice::WriteOnly)) out.write(QByteArray(static_cast<int>(size / 2), 'm'));
      }
      return zendrel::FileResult(source, size, size / 2, "pngopt", std::nullopt);
    };
  }

  // Returns a copy made under the lock, so a caller can index it while engine threads go on adding
  // jobs.
  std::vector<zendrel::Job> jobs() {
    std::lock_guard lock(engine.mutex());
    return engine.jobs;
  }
  // `count` is the total since the engine's list was last cleared, not the number of new jobs. The
  // engine must be idle as well, so while batches are held this would time out; tests that hold
  // them wait on jobs().size() instead.
  bool waitForJobs(std::size_t count) {
    return waitUntil([this, count] {
      std::lock_guard lock(engine.mutex());
      return engine.jobs.size() >= count && engine.runningJobs == 0;
    });
  }
  // Asks for three things because they need not become true together: the rows are final, the
  // model has closed its run, and the engine's threads have left their jobs.
  bool waitForEnd() {
    return waitUntil([this] { return model->allDone() && !model->isRunning() && engine.runningJobs == 0; });
  }
  // Reduces a job's paths to file names in the job's own order, so expectations need not spell out
  // the temporary directory.
  static QStringList jobPaths(const zendrel::Job& job) {
    QStringList out;
    for (const std::string& p : job.paths) out << QFileInfo(QString::fromStdString(p)).fileName();
    return out;
  }
  QList<FileStatus> statuses() const {
    QList<FileStatus> out;
    for (const FileItem& row : model->rows()) out << row.status;
    return out;
  }

  testing::FakeEngine engine;
  testing::FakePrompter prompter;
  testing::FakePickers pickers;
  testing::FakeWorkspace workspace;
  RunningJobs running;
  ManualClock clock;
  // Reads the clock afresh at each call through the lambda, so adding to `clock.now` takes effect
  // at once for paths registered earlier.
  OwnWrites ownWrites{[this] { return clock.now; }};
  std::unique_ptr<PreferencesStore> preferences;
  std::unique_ptr<TrashWriter> trash;
  std::unique_ptr<MainViewModel> model;
  // Empty by default, so the chain uses its fallbacks: with no stored collision policy it asks,
  // for instance.
  BatchLaunchChain::Hooks hooks;
  // Not owned: the model holds the chain, so this pointer changes with each install() and dangles
  // once the model is destroyed.
  BatchLaunchChain* chain = nullptr;

 private:
  QTemporaryDir m_dir;
};

// ---- Intake ------------------------------------------------------------------------------------------------------

TEST_F(LaunchTest, AFirstDropStartsOneBatchALaterDropAddsToItInTheSameGeneration) {
  const int generation = model->batchGeneration();
  // a.png is given twice in one drop but gets one row, and the single job below lists it once, in
  // drop order.
  model->append({file(QStringLiteral("a.png")), file(QStringLiteral("b.png")), file(QStringLiteral("a.png"))});
  ASSERT_EQ(model->rows().size(), 2);
  EXPECT_EQ(model->batchGeneration(), generation + 1);
  EXPECT_EQ(model->view(), MainViewModel::AppView::Results);
  ASSERT_TRUE(waitForEnd());
  ASSERT_EQ(jobs().size(), 1u);
  EXPECT_EQ(jobPaths(jobs()[0]), (QStringList{QStringLiteral("a.png"), QStringLiteral("b.png")}));

  model->append({file(QStringLiteral("c.png"))});
  EXPECT_EQ(model->rows().size(), 3);
  // Adding to a listed batch keeps the generation number; the drop into the empty window raised it
  // by one.
  EXPECT_EQ(model->batchGeneration(), generation + 1);
  ASSERT_TRUE(waitForJobs(2));
  EXPECT_EQ(jobPaths(jobs()[1]), QStringList{QStringLiteral("c.png")});
  EXPECT_TRUE(prompter.asked.empty());
  ASSERT_TRUE(waitForEnd());
  EXPECT_EQ(statuses(), (QList<FileStatus>{FileStatus::Done, FileStatus::Done, FileStatus::Done}));
}

// With the engine held, the row cannot finish, so it is still Compressing when the same file is
// dropped again. Such a file is left out of the drop without a question, unlike a finished one.
TEST_F(LaunchTest, FilesBeingCompressedAreNeitherAddedAgainNorAskedAbout) {
  engine.holdBatches = true;
  const QUrl a = file(QStringLiteral("a.png"));
  model->append({a});
  model->markStart(a.toLocalFile());  // the engine has started it
  ASSERT_EQ(model->rows().at(0).status, FileStatus::Compressing);
  model->append({a});
  drain();
  EXPECT_EQ(model->rows().size(), 1);
  EXPECT_TRUE(prompter.asked.empty());
}

// Drops two finished files together with a new one. "Skip" leaves one further job, for c.png;
// "Process Again" gives two, one for the listed pair and one for c.png. With the first batch that
// makes 2 or 3 jobs in all.
TEST_F(LaunchTest, ListedFilesAreAskedAboutOnceAndRunAsTheirOwnGroup) {
  struct Answer {
    const char* what;
    int button;
    QList<QStringList> laterJobs;
  };
  // The button numbers are indexes into the dialog's button list checked below: 0 is "Process
  // Again", 1 is "Skip".
  const Answer answers[] = {
      {"Skip", 1, {{"c.png"}}},
      {"Process Again", 0, {{"a.png", "b.png"}, {"c.png"}}},  // sorted
  };
  for (const Answer& answer : answers) {
    SCOPED_TRACE(answer.what);
    // Rows, recorded jobs and questions are emptied for each answer, because the counts below
    // start from a clean round.
    model->clear();
    {
      std::lock_guard lock(engine.mutex());
      engine.jobs.clear();
    }
    prompter.asked.clear();
    const QUrl a = file(QStringLiteral("a.png"));
    const QUrl b = file(QStringLiteral("b.png"));
    model->append({a, b});
    ASSERT_TRUE(waitForEnd());
    // A copy taken before the second drop, so the row's id can be compared once the list has
    // changed.
    FileItem finished = model->rows().at(0);
    ASSERT_TRUE(finished.outputPath.has_value());

    prompter.answers.push_back({answer.button, false});
    model->append({a, b, file(QStringLiteral("c.png"))});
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

// Covers how an output is told apart from someone else's file. The first run leaves a-min.png as
// the model's own, so running again replaces it without a collision question. Once the file has
// been changed from outside it counts as a collision, and the user is asked.
TEST_F(LaunchTest, TheModelsOwnUnchangedOutputIsNoCollision) {
  engineWritesOutputs();
  const QUrl a = file(QStringLiteral("a.png"));
  model->append({a});
  ASSERT_TRUE(waitForEnd());
  ASSERT_EQ(model->rows().at(0).outputPath, path(QStringLiteral("a-min.png")));

  model->append({a});  // Process Again (the fake prompter's default answer)
  ASSERT_TRUE(waitForJobs(2));
  ASSERT_TRUE(waitForEnd());
  ASSERT_EQ(prompter.asked.size(), 1u) << "only the reprocess question";

  {
    // Appending 18 bytes takes the output from 500 to 518, so it no longer matches what the model
    // recorded for it.
    QFile edited(path(QStringLiteral("a-min.png")));
    ASSERT_TRUE(edited.open(QIODevice::Append));
    edited.write("edited by the user");
  }
  prompter.answers = {{0, false}, {1, false}};  // Process Again, then Replace
  model->append({a});
  ASSERT_TRUE(waitForJobs(3));
  ASSERT_TRUE(waitForEnd());
  // One question from the second run plus two from the third: process again, then the collision.
  ASSERT_EQ(prompter.asked.size(), 3u);
  EXPECT_EQ(prompter.asked[2].message, QStringLiteral("1 file(s) already have a \"-min\" copy."));
  EXPECT_EQ(jobs()[2].onCollision, CollisionPolicy::overwrite);
}

// One drop forms two groups, and each is counted for collisions by itself. c-min.png exists, so
// c.png's job takes the stored keep-both; a.png's group has no collision and runs with overwrite.
// A policy applied to the whole drop would fail here.
TEST_F(LaunchTest, AStoredKeepBothAppliesToTheGroupThatCollides) {
  hooks.storedCollisionPolicy = [] { return std::optional(CollisionPolicy::keepBoth); };
  install();
  const QUrl a = file(QStringLiteral("a.png"));
  model->append({a});
  ASSERT_TRUE(waitForEnd());
  const QUrl c = file(QStringLiteral("c.png"));
  file(QStringLiteral("c-min.png"));
  model->append({a, c});
  ASSERT_TRUE(waitForJobs(3));
  const auto all = jobs();
  // The two groups' batches may reach the engine in either order.
  const zendrel::Job& again = jobPaths(all[1]) == QStringList{QStringLiteral("a.png")} ? all[1] : all[2];
  // Compares addresses, not contents: both references point into the local copy `all`, so
  // whichever job is not `again` is the other one.
  const zendrel::Job& fresh = &again == &all[1] ? all[2] : all[1];
  EXPECT_EQ(jobPaths(again), QStringList{QStringLiteral("a.png")});
  EXPECT_EQ(again.onCollision, CollisionPolicy::overwrite);
  EXPECT_EQ(jobPaths(fresh), QStringList{QStringLiteral("c.png")});
  EXPECT_EQ(fresh.onCollision, CollisionPolicy::keepBoth);
  // The one question is about processing a.png again.
  ASSERT_EQ(prompter.asked.size(), 1u) << "no collision dialog";
}

// b-min.png is there before b.png is dropped, and no collision choice is stored, so the dialog
// opens. Since the list already held a finished row, backing out marks b.png as cancelled instead
// of emptying the window.
TEST_F(LaunchTest, CancelInTheCollisionDialogCancelsOnlyTheNewRows) {
  model->append({file(QStringLiteral("a.png"))});
  ASSERT_TRUE(waitForEnd());
  file(QStringLiteral("b-min.png"));
  prompter.answers.push_back({2, false});  // Cancel
  model->append({file(QStringLiteral("b.png"))});
  // The size is checked before element 1 is read, which keeps the index in range on early polls.
  ASSERT_TRUE(waitUntil([this] { return prompter.asked.size() == 1 && statuses().size() == 2 &&
                                        statuses()[1] == FileStatus::Cancelled; }));
  EXPECT_EQ(statuses(), (QList<FileStatus>{FileStatus::Done, FileStatus::Cancelled}));
  EXPECT_EQ(jobs().size(), 1u);
  EXPECT_EQ(model->view(), MainViewModel::AppView::Results);
}

// Goes through the model's openPanel(), so the chain must ask the pickers and send their answer
// through the usual intake.
TEST_F(LaunchTest, ThePanelOffersFilesAndAddsTheChosenOnes) {
  pickers.imageAnswers.push_back({file(QStringLiteral("p.png"))});
  model->openPanel();
  ASSERT_TRUE(waitForJobs(1));
  EXPECT_EQ(pickers.openImagesCalls, 1);
  EXPECT_EQ(model->rows().size(), 1);
  model->openPanel();  // cancelled: an empty answer
  drain();
  EXPECT_EQ(model->rows().size(), 1);
}

// ---- Backing out -------------------------------------------------------------------------------------------------

TEST_F(LaunchTest, BackingOutEmptiesOnlyAFirstBatchThatIsEntirelyQueued) {
  // Each case calls cancelLaunch() directly on rows whose statuses are set by hand, so no engine
  // or dialog takes part.
  struct Setup {
    const char* what;
    QList<FileStatus> listed;
    QList<int> given;  // indexes into the listed rows
    bool emptyOnCancel;
    bool emptied;
    QList<FileStatus> after;
  };
  using S = FileStatus;
  // The case with one row given twice matters most: two rows given and two listed make the sizes
  // equal, yet row 1 is not among those given. Comparing counts would wrongly empty the window;
  // the rows have to be matched by identity.
  const Setup cases[] = {
      {"the whole first batch", {S::Queued, S::Queued}, {0, 1}, true, true, {}},
      {"not asked to empty", {S::Queued, S::Queued}, {0, 1}, false, false, {S::Cancelled, S::Cancelled}},
      {"some of the rows", {S::Queued, S::Queued}, {0}, true, false, {S::Cancelled, S::Queued}},
      {"one row given twice", {S::Queued, S::Queued}, {0, 0}, true, false, {S::Cancelled, S::Queued}},
      {"a finished row in the list", {S::Done, S::Queued}, {0, 1}, true, false, {S::Done, S::Cancelled}},
  };
  for (const Setup& c : cases) {
    SCOPED_TRACE(c.what);
    QList<FileItem> rows;
    for (int i = 0; i < c.listed.size(); ++i) {
      FileItem row = FileItem::make(file(QStringLiteral("r%1.png").arg(i)));
      row.status = c.listed[i];
      rows << row;
    }
    model->replaceRows(rows);
    model->setView(MainViewModel::AppView::Results);
    QList<FileItem> given;
    for (int index : c.given) given << rows[index];
    chain->cancelLaunch(given, c.emptyOnCancel);
    EXPECT_EQ(model->rows().isEmpty(), c.emptied);
    // The view must return to Empty exactly when the list was emptied, and stay at Results
    // otherwise.
    EXPECT_EQ(model->view() == MainViewModel::AppView::Empty, c.emptied);
    EXPECT_EQ(statuses(), c.after);
  }
}

// The same Cancel has two outcomes. For a first drop the whole list vanishes and the view returns
// to Empty; for a recompress of row 1 in a finished list, that row becomes Cancelled and row 0
// stays Done.
TEST_F(LaunchTest, CancelInTheOverwriteWarningBacksOutAsTheCommandSays) {
  model->setOutputChoice(OutputChoice::Overwrite);
  prompter.answers.push_back({1, false});  // Cancel
  model->append({file(QStringLiteral("a.png")), file(QStringLiteral("b.png"))});
  ASSERT_TRUE(waitUntil([this] { return model->rows().isEmpty(); }));
  EXPECT_EQ(model->view(), MainViewModel::AppView::Empty);
  ASSERT_EQ(prompter.asked.size(), 1u);
  EXPECT_EQ(prompter.asked[0].title, QStringLiteral("Overwrite the original images?"));

  // "Recompress with" backs out of its own row only.
  model->setOutputChoice(OutputChoice::KeepCopy);
  model->append({file(QStringLiteral("a.png")), file(QStringLiteral("b.png"))});
  ASSERT_TRUE(waitForEnd());
  model->setOutputChoice(OutputChoice::Overwrite);
  prompter.answers.push_back({1, false});
  model->recompress(model->rows().at(1).id, model->selectedProfile());
  ASSERT_TRUE(waitUntil([this] { return statuses().value(1) == FileStatus::Cancelled; }));
  EXPECT_EQ(statuses(), (QList<FileStatus>{FileStatus::Done, FileStatus::Cancelled}));
}

// ---- Overwrite warning and Trash backup --------------------------------------------------------------------------

TEST_F(LaunchTest, TheOverwriteWarningIsAskedOnceAndCanBeSwitchedOff) {
  model->setOutputChoice(OutputChoice::Overwrite);
  // With the Trash backup off, the warning must say that no copy is kept, which is the text
  // overwriteAlert(false) gives.
  preferences->setBool(kBackupOriginalsToTrashKey, false);
  prompter.answers.push_back({0, true});  // Overwrite, with "Don't ask again"
  model->append({file(QStringLiteral("a.png"))});
  ASSERT_TRUE(waitForEnd());
  ASSERT_EQ(prompter.asked.size(), 1u);
  EXPECT_TRUE(prompter.asked[0].showsSuppression);
  EXPECT_EQ(prompter.asked[0].message, OverwriteGuard::overwriteAlert(false).message);
  EXPECT_TRUE(prompter.asked[0].message.contains(QStringLiteral("no copy of the previous image is kept")));
  EXPECT_EQ(preferences->boolValue(kWarnOverwriteOriginalsKey), false);
  EXPECT_EQ(jobs()[0].output.kind(), Case::inPlace);

  // Turns the stored warning back on, so the missing second question can be explained only by the
  // acceptance remembered in the model.
  preferences->setBool(kWarnOverwriteOriginalsKey, true);
  model->append({file(QStringLiteral("b.png"))});
  ASSERT_TRUE(waitForJobs(2));
  EXPECT_EQ(prompter.asked.size(), 1u) << "accepted once in this model's life";
}

// Tests the guard without the chain. `asked` says whether a dialog appears, `goesOn` what the
// caller is told, and `storedAfter` what the preference holds afterwards, with none meaning it was
// not written. In the last row the box is ticked but the answer is Cancel: the launch stops and
// the tick is not stored.
TEST_F(LaunchTest, OverwriteWarningTable) {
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
  // Cases that should pass without a question are given button 1, Cancel, so a dialog opened by
  // mistake would also turn up as a refused launch.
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
    // Each row has its own file, guard-0.json to guard-6.json, so a "don't ask again" stored by
    // one case cannot silence the next.
    PreferencesStore store(path(QStringLiteral("guard-%1.json").arg(&c - cases)));
    if (c.warnPref) store.setBool(kWarnOverwriteOriginalsKey, *c.warnPref);
    testing::FakePrompter ask;
    ask.answers.push_back({c.button, c.suppressed});
    OverwriteGuard guard(store, ask);
    QObject context;
    std::optional<bool> answer;
    bool accepted = false;
    guard.confirm(c.output, c.warnedThisSession, &context, [&] { accepted = true; }, [&](bool goOn) { answer = goOn; });
    waitUntil([&] { return answer.has_value(); }, milliseconds(1000));
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(*answer, c.goesOn);
    EXPECT_EQ(ask.asked.size(), c.asked ? 1u : 0u);
    // The first callback reports an acceptance in the dialog, not a launch that went ahead without
    // asking; otherwise a -min copy would count as consent to overwriting.
    EXPECT_EQ(accepted, c.asked && c.goesOn);
    EXPECT_EQ(store.boolValue(kWarnOverwriteOriginalsKey), c.storedAfter);
  }
}

// The engine is held, so when its batch shows as running no job has finished yet. Finding both
// copies in the Trash at that moment shows that they were made before the originals could be
// replaced. The sizes 10 and 20 tell the two files apart.
TEST_F(LaunchTest, AnInPlaceBatchPutsACopyOfEachOriginalInTheTrashFirst) {
  preferences->setBool(kWarnOverwriteOriginalsKey, false);
  model->setOutputChoice(OutputChoice::Overwrite);
  engine.holdBatches = true;
  model->append({file(QStringLiteral("a.png"), 10), file(QStringLiteral("b.png"), 20)});
  ASSERT_TRUE(waitForJobs(0));
  ASSERT_TRUE(waitUntil([this] { return engine.runningJobs == 1; }));
  const QString trashFiles = trash->homeTrash() + QStringLiteral("/files");
  EXPECT_EQ(QDir(trashFiles).entryList(QDir::Files), (QStringList{QStringLiteral("a.png"), QStringLiteral("b.png")}));
  EXPECT_EQ(QFileInfo(trashFiles + QStringLiteral("/b.png")).size(), 20);
  EXPECT_TRUE(prompter.asked.empty());
}

TEST_F(LaunchTest, IncompleteBackupsAreLoggedAndTheUserDecides) {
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
  // Here index 0 is Cancel, the reverse of the overwrite warning, where 0 goes ahead.
  const Answer answers[] = {{"Cancel (Return)", 0, false}, {"Continue Anyway", 1, true}};
  int round = 0;
  for (const Answer& answer : answers) {
    SCOPED_TRACE(answer.what);
    model->clear();
    // Without this reset the acceptance from the first round would skip the overwrite warning in
    // the second, and the first queued answer would go to the backup question instead.
    model->records().overwriteWarnedThisSession = false;
    prompter.asked.clear();
    prompter.answers = {{0, false}, {answer.button, false}};  // Overwrite, then the backup question
    // Jobs are not cleared between rounds, so each round measures against the count it began with.
    const std::size_t jobsBefore = jobs().size();
    const QString tag = QString::number(round++);
    QList<QUrl> urls;
    for (int i = 0; i < 5; ++i) urls << file(QStringLiteral("f%1-%2.png").arg(tag).arg(i));
    model->append(urls);
    // Two of the five vanish while the warning is open: they count in the total, never as failed.
    QFile::remove(urls[1].toLocalFile());
    // Removing two of the five before the answer is handled leaves three that exist and cannot be
    // copied, hence "3 of 5" in the question and in the log.
    QFile::remove(urls[3].toLocalFile());
    ASSERT_TRUE(waitUntil([this] { return prompter.asked.size() == 2; }));
    drain();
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
      EXPECT_TRUE(model->rows().isEmpty()) << "the first batch backs out entirely";
      EXPECT_EQ(jobs().size(), jobsBefore);
    }
  }
}

TEST_F(LaunchTest, DoomedFilesByOutputAndPolicy) {
  for (const char* name : {"a.jpg", "a.png", "b.jpg", "shot.dng", "shot.heic", "pic.heic", "pic-min.heic", "c.png"})
    file(QString::fromLatin1(name));
  const auto rows = [this](const QStringList& names) {
    QList<FileItem> out;
    for (const QString& name : names) out << FileItem::make(QUrl::fromLocalFile(path(name)));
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
      {"in place: every source", {"a.jpg", "gone.png", "c.png"}, OutputMode::inPlace(), CollisionPolicy::overwrite,
       {"a.jpg", "gone.png", "c.png"}},
      {"converting with overwrite: existing targets", {"a.jpg", "b.jpg"}, OutputMode::convertTo(zendrel::Format::png),
       CollisionPolicy::overwrite, {"a.png"}},
      {"converting, keep both", {"a.jpg"}, OutputMode::convertTo(zendrel::Format::png), CollisionPolicy::keepBoth, {}},
      {"-min copies", {"a.png", "c.png"}, OutputMode::copyWithSuffix("-min"), CollisionPolicy::overwrite, {}},
      {"a RAW file's HEIC beside it, in place", {"shot.dng"}, OutputMode::inPlace(), CollisionPolicy::overwrite,
       {"shot.dng", "shot.heic"}},
      {"a RAW file's HEIC beside it, copy", {"shot.dng"}, OutputMode::copyWithSuffix("-min"),
       CollisionPolicy::overwrite, {"shot.heic"}},
      {"a HEIC file's -min copy", {"pic.heic"}, OutputMode::copyWithSuffix("-min"), CollisionPolicy::overwrite,
       {"pic-min.heic"}},
      {"platform outputs, keep both", {"shot.dng"}, OutputMode::copyWithSuffix("-min"), CollisionPolicy::keepBoth, {}},
  };
  for (const Row& c : cases) {
    SCOPED_TRACE(c.what);
    QStringList expected;
    for (const QString& name : c.doomed) expected << path(name);
    // Compares the lists in order as well as content, so a RAW source must come before the HEIC
    // beside it.
    EXPECT_EQ(TrashBackup::doomedFiles(rows(c.rows), c.output, c.policy, QString()), expected);
  }
}

// ---- Routed batches ----------------------------------------------------------------------------------------------

TEST_F(LaunchTest, AnInPlaceRequestSwitchesToOverwriteUntilItsBatchEnds) {
  testing::LogCapture log;
  preferences->setBool(kWarnOverwriteOriginalsKey, false);
  preferences->setBool(kBackupOriginalsToTrashKey, false);
  // Held so that the in-place batch is still running when the copy request arrives; once it ended,
  // the window's choice would be back and the case would not arise.
  engine.holdBatches = true;
  model->ingestFromService({file(QStringLiteral("a.png"))}, true);
  EXPECT_EQ(log.texts(QStringLiteral("org.zendrel.Zendrel.ingest"), QtInfoMsg),
            QStringList{QStringLiteral("modelo: ingestFromService con 1 URL(s), lista actual 0")});
  EXPECT_EQ(model->outputText(), QStringLiteral("overwrite"));
  ASSERT_TRUE(waitUntil([this] { return jobs().size() == 1; }));
  EXPECT_EQ(jobs()[0].output.kind(), Case::inPlace);

  // A copy request while the switch holds: it still gets its copy.
  model->ingestFromService({file(QStringLiteral("b.png"))}, false);
  ASSERT_TRUE(waitUntil([this] { return jobs().size() == 2; }));
  EXPECT_EQ(jobs()[1].output.kind(), Case::copyWithSuffix);
  // Serving the copy request must not end the switch early, because the in-place batch is still
  // running.
  EXPECT_EQ(model->outputText(), QStringLiteral("overwrite"));

  engine.release();
  ASSERT_TRUE(waitForEnd());
  EXPECT_EQ(model->outputText(), QStringLiteral("keepCopy")) << "the stored choice returns";
  // The path comes from the batch's own output mode: the window said "overwrite" when b.png was
  // launched, yet its output is recorded as the -min copy.
  EXPECT_EQ(model->rows().at(1).outputPath, path(QStringLiteral("b-min.png")));
}

TEST_F(LaunchTest, PlatformInputsGoToThePlatformRoute) {
  QStringList platformRows;
  // Stands in for the platform route and records its rows without finishing them, so the test
  // waits for the engine's job instead of for the end of the whole list.
  hooks.launchPlatform = [&](MainViewModel&, const QList<FileItem>& rows, const OutputMode& output,
                             std::optional<zendrel::Format> target, CollisionPolicy, const zendrel::Profile&) {
    for (const FileItem& row : rows) platformRows << row.displayName;
    EXPECT_EQ(output.kind(), Case::copyWithSuffix);
    EXPECT_FALSE(target.has_value());
  };
  install();
  model->append({file(QStringLiteral("x.heic")), file(QStringLiteral("a.png")), file(QStringLiteral("y.HEIF"))});
  ASSERT_TRUE(waitForJobs(1));
  // The upper-case HEIF name must be routed like the lower-case one; a.png alone goes to the
  // engine.
  EXPECT_EQ(platformRows, (QStringList{QStringLiteral("x.heic"), QStringLiteral("y.HEIF")}));
  EXPECT_EQ(jobPaths(jobs()[0]), QStringList{QStringLiteral("a.png")});
}

// ---- Output resolution -------------------------------------------------------------------------------------------

TEST_F(LaunchTest, AnOpenFolderAccessIsReusedAndAnUnusableFolderFallsBackToCopies) {
  const QString out = path(QStringLiteral("out"));
  QDir().mkpath(out);
  // Counts how often the folder is opened. The hooks read `usable` by reference, so the test can
  // make the folder unavailable later without installing a new chain.
  int opened = 0;
  bool usable = true;
  hooks.storedFolder = [&] { return std::optional(out); };
  hooks.beginFolderAccess = [&]() -> std::optional<FolderAccess> {
    ++opened;
    if (!usable) return std::nullopt;
    return FolderAccess{out, true};
  };
  install();
  model->setOutputChoice(OutputChoice::Folder);
  // Keeps the first batch running during the second drop, so the folder's access is still open and
  // can be shared.
  engine.holdBatches = true;
  model->append({file(QStringLiteral("a.png"))});
  model->append({file(QStringLiteral("b.png"))});
  ASSERT_TRUE(waitUntil([this] { return jobs().size() == 2; }));
  EXPECT_EQ(opened, 1) << "the open access is reused while the folder is there";
  EXPECT_EQ(jobs()[1].output.kind(), Case::intoFolder);
  EXPECT_EQ(QString::fromStdString(jobs()[1].output.text()), out);
  engine.release();
  ASSERT_TRUE(waitForEnd());
  EXPECT_FALSE(chain->folderAccess().has_value()) << "closed when the batch ended";

  testing::LogCapture log;
  // The access was closed with the last batch, so the next launch has to open the folder again and
  // is refused.
  usable = false;
  model->clear();
  model->append({file(QStringLiteral("c.png"))});
  ASSERT_TRUE(waitForJobs(3));
  EXPECT_EQ(jobs()[2].output.kind(), Case::copyWithSuffix);
  EXPECT_EQ(model->outputNotice(),
            QStringLiteral("The output folder isn’t available. Saving a copy next to each original instead."));
  // The fallback applies to the batch; the window's own choice stays at the folder.
  EXPECT_EQ(model->outputText(), QStringLiteral("folder"));
  EXPECT_EQ(log.texts(QStringLiteral("org.zendrel.Zendrel.ingest"), QtCriticalMsg),
            QStringList{QStringLiteral("carpeta de salida no disponible: se guarda una copia -min")});
}

TEST_F(LaunchTest, KeepBothIntoAFolderGivesTakenNamesAFreeName) {
  engineWritesOutputs();
  const QString out = path(QStringLiteral("out"));
  QDir().mkpath(out);
  // A 7-byte file takes the name a.png in the output folder, so its size shows later whether it
  // was replaced.
  file(QStringLiteral("out/a.png"), 7);
  hooks.storedFolder = [&] { return std::optional(out); };
  hooks.beginFolderAccess = [&] { return std::optional(FolderAccess{out, true}); };
  hooks.storedCollisionPolicy = [] { return std::optional(CollisionPolicy::keepBoth); };
  install();
  model->setOutputChoice(OutputChoice::Folder);
  model->append({file(QStringLiteral("a.png")), file(QStringLiteral("b.png"))});
  ASSERT_TRUE(waitForEnd());
  EXPECT_EQ(statuses(), (QList<FileStatus>{FileStatus::Done, FileStatus::Done}));
  // The scripted engine writes under the source's name and ignores the policy, so running it
  // straight into the folder would replace the 7-byte file. These checks hold if a.png is written
  // elsewhere first and then given the free name a1.png, while b.png keeps its own.
  EXPECT_EQ(model->rows().at(0).outputPath, out + QStringLiteral("/a1.png"));
  EXPECT_EQ(model->rows().at(1).outputPath, out + QStringLiteral("/b.png"));
  EXPECT_EQ(QFileInfo(out + QStringLiteral("/a.png")).size(), 7) << "the existing file is kept";
  EXPECT_EQ(QFileInfo(out + QStringLiteral("/a1.png")).size(), 500);
  // Stamping a.png as the model's own output would let a later run replace the user's file without
  // asking.
  EXPECT_FALSE(model->records().ownOutputStamps.contains(out + QStringLiteral("/a.png")));
}

// ---- Cancelling around the chain --------------------------------------------------------------------------------

TEST_F(LaunchTest, RowsCancelledWhileTheirBackupRunsNeverStart) {
  preferences->setBool(kWarnOverwriteOriginalsKey, false);
  engine.holdBatches = true;
  model->append({file(QStringLiteral("a.png"))});
  ASSERT_TRUE(waitUntil([this] { return jobs().size() == 1; }));
  model->setOutputChoice(OutputChoice::Overwrite);
  model->append({file(QStringLiteral("b.png"))});  // its Trash copy is made off the UI thread
  // Called straight after the append, before the event loop runs again, so the end of the backup
  // cannot have been handled yet.
  model->cancel();
  engine.release();
  ASSERT_TRUE(waitUntil([this] { return running.count() == 0; }));
  drain();
  // Cancelling does not undo the copy; it keeps the row from starting once the copy is done.
  EXPECT_TRUE(QFileInfo::exists(trash->homeTrash() + QStringLiteral("/files/b.png"))) << "the backup was made";
  ASSERT_TRUE(waitUntil([this] { return engine.runningJobs == 0; }));
  drain();
  // Still the single job of a.png: b.png was no longer queued when its backup came back, so it was
  // left out.
  EXPECT_EQ(jobs().size(), 1u);
  EXPECT_EQ(statuses(), (QList<FileStatus>{FileStatus::Cancelled, FileStatus::Cancelled}));
}

// ---- Own writes --------------------------------------------------------------------------------------------------

TEST_F(LaunchTest, OutputsAndInPlaceSourcesAreOwnWritesUntilTheirRowEnds) {
  preferences->setBool(kWarnOverwriteOriginalsKey, false);
  preferences->setBool(kBackupOriginalsToTrashKey, false);
  engine.holdBatches = true;
  model->append({file(QStringLiteral("a.png"))});
  const QString copy = path(QStringLiteral("a-min.png"));
  ASSERT_TRUE(waitUntil([this] { return jobs().size() == 1; }));
  // Five minutes is far beyond the grace period checked below, so a path that is still registered
  // shows that the registration does not expire while its row runs.
  clock.now += std::chrono::minutes(5);
  EXPECT_TRUE(ownWrites.isOwnWrite(copy));
  // A copy leaves its source alone, so the source is not registered; for the in-place row below,
  // the source itself is.
  EXPECT_FALSE(ownWrites.isOwnWrite(path(QStringLiteral("a.png"))));

  model->setOutputChoice(OutputChoice::Overwrite);
  model->append({file(QStringLiteral("b.png"))});
  ASSERT_TRUE(waitUntil([this] { return jobs().size() == 2; }));
  EXPECT_TRUE(ownWrites.isOwnWrite(path(QStringLiteral("b.png"))));

  engine.release();
  ASSERT_TRUE(waitForEnd());
  // The clock stands still while the batch ends, so the grace period runs from this point: seven
  // seconds later the path still counts, and at eight it no longer does.
  clock.now += std::chrono::seconds(7);
  EXPECT_TRUE(ownWrites.isOwnWrite(copy)) << "still within the grace period";
  clock.now += std::chrono::seconds(1);
  EXPECT_FALSE(ownWrites.isOwnWrite(copy));
  EXPECT_FALSE(ownWrites.isOwnWrite(path(QStringLiteral("b.png"))));
}

}  // namespace
}  // namespace zendrel::app
