/*
 * Gives a verdict on raw document bytes in two passes. The bytes are first decoded into UTF-8 text
 * with each character checked, then one forward walk reads markup and text, stopping at the first
 * broken rule. The walk assumes that a parser has already accepted the same bytes in the same
 * encoding, so it does not match tag names or repeat the parser's other checks. Its position,
 * depth and record of what it has seen carry state from one construct to the next, so a walker
 * serves for a single run.
 */
#include "pipelines/svg/well_formed.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace zendrel_core::pipelines::svg {
namespace {

// Lies above U+10FFFF and so outside every range in the character tests below: a failed decode
// passed to is_name_start or is_name_char is simply refused.
constexpr char32_t kInvalid = 0xFFFF'FFFF;

// The gaps are deliberate: control characters other than tab, line feed and carriage return, the
// surrogates, and U+FFFE and U+FFFF are not XML characters.
bool is_char(char32_t c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
         (c >= 0x10000 && c <= 0x10FFFF);
}

// Only these four characters are white space in XML. A no-break space, for instance, counts as
// text and is refused outside the root.
bool is_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Holes in the ranges exclude single characters, such as the multiplication sign U+00D7 and the
// division sign U+00F7 among the Latin letters.
bool is_name_start(char32_t c) {
  return c == ':' || c == '_' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c <= 0xD6) ||
         (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF) || (c >= 0x370 && c <= 0x37D) ||
         (c >= 0x37F && c <= 0x1FFF) || (c >= 0x200C && c <= 0x200D) || (c >= 0x2070 && c <= 0x218F) ||
         (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFDCF) ||
         (c >= 0xFDF0 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0xEFFFF);
}

bool is_name_char(char32_t c) {
  return is_name_start(c) || c == '-' || c == '.' || (c >= '0' && c <= '9') || c == 0xB7 ||
         (c >= 0x300 && c <= 0x36F) || (c >= 0x203F && c <= 0x2040);
}

// One UTF-8 sequence at `at` (advanced past it); kInvalid for a bad lead or continuation byte, a truncated or
// overlong sequence, a surrogate or a value past U+10FFFF.
char32_t decode_utf8(std::string_view text, std::size_t& at) {
  // The caller must ensure `at` is inside the text. On failure `at` stays where it was, so a loop
  // has to stop at kInvalid or it would read the same byte forever.
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) {
    ++at;
    return lead;
  }
  int length = 0;
  char32_t value = 0;
  char32_t least = 0;
  // Leads C0 and C1 are left out because they could only begin overlong forms of ASCII, and F5 and
  // above because they would pass U+10FFFF. A stray continuation byte, 80 to BF, also falls
  // through to the last branch.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, value = lead & 0x1F, least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, value = lead & 0x0F, least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, value = lead & 0x07, least = 0x10000;
  } else {
    return kInvalid;
  }
  // Subtracting from the size cannot wrap, since `at` is below it, and the check keeps the loop
  // below inside the text.
  if (text.size() - at < static_cast<std::size_t>(length)) return kInvalid;
  for (int i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]);
    if ((next & 0xC0) != 0x80) return kInvalid;
    value = (value << 6) | (next & 0x3F);
  }
  // The lead byte alone does not rule these out: E0 80 80 gives 0, below its least value 0x800; ED
  // A0 80 gives the surrogate D800; F4 90 80 80 gives 0x110000.
  if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return kInvalid;
  at += static_cast<std::size_t>(length);
  return value;
}

// Expects a character that has already passed is_char, as it does no checking itself. For example,
// U+00E9 becomes C3 A9: 0xC0 | 3, then 0x80 | 0x29.
void append_utf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The two failures are kept apart because only Undecodable can lead to the EncodingNotRead
// verdict; a decoded but forbidden character is an error whatever the document declares.
enum class Decoding { Decoded, Undecodable, NotAnXmlCharacter };

