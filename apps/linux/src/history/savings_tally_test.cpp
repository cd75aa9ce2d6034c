/*
 * Checks how single files are counted and how the sums behave in order and at the limit of the
 * number type, working on the tally alone without any file.
 */
#include "history/savings_tally.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <limits>

namespace zendrel::app {
namespace {

TEST(SavingsTally, CountsGrowthAndEmptyResultsAsNoSaving) {
  SavingsTally tally;
  EXPECT_TRUE(tally.isEmpty());
  tally.add(QStringLiteral("png"), 1000, 600);
  tally.add(QStringLiteral("png"), 500, 0);
  ASSERT_EQ(tally.rows().size(), 1u);
  // The second file has no result and counts with its full 500 bytes: 1000 + 500 = 1500 before,
  // 600 + 500 = 1100 after.
  EXPECT_EQ(tally.rows().at(QStringLiteral("png")), (SavingsTally::Row{QStringLiteral("png"), 2, 1500, 1100}));

  struct Case {
    quint64 before, after, counted;
  };
  const Case cases[] = {{1000, 1200, 1000}, {1000, 1000, 1000}, {1000, 1, 1}, {0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.before << " -> " << c.after);
    // A fresh tally for each case, so the sums of earlier cases do not mix in.
    SavingsTally one;
    one.add(QStringLiteral("jpeg"), c.before, c.after);
    EXPECT_EQ(one.rows().at(QStringLiteral("jpeg")).bytesAfter, c.counted);
  }
}

TEST(SavingsTally, SortsByFormatTextAndSaturates) {
  SavingsTally tally;
  // Added in reverse order, so keeping the order of insertion would fail.
  for (const char* format : {"webp", "png", "other", "jpeg", "gif"}) tally.add(QLatin1String(format), 10, 5);
  QStringList order;
  for (const SavingsTally::Row& row : tally.sortedRows()) order << row.format;
  EXPECT_EQ(order, (QStringList{"gif", "jpeg", "other", "png", "webp"}));

  const quint64 max = std::numeric_limits<quint64>::max();
  SavingsTally huge;
  huge.add(QStringLiteral("png"), max - 1, max - 2);
  // Ten more bytes pass the maximum in both sums, which stop there while the file count goes on to
  // 2.
  huge.add(QStringLiteral("png"), 10, 10);
  const SavingsTally::Row row = huge.rows().at(QStringLiteral("png"));
  EXPECT_EQ(row.bytesBefore, max);
  EXPECT_EQ(row.bytesAfter, max);
  EXPECT_EQ(row.files, 2u);
}

}  // namespace
}  // namespace zendrel::app
