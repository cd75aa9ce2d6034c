#include "batch/main_view_model.h"

#include <QCoreApplication>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>

#include "fakes/fake_engine.h"
#include "fakes/fake_seams.h"
#include "history/history_recorder.h"
#include "output/output_settings.h"
#include "platform/bookmarks/bookmark_store.h"
#include "platform/files/own_writes.h"
#include "platform/preferences/preferences_store.h"

namespace zendrel::app {
namespace {

using testing::FakeEngine;
using std::chrono::milliseconds;

bool waitUntil(const std::function<bool()>& done, milliseconds bound = milliseconds(5000)) {
  const auto end = std::chrono::steady_clock::now() + bound;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QThread::msleep(1);
  }
  return true;
}

// Lets every callback already posted to the model be delivered.
void drainEvents(const MainViewModel& model) {
  for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
  (void)model;
}

class MainViewModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_dir.isValid());
    workspace.reduceMotionValue = true;
    preferences = std::make_unique<PreferencesStore>(m_dir.filePath(QStringLiteral("preferences.json")));
    history = std::make_unique<SavingsHistory>(engine, *preferences);
    makeModel();
  }

  void makeModel() {
    model.reset();
    model = std::make_unique<MainViewModel>(MainViewModelServices{engine, prompter, pickers, workspace, *preferences,
                                                                  jobs, ownWrites, history.get()});
  }

  void TearDown() override {
    engine.release();
    EXPECT_TRUE(jobs.cancelAllAndWait(milliseconds(10000)));
    model.reset();
    history.reset();
  }

  QString file(const QString& name, int size) {
    const QString path = m_dir.filePath(name);
    QFile out(path);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QByteArray(size, 'x'));
    return path;
  }

  QUrl url(const QString& name, int size = 1000) { return QUrl::fromLocalFile(file(name, size)); }

  QString path(const QString& name) const { return m_dir.filePath(name); }

  FileStatus statusOf(int row) const { return model->rows().at(row).status; }

  // The engine has taken `jobs` batches and finished them all (a batch thread may not have started yet when asked).
  bool waitForEngineIdle(std::size_t jobs) {
    return waitUntil([this, jobs] {
      std::lock_guard lock(engine.mutex());
      return engine.jobs.size() == jobs && engine.runningJobs == 0;
    });
  }

  bool waitForEnd() {
    return waitUntil([this] { return !model->isRunning() && engine.runningJobs == 0; });
  }

  FakeEngine engine;
  testing::FakePrompter prompter;
  testing::FakePickers pickers;
  testing::FakeWorkspace workspace;
  RunningJobs jobs;
  std::chrono::steady_clock::time_point now = std::chrono::steady_clock::now();
  OwnWrites ownWrites{[this] { return now; }};
  std::unique_ptr<PreferencesStore> preferences;
  std::unique_ptr<SavingsHistory> history;
  std::unique_ptr<MainViewModel> model;

 private:
  QTemporaryDir m_dir;
};

FileItem rowWith(FileStatus status, quint64 before, quint64 after) {
  FileItem item = FileItem::make(QUrl::fromLocalFile(QStringLiteral("/nowhere/x.png")));
  item.status = status;
  item.bytesBefore = before;
  item.bytesAfter = after;
  return item;
}

