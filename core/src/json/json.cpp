/*
 * Turns JSON text into a Value and values back into text. parse() feeds nlohmann's event parser
 * into Builder, which grows the tree in place and stops the parse by returning false from an
 * event. Writer works the other way: each call appends to one string, while a stack of open
 * containers decides commas, indentation and whether the call is allowed. Its errors are
 * remembered, not returned, so misuse shows only when finish() is called. The UTF-8 check and the
 * float layout are helpers that Writer and outside callers share.
 */
#include "json/json.h"

#include <array>
#include <charconv>
#include <cmath>
#include <new>
#include <string_view>
#include <type_traits>
#include <utility>

namespace zendrel_core::json {
namespace {

constexpr std::string_view UTF8_BOM = "\xEF\xBB\xBF";

// Builds the value itself (instead of nlohmann's DOM builder) so that depth and repeated keys are checked the
// moment a container or key starts, before any of its content is held.
class Builder {
 public:
  explicit Builder(const ParseOptions& options) : m_options(options) {}

  // Every event returns true to continue; false ends the parse at once.
  bool null() { return put(Value(nullptr)); }
  bool boolean(bool value) { return put(Value(value)); }
  bool number_integer(Value::number_integer_t value) { return put(Value(value)); }
  bool number_unsigned(Value::number_unsigned_t value) { return put(Value(value)); }
  bool number_float(Value::number_float_t value, const std::string& /*text*/) { return put(Value(value)); }
  bool string(Value::string_t& value) { return put(Value(std::move(value))); }
  bool binary(Value::binary_t& /*value*/) { return refuse("binary values are not JSON"); }

  bool start_object(std::size_t /*size*/) { return open(Value::object()); }
  bool start_array(std::size_t /*size*/) { return open(Value::array()); }
  bool end_object() { return close(); }
  bool end_array() { return close(); }

  bool key(Value::string_t& name) {
    // A key event comes only inside an open object, so the stack is not empty and its top is that
    // object.
    Value& object = *m_stack.back();
    // Only the outermost object's keys are checked: values nested under them (even under keys a reader ignores)
    // keep the last-value rule.
    if (m_options.reject_duplicate_keys && m_stack.size() == 1 && object.contains(name)) {
      return refuse("repeated key \"" + name + "\"");
    }
    // Held until place() uses it for the member's value. Keys of a nested object may overwrite it,
    // because open() has by then already taken the outer member's slot.
    m_key = std::move(name);
    return true;
  }

  // Reached for errors the parser finds itself; refuse() sets its own message and does not pass
  // through here.
  bool parse_error(std::size_t position, const std::string& /*last_token*/, const nlohmann::detail::exception& ex) {
    m_error = "invalid JSON at byte " + std::to_string(position) + ": " + ex.what();
    return false;
  }

  Value take() { return std::move(m_root); }
  [[nodiscard]] const std::string& error() const { return m_error; }

 private:
  // Places value where the parser stands; returns the slot it now occupies.
  Value* place(Value&& value) {
    if (m_stack.empty()) {
      m_root = std::move(value);
      return &m_root;
    }
    Value& container = *m_stack.back();
    if (container.is_array()) {
      // Growing the array may move its elements, but a pointer to a child container has been
      // popped by the time a sibling is added. The stack then holds only this array and its
      // ancestors, which do not move.
      container.push_back(std::move(value));
      return &container.back();
    }
    // A repeated key finds its existing slot, so {"a":1,"a":2} ends with 2.
    Value& slot = container[m_key];
    slot = std::move(value);
    return &slot;
  }

  bool put(Value&& value) {
    place(std::move(value));
    return true;
  }

  bool open(Value&& container) {
    // Counts the containers already open: with a limit of 128 the 129th nested one is refused. A
    // limit of 0 still admits a lone scalar.
    if (m_stack.size() >= m_options.max_depth) {
      return refuse("more than " + std::to_string(m_options.max_depth) + " levels of nesting");
    }
    // The empty container goes into its final place first and is filled through the pointer, so no
    // finished subtree has to be moved on close.
    m_stack.push_back(place(std::move(container)));
    return true;
  }

