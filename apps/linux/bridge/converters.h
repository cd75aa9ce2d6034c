#pragma once
// The byte form of every mirror type, as the application reads and writes it: big-endian, unpadded, i32 counts,
// enumerations as i32 indexes from 1. The application's reader is lenient where the engine's is strict (any
// non-zero bool byte is true; invalid UTF-8 becomes U+FFFD); its writer writes a text only as it is, and refuses
// one that is not UTF-8 (TextNotCarried) rather than hand the engine another text in its place.
//
// Converter<T> offers read(from a ByteReader), write(into a byte array), lift(a whole EngineBuffer, released
// afterwards) and lower(a value into a new EngineBuffer); <Type>Converter names each instance.

#include <cstdint>
#include <cstring>
#include <exception>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "mirror_fields.h"
#include "mirror_types.h"
#include "transport.h"
#include "zendrel_core.h"

namespace zendrel {

// A non-copying view of bytes with an offset that advances.
class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> bytes) noexcept : m_bytes(bytes) {}

  template <typename T>
  requires std::is_integral_v<T> T readInt() {
    const auto bytes = readBytes(sizeof(T));
    std::make_unsigned_t<T> value = 0;
    for (std::uint8_t byte : bytes) {
      value = static_cast<std::make_unsigned_t<T>>((static_cast<std::uint64_t>(value) << 8) | byte);
    }
    return static_cast<T>(value);
  }

  // The next `count` bytes (bufferOverflow when fewer remain).
  std::span<const std::uint8_t> readBytes(std::size_t count) {
    if (m_bytes.size() - m_offset < count) {
      throw InterfaceError::bufferOverflow();
    }
    auto bytes = m_bytes.subspan(m_offset, count);
    m_offset += count;
    return bytes;
  }

  [[nodiscard]] bool atEnd() const noexcept { return m_offset == m_bytes.size(); }
  [[nodiscard]] std::size_t offset() const noexcept { return m_offset; }

 private:
  std::span<const std::uint8_t> m_bytes;
  std::size_t m_offset = 0;
};

using ByteWriter = std::vector<std::uint8_t>;

// A caller's text the interface cannot carry: it is not UTF-8 (a file name in another encoding), and the engine
// would refuse the value. The wrappers turn it into a refusal their caller sees as a failed file or a request not
// carried out. Not an InterfaceError: nothing is wrong with the interface itself, and the application goes on.
class TextNotCarried : public std::exception {
 public:
  explicit TextNotCarried(const std::string& text);
  [[nodiscard]] const char* what() const noexcept override { return m_description.c_str(); }

 private:
  std::string m_description;
};

template <typename T>
struct Converter;

