// The summary bar's texts from the list's totals.
#include "batch/summary_text.h"

#include <gtest/gtest.h>

namespace zendrel::app {
namespace {

// Checks that caption, percentage and byte difference agree on the direction for the same totals.
TEST(SummaryTextTest, SavedOrGrownTotals) {
  struct Case {
    quint64 before, after;
    const char* caption;
    const char* percent;
    const char* delta;
  };
  // Growth from 100'000 to 250'000 is 150'000 bytes, shown as +150 KB. Equal sizes do not count as
  // growth, and their difference is 0 KB.
  const Case cases[] = {
      {0, 0, "Total saved", "\u22120%", "0 KB"},
      {100'000, 60'000, "Total saved", "\u221240%", "40 KB"},
      {100'000, 250'000, "Total change", "+150%", "+150 KB"},
      {100'000, 100'000, "Total saved", "\u221240%", "0 KB"},
      {0, 5'000, "Total saved", "\u22120%", "0 KB"},  // nothing before: not "grown"
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.percent);
    // Both percentages are passed in and not worked out from the sizes, which is why the equal
    // sizes still read 40. The grown figure is 150 in every case, so a text that picked the wrong
    // field would show it.
    const SummaryFigures figures{
        .before = c.before, .after = c.after, .grownPercent = 150, .displayedPercent = c.before == 0 ? 0 : 40};
    EXPECT_EQ(summaryCaption(figures), QLatin1String(c.caption));
    // Decoded as UTF-8 because the minus sign U+2212 does not exist in Latin-1, which is enough
    // for the captions.
    EXPECT_EQ(summaryPercentText(figures), QString::fromUtf8(c.percent));
    EXPECT_EQ(summaryDeltaText(figures), QString::fromUtf8(c.delta));
  }
}

TEST(SummaryTextTest, SpokenCountAndHelp) {
  EXPECT_EQ(
      summarySpokenText({.before = 100'000, .after = 250'000, .grownPercent = 150, .doneCount = 2, .rowCount = 3}),
      QStringLiteral("Total grew 150 percent, 150 KB. 2 of 3 done."));  // "grew" gives the sign: no "+"
  // The spoken saving is the whole one, not the figure still counting up.
  EXPECT_EQ(summarySpokenText({.before = 100'000,
                               .after = 60'000,
                               .totalPercent = 40,
                               .displayedPercent = 12,
                               .doneCount = 1,
                               .rowCount = 1}),
            QStringLiteral("Total saved 40 percent, 40 KB. 1 of 1 done."));
  EXPECT_EQ(summaryCountText({.doneCount = 3, .rowCount = 10}), QStringLiteral("3 of 10 done"));
  EXPECT_EQ(summaryClearHelp({.isRunning = true}), QStringLiteral("Available when the batch finishes"));
  EXPECT_EQ(summaryClearHelp({}), QStringLiteral("Clear the list"));
  // The text changes at two folders; a count of 0 gets the same help as a single folder.
  EXPECT_EQ(summaryRevealHelp({.revealFolderCount = 0}), QStringLiteral("Show in File Manager"));
  EXPECT_EQ(summaryRevealHelp({.revealFolderCount = 2}),
            QStringLiteral("Results are in several folders — use Reveal on each row."));
}

}  // namespace
}  // namespace zendrel::app
