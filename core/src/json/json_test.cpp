/*
 * Pins down how JSON text is read and written: which texts are accepted, what kind each number
 * becomes, the exact characters written for floats, strings and layouts, and that written text
 * reads back to the same value. The tests that drive a Writer make a run of calls without checking
 * any of them, then judge the outcome from finish(), which yields either the text or an error.
 * Tests share no state, so each can run alone.
 */
#include "json/json.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

namespace zendrel_core::json {
namespace {

// An unbroken run of opening brackets followed by as many closing ones, so the nesting level
// equals depth and the text is 2 * depth characters long.
std::string nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// The nested cases fix the limit at 128 open containers and show that objects and arrays count
// alike: an object around nested(127) makes 128 levels and passes, around nested(128) it makes 129
// and fails.
TEST(JsonParse, AcceptsAndRefusesWholeTexts) {
  struct Case {
    std::string text;
    bool ok;
  };
  const Case cases[] = {
      {"[]", true},
      {" \t\r\n[1, 2]\n\t ", true},
      {"{\"a\": {\"b\": [null, true, \"x\"]}}", true},
      {"\"\xC3\xA9\"", true},
      {"", false},
      {"   ", false},
      {"\xEF\xBB\xBF[]", false},  // byte-order mark
      {"[] x", false},            // trailing text
      {"[][]", false},            // two values
      {"[1,]", false},
      {"[1e400]", false},             // overflows a double
      {"[\"\xFF\"]", false},          // invalid UTF-8 inside a string
      {"[\"\xED\xA0\x80\"]", false},  // encoded surrogate
      {"[NaN]", false},
      {"// c\n[]", false},  // no comments
      {"\f[]", false},      // form feed is not white space here
      {nested(128), true},
      {nested(129), false},
      {"{\"a\":" + nested(127) + "}", true},
      {"{\"a\":" + nested(128) + "}", false},
  };
  for (const auto& c : cases) {
    // Cut to 40 characters because the nested cases run to more than 250.
    SCOPED_TRACE(c.text.substr(0, 40));
    const auto parsed = parse(c.text);
    EXPECT_EQ(parsed.ok(), c.ok) << (parsed.ok() ? std::string() : parsed.error().text());
    // Whatever the reason for a refusal, callers must see the same error kind.
    if (!parsed.ok()) {
      EXPECT_EQ(parsed.error().kind, ErrorKind::InvalidData);
    }
  }
}

// A million unclosed brackets would also fail as an unfinished text, so the message is checked for
// "nesting": the depth limit has to be what stops the parse.
TEST(JsonParse, VeryDeepInputFailsWithoutRecursing) {
  const std::string deep(1'000'000, '[');
  const auto parsed = parse(deep);
  ASSERT_FALSE(parsed.ok());
  EXPECT_NE(parsed.error().text().find("nesting"), std::string::npos) << parsed.error().text();
}

// Lenient parsing lets the later value replace the earlier one even when its type differs: "a"
// goes from the number 1 to the array [4]. The strict option turns a repetition in the outermost
// object into a failure.
TEST(JsonParse, RepeatedKeysKeepLastValueUnlessRefused) {
  const std::string text = R"({"a":1,"b":{"c":2,"c":3},"a":[4]})";
  const auto lenient = parse(text);
  ASSERT_TRUE(lenient.ok());
  EXPECT_EQ((*lenient)["a"], Value::array({4}));
  EXPECT_EQ((*lenient)["b"]["c"], 3);

  ParseOptions strict;
  strict.reject_duplicate_keys = true;
  EXPECT_FALSE(parse(text, strict).ok());
  EXPECT_FALSE(parse(R"({"a":1,"a":1})", strict).ok());
  // Only the outermost object's keys must be unique; nested objects keep the last-value rule.
  const auto nested = parse(R"({"x":{"c":2,"c":3}})", strict);
  ASSERT_TRUE(nested.ok());
  EXPECT_EQ((*nested)["x"]["c"], 3);
  // The same key in different objects is no repetition.
  EXPECT_TRUE(parse(R"({"c":{"c":1},"d":[{"c":1},{"c":2}]})", strict).ok());
}

// Integers that fit 64 bits keep an integer kind, and a fraction or exponent makes a float even
// when the value is whole, as with 80.0 and 8e1. 18446744073709551615 is 2^64 - 1, the largest
// unsigned value; one more no longer fits and falls over to a float.
TEST(JsonParse, NumberKinds) {
  const auto parsed = parse("[0, 7, -3, 80.0, 8e1, 18446744073709551615, 18446744073709551616, 1e39]");
  ASSERT_TRUE(parsed.ok());
  const Value& v = *parsed;
  EXPECT_TRUE(v[0].is_number_unsigned());
  EXPECT_TRUE(v[1].is_number_unsigned());
  // Both halves are needed: a negative number must be an integer and must not be reported as
  // unsigned.
  EXPECT_TRUE(v[2].is_number_integer() && !v[2].is_number_unsigned());
  EXPECT_TRUE(v[3].is_number_float());
  EXPECT_TRUE(v[4].is_number_float());
  EXPECT_TRUE(v[5].is_number_unsigned());
  EXPECT_TRUE(v[6].is_number_float());
  // 1e39 is beyond the range of a 32-bit float but fits a double, so it parses, unlike 1e400
  // above.
  EXPECT_TRUE(v[7].is_number_float());
}

// The text is the shortest that identifies the 32-bit value, so 0.8f gives "0.8" and not the
// longer digits of the double nearest to it. Whole numbers in plain notation get ".0", so that
// they read back as floats and not as integers.
TEST(JsonWrite, FloatsAreShortestWithAFraction) {
  struct Case {
    float value;
    const char* text;
  };
  const Case cases[] = {
      {0.8f, "0.8"},
      {1.0f, "1.0"},
      {0.0f, "0.0"},
      {-0.0f, "-0.0"},
      {-3.0f, "-3.0"},
      {0.1f, "0.1"},
      {1.0e20f, "1e20"},
      {-1.5e20f, "-1.5e20"},
      {std::numeric_limits<float>::max(), "3.4028235e38"},
      {std::numeric_limits<float>::denorm_min(), "1e-45"},
      {1.0e-7f, "1e-7"},
      {-2.5e-7f, "-2.5e-7"},
      // Plain decimal from 1e-6 up to 1e13, never an exponent with "+" or leading zeros.
      {1.0e-6f, "0.000001"},
      {1.0e-4f, "0.0001"},
      {100000.0f, "100000.0"},
      {123456.0f, "123456.0"},
      {1.0e12f, "1000000000000.0"},
      {1.0e13f, "1e13"},
      {12.5f, "12.5"},
      {std::numeric_limits<float>::infinity(), "null"},
      {-std::numeric_limits<float>::infinity(), "null"},
      {std::numeric_limits<float>::quiet_NaN(), "null"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(format_f32(c.value), c.text);
    // Infinities and NaN have no JSON form and are written as null, which holds no number to read
    // back.
    if (std::isfinite(c.value)) {
      // What is written reads back to the very same float.
      const auto back = parse(format_f32(c.value));
      ASSERT_TRUE(back.ok());
      // The parser yields a double, so the value is narrowed before comparing. Since -0.0f equals
      // 0.0f here, it is the text comparison above that guards the sign of zero.
      EXPECT_EQ(static_cast<float>(back->get<double>()), c.value);
    }
  }
  // Doubles stay in plain notation for longer than floats: 1e15 is still written out in full and
  // 1e16 is the first power of ten with an exponent, where format_f32 already switches at 1e13.
  EXPECT_EQ(format_f64(0.1), "0.1");
  EXPECT_EQ(format_f64(2.0), "2.0");
  EXPECT_EQ(format_f64(1e20), "1e20");
  EXPECT_EQ(format_f64(1e15), "1000000000000000.0");
  EXPECT_EQ(format_f64(1e16), "1e16");
  EXPECT_EQ(format_f64(-1.25e-300), "-1.25e-300");
}

TEST(JsonWrite, EveryFloatReadsBackFromItsText) {
  // A sweep over bit patterns of every magnitude: the text always has a fraction or an exponent, never a "+"
  // or an exponent with a leading zero, and reads back to the very same float.
  for (std::uint64_t bits = 1; bits < 0x7F800000u; bits += 7919) {
    // Setting the top bit gives the negative twin of the same magnitude. The loop bound 0x7F800000
    // is the pattern of infinity, so each value here is finite, from the smallest denormal
    // upwards.
    for (const std::uint32_t sign : {0u, 0x80000000u}) {
      const float value = std::bit_cast<float>(static_cast<std::uint32_t>(bits) | sign);
      const std::string text = format_f32(value);
      // ASSERT is used so that the first bad value ends the test; the sweep covers over half a
      // million values and would otherwise flood the log.
      ASSERT_NE(text.find_first_of(".e"), std::string::npos) << text;
      ASSERT_EQ(text.find('+'), std::string::npos) << text;
      ASSERT_EQ(text.find("e0"), std::string::npos) << text;
      ASSERT_EQ(text.find("e-0"), std::string::npos) << text;
      float back = 0;
      // Reads straight into a float, without the parser and its step through double. The end
      // pointer must reach the end of the text, or trailing characters would go unnoticed.
      const auto read = std::from_chars(text.data(), text.data() + text.size(), back);
      ASSERT_EQ(read.ptr, text.data() + text.size()) << text;
      ASSERT_EQ(back, value) << text;
    }
  }
}

TEST(JsonWrite, EscapesOnlyQuoteBackslashAndControls) {
  std::string all;
  for (int c = 1; c < 0x80; ++c) all += static_cast<char>(c);
  all += "\xC3\xA9";
  std::string expected =
      "\"\\u0001\\u0002\\u0003\\u0004\\u0005\\u0006\\u0007\\b\\t\\n\\u000b\\f\\r\\u000e\\u000f"
      "\\u0010\\u0011\\u0012\\u0013\\u0014\\u0015\\u0016\\u0017\\u0018\\u0019\\u001a\\u001b"
      "\\u001c\\u001d\\u001e\\u001f !\\\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTU"
      "VWXYZ[\\\\]^_`abcdefghijklmnopqrstuvwxyz{|}~\x7F\xC3\xA9\"";
  Writer writer;
  writer.string(all);
  const auto text = writer.finish();
  ASSERT_TRUE(text.ok());
  EXPECT_EQ(*text, expected);

  // NUL is tested apart with an explicit length of 3, since a view made from the bare literal
  // would end at the NUL.
  Writer nul;
  nul.string(std::string_view("a\0b", 3));
  EXPECT_EQ(*nul.finish(), "\"a\\u0000b\"");

  // And the parser reads it back to the same bytes.
  const auto back = parse(*text);
  ASSERT_TRUE(back.ok());
  EXPECT_EQ(back->get<std::string>(), all);
}

// The bad strings are a byte that never occurs in UTF-8, an overlong form of "/", an encoded
// surrogate, a code point above U+10FFFF and a three-byte sequence cut after two bytes. The object
// is closed properly after the bad string, so the writer must hold on to the error until finish().
TEST(JsonWrite, InvalidUtf8IsAnErrorNotAFile) {
  for (const std::string bad : {"\xFF", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "a\xE2\x82"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(is_valid_utf8(bad));
    Writer writer;
    writer.begin_object();
    writer.key("name");
    writer.string(bad);
    writer.end_object();
    EXPECT_FALSE(writer.finish().ok());
  }
  // One character each of four, three and two bytes, then plain ASCII.
  EXPECT_TRUE(is_valid_utf8("\xF0\x9F\x98\x80 \xE2\x82\xAC \xC3\xA9 plain"));
}

// One sequence of calls feeds both styles, so the two expected texts differ in white space alone.
// Pretty style indents by two spaces, keeps empty containers closed on the same line and ends
// without a newline.
TEST(JsonWrite, CompactAndPrettyLayouts) {
  const auto build = [](Writer& w) {
    w.begin_array();
    w.begin_object();
    w.key("name");
    w.string("Web");
    w.key("global");
    w.begin_object();
    w.key("resize");
    w.null();
    w.key("list");
    w.begin_array();
    w.u64(1);
    w.i64(-2);
    w.end_array();
    w.key("empty");
    w.begin_object();
    w.end_object();
    w.key("none");
    w.begin_array();
    w.end_array();
    w.end_object();
    w.key("dithering");
    w.f32(0.8f);
    w.end_object();
    w.boolean(false);
    w.end_array();
  };
  Writer compact;
  build(compact);
  EXPECT_EQ(*compact.finish(),
            R"([{"name":"Web","global":{"resize":null,"list":[1,-2],"empty":{},"none":[]},"dithering":0.8},false])");

  Writer pretty(Style::Pretty);
  build(pretty);
  EXPECT_EQ(*pretty.finish(),
            "[\n"
            "  {\n"
            "    \"name\": \"Web\",\n"
            "    \"global\": {\n"
            "      \"resize\": null,\n"
            "      \"list\": [\n"
            "        1,\n"
            "        -2\n"
            "      ],\n"
            "      \"empty\": {},\n"
            "      \"none\": []\n"
            "    },\n"
            "    \"dithering\": 0.8\n"
            "  },\n"
            "  false\n"
            "]");

  Writer empty(Style::Pretty);
  empty.begin_array();
  empty.end_array();
  EXPECT_EQ(*empty.finish(), "[]");
}

// Four wrong uses: a container left open, a value in an object without a key, two values at the
// top level, and no value at all. None fails at the call itself; finish() refuses each.
TEST(JsonWrite, MisuseIsReported) {
  Writer unclosed;
  unclosed.begin_object();
  EXPECT_FALSE(unclosed.finish().ok());

  Writer no_key;
  no_key.begin_object();
  no_key.u64(1);
  no_key.end_object();
  EXPECT_FALSE(no_key.finish().ok());

  Writer two;
  two.null();
  two.null();
  EXPECT_FALSE(two.finish().ok());

  Writer nothing;
  EXPECT_FALSE(nothing.finish().ok());
}

// The source text is already in the writer's compact form, with its keys in order and its floats
// at their shortest, so writing the parsed value must reproduce it character for character.
TEST(JsonWrite, ParsedValuesRoundTrip) {
  const std::string text = R"({"a":[1,-2,2.5,"s\n",null,true],"b":{},"c":1e20})";
  const auto parsed = parse(text);
  ASSERT_TRUE(parsed.ok());
  const auto written = write(*parsed);
  ASSERT_TRUE(written.ok());
  EXPECT_EQ(*written, text);
}

}  // namespace
}  // namespace zendrel_core::json
