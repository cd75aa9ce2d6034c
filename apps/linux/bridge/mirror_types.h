/*
 * Defines plain value records that own their data, so a copy shares nothing with its source. They
 * nest from small to large: per-format settings sit in FormatSettings, which joins GlobalSettings
 * in a Profile, and a Job pairs a Profile with paths and an OutputMode. FileResult and
 * BatchSummary hold sizes and outcomes, and the History types hold totals over time. Constructors
 * store what they are given without checking ranges or agreement between members. Each type has a
 * hashValue overload, which the std::hash specialisation at the end calls, so the types can serve
 * as keys in unordered containers.
 */
#pragma once
// The application's own value types for every record and enumeration that crosses the engine interface: the
// engine's names, members in the engine's order under camelCase names, one memberwise constructor without
// defaults, and equality and hashing over every member (floats by value, so 0.0 equals -0.0; strings by
// canonical equivalence). A fresh profile comes from defaultProfile(), never from defaults kept here.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zendrel {

// Enumerators number from 0 in the order written, here jpeg = 0 to unknown = 12, so inserting one
// in the middle shifts the value of those after it. Keep unknown: OutputMode stores it as the
// filler for cases without a target.
enum class Format { jpeg, png, gif, webP, avif, heic, jxl, tiff, bmp, ico, svg, raw, unknown };
enum class FormatAction { optimize, convert, ignore };
enum class MetadataPolicy { stripAll, keepColor, keepCopyright, keepAll };
enum class KeepOriginals { none, subfolder, trash };
// With a single case, two metrics are equal, so today QualityGuard values differ only through min.
enum class QualityMetric { ssimulacra2 };
// zero to six have the underlying values 0 to 6 and max has 7, so max is a case of its own and not
// another name for six.
enum class OptLevel { zero, one, two, three, four, five, six, max };
enum class StripPolicy { safe, all, custom };
enum class JpegEncoder { jpegli, mozjpeg };
enum class ChromaSubsampling { s444, s422, s420 };
// The underlying values are positions and not bit counts: static_cast<int>(AvifDepth::ten) gives
// 1. Turn a case into a depth with a switch. AvifSettings and HeicSettings share this type, so a
// new case reaches both.
enum class AvifDepth { eight, ten, twelve };
// none comes last and has the value 3, unlike KeepOriginals::none, which is 0. A zero-initialised
// TiffCompression therefore means deflate.
enum class TiffCompression { deflate, lzw, zip, none };
enum class CollisionPolicy { overwrite, keepBoth };
enum class HistoryPeriod { month, year, all };

// Declared before GlobalSettings because std::optional needs the complete type of what it holds.
struct ResizeSettings {
  std::uint32_t maxW;
  std::uint32_t maxH;
  bool noUpscale;

  // In each initialiser the name outside the parentheses is the member and the one inside is the
  // parameter. maxW and maxH have the same type, so swapped arguments compile without an error.
  ResizeSettings(std::uint32_t maxW, std::uint32_t maxH, bool noUpscale)
      : maxW(maxW), maxH(maxH), noUpscale(noUpscale) {}
};

struct QualityGuard {
  QualityMetric metric;
  std::uint32_t min;

  QualityGuard(QualityMetric metric, std::uint32_t min) : metric(metric), min(min) {}
};

// An empty optional is a different value from one holding zeros: no resize at all does not equal a
// ResizeSettings of 0 by 0. Test the optional before reading through it, since dereferencing an
// empty one is undefined.
struct GlobalSettings {
  MetadataPolicy metadata;
  std::optional<ResizeSettings> resize;
  KeepOriginals keepOriginals;
  std::optional<QualityGuard> qualityGuard;
  bool preserveDates;

  GlobalSettings(MetadataPolicy metadata, std::optional<ResizeSettings> resize, KeepOriginals keepOriginals,
                 std::optional<QualityGuard> qualityGuard, bool preserveDates)
      : metadata(metadata),
        resize(resize),
        keepOriginals(keepOriginals),
        qualityGuard(qualityGuard),
        preserveDates(preserveDates) {}
};