// The document as UTF-8 text of XML characters, into `text`: `data` itself when it is UTF-8, else decoded into
// `storage`.
Decoding as_utf8(std::span<const std::uint8_t> data, pugi::xml_encoding encoding, std::string& storage,
                 std::string_view& text) {
  // Reads one code unit, most significant byte first whatever the byte order: little-endian 3C 00
  // is visited as 00, 3C and gives 0x3C. The caller must make sure that `width` bytes remain at
  // `at`.
  const auto unit = [&](std::size_t at, std::size_t width, bool big_endian) {
    char32_t value = 0;
    for (std::size_t i = 0; i < width; ++i) {
      const std::size_t byte = big_endian ? at + i : at + width - 1 - i;
      value = (value << 8) | data[byte];
    }
    return value;
  };
  switch (encoding) {
    case pugi::encoding_utf8: {
      // No copy is made here, so `text` is valid only as long as the caller's bytes are. The other
      // encodings leave it pointing into `storage`.
      text = std::string_view(reinterpret_cast<const char*>(data.data()), data.size());
      for (std::size_t at = 0; at < text.size();) {
        const char32_t c = decode_utf8(text, at);
        if (c == kInvalid) return Decoding::Undecodable;
        if (!is_char(c)) return Decoding::NotAnXmlCharacter;
      }
      return Decoding::Decoded;
    }
    // Each Latin-1 byte is its own code point, so decoding cannot fail; only the character test
    // can.
    case pugi::encoding_latin1:
      for (const std::uint8_t byte : data) {
        if (!is_char(byte)) return Decoding::NotAnXmlCharacter;
        append_utf8(storage, byte);
      }
      // The view is taken after the last append, because a growing string may move its buffer and
      // leave an earlier view dangling.
      text = storage;
      return Decoding::Decoded;
    case pugi::encoding_utf16_le:
    case pugi::encoding_utf16_be: {
      const bool big = encoding == pugi::encoding_utf16_be;
      if (data.size() % 2 != 0) return Decoding::Undecodable;
      for (std::size_t at = 0; at < data.size(); at += 2) {
        char32_t c = unit(at, 2, big);
        // A high surrogate joins the next unit only if that unit is present and is a low
        // surrogate. D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The extra step of 2
        // then skips the low half.
        if (c >= 0xD800 && c <= 0xDBFF && at + 4 <= data.size()) {
          const char32_t low = unit(at + 2, 2, big);
          if (low >= 0xDC00 && low <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
            at += 2;
          }
        }
        // A joined pair is at least 0x10000 by now, so a value still in the surrogate range had no
        // partner.
        if (c >= 0xD800 && c <= 0xDFFF) return Decoding::Undecodable;  // unpaired
        if (!is_char(c)) return Decoding::NotAnXmlCharacter;
        append_utf8(storage, c);
      }
      text = storage;
      return Decoding::Decoded;
    }
    case pugi::encoding_utf32_le:
    case pugi::encoding_utf32_be: {
      if (data.size() % 4 != 0) return Decoding::Undecodable;
      for (std::size_t at = 0; at < data.size(); at += 4) {
        const char32_t c = unit(at, 4, encoding == pugi::encoding_utf32_be);
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return Decoding::Undecodable;
        if (!is_char(c)) return Decoding::NotAnXmlCharacter;
        append_utf8(storage, c);
      }
      text = storage;
      return Decoding::Decoded;
    }
    // Encodings that do not name a concrete byte layout, such as encoding_auto, end here.
    default: return Decoding::Undecodable;
  }
}

// Whether the XML declaration names an encoding other than UTF-8 (the parser reads any such name but Latin-1's
// as UTF-8).
bool declares_another_encoding(std::span<const std::uint8_t> data) {
  // Looks at the first 256 bytes at most and compares raw bytes, which works even though the data
  // as a whole did not decode.
  std::string_view text(reinterpret_cast<const char*>(data.data()), std::min<std::size_t>(data.size(), 256));
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  if (text.substr(0, 5) != "<?xml") return false;
  text = text.substr(0, text.find("?>"));
  const std::size_t key = text.find("encoding");
  if (key == std::string_view::npos) return false;
  const std::size_t open = text.find_first_of("\"'", key);
  if (open == std::string_view::npos) return false;
  // The closing quote must be the same character as the opening one.
  const std::size_t close = text.find(text[open], open + 1);
  if (close == std::string_view::npos) return false;
  std::string name(text.substr(open + 1, close - open - 1));
  // Encoding names ignore case, so "UTF-8" and "utf-8" both count as UTF-8, while "windows-1251"
  // makes the answer true.
  for (char& c : name) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return name != "utf-8" && name != "utf8";
}

