#include "pipelines/gif/lzw.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace zendrel_core::pipelines::gif {
namespace {

constexpr std::uint32_t kMaxCodes = 4096;
constexpr int kMaxWidth = 12;

class BitWriter {
 public:
  explicit BitWriter(Bytes& out) : m_out(out) {}

  void put(std::uint32_t code, int width) {
    m_bits |= code << m_count;
    m_count += width;
    m_total += static_cast<std::uint64_t>(width);
    while (m_count >= 8) {
      m_out.push_back(static_cast<std::uint8_t>(m_bits & 0xFF));
      m_bits >>= 8;
      m_count -= 8;
    }
  }
  void flush() {
    if (m_count > 0) m_out.push_back(static_cast<std::uint8_t>(m_bits & 0xFF));
    m_bits = 0;
    m_count = 0;
  }
  [[nodiscard]] std::uint64_t total_bits() const { return m_total; }

 private:
  Bytes& m_out;
  std::uint32_t m_bits = 0;
  int m_count = 0;
  std::uint64_t m_total = 0;
};

// The string table as (prefix code, next byte) → code, open addressing; twice as many slots as codes.
class Table {
 public:
  static constexpr std::uint32_t kSlots = 8192;

  void clear() { std::fill(m_keys.begin(), m_keys.end(), 0u); }

  // The code of prefix+byte, or kMaxCodes when absent; `slot` receives where to insert it.
  std::uint32_t find(std::uint32_t prefix, std::uint8_t byte, std::uint32_t& slot) const {
    const std::uint32_t key = ((prefix << 8) | byte) + 1;
    std::uint32_t at = (key * 2654435761u) >> 19;  // 13 bits
    while (m_keys[at] != 0) {
      if (m_keys[at] == key) return m_codes[at];
      at = (at + 1) & (kSlots - 1);
    }
    slot = at;
    return kMaxCodes;
  }
  void insert(std::uint32_t slot, std::uint32_t prefix, std::uint8_t byte, std::uint32_t code) {
    m_keys[slot] = ((prefix << 8) | byte) + 1;
    m_codes[slot] = static_cast<std::uint16_t>(code);
  }

 private:
  std::array<std::uint32_t, kSlots> m_keys{};
  std::array<std::uint16_t, kSlots> m_codes{};
};

// Pixels per measuring window once the table is full (Adaptive).
constexpr std::uint64_t kWindow = 4096;

// How many shorter strings the look-ahead parse weighs at each step.
constexpr std::size_t kLookAhead = 16;

// Pixels coded between two looks at the cancel flag: a millisecond or so, even with the look-ahead parse.
constexpr std::size_t kPixelsBetweenLooks = 65536;

}  // namespace