TEST_F(MainViewModelTest, TotalsCountOnlyDoneRows) {
  struct Case {
    const char* what;
    QList<FileItem> rows;
    int doneCount;
    quint64 before, after;
    int percent, grown;
  };
  const Case cases[] = {
      {"done and error",
       {rowWith(FileStatus::Done, 1000, 500), rowWith(FileStatus::Error, 800, 0)}, 2, 1000, 500, 50, 0},
      {"only skipped", {rowWith(FileStatus::Skipped, 1000, 1000), rowWith(FileStatus::Skipped, 10, 0)}, 2, 0, 0, 0, 0},
      {"a grown conversion", {rowWith(FileStatus::Done, 1000, 1500)}, 1, 1000, 1500, 0, 50},
      {"open and cancelled rows",
       {rowWith(FileStatus::Queued, 5, 0), rowWith(FileStatus::Compressing, 5, 0),
        rowWith(FileStatus::Cancelled, 5, 0), rowWith(FileStatus::Done, 1000, 755)},
       1, 1000, 755, 25, 0},
      {"empty", {}, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    model->replaceRows(c.rows);
    EXPECT_EQ(model->doneCount(), c.doneCount);
    EXPECT_EQ(model->totalBytesBefore(), c.before);
    EXPECT_EQ(model->totalBytesAfter(), c.after);
    EXPECT_EQ(model->totalPercent(), c.percent);
    EXPECT_EQ(model->totalGrownPercent(), c.grown);
    EXPECT_EQ(model->property("totalBytesBefore").toDouble(), static_cast<double>(c.before));
  }
}

TEST_F(MainViewModelTest, RowRolesAndOneRowNotifiedPerChange) {
  FileItem first = rowWith(FileStatus::Queued, 1000, 0);
  FileItem second = rowWith(FileStatus::Queued, 1000, 0);
  second.url = QUrl::fromLocalFile(QStringLiteral("/nowhere/Y.JPG"));
  second.displayName = QStringLiteral("Y.JPG");
  second.uiFormat = UIFormat::Jpeg;
  model->replaceRows({first, second});

  FileItemListModel* items = model->items();
  QSignalSpy changed(items, &QAbstractItemModel::dataChanged);
  QSignalSpy reset(items, &QAbstractItemModel::modelReset);
  QSignalSpy totals(model.get(), &MainViewModel::totalsChanged);
  model->markDone(zendrel::FileResult("/nowhere/Y.JPG", 1000, 753, " libjpeg-turbo:q82\t", std::nullopt));
  ASSERT_EQ(changed.count(), 1);
  EXPECT_EQ(changed.at(0).at(0).toModelIndex().row(), 1);
  EXPECT_EQ(changed.at(0).at(1).toModelIndex().row(), 1);
  EXPECT_EQ(reset.count(), 0);
  EXPECT_GE(totals.count(), 1);

  const QHash<int, QByteArray> names = items->roleNames();
  auto value = [&](const char* role) { return items->data(items->index(1), names.key(role)); };
  EXPECT_EQ(value("rowId").toString(), second.id.toString(QUuid::WithoutBraces));
  EXPECT_EQ(value("url").toUrl(), second.url);
  EXPECT_EQ(value("displayName").toString(), QStringLiteral("Y.JPG"));
  EXPECT_EQ(value("uiFormat").toString(), QStringLiteral("JPEG"));
  EXPECT_EQ(value("status").toInt(), FileItemListModel::Done);
  EXPECT_EQ(value("bytesBefore").toDouble(), 1000.0);
  EXPECT_EQ(value("bytesAfter").toDouble(), 753.0);
  EXPECT_EQ(value("winner").toString(), QStringLiteral(" libjpeg-turbo:q82\t"));
  EXPECT_EQ(value("caption").toString(), QStringLiteral("Quality 82"));  // trimmed before describing
  EXPECT_EQ(value("errorMessage").toString(), QString());
  EXPECT_EQ(value("outputPath").toString(), QStringLiteral("/nowhere/Y-min.JPG"));
  EXPECT_EQ(value("percentSaved").toInt(), 25);
  EXPECT_EQ(value("percentGrown").toInt(), 0);
  EXPECT_EQ(names.size(), 13);
}

TEST_F(MainViewModelTest, DisplayedPercentCountsUpUnlessMotionIsReduced) {
  model->replaceRows({rowWith(FileStatus::Done, 1000, 400)});
  model->countUpTotal();
  EXPECT_EQ(model->displayedPercent(), 60);  // reduced motion: at once

  workspace.reduceMotionValue = false;
  model->replaceRows({rowWith(FileStatus::Done, 1000, 100)});
  QList<int> seen;
  QObject::connect(model.get(), &MainViewModel::displayedPercentChanged, model.get(),
          [&] { seen << model->displayedPercent(); });
  model->countUpTotal();
  EXPECT_EQ(model->displayedPercent(), 60);
  ASSERT_TRUE(waitUntil([&] { return model->displayedPercent() == 90; }));
  ASSERT_FALSE(seen.isEmpty());
  for (int i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]);

  model->resetDisplayedPercent();
  EXPECT_EQ(model->displayedPercent(), 0);
}

TEST_F(MainViewModelTest, ABatchEndsWithErrorSkippedAndDoneRows) {
  engine.script = [](const std::string& p) {
    const QString name = QFileInfo(QString::fromStdString(p)).fileName();
    if (name == QLatin1String("bad.png")) return zendrel::FileResult(p, 0, 0, "", "could not read: broken");
    if (name == QLatin1String("optimal.png")) return zendrel::FileResult(p, 1000, 1000, "original", std::nullopt);
    return zendrel::FileResult(p, 1000, 600, "pngopt", std::nullopt);
  };
  QSignalSpy generation(model.get(), &MainViewModel::isRunningChanged);
  model->append({url(QStringLiteral("bad.png")), url(QStringLiteral("optimal.png")), url(QStringLiteral("a.png"))});
  EXPECT_EQ(model->view(), MainViewModel::AppView::Results);
  EXPECT_EQ(model->batchGeneration(), 1);
  ASSERT_TRUE(waitForEnd());
  ASSERT_TRUE(waitUntil([&] { return model->allDone(); }));

  EXPECT_EQ(statusOf(0), FileStatus::Error);
  EXPECT_EQ(model->rows().at(0).errorMessage, QStringLiteral("could not read: broken"));
  EXPECT_EQ(statusOf(1), FileStatus::Skipped);
  EXPECT_EQ(model->rows().at(1).outputPath, std::nullopt);
  EXPECT_EQ(statusOf(2), FileStatus::Done);
  EXPECT_EQ(model->rows().at(2).outputPath, path(QStringLiteral("a-min.png")));
  EXPECT_FALSE(model->isRunning());
  EXPECT_EQ(model->doneCount(), 3);
  EXPECT_EQ(model->displayedPercent(), 40);

  std::lock_guard lock(engine.mutex());
  ASSERT_EQ(engine.jobs.size(), 1u);
  EXPECT_EQ(engine.jobs[0].output, zendrel::OutputMode::copyWithSuffix("-min"));
  EXPECT_EQ(engine.jobs[0].profile.name, "Lossless");
  EXPECT_EQ(engine.jobs[0].threads, std::nullopt);
}

