#pragma once
// Read-only views of the savings-history file for the history sheet: totals by local month, by local year or
// for all time, and an overview of this month, this year, all time and the last months. Local time is UTC plus
// a fixed offset in seconds. Both take no lock and never fail: a missing file is an empty history.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zendrel_core::history {

enum class HistoryPeriod { Month, Year, All };

struct HistoryBucket {
  std::int32_t year = 0;    // 0 in an all-time total
  std::uint32_t month = 0;  // 1-12; 0 in a year's total and in an all-time total
  std::uint64_t files = 0;
  std::uint64_t bytes_before = 0;
  std::uint64_t bytes_after = 0;
  std::uint64_t bytes_saved = 0;  // every sum saturates at 2^64-1
  bool operator==(const HistoryBucket&) const = default;
};

struct HistorySummary {
  std::vector<HistoryBucket> buckets;  // periods with data, oldest first
  HistoryBucket total;
  std::optional<std::int64_t> first_timestamp;
  std::optional<std::int64_t> last_timestamp;
  bool operator==(const HistorySummary&) const = default;
};

struct HistoryOverview {
  HistoryBucket this_month;
  HistoryBucket this_year;
  HistoryBucket all_time;
  std::vector<HistoryBucket> recent_months;  // oldest first, zeros where nothing was recorded
  std::optional<std::int64_t> since;
  bool operator==(const HistoryOverview&) const = default;
};

// The most recent months an overview lists.
inline constexpr std::uint32_t MAX_RECENT_MONTHS = 120;

[[nodiscard]] HistorySummary history_summary(const std::string& store_path, HistoryPeriod period,
                                             std::int32_t utc_offset_seconds);

// now is Unix seconds, UTC; months 0 counts as 1 and anything above MAX_RECENT_MONTHS as MAX_RECENT_MONTHS.
[[nodiscard]] HistoryOverview history_overview(const std::string& store_path, std::int64_t now,
                                               std::int32_t utc_offset_seconds, std::uint32_t months);

}  // namespace zendrel_core::history
