/*
 * Creates, checks and frees the byte buffers that the ffi layer hands over. Storage comes from
 * calloc or realloc and goes back through free, except that empty buffers share one static byte
 * which must never be freed. byte_sink collects output and gives its storage away in release(),
 * while owned_buffer checks a buffer it holds and frees it at the end.
 */
#include "ffi/buffer.h"

#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>

namespace zendrel_core::ffi {
namespace {

// Gives empty buffers a non-null address without an allocation.
std::uint8_t g_empty_storage = 0;

}  // namespace

std::uint8_t* empty_buffer_data() noexcept { return &g_empty_storage; }

// A null pointer is accepted only when capacity and length are both 0.
void check_invariants(const EngineBuffer& buffer) {
  if (buffer.len > buffer.capacity) {
    throw internal_fault("EngineBuffer invariant broken: len " + std::to_string(buffer.len) + " is above capacity " +
                         std::to_string(buffer.capacity));
  }
  if (buffer.data == nullptr && (buffer.capacity != 0 || buffer.len != 0)) {
    throw internal_fault("EngineBuffer invariant broken: null data with capacity " + std::to_string(buffer.capacity) +
                         " and len " + std::to_string(buffer.len));
  }
}

EngineBuffer allocate_buffer(std::uint64_t size) {
  // calloc(0) may return null, which would look like a failed allocation.
  if (size == 0) {
    return EngineBuffer{0, 0, empty_buffer_data()};
  }
  // Matters where size_t is narrower than 64 bits: the cast below would cut the size.
  if (size > std::numeric_limits<std::size_t>::max()) {
    throw std::bad_alloc();
  }
  void* data = std::calloc(static_cast<std::size_t>(size), 1);
  if (data == nullptr) {
    throw std::bad_alloc();
  }
  return EngineBuffer{size, size, static_cast<std::uint8_t*>(data)};
}

void release_buffer(EngineBuffer buffer) {
  // Throws before anything is freed, so a broken buffer keeps its storage.
  check_invariants(buffer);
  if (buffer.capacity != 0 && buffer.data != empty_buffer_data()) {
    std::free(buffer.data);
  }
}

owned_buffer::~owned_buffer() {
  if (!m_checked) {
    // An exception leaving a destructor would end the program, so a failed check only prevents the
    // free.
    try {
      check_invariants(m_buffer);
      m_valid = true;
    } catch (const internal_fault&) {
      m_valid = false;
    }
  }
  // A buffer with broken invariants is not ours to free: its storage is unknown.
  if (m_valid && m_buffer.capacity != 0 && m_buffer.data != empty_buffer_data()) {
    std::free(m_buffer.data);
  }
}

std::span<const std::uint8_t> owned_buffer::bytes() {
  if (!m_checked) {
    // Set before the check, so that after a throw later calls and the destructor see the failure
    // without checking again.
    m_checked = true;
    check_invariants(m_buffer);
    m_valid = true;
  } else if (!m_valid) {
    throw internal_fault("EngineBuffer invariant broken");
  }
  if (m_buffer.len == 0) {
    return {};
  }
  return {m_buffer.data, static_cast<std::size_t>(m_buffer.len)};
}

byte_sink::~byte_sink() { std::free(m_data); }

void byte_sink::grow(std::size_t needed) {
  if (needed <= m_capacity) {
    return;
  }
  // Doubles from at least 64, so many small appends cost few reallocations: 100 bytes in an empty
  // sink give 128.
  std::size_t capacity = m_capacity < 64 ? 64 : m_capacity;
  while (capacity < needed) {
    if (capacity > std::numeric_limits<std::size_t>::max() / 2) {
      capacity = needed;
      break;
    }
    capacity *= 2;
  }
  void* data = std::realloc(m_data, capacity);
  // On failure realloc leaves the old block alive, so m_data must not be overwritten before this
  // test.
  if (data == nullptr) {
    throw std::bad_alloc();
  }
  m_data = static_cast<std::uint8_t*>(data);
  m_capacity = capacity;
}

// `bytes` must not point into the sink itself, as growing may move the storage.
void byte_sink::append(const void* bytes, std::size_t count) {
  if (count == 0) {
    return;
  }
  if (count > std::numeric_limits<std::size_t>::max() - m_len) {
    throw std::bad_alloc();
  }
  grow(m_len + count);
  std::memcpy(m_data + m_len, bytes, count);
  m_len += count;
}

void byte_sink::put_u16(std::uint16_t value) {
  // High byte first, as in the wider versions: 0x1234 is written as 12 34.
  const std::uint8_t bytes[2] = {static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)};
  append(bytes, 2);
}

void byte_sink::put_u32(std::uint32_t value) {
  std::uint8_t bytes[4];
  for (int i = 0; i < 4; ++i) {
    bytes[i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
  }
  append(bytes, 4);
}

void byte_sink::put_u64(std::uint64_t value) {
  std::uint8_t bytes[8];
  for (int i = 0; i < 8; ++i) {
    bytes[i] = static_cast<std::uint8_t>(value >> (56 - 8 * i));
  }
  append(bytes, 8);
}

// The receiver now owns the storage; capacity may exceed length. The sink is left empty, so its
// destructor frees nothing.
EngineBuffer byte_sink::release() noexcept {
  EngineBuffer buffer{};
  if (m_len == 0) {
    std::free(m_data);
    buffer = EngineBuffer{0, 0, empty_buffer_data()};
  } else {
    buffer = EngineBuffer{m_capacity, m_len, m_data};
  }
  m_data = nullptr;
  m_len = 0;
  m_capacity = 0;
  return buffer;
}

EngineBuffer buffer_from(std::span<const std::uint8_t> bytes) {
  EngineBuffer buffer = allocate_buffer(bytes.size());
  if (!bytes.empty()) {
    std::memcpy(buffer.data, bytes.data(), bytes.size());
  }
  return buffer;
}

EngineBuffer buffer_from(const std::string& text) {
  return buffer_from(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace zendrel_core::ffi