Bytes lzw_compress(std::span<const std::uint8_t> pixels, int min_code_size, TableFull full, Parse parse,
                   const CancelFlag& cancel) {
  Bytes out;
  out.reserve(pixels.size() / 2 + 16);
  BitWriter writer(out);
  auto table = std::make_unique<Table>();
  const std::uint32_t clear = 1u << min_code_size;
  const std::uint32_t end = clear + 1;
  std::uint32_t next = clear + 2;
  int width = min_code_size + 1;

  // For Adaptive: bits and pixels since the last clear, the best rate (bits per pixel) seen at a check, and the
  // pixels since the last check.
  std::uint64_t since_clear_bits = 0;
  std::uint64_t since_clear_pixels = 0;
  double full_rate = 0.0;
  std::uint64_t window_pixels = 0;

  const auto reset = [&] {
    writer.put(clear, width);
    table->clear();
    next = clear + 2;
    width = min_code_size + 1;
    since_clear_bits = since_clear_pixels = 0;
    window_pixels = 0;
  };

  writer.put(clear, width);
  if (pixels.empty()) {
    writer.put(end, width);
    writer.flush();
    return out;
  }
  // The longest string in the table starting at `at`; path[l - 1] receives the code of its first l pixels.
  std::vector<std::uint16_t> path(kMaxCodes + 1);
  const auto longest = [&](std::size_t at, bool keep_path) {
    std::uint32_t code = pixels[at];
    std::size_t length = 1;
    if (keep_path) path[0] = static_cast<std::uint16_t>(code);
    std::uint32_t slot = 0;
    while (at + length < pixels.size()) {
      const std::uint32_t found = table->find(code, pixels[at + length], slot);
      if (found == kMaxCodes) break;
      code = found;
      if (keep_path) path[length] = static_cast<std::uint16_t>(code);
      ++length;
    }
    return length;
  };

  std::uint32_t current = 0;
  std::size_t next_look = 0;
  for (std::size_t i = 0; i < pixels.size();) {
    if (i >= next_look) {
      if (cancel.raised()) return {};
      next_look = i + kPixelsBetweenLooks;
    }
    std::size_t length = longest(i, true);
    if (parse == Parse::LookAhead && length > 1 && i + length < pixels.size()) {
      // A shorter string now can let the next one reach further; the decoder follows either choice.
      std::size_t reach = length + longest(i + length, false);
      const std::size_t shortest = length > kLookAhead ? length - kLookAhead : 1;
      const std::size_t greedy = length;
      for (std::size_t l = greedy - 1; l >= shortest; --l) {
        const std::size_t further = l + longest(i + l, false);
        if (further > reach + 1) {  // a shorter choice spends a code on a duplicate entry: ask for a clear gain
          reach = further;
          length = l;
        }
      }
    }
    current = path[length - 1];
    i += length;
    if (i >= pixels.size()) break;
    writer.put(current, width);
    since_clear_bits += static_cast<std::uint64_t>(width);
    since_clear_pixels += length;
    if (next < kMaxCodes) {
      // After a shorter choice the decoder's new entry may repeat one it has: it still takes a code.
      std::uint32_t slot = 0;
      if (table->find(current, pixels[i], slot) == kMaxCodes) table->insert(slot, current, pixels[i], next);
      ++next;
      if (next > (1u << width) && width < kMaxWidth) ++width;
      if (next == kMaxCodes && since_clear_pixels > 0) {
        full_rate = static_cast<double>(since_clear_bits) / static_cast<double>(since_clear_pixels);
      }
    } else if (full == TableFull::Reset) {
      reset();
    } else if (full == TableFull::Adaptive) {
      // Checked every window: while the rate since the last clear keeps improving the table still pays.
      window_pixels += length;
      if (window_pixels >= kWindow) {
        window_pixels = 0;
        const double rate = static_cast<double>(since_clear_bits) / static_cast<double>(since_clear_pixels);
        if (rate > full_rate) {
          reset();
        } else {
          full_rate = rate;
        }
      }
    }
  }
  writer.put(current, width);
  // The decoder adds an entry for this last code too (unless it is the first since a clear), which can widen
  // the end code.
  if (next > clear + 2 && next < kMaxCodes) {
    ++next;
    if (next > (1u << width) && width < kMaxWidth) ++width;
  }
  writer.put(end, width);
  writer.flush();
  return out;
}

LzwData lzw_best(std::span<const std::uint8_t> pixels, const CancelFlag& cancel) {
  // A code size wider than the pixels need only makes every early code longer: never smaller, measured.
  std::uint8_t highest = 0;
  for (std::uint8_t p : pixels) highest = std::max(highest, p);
  LzwData best;
  while (best.min_code_size < 8 && (1u << best.min_code_size) <= highest) ++best.min_code_size;
  bool have = false;
  // The look-ahead parse costs several times the greedy one; measured, it pays only with prompt resets.
  const std::pair<TableFull, Parse> tries[] = {{TableFull::Reset, Parse::Greedy},
                                               {TableFull::Keep, Parse::Greedy},
                                               {TableFull::Adaptive, Parse::Greedy},
                                               {TableFull::Reset, Parse::LookAhead}};
  for (const auto& [full, parse] : tries) {
    Bytes codes = lzw_compress(pixels, best.min_code_size, full, parse, cancel);
    if (codes.empty()) return {};
    if (!have || codes.size() < best.codes.size()) {
      best.codes = std::move(codes);
      have = true;
    }
  }
  return best;
}

}  // namespace zendrel_core::pipelines::gif
