#pragma once
// Engine-side ownership of interface buffers: taking a buffer back from the application (with its invariants
// checked), and growing a byte array that becomes a result buffer without a further copy.

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

#include "zendrel_core.h"

namespace zendrel_core::ffi {

// A fault inside the engine side of the interface; the fault boundary turns it into call status 2.
class internal_fault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The storage of an empty buffer: never null, never freed (its capacity is 0).
[[nodiscard]] std::uint8_t* empty_buffer_data() noexcept;

// A zero-filled buffer of `size` bytes (capacity = len = size). Throws std::bad_alloc.
[[nodiscard]] EngineBuffer allocate_buffer(std::uint64_t size);

// Releases a buffer whose invariants hold; throws internal_fault when they do not (and then frees nothing).
void release_buffer(EngineBuffer buffer);

// Throws internal_fault when `len` is above `capacity` or `data` is null with a non-zero length or capacity.
void check_invariants(const EngineBuffer& buffer);

// A buffer argument the engine has taken over: freed when this goes out of scope, whatever happened meanwhile.
class owned_buffer {
 public:
  explicit owned_buffer(EngineBuffer buffer) noexcept : m_buffer(buffer) {}
  owned_buffer(const owned_buffer&) = delete;
  owned_buffer& operator=(const owned_buffer&) = delete;
  ~owned_buffer();

  // Checks the invariants (internal_fault on a breach; the buffer is then never freed) and gives the bytes.
  [[nodiscard]] std::span<const std::uint8_t> bytes();

 private:
  EngineBuffer m_buffer;
  bool m_checked = false;
  bool m_valid = false;
};

// A growable byte array in the engine's allocator; release() hands its storage over as an EngineBuffer.
class byte_sink {
 public:
  byte_sink() = default;
  byte_sink(const byte_sink&) = delete;
  byte_sink& operator=(const byte_sink&) = delete;
  ~byte_sink();

  void append(const void* bytes, std::size_t count);
  void put_u8(std::uint8_t value) { append(&value, 1); }
  void put_u16(std::uint16_t value);
  void put_u32(std::uint32_t value);
  void put_u64(std::uint64_t value);

  [[nodiscard]] std::size_t size() const noexcept { return m_len; }
  [[nodiscard]] std::span<const std::uint8_t> view() const noexcept { return {m_data, m_len}; }

  // The bytes as a buffer (non-null data also when empty); the sink is empty afterwards.
  [[nodiscard]] EngineBuffer release() noexcept;

 private:
  void grow(std::size_t needed);

  std::uint8_t* m_data = nullptr;
  std::size_t m_len = 0;
  std::size_t m_capacity = 0;
};

// Copies `bytes` into a fresh buffer (capacity = len).
[[nodiscard]] EngineBuffer buffer_from(std::span<const std::uint8_t> bytes);
[[nodiscard]] EngineBuffer buffer_from(const std::string& text);

}  // namespace zendrel_core::ffi