TEST_F(MainViewModelTest, ResultsDecideTheRowsFinalState) {
  struct Case {
    const char* what;
    zendrel::FileResult result;
    FileStatus status;
  };
  const std::string p = path(QStringLiteral("a.png")).toStdString();
  const Case cases[] = {
      {"smaller", zendrel::FileResult(p, 1000, 500, "pngopt", std::nullopt), FileStatus::Done},
      {"larger conversion", zendrel::FileResult(p, 1000, 1500, "convert:webp", std::nullopt), FileStatus::Done},
      {"larger optimisation", zendrel::FileResult(p, 1000, 1500, "pngopt", std::nullopt), FileStatus::Skipped},
      {"nothing written", zendrel::FileResult(p, 1000, 0, "pngopt", std::nullopt), FileStatus::Skipped},
      {"cancelled by the engine", zendrel::FileResult(p, 0, 0, "cancelled", std::nullopt), FileStatus::Skipped},
      {"empty error text", zendrel::FileResult(p, 1000, 500, "pngopt", ""), FileStatus::Done},
      {"error", zendrel::FileResult(p, 1000, 0, "", "failed"), FileStatus::Error},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    model->replaceRows({FileItem::make(url(QStringLiteral("a.png")))});
    model->markDone(c.result);
    EXPECT_EQ(statusOf(0), c.status);
    // A final row never changes again.
    model->markStart(QString::fromStdString(p));
    model->markDone(zendrel::FileResult(p, 1, 1, "pngopt", "late"));
    EXPECT_EQ(statusOf(0), c.status);
  }
}

TEST_F(MainViewModelTest, OutputPathsComeFromTheBatchsOwnModeNotTheWindowsLaterChoice) {
  engine.holdBatches = true;
  model->append({url(QStringLiteral("a.png"))});
  ASSERT_TRUE(model->isRunning());
  // The user switches the window to overwrite while the copy batch runs.
  model->setOutputChoice(OutputChoice::Overwrite);
  engine.release();
  ASSERT_TRUE(waitForEnd());
  EXPECT_EQ(model->rows().at(0).outputPath, path(QStringLiteral("a-min.png")));
  EXPECT_NE(model->rows().at(0).outputPath, model->rows().at(0).path());
}

TEST_F(MainViewModelTest, KeepBothNeverClaimsAnOutputThatWasThere) {
  const QString kept = file(QStringLiteral("a-min.png"), 10);
  engine.script = [this](const std::string& p) {
    // The engine numbers the copy: a-min1.png.
    QFile out(path(QStringLiteral("a-min1.png")));
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("yy");
    return zendrel::FileResult(p, 1000, 2, "pngopt", std::nullopt);
  };
  const FileItem row = FileItem::make(url(QStringLiteral("a.png")));
  model->replaceRows({row});
  model->setRunning(true);
  model->launchCore({row}, zendrel::OutputMode::copyWithSuffix("-min"), zendrel::CollisionPolicy::keepBoth,
                    model->selectedProfile());
  ASSERT_TRUE(waitForEnd());
  EXPECT_EQ(model->rows().at(0).outputPath, path(QStringLiteral("a-min1.png")));
  EXPECT_FALSE(model->records().ownOutputStamps.contains(kept));
  EXPECT_TRUE(model->records().ownOutputStamps.contains(path(QStringLiteral("a-min1.png"))));
}