// colors is 16 bits wide because a count of 256 does not fit in a std::uint8_t, which ends at 255.
struct PngQuantize {
  std::uint8_t qualityMin;
  std::uint8_t qualityMax;
  std::uint16_t colors;
  float dithering;

  // Arguments convert silently when passed in parentheses: a quality of 300 arrives in a
  // std::uint8_t as 300 - 256 = 44. Check the range before the call, while the wider value is
  // still at hand. The order of qualityMin and qualityMax is not checked either.
  PngQuantize(std::uint8_t qualityMin, std::uint8_t qualityMax, std::uint16_t colors, float dithering)
      : qualityMin(qualityMin), qualityMax(qualityMax), colors(colors), dithering(dithering) {}
};

struct PngLossless {
  OptLevel pngoptLevel;
  bool zopfli;
  StripPolicy strip;

  PngLossless(OptLevel pngoptLevel, bool zopfli, StripPolicy strip)
      : pngoptLevel(pngoptLevel), zopfli(zopfli), strip(strip) {}
};

// Both quantize and lossless are present whatever lossy says. Since equality covers every member,
// two values with lossy false still differ when only quantize.colors differs.
struct PngSettings {
  FormatAction action;
  // Optional and independent of action: the constructor accepts FormatAction::convert with no
  // target, and a target beside another action. Code that reads it has to handle an empty value.
  // The same pair opens the settings of the other formats.
  std::optional<Format> convertTo;
  bool lossy;
  PngQuantize quantize;
  PngLossless lossless;

  PngSettings(FormatAction action, std::optional<Format> convertTo, bool lossy, PngQuantize quantize,
              PngLossless lossless)
      : action(action), convertTo(convertTo), lossy(lossy), quantize(quantize), lossless(lossless) {}
};

// The members keep the order of the constructor's parameters. Members are initialised in
// declaration order whatever the initialiser list says, so change the two together when adding
// one.
struct JpegSettings {
  FormatAction action;
  std::optional<Format> convertTo;
  bool lossy;
  JpegEncoder encoder;
  std::uint8_t quality;
  ChromaSubsampling chromaSubsampling;
  bool progressive;
  bool trellis;

  JpegSettings(FormatAction action, std::optional<Format> convertTo, bool lossy, JpegEncoder encoder,
               std::uint8_t quality, ChromaSubsampling chromaSubsampling, bool progressive, bool trellis)
      : action(action),
        convertTo(convertTo),
        lossy(lossy),
        encoder(encoder),
        quality(quality),
        chromaSubsampling(chromaSubsampling),
        progressive(progressive),
        trellis(trellis) {}
};

struct GifSettings {
  FormatAction action;
  std::optional<Format> convertTo;
  bool lossy;
  // Wider than the std::uint8_t quality members of other formats, so it can hold values above 255.
  // Copying it into one of those would cut it down modulo 256.
  std::uint16_t lossyLevel;
  std::uint16_t colors;
  float dithering;
  bool optimizeFrames;

  GifSettings(FormatAction action, std::optional<Format> convertTo, bool lossy, std::uint16_t lossyLevel,
              std::uint16_t colors, float dithering, bool optimizeFrames)
      : action(action),
        convertTo(convertTo),
        lossy(lossy),
        lossyLevel(lossyLevel),
        colors(colors),
        dithering(dithering),
        optimizeFrames(optimizeFrames) {}
};

struct WebpSettings {
  FormatAction action;
  std::optional<Format> convertTo;
  bool lossy;
  std::uint8_t quality;
  std::uint8_t method;
  std::uint8_t alphaQuality;

  WebpSettings(FormatAction action, std::optional<Format> convertTo, bool lossy, std::uint8_t quality,
               std::uint8_t method, std::uint8_t alphaQuality)
      : action(action),
        convertTo(convertTo),
        lossy(lossy),
        quality(quality),
        method(method),
        alphaQuality(alphaQuality) {}
};

