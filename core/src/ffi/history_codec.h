/*
 * Describes to the codec how history records and the period enum are laid out on the wire, and
 * declares the operations that take and return them. Each record lists its fields once, and that
 * order is the wire format for both directions.
 */
#pragma once
// The savings-history records as they cross the interface, and the history operations the exports call (under
// names of their own, so that they never compete with the engine's for a call).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ffi/codec.h"
#include "history/history.h"
#include "history/summary.h"

namespace zendrel_core::ffi {

using history_entry = history::HistoryEntry;
using history_bucket = history::HistoryBucket;
using history_summary_record = history::HistorySummary;
using history_overview_record = history::HistoryOverview;
using history_period = history::HistoryPeriod;

using history_entries = std::vector<history_entry>;

// The name appears in the fault for an invalid value. The count bounds what is accepted, so it
// must follow the enum when values are added.
template <>
struct enum_info<history_period> {
  static constexpr const char* name = "HistoryPeriod";
  static constexpr std::int32_t count = 3;
};

template <>
struct record_fields<history_entry> {
  // R may be const or not, and std::tie yields references, so one list serves for reading fields
  // and for filling them.
  template <typename R>
  static auto of(R& v) {
    return std::tie(v.timestamp, v.format, v.files, v.bytes_before, v.bytes_after);
  }
};
template <>
struct record_fields<history_bucket> {
  template <typename R>
  static auto of(R& v) {
    // Reordering these shifts the bytes of every bucket, including those nested in summaries and
    // overviews.
    return std::tie(v.year, v.month, v.files, v.bytes_before, v.bytes_after, v.bytes_saved);
  }
};
template <>
struct record_fields<history_summary_record> {
  template <typename R>
  static auto of(R& v) {
    return std::tie(v.buckets, v.total, v.first_timestamp, v.last_timestamp);
  }
};
template <>
struct record_fields<history_overview_record> {
  template <typename R>
  static auto of(R& v) {
    return std::tie(v.this_month, v.this_year, v.all_time, v.recent_months, v.since);
  }
};

// The result reaches the application as 1 or 0; failures that need a message are thrown instead.
[[nodiscard]] bool record_history(std::string store_path, history_entries entries);
[[nodiscard]] history_summary_record summarise_history(std::string store_path, history_period period,
                                                       std::int32_t utc_offset_seconds);
[[nodiscard]] history_overview_record overview_of_history(std::string store_path, std::int64_t now,
                                                          std::int32_t utc_offset_seconds, std::uint32_t months);
[[nodiscard]] bool clear_history(std::string store_path);

}  // namespace zendrel_core::ffi