TEST_F(MainViewModelTest, LateCallbacksAfterCancelChangeNothing) {
  engine.holdBatches = true;
  model->append({url(QStringLiteral("a.png")), url(QStringLiteral("b.png"))});
  const int generation = model->batchGeneration();
  model->cancel();
  EXPECT_EQ(model->batchGeneration(), generation + 1);
  EXPECT_EQ(statusOf(0), FileStatus::Cancelled);
  EXPECT_EQ(statusOf(1), FileStatus::Cancelled);
  EXPECT_FALSE(model->isRunning());
  EXPECT_FALSE(model->allDone());

  // The engine batch still runs to its end and reports; none of it reaches the rows.
  engine.release();
  ASSERT_TRUE(waitForEngineIdle(1));
  drainEvents(*model);
  EXPECT_EQ(statusOf(0), FileStatus::Cancelled);
  EXPECT_EQ(statusOf(1), FileStatus::Cancelled);
  EXPECT_FALSE(model->isRunning());
  EXPECT_FALSE(model->allDone());

  // Cancel with nothing running changes nothing.
  model->cancel();
  EXPECT_EQ(model->batchGeneration(), generation + 1);
}

TEST_F(MainViewModelTest, CancelledBatchStopsInTheEngine) {
  std::atomic<int> processed{0};
  engine.script = [&processed](const std::string& p) {
    ++processed;
    return zendrel::FileResult(p, 10, 5, "pngopt", std::nullopt);
  };
  engine.holdBatches = true;
  model->append({url(QStringLiteral("a.png")), url(QStringLiteral("b.png"))});
  model->cancel();
  engine.release();
  ASSERT_TRUE(waitForEngineIdle(1));
  // The batch's handle was cancelled: the engine processed no file.
  EXPECT_EQ(processed, 0);
  EXPECT_EQ(model->jobHandles().handleCount(), 0);
  EXPECT_TRUE(model->jobHandles().isCancelled(1));
}

TEST_F(MainViewModelTest, ClosingTheWindowLetsItsBatchFinishWithoutTheModel) {
  engine.holdBatches = true;
  model->append({url(QStringLiteral("a.png")), url(QStringLiteral("b.png"))});
  model.reset();
  engine.release();
  ASSERT_TRUE(waitForEngineIdle(1));
  QCoreApplication::processEvents();  // the batch's callbacks arrive and find no model
  std::lock_guard lock(engine.mutex());
  EXPECT_EQ(engine.jobs[0].paths.size(), 2u);
}

TEST_F(MainViewModelTest, CancelRowLeavesTheBatchRunningAndIgnoresTheRowsResult) {
  engine.holdBatches = true;
  model->append({url(QStringLiteral("a.png")), url(QStringLiteral("b.png"))});
  const FileItem stale = model->rows().at(0);
  FileItem changed = stale;
  changed.bytesBefore += 1;
  model->cancelRow(changed);  // a copy that no longer matches the row
  EXPECT_EQ(statusOf(0), FileStatus::Queued);

  model->cancelRow(stale.id.toString());
  EXPECT_EQ(statusOf(0), FileStatus::Cancelled);
  EXPECT_TRUE(model->isRunning());
  engine.release();
  ASSERT_TRUE(waitForEnd());
  EXPECT_EQ(statusOf(0), FileStatus::Cancelled);
  EXPECT_EQ(statusOf(1), FileStatus::Done);
  EXPECT_TRUE(model->allDone());
}

TEST_F(MainViewModelTest, CancellingTheLastOpenRowEndsTheBatch) {
  FileItem done = rowWith(FileStatus::Done, 1000, 500);
  FileItem open = rowWith(FileStatus::Compressing, 1000, 0);
  model->replaceRows({done, open});
  model->setRunning(true);
  model->cancelRow(open);
  EXPECT_FALSE(model->isRunning());
  EXPECT_TRUE(model->allDone());
  // A final row cannot be cancelled.
  model->cancelRow(model->rows().at(0));
  EXPECT_EQ(model->rows().at(0).status, FileStatus::Done);
}

TEST_F(MainViewModelTest, ClearOnlyWhenNothingRuns) {
  engine.holdBatches = true;
  model->append({url(QStringLiteral("a.png"))});
  model->clear();
  EXPECT_EQ(model->rows().size(), 1);
  model->cancel();
  model->records().ownOutputStamps.insert(QStringLiteral("/x"), OutputStamp{});
  model->setOutputNotice(QStringLiteral("notice"));
  model->setSelection({model->rows().at(0).id.toString(QUuid::WithoutBraces)});
  const int generation = model->batchGeneration();
  model->clear();
  EXPECT_TRUE(model->rows().isEmpty());
  EXPECT_TRUE(model->selection().isEmpty());
  EXPECT_TRUE(model->records().ownOutputStamps.isEmpty());
  EXPECT_EQ(model->view(), MainViewModel::AppView::Empty);
  EXPECT_EQ(model->outputNotice(), QString());
  EXPECT_EQ(model->batchGeneration(), generation + 1);
  engine.release();
}