// lossy and lossless are separate flags that the constructor does not reconcile, so the four
// combinations can all occur and each counts as a different value in comparisons.
struct AvifSettings {
  FormatAction action;
  std::optional<Format> convertTo;
  bool lossy;
  std::uint8_t quality;
  std::uint8_t speed;
  AvifDepth depth;
  ChromaSubsampling subsampling;
  bool lossless;

  AvifSettings(FormatAction action, std::optional<Format> convertTo, bool lossy, std::uint8_t quality,
               std::uint8_t speed, AvifDepth depth, ChromaSubsampling subsampling, bool lossless)
      : action(action),
        convertTo(convertTo),
        lossy(lossy),
        quality(quality),
        speed(speed),
        depth(depth),
        subsampling(subsampling),
        lossless(lossless) {}
};

// Unlike its AVIF counterpart this has no lossy or lossless flag and no subsampling, so code
// written for one settings type cannot be applied to the other by member name.
struct HeicSettings {
  FormatAction action;
  std::optional<Format> convertTo;
  std::uint8_t quality;
  std::uint8_t speed;
  AvifDepth depth;

  HeicSettings(FormatAction action, std::optional<Format> convertTo, std::uint8_t quality, std::uint8_t speed,
               AvifDepth depth)
      : action(action), convertTo(convertTo), quality(quality), speed(speed), depth(depth) {}
};

// Has no lossy flag and no integer quality; distance is a float, so its hash has to give 0.0 and
// -0.0 the same result although their bits differ.
struct JxlSettings {
  FormatAction action;
  std::optional<Format> convertTo;
  std::uint8_t effort;
  float distance;
  bool losslessJpegTranscode;

  JxlSettings(FormatAction action, std::optional<Format> convertTo, std::uint8_t effort, float distance,
              bool losslessJpegTranscode)
      : action(action),
        convertTo(convertTo),
        effort(effort),
        distance(distance),
        losslessJpegTranscode(losslessJpegTranscode) {}
};

struct SvgSettings {
  FormatAction action;
  std::optional<Format> convertTo;
  std::uint8_t precision;
  bool removeComments;
  bool removeMetadata;
  bool collapseGroups;

  SvgSettings(FormatAction action, std::optional<Format> convertTo, std::uint8_t precision, bool removeComments,
              bool removeMetadata, bool collapseGroups)
      : action(action),
        convertTo(convertTo),
        precision(precision),
        removeComments(removeComments),
        removeMetadata(removeMetadata),
        collapseGroups(collapseGroups) {}
};

struct TiffSettings {
  FormatAction action;
  std::optional<Format> convertTo;
  TiffCompression compression;

  TiffSettings(FormatAction action, std::optional<Format> convertTo, TiffCompression compression)
      : action(action), convertTo(convertTo), compression(compression) {}
};

struct RawSettings {
  FormatAction action;
  std::optional<Format> convertTo;
  std::uint8_t rawQuality;
  bool basicDevelop;

  RawSettings(FormatAction action, std::optional<Format> convertTo, std::uint8_t rawQuality, bool basicDevelop)
      : action(action), convertTo(convertTo), rawQuality(rawQuality), basicDevelop(basicDevelop) {}
};

// Ten members stand against thirteen Format cases: bmp, ico and unknown have no settings here, so
// a lookup by Format needs an answer for those three. The order differs as well, with png first
// here but jpeg first in Format, so an enumerator's value cannot serve as an index into these
// members.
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

  // Each parameter has its own type, so swapping two arguments fails to compile, unlike in the
  // records with neighbouring integers. Moving these members costs the same as copying them, as
  // they hold only numbers, enumerations and optionals of them.
  FormatSettings(PngSettings png, JpegSettings jpeg, GifSettings gif, WebpSettings webp, AvifSettings avif,
                 HeicSettings heic, JxlSettings jxl, SvgSettings svg, TiffSettings tiff, RawSettings raw)
      : png(std::move(png)),
        jpeg(std::move(jpeg)),
        gif(std::move(gif)),
        webp(std::move(webp)),
        avif(std::move(avif)),
        heic(std::move(heic)),
        jxl(std::move(jxl)),
        svg(std::move(svg)),
        tiff(std::move(tiff)),
        raw(std::move(raw)) {}
};

