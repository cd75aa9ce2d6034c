/*
 * Turns SVG number text into doubles and back into short text, with every reader built on one
 * scanner that advances a shared position. Lengths, number lists and transforms are rewritten as
 * they are read. Path data takes two passes: it is first parsed into absolute segments, then
 * written segment by segment while tracking the point a reader of the output would have reached.
 * The public functions give an empty optional for input they reject, so a partly built result is
 * dropped. A NumberWriter carries the spacing state from one number to the next, so numbers must
 * go through it in output order.
 */
#include "pipelines/svg/numbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <vector>

namespace zendrel_core::pipelines::svg {
namespace {

bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

void skip_space(std::string_view s, std::size_t& pos) {
  while (pos < s.size() && is_space(s[pos])) ++pos;
}

// Whitespace with at most one comma in it.
void skip_separator(std::string_view s, std::size_t& pos) {
  skip_space(s, pos);
  if (pos < s.size() && s[pos] == ',') {
    ++pos;
    skip_space(s, pos);
  }
}

// A peek that does not move the position. It accepts "-x" as a start, and scan_number is what
// rejects it afterwards.
bool starts_number(std::string_view s, std::size_t pos) {
  if (pos >= s.size()) return false;
  const char c = s[pos];
  return is_digit(c) || c == '.' || c == '-' || c == '+';
}

// The number grammar of SVG: sign, digits, fraction, exponent. Stops at the first character that cannot
// continue the number, so "1.5.5" reads as 1.5 then .5 and "10-5" as 10 then -5.
bool scan_number(std::string_view s, std::size_t& pos, double& out) {
  // Works on a copy of the position, so on failure both pos and out keep their old values.
  std::size_t at = pos;
  if (at < s.size() && (s[at] == '+' || s[at] == '-')) ++at;
  const std::size_t digits_start = at;
  while (at < s.size() && is_digit(s[at])) ++at;
  bool any_digit = at > digits_start;
  if (at < s.size() && s[at] == '.') {
    const std::size_t fraction_start = ++at;
    while (at < s.size() && is_digit(s[at])) ++at;
    any_digit = any_digit || at > fraction_start;
  }
  // A lone sign or point has no digit and is refused, while "5." and ".5" pass. This also covers
  // the end of the text, so s[begin] below is safe to read.
  if (!any_digit) return false;
  // The exponent is taken only if a digit follows it. In "2em" the 'e' is left in place, so
  // normalize_length can read 2 and then the unit "em".
  if (at < s.size() && (s[at] == 'e' || s[at] == 'E')) {
    std::size_t e = at + 1;
    if (e < s.size() && (s[e] == '+' || s[e] == '-')) ++e;
    if (e < s.size() && is_digit(s[e])) {
      while (e < s.size() && is_digit(s[e])) ++e;
      at = e;
    }
  }
  std::size_t begin = pos;
  // std::from_chars accepts a leading minus but not a leading plus.
  if (s[begin] == '+') ++begin;
  double value = 0;
  const auto [end, error] = std::from_chars(s.data() + begin, s.data() + at, value);
  // A number too large or too small for a double is an error, not infinity or zero.
  if (error != std::errc() || end != s.data() + at || !std::isfinite(value)) return false;
  out = value;
  pos = at;
  return true;
}

// Joins numbers with the fewest separators: none before a minus sign, none before ".5" when the previous number
// already has a decimal point. Only path data is written that tightly: some renderers read point lists and
// transform arguments only with explicit separators.
class NumberWriter {
 public:
  explicit NumberWriter(std::string& out, bool tight = false) : m_out(out), m_tight(tight) {}
  // A writer into `out` that continues where `other` stands.
  NumberWriter(std::string& out, const NumberWriter& other)
      : m_out(out),
        m_tight(other.m_tight),
        m_after_number(other.m_after_number),
        m_had_point(other.m_had_point),
        m_after_flag(other.m_after_flag) {}

  void number(double value) {
    const std::string text = format_number(value);
    // In tight mode 1.5 then .5 gives "1.5.5", but 1 then .5 needs the space, as "1.5" would read
    // as one number. Loose mode puts a space between any two numbers.
    if (m_after_number && !m_after_flag && (!m_tight || (text[0] != '-' && !(text[0] == '.' && m_had_point)))) {
      m_out += ' ';
    }
    m_out += text;
    m_after_number = true;
    m_had_point = text.find('.') != std::string::npos;
    m_after_flag = false;
  }
  // Arc flags are single characters: they need a separator only from a number before them, and the number
  // after them needs none.
  void flag(bool on) {
    // Two flags in a row get no space, so flags 0 and 1 followed by 10 come out as "0110".
    if (m_after_number && !m_after_flag) m_out += ' ';
    m_out += on ? '1' : '0';
    m_after_number = true;
    m_after_flag = true;
    m_had_point = false;
  }
  void text(std::string_view t) {
    m_out += t;
    // A letter or other text ends the run, so the next number follows it directly.
    m_after_number = false;
    m_after_flag = false;
  }

