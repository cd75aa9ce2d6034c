/*
 * Moves a profile between a parsed JSON value and the C++ record tree. Each record lists its
 * members once in a fields overload, and that list drives the reader, the writer and the field
 * count. Reading starts at read_profile and recurses through the read overloads, chosen by member
 * type; a false result travels back up while one shared Failure collects the path, and becomes the
 * returned error. Writing recurses the same way into a json::Writer. Enumerations pass through the
 * EnumTexts tables in both directions.
 */
#include "config/config_json.h"

#include <array>
#include <cfloat>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <utility>

namespace zendrel_core::config {
namespace {

using json::Value;

// Every record's fields in declaration order (the order of the file and of the interface). One visitor serves
// reading (R non-const) and writing (R const).
template <typename R, typename F>
requires std::same_as<std::remove_const_t<R>, ResizeSettings>
void fields(R& r, F& f) {
  // These names are the stored keys, and the order of the calls is the order of array elements:
  // [640,480,false] sets max_w, max_h and no_upscale. Reordering the lines changes the meaning of
  // existing arrays, and renaming a key makes the old one unknown and therefore ignored.
  f("max_w", r.max_w);
  f("max_h", r.max_h);
  f("no_upscale", r.no_upscale);
}

template <typename R, typename F>
requires std::same_as<std::remove_const_t<R>, QualityGuard>
void fields(R& r, F& f) {
  f("metric", r.metric);
  f("min", r.min);
}

template <typename R, typename F>
requires std::same_as<std::remove_const_t<R>, GlobalSettings>
void fields(R& r, F& f) {
  f("metadata", r.metadata);
  // resize and quality_guard are optional records, so the visitor reaches them through the
  // std::optional overloads and null is accepted here, unlike for metadata or keep_originals.
  f("resize", r.resize);
  f("keep_originals", r.keep_originals);
  f("quality_guard", r.quality_guard);
  f("preserve_dates", r.preserve_dates);
}

template <typename R, typename F>
requires std::same_as<std::remove_const_t<R>, PngQuantize>
void fields(R& r, F& f) {
  f("quality_min", r.quality_min);
  f("quality_max", r.quality_max);
  f("colors", r.colors);
  f("dithering", r.dithering);
}

template <typename R, typename F>
requires std::same_as<std::remove_const_t<R>, PngLossless>
void fields(R& r, F& f) {
  f("pngopt_level", r.pngopt_level);
  f("zopfli", r.zopfli);
  f("strip", r.strip);
}

template <typename R, typename F>
requires std::same_as<std::remove_const_t<R>, PngSettings>
void fields(R& r, F& f) {
  f("action", r.action);
  f("convert_to", r.convert_to);
  f("lossy", r.lossy);
  // quantize and lossless are records themselves, so the visitor's read or write call recurses
  // into their own fields overloads.
  f("quantize", r.quantize);
  f("lossless", r.lossless);
}

template <typename R, typename F>
requires std::same_as<std::remove_const_t<R>, JpegSettings>
void fields(R& r, F& f) {
  f("action", r.action);
  f("convert_to", r.convert_to);
  f("lossy", r.lossy);
  f("encoder", r.encoder);
  f("quality", r.quality);
  f("chroma_subsampling", r.chroma_subsampling);
  f("progressive", r.progressive);
  f("trellis", r.trellis);
}

template <typename R, typename F>
requires std::same_as<std::remove_const_t<R>, GifSettings>
void fields(R& r, F& f) {
  f("action", r.action);
  f("convert_to", r.convert_to);
  f("lossy", r.lossy);
  f("lossy_level", r.lossy_level);
  f("colors", r.colors);
  f("dithering", r.dithering);
  f("optimize_frames", r.optimize_frames);
}

template <typename R, typename F>
requires std::same_as<std::remove_const_t<R>, WebpSettings>
void fields(R& r, F& f) {
  f("action", r.action);
  f("convert_to", r.convert_to);
  f("lossy", r.lossy);
  f("quality", r.quality);
  f("method", r.method);
  f("alpha_quality", r.alpha_quality);
}

template <typename R, typename F>
requires std::same_as<std::remove_const_t<R>, AvifSettings>
void fields(R& r, F& f) {
  f("action", r.action);
  f("convert_to", r.convert_to);
  f("lossy", r.lossy);
  f("quality", r.quality);
  f("speed", r.speed);
  f("depth", r.depth);
  f("subsampling", r.subsampling);
  f("lossless", r.lossless);
}

template <typename R, typename F>
requires std::same_as<std::remove_const_t<R>, HeicSettings>
void fields(R& r, F& f) {
  f("action", r.action);
  f("convert_to", r.convert_to);
  f("quality", r.quality);
  f("speed", r.speed);
  f("depth", r.depth);
}

template <typename R, typename F>
requires std::same_as<std::remove_const_t<R>, JxlSettings>
void fields(R& r, F& f) {
  f("action", r.action);
  f("convert_to", r.convert_to);
  f("effort", r.effort);
  f("distance", r.distance);
  f("lossless_jpeg_transcode", r.lossless_jpeg_transcode);
}

template <typename R, typename F>
requires std::same_as<std::remove_const_t<R>, SvgSettings>
void fields(R& r, F& f) {
  f("action", r.action);
  f("convert_to", r.convert_to);
  f("precision", r.precision);
  f("remove_comments", r.remove_comments);
  f("remove_metadata", r.remove_metadata);
  f("collapse_groups", r.collapse_groups);
}

template <typename R, typename F>
requires std::same_as<std::remove_const_t<R>, TiffSettings>
void fields(R& r, F& f) {
  f("action", r.action);
  f("convert_to", r.convert_to);
  f("compression", r.compression);
}

template <typename R, typename F>
requires std::same_as<std::remove_const_t<R>, RawSettings>
void fields(R& r, F& f) {
  f("action", r.action);
  f("convert_to", r.convert_to);
  f("raw_quality", r.raw_quality);
  f("basic_develop", r.basic_develop);
}

template <typename R, typename F>
requires std::same_as<std::remove_const_t<R>, FormatSettings>
void fields(R& r, F& f) {
  // This order is independent of the EnumTexts<Format> order: png comes first here, while jpeg has
  // index 0 there.
  f("png", r.png);
  f("jpeg", r.jpeg);
  f("gif", r.gif);
  f("webp", r.webp);
  f("avif", r.avif);
  f("heic", r.heic);
  f("jxl", r.jxl);
  f("svg", r.svg);
  f("tiff", r.tiff);
  f("raw", r.raw);
}

template <typename R, typename F>
requires std::same_as<std::remove_const_t<R>, Profile>
void fields(R& r, F& f) {
  // A whole profile may also be an array in this order, so ["Arr",3] sets name and version and
  // leaves global and formats at their defaults.
  f("name", r.name);
  f("version", r.version);
  f("global", r.global);
  f("formats", r.formats);
}

// A visitor that ignores names and values and only counts the calls, giving the number of elements
// an array for that record may have. It also serves as the probe visitor in the Record concept.
struct CountFields {
  std::size_t count = 0;
  template <typename T>
  void operator()(std::string_view /*name*/, T& /*field*/) {
    ++count;
  }
};

// A type is a record when a fields overload accepts it. Adding that overload is what makes a new
// struct readable and writable; no other registration is needed.
template <typename R>
concept Record = requires(R& r, CountFields& f) {
  fields(r, f);
};

// Enumeration texts, indexed by the case's position in its declaration.
template <typename E>
struct EnumTexts;
template <>
struct EnumTexts<Format> {
  // The position must equal the enumerator's value, since text_of and case_of convert by plain
  // cast: index 1 is "png". A new enumerator needs its text at the same position and a larger
  // array size; too few texts would still compile and leave empty views at the end.
  static constexpr std::array<std::string_view, 13> texts = {"jpeg", "png", "gif", "webp", "avif", "heic",   "jxl",
                                                             "tiff", "bmp", "ico", "svg",  "raw",  "unknown"};
};
template <>
struct EnumTexts<FormatAction> {
  static constexpr std::array<std::string_view, 3> texts = {"optimize", "convert", "ignore"};
};
template <>
struct EnumTexts<MetadataPolicy> {
  static constexpr std::array<std::string_view, 4> texts = {"strip_all", "keep_color", "keep_copyright", "keep_all"};
};
template <>
struct EnumTexts<KeepOriginals> {
  static constexpr std::array<std::string_view, 3> texts = {"none", "subfolder", "trash"};
};
template <>
struct EnumTexts<QualityMetric> {
  static constexpr std::array<std::string_view, 1> texts = {"ssimulacra2"};
};
template <>
struct EnumTexts<OptLevel> {
  static constexpr std::array<std::string_view, 8> texts = {"zero", "one",  "two", "three",
                                                            "four", "five", "six", "max"};
};
template <>
struct EnumTexts<StripPolicy> {
  static constexpr std::array<std::string_view, 3> texts = {"safe", "all", "custom"};
};
template <>
struct EnumTexts<JpegEncoder> {
  static constexpr std::array<std::string_view, 2> texts = {"jpegli", "mozjpeg"};
};
template <>
struct EnumTexts<ChromaSubsampling> {
  // The texts are digits but remain strings in JSON: "420" is accepted, while the number 420 fails
  // in the enumeration reader.
  static constexpr std::array<std::string_view, 3> texts = {"444", "422", "420"};
};
template <>
struct EnumTexts<AvifDepth> {
  static constexpr std::array<std::string_view, 3> texts = {"8", "10", "12"};
};
template <>
struct EnumTexts<TiffCompression> {
  static constexpr std::array<std::string_view, 4> texts = {"deflate", "lzw", "zip", "none"};
};

// EnumTexts has no general definition, so an enum without its own table fails this test and
// matches no read or write overload. The omission shows up as a compile error, not at run time.
template <typename E>
concept Enumeration = std::is_enum_v<E> && requires {
  EnumTexts<E>::texts;
};

// Returns a view of a string literal, which stays valid for the life of the program. A value
// outside the table gives an empty view instead of reading past the array; a negative one becomes
// a huge index and ends the same way.
template <Enumeration E>
std::string_view text_of(E value) {
  const auto index = static_cast<std::size_t>(value);
  const auto& texts = EnumTexts<E>::texts;
  return index < texts.size() ? texts[index] : std::string_view();
}

// Scans the table for an exact, case-sensitive match and turns the position back into the
// enumerator. When nothing matches, out keeps its previous value.
template <Enumeration E>
bool case_of(std::string_view text, E& out) {
  const auto& texts = EnumTexts<E>::texts;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (texts[i] == text) {
      out = static_cast<E>(i);
      return true;
    }
  }
  return false;
}

// Where a read failed: the field path, built while unwinding, and what was wrong.
struct Failure {
  std::string path;
  std::string message;

