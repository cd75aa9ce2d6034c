/*
 * Pins the byte form by comparing written values with spelled-out hex, then checks round trips,
 * refused input and the equality rules of the mirror types. bytesOf and readAll work on plain
 * arrays, while liftFailure and the round trips pass through an engine buffer. Many values start
 * from defaultProfile, which asks the engine, so a change of the engine's defaults shows up here
 * as well as a change of the format.
 */
#include "converters.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine.h"
#include "mirror_types.h"

namespace zendrel {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Pairs up hex digits and skips all other characters, so the spaces are only for the eye. Letters
// must be capitals, since lowercase ones are skipped too, and a last digit without a partner is
// dropped.
Bytes hex(const std::string& text) {
  Bytes out;
  // The first digit of a pair waits here for the second. -1 marks that none is waiting, because 0
  // is itself a digit.
  int high = -1;
  for (char c : text) {
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    if (digit < 0) continue;
    if (high < 0) {
      high = digit;
    } else {
      // For "4C" this is 4 * 16 + 12 = 76.
      out.push_back(static_cast<std::uint8_t>(high * 16 + digit));
      high = -1;
    }
  }
  return out;
}

template <typename T>
Bytes bytesOf(const T& value) {
  ByteWriter out;
  Converter<T>::write(value, out);
  return out;
}

// Reads from plain bytes without an engine buffer. Since read, unlike lift, accepts leftover
// bytes, the check for the end is made here.
template <typename T>
T readAll(const Bytes& bytes) {
  ByteReader reader(bytes);
  T value = Converter<T>::read(reader);
  EXPECT_TRUE(reader.atEnd());
  return value;
}

// Lifts through a real engine buffer; the description of the InterfaceError, or "" on success.
template <typename T>
std::string liftFailure(const Bytes& bytes) {
  // lift releases the buffer even when it throws, so a refused value leaves nothing to free. Other
  // exception types pass through and fail the test.
  try {
    (void)Converter<T>::lift(bridge::bufferFromBytes(bytes));
  } catch (const InterfaceError& error) {
    return error.description();
  }
  return "";
}

// The default profile named "Default", field by field.
const char* const kDefaultProfileHex =
    "00 00 00 07 44 65 66 61 75 6C 74"                                      // name
    "00 00 00 01"                                                           // version
    "00 00 00 01 00 00 00 00 01 00 01"                                      // global
    "00 00 00 01 00 00 41 55 01 00 3F 4C CC CD 00 00 00 08 00 00 00 00 01"  // png
    "00 00 00 01 00 00 00 00 00 01 52 00 00 00 03 01 01"                    // jpeg
    "00 00 00 01 00 00 00 1E 01 00 00 00 00 00 01"                          // gif
    "00 00 00 01 00 00 50 06 64"                                            // webp
    "00 00 00 01 00 01 3C 06 00 00 00 01 00 00 00 03 00"                    // avif
    "00 00 00 02 01 00 00 00 01 50 06 00 00 00 01"                          // heic: Convert to Jpeg
    "00 00 00 01 00 07 3F 80 00 00 01"                                      // jxl
    "00 00 00 01 00 03 01 01 01"                                            // svg
    "00 00 00 01 00 00 00 00 01"                                            // tiff
    "00 00 00 02 01 00 00 00 05 50 00";                                     // raw: Convert to Avif

// The parts add up to the 48 bytes checked below: 4 + 6 for the path, 8 + 8 for the sizes, 4 + 17
// for the text and 1 for the absent error.
const char* const kFileResultHex =
    "00 00 00 06 2F 61 2E 6A 70 67"                                   // path "/a.jpg"
    "00 00 00 00 00 00 03 E8 00 00 00 00 00 00 02 58"                 // 1000, 600
    "00 00 00 11 6A 70 65 67 74 72 61 6E 3A 6F 70 74 69 6D 69 7A 65"  // "jpegtran:optimize"
    "00";                                                             // no error

// Fixed bytes catch what a round trip cannot: a reader and a writer that agree with each other on
// the wrong form.
TEST(Converters, GoldenBytes) {
  const Profile profile = defaultProfile("Default");
  EXPECT_EQ(bytesOf(profile), hex(kDefaultProfileHex));
  EXPECT_EQ(bytesOf(profile).size(), 162u);
  // 65 and 85 take one byte each (41, 55), 256 takes two with the high byte first (01 00), and the
  // float is written as its 32 bits.
  EXPECT_EQ(bytesOf(PngQuantize(65, 85, 256, 0.8f)), hex("41 55 01 00 3F 4C CC CD"));

  const FileResult result("/a.jpg", 1000, 600, "jpegtran:optimize", std::nullopt);
  EXPECT_EQ(bytesOf(result), hex(kFileResultHex));
  EXPECT_EQ(bytesOf(result).size(), 48u);
  EXPECT_EQ(readAll<FileResult>(hex(kFileResultHex)), result);

  struct Case {
    const char* what;
    Bytes actual;
    const char* expected;
  };
  // An absent optional is the single byte 00, while a present zero is 01 followed by the zero, so
  // the two stay distinct. The bytes are computed while the table is built, before any label is in
  // scope, so a writer that throws is not reported under its row.
  const Case cases[] = {
      {"inPlace", bytesOf(OutputMode::inPlace()), "00 00 00 01"},
      {"copyWithSuffix", bytesOf(OutputMode::copyWithSuffix("-min")), "00 00 00 02 00 00 00 04 2D 6D 69 6E"},
      {"convertTo webP", bytesOf(OutputMode::convertTo(Format::webP)), "00 00 00 04 00 00 00 04"},
      {"intoFolder", bytesOf(OutputMode::intoFolder("/o")), "00 00 00 03 00 00 00 02 2F 6F"},
      {"absent target", bytesOf(std::optional<Format>()), "00"},
      {"target png", bytesOf(std::optional<Format>(Format::png)), "01 00 00 00 02"},
      {"threads 0", bytesOf(std::optional<std::uint32_t>(0)), "01 00 00 00 00"},
      {"quality guard", bytesOf(std::optional<QualityGuard>(QualityGuard(QualityMetric::ssimulacra2, 90))),
       "01 00 00 00 01 00 00 00 5A"},
      {"f32 1.0", bytesOf(1.0f), "3F 80 00 00"},
      {"BatchSummary", bytesOf(BatchSummary(3, 1000, 600)),
       "00 00 00 00 00 00 00 03 00 00 00 00 00 00 03 E8 00 00 00 00 00 00 02 58"},
      {"HistoryPeriod all", bytesOf(HistoryPeriod::all), "00 00 00 03"},
      {"empty paths", bytesOf(std::vector<std::string>()), "00 00 00 00"},
      {"HistoryEntry", bytesOf(HistoryEntry(-1, "png", 1, 2, 3)),
       "FF FF FF FF FF FF FF FF 00 00 00 03 70 6E 67 00 00 00 00 00 00 00 01 00 00 00 00 00 00 00 02"
       "00 00 00 00 00 00 00 03"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.actual, hex(c.expected));
  }
  const HistoryBucket zero(0, 0, 0, 0, 0, 0);
  EXPECT_EQ(bytesOf(zero).size(), 40u);
  // Three buckets take 120 bytes, the list 4 + 12 * 40 = 484, and the present optional 1 + 8 = 9,
  // which makes 613.
  EXPECT_EQ(bytesOf(HistoryOverview(zero, zero, zero, std::vector<HistoryBucket>(12, zero), 5)).size(), 613u);
  // An empty list is 4 bytes, the bucket 40 and the two absent optionals 1 each, which makes 46.
  EXPECT_EQ(bytesOf(HistorySummary({}, zero, std::nullopt, std::nullopt)).size(), 46u);
}

// Moves many fields away from their defaults, so that a field skipped or swapped by the converters
// shows up in the comparison. The values need not make sense together, because the converters
// check the form and not the meaning.
Profile unusualProfile() {
  // Two-byte and four-byte characters: the name is 6 characters but its count on the wire is 3 + 2
  // + 1 + 4 = 10.
  Profile p = defaultProfile("Caf\xC3\xA9 \xF0\x9F\x98\x80");
  p.version = 9;
  p.global = GlobalSettings(MetadataPolicy::keepCopyright, ResizeSettings(1, 2, false), KeepOriginals::subfolder,
                            QualityGuard(QualityMetric::ssimulacra2, 3), false);
  p.formats.png.quantize = PngQuantize(10, 20, 2, 0.25f);
  p.formats.png.lossless = PngLossless(OptLevel::two, true, StripPolicy::all);
  p.formats.png.convertTo = Format::ico;
  p.formats.jpeg.chromaSubsampling = ChromaSubsampling::s422;
  p.formats.jpeg.encoder = JpegEncoder::mozjpeg;
  p.formats.gif.dithering = 0.5f;
  p.formats.avif.depth = AvifDepth::twelve;
  p.formats.tiff.compression = TiffCompression::lzw;
  p.formats.raw.convertTo = std::nullopt;
  p.formats.svg.action = FormatAction::ignore;
  return p;
}

TEST(Converters, ValuesRoundTripThroughEngineBuffers) {
  const Profile profile = unusualProfile();
  // The empty path is written as a bare count of 0 and must still keep its place between its
  // neighbours.
  const Job job({"/a.png", "", "/\xC3\xA7/b.jpg"}, profile, OutputMode::intoFolder("/out"), 7,
                CollisionPolicy::keepBoth);
  const FileResult failed("/x", 5, 5, "", std::string("could not read: gone"));
  const HistoryBucket bucket(-3, 12, 1, 2, 3, 4);
  const HistoryOverview overview(bucket, bucket, bucket, {bucket, HistoryBucket(2024, 1, 0, 0, 0, 0)}, -9);
  const HistorySummary summary({bucket}, bucket, 1, std::nullopt);

  EXPECT_EQ(ProfileConverter::lift(ProfileConverter::lower(profile)), profile);
  EXPECT_EQ(JobConverter::lift(JobConverter::lower(job)), job);
  EXPECT_EQ(FileResultConverter::lift(FileResultConverter::lower(failed)), failed);
  EXPECT_EQ(HistoryOverviewConverter::lift(HistoryOverviewConverter::lower(overview)), overview);
  EXPECT_EQ(HistorySummaryConverter::lift(HistorySummaryConverter::lower(summary)), summary);
  // The second profile is read correctly only if reading the first one stops exactly at its end.
  const std::vector<Profile> list{profile, defaultProfile("")};
  EXPECT_EQ(Converter<std::vector<Profile>>::lift(Converter<std::vector<Profile>>::lower(list)), list);
  // intoFolder is left out here because the job above carries it.
  for (auto mode : {OutputMode::inPlace(), OutputMode::copyWithSuffix("-min"), OutputMode::convertTo(Format::jxl)}) {
    EXPECT_EQ(OutputModeConverter::lift(OutputModeConverter::lower(mode)), mode);
  }
}

TEST(Converters, TruncatedAndPaddedResultsAreRefused) {
  const Bytes full = bytesOf(defaultProfile("Default"));
  // A shortened value keeps its remaining tags and counts intact, so the first thing to go wrong
  // is always a read past the end, whatever the cut. Cut 0 sends an empty buffer, which must still
  // come with a data pointer, or LiftedBuffer would treat it as fatal.
  for (std::size_t cut = 0; cut < full.size(); ++cut) {
    SCOPED_TRACE(cut);
    EXPECT_EQ(liftFailure<Profile>(Bytes(full.begin(), full.begin() + static_cast<long>(cut))),
              "Reading the requested value would read past the end of the buffer");
  }
  Bytes padded = full;
  padded.push_back(0);
  EXPECT_EQ(liftFailure<Profile>(padded), "The buffer still has data after lifting its containing value");
  // 0D is 13, the last valid index of Format, so the extra byte is the one thing left to refuse.
  EXPECT_EQ(liftFailure<Format>(hex("00 00 00 0D 00")), "The buffer still has data after lifting its containing value");
}

TEST(Converters, TheApplicationReadsLeniently) {
  Bytes profile = bytesOf(defaultProfile("P"));
  // The name's count (4), the letter P (1), the version (4) and the first 10 of the 11 bytes of
  // the global settings come before the flag, which puts it at index 19.
  const std::size_t preserveDates = 4 + 1 + 4 + 10;
  profile.at(preserveDates) = 2;
  EXPECT_TRUE(readAll<Profile>(profile).global.preserveDates);

  // FF can never occur in UTF-8, and C3 needs a continuation byte that 42 is not, so each becomes
  // one U+FFFD and the B survives. The expected literal is split because B is a hex digit and
  // would otherwise be taken into the escape before it.
  EXPECT_EQ(readAll<std::string>(hex("00 00 00 04 41 FF C3 42")),
            "A\xEF\xBF\xBD\xEF\xBF\xBD"
            "B");
  // E2 82 is the start of a three-byte character cut short by 41, and both bytes together give one
  // replacement.
  EXPECT_EQ(readAll<std::string>(hex("00 00 00 03 E2 82 41")),
            "\xEF\xBF\xBD"
            "A");  // one U+FFFD per broken run
  EXPECT_EQ(readAll<Format>(hex("00 00 00 0D")), Format::unknown);

  // Indexes start at 1, so 0 lies just below the valid range and 0E (14) just above the 13
  // formats.
  EXPECT_EQ(liftFailure<Format>(hex("00 00 00 00")), "Raw enum value doesn't match any cases");
  EXPECT_EQ(liftFailure<Format>(hex("00 00 00 0E")), "Raw enum value doesn't match any cases");
  // OutputMode has its own switch instead of the shared range check, so its upper limit is tested
  // separately.
  EXPECT_EQ(liftFailure<OutputMode>(hex("00 00 00 05")), "Raw enum value doesn't match any cases");
  // Unlike a bool, the tag of an optional takes only 0 or 1. It is refused before the index behind
  // it is read.
  EXPECT_EQ(liftFailure<std::optional<Format>>(hex("02 00 00 00 01")), "Unexpected optional tag; should be 0 or 1");
}

// A Linux file name need not be UTF-8, and the engine refuses such a text inside a value. The writer refuses it
// too, as a caller's input and not a fault of the interface; a repaired text would name another file.
TEST(Converters, TextThatIsNotUtf8IsRefusedNeverReplaced) {
  // E9 opens a three-byte character in UTF-8, and the dot after it cannot continue one.
  const Job job({"/tmp/caf\xE9.png"}, defaultProfile("P"), OutputMode::inPlace(), std::nullopt,
                CollisionPolicy::keepBoth);
  // The last row encodes the surrogate D800, which has the bit pattern of a three-byte character
  // but is forbidden in UTF-8.
  const std::vector<std::pair<std::string, std::function<void(ByteWriter&)>>> cases = {
      {"a text", [](ByteWriter& out) { Converter<std::string>::write("/tmp/\xFF.png", out); }},
      {"a path of a job", [&](ByteWriter& out) { JobConverter::write(job, out); }},
      {"an output folder",
       [](ByteWriter& out) { OutputModeConverter::write(OutputMode::intoFolder("/tmp/caf\xE9"), out); }},
      {"a surrogate's bytes", [](ByteWriter& out) { Converter<std::string>::write("a\xED\xA0\x80", out); }},
  };
  for (const auto& [label, write] : cases) {
    SCOPED_TRACE(label);
    ByteWriter out;
    try {
      // The output may already hold bytes when the refusal comes, such as the job's path count, so
      // it is not examined after a throw.
      write(out);
      ADD_FAILURE() << "written";
    } catch (const TextNotCarried& refused) {
      EXPECT_NE(std::string(refused.what()).find("\" is not UTF-8 and cannot be handed to the engine"),
                std::string::npos);
      // The message holds the repaired text, because it is meant to be shown and not written to
      // the engine.
      EXPECT_NE(std::string(refused.what()).find("\xEF\xBF\xBD"), std::string::npos) << "shown, not carried";
    }
  }
  // UTF-8 crosses byte for byte, however unusual.
  EXPECT_EQ(bytesOf(std::string("caf\xC3\xA9 \xF0\x9F\x98\x80")), hex("00 00 00 0A 63 61 66 C3 A9 20 F0 9F 98 80"));
}

TEST(MirrorTypes, EqualityAndHashingFollowTheValueRules) {
  GifSettings positive = defaultProfile("x").formats.gif;
  GifSettings negative = positive;
  positive.dithering = 0.0f;
  negative.dithering = -0.0f;
  // The two zeros differ in their bits but compare equal, so a hash taken from the raw bits would
  // break the rule that equal values hash alike.
  EXPECT_EQ(positive, negative);
  EXPECT_EQ(std::hash<GifSettings>()(positive), std::hash<GifSettings>()(negative));

  const Profile composed = defaultProfile("Caf\xC3\xA9");     // precomposed é
  const Profile decomposed = defaultProfile("Cafe\xCC\x81");  // e + combining acute
  // Names compare by canonical equivalence and not byte by byte, so both spellings of é are equal
  // and must hash alike.
  EXPECT_EQ(composed, decomposed);
  EXPECT_EQ(std::hash<Profile>()(composed), std::hash<Profile>()(decomposed));
  EXPECT_NE(composed, defaultProfile("Cafe"));

  GlobalSettings without = composed.global;
  GlobalSettings with = without;
  // Settings full of zeros are still present, which is not the same as having none.
  with.resize = ResizeSettings(0, 0, false);
  EXPECT_NE(without, with);
  EXPECT_EQ(QualityGuard(QualityMetric::ssimulacra2, 5), QualityGuard(QualityMetric::ssimulacra2, 5));
  EXPECT_NE(OutputMode::copyWithSuffix("x"), OutputMode::intoFolder("x"));
  EXPECT_EQ(OutputMode::inPlace(), OutputMode::inPlace());
  EXPECT_NE(OutputMode::inPlace(), OutputMode::convertTo(Format::unknown));
  EXPECT_EQ(OutputMode::intoFolder("/Caf\xC3\xA9"), OutputMode::intoFolder("/Cafe\xCC\x81"));

  const HistoryBucket a(2024, 1, 1, 1, 1, 0);
  const HistoryBucket b(2024, 2, 1, 1, 1, 0);
  // The order of the buckets counts, and on the next line an absent number differs from a present
  // 0.
  EXPECT_NE(HistoryOverview(a, a, a, {a, b}, std::nullopt), HistoryOverview(a, a, a, {b, a}, std::nullopt));
  EXPECT_NE(HistoryOverview(a, a, a, {}, std::nullopt), HistoryOverview(a, a, a, {}, 0));

  const std::unordered_set<Profile> set{composed, decomposed, defaultProfile("Other")};
  // The two spellings collapse into one element, which works only when hash and equality agree.
  EXPECT_EQ(set.size(), 2u);
}

}  // namespace
}  // namespace zendrel