namespace bridge {

template <typename E>
struct EnumInfo;
template <>
struct EnumInfo<Format> {
  static constexpr std::int32_t count = 13;
};
template <>
struct EnumInfo<FormatAction> {
  static constexpr std::int32_t count = 3;
};
template <>
struct EnumInfo<MetadataPolicy> {
  static constexpr std::int32_t count = 4;
};
template <>
struct EnumInfo<KeepOriginals> {
  static constexpr std::int32_t count = 3;
};
template <>
struct EnumInfo<QualityMetric> {
  static constexpr std::int32_t count = 1;
};
template <>
struct EnumInfo<OptLevel> {
  static constexpr std::int32_t count = 8;
};
template <>
struct EnumInfo<StripPolicy> {
  static constexpr std::int32_t count = 3;
};
template <>
struct EnumInfo<JpegEncoder> {
  static constexpr std::int32_t count = 2;
};
template <>
struct EnumInfo<ChromaSubsampling> {
  static constexpr std::int32_t count = 3;
};
template <>
struct EnumInfo<AvifDepth> {
  static constexpr std::int32_t count = 3;
};
template <>
struct EnumInfo<TiffCompression> {
  static constexpr std::int32_t count = 4;
};
template <>
struct EnumInfo<CollisionPolicy> {
  static constexpr std::int32_t count = 2;
};
template <>
struct EnumInfo<HistoryPeriod> {
  static constexpr std::int32_t count = 3;
};

template <typename E>
concept MirrorEnum = std::is_enum_v<E> && requires {
  EnumInfo<E>::count;
};

template <typename T>
using Tag = std::type_identity<T>;

// A count read from the engine: a negative one ends the application.
std::size_t readCount(ByteReader& reader);
void writeCount(std::size_t count, ByteWriter& out);
std::string readString(ByteReader& reader);
// TextNotCarried when `text` is not UTF-8.
void writeString(const std::string& text, ByteWriter& out);

template <typename T>
requires std::is_integral_v<T> &&(!std::is_same_v<T, bool>)T readValue(ByteReader& reader, Tag<T>) {
  return reader.readInt<T>();
}
inline bool readValue(ByteReader& reader, Tag<bool>) { return reader.readInt<std::uint8_t>() != 0; }
inline float readValue(ByteReader& reader, Tag<float>) {
  const auto bits = reader.readInt<std::uint32_t>();
  float value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}
inline std::string readValue(ByteReader& reader, Tag<std::string>) { return readString(reader); }
OutputMode readValue(ByteReader& reader, Tag<OutputMode>);
template <MirrorEnum E>
E readValue(ByteReader& reader, Tag<E>);
template <typename T>
std::optional<T> readValue(ByteReader& reader, Tag<std::optional<T>>);
template <typename T>
std::vector<T> readValue(ByteReader& reader, Tag<std::vector<T>>);
template <MirrorRecord R>
R readValue(ByteReader& reader, Tag<R>);

template <MirrorEnum E>
E readValue(ByteReader& reader, Tag<E>) {
  const auto index = reader.readInt<std::int32_t>();
  if (index < 1 || index > EnumInfo<E>::count) {
    throw InterfaceError::unexpectedEnumCase();
  }
  return static_cast<E>(index - 1);
}

template <typename T>
std::optional<T> readValue(ByteReader& reader, Tag<std::optional<T>>) {
  switch (reader.readInt<std::uint8_t>()) {
    case 0: return std::nullopt;
    case 1: return readValue(reader, Tag<T>{});
    default: throw InterfaceError::unexpectedOptionalTag();
  }
}

template <typename T>
std::vector<T> readValue(ByteReader& reader, Tag<std::vector<T>>) {
  const std::size_t count = readCount(reader);
  std::vector<T> items;
  for (std::size_t i = 0; i < count; ++i) {
    items.push_back(readValue(reader, Tag<T>{}));
  }
  return items;
}

template <typename R, typename... M>
R readFields(ByteReader& reader, Tag<std::tuple<const M&...>>) {
  // Braced initialisation evaluates its arguments in order, which is the wire order.
  return R{readValue(reader, Tag<M>{})...};
}

template <MirrorRecord R>
R readValue(ByteReader& reader, Tag<R>) {
  return readFields<R>(reader, Tag<decltype(fields(std::declval<const R&>()))>{});
}

template <typename T>
requires std::is_integral_v<T> &&(!std::is_same_v<T, bool>)void writeValue(T value, ByteWriter& out) {
  const auto bits = static_cast<std::make_unsigned_t<T>>(value);
  for (std::size_t i = sizeof(T); i-- > 0;) {
    out.push_back(static_cast<std::uint8_t>(static_cast<std::uint64_t>(bits) >> (8 * i)));
  }
}
inline void writeValue(bool value, ByteWriter& out) { out.push_back(value ? 1 : 0); }
inline void writeValue(float value, ByteWriter& out) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  writeValue(bits, out);
}
inline void writeValue(const std::string& value, ByteWriter& out) { writeString(value, out); }
void writeValue(const OutputMode& value, ByteWriter& out);
template <MirrorEnum E>
void writeValue(E value, ByteWriter& out);
template <typename T>
void writeValue(const std::optional<T>& value, ByteWriter& out);
template <typename T>
void writeValue(const std::vector<T>& value, ByteWriter& out);
template <MirrorRecord R>
void writeValue(const R& value, ByteWriter& out);

template <MirrorEnum E>
void writeValue(E value, ByteWriter& out) {
  writeValue(static_cast<std::int32_t>(value) + 1, out);
}