  bool close() {
    m_stack.pop_back();
    return true;
  }

  bool refuse(std::string message) {
    m_error = "invalid JSON: " + std::move(message);
    return false;
  }

  // A reference, so the options must outlive the builder; parse() keeps both within one call.
  const ParseOptions& m_options;
  Value m_root;
  // The open containers, outermost first, each pointing into the tree under m_root.
  std::vector<Value*> m_stack;
  std::string m_key;
  std::string m_error;
};

// Length of the UTF-8 sequence at s[i] when well-formed, else 0.
std::size_t utf8_sequence_length(std::string_view s, std::size_t i) noexcept {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  // Bounds for the second byte only. Some lead bytes narrow them below; later bytes may take the
  // full 80-BF range.
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  // C0 and C1 are left out because they could only start overlong forms. Bytes 80-BF cannot lead a
  // sequence and fall through to 0.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // overlong
    if (lead == 0xED) high = 0x9F;  // surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;   // overlong
    if (lead == 0xF4) high = 0x8F;  // above U+10FFFF
  } else {
    return 0;
  }
  // Must come before the reads below, which would otherwise run past the end on a sequence cut
  // short.
  if (i + length > s.size()) return 0;
  if (byte(i + 1) < low || byte(i + 1) > high) return 0;
  for (std::size_t k = 2; k < length; ++k) {
    if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
  }
  return length;
}

// The shortest digits that read back (std::to_chars in scientific form), laid out as plain decimal with a
// fraction for everyday magnitudes (1e-6 up to 1e13 for f32, 1e16 for f64) and as "<d>[.<ddd>]e<exp>" beyond
// them, the exponent without "+" or leading zeros ("1e20", "1.5e-7"): the shortest text that still reads back.
template <typename Float>
std::string format_float(Float value) {
  if (!std::isfinite(value)) return "null";
  if (value == 0) return std::signbit(value) ? "-0.0" : "0.0";
  std::array<char, 64> buffer{};
  const auto [end, ec] =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::scientific);
  if (ec != std::errc()) return "null";
  const std::string_view scientific(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
  const std::size_t e_at = scientific.find('e');
  std::string_view mantissa = scientific.substr(0, e_at);
  const bool negative = mantissa.front() == '-';
  if (negative) mantissa.remove_prefix(1);
  std::string digits;
  // Leaves the bare digits: 1234.5 arrives as "1.2345e+03" and gives "12345" with exponent 3.
  for (const char c : mantissa) {
    if (c != '.') digits += c;
  }
  int exponent = 0;
  const std::string_view exponent_text = scientific.substr(e_at + 1);
  // std::from_chars accepts a minus sign but not a plus, so the plus is skipped. Reading the
  // number also drops leading zeros: "-07" becomes -7.
  const char* exponent_begin = exponent_text.data() + (exponent_text.front() == '+' ? 1 : 0);
  std::from_chars(exponent_begin, exponent_text.data() + exponent_text.size(), exponent);

  constexpr int FIXED_BELOW = std::is_same_v<Float, float> ? 13 : 16;
  const int whole = exponent + 1;  // digits before the decimal point
  const auto length = static_cast<int>(digits.size());
  std::string text = negative ? "-" : "";
  // 1e-6 has whole = -5 and stays decimal, while 1e-7 has -6 and does not. At the top, an f64 of
  // 1e15 has whole = 16 and is the last power of ten written out.
  if (whole > -6 && whole <= FIXED_BELOW) {
    if (whole <= 0) {
      // For 1e-6 this adds five zeros and then the digit: 0.000001.
      text += "0.";
      text.append(static_cast<std::size_t>(-whole), '0');
      text += digits;
    } else if (whole >= length) {
      // For 1500 the digits are "15" and whole is 4, so two zeros are added before ".0".
      text += digits;
      text.append(static_cast<std::size_t>(whole - length), '0');
      text += ".0";
    } else {
      // For 1234.5 the first four digits go before the point and the "5" after it.
      text.append(digits, 0, static_cast<std::size_t>(whole));
      text += '.';
      text.append(digits, static_cast<std::size_t>(whole));
    }
  } else {
    // For 1.5e-7 the digits "15" give "1", ".5" and then "e-7". A single digit gets no point, as
    // in 1e20.
    text += digits[0];
    if (length > 1) {
      text += '.';
      text.append(digits, 1);
    }
    text += 'e';
    text += std::to_string(exponent);
  }
  return text;
}

}  // namespace