// The whole text must be one name. Empty text is refused, because `first` is then still true, and
// a failed decode is refused at once, which also ends the loop.
bool is_name(std::string_view text) {
  bool first = true;
  for (std::size_t at = 0; at < text.size(); first = false) {
    const char32_t c = decode_utf8(text, at);
    if (!(first ? is_name_start(c) : is_name_char(c))) return false;
  }
  return !first;
}

// What is wrong with the references in a stretch of text or an attribute value, or nothing. The parser takes a
// lone '&', &#0; and &#xFFFE; as they are. Without a document type only the five predefined entities exist.
std::optional<std::string> reference_problem(std::string_view text, bool has_doctype) {
  for (std::size_t at = text.find('&'); at != std::string_view::npos; at = text.find('&', at + 1)) {
    // The nearest ';' is taken as the end, and the name test catches a wrong match: in "a & b
    // &lt;" the body is " b &lt", which is no name.
    const std::size_t end = text.find(';', at + 1);
    if (end == std::string_view::npos) return "an '&' that starts no reference";
    const std::string_view body = text.substr(at + 1, end - at - 1);
    if (body.empty() || body[0] != '#') {
      if (!is_name(body)) return "an '&' that starts no reference";
      const bool predefined = body == "lt" || body == "gt" || body == "amp" || body == "apos" || body == "quot";
      if (!predefined && !has_doctype) return "a reference to the undeclared entity '" + std::string(body) + "'";
    } else {
      // Only a lowercase 'x' marks hexadecimal; in "&#X41;" the 'X' is read as a decimal digit and
      // refused.
      const bool hex = body.size() > 1 && body[1] == 'x';
      const std::string_view digits = body.substr(hex ? 2 : 1);
      if (digits.empty()) return std::string("a malformed character reference");
      std::uint64_t value = 0;
      for (const char c : digits) {
        int digit = -1;
        if (c >= '0' && c <= '9') digit = c - '0';
        if (hex && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        if (hex && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        if (digit < 0) return std::string("a malformed character reference");
        // "&#x41;" builds up 4, then 4 * 16 + 1 = 65.
        value = value * (hex ? 16 : 10) + static_cast<std::uint64_t>(digit);
        // Stopping as soon as the value is too large keeps a long run of digits from overflowing
        // it.
        if (value > 0x10FFFF) break;
      }
      if (value > 0x10FFFF || !is_char(static_cast<char32_t>(value))) {
        return std::string("a reference to a character XML does not allow");
      }
    }
    // The search resumes after the ';', so a checked reference is not read again.
    at = end;
  }
  return std::nullopt;
}

// Walks the markup of a document the parser accepted, checking what it lets through. The parser has matched the
// tags, so a construct that does not end here is one it read differently, and is reported as malformed.
class Checker {
 public:
  explicit Checker(std::string_view text) : m_text(text) {}

  // What breaks the rules first, or nothing.
  std::optional<std::string> run() {
    // Decoding turns a UTF-16 or UTF-32 byte order mark into these same three bytes, so one test
    // covers all of them. Left in place, the mark would count as text outside the root.
    if (m_text.substr(0, 3) == "\xEF\xBB\xBF") m_at = 3;
    // The space is required so that a target such as "xml-stylesheet" is left to markup() as an
    // ordinary processing instruction.
    if (m_text.substr(m_at, 5) == "<?xml" && m_at + 5 < m_text.size() && is_space(m_text[m_at + 5])) {
      if (!declaration()) return "a malformed XML declaration";
    }
    while (m_at < m_text.size()) {
      const std::size_t open = m_text.find('<', m_at);
      const std::string_view text = m_text.substr(m_at, open == std::string_view::npos ? open : open - m_at);
      if (text.find("]]>") != std::string_view::npos) return "']]>' in text";
      if (m_depth == 0 && text.find_first_not_of(" \t\r\n") != std::string_view::npos) {
        return "text outside the root element";
      }
      // The doctype flag is read afresh for each stretch, since a document type met earlier in the
      // walk makes other entity names acceptable.
      if (auto problem = reference_problem(text, m_seen_doctype)) return problem;
      if (open == std::string_view::npos) break;
      m_at = open;
      // Each false return from markup() has gone through fail(), so m_problem is set; an empty one
      // would read as success.
      if (!markup()) return m_problem;
    }
    return std::nullopt;
  }

 private:
  bool starts(std::string_view what) const { return m_text.substr(m_at, what.size()) == what; }

  // Records the first problem; false, for returning at once.
  bool fail(std::string problem) {
    if (!m_problem) m_problem = std::move(problem);
    return false;
  }

  void skip_space() {
    while (m_at < m_text.size() && is_space(m_text[m_at])) ++m_at;
  }

  // Moves past `end`, found from the current position; false when it is missing.
  bool skip_past(std::string_view end) {
    const std::size_t found = m_text.find(end, m_at);
    if (found == std::string_view::npos) return false;
    m_at = found + end.size();
    return true;
  }

  // An XML name at the current position, moved past; empty when there is none.
  std::string_view name() {
    // Decodes on a copy of the position, so the character that ends the name is left for the
    // caller to read.
    const std::size_t start = m_at;
    std::size_t at = m_at;
    bool first = true;
    while (at < m_text.size()) {
      std::size_t next = at;
      const char32_t c = decode_utf8(m_text, next);
      if (!(first ? is_name_start(c) : is_name_char(c))) break;
      at = next;
      first = false;
    }
    m_at = at;
    return m_text.substr(start, at - start);
  }

  // A quoted value; `allowed` says whether its text is acceptable.
  template <typename Allowed>
  bool quoted(Allowed&& allowed) {
    // False means either no complete quoted value or one that `allowed` refused; start_tag() tells
    // them apart through the problem its callback records.
    if (m_at >= m_text.size() || (m_text[m_at] != '"' && m_text[m_at] != '\'')) return false;
    const char quote = m_text[m_at];
    const std::size_t end = m_text.find(quote, m_at + 1);
    if (end == std::string_view::npos) return false;
    const std::string_view value = m_text.substr(m_at + 1, end - m_at - 1);
    m_at = end + 1;
    return allowed(value);
  }

  bool equals() {
    skip_space();
    if (!starts("=")) return false;
    ++m_at;
    skip_space();
    return true;
  }

  // <?xml version="1.N" [encoding="Name"] [standalone="yes|no"] ?>, at the very start only.
  bool declaration() {
    m_at += 5;
    struct Pseudo {
      std::string_view name;
      bool required;
      bool (*allowed)(std::string_view);
    };
    // The table order is the required order, because each entry is tried once and the walk never
    // goes back to an earlier one.
    static constexpr Pseudo kPseudo[] = {
        {"version", true,
         [](std::string_view v) {
           return v.size() > 2 && v.substr(0, 2) == "1." &&
                  v.substr(2).find_first_not_of("0123456789") == std::string_view::npos;
         }},
        {"encoding", false,
         [](std::string_view v) {
           if (v.empty() || !((v[0] >= 'A' && v[0] <= 'Z') || (v[0] >= 'a' && v[0] <= 'z'))) return false;
           return v.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789._-") ==
                  std::string_view::npos;
         }},
        {"standalone", false, [](std::string_view v) { return v == "yes" || v == "no"; }},
    };
    for (const Pseudo& pseudo : kPseudo) {
      const std::size_t before = m_at;
      skip_space();
      const bool spaced = m_at > before;
      if (spaced && starts(pseudo.name)) {
        m_at += pseudo.name.size();
        if (!equals() || !quoted(pseudo.allowed)) return false;
      } else {
        // Gives the white space back, since the next entry must see it too. With version followed
        // directly by standalone, the encoding entry rewinds and standalone still finds its
        // leading space.
        m_at = before;
        if (pseudo.required) return false;
      }
    }
    skip_space();
    if (!starts("?>")) return false;
    m_at += 2;
    return true;
  }

  // Dispatches on the opening characters at a '<'. The specific "<!" forms are tested before the
  // bare "<!", which would otherwise claim them.
  bool markup() {
    if (starts("<!--")) {
      // "--" may appear only as the start of the closing "-->".
      const std::size_t dashes = m_text.find("--", m_at + 4);
      if (dashes == std::string_view::npos || dashes + 2 >= m_text.size() || m_text[dashes + 2] != '>') {
        return fail("'--' inside a comment");
      }
      m_at = dashes + 3;
      return true;
    }
    if (starts("<![CDATA[")) return skip_past("]]>") || fail("a CDATA section that does not end");
    if (starts("<!DOCTYPE")) return doctype();
    if (starts("<?")) {
      m_at += 2;
      const std::string_view target = name();
      if (target.empty()) return fail("a processing instruction without a name");
      // Targets spelling "xml" in any case are reserved; the declaration was read at the start.
      if (target.size() == 3 && (target[0] | 0x20) == 'x' && (target[1] | 0x20) == 'm' && (target[2] | 0x20) == 'l') {
        return fail("a processing instruction with the reserved name xml");
      }
      return skip_past("?>") || fail("a processing instruction that does not end");
    }
    if (starts("</")) {
      // Depth returns to zero at the root's end tag, after which only white space may stand
      // between markup.
      --m_depth;
      return skip_past(">") || fail("an end tag that does not end");
    }
    if (starts("<!")) return fail("malformed markup after '<!'");
    ++m_at;
    return start_tag();
  }

  bool start_tag() {
    if (name().empty()) return fail("a name that is not an XML name");
    m_seen_root = true;
    // Set by the callback below so that a bad value is reported by its own cause; when it stays
    // empty, the attribute's form was at fault.
    std::optional<std::string> value_problem;
    const auto value_ok = [&](std::string_view value) {
      if (value.find('<') != std::string_view::npos) {
        value_problem = "'<' in an attribute value";
      } else {
        value_problem = reference_problem(value, m_seen_doctype);
      }
      return !value_problem;
    };
    while (true) {
      skip_space();
      // An empty element leaves the depth alone, as no end tag will follow to lower it.
      if (starts("/>")) {
        m_at += 2;
        return true;
      }
      if (starts(">")) {
        ++m_at;
        ++m_depth;
        return true;
      }
      // Also ends the loop when the text runs out inside a tag, because no name can be read there.
      if (name().empty()) return fail("a name that is not an XML name");
      if (!equals() || !quoted(value_ok)) return fail(value_problem.value_or("a malformed attribute"));
    }
  }

  // One document type, before the root element; its internal subset is skipped with its quoted strings,
  // comments and processing instructions, which may hold ']' and '>'.
  bool doctype() {
    if (m_seen_root || m_seen_doctype) return fail("a document type that is not the only one before the root");
    m_seen_doctype = true;
    m_at += 9;
    bool subset = false;
    while (m_at < m_text.size()) {
      const char c = m_text[m_at];
      // Quoted strings are skipped in the subset and outside it, so a '>' or ']' within an
      // identifier or entity value does not end anything.
      if (c == '"' || c == '\'') {
        if (!quoted([](std::string_view) { return true; })) break;
      } else if (subset && starts("<!--")) {
        if (!skip_past("-->")) break;
      } else if (subset && starts("<?")) {
        if (!skip_past("?>")) break;
      } else if (c == '[') {
        subset = true;
        ++m_at;
      } else if (c == ']') {
        subset = false;
        ++m_at;
      } else if (c == '>' && !subset) {
        ++m_at;
        return true;
      } else {
        ++m_at;
      }
    }
    return fail("a document type that does not end");
  }

  // A view, not a copy: the text must outlive the walk. Problems are returned as strings of their
  // own and do not depend on it.
  std::string_view m_text;
  std::size_t m_at = 0;
  bool m_seen_root = false;
  // Also relaxes the entity check: once set, references to names other than the predefined five
  // are accepted without looking for their declarations.
  bool m_seen_doctype = false;
  std::size_t m_depth = 0;  // elements open; the parser has matched every tag
  std::optional<std::string> m_problem;
};

}  // namespace

WellFormedness well_formed(std::span<const std::uint8_t> data, pugi::xml_encoding encoding) {
  using Verdict = WellFormedness::Verdict;
  // Declared here so that it outlives the view and the walk, which may both point into it.
  std::string storage;
  std::string_view text;
  switch (as_utf8(data, encoding, storage, text)) {
    case Decoding::Decoded: break;
    case Decoding::Undecodable:
      // The declaration matters only after UTF-8 decoding has failed. Text that decodes is checked
      // as UTF-8 whatever it declares.
      if (encoding == pugi::encoding_utf8 && declares_another_encoding(data)) return {Verdict::EncodingNotRead, {}};
      return {Verdict::NotWellFormed, "bytes that do not decode as text"};
    case Decoding::NotAnXmlCharacter: return {Verdict::NotWellFormed, "a character XML does not allow"};
  }
  if (auto problem = Checker(text).run()) return {Verdict::NotWellFormed, std::move(*problem)};
  return {};
}

}  // namespace zendrel_core::pipelines::svg