 private:
  std::string& m_out;
  bool m_tight;
  bool m_after_number = false;
  bool m_had_point = false;
  bool m_after_flag = false;
};

// Gives the number of arguments in one group of a path command, 0 for closepath and -1 for a
// character that is no command.
int path_arguments(char command) {
  switch (command) {
    case 'M':
    case 'm':
    case 'L':
    case 'l':
    case 'T':
    case 't': return 2;
    case 'H':
    case 'h':
    case 'V':
    case 'v': return 1;
    case 'C':
    case 'c': return 6;
    case 'S':
    case 's':
    case 'Q':
    case 'q': return 4;
    case 'A':
    case 'a': return 7;
    case 'Z':
    case 'z': return 0;
    default: return -1;
  }
}

}  // namespace

std::string format_number(double value) {
  // Never printf: its decimal separator follows the process's locale, and SVG's is always a point.
  std::array<char, 400> buffer{};
  // Fixed notation of the largest double takes 309 digits, plus a sign, a point and 8 decimals, so
  // 400 characters are enough.
  const auto [end, error] =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, 8);
  std::string text(buffer.data(), error == std::errc() ? end : buffer.data());
  // Zeros are stripped only behind a point, otherwise 100 would shrink to 1.
  if (text.find('.') != std::string::npos) {
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
  }
  // A tiny negative such as -0.000000001 rounds to "-0.00000000" and is stripped to "-0", which
  // becomes "0" here.
  if (text == "-0" || text.empty()) return "0";
  if (text.rfind("0.", 0) == 0) return text.substr(1);
  if (text.rfind("-0.", 0) == 0) return "-" + text.substr(2);
  return text;
}

std::optional<std::string> normalize_length(std::string_view text) {
  std::size_t pos = 0;
  skip_space(text, pos);
  double value = 0;
  if (!scan_number(text, pos, value)) return std::nullopt;
  const std::size_t unit_start = pos;
  while (pos < text.size() && ((text[pos] >= 'a' && text[pos] <= 'z') || text[pos] == '%')) ++pos;
  const std::string_view unit = text.substr(unit_start, pos - unit_start);
  skip_space(text, pos);
  if (pos != text.size()) return std::nullopt;
  static constexpr std::array<std::string_view, 10> kUnits = {"", "%", "px", "em", "ex", "in", "cm", "mm", "pt", "pc"};
  bool known = false;
  for (std::string_view u : kUnits) known = known || u == unit;
  if (!known) return std::nullopt;
  return format_number(value) + std::string(unit);
}

std::optional<std::string> normalize_number_list(std::string_view text) {
  std::string out;
  NumberWriter writer(out);
  std::size_t pos = 0;
  skip_space(text, pos);
  bool first = true;
  // Empty or blank text skips the loop and gives an empty string, not a failure.
  while (pos < text.size()) {
    if (!first) {
      skip_separator(text, pos);
      if (pos >= text.size()) return std::nullopt;  // a trailing comma
    }
    double value = 0;
    if (!scan_number(text, pos, value)) return std::nullopt;
    writer.number(value);
    first = false;
    // Trailing whitespace is used up here, so the loop ends instead of looking for another number.
    skip_space(text, pos);
  }
  return out;
}

