/*
 * Checks the JSON form of profiles from both sides. The default profile must produce one fixed
 * text; a table of small JSON texts, each with its expected outcome, pins the reader's rules; and
 * a heavily changed profile must survive writing and reading in both writer styles. Input texts go
 * through read_text, which chains the parser and read_profile, so a case may fail in either step.
 */
#include "config/config_json.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <functional>
#include <string>

namespace zendrel_core::config {
namespace {

// Compared byte for byte with the writer's output, so it fixes key order, number format and every
// default value at once. A changed default or a reordered fields list has to be matched here.
constexpr const char* WEB_PROFILE =
    R"JSON({"name":"Web","version":1,"global":{"metadata":"strip_all","resize":null,"keep_originals":"none","quality_guard":null,"preserve_dates":true},"formats":{"png":{"action":"optimize","convert_to":null,"lossy":false,"quantize":{"quality_min":65,"quality_max":85,"colors":256,"dithering":0.8},"lossless":{"pngopt_level":"max","zopfli":false,"strip":"safe"}},"jpeg":{"action":"optimize","convert_to":null,"lossy":false,"encoder":"jpegli","quality":82,"chroma_subsampling":"420","progressive":true,"trellis":true},"gif":{"action":"optimize","convert_to":null,"lossy":false,"lossy_level":30,"colors":256,"dithering":0.0,"optimize_frames":true},"webp":{"action":"optimize","convert_to":null,"lossy":false,"quality":80,"method":6,"alpha_quality":100},"avif":{"action":"optimize","convert_to":null,"lossy":true,"quality":60,"speed":6,"depth":"8","subsampling":"420","lossless":false},"heic":{"action":"convert","convert_to":"jpeg","quality":80,"speed":6,"depth":"8"},"jxl":{"action":"optimize","convert_to":null,"effort":7,"distance":1.0,"lossless_jpeg_transcode":true},"svg":{"action":"optimize","convert_to":null,"precision":3,"remove_comments":true,"remove_metadata":true,"collapse_groups":true},"tiff":{"action":"optimize","convert_to":null,"compression":"deflate"},"raw":{"action":"convert","convert_to":"avif","raw_quality":80,"basic_develop":false}}})JSON";

// Parse errors and reader errors come back through the same result type, so a test sees only
// success or failure plus the error text.
result<Profile> read_text(const std::string& text) {
  const auto parsed = json::parse(text);
  if (!parsed.ok()) return parsed.error();
  return read_profile(*parsed);
}

TEST(ProfileJson, DefaultProfileIsTheDocumentedText) {
  const auto web = profile_to_json(default_profile("Web"));
  ASSERT_TRUE(web.ok());
  EXPECT_EQ(*web, WEB_PROFILE);

  const auto unnamed = profile_to_json(default_profile(""));
  ASSERT_TRUE(unnamed.ok());
  std::string expected = WEB_PROFILE;
  // Replaces the five characters of "Web" including its quotes with an empty JSON string. find
  // returns the first match, which is the name at the start of the text. The rest must stay equal,
  // so the name affects no other default.
  expected.replace(expected.find("\"Web\""), 5, "\"\"");
  EXPECT_EQ(*unnamed, expected);
}

// Each case is a complete profile text that names only the part under test; everything else falls
// back to defaults. A new rule for the reader needs only a new row.
TEST(ProfileJson, ReaderRules) {
  using Check = std::function<void(const Profile&)>;
  // The helpers wrap a fragment in its enclosing objects: quantize("\"colors\":0") yields
  // {"formats":{"png":{"quantize":{"colors":0}}}}. png, quantize and jpeg build on formats, so the
  // nesting is written once.
  const auto formats = [](const std::string& inner) { return "{\"formats\":{" + inner + "}}"; };
  const auto global = [](const std::string& inner) { return "{\"global\":{" + inner + "}}"; };
  const auto png = [&](const std::string& inner) { return formats("\"png\":{" + inner + "}"); };
  const auto quantize = [&](const std::string& inner) { return png("\"quantize\":{" + inner + "}"); };
  const auto jpeg = [&](const std::string& inner) { return formats("\"jpeg\":{" + inner + "}"); };
  // Also the expected result for an empty object, which ties the record's member defaults to
  // default_profile("").
  const Profile defaults = default_profile("");
  // check runs only after a successful read and may be null, as it is in the rows that expect
  // failure.
  struct Case {
    std::string text;
    bool ok;
    Check check;
  };
  const Case cases[] = {
      {"{}", true, [&](const Profile& p) { EXPECT_EQ(p, defaults); }},
      {formats(""), true, [&](const Profile& p) { EXPECT_EQ(p, defaults); }},
      {R"({"name":"","version":7,"surplus":{"deep":[1,2,{"x":"y"}]}})", true,
       [](const Profile& p) {
         // The unknown key "surplus" is skipped together with its nested content, while the known
         // keys beside it still take effect.
         EXPECT_EQ(p.version, 7u);
         EXPECT_EQ(p.name, "");
       }},
      // Missing keys take the record's own defaults; an explicit null is absence.
      {formats(R"("heic":{})"), true,
       [](const Profile& p) {
         // An empty object leaves heic's own defaults, convert and jpeg, which differ from the
         // optimize and null that png or gif start with.
         EXPECT_EQ(p.formats.heic.action, FormatAction::Convert);
         EXPECT_EQ(p.formats.heic.convert_to, Format::Jpeg);
       }},
      {formats(R"("heic":{"convert_to":null})"), true,
       [](const Profile& p) {
         EXPECT_EQ(p.formats.heic.action, FormatAction::Convert);
         // The counterpart of the row above: null clears the jpeg target, whereas a missing key
         // keeps it. The action is unaffected.
         EXPECT_EQ(p.formats.heic.convert_to, std::nullopt);
       }},
      {formats(R"("raw":{"action":"optimize"})"), true,
       [](const Profile& p) {
         // Changing the action does not touch convert_to; the reader applies no rule across
         // fields, so the avif default remains.
         EXPECT_EQ(p.formats.raw.action, FormatAction::Optimize);
         EXPECT_EQ(p.formats.raw.convert_to, Format::Avif);
       }},
      {global(R"("resize":null)"), true, [](const Profile& p) { EXPECT_EQ(p.global.resize, std::nullopt); }},
      {global(R"("resize":{"max_w":800})"), true,
       [](const Profile& p) {
         // resize is absent by default, but once present it starts from its own defaults of 2000,
         // 2000 and true. Only max_w was given, so the other two come from there.
         EXPECT_EQ(p.global.resize, (ResizeSettings{800, 2000, true}));
       }},
      {global(R"("resize":{})"), true,
       [](const Profile& p) {
         EXPECT_EQ(p.global.resize, (ResizeSettings{2000, 2000, true}));
       }},
      {global(R"("quality_guard":{})"), true,
       [](const Profile& p) {
         // An empty object is enough to switch the guard on, with its default metric and a minimum
         // of 90.
         EXPECT_EQ(p.global.quality_guard, (QualityGuard{QualityMetric::Ssimulacra2, 90}));
       }},
      {global(R"("resize":{"max_w":-1})"), false, nullptr},
      {global(R"("resize":{"max_w":4294967295})"), true,
       [](const Profile& p) { EXPECT_EQ(p.global.resize->max_w, 4294967295u); }},
      {global(R"("resize":{"max_w":4294967296})"), false, nullptr},
      {global(R"("resize":true)"), false, nullptr},
      // Integers: exact width, no fraction or exponent, no range narrower than the type.
      {jpeg(R"("quality":250)"), true, [](const Profile& p) { EXPECT_EQ(p.formats.jpeg.quality, 250); }},
      {jpeg(R"("quality":0)"), true, [](const Profile& p) { EXPECT_EQ(p.formats.jpeg.quality, 0); }},
      {jpeg(R"("quality":256)"), false, nullptr},
      {jpeg(R"("quality":-1)"), false, nullptr},
      {jpeg(R"("quality":80.0)"), false, nullptr},
      {jpeg(R"("quality":8e1)"), false, nullptr},
      {jpeg(R"("quality":"80")"), false, nullptr},
      {jpeg(R"("quality":null)"), false, nullptr},
      {jpeg(R"("quality":true)"), false, nullptr},
      {jpeg(R"("quality":18446744073709551616)"), false, nullptr},
      {quantize(R"("colors":0)"), true, [](const Profile& p) { EXPECT_EQ(p.formats.png.quantize.colors, 0); }},
      {quantize(R"("colors":65535)"), true, [](const Profile& p) { EXPECT_EQ(p.formats.png.quantize.colors, 65535); }},
      {quantize(R"("colors":65536)"), false, nullptr},
      // f32: any number; beyond the float range it is limited to the largest finite float.
      {quantize(R"("dithering":1)"), true, [](const Profile& p) { EXPECT_EQ(p.formats.png.quantize.dithering, 1.0f); }},
      {quantize(R"("dithering":-3)"), true,
       [](const Profile& p) { EXPECT_EQ(p.formats.png.quantize.dithering, -3.0f); }},
      {quantize(R"("dithering":1e39)"), true,
       [](const Profile& p) { EXPECT_EQ(p.formats.png.quantize.dithering, FLT_MAX); }},
      {quantize(R"("dithering":-1e300)"), true,
       [](const Profile& p) { EXPECT_EQ(p.formats.png.quantize.dithering, -FLT_MAX); }},
      {quantize(R"("dithering":null)"), false, nullptr},
      {quantize(R"("dithering":"0.5")"), false, nullptr},
      // Enumerations: exact text or a one-member object whose value is null.
      {global(R"("metadata":"keep_all")"), true,
       [](const Profile& p) { EXPECT_EQ(p.global.metadata, MetadataPolicy::KeepAll); }},
      {global(R"("metadata":{"keep_all":null})"), true,
       [](const Profile& p) { EXPECT_EQ(p.global.metadata, MetadataPolicy::KeepAll); }},
      {global(R"("metadata":"Keep_all")"), false, nullptr},
      {global(R"("metadata":{"keep_all":1})"), false, nullptr},
      {global(R"("metadata":{})"), false, nullptr},
      {global(R"("metadata":{"keep_all":null,"strip_all":null})"), false, nullptr},
      {global(R"("metadata":null)"), false, nullptr},
      {jpeg(R"("convert_to":"unknown")"), true,
       [](const Profile& p) { EXPECT_EQ(p.formats.jpeg.convert_to, Format::Unknown); }},
      {jpeg(R"("convert_to":"jpg")"), false, nullptr},
      {formats(R"("avif":{"depth":"8"})"), true,
       [](const Profile& p) { EXPECT_EQ(p.formats.avif.depth, AvifDepth::Eight); }},
      {formats(R"("avif":{"depth":8})"), false, nullptr},
      {jpeg(R"("chroma_subsampling":"420")"), true,
       [](const Profile& p) { EXPECT_EQ(p.formats.jpeg.chroma_subsampling, ChromaSubsampling::S420); }},
      {jpeg(R"("chroma_subsampling":"444")"), true,
       [](const Profile& p) { EXPECT_EQ(p.formats.jpeg.chroma_subsampling, ChromaSubsampling::S444); }},
      // bool: only the literals.
      {png(R"("lossy":1)"), false, nullptr},
      {png(R"("lossy":null)"), false, nullptr},
      {png(R"("lossy":true,"Lossy":5,"other":[null])"), true,
       [](const Profile& p) { EXPECT_TRUE(p.formats.png.lossy); }},
      // Arrays are positional; shorter arrays leave defaults, longer ones fail.
      {png(R"("lossless":["six"])"), true,
       [](const Profile& p) {
         // One element sets pngopt_level only; zopfli and strip keep false and safe. The next row
         // has four elements for three fields and is refused.
         EXPECT_EQ(p.formats.png.lossless, (PngLossless{OptLevel::Six, false, StripPolicy::Safe}));
       }},
      {png(R"("lossless":["six",false,"safe",1])"), false, nullptr},
      {png(R"("lossless":[null])"), false, nullptr},
      {R"({"global":[]})", true, [&](const Profile& p) { EXPECT_EQ(p.global, defaults.global); }},
      {R"({"global":["keep_color",[640,480,false],"trash",{"metric":"ssimulacra2","min":70},false]})", true,
       [](const Profile& p) {
         // Arrays and objects may be mixed: resize is positional inside a positional global, while
         // quality_guard is an object in fourth place. Each nested value is read by its own
         // record.
         EXPECT_EQ(p.global.metadata, MetadataPolicy::KeepColor);
         EXPECT_EQ(p.global.resize, (ResizeSettings{640, 480, false}));
         EXPECT_EQ(p.global.keep_originals, KeepOriginals::Trash);
         EXPECT_EQ(p.global.quality_guard, (QualityGuard{QualityMetric::Ssimulacra2, 70}));
         EXPECT_FALSE(p.global.preserve_dates);
       }},
      {R"(["Arr",3])", true,
       [](const Profile& p) {
         // The top level accepts an array too, with name first and version second.
         EXPECT_EQ(p.name, "Arr");
         EXPECT_EQ(p.version, 3u);
       }},
      {R"({"version":7})", true, [](const Profile& p) { EXPECT_EQ(p.version, 7u); }},
      {R"({"version":"1"})", false, nullptr},
      {R"({"version":1.5})", false, nullptr},
      {R"({"name":5})", false, nullptr},
      {R"({"name":"","formats":{}})", true, [](const Profile& p) { EXPECT_EQ(p.name, ""); }},
      {R"({"formats":null})", false, nullptr},
      {R"({"formats":{"png":"optimize"}})", false, nullptr},
      {"null", false, nullptr},
      {"\"Web\"", false, nullptr},
      // A repeated key keeps its last value, even when an earlier one was invalid.
      {R"({"version":"x","version":2})", true, [](const Profile& p) { EXPECT_EQ(p.version, 2u); }},
  };
  for (const auto& c : cases) {
    // Adds the JSON text to any failure message below, since all rows share the same assertion
    // lines.
    SCOPED_TRACE(c.text);
    const auto profile = read_text(c.text);
    // ASSERT rather than EXPECT, because the next line dereferences the profile and must not run
    // when a row expected to succeed has failed. The message gives the reader's error when there
    // is one.
    ASSERT_EQ(profile.ok(), c.ok) << (profile.ok() ? std::string("read") : profile.error().text());
    if (c.check) c.check(*profile);
  }
}

TEST(ProfileJson, FailureNamesTheField) {
  const auto profile = read_text(R"({"formats":{"png":{"quantize":{"colors":65536}}}})");
  ASSERT_FALSE(profile.ok());
  // Looks only for the path, so the wording of the message may change. The full path shows that
  // each record level added its name in the right order.
  EXPECT_NE(profile.error().text().find("formats.png.quantize.colors"), std::string::npos) << profile.error().text();
}

// Many values differ from the defaults, so a field missing from a fields list would return as its
// default and break the final comparison.
TEST(ProfileJson, EveryFieldSurvivesWriteAndRead) {
  // The non-ASCII letter, the quotes and the newline force the writer to encode or escape the name
  // and the parser to restore it.
  Profile p = default_profile("Ünïcode \"quoted\"\n");
  p.version = 9;
  // The guard's minimum is the largest 32-bit unsigned value, which must pass the width check
  // without being refused or wrapped.
  p.global = {MetadataPolicy::KeepCopyright, ResizeSettings{1, 2, false}, KeepOriginals::Subfolder,
              QualityGuard{QualityMetric::Ssimulacra2, 4294967295u}, false};
  // 0.1f has no exact binary form, so equality holds only if the writer emits enough digits to
  // recover the same float.
  p.formats.png = {
      FormatAction::Convert, Format::WebP, true, {1, 2, 3, 0.1f}, {OptLevel::Zero, true, StripPolicy::Custom}};
  p.formats.jpeg = {FormatAction::Ignore,    Format::Unknown, true, JpegEncoder::Mozjpeg, 255,
                    ChromaSubsampling::S422, false,           false};
  p.formats.gif = {FormatAction::Convert, Format::Png, true, 65535, 2, -0.25f, false};
  p.formats.webp = {FormatAction::Optimize, Format::Bmp, true, 1, 2, 3};
  p.formats.avif = {FormatAction::Ignore, Format::Heic, false, 1, 2, AvifDepth::Twelve, ChromaSubsampling::S444, true};
  // convert_to is empty although heic defaults to jpeg, so this works only if absence is written
  // as an explicit null. raw below does the same against its avif default.
  p.formats.heic = {FormatAction::Optimize, std::nullopt, 1, 2, AvifDepth::Ten};
  p.formats.jxl = {FormatAction::Convert, Format::Jxl, 9, 123456.789f, false};
  p.formats.svg = {FormatAction::Convert, Format::Svg, 0, false, false, false};
  p.formats.tiff = {FormatAction::Convert, Format::Tiff, TiffCompression::None};
  p.formats.raw = {FormatAction::Optimize, std::nullopt, 0, true};

  // Layout must not affect the content, so the same profile goes through compact and pretty
  // output. Each round makes a fresh writer because the style is fixed at construction.
  for (const auto style : {json::Style::Compact, json::Style::Pretty}) {
    json::Writer writer(style);
    write_profile(writer, p);
    const auto text = writer.finish();
    ASSERT_TRUE(text.ok());
    const auto back = read_text(*text);
    ASSERT_TRUE(back.ok()) << back.error().text();
    EXPECT_EQ(*back, p);
  }
}

// Spot checks that include the last entries of several tables, such as "unknown" at index 12 and
// "max" at index 7. A text inserted or dropped earlier in the array would shift them.
TEST(ProfileJson, EnumTextsAreTheStoredOnes) {
  EXPECT_EQ(enum_text(Format::WebP), "webp");
  EXPECT_EQ(enum_text(Format::Unknown), "unknown");
  EXPECT_EQ(enum_text(OptLevel::Max), "max");
  EXPECT_EQ(enum_text(AvifDepth::Twelve), "12");
  EXPECT_EQ(enum_text(TiffCompression::None), "none");
  EXPECT_EQ(enum_text(MetadataPolicy::KeepCopyright), "keep_copyright");
}

}  // namespace
}  // namespace zendrel_core::config
