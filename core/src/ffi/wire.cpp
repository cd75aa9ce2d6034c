/*
 * Reads and writes the interface's byte form. Every read goes through take(), which checks the
 * bytes left before it moves the offset, so a read that runs short leaves the offset where it was.
 * Strings and byte arrays are a count followed by their bytes, and finish() ends a read by
 * refusing leftovers. Bad input throws lift_failure, while a value too long to write throws
 * internal_fault.
 */
#include "ffi/wire.h"

#include <limits>

namespace zendrel_core::ffi {

std::optional<std::size_t> first_invalid_utf8(std::span<const std::uint8_t> bytes) noexcept {
  std::size_t i = 0;
  const std::size_t n = bytes.size();
  while (i < n) {
    const std::uint8_t lead = bytes[i];
    if (lead < 0x80) {
      ++i;
      continue;
    }
    std::size_t length = 0;
    // Only the second byte has a range that depends on the lead; low and high hold that range, and
    // later bytes are 0x80 to 0xBF.
    std::uint8_t low = 0x80;
    std::uint8_t high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      if (lead == 0xE0) {
        low = 0xA0;  // no overlong forms
      } else if (lead == 0xED) {
        high = 0x9F;  // no surrogates
      }
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) {
        low = 0x90;
      } else if (lead == 0xF4) {
        high = 0x8F;  // nothing above U+10FFFF
      }
    } else {
      // Stray continuation bytes, C0, C1 and F5 to FF end up here.
      return i;
    }
    // A sequence cut off by the end is invalid at its lead byte: E2 82 at offset 5 of a 7-byte
    // input gives 5.
    if (n - i < length) {
      return i;
    }
    if (bytes[i + 1] < low || bytes[i + 1] > high) {
      return i;
    }
    for (std::size_t k = 2; k < length; ++k) {
      if (bytes[i + k] < 0x80 || bytes[i + k] > 0xBF) {
        return i;
      }
    }
    i += length;
  }
  return std::nullopt;
}

std::span<const std::uint8_t> wire_reader::take(std::size_t count) {
  const std::size_t left = remaining();
  if (left < count) {
    throw lift_failure("not enough bytes remaining in buffer (" + std::to_string(left) + " < " + std::to_string(count) +
                       ")");
  }
  auto bytes = m_bytes.subspan(m_offset, count);
  m_offset += count;
  return bytes;
}

std::uint64_t wire_reader::fixed(std::size_t width) {
  std::uint64_t value = 0;
  for (std::uint8_t byte : take(width)) {
    // Big-endian: the bytes 01 02 give 0x01, then 0x0102.
    value = (value << 8) | byte;
  }
  return value;
}

bool wire_reader::boolean() {
  const std::uint8_t byte = u8();
  if (byte > 1) {
    throw lift_failure("unexpected byte for Boolean");
  }
  return byte == 1;
}

std::size_t wire_reader::count() {
  const std::int32_t count = i32();
  if (count < 0) {
    throw lift_failure("out of range integral type conversion attempted (count " + std::to_string(count) + ")");
  }
  return static_cast<std::size_t>(count);
}

std::string wire_reader::string() {
  const auto bytes = take(count());
  if (const auto bad = first_invalid_utf8(bytes)) {
    throw lift_failure("invalid utf-8 sequence starting at byte " + std::to_string(*bad) + " of the string");
  }
  return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

std::vector<std::uint8_t> wire_reader::byte_array() {
  const auto bytes = byte_view();
  return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

// The span points into the reader's input, so it lasts no longer than those bytes.
std::span<const std::uint8_t> wire_reader::byte_view() { return take(count()); }

void wire_reader::finish() const {
  if (const std::size_t left = remaining(); left != 0) {
    throw lift_failure("junk data left in buffer after lifting (count: " + std::to_string(left) + ")");
  }
}

void wire_writer::count(std::size_t count) {
  // Counts go out as i32, so anything above 2147483647 is refused rather than wrapped to a
  // negative count.
  if (count > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
    throw internal_fault("a value of " + std::to_string(count) + " items or bytes is too long for the interface");
  }
  i32(static_cast<std::int32_t>(count));
}

void wire_writer::string(const std::string& text) {
  count(text.size());
  m_sink.append(text.data(), text.size());
}

void wire_writer::byte_array(std::span<const std::uint8_t> bytes) {
  count(bytes.size());
  m_sink.append(bytes.data(), bytes.size());
}

}  // namespace zendrel_core::ffi