namespace {

struct Segment {
  char command;                // upper case
  std::array<double, 7> args;  // absolute coordinates
};

// Parses path data into absolute segments; false on any error.
bool parse_path(std::string_view text, std::vector<Segment>& segments) {
  std::size_t pos = 0;
  skip_space(text, pos);
  // Path data must open with a moveto. Empty text passes and yields no segments.
  if (pos < text.size() && text[pos] != 'M' && text[pos] != 'm') return false;
  double cx = 0, cy = 0, sx = 0, sy = 0;
  while (pos < text.size()) {
    const char command = text[pos];
    const int count = path_arguments(command);
    if (count < 0) return false;
    ++pos;
    skip_space(text, pos);
    // Clearing bit 0x20 turns an ASCII letter into upper case, so 'm' becomes 'M'. It is applied
    // after path_arguments has accepted the character as a command letter.
    const char upper = static_cast<char>(command & ~0x20);
    const bool relative = command != upper;
    if (count == 0) {
      segments.push_back({'Z', {}});
      // Closing a subpath returns the current point to its start, which later relative commands
      // build on.
      cx = sx;
      cy = sy;
      continue;
    }
    bool first_group = true;
    char current = upper;
    do {
      if (!first_group) skip_separator(text, pos);
      Segment segment{current, {}};
      auto& args = segment.args;
      for (int i = 0; i < count; ++i) {
        if (i > 0) skip_separator(text, pos);
        // Flags are read as one character, since "0110" in an arc means 0, 1 and 10, which
        // scan_number would take as a single number.
        const bool is_flag = current == 'A' && (i == 3 || i == 4);
        if (is_flag) {
          if (pos >= text.size() || (text[pos] != '0' && text[pos] != '1')) return false;
          args[static_cast<std::size_t>(i)] = text[pos] == '1' ? 1 : 0;
          ++pos;
        } else if (!scan_number(text, pos, args[static_cast<std::size_t>(i)])) {
          return false;
        }
      }
      // All pairs of a group, control points included, are relative to the point before the
      // segment, so cx and cy change only after this block. An arc's radii, rotation and flags are
      // not positions and stay as read.
      if (relative) {
        switch (current) {
          case 'H': args[0] += cx; break;
          case 'V': args[0] += cy; break;
          case 'A':
            args[5] += cx;
            args[6] += cy;
            break;
          default:
            for (int i = 0; i < count; i += 2) {
              args[static_cast<std::size_t>(i)] += cx;
              args[static_cast<std::size_t>(i) + 1] += cy;
            }
        }
      }
      switch (current) {
        case 'H': cx = args[0]; break;
        case 'V': cy = args[0]; break;
        default: cx = args[static_cast<std::size_t>(count - 2)]; cy = args[static_cast<std::size_t>(count - 1)];
      }
      // Must run before current turns into 'L' below, or the subpath start would be lost.
      if (current == 'M') {
        sx = cx;
        sy = cy;
      }
      segments.push_back(segment);
      // Further pairs after a moveto are lines: "m1 1 2 2" gives a moveto to 1,1 and a line to
      // 3,3.
      if (current == 'M') current = 'L';
      first_group = false;
      skip_space(text, pos);
      // A comma must lead to another number, so "M1 2,L3 4" is an error.
      if (pos < text.size() && text[pos] == ',') {
        std::size_t after = pos + 1;
        skip_space(text, after);
        if (!starts_number(text, after)) return false;
      }
    } while (pos < text.size() && (starts_number(text, pos) || text[pos] == ','));
  }
  return true;
}

// The value a renderer reads back from what we write.
double written(double value) {
  const std::string text = format_number(value);
  double out = 0;
  std::from_chars(text.data(), text.data() + text.size(), out);
  return out;
}

}  // namespace

