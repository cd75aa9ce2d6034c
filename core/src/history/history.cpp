/*
 * Keeps a history as a text file with one JSON line per entry. history_record() appends lines and,
 * once the file is larger than COMPACT_ABOVE, has compact_locked() merge them into one line per
 * month and format. Reading is tolerant: read_all_lines() passes lines to parse_line(), counts the
 * ones it refuses and goes on. Appending and clearing take LOCK, and compaction runs under the
 * lock its caller holds. Sums stop at the type's limit instead of wrapping.
 */
#include "history/history.h"

#include "util/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <limits>
#include <map>
#include <tuple>
#include <utility>

#include "atomic_file/atomic_file.h"
#include "atomic_file/path_rules.h"
#include "json/json.h"

namespace zendrel_core::history {

// Held from opening the file to the end of compaction, so that another thread's append cannot land
// between compaction's read and its rewrite and be lost.
std::mutex LOCK;

namespace {

constexpr std::size_t READ_BUFFER = 8192;
constexpr std::size_t FORMAT_MAX = 16;
constexpr std::int64_t SECONDS_PER_DAY = 86400;

bool is_ascii_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r'; }

std::string_view trim_ascii(std::string_view text) {
  while (!text.empty() && is_ascii_space(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_ascii_space(text.back())) text.remove_suffix(1);
  return text;
}

std::optional<std::uint64_t> as_u64(const json::Value& value) {
  if (value.type() == json::Value::value_t::number_unsigned) return value.get<std::uint64_t>();
  // "-0" arrives as a signed zero.
  if (value.type() == json::Value::value_t::number_integer && value.get<std::int64_t>() >= 0) {
    return static_cast<std::uint64_t>(value.get<std::int64_t>());
  }
  return std::nullopt;
}

std::optional<std::int64_t> as_i64(const json::Value& value) {
  if (value.type() == json::Value::value_t::number_integer) return value.get<std::int64_t>();
  if (value.type() == json::Value::value_t::number_unsigned &&
      value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
    return static_cast<std::int64_t>(value.get<std::uint64_t>());
  }
  return std::nullopt;
}

// The six required values and the optional aggregate flag, from an object or a positional array.
std::optional<Line> line_from(const json::Value* v, const json::Value* t, const json::Value* f, const json::Value* n,
                              const json::Value* b, const json::Value* a, const json::Value* m) {
  if (v == nullptr || t == nullptr || f == nullptr || n == nullptr || b == nullptr || a == nullptr) {
    return std::nullopt;
  }
  const std::optional<std::uint64_t> version = as_u64(*v);
  const std::optional<std::int64_t> time = as_i64(*t);
  const std::optional<std::uint64_t> files = as_u64(*n);
  const std::optional<std::uint64_t> before = as_u64(*b);
  const std::optional<std::uint64_t> after = as_u64(*a);
  // The version is checked before the narrowing below; without that, 257 would become 1 and pass
  // the version test in parse_line().
  if (!version || *version > 255 || !time || !f->is_string() || !files || !before || !after) return std::nullopt;
  if (m != nullptr && !m->is_boolean()) return std::nullopt;
  Line line;
  line.v = static_cast<std::uint8_t>(*version);
  line.t = *time;
  line.f = f->get<std::string>();
  line.n = *files;
  line.b = *before;
  line.a = *after;
  line.m = m != nullptr && m->get<bool>();
  return line;
}

}  // namespace

// Rounds toward negative infinity, where / rounds toward zero: second -1 over 86400 gives 0 from
// the division and -1 here, the last day of 1969. b must not be 0.
std::int64_t floor_div(std::int64_t a, std::int64_t b) noexcept {
  const std::int64_t q = a / b;
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

std::int64_t saturating_add(std::int64_t a, std::int64_t b) noexcept {
  std::int64_t out = 0;
  if (__builtin_add_overflow(a, b, &out)) {
    // An overflow needs both operands to have the same sign, so the sign of b alone tells which
    // limit was passed.
    return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
  }
  return out;
}

std::uint64_t saturating_add(std::uint64_t a, std::uint64_t b) noexcept {
  std::uint64_t out = 0;
  if (__builtin_add_overflow(a, b, &out)) return std::numeric_limits<std::uint64_t>::max();
  return out;
}

CivilMonth civil_month(std::int64_t unix_seconds) noexcept {
  // Days from civil, inverted: 400-year eras of 146097 days counted from 0000-03-01, which lies 719468 days
  // before 1970-01-01. Every step stays within 64 bits even for the extreme timestamps.
  const std::int64_t z = floor_div(unix_seconds, SECONDS_PER_DAY) + 719468;
  // Second 0 gives z 719468, era 4, doe 135080, yoe 369, doy 306 and mp 10, which is January 1970.
  const std::int64_t era = floor_div(z, 146097);
  const std::int64_t doe = z - era * 146097;
  // The corrections take out the leap days, so that dividing by 365 gives the year within the era,
  // 0 to 399.
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const std::int64_t mp = (5 * doy + 2) / 153;
  const std::int64_t month = mp < 10 ? mp + 3 : mp - 9;
  // The counted year starts in March, which puts the leap day last; January and February therefore
  // belong to the next calendar year.
  const std::int64_t year = yoe + era * 400 + (month <= 2 ? 1 : 0);
  CivilMonth out;
  // Clamped, since an int64 of seconds reaches years far beyond int32.
  if (year > std::numeric_limits<std::int32_t>::max()) {
    out.year = std::numeric_limits<std::int32_t>::max();
  } else if (year < std::numeric_limits<std::int32_t>::min()) {
    out.year = std::numeric_limits<std::int32_t>::min();
  } else {
    out.year = static_cast<std::int32_t>(year);
  }
  out.month = static_cast<std::uint32_t>(month);
  return out;
}

// The way back from civil_month: 1970-01-01 is day 306 of the year 1969 counted from March, in era
// 4, and gives 0. The month must be 1 to 12.
std::int64_t days_from_civil(std::int64_t year, std::uint32_t month, std::uint32_t day) noexcept {
  const std::int64_t y = year - (month <= 2 ? 1 : 0);
  const std::int64_t era = floor_div(y, 400);
  const std::int64_t yoe = y - era * 400;
  const std::int64_t m = month;
  const std::int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + static_cast<std::int64_t>(day) - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

// "Image/JPEG" becomes "imagejpeg"; text with no allowed character, or none at all, becomes
// "other".
std::string normalize_format(std::string_view format) {
  // Trimming white space first would change nothing: every character outside a-z, 0-9, "+" and "-" is dropped.
  std::string out;
  for (char c : format) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '-') {
      out += c;
      if (out.size() == FORMAT_MAX) break;
    }
  }
  return out.empty() ? std::string("other") : out;
}

// The newline is part of the text, so lines can be joined as they are. m is written only when
// true, and line_from() reads its absence as false.
std::string line_text(const Line& line) {
  std::string out;
  out.reserve(80);
  out += "{\"v\":";
  out += std::to_string(line.v);
  out += ",\"t\":";
  out += std::to_string(line.t);
  out += ",\"f\":";
  json::append_quoted(out, line.f);
  out += ",\"n\":";
  out += std::to_string(line.n);
  out += ",\"b\":";
  out += std::to_string(line.b);
  out += ",\"a\":";
  out += std::to_string(line.a);
  if (line.m) out += ",\"m\":true";
  out += "}\n";
  return out;
}

std::optional<Line> parse_line(std::string_view text) {
  if (text.size() > MAX_LINE_BYTES) return std::nullopt;
  text = trim_ascii(text);
  if (text.empty()) return std::nullopt;
  json::ParseOptions options;
  // Duplicate keys would leave it open which value counts, so such a line is refused.
  options.reject_duplicate_keys = true;
  result<json::Value> parsed = json::parse(text, options);
  if (!parsed.ok()) return std::nullopt;
  const json::Value& value = *parsed;
  std::optional<Line> line;
  if (value.is_object()) {
    const auto member = [&](const char* key) -> const json::Value* {
      const auto it = value.find(key);
      return it == value.end() ? nullptr : &*it;
    };
    line = line_from(member("v"), member("t"), member("f"), member("n"), member("b"), member("a"), member("m"));
  } else if (value.is_array() && (value.size() == 6 || value.size() == 7)) {
    line = line_from(&value[0], &value[1], &value[2], &value[3], &value[4], &value[5],
                     value.size() == 7 ? &value[6] : nullptr);
  }
  // Only version 1 is understood, and an entry for zero files is refused, just as history_record()
  // never writes one.
  if (!line || line->v != 1 || line->n == 0) return std::nullopt;
  // Keeps a at or below b, as history_record() does when writing, so that b - a cannot wrap below
  // zero.
  if (line->a > line->b) line->a = line->b;
  return line;
}

// Reads in blocks, and a line may span several. complete is set only when the end of the file was
// reached, so a caller can tell a partial result from a whole one.
ReadResult read_all_lines(const std::string& path) {
  ReadResult out;
  auto opened = open_regular_for_reading(path);
  if (!opened.ok()) return out;
  const UniqueFd fd = std::move(opened).value();

  char buffer[READ_BUFFER];
  std::string current;  // never more than MAX_LINE_BYTES + 1 bytes
  bool too_long = false;
  const auto end_line = [&] {
    if (too_long) {
      ++out.skipped;
    } else if (std::optional<Line> line = parse_line(current)) {
      out.lines.push_back(std::move(*line));
    } else if (!trim_ascii(current).empty()) {
      ++out.skipped;
    }
    current.clear();
    too_long = false;
  };
  for (;;) {
    const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      return out;  // the lines so far; not complete
    }
    if (got == 0) break;
    std::string_view chunk(buffer, static_cast<std::size_t>(got));
    while (!chunk.empty()) {
      const std::size_t feed = chunk.find('\n');
      const std::string_view piece = chunk.substr(0, feed);
      if (!too_long) {
        // An overlong line is dropped at once and the rest of it ignored up to its newline, which
        // bounds the memory one line can take.
        if (current.size() + piece.size() > MAX_LINE_BYTES) {
          too_long = true;
          current.clear();
        } else {
          current.append(piece);
        }
      }
      if (feed == std::string_view::npos) break;
      end_line();
      chunk.remove_prefix(feed + 1);
    }
  }
  if (!current.empty() || too_long) end_line();
  out.complete = true;
  return out;
}

std::vector<Line> read_lines(const std::string& path) { return read_all_lines(path).lines; }

namespace {

// Copies the file at `from` to the new file `to` (which must not exist), streaming.
status copy_to_new_file(const std::string& from, const std::string& to) {
  auto opened = open_regular_for_reading(from);
  if (!opened.ok()) return opened.error();
  const UniqueFd in = std::move(opened).value();
  UniqueFd out(::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
  if (!out.valid()) return last_os_error();
  std::vector<std::uint8_t> buffer(65536);
  for (;;) {
    const ssize_t got = ::read(in.get(), buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    // Success is reported only once the data has been synced; a failed fsync falls into the error
    // branch below.
    if (got == 0 && ::fsync(out.get()) == 0) return {};
    if (got <= 0) {
      // Taken before unlink, which can overwrite errno.
      const Error error = last_os_error();
      ::unlink(to.c_str());
      return error;
    }
    if (status written = write_all(out.get(), std::span(buffer.data(), static_cast<std::size_t>(got))); !written.ok()) {
      ::unlink(to.c_str());
      return written;
    }
  }
}

// Keeps the file as it is under its damaged-copy name: a second name for it when the file system allows one (the
// rewrite then replaces only the first), else a copy.
status keep_damaged_copy(const std::string& path) {
  const auto now = static_cast<long long>(std::time(nullptr));
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string copy = atomic_file::paths::damaged_copy_name(path, now, attempt);
    if (::link(path.c_str(), copy.c_str()) == 0) return {};
    // The name is taken: go on to the next attempt, so an earlier copy is never overwritten.
    if (errno == EEXIST) continue;
    const status copied = copy_to_new_file(path, copy);
    if (copied.ok()) return {};
    if (copied.error().kind == ErrorKind::AlreadyExists) continue;
    return with_context("could not keep the damaged history lines", copied.error());
  }
  return make_error("could not keep the damaged history lines: too many earlier copies", ErrorKind::AlreadyExists);
}

}  // namespace

// The caller must hold LOCK, which one thread cannot take twice. Three lines of one format in one
// month with n of 2, 3 and 1 become a single line with n 6. Lines merged earlier are summed like
// the others, so compaction can be repeated.
status compact_locked(const std::string& path) {
  ReadResult read = read_all_lines(path);
  if (!read.complete) {
    // Rewriting from a partial read would drop every line after the failure: keep the file as it is.
    return make_error("could not read the whole history file", ErrorKind::Other);
  }
  // The rewrite keeps only the lines that parsed, so the original must be put aside before the
  // others are dropped; if that fails, the file stays untouched.
  if (read.skipped != 0) {
    if (status kept = keep_damaged_copy(path); !kept.ok()) return kept;
  }
  struct Sums {
    std::uint64_t n = 0;
    std::uint64_t b = 0;
    std::uint64_t a = 0;
  };
  std::map<std::tuple<std::int32_t, std::uint32_t, std::string>, Sums> groups;
  for (const Line& line : read.lines) {
    const CivilMonth month = civil_month(line.t);
    Sums& sums = groups[{month.year, month.month, line.f}];
    sums.n = saturating_add(sums.n, line.n);
    sums.b = saturating_add(sums.b, line.b);
    sums.a = saturating_add(sums.a, line.a);
  }
  std::string text;
  text.reserve(groups.size() * 80);
  for (const auto& [key, sums] : groups) {
    const auto& [year, month, format] = key;
    Line line;
    // Noon on the 15th, well inside the month, so that reading the line back finds the same month:
    // January 1970 gives 14 * 86400 + 43200 = 1252800.
    line.t = (days_from_civil(year, month, 1) + 14) * SECONDS_PER_DAY + 43200;
    line.f = format;
    line.n = sums.n;
    line.b = sums.b;
    line.a = sums.a;
    line.m = true;
    text += line_text(line);
  }
  // A compaction belongs to no batch: nothing cancels it.
  return atomic_file::atomic_write(
      path, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
      CancelFlag::never());
}

bool history_record(const std::string& store_path, const std::vector<HistoryEntry>& entries) {
  std::string text;
  text.reserve(entries.size() * 80);
  for (const HistoryEntry& entry : entries) {
    if (entry.files == 0) continue;
    Line line;
    line.t = entry.timestamp;
    line.f = normalize_format(entry.format);
    line.n = entry.files;
    line.b = entry.bytes_before;
    line.a = std::min(entry.bytes_after, entry.bytes_before);
    text += line_text(line);
  }
  // Nothing to add is a success, and the file is neither created nor touched.
  if (text.empty()) return true;

  std::lock_guard guard(LOCK);
  const std::optional<std::string_view> folder = atomic_file::paths::parent(store_path);
  if (folder && !folder->empty() && !atomic_file::paths::create_dir_all(std::string(*folder)).ok()) return false;

  // Never blocks on a FIFO; anything but a regular file is refused.
  UniqueFd fd(::open(store_path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0600));
  if (fd.get() < 0) return false;
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  if (info.st_size > 0) {
    char last = 0;
    ssize_t got = -1;
    do {
      got = ::pread(fd.get(), &last, 1, info.st_size - 1);
    } while (got < 0 && errno == EINTR);
    if (got != 1) return false;
    // A line left unfinished by an earlier failure stays on a line of its own.
    if (last != '\n') text.insert(text.begin(), '\n');
  }
  // A write cut short can leave half a line, which the check of the last byte above then closes
  // off at the next call.
  if (!write_all(fd.get(), std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size())).ok()) {
    return false;
  }
  // Asked again because info still holds the size from before the write.
  if (::fstat(fd.get(), &info) != 0) return false;
  ::close(fd.release());
  // The lines are already appended, so false from here speaks of the compaction alone. The
  // descriptor is closed first, since compaction opens the file again by its path.
  if (static_cast<std::uint64_t>(info.st_size) > COMPACT_ABOVE) return compact_locked(store_path).ok();
  return true;
}

// Removes the file at store_path only; copies kept of damaged files stay. A file that was already
// missing counts as cleared.
bool history_clear(const std::string& store_path) {
  std::lock_guard guard(LOCK);
  return ::unlink(store_path.c_str()) == 0 || errno == ENOENT;
}

}  // namespace zendrel_core::history
