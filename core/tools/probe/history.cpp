// zendrel-probe history-record PATH T:FORMAT:FILES:BEFORE:AFTER ...: appends one entry per argument.
// zendrel-probe history-summary PATH month|year|all UTC_OFFSET: totals by local month, year or all time.
// zendrel-probe history-overview PATH UTC_OFFSET NOW MONTHS: this month, this year, all time, recent months.
// zendrel-probe history-clear PATH: removes the file.

#include <charconv>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "history/history.h"
#include "history/summary.h"
#include "json/json.h"
#include "probe.h"

namespace zendrel_probe {
namespace {

using zendrel_core::history::HistoryBucket;
using zendrel_core::history::HistoryEntry;
using zendrel_core::history::HistoryPeriod;
using zendrel_core::json::Writer;

// Parses the whole text as a decimal number or gives nullopt. An empty text, a value out of T's
// range and trailing characters ("12x") are all refused, as are a leading space or plus sign; a
// minus sign is accepted for signed types only.
template <typename T>
std::optional<T> number(std::string_view text) {
  T value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
  return value;
}

// T:FORMAT:FILES:BEFORE:AFTER, where FORMAT may itself hold colons.
std::optional<HistoryEntry> entry_of(std::string_view text) {
  // T ends at the first colon, and the three counts are cut off from the right, so whatever lies
  // between is FORMAT. In "5:a:b:1:200:150" first is 1 and cuts become 11, 7 and 5, which gives T
  // 5, FORMAT "a:b", files 1, before 200 and after 150.
  const std::size_t first = text.find(':');
  std::size_t cuts[3];
  std::size_t end = text.size();
  for (std::size_t& cut : cuts) {
    // Guards the end - 1 below against wrapping when the text is empty.
    if (end == 0) return std::nullopt;
    cut = text.rfind(':', end - 1);
    // A cut at or before the first colon means there are too few fields. This also keeps the
    // substr lengths below from wrapping.
    if (cut == std::string_view::npos || cut <= first) return std::nullopt;
    end = cut;
  }
  const auto t = number<std::int64_t>(text.substr(0, first));
  const auto files = number<std::uint64_t>(text.substr(cuts[2] + 1, cuts[1] - cuts[2] - 1));
  const auto before = number<std::uint64_t>(text.substr(cuts[1] + 1, cuts[0] - cuts[1] - 1));
  const auto after = number<std::uint64_t>(text.substr(cuts[0] + 1));
  if (!t || !files || !before || !after) return std::nullopt;
  return HistoryEntry{*t, std::string(text.substr(first + 1, cuts[2] - first - 1)), *files, *before, *after};
}

// Writes the same keys for every bucket, totals included, so a reader can parse them all alike.
void put_bucket(Writer& out, const HistoryBucket& bucket) {
  out.begin_object();
  out.key("year");
  out.i64(bucket.year);
  out.key("month");
  out.u64(bucket.month);
  out.key("files");
  out.u64(bucket.files);
  out.key("bytes_before");
  out.u64(bucket.bytes_before);
  out.key("bytes_after");
  out.u64(bucket.bytes_after);
  out.key("bytes_saved");
  out.u64(bucket.bytes_saved);
  out.end_object();
}

// The key is always written; a missing time becomes null rather than a missing key.
void put_time(Writer& out, const char* key, const std::optional<std::int64_t>& time) {
  out.key(key);
  if (time) {
    out.i64(*time);
  } else {
    out.null();
  }
}

// Last step of the commands that build JSON: finish either yields the text or an error, which is
// printed as an error object instead. The return value is the exit code.
int emit(Writer& out) {
  zendrel_core::result<std::string> text = out.finish();
  if (!text.ok()) {
    std::cout << "{\"error\":" << json_string(text.error().text()) << "}\n";
    return 1;
  }
  std::cout << *text << "\n";
  return 0;
}

// Returns 2 so that callers can print the usage and leave in one statement; 1 is kept for commands
// that ran and failed.
int usage(const char* text) {
  std::cerr << "usage: zendrel-probe " << text << "\n";
  return 2;
}

// Parses every entry before recording any, so one malformed argument leaves the history untouched.
// PATH alone is accepted and passes on an empty list.
int record_command(const std::vector<std::string>& args) {
  if (args.empty()) return usage("history-record PATH T:FORMAT:FILES:BEFORE:AFTER ...");
  std::vector<HistoryEntry> entries;
  for (std::size_t i = 1; i < args.size(); ++i) {
    std::optional<HistoryEntry> entry = entry_of(args[i]);
    if (!entry) {
      std::cerr << "not T:FORMAT:FILES:BEFORE:AFTER: " << args[i] << "\n";
      return 2;
    }
    entries.push_back(std::move(*entry));
  }
  const bool ok = zendrel_core::history::history_record(args[0], entries);
  std::cout << "{\"ok\":" << (ok ? "true" : "false") << "}\n";
  return ok ? 0 : 1;
}

int summary_command(const std::vector<std::string>& args) {
  constexpr const char* USAGE = "history-summary PATH month|year|all UTC_OFFSET";
  if (args.size() != 3) return usage(USAGE);
  // Stays empty when none of the spellings match, which the check below turns into the usage text.
  std::optional<HistoryPeriod> period;
  if (args[1] == "month" || args[1] == "Month") period = HistoryPeriod::Month;
  if (args[1] == "year" || args[1] == "Year") period = HistoryPeriod::Year;
  if (args[1] == "all" || args[1] == "All") period = HistoryPeriod::All;
  // Must be a whole number that fits 32 signed bits; negative offsets are accepted.
  const auto offset = number<std::int32_t>(args[2]);
  if (!period || !offset) return usage(USAGE);

  const auto summary = zendrel_core::history::history_summary(args[0], *period, *offset);
  Writer out;
  out.begin_object();
  out.key("buckets");
  out.begin_array();
  for (const HistoryBucket& bucket : summary.buckets) put_bucket(out, bucket);
  out.end_array();
  out.key("total");
  put_bucket(out, summary.total);
  put_time(out, "first_timestamp", summary.first_timestamp);
  put_time(out, "last_timestamp", summary.last_timestamp);
  out.end_object();
  return emit(out);
}

// All three numbers are checked before the history is read. MONTHS is unsigned, so "-1" ends in
// the usage text.
int overview_command(const std::vector<std::string>& args) {
  constexpr const char* USAGE = "history-overview PATH UTC_OFFSET NOW MONTHS";
  if (args.size() != 4) return usage(USAGE);
  const auto offset = number<std::int32_t>(args[1]);
  const auto now = number<std::int64_t>(args[2]);
  const auto months = number<std::uint32_t>(args[3]);
  if (!offset || !now || !months) return usage(USAGE);

  // The order differs from the command line: NOW goes before the offset here.
  const auto overview = zendrel_core::history::history_overview(args[0], *now, *offset, *months);
  Writer out;
  out.begin_object();
  out.key("this_month");
  put_bucket(out, overview.this_month);
  out.key("this_year");
  put_bucket(out, overview.this_year);
  out.key("all_time");
  put_bucket(out, overview.all_time);
  out.key("recent_months");
  out.begin_array();
  for (const HistoryBucket& bucket : overview.recent_months) put_bucket(out, bucket);
  out.end_array();
  put_time(out, "since", overview.since);
  out.end_object();
  return emit(out);
}

// Prints the outcome as JSON and repeats it in the exit code, as record_command does.
int clear_command(const std::vector<std::string>& args) {
  if (args.size() != 1) return usage("history-clear PATH");
  const bool ok = zendrel_core::history::history_clear(args[0]);
  std::cout << "{\"ok\":" << (ok ? "true" : "false") << "}\n";
  return ok ? 0 : 1;
}

ZENDREL_PROBE_COMMAND("history-record", "PATH T:FORMAT:FILES:BEFORE:AFTER ...", record_command);
ZENDREL_PROBE_COMMAND("history-summary", "PATH month|year|all UTC_OFFSET", summary_command);
ZENDREL_PROBE_COMMAND("history-overview", "PATH UTC_OFFSET NOW MONTHS", overview_command);
ZENDREL_PROBE_COMMAND("history-clear", "PATH", clear_command);

}  // namespace
}  // namespace zendrel_probe
