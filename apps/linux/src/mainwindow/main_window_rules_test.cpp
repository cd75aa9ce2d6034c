// The main window's rules that are not layout: the pill rows, the chip's first-that-fits choice, the list
// selection and the drop filter.
#include <gtest/gtest.h>

#include <QStandardItemModel>
#include <functional>
#include <vector>

#include "engine.h"
#include "list_selection.h"
#include "mainwindow/chip_fit.h"
#include "mainwindow/file_drop.h"
#include "mainwindow/pill_flow.h"
#include "platform/files/native_path.h"

namespace zendrel::app {
namespace {

using Rows = std::vector<std::vector<int>>;

// Keeps just the grouping of each row, so the first test compares indices alone; the measured
// widths and heights are covered by the test after it.
Rows indicesOf(const std::vector<PillRow>& rows) {
  Rows out;
  for (const PillRow& row : rows) out.push_back(row.indices);
  return out;
}

TEST(PillFlowTest, BreaksRowsWhereTheNextPillWouldPassTheEdge) {
  const std::vector<QSizeF> pills{{60, 20}, {80, 24}, {50, 20}, {200, 22}, {30, 20}};
  struct Case {
    std::optional<qreal> width;
    Rows rows;
  };
  // The same five pills run against each width. At 146.9 the first row breaks after pill 0, which
  // lets pills 1 and 2 share a row: an early break changes what fits later.
  const Case cases[] = {
      {std::nullopt, {{0, 1, 2, 3, 4}}},
      {147, {{0, 1}, {2}, {3}, {4}}},    // 60 + 7 + 80 = 147 fits exactly; + 7 + 50 does not
      {146.9, {{0}, {1, 2}, {3}, {4}}},  // 80 + 7 + 50 = 137
      {100, {{0}, {1}, {2}, {3}, {4}}},  // the 200-wide pill stands alone, no empty row before it
      {1000, {{0, 1, 2, 3, 4}}},
  };
  for (const Case& c : cases) {
    // In the failure trace -1 stands for the case without a width.
    SCOPED_TRACE(c.width ? c.width.value() : -1);
    EXPECT_EQ(indicesOf(pillRows(pills, 7, c.width)), c.rows);
  }
  // No pills give no rows at all, not one empty row, so the measured size has no height and no
  // spacing.
  EXPECT_TRUE(pillRows({}, 7, 100.0).empty());
  EXPECT_EQ(pillSizeThatFits({}, 7, 100.0), QSizeF(0, 0));
}

TEST(PillFlowTest, CentresEveryRowAndEachPillInItsRow) {
  const std::vector<QSizeF> pills{{60, 20}, {80, 24}, {50, 20}, {200, 22}};
  // Rows at width 150: [60 80] (147 wide, 24 high), [50] (20 high), [200] (overflows, 22 high).
  EXPECT_EQ(pillSizeThatFits(pills, 7, 150.0), QSizeF(200, 24 + 20 + 22 + 2 * 7));
  // The bounds are 80 high, which is exactly the height measured above. pillPlace() reads their
  // left, top and width, so another height would not move the pills.
  const auto origins = pillPlace(pills, 7, QRectF(10, 5, 150, 80));
  ASSERT_EQ(origins.size(), 4u);
  EXPECT_EQ(origins[0], QPointF(10 + 1.5, 5 + 2));  // (150 - 147) / 2; (24 - 20) / 2 down
  // 67 is the first pill's 60 plus the spacing of 7. This pill is the tallest of its row and gets
  // no vertical offset.
  EXPECT_EQ(origins[1], QPointF(10 + 1.5 + 67, 5));
  // 31 is the first row's 24 plus 7; the next row starts at 31 + 20 + 7 = 58.
  EXPECT_EQ(origins[2], QPointF(10 + 50, 5 + 31));  // alone: (150 - 50) / 2
  EXPECT_EQ(origins[3], QPointF(10 - 25, 5 + 58));  // wider than the bounds: centred, overhanging both sides
}

TEST(ChipFitTest, TakesTheFirstThatFitsElseTheLast) {
  // Candidates run from widest to narrowest, and the result is an index into this list.
  const std::vector<qreal> widths{220, 160, 90, 40};
  EXPECT_EQ(firstThatFits(widths, 500), 0);
  // A width equal to the room still fits; half a unit less moves on to the second candidate.
  EXPECT_EQ(firstThatFits(widths, 220), 0);
  EXPECT_EQ(firstThatFits(widths, 219.5), 1);
  EXPECT_EQ(firstThatFits(widths, 100), 2);
  // When nothing fits, the last candidate is taken anyway, so -1 is left to mean an empty list.
  EXPECT_EQ(firstThatFits(widths, 10), 3);
  EXPECT_EQ(firstThatFits(std::vector<qreal>{}, 10), -1);
}

TEST(ChipFitTest, OutputCandidatesDropTheDatesThenShortenTheDestination) {
  ChipFit fit;
  const QString copy = QStringLiteral("Copy -min"), shortCopy = QStringLiteral("Copy"), gps = QStringLiteral("no GPS");
  const QVariantList withDates = fit.outputCandidates(copy, shortCopy, gps, true);
  // Each step gives up one thing: first the dates, then the long destination, and last the
  // metadata text.
  ASSERT_EQ(withDates.size(), 4);
  EXPECT_EQ(withDates[0].toStringList(), QStringList({copy, gps, QStringLiteral("dates")}));
  EXPECT_EQ(withDates[1].toStringList(), QStringList({copy, gps}));
  EXPECT_EQ(withDates[2].toStringList(), QStringList({shortCopy, gps}));
  EXPECT_EQ(withDates[3].toStringList(), QStringList({shortCopy}));
  // Without dates the list begins at what was the second candidate above.
  EXPECT_EQ(fit.outputCandidates(copy, shortCopy, gps, false)[0].toStringList(), QStringList({copy, gps}));
}

class ListSelectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The ids sit under a role named "rowId". The calls below pass the model but no role number.
    model.setItemRoleNames({{Qt::UserRole + 1, "rowId"}});
    for (const char* id : {"a", "b", "c", "d", "e"}) {
      auto* item = new QStandardItem;
      item->setData(QString::fromLatin1(id), Qt::UserRole + 1);
      // The model takes ownership of the appended item, so the fixture does not delete it.
      model.appendRow(item);
    }
  }
  QStandardItemModel model;
  ListSelection selection;
};

