/*
 * Pins the codec's byte form from several sides: literal hex for chosen values, exact sizes, round
 * trips, and the reason text for refused input. hex() turns a readable listing into bytes and
 * lift_failure_of() turns a refusal into a string, so the checks are mostly plain comparisons. The
 * literals do not depend on the codec, which lets them catch a change made to read and write
 * alike. The tests share no changing state, so their order does not matter.
 */
#include "ffi/codec.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ffi/history_codec.h"

namespace zendrel_core::ffi {
namespace {

using bytes = std::vector<std::uint8_t>;

// "00 00 00 01 2D" -> bytes; anything but hex digits separates.
bytes hex(const std::string& text) {
  bytes out;
  // high holds the first digit of a pair, or -1 when none is waiting: "2D" keeps 2, then gives 2 *
  // 16 + 13 = 45.
  int high = -1;
  for (char c : text) {
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    // A separator leaves a waiting digit in place, so "2 D" also gives 45; a lone last digit is
    // dropped.
    if (digit < 0) continue;
    if (high < 0) {
      high = digit;
    } else {
      out.push_back(static_cast<std::uint8_t>(high * 16 + digit));
      high = -1;
    }
  }
  return out;
}

// Gives the reason of a lift_failure, or "no failure" when the read succeeds, so an unexpected
// acceptance shows up as a text mismatch. Other exceptions pass through and fail the test.
std::string failure_of(const std::function<void()>& read) {
  try {
    read();
  } catch (const lift_failure& failure) {
    return failure.reason();
  }
  return "no failure";
}

template <typename T>
std::string lift_failure_of(const bytes& data) {
  return failure_of([&] { (void)lift_value<T>(data); });
}

// The default profile named "Default", written out field by field.
const char* const kDefaultProfileHex =
    "00 00 00 07 44 65 66 61 75 6C 74"  // name
    "00 00 00 01"                       // version
    "00 00 00 01 00 00 00 00 01 00 01"  // global: StripAll, no resize, None, no guard, preserve dates
    // png: Optimize, no target, not lossy, quantize 65 85 256 0.8, lossless Max no-zopfli Safe
    "00 00 00 01 00 00 41 55 01 00 3F 4C CC CD 00 00 00 08 00 00 00 00 01"
    // jpeg: Optimize, no target, not lossy, Jpegli, 82, S420, progressive, trellis
    "00 00 00 01 00 00 00 00 00 01 52 00 00 00 03 01 01"
    // gif: Optimize, no target, not lossy, level 30, 256 colours, dithering 0.0, optimise frames
    "00 00 00 01 00 00 00 1E 01 00 00 00 00 00 01"
    // webp: Optimize, no target, not lossy, 80, method 6, alpha 100
    "00 00 00 01 00 00 50 06 64"
    // avif: Optimize, no target, lossy, 60, speed 6, Eight, S420, not lossless
    "00 00 00 01 00 01 3C 06 00 00 00 01 00 00 00 03 00"
    // heic: Convert to Jpeg, 80, speed 6, Eight
    "00 00 00 02 01 00 00 00 01 50 06 00 00 00 01"
    // jxl: Optimize, no target, effort 7, distance 1.0, lossless transcode
    "00 00 00 01 00 07 3F 80 00 00 01"
    // svg: Optimize, no target, precision 3, remove comments, remove metadata, collapse groups
    "00 00 00 01 00 03 01 01 01"
    // tiff: Optimize, no target, Deflate
    "00 00 00 01 00 00 00 00 01"
    // raw: Convert to Avif, quality 80, no basic develop
    "00 00 00 02 01 00 00 00 05 50 00";

TEST(Codec, DefaultProfileHasItsExactBytes) {
  const bytes expected = hex(kDefaultProfileHex);
  // The name's length takes 4 bytes, the version 4, the global settings 11 and the formats 136,
  // which makes 155; the text "Default" adds 7.
  ASSERT_EQ(expected.size(), 155u + 7u);
  // Both directions are compared with the literal, since a round trip alone would miss the same
  // mistake in read and write.
  EXPECT_EQ(encode(default_profile("Default")), expected);
  EXPECT_EQ(lift_value<config::Profile>(expected), default_profile("Default"));
}

TEST(Codec, ValuesHaveTheirDocumentedBytes) {
  config::GlobalSettings guarded;
  guarded.quality_guard = config::QualityGuard{config::QualityMetric::Ssimulacra2, 90};
  // The path takes 4 + 6 bytes, the two sizes 8 + 8, the winner 4 + 17 and the absent error 1,
  // which gives the 48 checked at the end.
  FileResult result{"/a.jpg", 1000, 600, "jpegtran:optimize", std::nullopt};
  const bytes result_bytes = encode(result);

  struct Case {
    const char* what;
    bytes actual;
    const char* expected;
  };
  // Each value is given its exact type, because the type picks the write overload and so the width
  // on the wire. Zero threads and absent threads must stay distinct: 01 00 00 00 00 against 00.
  const Case cases[] = {
      {"InPlace", encode(OutputMode{InPlace{}}), "00 00 00 01"},
      {"CopyWithSuffix -min", encode(OutputMode{CopyWithSuffix{"-min"}}), "00 00 00 02 00 00 00 04 2D 6D 69 6E"},
      {"ConvertTo WebP", encode(OutputMode{ConvertTo{Format::WebP}}), "00 00 00 04 00 00 00 04"},
      {"absent target", encode(std::optional<Format>{}), "00"},
      {"target Png", encode(std::optional<Format>{Format::Png}), "01 00 00 00 02"},
      {"threads absent", encode(std::optional<std::uint32_t>{}), "00"},
      {"threads 4", encode(std::optional<std::uint32_t>{4}), "01 00 00 00 04"},
      {"threads 0", encode(std::optional<std::uint32_t>{0}), "01 00 00 00 00"},
      {"quality guard 90", encode(guarded.quality_guard), "01 00 00 00 01 00 00 00 5A"},
      {"PngQuantize", encode(config::PngQuantize{65, 85, 256, 0.8f}), "41 55 01 00 3F 4C CC CD"},
      {"f32 1.0", encode(1.0f), "3F 80 00 00"},
      {"BatchSummary", encode(BatchSummary{3, 1000, 600}),
       "00 00 00 00 00 00 00 03 00 00 00 00 00 00 03 E8 00 00 00 00 00 00 02 58"},
      {"FileResult", result_bytes,
       "00 00 00 06 2F 61 2E 6A 70 67 00 00 00 00 00 00 03 E8 00 00 00 00 00 00 02 58"
       "00 00 00 11 6A 70 65 67 74 72 61 6E 3A 6F 70 74 69 6D 69 7A 65 00"},
      {"empty list", encode(std::vector<std::string>{}), "00 00 00 00"},
      {"empty string", encode(std::string()), "00 00 00 00"},
      {"empty buckets", encode(std::vector<history_bucket>{}), "00 00 00 00"},
      {"Unknown", encode(Format::Unknown), "00 00 00 0D"},
      {"KeepBoth", encode(CollisionPolicy::KeepBoth), "00 00 00 02"},
      {"HistoryPeriod All", encode(history_period::All), "00 00 00 03"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.actual, hex(c.expected));
  }
  EXPECT_EQ(result_bytes.size(), 48u);
}

TEST(Codec, SizesFollowTheLayout) {
  config::GlobalSettings global;
  // Metadata 4, resize tag 1, keep_originals 4, guard tag 1, preserve_dates 1.
  EXPECT_EQ(encode(global).size(), 11u);
  // The tag byte is already counted, so a present resize adds only its payload: 4 + 4 + 1 = 9.
  global.resize = config::ResizeSettings{};
  EXPECT_EQ(encode(global).size(), 20u);
  global.quality_guard = config::QualityGuard{};
  EXPECT_EQ(encode(global).size(), 28u);

  config::FormatSettings formats;
  // A set target takes 5 bytes against 1 for none. The default profile's formats take 136 bytes
  // with the HEIC and RAW targets set, so clearing both gives 128.
  formats.heic.convert_to.reset();
  formats.raw.convert_to.reset();
  EXPECT_EQ(encode(formats).size(), 128u);

  EXPECT_EQ(encode(history_bucket{}).size(), 40u);
  history_overview_record overview;
  overview.recent_months.resize(12);
  overview.since = 5;
  EXPECT_EQ(encode(overview).size(), 613u);
  EXPECT_EQ(encode(history_summary_record{}).size(), 46u);
  EXPECT_EQ(encode(history_entry{}).size(), 36u);
}

// A profile with edge values such as 0, 255 and 65535 and with text outside ASCII. Sensible limits
// are not the codec's concern: JPEG quality 255 or a GIF with 0 colours must come through
// unchanged.
config::Profile unusual_profile() {
  config::Profile p = default_profile("Ünïcödé \xF0\x9F\x98\x80");
  p.version = 7;
  p.global = {config::MetadataPolicy::KeepAll, config::ResizeSettings{640, 480, false}, config::KeepOriginals::Trash,
              config::QualityGuard{config::QualityMetric::Ssimulacra2, 77}, false};
  p.formats.png = {config::FormatAction::Ignore,
                   Format::Svg,
                   true,
                   {1, 2, 3, -0.0f},
                   {config::OptLevel::Three, true, config::StripPolicy::Custom}};
  p.formats.jpeg = {config::FormatAction::Convert,   Format::Raw, true, config::JpegEncoder::Mozjpeg, 255,
                    config::ChromaSubsampling::S444, false,       false};
  // 65535 fills both bytes of the lossy level, so a field narrowed to one byte would not come back
  // equal.
  p.formats.gif = {config::FormatAction::Optimize, std::nullopt, true, 65535, 0, 1e30f, false};
  p.formats.webp = {config::FormatAction::Ignore, Format::Unknown, true, 0, 255, 1};
  p.formats.avif = {config::FormatAction::Convert,   Format::Jxl, false, 1, 10, config::AvifDepth::Twelve,
                    config::ChromaSubsampling::S422, true};
  p.formats.heic = {config::FormatAction::Ignore, std::nullopt, 1, 2, config::AvifDepth::Ten};
  p.formats.jxl = {config::FormatAction::Convert, Format::Bmp, 9, 0.125f, false};
  p.formats.svg = {config::FormatAction::Ignore, Format::Ico, 0, false, true, false};
  p.formats.tiff = {config::FormatAction::Optimize, Format::Tiff, config::TiffCompression::None};
  p.formats.raw = {config::FormatAction::Optimize, std::nullopt, 0, true};
  return p;
}

TEST(Codec, ValuesRoundTrip) {
  const config::Profile profile = unusual_profile();
  // A field left out of record_fields would come back with its default, which the unusual values
  // make visible.
  EXPECT_EQ(lift_value<config::Profile>(encode(profile)), profile);
  // The short default profile sits between two copies of the long one, so reading one item a byte
  // short or long would upset the next.
  const std::vector<config::Profile> list{profile, default_profile(""), profile};
  EXPECT_EQ(lift_value<std::vector<config::Profile>>(encode(list)), list);

  for (const OutputMode& mode : {OutputMode{InPlace{}}, OutputMode{CopyWithSuffix{"-min"}},
                                 OutputMode{IntoFolder{"/tmp/out dir"}}, OutputMode{ConvertTo{Format::Avif}}}) {
    // The list holds an empty path and a non-ASCII one; the profile and output follow it, so a
    // misread path would shift everything after.
    Job job{{"/a.png", "", "/b/ç.jpg"}, profile, mode, 3, CollisionPolicy::KeepBoth};
    SCOPED_TRACE(mode.index());
    EXPECT_EQ(lift_value<Job>(encode(job)), job);
  }
  const Job empty{{}, default_profile("x"), InPlace{}, std::nullopt, CollisionPolicy::Overwrite};
  EXPECT_EQ(lift_value<Job>(encode(empty)), empty);

  const FileResult failed{"/x.gif", 10, 10, "", "could not read: gone"};
  EXPECT_EQ(lift_value<FileResult>(encode(failed)), failed);
  // UINT64_MAX sets all 64 bits, so a count narrowed on the way would show.
  const BatchSummary summary{UINT64_MAX, 0, 1};
  EXPECT_EQ(lift_value<BatchSummary>(encode(summary)), summary);

  // -1 checks the sign, and INT64_MAX and UINT64_MAX the far ends of the ranges.
  const history_entries entries{{-1, "jpeg", 3, 500000, 350000}, {INT64_MAX, "", 0, UINT64_MAX, 0}};
  EXPECT_EQ(lift_value<history_entries>(encode(entries)), entries);
  history_summary_record summary_record;
  summary_record.buckets = {{2024, 3, 1, 2, 3, 4}, {-5, 12, 0, 0, 0, 0}};
  summary_record.total = {0, 0, 9, 9, 9, 9};
  summary_record.last_timestamp = -7;
  EXPECT_EQ(lift_value<history_summary_record>(encode(summary_record)), summary_record);
  history_overview_record overview;
  overview.this_month = {2025, 1, 1, 1, 1, 0};
  overview.recent_months = {{2024, 2, 0, 0, 0, 0}, {2024, 3, 5, 6, 7, 8}};
  overview.since = 1710000000;
  EXPECT_EQ(lift_value<history_overview_record>(encode(overview)), overview);
}

// Cuts the encoding at each length short of the whole. No field may be left out at the end, so
// each cut must run out of bytes instead of giving a shorter value.
TEST(Codec, EveryTruncationAndLeftoverIsRefused) {
  const Job job{{"/a.png"}, unusual_profile(), CopyWithSuffix{"-min"}, 4, CollisionPolicy::KeepBoth};
  const bytes full = encode(job);
  for (std::size_t cut = 0; cut < full.size(); ++cut) {
    SCOPED_TRACE(cut);
    // The offset of an iterator is signed, hence the cast.
    const std::string reason = lift_failure_of<Job>(bytes(full.begin(), full.begin() + static_cast<long>(cut)));
    // rfind with position 0 tests only the start of the text, because the two numbers after it
    // change with the cut.
    EXPECT_EQ(reason.rfind("not enough bytes remaining in buffer (", 0), 0u) << reason;
  }
  // The extra byte follows a complete value, so no field read notices it and the check for
  // leftovers must.
  bytes junk = full;
  junk.push_back(0);
  EXPECT_EQ(lift_failure_of<Job>(junk), "junk data left in buffer after lifting (count: 1)");
  // The needed and remaining counts are those of the read that failed.
  EXPECT_EQ(lift_failure_of<BatchSummary>(hex("00 00 00 00 00 00 00 03 00 00")),
            "not enough bytes remaining in buffer (2 < 8)");
  EXPECT_EQ(lift_failure_of<std::string>(hex("00 00 00 05 41 42")), "not enough bytes remaining in buffer (2 < 5)");
}

TEST(Codec, StrictReadingRefusesMalformedValues) {
  const bytes profile = encode(default_profile("P"));
  const std::size_t preserve_dates = 4 + 1 + 4 + 10;  // after name, version and the first four global fields
  // Confirms that offset 19 holds the flag's 1 before it is patched. ASSERT stops the test here,
  // as the cases below depend on that offset.
  ASSERT_EQ(profile[preserve_dates], 1);
  bytes bad_bool = profile;
  bad_bool.at(preserve_dates) = 2;
  bytes bad_tag = profile;
  bad_tag.at(preserve_dates - 1) = 2;  // quality_guard's option tag

  Job job{{"/a"}, default_profile(""), InPlace{}, std::nullopt, CollisionPolicy::Overwrite};
  bytes bad_collision = encode(job);
  // Numbers go out highest byte first, so the last byte is the low one: Overwrite's 1 becomes 3,
  // one above the count.
  bad_collision.at(bad_collision.size() - 1) = 3;
  bytes bad_mode = encode(job);
  bad_mode.at(bad_mode.size() - 6) = 5;  // OutputMode index, before threads (1) and on_collision (4)

  struct Case {
    const char* what;
    std::string reason;
    const char* expected;
  };
  // Whole messages are compared, since they carry the offending value or place. The UTF-8 offset
  // counts from 0 after the length and names the start of the bad sequence: in 41 80 42 it is 1,
  // the lone 80, and a sequence cut short is reported at its first byte.
  const Case cases[] = {
      {"bool 2", lift_failure_of<config::Profile>(bad_bool), "unexpected byte for Boolean"},
      {"option tag 2", lift_failure_of<config::Profile>(bad_tag), "unexpected tag byte for Option"},
      {"CollisionPolicy 3", lift_failure_of<Job>(bad_collision), "Invalid CollisionPolicy enum value: 3"},
      {"OutputMode 5", lift_failure_of<Job>(bad_mode), "Invalid OutputMode enum value: 5"},
      {"Format 0", lift_failure_of<Format>(hex("00 00 00 00")), "Invalid Format enum value: 0"},
      {"Format 14", lift_failure_of<Format>(hex("00 00 00 0E")), "Invalid Format enum value: 14"},
      {"Format -1", lift_failure_of<Format>(hex("FF FF FF FF")), "Invalid Format enum value: -1"},
      {"HistoryPeriod 4", lift_failure_of<history_period>(hex("00 00 00 04")), "Invalid HistoryPeriod enum value: 4"},
      {"period with a fifth byte", lift_failure_of<history_period>(hex("00 00 00 01 00")),
       "junk data left in buffer after lifting (count: 1)"},
      {"negative string count", lift_failure_of<std::string>(hex("FF FF FF FE")),
       "out of range integral type conversion attempted (count -2)"},
      {"negative list count", lift_failure_of<std::vector<std::string>>(hex("80 00 00 00")),
       "out of range integral type conversion attempted (count -2147483648)"},
      {"lone continuation byte", lift_failure_of<std::string>(hex("00 00 00 03 41 80 42")),
       "invalid utf-8 sequence starting at byte 1 of the string"},
      {"overlong slash", lift_failure_of<std::string>(hex("00 00 00 02 C0 AF")),
       "invalid utf-8 sequence starting at byte 0 of the string"},
      {"surrogate", lift_failure_of<std::string>(hex("00 00 00 04 41 ED A0 80")),
       "invalid utf-8 sequence starting at byte 1 of the string"},
      {"cut sequence", lift_failure_of<std::string>(hex("00 00 00 02 41 E2")),
       "invalid utf-8 sequence starting at byte 1 of the string"},
      {"above U+10FFFF", lift_failure_of<std::string>(hex("00 00 00 04 F4 90 80 80")),
       "invalid utf-8 sequence starting at byte 0 of the string"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.reason, c.expected);
  }
  // Valid multi-byte text passes: two-, three- and four-byte sequences.
  EXPECT_EQ(lift_value<std::string>(hex("00 00 00 09 C3 A9 E2 82 AC F0 9F 98 80")), "é€😀");
}

TEST(Codec, HugeCountsFailWithoutReservingMemory) {
  // The list claims 2147483647 profiles with one byte left, so room is reserved for one at most.
  // The first profile's name then asks for its 4-byte count and finds 1.
  EXPECT_EQ(lift_failure_of<std::vector<config::Profile>>(hex("7F FF FF FF 00")),
            "not enough bytes remaining in buffer (1 < 4)");
}

}  // namespace
}  // namespace zendrel_core::ffi
