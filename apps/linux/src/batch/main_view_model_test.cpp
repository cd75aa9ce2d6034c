// The main window's model driven as the program drives it: files dropped into it run as batches through the
// production road (batch runs with their routes) over a fake engine; rows, totals, commands and the history.

#include "batch/main_view_model.h"
#include "platform/files/file_ops.h"

#include <QColor>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>

#include "batch/batch_fixture_test.h"
#include "output/preference_choices.h"
#include "output/preference_keys.h"
#include "test_support/sync_points.h"

namespace zendrel::app {
namespace {

using std::chrono::milliseconds;
using testing::drain;
using testing::waitUntil;

// Each test scripts what the fake engine answers for a file, drops real files into the model,
// waits, and then reads the rows, totals and the jobs the engine received. The script must be in
// place before the drop or convert that uses it, since a batch starts from that call. Tests that
// need a row to stay open set engine.holdBatches first and call engine.release() once they have
// acted on the running batch. Cancelling closes the rows at once while the engine batch lives on,
// so those tests wait with waitForQuiet() rather than waitForEnd().
class MainViewModelTest : public testing::BatchFixture {
 protected:
  // Results by file name; other files shrink to half.
  void results(std::map<QString, zendrel::FileResult> byName) {
    // The script outlives this call, so it holds its own copy of the map; a reference to the
    // parameter would dangle by the time a batch runs.
    engine.script = [byName](const std::string& p) {
      // The engine hands over a full path, but the lookup uses only the file name, case included.
      // Two files of the same name in different folders would get the same result.
      const QString name = QFileInfo(QString::fromStdString(p)).fileName();
      if (const auto found = byName.find(name); found != byName.end()) {
        zendrel::FileResult result = found->second;
        // result() leaves the path empty because it can't know the temporary folder, so the real
        // path is filled in here, on a copy that leaves the map's entry reusable.
        result.path = p;
        return result;
      }
      return zendrel::FileResult(p, 1000, 500, "pngopt", std::nullopt);
    };
  }
  // Builds a result without a path, for use in tables. results() puts the path in when the engine
  // asks; a test that returns such a result from its own script would report an empty path.
  static zendrel::FileResult result(quint64 before, quint64 after, const char* winner,
                                    std::optional<std::string> error = std::nullopt) {
    return zendrel::FileResult("", before, after, winner, std::move(error));
  }
};

// Two counts are checked against each other: doneCount() takes in each row that reached a final
// state, here errors and skips too, while the byte totals add up only rows with status Done.
TEST_F(MainViewModelTest, TotalsCountOnlyDoneRows) {
  struct Case {
    const char* what;
    std::map<QString, zendrel::FileResult> results;
    int doneCount;
    quint64 before, after;
    int percent, grown;
  };
  // First case: b.png failed, so its 800 bytes stay out and 1000 to 500 gives 50 percent. Second:
  // both rows are skipped, so the totals are zero and the percent must not divide by zero. Third:
  // 1000 + 1000 becomes 1500 + 755 = 2255, which is 12.75 percent more, rounded to 13; the saved
  // percent stays 0 instead of going negative.
  const Case cases[] = {
      {"done and error",
       {{"a.png", result(1000, 500, "pngopt")}, {"b.png", result(800, 0, "", "failed")}},
       2,
       1000,
       500,
       50,
       0},
      {"only skipped", {{"a.png", result(1000, 1000, "original")}, {"b.png", result(10, 0, "pngopt")}}, 2, 0, 0, 0, 0},
      {"a grown conversion",
       {{"a.png", result(1000, 1500, "convert:webp")}, {"b.png", result(1000, 755, "pngopt")}},
       2,
       2000,
       2255,
       0,
       13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from an empty list, because rows add up in the totals. clear() works here
    // only because the previous batch has ended.
    model->clear();
    results(c.results);
    drop({file(QStringLiteral("a.png")), file(QStringLiteral("b.png"))});
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(model->doneCount(), c.doneCount);
    EXPECT_EQ(model->totalBytesBefore(), c.before);
    EXPECT_EQ(model->totalBytesAfter(), c.after);
    EXPECT_EQ(model->totalPercent(), c.percent);
    EXPECT_EQ(model->totalGrownPercent(), c.grown);
    // Reads the total by property name, the way QML reaches it, where a number is a double. This
    // also catches a property whose type QVariant can't turn into one.
    EXPECT_EQ(model->property("totalBytesBefore").toDouble(), static_cast<double>(c.before));
  }

  // Open rows count for nothing.
  model->clear();
  // The batch is held, so the row of c.png stays open and must add neither to the count nor to the
  // bytes.
  engine.holdBatches = true;
  drop({file(QStringLiteral("c.png"))});
  ASSERT_TRUE(waitForRunning());
  EXPECT_EQ(model->doneCount(), 0);
  EXPECT_EQ(model->totalBytesBefore(), 0u);
}

// The batch is held until the spies are attached, so they see only the changes that results make,
// not the insertion of the rows. Y.JPG also checks that an upper-case extension is recognised and
// kept in the output's name.
TEST_F(MainViewModelTest, RowRolesAndOnlyTheRowsThatChangedNotified) {
  results({{"Y.JPG", result(1000, 753, " libjpeg-turbo:q82\t")}});
  engine.holdBatches = true;
  drop({file(QStringLiteral("x.png")), file(QStringLiteral("Y.JPG"))});
  const FileItemListModel* items = model->items();
  QSignalSpy changed(items, &QAbstractItemModel::dataChanged);
  QSignalSpy reset(items, &QAbstractItemModel::modelReset);
  QSignalSpy totals(model.get(), &MainViewModel::totalsChanged);
  engine.release();
  ASSERT_TRUE(waitForEnd());
  ASSERT_GE(changed.count(), 1);
  QSet<int> notified;
  // One dataChanged signal may cover a range of rows: argument 0 is its top left index and
  // argument 1 its bottom right. The ranges are flattened into a set, so the test holds whether
  // the model notifies row by row or in one go.
  for (const QList<QVariant>& change : changed)
    for (int row = change.at(0).toModelIndex().row(); row <= change.at(1).toModelIndex().row(); ++row)
      notified.insert(row);
  EXPECT_EQ(notified, (QSet<int>{0, 1}));
  // A reset would make a view rebuild all its delegates and lose its scroll position, so results
  // have to arrive as row changes.
  EXPECT_EQ(reset.count(), 0);
  EXPECT_GE(totals.count(), 1);

  const FileItem second = model->rows().at(1);
  const QHash<int, QByteArray> names = items->roleNames();
  // Roles are looked up by name, as QML delegates do, so the test doesn't depend on the numbers
  // behind them. A misspelt name yields no valid role and an empty value.
  auto value = [&](const char* role) { return items->data(items->index(1), names.key(role)); };
  EXPECT_EQ(value("rowId").toString(), second.id.toString(QUuid::WithoutBraces));
  EXPECT_EQ(value("url").toUrl(), second.source.url());
  EXPECT_EQ(value("displayName").toString(), QStringLiteral("Y.JPG"));
  EXPECT_EQ(value("uiFormat").toString(), QStringLiteral("JPEG"));
  EXPECT_EQ(value("status").toInt(), static_cast<int>(FileStatus::Done));
  EXPECT_EQ(value("bytesBefore").toDouble(), 1000.0);
  EXPECT_EQ(value("bytesAfter").toDouble(), 753.0);
  // The winner is kept exactly as the engine gave it, spaces and tab included; only the caption is
  // made from a trimmed copy.
  EXPECT_EQ(value("winner").toString(), QStringLiteral(" libjpeg-turbo:q82\t"));
  EXPECT_EQ(value("caption").toString(), QStringLiteral("Quality 82"));  // trimmed before describing
  EXPECT_EQ(value("errorMessage").toString(), QString());
  EXPECT_EQ(value("outputPath").toString(), path(QStringLiteral("Y-min.JPG")));
  // 1000 to 753 saves 24.7 percent, which rounds to 25. The grown percent stays 0, since a row has
  // one or the other.
  EXPECT_EQ(value("percentSaved").toInt(), 25);
  EXPECT_EQ(value("percentGrown").toInt(), 0);
  // What the row shows, made from those fields (row_text_test.cpp covers each rule).
  EXPECT_EQ(value("bytesBeforeText").toString(), QStringLiteral("1 KB"));
  EXPECT_EQ(value("percentText").toString(), QStringLiteral("\u221225%"));
  EXPECT_EQ(value("toolText").toString(), QStringLiteral("Quality 82"));
  // 1000 and 753 bytes both read as 1 KB, so the two sizes in this sentence look equal although a
  // quarter was saved. The percentage comes from the exact byte counts, not from the rounded
  // texts.
  EXPECT_EQ(value("spokenText").toString(),
            QStringLiteral("Y.JPG, JPEG, from 1 KB to 1 KB, saved 25 percent, Quality 82"));
  EXPECT_EQ(value("tintFirst").value<QColor>(), QColor("#5B8DEF"));  // JPEG's pair
  EXPECT_EQ(value("tintSecond").value<QColor>(), QColor("#9C5BEF"));
  // Pins the number of roles: adding or removing one has to come with a change here, and with a
  // look at the checks above.
  EXPECT_EQ(names.size(), 23);
  // The empty window's list of formats, by the formats' display names.
  EXPECT_EQ(model->property("acceptedFormatsText").toString(),
            QString::fromUtf8("JPEG · PNG · GIF · WebP · SVG · AVIF · HEIC · JPEG XL"));
}

TEST_F(MainViewModelTest, DisplayedPercentCountsUpUnlessMotionIsReduced) {
  // 1000 to 400 saves 60 percent. The fixture starts with reduced motion on, so the number is
  // there as soon as the batch has ended, and other tests can compare displayedPercent() without
  // waiting.
  results({{"a.png", result(1000, 400, "pngopt")}});
  drop({file(QStringLiteral("a.png"))});
  ASSERT_TRUE(waitForEnd());
  EXPECT_EQ(model->displayedPercent(), 60);  // reduced motion: at once

  // The setting is changed on the same model, which must pick it up for the next count. The clear
  // brings the number back to 0, so the count up to 90 has a known start.
  workspace.reduceMotionValue = false;
  model->clear();
  EXPECT_EQ(model->displayedPercent(), 0);
  results({{"a.png", result(1000, 100, "pngopt")}});
  QList<int> seen;
  QObject::connect(model.get(), &MainViewModel::displayedPercentChanged, model.get(),
                   [&] { seen << model->displayedPercent(); });
  drop({file(QStringLiteral("a.png"))});
  ASSERT_TRUE(waitUntil([&] { return model->displayedPercent() == 90; }));
  // More than one change shows that the number moved in steps. The loop below then checks that it
  // never fell on its way to 90; equal neighbours are allowed.
  ASSERT_GT(seen.size(), 1);
  for (int i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]);
}

TEST_F(MainViewModelTest, ABatchEndsWithErrorSkippedAndDoneRows) {
  results({{"bad.png", result(0, 0, "", "could not read: broken")},
           {"optimal.png", result(1000, 1000, "original")},
           {"a.png", result(1000, 600, "pngopt")}});
  drop({file(QStringLiteral("bad.png")), file(QStringLiteral("optimal.png")), file(QStringLiteral("a.png"))});
  // The view leaves its empty state inside the drop itself, before any result has arrived.
  EXPECT_EQ(model->view(), MainViewModel::AppView::Results);
  ASSERT_TRUE(waitForEnd());

  EXPECT_EQ(statusOf(0), FileStatus::Error);
  EXPECT_EQ(model->rows().at(0).errorMessage, QStringLiteral("could not read: broken"));
  EXPECT_EQ(statusOf(1), FileStatus::Skipped);
  // A skipped row names no output, so commands working on outputs pass it over.
  EXPECT_EQ(model->rows().at(1).output, std::nullopt);
  EXPECT_EQ(statusOf(2), FileStatus::Done);
  EXPECT_EQ(model->rows().at(2).output, FilePath::fromText(path(QStringLiteral("a-min.png"))));
  EXPECT_FALSE(model->isRunning());
  EXPECT_EQ(model->doneCount(), 3);
  // Only a.png counts: 1000 to 600 is 40 percent. Adding the skipped file would give 400 of 2000,
  // or 20.
  EXPECT_EQ(model->displayedPercent(), 40);

  ASSERT_EQ(jobs().size(), 1u);
  // These are the defaults of an untouched window: a copy with the suffix -min, the Lossless
  // profile and no thread limit.
  EXPECT_EQ(jobs()[0].output, zendrel::OutputMode::copyWithSuffix("-min"));
  EXPECT_EQ(jobs()[0].profile.name, "Lossless");
  EXPECT_EQ(jobs()[0].threads, std::nullopt);
}

TEST_F(MainViewModelTest, ResultsDecideTheRowsFinalState) {
  struct Case {
    const char* what;
    zendrel::FileResult result;
    FileStatus status;
  };
  // A larger file is skipped when its winner is an optimiser, and an output size of 0 means
  // nothing was written. An error text that is present but empty counts as no error, so that row
  // is judged by its sizes and is done.
  const Case cases[] = {
      {"smaller", result(1000, 500, "pngopt"), FileStatus::Done},
      {"larger optimisation", result(1000, 1500, "pngopt"), FileStatus::Skipped},
      {"nothing written", result(1000, 0, "pngopt"), FileStatus::Skipped},
      {"cancelled by the engine", result(0, 0, "cancelled"), FileStatus::Skipped},
      {"empty error text", zendrel::FileResult("", 1000, 500, "pngopt", ""), FileStatus::Done},
      {"error", result(1000, 0, "", "failed"), FileStatus::Error},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    model->clear();
    results({{"a.png", c.result}});
    drop({file(QStringLiteral("a.png"))});
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(statusOf(0), c.status);
  }
  // A conversion that grew is done: its winner says it converted.
  results({{"a.png", result(1000, 1500, "convert:webp")}});
  // The row left from the last case ended in an error. Converting starts it afresh, so the old
  // state must not stick.
  model->convertTo(static_cast<int>(zendrel::Format::webP));
  ASSERT_TRUE(waitForEnd());
  EXPECT_EQ(statusOf(0), FileStatus::Done);
}

TEST_F(MainViewModelTest, OutputPathsComeFromTheBatchsOwnModeNotTheWindowsLaterChoice) {
  // Holding the batch makes the order certain: the output choice changes after the batch has begun
  // and before its result arrives.
  engine.holdBatches = true;
  drop({file(QStringLiteral("a.png"))});
  ASSERT_TRUE(waitForRunning());
  // The user switches the window to overwrite while the copy batch runs.
  model->setOutputChoice(OutputChoice::Overwrite);
  engine.release();
  ASSERT_TRUE(waitForEnd());
  // The path ends in -min because the batch keeps the mode it started with. Working it out from
  // the window's present choice would give a.png, a file this batch never wrote.
  EXPECT_EQ(model->rows().at(0).output, FilePath::fromText(path(QStringLiteral("a-min.png"))));
}

TEST_F(MainViewModelTest, KeepBothNeverClaimsAnOutputThatWasThere) {
  preferences->setString(PrefKey::ifExists, rawValue(CollisionPref::KeepBoth));
  const QString kept = path(QStringLiteral("a-min.png"));
  // The usual name is taken before the batch begins, which is what forces the engine to number its
  // copy.
  file(QStringLiteral("a-min.png"), 10);
  engine.script = [this](const std::string& p) {
    // The engine numbers the copy: a-min1.png.
    QFile out(path(QStringLiteral("a-min1.png")));
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("yy");
    return zendrel::FileResult(p, 1000, 2, "pngopt", std::nullopt);
  };
  drop({file(QStringLiteral("a.png"))});
  ASSERT_TRUE(waitForEnd());
  // Keep both settles the collision without a question; a prompt here would mean the stored
  // preference was ignored.
  EXPECT_TRUE(prompter.asked.empty());
  EXPECT_EQ(jobs()[0].onCollision, zendrel::CollisionPolicy::keepBoth);
  EXPECT_EQ(model->rows().at(0).output, FilePath::fromText(path(QStringLiteral("a-min1.png"))));
  // The older a-min.png belongs to the user. Counting it as the model's own output would let later
  // steps treat it as something the app had made.
  EXPECT_FALSE(model->ownOutput(FilePath::fromText(kept)).has_value());
  EXPECT_TRUE(model->ownOutput(FilePath::fromText(path(QStringLiteral("a-min1.png")))).has_value());
}

TEST_F(MainViewModelTest, LateResultsAfterCancelChangeNoRow) {
  engine.holdBatches = true;
  drop({file(QStringLiteral("a.png")), file(QStringLiteral("b.png"))});
  ASSERT_TRUE(waitForRunning());
  model->cancel();
  // The rows turn to cancelled inside the call, while the engine still holds the batch. A late
  // result that reached them would turn them to done.
  EXPECT_EQ(statuses(), (QList<FileStatus>{FileStatus::Cancelled, FileStatus::Cancelled}));
  EXPECT_FALSE(model->isRunning());
  // With both rows cancelled nothing was done, so allDone() is false. A list that mixes done and
  // cancelled rows gives true, as the tests that cancel a single row check.
  EXPECT_FALSE(model->allDone());

  // The engine batch still reports to its end; none of it reaches the rows.
  engine.release();
  // isRunning() is already false, so waiting for the end of the run would prove nothing; the test
  // must wait until the engine batch itself has gone.
  ASSERT_TRUE(waitForQuiet());
  EXPECT_EQ(statuses(), (QList<FileStatus>{FileStatus::Cancelled, FileStatus::Cancelled}));
  EXPECT_FALSE(model->isRunning());
  EXPECT_FALSE(model->allDone());

  // Cancel with nothing running changes nothing.
  model->cancel();
  EXPECT_EQ(statuses(), (QList<FileStatus>{FileStatus::Cancelled, FileStatus::Cancelled}));
  EXPECT_FALSE(model->hasLiveBatches());
}

TEST_F(MainViewModelTest, ACancelledBatchStopsInTheEngine) {
  // The script may run on another thread than the test, so the counter is atomic.
  std::atomic<int> processed{0};
  engine.script = [&processed](const std::string& p) {
    ++processed;
    return zendrel::FileResult(p, 10, 5, "pngopt", std::nullopt);
  };
  engine.holdBatches = true;
  drop({file(QStringLiteral("a.png")), file(QStringLiteral("b.png"))});
  ASSERT_TRUE(waitForRunning());
  model->cancel();
  engine.release();
  ASSERT_TRUE(waitForQuiet());
  EXPECT_EQ(processed, 0) << "the batch's handle was cancelled: the engine processed no file";
  // No file was processed, so the history gets no entry at all rather than one with zero files.
  EXPECT_TRUE(recorded().empty());
}

TEST_F(MainViewModelTest, CancelRecordsWhatFinishedBeforeIt) {
  results({{"f0.png", result(1000, 400, "pngopt")}, {"f1.png", result(1000, 400, "pngopt")}});
  // The third file is long work that only its cancel ends: it is in flight when the cancel comes.
  std::atomic<int> started{0};
  // The current script is copied out first, and the new one captures that copy. Calling
  // engine.script from inside itself would recurse without end.
  const auto script = engine.script;
  engine.script = [&, script](const std::string& p) {
    // started++ gives the value before the increment, so the third call sees 2 and blocks. The
    // first two finish and the cancel always meets a file in flight.
    if (started++ == 2) testing::FakeEngine::workUntilCancelled();
    return script(p);
  };
  QList<FilePath> files;
  for (int i = 0; i < 6; ++i) files << file(QStringLiteral("f%1.png").arg(i));
  drop(files);
  // Two finished rows are certain to come, since only the third call blocks. Cancelling earlier
  // could leave nothing to record.
  ASSERT_TRUE(waitUntil([&] { return model->doneCount() >= 2; }));
  model->cancel();
  ASSERT_TRUE(waitForQuiet());
  const auto entries = recorded();
  ASSERT_EQ(entries.size(), 1u);
  // The rows finished before the cancel, and the file in flight when it came (its row stays cancelled).
  const auto done = static_cast<std::uint64_t>(model->doneCount());
  EXPECT_GE(entries[0].files, done);
  EXPECT_LE(entries[0].files, done + 1);
  EXPECT_LT(entries[0].files, 6u);
  // Scripted and unscripted files alike start at 1000 bytes, so the sum must be 1000 times the
  // file count, whether two or three files were recorded.
  EXPECT_EQ(entries[0].bytesBefore, 1000u * entries[0].files);
}

TEST_F(MainViewModelTest, CancelRowLeavesTheBatchRunningAndIgnoresTheRowsResult) {
  engine.holdBatches = true;
  drop({file(QStringLiteral("a.png")), file(QStringLiteral("b.png"))});
  ASSERT_TRUE(waitForRunning());
  // The engine has the job (a row closed before its route had it would never reach the engine).
  ASSERT_TRUE(waitUntil([this] { return jobs().size() == 1; }));
  // Taken while the row is queued, this copy still equals the row. The one made from it differs by
  // a single byte in bytesBefore, which is enough for cancelRow() to refuse it: a command sent
  // from an outdated view must not hit a row that has moved on.
  const FileItem stale = model->rows().at(0);
  FileItem changed = stale;
  changed.bytesBefore += 1;
  model->cancelRow(changed);  // a copy that no longer matches the row
  EXPECT_EQ(statusOf(0), FileStatus::Queued);

  // The overload that takes an id compares nothing else, so it cancels the row whatever its fields
  // hold.
  model->cancelRow(stale.id.toString());
  EXPECT_EQ(statusOf(0), FileStatus::Cancelled);
  // b.png is still open, so the batch goes on. Only closing the last open row ends it.
  EXPECT_TRUE(model->isRunning());
  engine.release();
  ASSERT_TRUE(waitForEnd());
  EXPECT_EQ(statusOf(0), FileStatus::Cancelled);
  EXPECT_EQ(statusOf(1), FileStatus::Done);
  EXPECT_TRUE(model->allDone());
  // The cancelled row's file was written all the same: it is recorded.
  ASSERT_EQ(recorded().size(), 1u);
  EXPECT_EQ(recorded()[0].files, 2u);
}

TEST_F(MainViewModelTest, CancellingOrRemovingTheLastOpenRowEndsTheBatch) {
  // Both ways of closing a row must end the batch, so the same steps run once with a cancel and
  // once with a removal.
  for (const bool remove : {false, true}) {
    SCOPED_TRACE(remove ? "remove" : "cancel");
    model->clear();
    // The previous pass turned holding on, and the first batch of this pass has to run to its end
    // to leave a done row.
    engine.holdBatches = false;
    results({{"a.png", result(1000, 500, "pngopt")}});
    drop({file(QStringLiteral("a.png"))});
    ASSERT_TRUE(waitForEnd());
    engine.holdBatches = true;
    drop({file(QStringLiteral("b.png"))});
    ASSERT_TRUE(waitForRunning());
    // New rows go to the end of the list, so b.png is at index 1, behind the finished a.png.
    const FileItem open = model->rows().at(1);
    if (remove)
      model->removeItems(QStringList{open.id.toString()});
    else
      model->cancelRow(open);
    EXPECT_FALSE(model->isRunning());
    EXPECT_TRUE(model->allDone());
    // a.png alone counts, 1000 to 500, whether the row of b.png was cancelled or removed.
    EXPECT_EQ(model->displayedPercent(), 50);
    // A final row cannot be cancelled.
    model->cancelRow(model->rows().at(0));
    EXPECT_EQ(statusOf(0), FileStatus::Done);
    engine.release();
    // The engine batch outlives its rows; leaving it alive would let it run into the next pass.
    ASSERT_TRUE(waitForQuiet());
  }
}

TEST_F(MainViewModelTest, ClearOnlyWhenNothingRuns) {
  // The engine has to write real files here, so that there is an output on disk for ownOutput() to
  // know.
  engineWritesOutputs();
  drop({file(QStringLiteral("a.png"))});
  ASSERT_TRUE(waitForEnd());
  ASSERT_TRUE(model->ownOutput(FilePath::fromText(path(QStringLiteral("a-min.png")))).has_value());
  engine.holdBatches = true;
  drop({file(QStringLiteral("b.png"))});
  ASSERT_TRUE(waitForRunning());
  // Ignored while a batch runs: both rows stay, the finished one too.
  model->clear();
  EXPECT_EQ(model->rows().size(), 2);
  // Cancelling ends the run for the window at once, so the next clear() is accepted without
  // waiting for the engine to let go.
  model->cancel();
  model->setSelection({model->rows().at(0).id.toString(QUuid::WithoutBraces)});
  model->clear();
  EXPECT_TRUE(model->rows().isEmpty());
  EXPECT_TRUE(model->selection().isEmpty());
  EXPECT_FALSE(model->ownOutput(FilePath::fromText(path(QStringLiteral("a-min.png")))).has_value())
      << "Clear forgets the outputs";
  EXPECT_EQ(model->view(), MainViewModel::AppView::Empty);
  EXPECT_EQ(model->outputNotice(), QString());
}

TEST_F(MainViewModelTest, RemovingRowsDuringABatch) {
  std::atomic<int> processed{0};
  engine.script = [&processed](const std::string& p) {
    ++processed;
    return zendrel::FileResult(p, 10, 5, "pngopt", std::nullopt);
  };
  engine.holdBatches = true;
  drop({file(QStringLiteral("a.png")), file(QStringLiteral("b.png")), file(QStringLiteral("c.png"))});
  ASSERT_TRUE(waitForRunning());
  // The ids are taken before anything is removed, because indexes shift with each removal.
  const QString a = model->rows().at(0).id.toString();
  const QString b = model->rows().at(1).id.toString();
  const QString c = model->rows().at(2).id.toString();
  model->setSelection({a, c});
  model->removeItems(QStringList{a});
  EXPECT_EQ(model->rows().size(), 2);
  // A removed row leaves the selection too, while c stays selected. A stale id would make later
  // commands on the selection name a row that no longer exists.
  EXPECT_EQ(model->selection(), QStringList{c});
  EXPECT_TRUE(model->isRunning());

  // Removing the last rows ends the batch and empties the window in the same call, with no wait
  // for the engine.
  model->removeItems(QStringList{b, c});
  EXPECT_TRUE(model->rows().isEmpty());
  EXPECT_EQ(model->view(), MainViewModel::AppView::Empty);
  EXPECT_FALSE(model->isRunning());
  // Nothing of the batch can be seen any more: it is cancelled and writes nothing.
  engine.release();
  ASSERT_TRUE(waitForQuiet());
  EXPECT_TRUE(model->rows().isEmpty());
  EXPECT_EQ(processed, 0);
}

TEST_F(MainViewModelTest, RevealGoesToTheFileManager) {
  results({{"c.png", result(10, 0, "", "failed")}});
  drop({file(QStringLiteral("one/a.png")), file(QStringLiteral("two/c.png"))});
  ASSERT_TRUE(waitForEnd());
  const FileItem done = model->rows().at(0);
  const FileItem failed = model->rows().at(1);
  const QString one = path(QStringLiteral("one"));

  // Only rows with an output give a folder. The failed c.png has none, so "two" is missing and a
  // single folder remains to be shown.
  EXPECT_EQ(model->revealFolders(), QSet<FilePath>{FilePath::fromText(one)});
  model->revealInFinder();
  ASSERT_EQ(workspace.revealed.size(), 1u);
  EXPECT_EQ(workspace.revealed[0], QList<FilePath>{FilePath::fromText(one + QStringLiteral("/a-min.png"))});

  // The ids are given in reverse order, yet the files come out in the order of the list. A row
  // without an output is shown by its source.
  model->revealSelected(QStringList{failed.id.toString(), done.id.toString()});
  ASSERT_EQ(workspace.revealed.size(), 2u);
  EXPECT_EQ(workspace.revealed[1],
            (QList<FilePath>{FilePath::fromText(one + QStringLiteral("/a-min.png")), failed.source}));  // list order

  // Outputs in two folders: nothing.
  drop({file(QStringLiteral("two/d.png"))});
  ASSERT_TRUE(waitForEnd());
  EXPECT_EQ(model->revealFolderCount(), 2);
  model->revealInFinder();
  model->revealSelected(QStringList{});
  EXPECT_EQ(workspace.revealed.size(), 2u);
}

// Show in File Manager names the files by their bytes: the output in "caf\xE9", never the name its text spells, which
// is its twin's in "caf\uFFFD" (another folder, or none).
TEST_F(MainViewModelTest, ARevealNamesTheFilesByTheirBytes) {
  engineWritesOutputs();
  // The raw mkdir() below creates one level only and needs its parent to exist; the fixture's
  // file() isn't used in this test.
  ASSERT_TRUE(QDir().mkpath(path(QString())));
  // The byte E9 on its own isn't valid UTF-8, so no text spells this name. The path is built from
  // bytes, and a trip through QString would swap that byte for the replacement character.
  const FilePath folder = FilePath::fromText(path(QString())).child("caf\xe9");
  ASSERT_EQ(::mkdir(folder.data(), 0700), 0);
  {
    QFile source;
    // QFile takes names as text, so the file is opened by its bytes and QFile gets the descriptor.
    // AutoCloseHandle makes it the owner, and leaving the block writes out and closes the file
    // before the drop reads it.
    const int fd = ::open(folder.child("a.png").data(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_TRUE(source.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
    source.write(QByteArray(1000, 'x'));
  }
  drop({folder.child("a.png")});
  ASSERT_TRUE(waitForEnd());
  ASSERT_EQ(statusOf(0), FileStatus::Done);
  model->revealInFinder();
  model->revealSelected(QStringList{model->rows().at(0).id.toString()});
  ASSERT_EQ(workspace.revealed.size(), 2u);
  EXPECT_EQ(workspace.revealed[0], QList<FilePath>{folder.child("a-min.png")});
  EXPECT_EQ(workspace.revealed[1], QList<FilePath>{folder.child("a-min.png")});
  // The folder's name exists only as bytes, so it is removed through its FilePath here rather than
  // left to a cleanup that may work with text.
  files::removeTree(folder);
}

// When nothing could show the files (no file manager answered, no folder opened), the user is told so and where
// they are; a reveal that worked says nothing.
TEST_F(MainViewModelTest, ARevealThatShowsNothingSaysWhereTheFilesAre) {
  drop({file(QStringLiteral("one/a.png")), file(QStringLiteral("two/b.png"))});
  ASSERT_TRUE(waitForEnd());
  const FileItem done = model->rows().at(0);
  const FileItem other = model->rows().at(1);

  model->revealSelected(QStringList{done.id.toString()});
  // The answer comes later than the call. Checking for a prompt before it has arrived would pass
  // even if a success did raise one.
  ASSERT_TRUE(QTest::qWaitFor([&] { return workspace.revealsAnswered == 1; }, zendrel_test::kPatienceMs));
  EXPECT_TRUE(prompter.asked.empty());

  workspace.revealSucceeds = false;
  // The two outputs lie in different folders, and the message has to name both, one to a line in
  // list order.
  model->revealSelected(QStringList{done.id.toString(), other.id.toString()});
  ASSERT_TRUE(QTest::qWaitFor([&] { return prompter.asked.size() == 1; }, zendrel_test::kPatienceMs));
  EXPECT_EQ(prompter.asked[0].title, QStringLiteral("No file manager answered"));
  EXPECT_EQ(prompter.asked[0].message, QStringLiteral("The files are in:\n") + path(QStringLiteral("one")) +
                                           QStringLiteral("\n") + path(QStringLiteral("two")));
  EXPECT_EQ(prompter.asked[0].style, Alert::Style::Informational);

  // A model gone before the answer asks nothing.
  model->revealSelected(QStringList{done.id.toString()});
  // The model goes while its third reveal is unanswered. The answer must still arrive without
  // touching the destroyed model; the count of 3 shows that it came, and the unchanged number of
  // prompts that it was dropped.
  model.reset();
  ASSERT_TRUE(QTest::qWaitFor([&] { return workspace.revealsAnswered == 3; }, zendrel_test::kPatienceMs));
  EXPECT_EQ(prompter.asked.size(), 1u);
}

TEST_F(MainViewModelTest, ConvertResetsTheRowsAndConvertsBesideTheSources) {
  drop({file(QStringLiteral("a.png")), file(QStringLiteral("b.jpeg"))});
  ASSERT_TRUE(waitForEnd());
  // Replaced after the first batch has ended, so only the conversion gets these results. Each file
  // goes from 1000 to 1200, which makes the total 20 percent larger.
  engine.script = [](const std::string& p) { return zendrel::FileResult(p, 1000, 1200, "convert:webp", std::nullopt); };
  model->convertTo(static_cast<int>(zendrel::Format::webP));
  ASSERT_TRUE(waitForEnd());
  EXPECT_EQ(statusOf(0), FileStatus::Done);
  // A converted file takes the new extension and no -min suffix, since its name already differs
  // from the source's.
  EXPECT_EQ(model->rows().at(0).output, FilePath::fromText(path(QStringLiteral("a.webp"))));
  EXPECT_EQ(model->rows().at(1).output, FilePath::fromText(path(QStringLiteral("b.webp"))));
  EXPECT_EQ(model->totalGrownPercent(), 20);
  // One job for the drop and one for the conversion, which takes both rows together.
  ASSERT_EQ(jobs().size(), 2u);
  EXPECT_EQ(jobs()[1].output, zendrel::OutputMode::convertTo(zendrel::Format::webP));
}

TEST_F(MainViewModelTest, ConvertRefusesBadTargetsAndAnEmptyList) {
  // An unusable output folder leaves a notice; an empty list converts nothing, not even a resolution.
  model->setOutputChoice(OutputChoice::Folder);
  drop({file(QStringLiteral("a.png"))});
  ASSERT_TRUE(waitForEnd());
  // The notice is kept as a marker: had the conversion of the empty list looked at the output
  // folder again, it could have changed or cleared this text.
  const QString notice = model->outputNotice();
  ASSERT_FALSE(notice.isEmpty());
  model->removeItems(QStringList{model->rows().at(0).id.toString()});
  ASSERT_TRUE(waitForQuiet());
  model->convertTo(static_cast<int>(zendrel::Format::webP));
  EXPECT_EQ(model->outputNotice(), notice);
  EXPECT_FALSE(model->hasLiveBatches());

  model->setOutputChoice(OutputChoice::KeepCopy);
  drop({file(QStringLiteral("a.png"))});
  ASSERT_TRUE(waitForEnd());
  // Two values lie outside the enumeration and two are formats that can't be written. The argument
  // is a plain int, so the model has to check it before using it as a format.
  for (int bad : {-1, static_cast<int>(zendrel::Format::raw), static_cast<int>(zendrel::Format::unknown), 99})
    model->convertTo(bad);
  // A command that begins a batch lists it inside the call.
  EXPECT_EQ(model->liveBatchCount(), 0);
  drain();
  EXPECT_FALSE(model->hasLiveBatches());
  // Both jobs come from the two drops; none of the refused conversions reached the engine.
  EXPECT_EQ(jobs().size(), 2u);
}

TEST_F(MainViewModelTest, RecompressRunsOneRowWithTheChosenProfile) {
  drop({file(QStringLiteral("a.png")), file(QStringLiteral("b.png"))});
  ASSERT_TRUE(waitForEnd());
  // A full copy of the untouched row, compared field by field later, so that any side effect on it
  // shows up.
  const FileItem other = model->rows().at(1);
  model->recompressRows(QStringList{model->rows().at(0).id.toString()}, QStringLiteral("Social"));
  ASSERT_TRUE(waitForEnd());
  EXPECT_EQ(model->rows().at(0).recompressProfileName, QStringLiteral("Social"));
  EXPECT_EQ(statusOf(0), FileStatus::Done);
  EXPECT_EQ(model->rows().at(1), other);
  ASSERT_EQ(jobs().size(), 2u);
  // The job names the one chosen source, not its -min copy, so quality isn't lost twice.
  EXPECT_EQ(jobs()[1].paths, std::vector<std::string>{path(QStringLiteral("a.png")).toStdString()});
  EXPECT_EQ(jobs()[1].profile.name, "Social");
  EXPECT_EQ(jobs()[1].profile.formats.jpeg.quality, 72);
}

TEST_F(MainViewModelTest, RecompressIgnoresUnknownRowsAndProfiles) {
  drop({file(QStringLiteral("a.png"))});
  ASSERT_TRUE(waitForEnd());
  const FileItem before = model->rows().at(0);
  // A known row with an unknown profile, an unknown row with a known profile, and a text that is
  // no id: each alone must stop the command before the row is reset.
  model->recompress(before.id.toString(), QStringLiteral("No such profile"));
  model->recompress(QUuid::createUuid().toString(), QStringLiteral("Social"));
  model->recompress(QStringLiteral("not an id"), QStringLiteral("Social"));
  // A command that begins a batch lists it inside the call.
  EXPECT_EQ(model->liveBatchCount(), 0);
  drain();
  // Comparing the whole row also shows that no profile name was noted on it by a refused command.
  EXPECT_EQ(model->rows().at(0), before);
  EXPECT_FALSE(model->isRunning());
}

TEST_F(MainViewModelTest, ProfilesListPresetsFirstAndDropStoredPresetNames) {
  // Names are compared exactly: the stored "Social" gives way to the preset, while "social" stays.
  // Stored profiles that share a name with each other are both kept.
  engine.storedProfiles = {engine.defaultProfile("Social"), engine.defaultProfile("social"),
                           engine.defaultProfile("Mine"), engine.defaultProfile("Mine")};
  model->reloadProfiles();
  QStringList names;
  for (const QVariant& entry : model->profiles()) names << entry.toMap().value(QStringLiteral("name")).toString();
  EXPECT_EQ(names, (QStringList{"Lossless", "Web light", "Social", "social", "Mine", "Mine"}));

  model->setSelectedProfileName(QStringLiteral("Mine"));
  EXPECT_EQ(model->selectedProfileName(), QStringLiteral("Mine"));
  // A name that isn't in the list leaves the selection as it was.
  model->setSelectedProfileName(QStringLiteral("Nobody"));
  EXPECT_EQ(model->selectedProfileName(), QStringLiteral("Mine"));
  model->reloadProfiles();
  EXPECT_EQ(model->selectedProfileName(), QStringLiteral("Mine"));
  // The selected profile has now gone from the store, so the reload falls back to Lossless instead
  // of keeping a name that nothing answers to.
  engine.storedProfiles.clear();
  model->reloadProfiles();
  EXPECT_EQ(model->selectedProfileName(), QStringLiteral("Lossless"));
}

TEST_F(MainViewModelTest, DragTitleCountsTheDraggedItems) {
  const struct {
    int count;
    const char* title;
    const char* spoken;
  } cases[] = {{1, "Drop 1 image to compress", "Drop 1 images to compress"},
               {0, "Drop images to compress", "Drop 0 images to compress"},
               {-2, "Drop images to compress", "Drop 0 images to compress"},
               {3, "Drop 3 images to compress", "Drop 3 images to compress"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    model->setDragCount(c.count);
    EXPECT_EQ(model->dragTitle(), QLatin1String(c.title));
    EXPECT_EQ(model->dragSpokenTitle(), QLatin1String(c.spoken));
  }
}

TEST_F(MainViewModelTest, SelectedProfileIsLossyFollowsTheSelection) {
  // The signal is found through the property, because a QML binding listens to whichever signal
  // the property names.
  const QMetaProperty lossy =
      model->metaObject()->property(model->metaObject()->indexOfProperty("selectedProfileIsLossy"));
  ASSERT_TRUE(lossy.hasNotifySignal());
  QSignalSpy changes(model.get(), lossy.notifySignal());
  model->setSelectedProfileName(QStringLiteral("Lossless"));
  EXPECT_FALSE(model->selectedProfileIsLossy());
  model->setSelectedProfileName(QStringLiteral("Web light"));
  EXPECT_TRUE(model->selectedProfileIsLossy());
  // Lossless was selected already, so choosing it again must not notify; the one change comes from
  // Web light.
  EXPECT_EQ(changes.count(), 1);
}

TEST_F(MainViewModelTest, QuittingCancelsRunningBatchesAndWaitsForThem) {
  // Each file is long work that only its cancel ends.
  engine.script = [](const std::string& p) {
    testing::FakeEngine::workUntilCancelled();
    return zendrel::FileResult(p, 0, 0, "cancelled", std::nullopt);
  };
  QList<FilePath> many;
  for (int i = 0; i < 50; ++i) many << file(QStringLiteral("f%1.png").arg(i));
  drop(many);
  // The batch runs as a task of the runner (its first step may already have ended: counted once its engine job runs).
  ASSERT_TRUE(waitUntil([&] { return engine.runningJobs == 1; }));
  // The 50 files count as one task, since the runner keeps batches and not files.
  EXPECT_EQ(running.count(), 1);
  // True means that all of it ended within the time given. Both counts are read right after it,
  // with no further waiting, because quitting can't wait again.
  EXPECT_TRUE(running.cancelAllAndWait(zendrel_test::kPatience));
  EXPECT_EQ(engine.runningJobs, 0);
  EXPECT_EQ(running.count(), 0);
}

TEST_F(MainViewModelTest, OutputsAreOwnWritesUntilTheirResultArrives) {
  engine.holdBatches = true;
  drop({file(QStringLiteral("a.png"))});
  ASSERT_TRUE(waitUntil([this] { return engine.runningJobs == 1; }));
  const QString output = path(QStringLiteral("a-min.png"));
  // The fake clock jumps five minutes with the batch still held: while the result is pending, the
  // claim on the output must not run out, however long the file takes.
  clock.now += std::chrono::minutes(5);
  EXPECT_TRUE(ownWrites.isOwnWrite(output));
  engine.release();
  ASSERT_TRUE(waitForEnd());
  // Once the result is in, the claim lasts only a short while, and nine seconds are enough to end
  // it. From then on a change to that file counts as somebody else's.
  clock.now += std::chrono::seconds(9);
  EXPECT_FALSE(ownWrites.isOwnWrite(output));
}

TEST_F(MainViewModelTest, StoredPreferencesSetTheProfileAndTheThreadBudget) {
  struct Case {
    qint64 stored;
    std::optional<std::uint32_t> budget;
  };
  // Zero and negative values mean no limit. 1 << 40 doesn't fit 32 bits and is held at the largest
  // value; plain truncation would turn it into 0.
  const Case cases[] = {{0, std::nullopt}, {-3, std::nullopt}, {4, 4u}, {1LL << 40, 0xFFFFFFFFu}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    model->clear();
    // The budget is changed on a live model and must reach the next job, so it is read per batch
    // and not once at the start.
    preferences->setInt(PrefKey::threadBudget, c.stored);
    drop({file(QStringLiteral("a.png"))});
    ASSERT_TRUE(waitForEnd());
    EXPECT_EQ(jobs().back().threads, c.budget);
  }

  preferences->setString(PrefKey::defaultProfile, QStringLiteral("Web light"));
  // The default profile is read when the model is made, so a new model is needed to see it. An
  // unknown stored name falls back to Lossless.
  makeModel();
  EXPECT_EQ(model->selectedProfileName(), QStringLiteral("Web light"));
  preferences->setString(PrefKey::defaultProfile, QStringLiteral("Nobody"));
  makeModel();
  EXPECT_EQ(model->selectedProfileName(), QStringLiteral("Lossless"));
}

TEST_F(MainViewModelTest, FinishedRowsAreRecordedOnceWhenTheBatchEnds) {
  results({{"b.png", result(500, 0, "original")},
           {"c.psd", result(300, 200, "pngopt")},
           {"d.png", result(100, 0, "", "failed")},
           {"a.png", result(1000, 600, "pngopt")}});
  // Hands the files to intake() already expanded, instead of going through the drop.
  model->intake(ServiceProvider::expand(
      {file(QStringLiteral("a.png")), file(QStringLiteral("b.png")), file(QStringLiteral("d.png"))}));
  ASSERT_TRUE(waitForEnd());
  const auto entries = recorded();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].format, "png");
  EXPECT_EQ(entries[0].files, 2u);  // the failed file does not count
  // a.png and b.png give 1000 + 500.
  EXPECT_EQ(entries[0].bytesBefore, 1500u);
  // b.png was skipped and keeps its size, so it adds 500 and not the 0 in its result: 600 + 500.
  EXPECT_EQ(entries[0].bytesAfter, 1100u);
}

TEST_F(MainViewModelTest, TheOutputChoiceFollowsTheSharedSettings) {
  preferences->setString(PrefKey::defaultOutput, QStringLiteral("overwrite"));
  // The settings take up the stored choice when they are made, so they are rebuilt after the
  // preference is set, and the model after them so that it uses the new object.
  settings = std::make_unique<OutputSettings>(*preferences, *bookmarks, pickers);
  makeModel();
  EXPECT_EQ(model->outputText(), QStringLiteral("overwrite"));
  // Changed on the shared settings and not through the model, which must follow without being
  // rebuilt.
  settings->select(OutputChoice::KeepCopy);
  EXPECT_EQ(model->outputText(), QStringLiteral("keepCopy"));
}

TEST_F(MainViewModelTest, ADropIsExpandedOffTheUiThreadAndRunsWithTheOutputShownWhenItCame) {
  const QString folder = path(QStringLiteral("dropped"));
  file(QStringLiteral("dropped/a.png"));
  file(QStringLiteral("dropped/notes.txt"));
  file(QStringLiteral("dropped/.hidden.png"));
  // Of all this only a.png may become a row: the walk leaves out the text file and the hidden one,
  // and a web address is no local file.
  model->append({FilePath::fromText(folder), FilePath::fromUrl(QUrl(QStringLiteral("https://example.org/b.png")))});
  EXPECT_TRUE(model->rows().isEmpty()) << "nothing is listed before the walk ends";
  // The choice changes while the walk is still under way. The job must carry the copy mode that
  // was shown at the time of the drop, or a source could be overwritten without the user having
  // asked for it.
  model->setOutputChoice(OutputChoice::Overwrite);
  ASSERT_TRUE(waitForEnd());
  ASSERT_EQ(model->rows().size(), 1);
  EXPECT_EQ(model->rows().at(0).displayName, QStringLiteral("a.png"));
  EXPECT_EQ(jobs()[0].output.kind(), zendrel::OutputMode::Case::copyWithSuffix);
}

TEST_F(MainViewModelTest, QmlBindsToTheModelAndItsRows) {
  QQmlEngine qml;
  QQmlComponent component(&qml);
  // The properties are bindings, so they follow the model's signals. A missing notify signal would
  // leave them at their first value, and a type or enum not registered with QML would fail the
  // creation.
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
      property int cancelled: FileStatus.Cancelled
    })",
                    QUrl());
  // The model is a required property, so it has to be given at creation; setting it afterwards
  // would be too late.
  std::unique_ptr<QObject> view(
      component.createWithInitialProperties({{QStringLiteral("model"), QVariant::fromValue(model.get())}}));
  ASSERT_TRUE(view) << component.errorString().toStdString();
  EXPECT_TRUE(view->property("empty").toBool());
  EXPECT_EQ(view->property("output").toString(), QStringLiteral("keepCopy"));
  EXPECT_EQ(view->property("firstProfile").toString(), QStringLiteral("Lossless"));
  engine.holdBatches = true;
  drop({file(QStringLiteral("a.png"))});
  // Read straight after the drop, with no wait: the row is listed and the bindings have run inside
  // the call.
  EXPECT_EQ(view->property("rows").toInt(), 1);
  EXPECT_FALSE(view->property("empty").toBool());
  EXPECT_EQ(view->property("cancelled").toInt(), static_cast<int>(FileStatus::Cancelled));
}

}  // namespace
}  // namespace zendrel::app