struct Profile {
  std::string name;
  std::uint32_t version;
  GlobalSettings global;
  FormatSettings formats;

  // The name is taken by value and then moved, so a caller passing a temporary pays for no copy of
  // the text. After the initialiser the parameter name is left in an unspecified state; code added
  // to the body would have to read this->name.
  Profile(std::string name, std::uint32_t version, GlobalSettings global, FormatSettings formats)
      : name(std::move(name)), version(version), global(std::move(global)), formats(std::move(formats)) {}
};

// Where a batch's results go. The only enumeration with payloads: the suffix, the folder's path or the target.
class OutputMode {
 public:
  // Being a scoped enumeration, its cases can bear the same names as the factory functions below
  // without a clash: Case::convertTo is the tag and OutputMode::convertTo(...) builds the value.
  enum class Case { inPlace, copyWithSuffix, intoFolder, convertTo };

  // The factories are the way to build a value from its parts, because the constructor is private.
  // Each fills the payload it does not use with an empty string or Format::unknown, so two values
  // of the same case and payload match in all three members.
  static OutputMode inPlace() { return OutputMode(Case::inPlace, std::string(), Format::unknown); }
  static OutputMode copyWithSuffix(std::string suffix) {
    return OutputMode(Case::copyWithSuffix, std::move(suffix), Format::unknown);
  }
  // Shares m_text with copyWithSuffix, so only m_case separates the two: a folder "out" and a
  // suffix "out" hold the same text but are different modes.
  static OutputMode intoFolder(std::string folder) {
    return OutputMode(Case::intoFolder, std::move(folder), Format::unknown);
  }
  // The target is stored unchecked, so convertTo(Format::unknown) is possible. Read kind() to tell
  // whether there is a target, rather than comparing target() with unknown.
  static OutputMode convertTo(Format target) { return OutputMode(Case::convertTo, std::string(), target); }

  // Ask for this first and then read text() or target(). text() returns a reference into the
  // object, so it must not be kept beyond the OutputMode's lifetime, as would happen with a
  // reference taken from a temporary.
  [[nodiscard]] Case kind() const noexcept { return m_case; }
  // The suffix of copyWithSuffix or the folder of intoFolder; empty for the other cases.
  [[nodiscard]] const std::string& text() const noexcept { return m_text; }
  // The target of convertTo; unknown for the other cases.
  [[nodiscard]] Format target() const noexcept { return m_target; }

 private:
  OutputMode(Case kind, std::string text, Format target) : m_case(kind), m_text(std::move(text)), m_target(target) {}

  Case m_case;
  std::string m_text;
  Format m_target;
};

// Holds its own copy of the Profile, so later edits to the profile it was built from do not reach
// the job.
struct Job {
  std::vector<std::string> paths;
  Profile profile;
  OutputMode output;
  // Empty means that no number was given, which is distinct from a stored 0.
  std::optional<std::uint32_t> threads;
  CollisionPolicy onCollision;

  Job(std::vector<std::string> paths, Profile profile, OutputMode output, std::optional<std::uint32_t> threads,
      CollisionPolicy onCollision)
      : paths(std::move(paths)),
        profile(std::move(profile)),
        output(std::move(output)),
        threads(threads),
        onCollision(onCollision) {}
};

struct FileResult {
  std::string path;
  std::uint64_t bytesBefore;
  std::uint64_t bytesAfter;
  std::string winner;
  // Presence is what counts: an error holding an empty string is still an error and does not equal
  // std::nullopt. Test has_value() rather than the text.
  std::optional<std::string> error;

  FileResult(std::string path, std::uint64_t bytesBefore, std::uint64_t bytesAfter, std::string winner,
             std::optional<std::string> error)
      : path(std::move(path)),
        bytesBefore(bytesBefore),
        bytesAfter(bytesAfter),
        winner(std::move(winner)),
        error(std::move(error)) {}
};

