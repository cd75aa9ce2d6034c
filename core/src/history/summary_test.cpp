/*
 * Writes small history files into a temporary directory and checks how history_summary and
 * history_overview total them. The fixture's SetUp fixes the path, lines() replaces the file's
 * content with records made by line(), and results are compared with buckets made by bucket(). A
 * test that does not call lines() reads a path where no file was created. at() builds times in
 * UTC, so a record changes its period only through the offset passed to the call under test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "history/history.h"
#include "history/summary.h"
#include "test_support/test_files.h"

namespace zendrel_core::history {
namespace {

using zendrel_test::exists;
using zendrel_test::read_text;
using zendrel_test::write_text;

constexpr std::uint64_t U64_MAX = std::numeric_limits<std::uint64_t>::max();

// Whole days times 86400 plus the time of day: hour 23 and minute 30 add 84600 seconds to the
// day's start.
std::int64_t at(std::int64_t year, std::uint32_t month, std::uint32_t day, std::int64_t hour = 0,
                std::int64_t minute = 0) {
  return days_from_civil(year, month, day) * 86400 + hour * 3600 + minute * 60;
}

// The arguments follow HistoryBucket's field order. saved is given by the caller and not computed
// as before - after, because the two differ once a sum has saturated.
HistoryBucket bucket(std::int32_t year, std::uint32_t month, std::uint64_t files = 0, std::uint64_t before = 0,
                     std::uint64_t after = 0, std::uint64_t saved = 0) {
  return HistoryBucket{year, month, files, before, after, saved};
}

class Summaries : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here makes GoogleTest skip the test body, so no test runs with a path built
    // from a missing directory.
    ASSERT_TRUE(m_tmp.ok());
    dir = m_tmp.path();
    path = dir + "/history.jsonl";
  }

  void lines(const std::vector<Line>& content) {
    // Opening truncates, so a second call would replace the records, not add to them. The stream
    // closes on return, which puts the text in the file before it is read back.
    std::ofstream out(path, std::ios::binary);
    for (const Line& line : content) out << line_text(line);
  }

  static Line line(std::int64_t t, std::uint64_t n, std::uint64_t b, std::uint64_t a, bool m = false) {
    Line out;
    out.t = t;
    out.f = "png";
    out.n = n;
    out.b = b;
    out.a = a;
    out.m = m;
    return out;
  }

  zendrel_test::TempDir m_tmp{"zendrel-summary"};
  std::string dir;
  std::string path;
};

// With no file, a summary has no buckets at all, while an overview still names its periods and
// fills them with zeros.
TEST_F(Summaries, EmptyHistory) {
  for (HistoryPeriod period : {HistoryPeriod::Month, HistoryPeriod::Year, HistoryPeriod::All}) {
    SCOPED_TRACE(static_cast<int>(period));
    const HistorySummary summary = history_summary(path, period, 0);
    EXPECT_TRUE(summary.buckets.empty());
    EXPECT_EQ(summary.total, bucket(0, 0));
    EXPECT_FALSE(summary.first_timestamp);
    EXPECT_FALSE(summary.last_timestamp);
  }
  const HistoryOverview overview = history_overview(path, at(2025, 1, 20), 0, 3);
  EXPECT_EQ(overview.this_month, bucket(2025, 1));
  EXPECT_EQ(overview.this_year, bucket(2025, 0));
  EXPECT_EQ(overview.all_time, bucket(0, 0));
  // Three months ending in now's month: January 2025, then back across the year's end to December
  // and November 2024.
  EXPECT_EQ(overview.recent_months, (std::vector{bucket(2024, 11), bucket(2024, 12), bucket(2025, 1)}));
  EXPECT_FALSE(overview.since);
}

TEST_F(Summaries, BucketsByLocalMonthYearAndAllTime) {
  // Deliberately out of time order, since buckets must come back oldest first. The time -1 is one
  // second before the epoch, so it belongs to December 1969.
  lines({line(at(2024, 3, 31, 23, 30), 3, 100, 40), line(at(2024, 3, 2), 2, 50, 50), line(-1, 1, 10, 4),
         line(at(2025, 1, 1, 0, 30), 1, 8, 2)});
  // Files 3+2+1+1, before 100+50+10+8, after 40+50+4+2, saved 60+0+6+6.
  const HistoryBucket total = bucket(0, 0, 7, 168, 96, 72);

  const HistorySummary by_month = history_summary(path, HistoryPeriod::Month, 0);
  EXPECT_EQ(by_month.buckets,
            (std::vector{bucket(1969, 12, 1, 10, 4, 6), bucket(2024, 3, 5, 150, 90, 60), bucket(2025, 1, 1, 8, 2, 6)}));
  EXPECT_EQ(by_month.total, total);
  EXPECT_EQ(by_month.first_timestamp, -1);
  EXPECT_EQ(by_month.last_timestamp, at(2025, 1, 1, 0, 30));

  // An hour ahead, the last day of March falls in April; an hour behind, New Year's night falls in 2024.
  EXPECT_EQ(history_summary(path, HistoryPeriod::Month, 3600).buckets,
            (std::vector{bucket(1970, 1, 1, 10, 4, 6), bucket(2024, 3, 2, 50, 50, 0), bucket(2024, 4, 3, 100, 40, 60),
                         bucket(2025, 1, 1, 8, 2, 6)}));
  // 00:30 on 1 January 2025 becomes 23:30 on 31 December 2024, so 2024 gains a sixth file and 2025
  // has no bucket.
  const HistorySummary behind = history_summary(path, HistoryPeriod::Year, -3600);
  EXPECT_EQ(behind.buckets, (std::vector{bucket(1969, 0, 1, 10, 4, 6), bucket(2024, 0, 6, 158, 92, 66)}));
  EXPECT_EQ(behind.first_timestamp, -1);  // stored UTC values, without the offset

  const HistorySummary all = history_summary(path, HistoryPeriod::All, 0);
  EXPECT_EQ(all.buckets, std::vector{total});
  EXPECT_EQ(all.total, total);
}

TEST_F(Summaries, SumsSaturate) {
  // The first record already fills the files, before and saved sums; wrapping would leave them at
  // 4, 9 and 8 after the second. The after sum stays an ordinary 0+1.
  lines({line(1, U64_MAX, U64_MAX, 0), line(2, 5, 10, 1)});
  const HistorySummary summary = history_summary(path, HistoryPeriod::All, 0);
  EXPECT_EQ(summary.total, bucket(0, 0, U64_MAX, U64_MAX, 1, U64_MAX));
}

TEST_F(Summaries, OverviewWindowAndCurrentPeriods) {
  const std::int64_t now = at(2025, 1, 20, 10);
  // The twelve months run from February 2024 to January 2025. The record of 31 January 2024 is
  // just outside, and the last two lie after now; all three still count in all_time.
  lines({line(at(2024, 2, 1), 1, 10, 5), line(at(2024, 1, 31), 1, 20, 5), line(at(2025, 1, 3), 2, 30, 10),
         line(at(2025, 7, 1), 4, 40, 0), line(at(2026, 1, 1), 8, 80, 0)});
  const HistoryOverview overview = history_overview(path, now, 0, 12);
  ASSERT_EQ(overview.recent_months.size(), 12u);
  EXPECT_EQ(overview.recent_months.front(), bucket(2024, 2, 1, 10, 5, 5));
  EXPECT_EQ(overview.recent_months.back(), bucket(2025, 1, 2, 30, 10, 20));
  // The first and last months hold data and are checked above. Index 0 is February, so k = 1 is
  // March and k = 10 is December.
  for (std::size_t k = 1; k + 1 < 12; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(overview.recent_months[k].files, 0u);
    EXPECT_EQ(overview.recent_months[k].month, static_cast<std::uint32_t>(k + 2 > 12 ? k - 10 : k + 2));
  }
  EXPECT_EQ(overview.this_month, bucket(2025, 1, 2, 30, 10, 20));
  EXPECT_EQ(overview.this_year, bucket(2025, 0, 6, 70, 10, 60));  // July counts in the year, not the month
  EXPECT_EQ(overview.all_time, bucket(0, 0, 16, 180, 20, 160));
  EXPECT_EQ(overview.since, at(2024, 1, 31));

  struct Count {
    std::uint32_t months;
    std::size_t buckets;
  };
  for (const Count c : {Count{0, 1}, Count{1, 1}, Count{120, 120}, Count{500, 120}}) {
    SCOPED_TRACE(c.months);
    const HistoryOverview sized = history_overview(path, now, 0, c.months);
    ASSERT_EQ(sized.recent_months.size(), c.buckets);
    EXPECT_EQ(sized.recent_months.back().year, 2025);
    EXPECT_EQ(sized.recent_months.back().month, 1u);
  }
  // The 120th month counting back from January 2025 is 119 months earlier, February 2015.
  const HistoryOverview longest = history_overview(path, now, 0, 500);
  EXPECT_EQ(longest.recent_months.front().year, 2015);
  EXPECT_EQ(longest.recent_months.front().month, 2u);
}

TEST_F(Summaries, AggregatesStayInTheirMonthUnderEveryOffset) {
  // Noon on the 15th is far from either end of the month: 14 hours either way reaches only 22:00
  // on the 14th or 02:00 on the 16th.
  lines({line(at(2024, 3, 15, 12), 3, 30, 10, true), line(at(2024, 4, 15, 12), 1, 5, 5, true)});
  for (std::int32_t offset : {-14 * 3600, -3600, 0, 3600, 14 * 3600}) {
    SCOPED_TRACE(offset);
    const HistorySummary summary = history_summary(path, HistoryPeriod::Month, offset);
    EXPECT_EQ(summary.buckets, (std::vector{bucket(2024, 3, 3, 30, 10, 20), bucket(2024, 4, 1, 5, 5, 0)}));
    EXPECT_EQ(summary.first_timestamp, at(2024, 3, 15, 12));
    EXPECT_EQ(summary.last_timestamp, at(2024, 4, 15, 12));
  }
}

TEST_F(Summaries, ExtremeTimesSaturateInsteadOfWrapping) {
  // Ten seconds from the limits, so adding 3600 to the latest or -3600 to the earliest would
  // overflow 64 bits. The years are also far beyond 32 bits, hence the clamped values expected
  // below.
  const std::int64_t latest = std::numeric_limits<std::int64_t>::max() - 10;
  const std::int64_t earliest = std::numeric_limits<std::int64_t>::min() + 10;
  lines({line(latest, 1, 2, 1), line(earliest, 1, 2, 1)});
  const HistorySummary summary = history_summary(path, HistoryPeriod::Year, 3600);
  ASSERT_EQ(summary.buckets.size(), 2u);
  EXPECT_EQ(summary.buckets[0].year, std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(summary.buckets[1].year, std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(history_summary(path, HistoryPeriod::Year, -3600).buckets[0].year,
            std::numeric_limits<std::int32_t>::min());

  const HistoryOverview overview =
      history_overview(path, std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int32_t>::max(), 3);
  // now and the latest record both clamp to the same year, so that record counts in this_year and
  // the earliest one does not.
  EXPECT_EQ(overview.this_year.year, std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(overview.this_year.files, 1u);
  EXPECT_EQ(overview.recent_months.size(), 3u);
}

}  // namespace
}  // namespace zendrel_core::history