std::optional<std::string> normalize_path(std::string_view text) {
  std::vector<Segment> segments;
  if (!parse_path(text, segments)) return std::nullopt;
  std::string out;
  out.reserve(text.size());
  NumberWriter writer(out, true);
  // Positions as a renderer of our output computes them: relative values are taken from these, so rounding
  // never accumulates along the path.
  double cx = 0, cy = 0, sx = 0, sy = 0;
  // The command letter a reader would assume if the next one were left out; 0 means nothing has
  // been written yet.
  char previous = 0;
  for (const Segment& segment : segments) {
    if (segment.command == 'Z') {
      writer.text("z");
      previous = 'z';
      cx = sx;
      cy = sy;
      continue;
    }
    char command = segment.command;
    std::array<double, 7> abs = segment.args;
    int count = path_arguments(command);
    // A line that keeps one coordinate is written as a horizontal or vertical one.
    if (command == 'L' && previous != 0) {
      // Compares the coordinate as it will be written with the tracked point, so a difference lost
      // in rounding still counts as horizontal. When both coordinates match, H is chosen.
      if (written(abs[1]) == cy) {
        command = 'H';
        count = 1;
      } else if (written(abs[0]) == cx) {
        command = 'V';
        // V has one argument, and the code below reads it from slot 0.
        abs[0] = abs[1];
        count = 1;
      }
    }
    // Differences are taken from the tracked point. For x going 0, 1/3, 2/3, 1 in relative steps,
    // the written steps are .33333333, .33333334 and .33333333, which end at 1 and not at
    // .99999999.
    std::array<double, 7> rel = abs;
    switch (command) {
      case 'H': rel[0] = abs[0] - cx; break;
      case 'V': rel[0] = abs[0] - cy; break;
      case 'A':
        rel[5] = abs[5] - cx;
        rel[6] = abs[6] - cy;
        break;
      default:
        for (int i = 0; i < count; i += 2) {
          rel[static_cast<std::size_t>(i)] = abs[static_cast<std::size_t>(i)] - cx;
          rel[static_cast<std::size_t>(i) + 1] = abs[static_cast<std::size_t>(i) + 1] - cy;
        }
    }
    const char lower = static_cast<char>(command | 0x20);
    const auto emit = [&](NumberWriter& w, const std::array<double, 7>& args, char letter) {
      // A letter equal to the previous one is dropped, and the writer then decides whether a
      // separator must stand in its place.
      if (letter != previous) w.text(std::string_view(&letter, 1));
      for (int i = 0; i < count; ++i) {
        if (command == 'A' && (i == 3 || i == 4)) {
          w.flag(args[static_cast<std::size_t>(i)] != 0);
        } else {
          w.number(args[static_cast<std::size_t>(i)]);
        }
      }
    };
    // The first moveto has no current point to be relative to; otherwise the shorter text wins.
    bool use_relative = false;
    if (previous != 0) {
      std::string as_absolute, as_relative;
      // The trials start from the real writer's spacing state, so their lengths include the
      // separator or letter the real output would need. After "M10 10", a line to 12,11 costs 6
      // characters as " 12 11" and 4 as "l2 1", so relative wins. A tie stays absolute.
      NumberWriter trial_absolute(as_absolute, writer);
      NumberWriter trial_relative(as_relative, writer);
      emit(trial_absolute, abs, command);
      emit(trial_relative, rel, lower);
      use_relative = as_relative.size() < as_absolute.size();
    }
    const char letter = use_relative ? lower : command;
    const std::array<double, 7>& args = use_relative ? rel : abs;
    emit(writer, args, letter);
    // Where the renderer's current point is now.
    const auto land = [&](double& c, double value, double base) {
      // Uses the rounded text value, not the exact one, because that is all a reader of the output
      // gets.
      c = use_relative ? base + written(value) : written(value);
    };
    switch (command) {
      case 'H': land(cx, args[0], cx); break;
      case 'V': land(cy, args[0], cy); break;
      default: {
        const double bx = cx, by = cy;
        land(cx, args[static_cast<std::size_t>(count - 2)], bx);
        land(cy, args[static_cast<std::size_t>(count - 1)], by);
      }
    }
    if (command == 'M') {
      sx = cx;
      sy = cy;
    }
    // After a moveto a reader takes further pairs as lines, so a following line may drop its
    // letter, while a second moveto still writes its own.
    previous = letter == 'M' ? 'L' : letter == 'm' ? 'l' : letter;
  }
  return out;
}

std::optional<std::string> normalize_transform(std::string_view text) {
  std::string out;
  std::size_t pos = 0;
  skip_space(text, pos);
  bool first = true;
  while (pos < text.size()) {
    if (!first) {
      skip_separator(text, pos);
      if (pos >= text.size()) return std::nullopt;
    }
    const std::size_t name_start = pos;
    while (pos < text.size() && ((text[pos] >= 'a' && text[pos] <= 'z') || (text[pos] >= 'A' && text[pos] <= 'Z')))
      ++pos;
    const std::string_view name = text.substr(name_start, pos - name_start);
    // The argument counts each function accepts: translate(5) passes, rotate with two arguments
    // does not. An empty or unknown name fails the whole list.
    std::vector<int> allowed;
    if (name == "matrix")
      allowed = {6};
    else if (name == "translate" || name == "scale")
      allowed = {1, 2};
    else if (name == "rotate")
      allowed = {1, 3};
    else if (name == "skewX" || name == "skewY")
      allowed = {1};
    else
      return std::nullopt;
    skip_space(text, pos);
    if (pos >= text.size() || text[pos] != '(') return std::nullopt;
    ++pos;
    skip_space(text, pos);
    std::vector<double> args;
    // A comma before the closing parenthesis fails, because scan_number then meets ')'.
    while (pos < text.size() && text[pos] != ')') {
      if (!args.empty()) skip_separator(text, pos);
      double value = 0;
      if (!scan_number(text, pos, value)) return std::nullopt;
      args.push_back(value);
      skip_space(text, pos);
    }
    if (pos >= text.size()) return std::nullopt;
    ++pos;  // ')'
    bool count_ok = false;
    for (int n : allowed) count_ok = count_ok || static_cast<std::size_t>(n) == args.size();
    if (!count_ok) return std::nullopt;
    if (!first) out += ' ';
    out += name;
    out += '(';
    // A new writer per function starts with no number behind it, so no space follows the
    // parenthesis. It is not tight, so arguments stay separated by spaces.
    NumberWriter writer(out);
    for (double v : args) writer.number(v);
    out += ')';
    first = false;
    skip_space(text, pos);
  }
  // Blank text has no function in it and is refused, unlike an empty number list.
  if (first) return std::nullopt;
  return out;
}

}  // namespace zendrel_core::pipelines::svg