struct BatchSummary {
  std::uint64_t filesTotal;
  std::uint64_t bytesBefore;
  std::uint64_t bytesAfter;

  BatchSummary(std::uint64_t filesTotal, std::uint64_t bytesBefore, std::uint64_t bytesAfter)
      : filesTotal(filesTotal), bytesBefore(bytesBefore), bytesAfter(bytesAfter) {}
};

// The timestamp is signed while the counts are unsigned, so mixing them in one expression converts
// a negative timestamp to a huge positive number.
struct HistoryEntry {
  std::int64_t timestamp;
  std::string format;
  std::uint64_t files;
  std::uint64_t bytesBefore;
  std::uint64_t bytesAfter;

  HistoryEntry(std::int64_t timestamp, std::string format, std::uint64_t files, std::uint64_t bytesBefore,
               std::uint64_t bytesAfter)
      : timestamp(timestamp),
        format(std::move(format)),
        files(files),
        bytesBefore(bytesBefore),
        bytesAfter(bytesAfter) {}
};

// The same record serves as one bucket in a list and as a total in HistorySummary and
// HistoryOverview.
struct HistoryBucket {
  std::int32_t year;
  std::uint32_t month;
  std::uint64_t files;
  std::uint64_t bytesBefore;
  std::uint64_t bytesAfter;
  // Stored as passed in, not derived from the two sizes. It is unsigned and cannot show growth as
  // a negative number: with 100 bytes before and 120 after, a plain std::uint64_t subtraction
  // would wrap to 2^64 - 20.
  std::uint64_t bytesSaved;

  HistoryBucket(std::int32_t year, std::uint32_t month, std::uint64_t files, std::uint64_t bytesBefore,
                std::uint64_t bytesAfter, std::uint64_t bytesSaved)
      : year(year),
        month(month),
        files(files),
        bytesBefore(bytesBefore),
        bytesAfter(bytesAfter),
        bytesSaved(bytesSaved) {}
};

// total is kept beside buckets and the constructor does not compare it with their sum, so whoever
// changes the list must also bring total up to date.
struct HistorySummary {
  std::vector<HistoryBucket> buckets;
  HistoryBucket total;
  // Optional so that an absent time is not confused with timestamp 0. The two are separate
  // optionals, and the constructor enforces neither their order nor that both are set together.
  std::optional<std::int64_t> firstTimestamp;
  std::optional<std::int64_t> lastTimestamp;

  HistorySummary(std::vector<HistoryBucket> buckets, HistoryBucket total, std::optional<std::int64_t> firstTimestamp,
                 std::optional<std::int64_t> lastTimestamp)
      : buckets(std::move(buckets)),
        total(std::move(total)),
        firstTimestamp(firstTimestamp),
        lastTimestamp(lastTimestamp) {}
};

// The three single buckets are always present, even with nothing to count; only recentMonths and
// since can be empty.
struct HistoryOverview {
  HistoryBucket thisMonth;
  HistoryBucket thisYear;
  HistoryBucket allTime;
  std::vector<HistoryBucket> recentMonths;
  std::optional<std::int64_t> since;

  HistoryOverview(HistoryBucket thisMonth, HistoryBucket thisYear, HistoryBucket allTime,
                  std::vector<HistoryBucket> recentMonths, std::optional<std::int64_t> since)
      : thisMonth(std::move(thisMonth)),
        thisYear(std::move(thisYear)),
        allTime(std::move(allTime)),
        recentMonths(std::move(recentMonths)),
        since(since) {}
};

