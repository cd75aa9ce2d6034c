#pragma once
// The in-memory forms the optimiser works on: a PNG's stored raster (any colour type and depth, rows packed
// without filter bytes) and the canonical RGBA form every reduction starts from.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "util/bytes.h"

namespace zendrel_core::pngopt {

enum class ColorType : std::uint8_t { Gray = 0, Rgb = 2, Palette = 3, GrayAlpha = 4, Rgba = 6 };

[[nodiscard]] constexpr unsigned channels(ColorType type) noexcept {
  switch (type) {
    case ColorType::Gray: return 1;
    case ColorType::Rgb: return 3;
    case ColorType::Palette: return 1;
    case ColorType::GrayAlpha: return 2;
    case ColorType::Rgba: return 4;
  }
  return 1;
}

using Rgba = std::array<std::uint8_t, 4>;

// A raster in one PNG storage format, never interlaced.
struct RawImage {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  ColorType color = ColorType::Rgba;
  std::uint8_t depth = 8;
  std::vector<Rgba> palette;                        // Palette only; alpha from tRNS
  std::optional<std::array<std::uint16_t, 3>> key;  // Gray ([0]) / Rgb transparent colour, in sample units
  Bytes data;                                       // height rows of row_bytes()

  [[nodiscard]] std::size_t row_bytes() const noexcept {
    return (static_cast<std::size_t>(width) * channels(color) * depth + 7) / 8;
  }
  // Distance in bytes to the corresponding byte of the previous pixel, as the filters see it.
  [[nodiscard]] std::size_t filter_stride() const noexcept {
    const std::size_t bits = static_cast<std::size_t>(channels(color)) * depth;
    return bits < 8 ? 1 : bits / 8;
  }
  // Number of entries the tRNS chunk needs (palette entries up to the last one that is not opaque).
  [[nodiscard]] std::size_t trns_entries() const noexcept {
    std::size_t n = 0;
    for (std::size_t i = 0; i < palette.size(); ++i) {
      if (palette[i][3] != 255) n = i + 1;
    }
    return n;
  }
  // Same storage format and colour tables (so the same filtered bytes mean the same pixels).
  [[nodiscard]] bool same_format(const RawImage& other) const noexcept {
    return width == other.width && height == other.height && color == other.color && depth == other.depth &&
           palette == other.palette && key == other.key;
  }
};

// Every pixel as straight RGBA, 8 or 16 bits a sample. Exactly one of the two planes is filled.
struct Pixels {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  bool sixteen = false;
  std::vector<std::uint8_t> rgba8;
  std::vector<std::uint16_t> rgba16;

  [[nodiscard]] std::size_t count() const noexcept { return static_cast<std::size_t>(width) * height; }
};

struct Chunk {
  enum class Place : std::uint8_t { BeforePlte, BeforeIdat, AfterIdat };
  std::array<char, 4> type{};
  Bytes data;
  Place place = Place::BeforeIdat;

  [[nodiscard]] std::string name() const { return std::string(type.data(), 4); }
  [[nodiscard]] bool is(const char* other) const noexcept {
    return type[0] == other[0] && type[1] == other[1] && type[2] == other[2] && type[3] == other[3];
  }
};

}  // namespace zendrel_core::pngopt