  // Returns false so that a reader can record the message and leave in one statement.
  bool fail(std::string text) {
    message = std::move(text);
    return false;
  }
  // Puts the name in front, because the innermost record reports first: "colors" becomes
  // "quantize.colors", then "png.quantize.colors", then "formats.png.quantize.colors".
  void enter(std::string_view name) { path = path.empty() ? std::string(name) : std::string(name) + "." + path; }
};

// The readers for optionals and records call read for their contents, which may again be optionals
// or records, so the overloads are declared before the first body.
bool read(const Value& value, bool& out, Failure& failure);
bool read(const Value& value, float& out, Failure& failure);
bool read(const Value& value, std::string& out, Failure& failure);
// bool satisfies std::unsigned_integral, so it is excluded here and keeps its own overload with
// its stricter check.
template <std::unsigned_integral T>
requires(!std::same_as<T, bool>) bool read(const Value& value, T& out, Failure& failure);
template <Enumeration E>
bool read(const Value& value, E& out, Failure& failure);
template <typename T>
bool read(const Value& value, std::optional<T>& out, Failure& failure);
template <Record R>
bool read(const Value& value, R& out, Failure& failure);

bool read(const Value& value, bool& out, Failure& failure) {
  if (!value.is_boolean()) return failure.fail("expected true or false");
  out = value.get<bool>();
  return true;
}

bool read(const Value& value, float& out, Failure& failure) {
  // Integer kinds count as numbers too, so 1 is read as 1.0f.
  if (!value.is_number()) return failure.fail("expected a number");
  out = clamp_to_f32(value.get<double>());
  return true;
}

bool read(const Value& value, std::string& out, Failure& failure) {
  if (!value.is_string()) return failure.fail("expected a string");
  out = value.get<std::string>();
  return true;
}

template <std::unsigned_integral T>
requires(!std::same_as<T, bool>) bool read(const Value& value, T& out, Failure& failure) {
  // The limit is held in 64 bits so that the comparison happens before narrowing. For an 8-bit
  // field, 256 is refused; a cast made first would have turned it into 0.
  constexpr std::uint64_t largest = std::numeric_limits<T>::max();
  const auto range = [&] { return "expected an integer from 0 to " + std::to_string(largest); };
  // Only integers without fraction or exponent arrive as integer kinds; "-0" is an integer zero.
  if (!value.is_number_integer()) return failure.fail(range());
  std::uint64_t number = 0;
  if (value.is_number_unsigned()) {
    number = value.get<std::uint64_t>();
  } else {
    const auto signed_number = value.get<std::int64_t>();
    // The sign is tested before the cast to unsigned, which would turn -1 into
    // 18446744073709551615.
    if (signed_number < 0) return failure.fail(range());
    number = static_cast<std::uint64_t>(signed_number);
  }
  if (number > largest) return failure.fail(range());
  out = static_cast<T>(number);
  return true;
}

template <Enumeration E>
bool read(const Value& value, E& out, Failure& failure) {
  // Points into value, so the text is not copied; value outlives this call. In the object form,
  // size() == 1 is tested before begin() is used, so an empty object never has its first member
  // accessed.
  const std::string* text = nullptr;
  if (value.is_string()) {
    text = &value.get_ref<const std::string&>();
  } else if (value.is_object() && value.size() == 1 && value.begin().value().is_null()) {
    text = &value.begin().key();
  }
  if (text == nullptr) return failure.fail("expected a case name or {\"case\": null}");
  if (!case_of(*text, out)) return failure.fail("unknown case \"" + *text + "\"");
  return true;
}

template <typename T>
bool read(const Value& value, std::optional<T>& out, Failure& failure) {
  if (value.is_null()) {
    // Clearing matters when the default holds something: heic starts with convert_to set to jpeg,
    // and only an explicit null removes it.
    out.reset();
    return true;
  }
  // A present record starts from its own defaults, so missing keys inside it take them.
  T inner{};
  if (!read(value, inner, failure)) return false;
  // Assigned only after the whole value was read, so a failed read leaves out as it was.
  out = std::move(inner);
  return true;
}

// Overwrites only the members found in the JSON, so out must already hold the defaults. After a
// failure it may be partly filled and must not be used.
template <Record R>
bool read(const Value& value, R& out, Failure& failure) {
  bool ok = true;
  if (value.is_object()) {
    for (const auto& entry : value.get_ref<const Value::object_t&>()) {
      const std::string& key = entry.first;
      const Value& member = entry.second;
      bool matched = false;
      auto visit = [&](std::string_view name, auto& field) {
        // fields has no early exit and calls the visitor for every member, so matched turns the
        // calls after the hit into no-ops. If no name equals the key, matched stays false and the
        // key is ignored.
        if (matched || name != key) return;
        matched = true;
        if (!read(member, field, failure)) {
          failure.enter(name);
          ok = false;
        }
      };
      fields(out, visit);
      if (!ok) return false;
    }
    return true;
  }
  if (value.is_array()) {
    CountFields counter;
    fields(out, counter);
    // Checked before anything is stored, because the visitor below walks the fields and would
    // never notice surplus elements.
    if (value.size() > counter.count) {
      return failure.fail("an array of " + std::to_string(value.size()) + " elements for a record of " +
                          std::to_string(counter.count) + " fields");
    }
    std::size_t index = 0;
    auto visit = [&](std::string_view name, auto& field) {
      // The index advances for each field, even past the end of the array or after a failure.
      // Fields beyond the last element keep their defaults, and nothing more is read once ok is
      // false.
      if (ok && index < value.size() && !read(value[index], field, failure)) {
        failure.enter(name);
        ok = false;
      }
      ++index;
    };
    fields(out, visit);
    return ok;
  }
  return failure.fail("expected an object or an array");
}

void write(json::Writer& writer, bool value) { writer.boolean(value); }
void write(json::Writer& writer, float value) { writer.f32(value); }
void write(json::Writer& writer, const std::string& value) { writer.string(value); }
template <std::unsigned_integral T>
requires(!std::same_as<T, bool>) void write(json::Writer& writer, T value) { writer.u64(value); }
template <Enumeration E>
void write(json::Writer& writer, E value) {
  // A value outside its table is written as "", which the reader refuses as an unknown case.
  writer.string(text_of(value));
}
// The optional and record writers call each other, so both are declared before either body.
template <typename T>
void write(json::Writer& writer, const std::optional<T>& value);
template <Record R>
void write(json::Writer& writer, const R& record);

template <typename T>
void write(json::Writer& writer, const std::optional<T>& value) {
  if (value) {
    write(writer, *value);
  } else {
    writer.null();
  }
}

// Writes every field, including absent optionals as null. That null is needed: with the key left
// out, reading back would restore the default instead of absence.
template <Record R>
void write(json::Writer& writer, const R& record) {
  writer.begin_object();
  auto visit = [&](std::string_view name, const auto& field) {
    writer.key(name);
    write(writer, field);
  };
  fields(record, visit);
  writer.end_object();
}

}  // namespace