TEST_F(MainViewModelTest, RemovingRowsDuringABatch) {
  engine.holdBatches = true;
  model->append({url(QStringLiteral("a.png")), url(QStringLiteral("b.png")), url(QStringLiteral("c.png"))});
  const QString a = model->rows().at(0).id.toString();
  const QString b = model->rows().at(1).id.toString();
  const QString c = model->rows().at(2).id.toString();
  model->setSelection({a, c});
  model->removeItems(QStringList{a});
  EXPECT_EQ(model->rows().size(), 2);
  EXPECT_EQ(model->selection(), QStringList{c});
  EXPECT_TRUE(model->isRunning());

  model->removeItems(QStringList{b, c});
  EXPECT_TRUE(model->rows().isEmpty());
  EXPECT_EQ(model->view(), MainViewModel::AppView::Empty);
  EXPECT_FALSE(model->isRunning());
  // The engine batch was not cancelled; its results find no row.
  engine.release();
  ASSERT_TRUE(waitForEngineIdle(1));
  drainEvents(*model);
  EXPECT_TRUE(model->rows().isEmpty());
  EXPECT_FALSE(model->jobHandles().isCancelled(1));
}

TEST_F(MainViewModelTest, RemovingTheLastOpenRowsEndsTheBatch) {
  model->replaceRows({rowWith(FileStatus::Done, 1000, 500), rowWith(FileStatus::Queued, 1000, 0)});
  model->setRunning(true);
  model->removeItems(QStringList{model->rows().at(1).id.toString()});
  EXPECT_FALSE(model->isRunning());
  EXPECT_TRUE(model->allDone());
  EXPECT_EQ(model->displayedPercent(), 50);
}

TEST_F(MainViewModelTest, TheSameFileListedTwiceFinishesBothRows) {
  const QUrl a = url(QStringLiteral("a.png"));
  model->replaceRows({FileItem::make(a), FileItem::make(a)});
  model->setRunning(true);
  model->launchCore(model->rows(), zendrel::OutputMode::copyWithSuffix("-min"), zendrel::CollisionPolicy::overwrite,
                    model->selectedProfile());
  ASSERT_TRUE(waitForEnd());
  EXPECT_EQ(statusOf(0), FileStatus::Done);
  EXPECT_EQ(statusOf(1), FileStatus::Done);
}

TEST_F(MainViewModelTest, RevealGoesToTheFileManager) {
  FileItem done = rowWith(FileStatus::Done, 10, 5);
  done.url = QUrl::fromLocalFile(QStringLiteral("/one/a.png"));
  done.outputPath = QStringLiteral("/one/a-min.png");
  FileItem doneInPlace = rowWith(FileStatus::Done, 10, 5);
  doneInPlace.url = QUrl::fromLocalFile(QStringLiteral("/one/b.png"));
  FileItem failed = rowWith(FileStatus::Error, 10, 0);
  failed.url = QUrl::fromLocalFile(QStringLiteral("/two/c.png"));
  model->replaceRows({done, doneInPlace, failed});

  EXPECT_EQ(model->revealFolders(), QSet<QString>{QStringLiteral("/one")});
  model->revealInFinder();
  ASSERT_EQ(workspace.revealed.size(), 1u);
  EXPECT_EQ(workspace.revealed[0], (QStringList{"/one/a-min.png", "/one/b.png"}));

  model->revealSelected(QStringList{failed.id.toString(), done.id.toString()});
  ASSERT_EQ(workspace.revealed.size(), 2u);
  EXPECT_EQ(workspace.revealed[1], (QStringList{"/one/a-min.png", "/two/c.png"}));  // list order

  // Outputs in two folders: nothing.
  FileItem elsewhere = rowWith(FileStatus::Done, 10, 5);
  elsewhere.url = QUrl::fromLocalFile(QStringLiteral("/two/d.png"));
  model->appendRow(elsewhere);
  EXPECT_EQ(model->revealFolderCount(), 2);
  model->revealInFinder();
  model->revealSelected(QStringList{});
  EXPECT_EQ(workspace.revealed.size(), 2u);
}

// When nothing could show the files (no file manager answered, no folder opened), the user is told so and where
// they are; a reveal that worked says nothing.
TEST_F(MainViewModelTest, ARevealThatShowsNothingSaysWhereTheFilesAre) {
  FileItem done = rowWith(FileStatus::Done, 10, 5);
  done.url = QUrl::fromLocalFile(QStringLiteral("/one/a.png"));
  done.outputPath = QStringLiteral("/one/a-min.png");
  FileItem other = rowWith(FileStatus::Done, 10, 5);
  other.url = QUrl::fromLocalFile(QStringLiteral("/two/b.png"));
  model->replaceRows({done, other});

  model->revealSelected(QStringList{done.id.toString()});
  QTest::qWait(20);
  EXPECT_TRUE(prompter.asked.empty());

  workspace.revealSucceeds = false;
  model->revealSelected(QStringList{done.id.toString(), other.id.toString()});
  ASSERT_TRUE(QTest::qWaitFor([&] { return prompter.asked.size() == 1; }, 2000));
  EXPECT_EQ(prompter.asked[0].title, QStringLiteral("No file manager answered"));
  EXPECT_EQ(prompter.asked[0].message, QStringLiteral("The files are in:\n/one\n/two"));
  EXPECT_EQ(prompter.asked[0].style, Alert::Style::Informational);

  // A model gone before the answer asks nothing.
  model->revealSelected(QStringList{done.id.toString()});
  model.reset();
  QTest::qWait(20);
  EXPECT_EQ(prompter.asked.size(), 1u);
}