template <typename T>
void writeValue(const std::optional<T>& value, ByteWriter& out) {
  out.push_back(value ? 1 : 0);
  if (value) {
    writeValue(*value, out);
  }
}

template <typename T>
void writeValue(const std::vector<T>& value, ByteWriter& out) {
  writeCount(value.size(), out);
  for (const T& item : value) {
    writeValue(item, out);
  }
}

template <MirrorRecord R>
void writeValue(const R& value, ByteWriter& out) {
  std::apply([&out](const auto&... member) { (writeValue(member, out), ...); }, fields(value));
}

// Takes a result buffer over: null data is fatal; the buffer is released whatever happens.
class LiftedBuffer {
 public:
  explicit LiftedBuffer(EngineBuffer buffer);
  LiftedBuffer(const LiftedBuffer&) = delete;
  LiftedBuffer& operator=(const LiftedBuffer&) = delete;
  ~LiftedBuffer();
  [[nodiscard]] std::span<const std::uint8_t> bytes() const noexcept { return m_bytes; }

 private:
  EngineBuffer m_buffer;
  std::span<const std::uint8_t> m_bytes;
};

}  // namespace bridge

template <typename T>
struct Converter {
  static T read(ByteReader& reader) { return bridge::readValue(reader, bridge::Tag<T>{}); }

  static void write(const T& value, ByteWriter& out) { bridge::writeValue(value, out); }

  // Reads exactly one value from the whole buffer, then releases it.
  static T lift(EngineBuffer buffer) {
    const bridge::LiftedBuffer owned(buffer);
    ByteReader reader(owned.bytes());
    T value = read(reader);
    if (!reader.atEnd()) {
      throw InterfaceError::incompleteData();
    }
    return value;
  }

  static EngineBuffer lower(const T& value) {
    ByteWriter out;
    write(value, out);
    return bridge::bufferFromBytes(out);
  }
};

using FormatConverter = Converter<Format>;
using FormatActionConverter = Converter<FormatAction>;
using MetadataPolicyConverter = Converter<MetadataPolicy>;
using KeepOriginalsConverter = Converter<KeepOriginals>;
using QualityMetricConverter = Converter<QualityMetric>;
using OptLevelConverter = Converter<OptLevel>;
using StripPolicyConverter = Converter<StripPolicy>;
using JpegEncoderConverter = Converter<JpegEncoder>;
using ChromaSubsamplingConverter = Converter<ChromaSubsampling>;
using AvifDepthConverter = Converter<AvifDepth>;
using TiffCompressionConverter = Converter<TiffCompression>;
using OutputModeConverter = Converter<OutputMode>;
using CollisionPolicyConverter = Converter<CollisionPolicy>;
using HistoryPeriodConverter = Converter<HistoryPeriod>;
using ResizeSettingsConverter = Converter<ResizeSettings>;
using QualityGuardConverter = Converter<QualityGuard>;
using GlobalSettingsConverter = Converter<GlobalSettings>;
using PngQuantizeConverter = Converter<PngQuantize>;
using PngLosslessConverter = Converter<PngLossless>;
using PngSettingsConverter = Converter<PngSettings>;
using JpegSettingsConverter = Converter<JpegSettings>;
using GifSettingsConverter = Converter<GifSettings>;
using WebpSettingsConverter = Converter<WebpSettings>;
using AvifSettingsConverter = Converter<AvifSettings>;
using HeicSettingsConverter = Converter<HeicSettings>;
using JxlSettingsConverter = Converter<JxlSettings>;
using SvgSettingsConverter = Converter<SvgSettings>;
using TiffSettingsConverter = Converter<TiffSettings>;
using RawSettingsConverter = Converter<RawSettings>;
using FormatSettingsConverter = Converter<FormatSettings>;
using ProfileConverter = Converter<Profile>;
using JobConverter = Converter<Job>;
using FileResultConverter = Converter<FileResult>;
using BatchSummaryConverter = Converter<BatchSummary>;
using HistoryEntryConverter = Converter<HistoryEntry>;
using HistoryBucketConverter = Converter<HistoryBucket>;
using HistorySummaryConverter = Converter<HistorySummary>;
using HistoryOverviewConverter = Converter<HistoryOverview>;

}  // namespace zendrel
