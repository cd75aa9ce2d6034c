#pragma once
// The engine's reader and writer of the interface's byte form: big-endian, unpadded, i32 counts, enumerations as
// i32 indexes from 1. The reader is strict: bools are 0 or 1, strings are valid UTF-8, counts are not negative, and
// every read checks first that enough bytes remain.

#include <bit>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "ffi/buffer.h"

namespace zendrel_core::ffi {

// Why a value could not be read; the export reports it as "Failed to convert arg '{name}':\n{reason}".
class lift_failure {
 public:
  explicit lift_failure(std::string reason) : m_reason(std::move(reason)) {}
  [[nodiscard]] const std::string& reason() const noexcept { return m_reason; }

 private:
  std::string m_reason;
};

// The offset of the first byte of the first invalid UTF-8 sequence, or nothing when `bytes` is valid UTF-8
// (no overlong forms, no surrogates, nothing above U+10FFFF).
[[nodiscard]] std::optional<std::size_t> first_invalid_utf8(std::span<const std::uint8_t> bytes) noexcept;

class wire_reader {
 public:
  explicit wire_reader(std::span<const std::uint8_t> bytes) noexcept : m_bytes(bytes) {}

  [[nodiscard]] std::size_t remaining() const noexcept { return m_bytes.size() - m_offset; }

  std::uint8_t u8() { return static_cast<std::uint8_t>(fixed(1)); }
  std::uint16_t u16() { return static_cast<std::uint16_t>(fixed(2)); }
  std::uint32_t u32() { return static_cast<std::uint32_t>(fixed(4)); }
  std::uint64_t u64() { return fixed(8); }
  std::int8_t i8() { return static_cast<std::int8_t>(u8()); }
  std::int16_t i16() { return static_cast<std::int16_t>(u16()); }
  std::int32_t i32() { return static_cast<std::int32_t>(u32()); }
  std::int64_t i64() { return static_cast<std::int64_t>(u64()); }
  float f32() { return std::bit_cast<float>(u32()); }
  bool boolean();
  // An i32 count of a string, byte array or list; a negative one is refused.
  std::size_t count();
  std::string string();
  std::vector<std::uint8_t> byte_array();
  // A byte array's body in place, without copying it.
  std::span<const std::uint8_t> byte_view();

  // Refuses bytes left over after the top-level value.
  void finish() const;

 private:
  std::uint64_t fixed(std::size_t width);
  std::span<const std::uint8_t> take(std::size_t count);

  std::span<const std::uint8_t> m_bytes;
  std::size_t m_offset = 0;
};

// Name and number of cases of an enumeration, for reading it and for its error text.
template <typename E>
struct enum_info;

// Serialises one value of any type the interface carries; see codec.h for the records.
class wire_writer {
 public:
  explicit wire_writer(byte_sink& sink) noexcept : m_sink(sink) {}

  void u8(std::uint8_t value) { m_sink.put_u8(value); }
  void u16(std::uint16_t value) { m_sink.put_u16(value); }
  void u32(std::uint32_t value) { m_sink.put_u32(value); }
  void u64(std::uint64_t value) { m_sink.put_u64(value); }
  void i32(std::int32_t value) { m_sink.put_u32(static_cast<std::uint32_t>(value)); }
  void i64(std::int64_t value) { m_sink.put_u64(static_cast<std::uint64_t>(value)); }
  void f32(float value) { m_sink.put_u32(std::bit_cast<std::uint32_t>(value)); }
  void boolean(bool value) { m_sink.put_u8(value ? 1 : 0); }
  void count(std::size_t count);
  void string(const std::string& text);
  void byte_array(std::span<const std::uint8_t> bytes);

 private:
  byte_sink& m_sink;
};

}  // namespace zendrel_core::ffi