TEST_F(MainViewModelTest, ConvertResetsTheRowsAndConvertsBesideTheSources) {
  model->append({url(QStringLiteral("a.png")), url(QStringLiteral("b.jpeg"))});
  ASSERT_TRUE(waitForEnd());
  const int generation = model->batchGeneration();
  engine.script = [](const std::string& p) { return zendrel::FileResult(p, 1000, 1200, "convert:webp", std::nullopt); };
  model->convertTo(static_cast<int>(zendrel::Format::webP));
  EXPECT_EQ(model->batchGeneration(), generation + 1);
  EXPECT_EQ(model->records().convertExtension, QStringLiteral("webp"));
  ASSERT_TRUE(waitForEnd());
  EXPECT_EQ(statusOf(0), FileStatus::Done);
  EXPECT_EQ(model->rows().at(0).outputPath, path(QStringLiteral("a.webp")));
  EXPECT_EQ(model->rows().at(1).outputPath, path(QStringLiteral("b.webp")));
  EXPECT_EQ(model->totalGrownPercent(), 20);
  std::lock_guard lock(engine.mutex());
  ASSERT_EQ(engine.jobs.size(), 2u);
  EXPECT_EQ(engine.jobs[1].output, zendrel::OutputMode::convertTo(zendrel::Format::webP));
}

TEST_F(MainViewModelTest, ConvertRefusesBadTargetsAndAnEmptyList) {
  model->convertTo(static_cast<int>(zendrel::Format::webP));  // empty list: nothing, not even a resolution
  model->setOutputNotice(QStringLiteral("kept"));
  model->convertTo(static_cast<int>(zendrel::Format::webP));
  EXPECT_EQ(model->outputNotice(), QStringLiteral("kept"));
  model->append({url(QStringLiteral("a.png"))});
  ASSERT_TRUE(waitForEnd());
  for (int bad : {-1, static_cast<int>(zendrel::Format::raw), static_cast<int>(zendrel::Format::unknown), 99})
    model->convertTo(bad);
  EXPECT_EQ(model->batchGeneration(), 1);
  EXPECT_EQ(model->records().convertExtension, std::nullopt);
}

TEST_F(MainViewModelTest, RecompressRunsOneRowWithTheChosenProfile) {
  model->append({url(QStringLiteral("a.png")), url(QStringLiteral("b.png"))});
  ASSERT_TRUE(waitForEnd());
  const FileItem other = model->rows().at(1);
  model->recompressRows(QStringList{model->rows().at(0).id.toString()}, QStringLiteral("Social"));
  EXPECT_EQ(model->batchGeneration(), 2);
  EXPECT_EQ(model->rows().at(0).recompressProfileName, QStringLiteral("Social"));
  ASSERT_TRUE(waitForEnd());
  EXPECT_EQ(statusOf(0), FileStatus::Done);
  EXPECT_EQ(model->rows().at(1), other);
  std::lock_guard lock(engine.mutex());
  ASSERT_EQ(engine.jobs.size(), 2u);
  EXPECT_EQ(engine.jobs[1].paths, std::vector<std::string>{path(QStringLiteral("a.png")).toStdString()});
  EXPECT_EQ(engine.jobs[1].profile.name, "Social");
  EXPECT_EQ(engine.jobs[1].profile.formats.jpeg.quality, 72);
}

TEST_F(MainViewModelTest, RecompressIgnoresUnknownRowsAndProfiles) {
  model->append({url(QStringLiteral("a.png"))});
  ASSERT_TRUE(waitForEnd());
  const FileItem before = model->rows().at(0);
  model->recompress(before.id.toString(), QStringLiteral("No such profile"));
  model->recompress(QUuid::createUuid().toString(), QStringLiteral("Social"));
  model->recompress(QStringLiteral("not an id"), QStringLiteral("Social"));
  EXPECT_EQ(model->rows().at(0), before);
  EXPECT_FALSE(model->isRunning());
}

