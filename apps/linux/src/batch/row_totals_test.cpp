// The rows' list keeps its look-up indexes and totals as rows come, change and go: after any sequence of changes
// they must say what a walk over the rows says.

#include "batch/file_item_list_model.h"

#include <QFileInfo>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace zendrel::app {
namespace {

// The totals as the rules define them, counted from the rows.
struct Recount {
  int finished = 0;
  int open = 0;
  quint64 before = 0;
  quint64 after = 0;
  QSet<FilePath> folders;

  explicit Recount(const QList<FileItem>& rows) {
    for (const FileItem& row : rows) {
      const bool done = row.status == FileStatus::Done;
      if (done || row.status == FileStatus::Skipped || row.status == FileStatus::Error) ++finished;
      if (row.status == FileStatus::Queued || row.status == FileStatus::Compressing) ++open;
      if (done) {
        before += row.bytesBefore;
        after += row.bytesAfter;
      }
      if (row.output)
        folders.insert(row.output->folder());
      else if (done)
        folders.insert(row.source.folder());
    }
  }
};

void expectMatchesTheRows(const FileItemListModel& model) {
  const QList<FileItem>& rows = model.items();
  const Recount expected(rows);
  const RowTotals& totals = model.totals();
  EXPECT_EQ(totals.finished(), expected.finished);
  EXPECT_EQ(totals.open(), expected.open);
  EXPECT_EQ(totals.bytesBefore(), expected.before);
  EXPECT_EQ(totals.bytesAfter(), expected.after);
  EXPECT_EQ(totals.folders(), expected.folders);
  EXPECT_EQ(totals.folderCount(), expected.folders.size());
  // Every row is found by its id at its place, and by its path in list order; a set of ids gives its rows in list
  // order, whatever order the set holds them in.
  QHash<FilePath, QList<QUuid>> byPath;
  QSet<QUuid> everyOther;
  QList<FileItem> everyOtherRow;
  for (int i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(model.indexOf(rows[i].id), i);
    EXPECT_EQ(model.find(rows[i].id), rows[i]);
    byPath[rows[i].source] << rows[i].id;
    if (i % 2 == 0) {
      everyOther.insert(rows[i].id);
      everyOtherRow << rows[i];
    }
  }
  EXPECT_EQ(model.itemsWith(everyOther), everyOtherRow);
  EXPECT_EQ(model.find(QUuid::createUuid()), std::nullopt);
  for (auto it = byPath.cbegin(); it != byPath.cend(); ++it) EXPECT_EQ(model.idsWithPath(it.key()), it.value());
  EXPECT_EQ(model.indexOf(QUuid::createUuid()), -1);
  EXPECT_TRUE(model.idsWithPath(FilePath("/not/listed.png")).isEmpty());
}

// A row for one of a few files in a few folders (the same file may be listed twice).
FileItem randomRow(std::mt19937& random) {
  std::uniform_int_distribution<int> pick(0, 5);
  FileItem row;
  row.id = QUuid::createUuid();
  row.source = FilePath::fromText(QStringLiteral("/photos/%1/%2.png").arg(pick(random) % 3).arg(pick(random)));
  row.bytesBefore = 1000 + static_cast<quint64>(pick(random)) * 100;
  return row;
}

// What a result, a cancel or a reset does to a row.
void changeRandomly(FileItem& row, std::mt19937& random) {
  std::uniform_int_distribution<int> pick(0, 5);
  row.status = static_cast<FileStatus>(pick(random));
  row.bytesBefore = static_cast<quint64>(pick(random)) * 1000;
  row.bytesAfter = static_cast<quint64>(pick(random)) * 300;
  switch (pick(random) % 3) {
    case 0: row.output.reset(); break;
    case 1: row.output = FilePath::fromText(QStringLiteral("/out/%1/x-min.png").arg(pick(random) % 2)); break;
    default: row.output = row.source; break;
  }
  // Not something the program does, but the list must stay right: the row now names another file.
  if (pick(random) == 5 && pick(random) == 5) row.source = FilePath("/photos/moved.png");
}

TEST(RowTotals, TotalsAndIndexesEqualAWalkOverTheRowsAfterAnySequenceOfChanges) {
  for (const unsigned seed : {1u, 7u, 2024u}) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> operation(0, 11);
    FileItemListModel model;
    for (int step = 0; step < 600; ++step) {
      const int count = model.count();
      const int op = operation(random);
      if (op < 2 || count == 0) {
        model.append(randomRow(random));
      } else if (op == 2) {
        // A group of rows listed at once.
        QList<FileItem> group;
        for (int i = std::uniform_int_distribution<int>(0, 4)(random); i > 0; --i) group << randomRow(random);
        model.append(group);
      } else if (op < 5) {
        // A group of results: some rows changed, one maybe twice; only the rows that changed are told.
        const QList<FileItem> before = model.items();
        QList<FileItem> group;
        for (int i = std::uniform_int_distribution<int>(1, 5)(random); i > 0; --i) {
          FileItem row = model.items().at(std::uniform_int_distribution<int>(0, count - 1)(random));
          changeRandomly(row, random);
          group << row;
        }
        QSignalSpy told(&model, &QAbstractItemModel::dataChanged);
        model.update(group);
        QSet<int> notified;
        for (const QList<QVariant>& change : told)
          for (int row = change.at(0).toModelIndex().row(); row <= change.at(1).toModelIndex().row(); ++row) {
            EXPECT_FALSE(notified.contains(row)) << "told twice";
            notified.insert(row);
          }
        QSet<int> differ;
        for (int row = 0; row < count; ++row)
          if (!(before.at(row) == model.items().at(row))) differ.insert(row);
        EXPECT_EQ(notified, differ);
      } else if (op < 9) {
        const int at = std::uniform_int_distribution<int>(0, count - 1)(random);
        FileItem row = model.items().at(at);
        changeRandomly(row, random);
        model.update(at, row);
      } else if (op < 9) {
        // Rows removed here and there, in several runs.
        const int modulo = std::uniform_int_distribution<int>(2, 7)(random);
        const int rest = std::uniform_int_distribution<int>(0, modulo - 1)(random);
        int position = 0;
        model.removeIf([&](const FileItem&) { return position++ % modulo == rest; });
      } else {
        // Reordered: the same rows shuffled, or an emptied list now and then.
        QList<FileItem> rows = model.items();
        std::shuffle(rows.begin(), rows.end(), random);
        if (step % 5 == 0) rows.clear();
        model.replaceAll(rows);
      }
      expectMatchesTheRows(model);
      if (::testing::Test::HasFailure()) return;
    }
  }
}

