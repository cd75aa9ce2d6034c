/*
 * Checks the size and percentage texts against literal strings, with the rows placed on both sides
 * of the thresholds and rounding halves. The expected units are the English source texts, which
 * QCoreApplication::translate returns when no translator is installed. Locales are passed in for
 * the sizes, so the machine's own settings do not change the digits.
 */
#include "platform/format/text_format.h"

#include <gtest/gtest.h>

namespace zendrel::app {
namespace {

TEST(ByteText, UnitsDecimalsAndRounding) {
  const QLocale english(QLocale::English, QLocale::UnitedStates);
  struct Case {
    quint64 bytes;
    const char* expected;
  };
  // The unit is picked from the raw count, before rounding: 999,960,000 is below 10^9, so it stays
  // in MB although 999.96 rounds to 1,000. At the low end 499 rounds to 0 KB and is lifted to 1.
  const Case cases[] = {
      {0, "0 KB"},
      {1, "1 KB"},
      {499, "1 KB"},
      {500, "1 KB"},
      {1'499, "1 KB"},
      {1'500, "2 KB"},
      {999'499, "999 KB"},
      {999'999, "1,000 KB"},  // still below a million bytes: KB
      {1'000'000, "1 MB"},
      {1'040'000, "1 MB"},    // 1.04 rounds to 1.0, the ".0" is dropped
      {1'050'000, "1.1 MB"},  // half away from zero
      {1'500'000, "1.5 MB"},
      {12'345'678, "12.3 MB"},
      {999'960'000, "1,000 MB"},
      {1'000'000'000, "1 GB"},
      {1'500'000'000, "1.5 GB"},
      {1'234'567'890, "1.23 GB"},
      {2'005'000'000, "2.01 GB"},
      {1'234'567'890'123, "1,234.57 GB"},
      {18'446'744'073'709'551'615ULL, "18,446,744,073.71 GB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(byteText(c.bytes, english), QString::fromUtf8(c.expected));
  }
}

TEST(ByteText, FollowsTheLocalesSeparators) {
  const QLocale german(QLocale::German, QLocale::Germany);
  // Just the number changes with the locale; the "MB" and its place come from the translation.
  EXPECT_EQ(byteText(1'500'000, german), QStringLiteral("1,5 MB"));
  EXPECT_EQ(byteText(999'999, german), QStringLiteral("1.000 KB"));
  EXPECT_EQ(byteText(2'000'000'000, german), QStringLiteral("2 GB"));
}

TEST(PercentText, SignsAndHalvesAwayFromZero) {
  struct Case {
    quint64 before, after;
    const char* expected;
  };
  const Case cases[] = {
      {1000, 880, "\u221212%"}, {1000, 755, "\u221225%"},                       // 24.5 rounds away from zero
      {1000, 753, "\u221225%"}, {1000, 1030, "+3%"},      {1000, 1025, "+3%"},  // 2.5 rounds away from zero
      {1000, 1000, "0%"},       {1000, 0, "\u2212100%"},  {0, 500, "0%"},      {0, 0, "0%"},
      {1000, 996, "0%"},  // 0.4% saved rounds to nothing: no sign
      {1000, 1004, "0%"},       {3, 1, "\u221267%"},      {1, 3, "+200%"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.before << " -> " << c.after);
    EXPECT_EQ(percentText(c.before, c.after), QString::fromUtf8(c.expected));
  }
}

// savedPercent treats an after of 0 as no saving, so 1000 -> 0 gives 0 here while percentText
// shows 100% for the same pair. The halves again round up: 1000 -> 745 saves 25.5%, which becomes
// 26.
TEST(Percentages, SavedAndGrownOfOneRow) {
  struct Case {
    quint64 before, after;
    int saved, grown;
  };
  const Case cases[] = {
      {1000, 753, 25, 0}, {1000, 755, 25, 0}, {1000, 1000, 0, 0}, {1000, 1500, 0, 50},
      {1000, 0, 0, 0},    {0, 10, 0, 0},      {0, 0, 0, 0},       {1000, 745, 26, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.before << " -> " << c.after);
    EXPECT_EQ(savedPercent(c.before, c.after), c.saved);
    EXPECT_EQ(grownPercent(c.before, c.after), c.grown);
  }
  // Counts beyond 2^53 stay sane.
  EXPECT_EQ(savedPercent(18'446'744'073'709'551'615ULL, 9'223'372'036'854'775'807ULL), 50);
}

}  // namespace
}  // namespace zendrel::app