TEST_F(MainViewModelTest, ProfilesListPresetsFirstAndDropStoredPresetNames) {
  engine.storedProfiles = {engine.defaultProfile("Social"), engine.defaultProfile("social"),
                           engine.defaultProfile("Mine"), engine.defaultProfile("Mine")};
  model->reloadProfiles();
  QStringList names;
  for (const QVariant& entry : model->profiles()) names << entry.toMap().value(QStringLiteral("name")).toString();
  EXPECT_EQ(names, (QStringList{"Lossless", "Web light", "Social", "social", "Mine", "Mine"}));

  model->setSelectedProfileName(QStringLiteral("Mine"));
  EXPECT_EQ(model->selectedProfileName(), QStringLiteral("Mine"));
  model->setSelectedProfileName(QStringLiteral("Nobody"));
  EXPECT_EQ(model->selectedProfileName(), QStringLiteral("Mine"));
  model->reloadProfiles();
  EXPECT_EQ(model->selectedProfileName(), QStringLiteral("Mine"));
  engine.storedProfiles.clear();
  model->reloadProfiles();
  EXPECT_EQ(model->selectedProfileName(), QStringLiteral("Lossless"));
}

TEST_F(MainViewModelTest, QuittingCancelsRunningBatchesAndWaitsForThem) {
  engine.perFileDelay = milliseconds(20);
  QList<QUrl> many;
  for (int i = 0; i < 50; ++i) many << url(QStringLiteral("f%1.png").arg(i));
  model->append(many);
  EXPECT_EQ(jobs.count(), 1);
  ASSERT_TRUE(waitUntil([&] { return engine.runningJobs == 1; }));
  EXPECT_TRUE(jobs.cancelAllAndWait(milliseconds(10000)));
  EXPECT_EQ(engine.runningJobs, 0);
  EXPECT_EQ(jobs.count(), 0);
}

TEST_F(MainViewModelTest, OutputsAreOwnWritesUntilTheirResultArrives) {
  engine.holdBatches = true;
  model->append({url(QStringLiteral("a.png"))});
  const QString output = path(QStringLiteral("a-min.png"));
  EXPECT_TRUE(ownWrites.isOwnWrite(output));
  engine.release();
  ASSERT_TRUE(waitForEnd());
  now += std::chrono::seconds(9);
  EXPECT_FALSE(ownWrites.isOwnWrite(output));
}

TEST_F(MainViewModelTest, StoredPreferencesSetTheProfileAndTheThreadBudget) {
  struct Case {
    qint64 stored;
    std::optional<std::uint32_t> budget;
  };
  const Case cases[] = {{0, std::nullopt}, {-3, std::nullopt}, {4, 4u}, {1LL << 40, 0xFFFFFFFFu}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    preferences->setInt(QStringLiteral("zr.pref.adv.threadBudget"), c.stored);
    EXPECT_EQ(model->threadBudget(), c.budget);
  }
  preferences->setString(QStringLiteral("zr.pref.adv.threadBudget"), QStringLiteral("4"));
  EXPECT_EQ(model->threadBudget(), std::nullopt);

  preferences->setString(QStringLiteral("zr.pref.general.defaultProfile"), QStringLiteral("Web light"));
  makeModel();
  EXPECT_EQ(model->selectedProfileName(), QStringLiteral("Web light"));
  preferences->setString(QStringLiteral("zr.pref.general.defaultProfile"), QStringLiteral("Nobody"));
  makeModel();
  EXPECT_EQ(model->selectedProfileName(), QStringLiteral("Lossless"));
}

TEST_F(MainViewModelTest, FinishedRowsAreRecordedOnceWhenTheBatchEnds) {
  engine.script = [](const std::string& p) {
    const QString name = QFileInfo(QString::fromStdString(p)).fileName();
    if (name == QLatin1String("b.png")) return zendrel::FileResult(p, 500, 0, "original", std::nullopt);
    if (name == QLatin1String("c.psd")) return zendrel::FileResult(p, 300, 200, "pngopt", std::nullopt);
    if (name == QLatin1String("d.png")) return zendrel::FileResult(p, 100, 0, "", "failed");
    return zendrel::FileResult(p, 1000, 600, "pngopt", std::nullopt);
  };
  model->append({url(QStringLiteral("a.png")), url(QStringLiteral("b.png")), url(QStringLiteral("c.psd")),
                 url(QStringLiteral("d.png"))});
  ASSERT_TRUE(waitForEnd());
  history->waitForWrites();
  std::lock_guard lock(engine.mutex());
  ASSERT_EQ(engine.history.size(), 2u);
  EXPECT_EQ(engine.history[0].format, "other");
  EXPECT_EQ(engine.history[0].files, 1u);
  EXPECT_EQ(engine.history[1].format, "png");
  EXPECT_EQ(engine.history[1].files, 2u);  // the failed file does not count
  EXPECT_EQ(engine.history[1].bytesBefore, 1500u);
  EXPECT_EQ(engine.history[1].bytesAfter, 1100u);
  EXPECT_EQ(engine.history[0].timestamp, engine.history[1].timestamp);
}

