/*
 * Turns typed values into bytes and back through two overload families, read and write, which call
 * each other for nested parts. The record overload walks the fields tied by members(), and each
 * field picks its own overload by type, down to the scalars handled by wire_reader and
 * wire_writer. lift_value and lower_value are the entry points for a whole value. Both directions
 * share one field list, so moving a field in record_fields changes reading and writing together,
 * and the application's side must change with it.
 */
#pragma once
// The byte form of every engine record and enumeration that crosses the interface, in both directions. A record
// is its fields in declaration order (listed once, in members()); an enumeration is its i32 index from 1, then
// the payload of its case (only OutputMode has payloads).

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "config/config.h"
#include "ffi/buffer.h"
#include "ffi/wire.h"
#include "job/job.h"

namespace zendrel_core::ffi {

// The count is the highest index read accepts, and the name goes into its failure text.
// Enumerators must run from 0 without gaps, since the wire index is the value plus 1:
// Format::Unknown travels as 13, the last one allowed.
template <>
struct enum_info<Format> {
  static constexpr const char* name = "Format";
  static constexpr std::int32_t count = 13;
};
template <>
struct enum_info<config::FormatAction> {
  static constexpr const char* name = "FormatAction";
  static constexpr std::int32_t count = 3;
};
template <>
struct enum_info<config::MetadataPolicy> {
  static constexpr const char* name = "MetadataPolicy";
  static constexpr std::int32_t count = 4;
};
template <>
struct enum_info<config::KeepOriginals> {
  static constexpr const char* name = "KeepOriginals";
  static constexpr std::int32_t count = 3;
};
template <>
struct enum_info<config::QualityMetric> {
  static constexpr const char* name = "QualityMetric";
  static constexpr std::int32_t count = 1;
};
// Raise the count with each added enumerator; with 8 left in place, write would send a ninth one
// as 9 and read would refuse it.
template <>
struct enum_info<config::OptLevel> {
  static constexpr const char* name = "OptLevel";
  static constexpr std::int32_t count = 8;
};
template <>
struct enum_info<config::StripPolicy> {
  static constexpr const char* name = "StripPolicy";
  static constexpr std::int32_t count = 3;
};
template <>
struct enum_info<config::JpegEncoder> {
  static constexpr const char* name = "JpegEncoder";
  static constexpr std::int32_t count = 2;
};
template <>
struct enum_info<config::ChromaSubsampling> {
  static constexpr const char* name = "ChromaSubsampling";
  static constexpr std::int32_t count = 3;
};
template <>
struct enum_info<config::AvifDepth> {
  static constexpr const char* name = "AvifDepth";
  static constexpr std::int32_t count = 3;
};
template <>
struct enum_info<config::TiffCompression> {
  static constexpr const char* name = "TiffCompression";
  static constexpr std::int32_t count = 4;
};
template <>
struct enum_info<CollisionPolicy> {
  static constexpr const char* name = "CollisionPolicy";
  static constexpr std::int32_t count = 2;
};

// Fields of each record in wire order: record_fields<T>::of(value) ties them, const or not.
template <typename T>
struct record_fields;

template <>
struct record_fields<config::ResizeSettings> {
  template <typename R>
  static auto of(R& v) {
    // The tuple holds references into v, so it must not outlive v; read assigns through them.
    return std::tie(v.max_w, v.max_h, v.no_upscale);
  }
};
template <>
struct record_fields<config::QualityGuard> {
  template <typename R>
  static auto of(R& v) {
    return std::tie(v.metric, v.min);
  }
};
// resize and quality_guard are optional records: 11 bytes with both absent, 20 with resize, 28
// with the guard as well.
template <>
struct record_fields<config::GlobalSettings> {
  template <typename R>
  static auto of(R& v) {
    return std::tie(v.metadata, v.resize, v.keep_originals, v.quality_guard, v.preserve_dates);
  }
};
template <>
struct record_fields<config::PngQuantize> {
  template <typename R>
  static auto of(R& v) {
    return std::tie(v.quality_min, v.quality_max, v.colors, v.dithering);
  }
};
template <>
struct record_fields<config::PngLossless> {
  template <typename R>
  static auto of(R& v) {
    return std::tie(v.pngopt_level, v.zopfli, v.strip);
  }
};
// The nested records add no length or marker of their own; without a target the whole is 4 + 1 + 1
// + 8 + 9 = 23 bytes.
template <>
struct record_fields<config::PngSettings> {
  template <typename R>
  static auto of(R& v) {
    return std::tie(v.action, v.convert_to, v.lossy, v.quantize, v.lossless);
  }
};
template <>
struct record_fields<config::JpegSettings> {
  template <typename R>
  static auto of(R& v) {
    return std::tie(v.action, v.convert_to, v.lossy, v.encoder, v.quality, v.chroma_subsampling, v.progressive,
                    v.trellis);
  }
};
template <>
struct record_fields<config::GifSettings> {
  template <typename R>
  static auto of(R& v) {
    return std::tie(v.action, v.convert_to, v.lossy, v.lossy_level, v.colors, v.dithering, v.optimize_frames);
  }
};
template <>
struct record_fields<config::WebpSettings> {
  template <typename R>
  static auto of(R& v) {
    return std::tie(v.action, v.convert_to, v.lossy, v.quality, v.method, v.alpha_quality);
  }
};
template <>
struct record_fields<config::AvifSettings> {
  template <typename R>
  static auto of(R& v) {
    return std::tie(v.action, v.convert_to, v.lossy, v.quality, v.speed, v.depth, v.subsampling, v.lossless);
  }
};
// Unlike the PNG, JPEG, GIF, WebP and AVIF records, this one has no lossy field, so quality comes
// right after convert_to.
template <>
struct record_fields<config::HeicSettings> {
  template <typename R>
  static auto of(R& v) {
    return std::tie(v.action, v.convert_to, v.quality, v.speed, v.depth);
  }
};
template <>
struct record_fields<config::JxlSettings> {
  template <typename R>
  static auto of(R& v) {
    return std::tie(v.action, v.convert_to, v.effort, v.distance, v.lossless_jpeg_transcode);
  }
};
template <>
struct record_fields<config::SvgSettings> {
  template <typename R>
  static auto of(R& v) {
    return std::tie(v.action, v.convert_to, v.precision, v.remove_comments, v.remove_metadata, v.collapse_groups);
  }
};
template <>
struct record_fields<config::TiffSettings> {
  template <typename R>
  static auto of(R& v) {
    return std::tie(v.action, v.convert_to, v.compression);
  }
};
template <>
struct record_fields<config::RawSettings> {
  template <typename R>
  static auto of(R& v) {
    return std::tie(v.action, v.convert_to, v.raw_quality, v.basic_develop);
  }
};
template <>
struct record_fields<config::FormatSettings> {
  template <typename R>
  static auto of(R& v) {
    return std::tie(v.png, v.jpeg, v.gif, v.webp, v.avif, v.heic, v.jxl, v.svg, v.tiff, v.raw);
  }
};
// The name comes first and varies in length, so every later offset shifts with it; the default
// profile takes 155 bytes plus its name.
template <>
struct record_fields<config::Profile> {
  template <typename R>
  static auto of(R& v) {
    return std::tie(v.name, v.version, v.global, v.formats);
  }
};
// output goes to the OutputMode overload rather than the record one, and its length depends on the
// case.
template <>
struct record_fields<Job> {
  template <typename R>
  static auto of(R& v) {
    return std::tie(v.paths, v.profile, v.output, v.threads, v.on_collision);
  }
};
template <>
struct record_fields<FileResult> {
  template <typename R>
  static auto of(R& v) {
    return std::tie(v.path, v.bytes_before, v.bytes_after, v.winner, v.error);
  }
};
template <>
struct record_fields<BatchSummary> {
  template <typename R>
  static auto of(R& v) {
    return std::tie(v.files_total, v.bytes_before, v.bytes_after);
  }
};

// const is stripped because record_fields is specialised for plain types, while write passes const
// records.
template <typename R>
concept wire_record = requires(R& v) {
  record_fields<std::remove_const_t<R>>::of(v);
};

// Only the lookup drops const; v keeps it, so a const record gives a tuple of const references.
template <typename R>
auto members(R& v) {
  return record_fields<std::remove_const_t<R>>::of(v);
}

template <typename E>
concept wire_enum = std::is_enum_v<E> && requires {
  enum_info<E>::count;
};

// Reading (strict).
inline void read(wire_reader& r, std::uint8_t& v) { v = r.u8(); }
inline void read(wire_reader& r, std::uint16_t& v) { v = r.u16(); }
inline void read(wire_reader& r, std::uint32_t& v) { v = r.u32(); }
inline void read(wire_reader& r, std::uint64_t& v) { v = r.u64(); }
inline void read(wire_reader& r, std::int32_t& v) { v = r.i32(); }
inline void read(wire_reader& r, std::int64_t& v) { v = r.i64(); }
inline void read(wire_reader& r, float& v) { v = r.f32(); }
// A byte of 2 is refused rather than taken as true, which keeps to one encoding per value.
inline void read(wire_reader& r, bool& v) { v = r.boolean(); }
inline void read(wire_reader& r, std::string& v) { v = r.string(); }

// The range is checked before the cast, so v stays unchanged on failure. For Format, index 13
// becomes value 12, while 0, 14 and -1 throw.
template <wire_enum E>
void read(wire_reader& r, E& v) {
  const std::int32_t index = r.i32();
  if (index < 1 || index > enum_info<E>::count) {
    throw lift_failure(std::string("Invalid ") + enum_info<E>::name + " enum value: " + std::to_string(index));
  }
  v = static_cast<E>(index - 1);
}

// Absent is the single byte 0; present is 1 and then the value. The value is read into a local
// first, so v keeps its old content if that read throws.
template <typename T>
void read(wire_reader& r, std::optional<T>& v) {
  const std::uint8_t tag = r.u8();
  if (tag == 0) {
    v.reset();
  } else if (tag == 1) {
    T value{};
    read(r, value);
    v = std::move(value);
  } else {
    throw lift_failure("unexpected tag byte for Option");
  }
}

template <typename T>
void read(wire_reader& r, std::vector<T>& v) {
  // A negative count is refused here; a huge one fails only when the items run out of bytes.
  const std::size_t n = r.count();
  // v is emptied first, so a failure part-way leaves it with the items read so far.
  v.clear();
  // Every item takes at least one byte, so the bytes left bound what is worth reserving.
  v.reserve(n < r.remaining() ? n : r.remaining());
  for (std::size_t i = 0; i < n; ++i) {
    T item{};
    read(r, item);
    v.push_back(std::move(item));
  }
}

void read(wire_reader& r, OutputMode& v);

// The option and list readers above call this overload although it is declared after them;
// argument-dependent lookup finds it through the namespace of wire_reader.
template <wire_record R>
void read(wire_reader& r, R& v) {
  // The comma fold runs left to right, which makes the tuple order the wire order. A throw leaves
  // the earlier fields already overwritten.
  std::apply([&r](auto&... field) { (read(r, field), ...); }, members(v));
}

// Writing.
inline void write(wire_writer& w, std::uint8_t v) { w.u8(v); }
inline void write(wire_writer& w, std::uint16_t v) { w.u16(v); }
inline void write(wire_writer& w, std::uint32_t v) { w.u32(v); }
inline void write(wire_writer& w, std::uint64_t v) { w.u64(v); }
inline void write(wire_writer& w, std::int32_t v) { w.i32(v); }
inline void write(wire_writer& w, std::int64_t v) { w.i64(v); }
inline void write(wire_writer& w, float v) { w.f32(v); }
inline void write(wire_writer& w, bool v) { w.boolean(v); }
inline void write(wire_writer& w, const std::string& v) { w.string(v); }

template <wire_enum E>
void write(wire_writer& w, E v) {
  w.i32(static_cast<std::int32_t>(v) + 1);
}

template <typename T>
void write(wire_writer& w, const std::optional<T>& v) {
  if (v) {
    w.u8(1);
    write(w, *v);
  } else {
    w.u8(0);
  }
}

template <typename T>
void write(wire_writer& w, const std::vector<T>& v) {
  w.count(v.size());
  for (const T& item : v) {
    write(w, item);
  }
}

void write(wire_writer& w, const OutputMode& v);

template <wire_record R>
void write(wire_writer& w, const R& v) {
  std::apply([&w](const auto&... field) { (write(w, field), ...); }, members(v));
}

// One value alone in a whole buffer: every byte must be used.
template <typename T>
[[nodiscard]] T lift_value(std::span<const std::uint8_t> bytes) {
  wire_reader reader(bytes);
  T value{};
  read(reader, value);
  // Reading stops after one value, so it is finish() that refuses leftover bytes.
  reader.finish();
  return value;
}

// One value into a new buffer, handed over without a copy.
template <typename T>
[[nodiscard]] EngineBuffer lower_value(const T& value) {
  byte_sink sink;
  wire_writer writer(sink);
  write(writer, value);
  return sink.release();
}

// The same bytes as lower_value, as a plain vector (tests and tools).
template <typename T>
[[nodiscard]] std::vector<std::uint8_t> encode(const T& value) {
  byte_sink sink;
  wire_writer writer(sink);
  write(writer, value);
  // The view points into the sink, so the bytes must be copied out before the sink is destroyed.
  auto view = sink.view();
  return std::vector<std::uint8_t>(view.begin(), view.end());
}

}  // namespace zendrel_core::ffi
