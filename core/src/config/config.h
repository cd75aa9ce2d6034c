/*
 * Describes a profile as nested structs whose member initialisers are the defaults, so a freshly
 * declared Profile is complete without further setup. Profile holds the global settings and
 * FormatSettings, which groups the structs of the single formats. The structs compare with
 * defaulted operators, so comparing two profiles reaches down to the single fields, and a field
 * added later is included without more code. The types themselves check no ranges and no agreement
 * between fields.
 */
#pragma once
// The profile record tree: every setting a profile holds, with its default. Plain values; copying a profile
// copies the whole tree.

#include <cstdint>
#include <optional>
#include <string>

namespace zendrel_core {

// An image format; also what detection by content answers.
enum class Format { Jpeg, Png, Gif, WebP, Avif, Heic, Jxl, Tiff, Bmp, Ico, Svg, Raw, Unknown };

namespace config {

// The version a new Profile starts with. It takes part in equality, so profiles that differ only
// in version are unequal.
inline constexpr std::uint32_t PROFILE_VERSION = 1;

// Convert goes with the convert_to field beside it; the structs that start with Convert also start
// with a target.
enum class FormatAction { Optimize, Convert, Ignore };
enum class MetadataPolicy { StripAll, KeepColor, KeepCopyright, KeepAll };
enum class KeepOriginals { None, Subfolder, Trash };
enum class QualityMetric { Ssimulacra2 };
enum class OptLevel { Zero, One, Two, Three, Four, Five, Six, Max };
enum class StripPolicy { Safe, All, Custom };
enum class JpegEncoder { Jpegli, Mozjpeg };
// S444 keeps full colour resolution, S422 halves it horizontally, and S420 halves it in both
// directions.
enum class ChromaSubsampling { S444, S422, S420 };
enum class AvifDepth { Eight, Ten, Twelve };
enum class TiffCompression { Deflate, Lzw, Zip, None };

// These limits count only where GlobalSettings::resize holds a value. It starts empty, so a
// default profile has no resize limits, and filling it with a default ResizeSettings gives 2000 by
// 2000.
struct ResizeSettings {
  std::uint32_t max_w = 2000;
  std::uint32_t max_h = 2000;
  bool no_upscale = true;
  bool operator==(const ResizeSettings&) const = default;
};

struct QualityGuard {
  QualityMetric metric = QualityMetric::Ssimulacra2;
  // On the SSIMULACRA 2 scale a higher score means a closer match, and identical images reach 100.
  std::uint32_t min = 90;
  bool operator==(const QualityGuard&) const = default;
};

struct GlobalSettings {
  MetadataPolicy metadata = MetadataPolicy::StripAll;
  std::optional<ResizeSettings> resize;
  KeepOriginals keep_originals = KeepOriginals::None;
  // Empty means no guard at all, which is different from a guard holding its default minimum of
  // 90.
  std::optional<QualityGuard> quality_guard;
  bool preserve_dates = true;
  bool operator==(const GlobalSettings&) const = default;
};

struct PngQuantize {
  std::uint8_t quality_min = 65;
  std::uint8_t quality_max = 85;
  // Sixteen bits wide because 256 does not fit in a uint8_t, whose largest value is 255.
  std::uint16_t colors = 256;
  // 0.8 has no exact binary form, so compare this with 0.8f; the double 0.8 is not equal to it.
  float dithering = 0.8f;
  bool operator==(const PngQuantize&) const = default;
};

struct PngLossless {
  OptLevel pngopt_level = OptLevel::Max;
  bool zopfli = false;
  StripPolicy strip = StripPolicy::Safe;
  bool operator==(const PngLossless&) const = default;
};

struct PngSettings {
  FormatAction action = FormatAction::Optimize;
  std::optional<Format> convert_to;
  bool lossy = false;
  // Held even while lossy is false. Two profiles that differ only in here are therefore unequal
  // although neither has lossy set.
  PngQuantize quantize;
  PngLossless lossless;
  bool operator==(const PngSettings&) const = default;
};

struct JpegSettings {
  FormatAction action = FormatAction::Optimize;
  std::optional<Format> convert_to;
  bool lossy = false;
  // The encoder is independent of the fields below: changing it leaves quality, progressive and
  // trellis as they were.
  JpegEncoder encoder = JpegEncoder::Jpegli;
  std::uint8_t quality = 82;
  ChromaSubsampling chroma_subsampling = ChromaSubsampling::S420;
  bool progressive = true;
  bool trellis = true;
  bool operator==(const JpegSettings&) const = default;
};

struct GifSettings {
  FormatAction action = FormatAction::Optimize;
  std::optional<Format> convert_to;
  bool lossy = false;
  std::uint16_t lossy_level = 30;
  // Sixteen bits for the same reason as the PNG colour count.
  std::uint16_t colors = 256;
  float dithering = 0.0f;
  bool optimize_frames = true;
  bool operator==(const GifSettings&) const = default;
};

struct WebpSettings {
  FormatAction action = FormatAction::Optimize;
  std::optional<Format> convert_to;
  bool lossy = false;
  std::uint8_t quality = 80;
  std::uint8_t method = 6;
  std::uint8_t alpha_quality = 100;
  bool operator==(const WebpSettings&) const = default;
};

struct AvifSettings {
  FormatAction action = FormatAction::Optimize;
  std::optional<Format> convert_to;
  // On by default, unlike in the PNG, JPEG, GIF and WebP settings.
  bool lossy = true;
  std::uint8_t quality = 60;
  std::uint8_t speed = 6;
  AvifDepth depth = AvifDepth::Eight;
  ChromaSubsampling subsampling = ChromaSubsampling::S420;
  bool lossless = false;
  bool operator==(const AvifSettings&) const = default;
};

// Starts as a conversion to JPEG, with action and convert_to set together. Clearing convert_to
// alone would leave a Convert without a target, so change both.
struct HeicSettings {
  FormatAction action = FormatAction::Convert;
  std::optional<Format> convert_to = Format::Jpeg;
  std::uint8_t quality = 80;
  std::uint8_t speed = 6;
  AvifDepth depth = AvifDepth::Eight;
  bool operator==(const HeicSettings&) const = default;
};

struct JxlSettings {
  FormatAction action = FormatAction::Optimize;
  std::optional<Format> convert_to;
  std::uint8_t effort = 7;
  // 1.0f is exact in binary, so comparing with the default is reliable.
  float distance = 1.0f;
  bool lossless_jpeg_transcode = true;
  bool operator==(const JxlSettings&) const = default;
};

struct SvgSettings {
  FormatAction action = FormatAction::Optimize;
  std::optional<Format> convert_to;
  std::uint8_t precision = 3;
  bool remove_comments = true;
  bool remove_metadata = true;
  bool collapse_groups = true;
  bool operator==(const SvgSettings&) const = default;
};

struct TiffSettings {
  FormatAction action = FormatAction::Optimize;
  std::optional<Format> convert_to;
  TiffCompression compression = TiffCompression::Deflate;
  bool operator==(const TiffSettings&) const = default;
};

// Like the HEIC settings, this starts as a conversion with its target filled in, here AVIF.
struct RawSettings {
  FormatAction action = FormatAction::Convert;
  std::optional<Format> convert_to = Format::Avif;
  std::uint8_t raw_quality = 80;
  bool basic_develop = false;
  bool operator==(const RawSettings&) const = default;
};

// The Format values Bmp, Ico and Unknown have no member here, so code that goes from a Format to
// its settings needs its own answer for them.
struct FormatSettings {
  PngSettings png;
  JpegSettings jpeg;
  GifSettings gif;
  WebpSettings webp;
  AvifSettings avif;
  HeicSettings heic;
  JxlSettings jxl;
  SvgSettings svg;
  TiffSettings tiff;
  RawSettings raw;
  bool operator==(const FormatSettings&) const = default;
};

// Field-wise equality; f32 fields compare as floats (so 0.0 == -0.0, NaN != NaN).
struct Profile {
  // Empty until set; default_profile fills it in and leaves the other fields at their defaults.
  std::string name;
  std::uint32_t version = PROFILE_VERSION;
  GlobalSettings global;
  FormatSettings formats;
  bool operator==(const Profile&) const = default;
};

}  // namespace config

// A profile named `name` (taken unchanged) holding every default. Cannot fail.
[[nodiscard]] config::Profile default_profile(std::string name);

}  // namespace zendrel_core