TEST_F(MainViewModelTest, CancelRecordsWhatFinishedBeforeIt) {
  const std::string a = url(QStringLiteral("a.png")).toLocalFile().toStdString();
  model->replaceRows({FileItem::make(QUrl::fromLocalFile(QString::fromStdString(a))),
                      FileItem::make(url(QStringLiteral("b.png")))});
  model->setRunning(true);
  model->markDone(zendrel::FileResult(a, 1000, 400, "pngopt", std::nullopt));
  model->cancel();
  // A file the engine found cancelled is never counted.
  model->markDone(zendrel::FileResult(path(QStringLiteral("b.png")).toStdString(), 0, 0, "cancelled", std::nullopt));
  model->flushHistory();
  history->waitForWrites();
  std::lock_guard lock(engine.mutex());
  ASSERT_EQ(engine.history.size(), 1u);
  EXPECT_EQ(engine.history[0].bytesAfter, 400u);
}

TEST_F(MainViewModelTest, TheOutputChoiceFollowsTheSharedSettingsAndReturnsAfterARoutedBatch) {
  preferences->setString(QStringLiteral("zr.pref.general.defaultOutput"), QStringLiteral("overwrite"));
  BookmarkStore bookmarks(*preferences);
  OutputSettings settings(*preferences, bookmarks, pickers);
  model = std::make_unique<MainViewModel>(MainViewModelServices{engine, prompter, pickers, workspace, *preferences,
                                                                jobs, ownWrites, history.get(), &settings});
  EXPECT_EQ(model->outputText(), QStringLiteral("overwrite"));
  settings.select(OutputChoice::KeepCopy);
  EXPECT_EQ(model->outputText(), QStringLiteral("keepCopy"));

  // A routed in-place batch switched the window to overwrite; when it ends the stored choice returns.
  model->records().outputToRestoreAfterBatch = OutputChoice::KeepCopy;
  model->setOutputChoice(OutputChoice::Overwrite);
  model->append({url(QStringLiteral("a.png"))});
  ASSERT_TRUE(waitForEnd());
  EXPECT_EQ(model->outputChoice(), OutputChoice::KeepCopy);
  EXPECT_EQ(model->records().outputToRestoreAfterBatch, std::nullopt);
  model.reset();
}

TEST_F(MainViewModelTest, QmlBindsToTheModelAndItsRows) {
  QQmlEngine qml;
  QQmlComponent component(&qml);
  component.setData(R"(
    import QtQml
    import Zendrel
    QtObject {
      required property MainViewModel model
      property int rows: model.items.count
      property bool empty: model.view === MainViewModel.Empty
      property string output: model.output
      property int percent: model.displayedPercent
      property var firstProfile: model.profiles[0].displayName
      property int cancelled: FileItemListModel.Cancelled
    })",
                    QUrl());
  std::unique_ptr<QObject> view(
      component.createWithInitialProperties({{QStringLiteral("model"), QVariant::fromValue(model.get())}}));
  ASSERT_TRUE(view) << component.errorString().toStdString();
  EXPECT_TRUE(view->property("empty").toBool());
  EXPECT_EQ(view->property("output").toString(), QStringLiteral("keepCopy"));
  EXPECT_EQ(view->property("firstProfile").toString(), QStringLiteral("Lossless"));
  model->replaceRows({rowWith(FileStatus::Queued, 10, 0)});
  model->setView(MainViewModel::AppView::Results);
  EXPECT_EQ(view->property("rows").toInt(), 1);
  EXPECT_FALSE(view->property("empty").toBool());
  EXPECT_EQ(view->property("cancelled").toInt(), static_cast<int>(FileStatus::Cancelled));
}

TEST(JobHandleRegistry, ACancelBeforeAdoptStopsTheBatchAndOldGenerationsLeave) {
  JobHandleRegistry registry;
  auto early = std::make_shared<testing::FakeJobHandle>();
  registry.cancel(7);
  registry.adopt(early, 7);
  EXPECT_TRUE(early->isCancelled());
  EXPECT_EQ(registry.handleCount(), 0);

  auto six = std::make_shared<testing::FakeJobHandle>();
  auto eight = std::make_shared<testing::FakeJobHandle>();
  registry.adopt(six, 6);
  EXPECT_EQ(registry.handleCount(), 1);
  registry.adopt(eight, 8);
  EXPECT_EQ(registry.handleCount(), 1);  // generation 6 dropped
  registry.cancel(6);
  EXPECT_FALSE(six->isCancelled());
  registry.cancel(8);
  EXPECT_TRUE(eight->isCancelled());
  EXPECT_EQ(registry.handleCount(), 0);
}

}  // namespace
}  // namespace zendrel::app
