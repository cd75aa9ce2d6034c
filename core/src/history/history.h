#pragma once
// The savings-history file: one compact JSON object per line, appended after every batch and folded into one
// line per month and format once it has grown past 256 KiB. The caller always names the file. The summaries
// (summary.h) come with this header.

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "history/summary.h"
#include "util/result.h"

namespace zendrel_core::history {

// What a recording stores: one input format's tally of a batch.
struct HistoryEntry {
  std::int64_t timestamp = 0;  // Unix seconds, UTC
  std::string format;
  std::uint64_t files = 0;
  std::uint64_t bytes_before = 0;
  std::uint64_t bytes_after = 0;
  bool operator==(const HistoryEntry&) const = default;
};

// One line of the file, validated and clamped.
struct Line {
  std::uint8_t v = 1;
  std::int64_t t = 0;
  std::string f;
  std::uint64_t n = 0;
  std::uint64_t b = 0;
  std::uint64_t a = 0;  // never above b
  bool m = false;       // a monthly aggregate written by compaction
  bool operator==(const Line&) const = default;
};

// The file grows past this many bytes before a recording compacts it.
inline constexpr std::uint64_t COMPACT_ABOVE = 262144;
// Longer lines (not counting their line feed) are skipped whole.
inline constexpr std::size_t MAX_LINE_BYTES = 4096;

// Serialises, within the process, every append, compaction and removal of a history file.
extern std::mutex LOCK;

// Appends one line per entry with files (and compacts the file when it ends up above COMPACT_ABOVE). True when
// every line was written or there was nothing to write.
[[nodiscard]] bool history_record(const std::string& store_path, const std::vector<HistoryEntry>& entries);

// True when no file is left at store_path afterwards.
[[nodiscard]] bool history_clear(const std::string& store_path);

// Every valid line of the file in file order; an unreadable file reads as empty.
[[nodiscard]] std::vector<Line> read_lines(const std::string& path);

// read_lines, whether reading reached the end of the file, and how many lines that were not blank it skipped
// (damaged, too long, of another version, without files).
struct ReadResult {
  std::vector<Line> lines;
  bool complete = false;
  std::uint64_t skipped = 0;
};
[[nodiscard]] ReadResult read_all_lines(const std::string& path);

// Rewrites the file as monthly aggregates. The caller must hold LOCK. The file is left untouched when it could
// not be read to its end. When it has lines that could not be read, the file as it was is kept first as
// "<path>.damaged-<unix seconds>" (as the profiles and preferences stores keep theirs): the rewrite drops those
// lines, and what was not understood is not destroyed. When no copy can be kept, the file is left untouched.
[[nodiscard]] status compact_locked(const std::string& path);

// The stored form of a format name: a-z, 0-9, "+" and "-" only, at most 16 characters, else "other".
[[nodiscard]] std::string normalize_format(std::string_view format);

// The line's text with its line feed.
[[nodiscard]] std::string line_text(const Line& line);

// The line when text (one line without its line feed) is a valid, accepted line.
[[nodiscard]] std::optional<Line> parse_line(std::string_view text);

// Civil dates in the proleptic Gregorian calendar, day 0 = 1970-01-01.
struct CivilMonth {
  std::int32_t year = 0;  // saturated to the 32-bit range
  std::uint32_t month = 1;
  bool operator==(const CivilMonth&) const = default;
};
[[nodiscard]] std::int64_t floor_div(std::int64_t a, std::int64_t b) noexcept;
[[nodiscard]] CivilMonth civil_month(std::int64_t unix_seconds) noexcept;
[[nodiscard]] std::int64_t days_from_civil(std::int64_t year, std::uint32_t month, std::uint32_t day) noexcept;
[[nodiscard]] std::int64_t saturating_add(std::int64_t a, std::int64_t b) noexcept;
[[nodiscard]] std::uint64_t saturating_add(std::uint64_t a, std::uint64_t b) noexcept;

}  // namespace zendrel_core::history