result<Value> parse(std::string_view text, const ParseOptions& options) {
  // Text shorter than the mark just compares unequal, so empty input goes on to the parser and
  // fails there.
  if (text.substr(0, UTF8_BOM.size()) == UTF8_BOM) {
    return make_error("invalid JSON: byte-order mark before the value", ErrorKind::InvalidData);
  }
  try {
    Builder builder(options);
    const bool parsed = Value::sax_parse(text.begin(), text.end(), &builder, nlohmann::json::input_format_t::json,
                                         /*strict=*/true, /*ignore_comments=*/false);
    if (!parsed) {
      return make_error(builder.error().empty() ? std::string("invalid JSON") : builder.error(),
                        ErrorKind::InvalidData);
    }
    // Reached only after a full parse, so a partly built tree is never handed out.
    return builder.take();
  } catch (const std::bad_alloc&) {
    return make_error("invalid JSON: out of memory", ErrorKind::OutOfMemory);
  } catch (const nlohmann::json::exception& ex) {
    return make_error(std::string("invalid JSON: ") + ex.what(), ErrorKind::InvalidData);
  }
}

bool is_valid_utf8(std::string_view bytes) noexcept {
  // Steps by whole sequences of at least one byte, so the loop ends; empty input is valid.
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t length = utf8_sequence_length(bytes, i);
    if (length == 0) return false;
    i += length;
  }
  return true;
}

std::string format_f32(float value) { return format_float(value); }
std::string format_f64(double value) { return format_float(value); }