// Equality member by member in declaration order; enumerations compare by case.
bool operator==(const ResizeSettings& a, const ResizeSettings& b);
bool operator==(const QualityGuard& a, const QualityGuard& b);
bool operator==(const GlobalSettings& a, const GlobalSettings& b);
bool operator==(const PngQuantize& a, const PngQuantize& b);
bool operator==(const PngLossless& a, const PngLossless& b);
bool operator==(const PngSettings& a, const PngSettings& b);
bool operator==(const JpegSettings& a, const JpegSettings& b);
bool operator==(const GifSettings& a, const GifSettings& b);
bool operator==(const WebpSettings& a, const WebpSettings& b);
bool operator==(const AvifSettings& a, const AvifSettings& b);
bool operator==(const HeicSettings& a, const HeicSettings& b);
bool operator==(const JxlSettings& a, const JxlSettings& b);
bool operator==(const SvgSettings& a, const SvgSettings& b);
bool operator==(const TiffSettings& a, const TiffSettings& b);
bool operator==(const RawSettings& a, const RawSettings& b);
bool operator==(const FormatSettings& a, const FormatSettings& b);
// Types with text cannot rely on std::string's own ==, which compares bytes. The same holds for
// the vector of paths in Job, whose built-in == would compare its strings bytewise.
bool operator==(const Profile& a, const Profile& b);
bool operator==(const Job& a, const Job& b);
bool operator==(const FileResult& a, const FileResult& b);
bool operator==(const BatchSummary& a, const BatchSummary& b);
bool operator==(const HistoryEntry& a, const HistoryEntry& b);
bool operator==(const HistoryBucket& a, const HistoryBucket& b);
bool operator==(const HistorySummary& a, const HistorySummary& b);
bool operator==(const HistoryOverview& a, const HistoryOverview& b);
// Not a friend of OutputMode, so it has to work through kind(), text() and target(). That is
// enough, because the three accessors expose the whole state.
bool operator==(const OutputMode& a, const OutputMode& b);

// A hash consistent with ==, seeded anew in every process run.
[[nodiscard]] std::size_t hashValue(const ResizeSettings& value);
// Because the seed changes with each run, a hash must not be saved, sent to another process or
// used to fix an order that has to be repeatable. Equal hashes do not prove equal values; ==
// decides.
[[nodiscard]] std::size_t hashValue(const QualityGuard& value);
[[nodiscard]] std::size_t hashValue(const GlobalSettings& value);
[[nodiscard]] std::size_t hashValue(const PngQuantize& value);
[[nodiscard]] std::size_t hashValue(const PngLossless& value);
[[nodiscard]] std::size_t hashValue(const PngSettings& value);
[[nodiscard]] std::size_t hashValue(const JpegSettings& value);
[[nodiscard]] std::size_t hashValue(const GifSettings& value);
[[nodiscard]] std::size_t hashValue(const WebpSettings& value);
[[nodiscard]] std::size_t hashValue(const AvifSettings& value);
[[nodiscard]] std::size_t hashValue(const HeicSettings& value);
[[nodiscard]] std::size_t hashValue(const JxlSettings& value);
[[nodiscard]] std::size_t hashValue(const SvgSettings& value);
[[nodiscard]] std::size_t hashValue(const TiffSettings& value);
[[nodiscard]] std::size_t hashValue(const RawSettings& value);
[[nodiscard]] std::size_t hashValue(const FormatSettings& value);
[[nodiscard]] std::size_t hashValue(const Profile& value);
[[nodiscard]] std::size_t hashValue(const Job& value);
[[nodiscard]] std::size_t hashValue(const FileResult& value);
[[nodiscard]] std::size_t hashValue(const BatchSummary& value);
[[nodiscard]] std::size_t hashValue(const HistoryEntry& value);
[[nodiscard]] std::size_t hashValue(const HistoryBucket& value);
[[nodiscard]] std::size_t hashValue(const HistorySummary& value);
[[nodiscard]] std::size_t hashValue(const HistoryOverview& value);
// Text has to enter a hash in a form that is the same for canonically equivalent strings. Hashing
// the raw bytes would put equal values in different buckets, and an unordered container would then
// fail to find them.
[[nodiscard]] std::size_t hashValue(const OutputMode& value);
// Scoped enumerations do not convert to integers implicitly, so each needs an overload of its own.
// A new enumeration takes an overload here and a std::hash specialisation below.
[[nodiscard]] std::size_t hashValue(const Format& value);
[[nodiscard]] std::size_t hashValue(const FormatAction& value);
[[nodiscard]] std::size_t hashValue(const MetadataPolicy& value);
[[nodiscard]] std::size_t hashValue(const KeepOriginals& value);
[[nodiscard]] std::size_t hashValue(const QualityMetric& value);
[[nodiscard]] std::size_t hashValue(const OptLevel& value);
[[nodiscard]] std::size_t hashValue(const StripPolicy& value);
[[nodiscard]] std::size_t hashValue(const JpegEncoder& value);
[[nodiscard]] std::size_t hashValue(const ChromaSubsampling& value);
[[nodiscard]] std::size_t hashValue(const AvifDepth& value);
[[nodiscard]] std::size_t hashValue(const TiffCompression& value);
[[nodiscard]] std::size_t hashValue(const CollisionPolicy& value);
[[nodiscard]] std::size_t hashValue(const HistoryPeriod& value);