TEST(RowTotals, AChangeIsToldOnlyWhenAPublishedTotalMoved) {
  FileItemListModel model;
  QSignalSpy changes(&model, &FileItemListModel::totalsChanged);
  FileItem row;
  row.id = QUuid::createUuid();
  row.source = FilePath("/photos/a.png");
  row.bytesBefore = 1000;
  model.append(row);
  EXPECT_EQ(changes.count(), 0) << "a queued row adds to no published total";

  row.status = FileStatus::Compressing;
  model.update(0, row);
  EXPECT_EQ(changes.count(), 0) << "nor does it starting";

  row.status = FileStatus::Done;
  row.bytesAfter = 400;
  row.output = FilePath("/photos/a-min.png");
  model.update(0, row);
  EXPECT_EQ(changes.count(), 1);
  EXPECT_EQ(model.totals().figures(), (RowTotals::Figures{1, 1000, 400, 1}));

  row.winner = QStringLiteral("pngopt");
  model.update(0, row);
  EXPECT_EQ(changes.count(), 1) << "a new caption moves no total";

  model.removeIf([](const FileItem&) { return true; });
  EXPECT_EQ(changes.count(), 2);
  EXPECT_EQ(model.totals().figures(), RowTotals::Figures{});
}

}  // namespace
}  // namespace zendrel::app