void append_quoted(std::string& out, std::string_view text) {
  static constexpr char HEX[] = "0123456789abcdef";
  out += '"';
  for (const char c : text) {
    // Where char is signed, bytes from 80 up are negative and would pass the test for control
    // characters below.
    const auto byte = static_cast<unsigned char>(c);
    switch (byte) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case 0x08: out += "\\b"; break;
      case 0x09: out += "\\t"; break;
      case 0x0A: out += "\\n"; break;
      case 0x0C: out += "\\f"; break;
      case 0x0D: out += "\\r"; break;
      default:
        if (byte < 0x20) {
          out += "\\u00";
          out += HEX[byte >> 4];
          out += HEX[byte & 0x0F];
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

void Writer::fail(const char* message) {
  // Keeps the first message, since later ones are often just consequences of it. Writing may go on
  // after it, but finish() will not return the text.
  if (m_error.empty()) m_error = message;
}

void Writer::newline_indent(std::size_t depth) {
  m_out += '\n';
  m_out.append(depth * 2, ' ');
}

// Must run before any value's text is added. It puts the comma and line break before an array
// element; for an object member key() has already done so, and here the pending key is only used
// up.
void Writer::before_value() {
  if (m_done) {
    fail("JSON writer: more than one value");
    return;
  }
  if (m_stack.empty()) return;
  Level& level = m_stack.back();
  if (level.object) {
    if (!m_after_key) fail("JSON writer: object member without a key");
    m_after_key = false;
    return;
  }
  // Counting before the comma test means that the first element gets none and each later one does.
  if (level.count++ > 0) m_out += ',';
  if (m_style == Style::Pretty) newline_indent(m_stack.size());
}

void Writer::key(std::string_view name) {
  // The last condition catches two keys in a row, where the first would be left without a value.
  if (m_stack.empty() || !m_stack.back().object || m_after_key) {
    fail("JSON writer: key outside an object");
    return;
  }
  Level& level = m_stack.back();
  if (level.count++ > 0) m_out += ',';
  // The open object is itself on the stack, so members of the outermost one are indented by one
  // level.
  if (m_style == Style::Pretty) newline_indent(m_stack.size());
  if (!is_valid_utf8(name)) fail("JSON writer: key is not valid UTF-8");
  append_quoted(m_out, name);
  m_out += m_style == Style::Pretty ? ": " : ":";
  m_after_key = true;
}

void Writer::begin_object() {
  before_value();
  m_out += '{';
  m_stack.push_back(Level{true, 0});
}

void Writer::begin_array() {
  before_value();
  m_out += '[';
  m_stack.push_back(Level{false, 0});
}

void Writer::close(bool object) {
  // Refuses a close with nothing open, one of the wrong kind, and one straight after a key that
  // still lacks its value.
  if (m_stack.empty() || m_stack.back().object != object || m_after_key) {
    fail("JSON writer: unbalanced close");
    return;
  }
  const std::size_t count = m_stack.back().count;
  m_stack.pop_back();
  // The level is popped first, so the bracket lines up with the line that opened it. An empty
  // container skips the line break and stays "{}" or "[]".
  if (count > 0 && m_style == Style::Pretty) newline_indent(m_stack.size());
  m_out += object ? '}' : ']';
  // An empty stack means that the outermost value is complete. The scalar methods make the same
  // test, because a lone scalar is a complete value too.
  if (m_stack.empty()) m_done = true;
}

void Writer::end_object() { close(true); }
void Writer::end_array() { close(false); }

void Writer::null() {
  before_value();
  m_out += "null";
  if (m_stack.empty()) m_done = true;
}

void Writer::boolean(bool value) {
  before_value();
  m_out += value ? "true" : "false";
  if (m_stack.empty()) m_done = true;
}

void Writer::i64(std::int64_t value) {
  before_value();
  m_out += std::to_string(value);
  if (m_stack.empty()) m_done = true;
}

void Writer::u64(std::uint64_t value) {
  before_value();
  m_out += std::to_string(value);
  if (m_stack.empty()) m_done = true;
}

void Writer::f32(float value) {
  before_value();
  m_out += format_f32(value);
  if (m_stack.empty()) m_done = true;
}

void Writer::f64(double value) {
  before_value();
  m_out += format_f64(value);
  if (m_stack.empty()) m_done = true;
}

void Writer::string(std::string_view value) {
  before_value();
  if (!is_valid_utf8(value)) fail("JSON writer: string is not valid UTF-8");
  append_quoted(m_out, value);
  if (m_stack.empty()) m_done = true;
}

// Calls itself once per nesting level, so recursion goes as deep as the value. A tree from parse()
// is bounded by max_depth; one built by other means has no limit here.
void Writer::value(const Value& value) {
  switch (value.type()) {
    case Value::value_t::object:
      begin_object();
      for (const auto& [name, member] : value.items()) {
        key(name);
        // The parameter hides the method of the same name, so this-> is needed to call it.
        this->value(member);
      }
      end_object();
      break;
    case Value::value_t::array:
      begin_array();
      for (const auto& element : value) this->value(element);
      end_array();
      break;
    case Value::value_t::string: string(value.get_ref<const std::string&>()); break;
    case Value::value_t::boolean: boolean(value.get<bool>()); break;
    case Value::value_t::number_integer: i64(value.get<std::int64_t>()); break;
    case Value::value_t::number_unsigned: u64(value.get<std::uint64_t>()); break;
    case Value::value_t::number_float: f64(value.get<double>()); break;
    case Value::value_t::null:
    case Value::value_t::discarded: null(); break;
    // Adds no text, but the recorded error makes finish() fail.
    case Value::value_t::binary: fail("JSON writer: binary values are not JSON"); break;
  }
}

result<std::string> Writer::finish() {
  // Covers both nothing written and containers left open, as m_done is set only when the outermost
  // value ends. An earlier error takes precedence.
  if (m_error.empty() && !m_done) fail("JSON writer: incomplete value");
  if (!m_error.empty()) return make_error(m_error, ErrorKind::InvalidInput);
  // Moves the text out, so finish() is to be called once, as the writer's last use.
  return std::move(m_out);
}

result<std::string> write(const Value& value, Style style) {
  Writer writer(style);
  writer.value(value);
  return writer.finish();
}

}  // namespace zendrel_core::json