// True when the two UTF-8 texts are canonically equivalent (equal after NFC normalisation).
[[nodiscard]] bool canonicallyEqual(const std::string& a, const std::string& b);

}  // namespace zendrel

namespace std {

// The standard containers look for std::hash and not for hashValue, so each type needs this small
// bridge; specialising a standard template for one's own type is permitted. The qualified call
// finds only overloads declared above it, which is why the hashValue declarations come first. A
// specialisation here also makes std::optional of that type hashable.
template <>
struct hash<zendrel::ResizeSettings> {
  std::size_t operator()(const zendrel::ResizeSettings& value) const { return zendrel::hashValue(value); }
};
template <>
struct hash<zendrel::QualityGuard> {
  std::size_t operator()(const zendrel::QualityGuard& value) const { return zendrel::hashValue(value); }
};
template <>
struct hash<zendrel::GlobalSettings> {
  std::size_t operator()(const zendrel::GlobalSettings& value) const { return zendrel::hashValue(value); }
};
template <>
struct hash<zendrel::PngQuantize> {
  std::size_t operator()(const zendrel::PngQuantize& value) const { return zendrel::hashValue(value); }
};
template <>
struct hash<zendrel::PngLossless> {
  std::size_t operator()(const zendrel::PngLossless& value) const { return zendrel::hashValue(value); }
};
template <>
struct hash<zendrel::PngSettings> {
  std::size_t operator()(const zendrel::PngSettings& value) const { return zendrel::hashValue(value); }
};
template <>
struct hash<zendrel::JpegSettings> {
  std::size_t operator()(const zendrel::JpegSettings& value) const { return zendrel::hashValue(value); }
};
template <>
struct hash<zendrel::GifSettings> {
  std::size_t operator()(const zendrel::GifSettings& value) const { return zendrel::hashValue(value); }
};
template <>
struct hash<zendrel::WebpSettings> {
  std::size_t operator()(const zendrel::WebpSettings& value) const { return zendrel::hashValue(value); }
};
template <>
struct hash<zendrel::AvifSettings> {
  std::size_t operator()(const zendrel::AvifSettings& value) const { return zendrel::hashValue(value); }
};
template <>
struct hash<zendrel::HeicSettings> {
  std::size_t operator()(const zendrel::HeicSettings& value) const { return zendrel::hashValue(value); }
};
template <>
struct hash<zendrel::JxlSettings> {
  std::size_t operator()(const zendrel::JxlSettings& value) const { return zendrel::hashValue(value); }
};
template <>
struct hash<zendrel::SvgSettings> {
  std::size_t operator()(const zendrel::SvgSettings& value) const { return zendrel::hashValue(value); }
};
template <>
struct hash<zendrel::TiffSettings> {
  std::size_t operator()(const zendrel::TiffSettings& value) const { return zendrel::hashValue(value); }
};
template <>
struct hash<zendrel::RawSettings> {
  std::size_t operator()(const zendrel::RawSettings& value) const { return zendrel::hashValue(value); }
};
template <>
struct hash<zendrel::FormatSettings> {
  std::size_t operator()(const zendrel::FormatSettings& value) const { return zendrel::hashValue(value); }
};
template <>
struct hash<zendrel::Profile> {
  std::size_t operator()(const zendrel::Profile& value) const { return zendrel::hashValue(value); }
};
template <>
struct hash<zendrel::Job> {
  std::size_t operator()(const zendrel::Job& value) const { return zendrel::hashValue(value); }
};
template <>
struct hash<zendrel::FileResult> {
  std::size_t operator()(const zendrel::FileResult& value) const { return zendrel::hashValue(value); }
};
template <>
struct hash<zendrel::BatchSummary> {
  std::size_t operator()(const zendrel::BatchSummary& value) const { return zendrel::hashValue(value); }
};
template <>
struct hash<zendrel::HistoryEntry> {
  std::size_t operator()(const zendrel::HistoryEntry& value) const { return zendrel::hashValue(value); }
};
template <>
struct hash<zendrel::HistoryBucket> {
  std::size_t operator()(const zendrel::HistoryBucket& value) const { return zendrel::hashValue(value); }
};
template <>
struct hash<zendrel::HistorySummary> {
  std::size_t operator()(const zendrel::HistorySummary& value) const { return zendrel::hashValue(value); }
};
template <>
struct hash<zendrel::HistoryOverview> {
  std::size_t operator()(const zendrel::HistoryOverview& value) const { return zendrel::hashValue(value); }
};
// Lets an output mode be a key, with the case included: inPlace() and copyWithSuffix("") hold the
// same text and target but are unequal keys.
template <>
struct hash<zendrel::OutputMode> {
  std::size_t operator()(const zendrel::OutputMode& value) const { return zendrel::hashValue(value); }
};
// The standard library already hashes enumerations, and from here on these specialisations replace
// that for the types named. They must be declared before anything instantiates std::hash for the
// same enumeration, so do not use such a container higher up in this header.
template <>
struct hash<zendrel::Format> {
  std::size_t operator()(const zendrel::Format& value) const { return zendrel::hashValue(value); }
};
template <>
struct hash<zendrel::FormatAction> {
  std::size_t operator()(const zendrel::FormatAction& value) const { return zendrel::hashValue(value); }
};
template <>
struct hash<zendrel::MetadataPolicy> {
  std::size_t operator()(const zendrel::MetadataPolicy& value) const { return zendrel::hashValue(value); }
};
template <>
struct hash<zendrel::KeepOriginals> {
  std::size_t operator()(const zendrel::KeepOriginals& value) const { return zendrel::hashValue(value); }
};
template <>
struct hash<zendrel::QualityMetric> {
  std::size_t operator()(const zendrel::QualityMetric& value) const { return zendrel::hashValue(value); }
};
template <>
struct hash<zendrel::OptLevel> {
  std::size_t operator()(const zendrel::OptLevel& value) const { return zendrel::hashValue(value); }
};
template <>
struct hash<zendrel::StripPolicy> {
  std::size_t operator()(const zendrel::StripPolicy& value) const { return zendrel::hashValue(value); }
};
template <>
struct hash<zendrel::JpegEncoder> {
  std::size_t operator()(const zendrel::JpegEncoder& value) const { return zendrel::hashValue(value); }
};
template <>
struct hash<zendrel::ChromaSubsampling> {
  std::size_t operator()(const zendrel::ChromaSubsampling& value) const { return zendrel::hashValue(value); }
};
template <>
struct hash<zendrel::AvifDepth> {
  std::size_t operator()(const zendrel::AvifDepth& value) const { return zendrel::hashValue(value); }
};
template <>
struct hash<zendrel::TiffCompression> {
  std::size_t operator()(const zendrel::TiffCompression& value) const { return zendrel::hashValue(value); }
};
template <>
struct hash<zendrel::CollisionPolicy> {
  std::size_t operator()(const zendrel::CollisionPolicy& value) const { return zendrel::hashValue(value); }
};
template <>
struct hash<zendrel::HistoryPeriod> {
  std::size_t operator()(const zendrel::HistoryPeriod& value) const { return zendrel::hashValue(value); }
};

}  // namespace std