result<Profile> read_profile(const json::Value& value) {
  Profile profile;  // a profile without "name" keeps the empty name
  Failure failure;
  bool ok = false;
  try {
    ok = read(value, profile, failure);
  } catch (const nlohmann::json::exception& ex) {
    // Every access is checked for its type first; this only keeps a slip from escaping the module.
    return make_error(std::string("invalid profile: ") + ex.what(), ErrorKind::InvalidData);
  }
  if (!ok) {
    // The path is empty when the top-level value itself has the wrong kind, as with null; the
    // message then stands without a "path: " prefix.
    std::string text = failure.path.empty() ? failure.message : failure.path + ": " + failure.message;
    return make_error("invalid profile: " + text, ErrorKind::InvalidData);
  }
  return profile;
}

void write_profile(json::Writer& writer, const Profile& profile) { write(writer, profile); }

// The writer reports its outcome through finish(), so its result, text or error, is handed on
// unchanged.
result<std::string> profile_to_json(const Profile& profile) {
  json::Writer writer;
  write_profile(writer, profile);
  return writer.finish();
}

// The tables and text_of are local to this source file, so each enumeration needs its own public
// overload here.
std::string_view enum_text(Format value) { return text_of(value); }
std::string_view enum_text(FormatAction value) { return text_of(value); }
std::string_view enum_text(MetadataPolicy value) { return text_of(value); }
std::string_view enum_text(KeepOriginals value) { return text_of(value); }
std::string_view enum_text(QualityMetric value) { return text_of(value); }
std::string_view enum_text(OptLevel value) { return text_of(value); }
std::string_view enum_text(StripPolicy value) { return text_of(value); }
std::string_view enum_text(JpegEncoder value) { return text_of(value); }
std::string_view enum_text(ChromaSubsampling value) { return text_of(value); }
std::string_view enum_text(AvifDepth value) { return text_of(value); }
std::string_view enum_text(TiffCompression value) { return text_of(value); }

// Compares as double before the cast, because converting a double outside the float range is
// undefined behaviour. So 1e39 gives FLT_MAX and -1e300 gives -FLT_MAX, while values in between
// are rounded to a float.
float clamp_to_f32(double value) noexcept {
  if (value > static_cast<double>(FLT_MAX)) return FLT_MAX;
  if (value < -static_cast<double>(FLT_MAX)) return -FLT_MAX;
  return static_cast<float>(value);
}

}  // namespace zendrel_core::config
