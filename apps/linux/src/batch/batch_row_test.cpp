// A run's records of its rows: a result finds its row, savings are recorded once, and Trash copies go only when
// nobody needs them (so that what finished can be recorded and withdrawn before the rest has ended).

#include "batch/batch_row.h"

#include <gtest/gtest.h>

namespace zendrel::app {
namespace {

// Each call makes an item with an id of its own, even for a path used before; the tests tell two
// rows of one file apart by that id alone.
FileItem row(const QString& path) { return FileItem::make(FilePath::fromText(path), 1000); }

// Stands for a copy that succeeded, without touching the disk; the last part of its path is the
// name that namesOf() reads back.
TrashWriter::Result copyOf(const QString& name) {
  TrashWriter::Result copy;
  copy.ok = true;
  copy.trashedPath = QByteArrayLiteral("/trash/files/") + name.toUtf8();
  return copy;
}

QStringList namesOf(const QList<TrashWriter::Result>& copies) {
  QStringList names;
  for (const TrashWriter::Result& copy : copies)
    names << QString::fromUtf8(copy.trashedPath).section(QLatin1Char('/'), -1);
  return names;
}

TEST(BatchRowsTest, EachResultGoesToTheNextRowOfItsSourceStillWaiting) {
  BatchRows rows;
  const FileItem first = row(QStringLiteral("/p/a.png"));
  const FileItem second = row(QStringLiteral("/p/a.png"));  // the same file listed twice
  const FileItem other = row(QStringLiteral("/p/b.png"));
  rows.take(first);
  rows.take(second);
  rows.take(other);
  EXPECT_EQ(rows.ids().size(), 3);
  // Taking a row is not enough for forResult() to find it: expectResult() must have named its
  // source first.
  EXPECT_EQ(rows.forResult(FilePath("/p/a.png")), nullptr) << "no route reports a result for it yet";
  // Routes planned in another order than the rows were taken, one twice.
  rows.expectResult(other.id, other.source);
  rows.expectResult(second.id, second.source);
  // The second row was announced before this one, yet the first result below goes to the first:
  // the order of taking decides, not that of announcing.
  rows.expectResult(first.id, first.source);
  // Announcing a row twice gives it no second turn: once it has an outcome, the next result still
  // goes to the second row.
  rows.expectResult(first.id, first.source);

  BatchRow* found = rows.forResult(FilePath("/p/a.png"));
  ASSERT_TRUE(found);
  EXPECT_EQ(found->item.id, first.id);
  // The outcome is what ends the wait. Looking a row up does not, so a start and a finish reported
  // for one file reach the same record.
  found->outcome = JobOutcome::wrote;
  found = rows.forResult(FilePath("/p/a.png"));
  ASSERT_TRUE(found);
  EXPECT_EQ(found->item.id, second.id);
  found->outcome = JobOutcome::skipped;
  found = rows.forResult(FilePath("/p/a.png"));
  ASSERT_TRUE(found);
  EXPECT_EQ(found->item.id, first.id) << "a late result goes to the first row of its source";
  EXPECT_EQ(rows.forResult(FilePath("/p/c.png")), nullptr);

  // Taken again, a row waits for a result again and keeps its place.
  rows.take(first);
  EXPECT_EQ(rows.forResult(FilePath("/p/a.png"))->item.id, first.id);
  EXPECT_EQ(rows.ids().first(), first.id);

  // True only for a run that has rows, none of them among the given ids.
  EXPECT_FALSE(rows.noneAmong({first.id}));
  EXPECT_TRUE(rows.noneAmong({QUuid::createUuid()}));
  EXPECT_FALSE(BatchRows().noneAmong({})) << "a run without rows has lost none";
}

TEST(BatchRowsTest, SavingsAreRecordedOnceAndLaterOnesInTheNextRecord) {
  BatchRows rows;
  const FileItem a = row(QStringLiteral("/p/a.png"));
  const FileItem b = row(QStringLiteral("/p/b.jpg"));
  rows.take(a).savings << SavingsShare{QStringLiteral("png"), 1000, 600};
  rows.take(b);

  // Taking the savings also empties them from the rows, so a run that records before the program
  // exits and again at its end counts nothing twice.
  const SavingsTally first = rows.takeSavings();
  ASSERT_EQ(first.sortedRows().size(), 1u);
  EXPECT_EQ(first.sortedRows()[0].bytesAfter, 600u);
  EXPECT_TRUE(rows.takeSavings().isEmpty()) << "recorded once";

  rows.find(b.id)->savings << SavingsShare{QStringLiteral("jpeg"), 500, 400};
  // Only the new share may count for this row: 900 bytes after from 1 file, not 600 + 900 = 1500
  // from 2.
  rows.find(a.id)->savings << SavingsShare{QStringLiteral("png"), 1000, 900};  // run again
  const SavingsTally second = rows.takeSavings();
  ASSERT_EQ(second.sortedRows().size(), 2u);
  // The jpeg row was taken second but comes first here, so the tally's order is not that of the
  // rows.
  EXPECT_EQ(second.sortedRows()[0].format, QStringLiteral("jpeg"));
  EXPECT_EQ(second.sortedRows()[1].files, 1u);
  EXPECT_EQ(second.sortedRows()[1].bytesAfter, 900u);
}

TEST(BatchRowsTest, ACopyIsWithdrawnOnlyWhenItsFileWasNotReplaced) {
  BatchRows rows;
  struct Case {
    const char* name;
    // Empty while no result has come; started then tells a file being written from one still in
    // the queue.
    std::optional<JobOutcome> outcome;
    bool started;
  };
  const Case cases[] = {
      {"wrote.png", JobOutcome::wrote, true},   {"optimal.png", JobOutcome::skipped, true},
      {"failed.png", JobOutcome::failed, true}, {"cancelled.png", JobOutcome::cancelled, false},
      {"running.png", std::nullopt, true},      {"waiting.png", std::nullopt, false},
  };
  for (const Case& c : cases) {
    BatchRow& taken = rows.take(row(QStringLiteral("/p/") + QString::fromLatin1(c.name)));
    taken.trashCopies << copyOf(QString::fromLatin1(c.name));
    taken.outcome = c.outcome;
    taken.started = c.started;
  }
  using Waiting = BatchRows::Waiting;
  // Only an outcome other than wrote frees a copy here, and the names come in the order the rows
  // were taken.
  EXPECT_EQ(namesOf(rows.takeUnusedCopies(Waiting::keep)),
            (QStringList{QStringLiteral("optimal.png"), QStringLiteral("failed.png"), QStringLiteral("cancelled.png")}))
      << "a file still waiting or being written keeps its copy";
  EXPECT_TRUE(rows.takeUnusedCopies(Waiting::keep).isEmpty()) << "withdrawn once";
  // The choice made when the program exits early, after the results posted so far have been
  // delivered.
  EXPECT_EQ(namesOf(rows.takeUnusedCopies(Waiting::unstarted)), QStringList{QStringLiteral("waiting.png")})
      << "left behind: a started file may be replacing its original as the program ends";
  // The choice made at a run's end, when none of its tasks is still running.
  EXPECT_EQ(namesOf(rows.takeUnusedCopies(Waiting::all)), QStringList{QStringLiteral("running.png")})
      << "over without a result: nothing replaced it";
  // The copy of wrote.png is never handed out, even here: its file was replaced, so the copy holds
  // the original.
  EXPECT_TRUE(rows.takeUnusedCopies(Waiting::all).isEmpty());
}

// A row run again: the copy of the original its first result replaced is the only one left of that original.
TEST(BatchRowsTest, RunAgainTheCopyOfAReplacedOriginalStaysWhateverTheNewResult) {
  BatchRows rows;
  const FileItem item = row(QStringLiteral("/p/again.png"));
  BatchRow& first = rows.take(item);
  first.trashCopies << copyOf(QStringLiteral("again.png"));
  first.started = true;
  first.outcome = JobOutcome::wrote;
  // Taking the same item again clears started and the outcome, so the old copy must be settled by
  // the earlier result before that is lost.
  BatchRow& second = rows.take(item);
  EXPECT_FALSE(second.started);
  // Skipped would free a copy made for this round, as with optimal.png above; the empty list shows
  // that the earlier copy is not judged by it.
  second.outcome = JobOutcome::skipped;
  EXPECT_TRUE(rows.takeUnusedCopies(BatchRows::Waiting::all).isEmpty());
}

}  // namespace
}  // namespace zendrel::app
