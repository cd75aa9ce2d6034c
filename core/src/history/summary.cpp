/*
 * Turns the lines of a history file into totals. history_summary groups them by year or month, and
 * history_overview fills the current month, the current year and a window of recent months. Both
 * read the file once through read_lines, shift each timestamp by the caller's UTC offset before
 * choosing its month, and add the line to its buckets. Nothing is kept between calls.
 */
#include "history/summary.h"

#include <algorithm>
#include <limits>
#include <map>
#include <utility>

#include "history/history.h"

namespace zendrel_core::history {

namespace {

// Savings are summed per line because the other sums can saturate. After one line with b = a =
// 2^64 - 1 and one with the same b and a = 0, both byte totals are at the maximum and their
// difference would be 0, but bytes_saved is right.
void add(HistoryBucket& bucket, const Line& line) {
  bucket.files = saturating_add(bucket.files, line.n);
  bucket.bytes_before = saturating_add(bucket.bytes_before, line.b);
  bucket.bytes_after = saturating_add(bucket.bytes_after, line.a);
  bucket.bytes_saved = saturating_add(bucket.bytes_saved, line.b - line.a);  // a <= b for every line read
}

CivilMonth local_month(std::int64_t t, std::int32_t offset) { return civil_month(saturating_add(t, offset)); }

// Numbers the months in one sequence so that a window can cross a year's end: 2024-03 is 2024 * 12
// + 2 = 24290.
std::int64_t month_index(std::int64_t year, std::uint32_t month) {
  return year * 12 + static_cast<std::int64_t>(month) - 1;
}

std::int32_t clamp_year(std::int64_t year) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(year, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

void track(std::optional<std::int64_t>& smallest, std::optional<std::int64_t>* largest, std::int64_t t) {
  if (!smallest || t < *smallest) smallest = t;
  if (largest != nullptr && (!*largest || t > **largest)) *largest = t;
}

}  // namespace

HistorySummary history_summary(const std::string& store_path, HistoryPeriod period, std::int32_t utc_offset_seconds) {
  const std::vector<Line> lines = read_lines(store_path);
  HistorySummary out;
  std::map<std::pair<std::int32_t, std::uint32_t>, HistoryBucket> groups;
  for (const Line& line : lines) {
    add(out.total, line);
    track(out.first_timestamp, &out.last_timestamp, line.t);
    if (period == HistoryPeriod::All) continue;
    const CivilMonth local = local_month(line.t, utc_offset_seconds);
    // Month 0 puts a whole year under one key. The map's order returns the buckets oldest first,
    // whatever the file order.
    const std::uint32_t month = period == HistoryPeriod::Month ? local.month : 0;
    HistoryBucket& bucket = groups[{local.year, month}];
    bucket.year = local.year;
    bucket.month = month;
    add(bucket, line);
  }
  if (period == HistoryPeriod::All) {
    if (!lines.empty()) out.buckets.push_back(out.total);
  } else {
    out.buckets.reserve(groups.size());
    for (auto& [key, bucket] : groups) out.buckets.push_back(bucket);
  }
  return out;
}

HistoryOverview history_overview(const std::string& store_path, std::int64_t now, std::int32_t utc_offset_seconds,
                                 std::uint32_t months) {
  const std::vector<Line> lines = read_lines(store_path);
  // The lower bound keeps count - 1 from wrapping when months is 0.
  const std::uint32_t count = std::clamp<std::uint32_t>(months, 1, MAX_RECENT_MONTHS);
  const CivilMonth current = local_month(now, utc_offset_seconds);

  HistoryOverview out;
  out.this_month.year = current.year;
  out.this_month.month = current.month;
  out.this_year.year = current.year;
  const std::int64_t last_index = month_index(current.year, current.month);
  const std::int64_t first_index = last_index - (count - 1);
  out.recent_months.resize(count);
  for (std::uint32_t k = 0; k < count; ++k) {
    const std::int64_t index = first_index + k;
    out.recent_months[k].year = clamp_year(floor_div(index, 12));
    out.recent_months[k].month = static_cast<std::uint32_t>(index - floor_div(index, 12) * 12 + 1);
  }

  for (const Line& line : lines) {
    add(out.all_time, line);
    track(out.since, nullptr, line.t);
    const CivilMonth local = local_month(line.t, utc_offset_seconds);
    if (local.year == current.year) {
      add(out.this_year, line);
      if (local.month == current.month) add(out.this_month, line);
    }
    const std::int64_t index = month_index(local.year, local.month);
    // Lines dated after the current month still count in all_time, but must not index past the
    // window.
    if (index >= first_index && index <= last_index) add(out.recent_months[index - first_index], line);
  }
  return out;
}

}  // namespace zendrel_core::history