TEST_F(ListSelectionTest, ClicksWithModifiers) {
  struct Case {
    const char* what;
    QStringList before;
    int anchor, row, modifiers;
    QStringList after;
  };
  // Rows 0 to 4 hold "a" to "e", and an anchor of -1 means there is none. Results come back in
  // list order even when the earlier selection was not: {"c", "a"} plus row 3 gives a, c, d. Shift
  // alone replaces the selection with the range, while ctrl and shift together keep "e" outside
  // it. Row 9 does not exist, so the selection stays as it was.
  const Case cases[] = {
      {"plain", {"a", "c"}, 0, 3, 0, {"d"}},
      {"ctrl adds", {"c", "a"}, 0, 3, Qt::ControlModifier, {"a", "c", "d"}},
      {"ctrl removes", {"a", "c"}, 0, 2, Qt::ControlModifier, {"a"}},
      {"shift range upwards", {"d"}, 3, 1, Qt::ShiftModifier, {"b", "c", "d"}},
      {"shift without anchor", {"d"}, -1, 1, Qt::ShiftModifier, {"b"}},
      {"ctrl shift adds the range", {"e"}, 0, 1, Qt::ShiftModifier | Qt::ControlModifier, {"a", "b", "e"}},
      {"below the rows", {"a"}, 0, 9, 0, {"a"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The new selection is the return value; the earlier one and the anchor are handed in by the
    // caller.
    EXPECT_EQ(selection.click(&model, c.before, c.anchor, c.row, c.modifiers), c.after);
  }
}

TEST_F(ListSelectionTest, ContextMenuActsOnTheSelectionOnlyWhenTheClickedRowIsInIt) {
  EXPECT_EQ(selection.contextIds({"a", "c"}, "c"), QStringList({"a", "c"}));
  EXPECT_EQ(selection.contextIds({"a", "c"}, "b"), QStringList({"b"}));
  // An empty id, as for a click on no row, yields no ids even though a selection exists.
  EXPECT_TRUE(selection.contextIds({"a", "c"}, QString()).isEmpty());
  // Ids the model does not hold are dropped, and the rest are put in row order.
  EXPECT_EQ(selection.inListOrder(&model, {"e", "gone", "b"}), QStringList({"b", "e"}));
}

TEST(FileDropTest, KeepsLocalFilesAndFoldersOnly) {
  // A web link, a mail address and an empty URL are skipped one by one; the files beside them
  // still come through.
  const QList<QUrl> urls{QUrl(QStringLiteral("file:///tmp/a.png")), QUrl(QStringLiteral("https://example.org/b.png")),
                         QUrl(QStringLiteral("file:///tmp/folder/")), QUrl(QStringLiteral("mailto:x@example.org")),
                         QUrl()};
  // As written: the intake reads a trailing "/" (a folder) as the kernel does.
  EXPECT_EQ(droppedFileUrls(urls),
            QList<QUrl>({QUrl(QStringLiteral("file:///tmp/a.png")), QUrl(QStringLiteral("file:///tmp/folder/"))}));
}

// A dropped name keeps its bytes; a file URL that names no local file refuses the whole drag.
TEST(FileDropTest, KeepsTheBytesOfNamesAndRefusesADragWithAFileOfNoLocalName) {
  // %E9 is one byte that is not valid UTF-8 on its own, so the name would be damaged by a round
  // trip through decoded text.
  const QList<QUrl> dropped =
      droppedFileUrls({QUrl(QStringLiteral("file:///tmp/caf%E9.png")), QUrl(QStringLiteral("file:///tmp/ok.png"))});
  ASSERT_EQ(dropped.size(), 2);
  EXPECT_EQ(files::nativePath(dropped[0]), QByteArray("/tmp/caf\xe9.png"));
  // One URL names a host, the other has an encoded slash inside a name. Each is dropped together
  // with a good file, so an empty result shows that the whole drag is refused, not just the one
  // URL.
  for (const char* refused : {"file://server/tmp/b.png", "file:///tmp/a%2Fb.png"}) {
    SCOPED_TRACE(refused);
    EXPECT_TRUE(
        droppedFileUrls({QUrl(QStringLiteral("file:///tmp/a.png")), QUrl(QString::fromLatin1(refused))}).isEmpty());
  }
}

}  // namespace
}  // namespace zendrel::app
