#pragma once
// JSON for the engine's own files: a strict parser over nlohmann-json and a small writer of our own whose
// output is byte-exact (key order as written, shortest floats, minimal escaping).
//
// Parsing
//   json::parse(text, options) -> result<json::Value>
//   - The text must be exactly one JSON value; only space, tab, line feed and carriage return may surround it.
//     A byte-order mark is refused (nlohmann would skip it silently), as are invalid UTF-8 inside strings,
//     numbers that overflow a double (1e400), comments and trailing text.
//   - Nesting is limited to options.max_depth levels of arrays and objects (default 128; the outermost container
//     counts as one). The limit is enforced while parsing, so deep input never reaches a recursive code path.
//   - Inside one object a repeated key keeps its last value, unless options.reject_duplicate_keys is set and
//     the object is the outermost value, in which case the whole text fails (a record's own keys must be
//     unique; what nested values hold is left to the reader).
//   - Objects are key-ordered maps (json::Value is nlohmann::json). Non-negative integers arrive as
//     number_unsigned, negative ones as number_integer, anything with a fraction or exponent (and integers
//     beyond 64 bits) as number_float.
//   - Never throws; allocation failure is an ErrorKind::OutOfMemory error, malformed text ErrorKind::InvalidData.
//
// Writing
//   json::Writer streams one value (objects keep the order in which keys are written):
//     json::Writer w;                         // compact: {"a":1,"b":[true,null]}
//     w.begin_object(); w.key("a"); w.u64(1); w.key("b"); w.begin_array(); w.boolean(true); w.null();
//     w.end_array(); w.end_object();
//     result<std::string> text = w.finish();  // fails on invalid UTF-8 in a string or an unbalanced value
//   Style::Pretty indents by two spaces: "[]"/"{}" when empty, else one member or element per line,
//   `"key": value`, closing bracket on its own line at the opening line's indentation, no final line feed.
//   Compact output never contains a line feed (control characters in strings are escaped), so one compact value
//   per line is a valid JSON-lines record.
//   Floats: f32()/f64() write the shortest digits that read back to the same value, as plain decimal with a
//   fraction from 1e-6 up to 1e13 (1e16 for f64: 1 -> 1.0, 0.8 -> 0.8) and with an exponent beyond that, written
//   without "+" or leading zeros (1e20, 3.4028235e38, 1e-7); non-finite values are written as null.
//   Strings: only '"', '\\' and control characters 00-1F are escaped (\b \t \n \f \r, else \u00xx in lower
//   case); '/' and 7F are written as they are; everything else is copied as UTF-8.
//   json::write(value, style) writes a parsed Value (keys in the map's order).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "util/result.h"

namespace zendrel_core::json {

using Value = nlohmann::json;

inline constexpr std::size_t DEFAULT_MAX_DEPTH = 128;

struct ParseOptions {
  std::size_t max_depth = DEFAULT_MAX_DEPTH;
  bool reject_duplicate_keys = false;  // in the outermost object
};

[[nodiscard]] result<Value> parse(std::string_view text, const ParseOptions& options = {});

// True when bytes are well-formed UTF-8 (no overlong forms, surrogates or code points above U+10FFFF).
[[nodiscard]] bool is_valid_utf8(std::string_view bytes) noexcept;

enum class Style { Compact, Pretty };

class Writer {
 public:
  explicit Writer(Style style = Style::Compact) : m_style(style) {}

  void begin_object();
  void end_object();
  void begin_array();
  void end_array();
  // The next value written is this member's value.
  void key(std::string_view name);

  void null();
  void boolean(bool value);
  void i64(std::int64_t value);
  void u64(std::uint64_t value);
  void f32(float value);
  void f64(double value);
  void string(std::string_view value);
  void value(const Value& value);

  // The text written, or an error when a string was not valid UTF-8 or the value is not complete.
  [[nodiscard]] result<std::string> finish();

 private:
  struct Level {
    bool object = false;
    std::size_t count = 0;
  };

  void before_value();
  void newline_indent(std::size_t depth);
  void close(bool object);
  void fail(const char* message);

  Style m_style;
  std::string m_out;
  std::vector<Level> m_stack;
  bool m_after_key = false;
  bool m_done = false;
  std::string m_error;
};

// One parsed value as text.
[[nodiscard]] result<std::string> write(const Value& value, Style style = Style::Compact);

// The shortest text of a float that reads back exactly, always with a fraction or an exponent (see Floats
// above); "null" when not finite.
[[nodiscard]] std::string format_f32(float value);
[[nodiscard]] std::string format_f64(double value);

// Appends a JSON string literal of text (escaped as above, no UTF-8 check).
void append_quoted(std::string& out, std::string_view text);

}  // namespace zendrel_core::json
