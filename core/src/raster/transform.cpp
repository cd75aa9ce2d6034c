// Flips and rotations. Pixels are moved as opaque units of pixel_bytes(kind), so every kind is handled alike.

#include <algorithm>
#include <cstring>
#include <new>

#include "raster/internal.h"
#include "raster/raster.h"

namespace zendrel_core::raster {
namespace {

// Builds an image of the given size where each destination pixel (x, y) comes from source(x, y). Looks at `cancel`
// every few rows: a quarter turn of a photograph goes through memory in the worst order there is.
template <typename SourceOf>
result<Image> remap(const Image& image, bool swap_sides, const CancelFlag& cancel, SourceOf source_of) {
  const std::uint32_t width = swap_sides ? image.height : image.width;
  const std::uint32_t height = swap_sides ? image.width : image.height;
  auto made = detail::reserved_image(width, height, image.kind, UINT64_MAX);
  if (!made) return made;
  made->premultiplied = image.premultiplied;
  const std::size_t px = pixel_bytes(image.kind);
  status filled = detail::fill_rows(*made, cancel, [&](std::uint32_t y, std::uint8_t* out) {
    for (std::uint32_t x = 0; x < width; ++x) {
      const auto [sx, sy] = source_of(x, y);
      std::memcpy(out + x * px, image.row(sy) + static_cast<std::size_t>(sx) * px, px);
    }
  });
  if (!filled) return filled.error();
  return made;
}

struct Point {
  std::uint32_t x, y;
};

result<Image> flip_horizontal(const Image& image, const CancelFlag& cancel) {
  const std::uint32_t w = image.width;
  return remap(image, false, cancel, [w](std::uint32_t x, std::uint32_t y) { return Point{w - 1 - x, y}; });
}

result<Image> flip_vertical(const Image& image, const CancelFlag& cancel) {
  auto made = detail::reserved_image(image.width, image.height, image.kind, UINT64_MAX);
  if (!made) return made;
  made->premultiplied = image.premultiplied;
  status filled = detail::fill_rows(*made, cancel, [&](std::uint32_t y, std::uint8_t* out) {
    std::memcpy(out, image.row(image.height - 1 - y), image.row_bytes());
  });
  if (!filled) return filled.error();
  return made;
}

result<Image> rotate180(const Image& image, const CancelFlag& cancel) {
  const std::uint32_t w = image.width, h = image.height;
  return remap(image, false, cancel, [w, h](std::uint32_t x, std::uint32_t y) { return Point{w - 1 - x, h - 1 - y}; });
}

result<Image> rotate90(const Image& image, const CancelFlag& cancel) {
  const std::uint32_t h = image.height;
  return remap(image, true, cancel, [h](std::uint32_t x, std::uint32_t y) { return Point{y, h - 1 - x}; });
}

result<Image> rotate270(const Image& image, const CancelFlag& cancel) {
  const std::uint32_t w = image.width;
  return remap(image, true, cancel, [w](std::uint32_t x, std::uint32_t y) { return Point{w - 1 - y, x}; });
}

result<Image> transpose(const Image& image, const CancelFlag& cancel) {
  return remap(image, true, cancel, [](std::uint32_t x, std::uint32_t y) { return Point{y, x}; });
}

result<Image> transverse(const Image& image, const CancelFlag& cancel) {
  const std::uint32_t w = image.width, h = image.height;
  return remap(image, true, cancel, [w, h](std::uint32_t x, std::uint32_t y) { return Point{w - 1 - y, h - 1 - x}; });
}

}  // namespace

// The turns on their own belong to the platform codecs' short work, which has no batch flag.
result<Image> flip_horizontal(const Image& image) { return flip_horizontal(image, CancelFlag::never()); }
result<Image> flip_vertical(const Image& image) { return flip_vertical(image, CancelFlag::never()); }
result<Image> rotate90(const Image& image) { return rotate90(image, CancelFlag::never()); }
result<Image> rotate180(const Image& image) { return rotate180(image, CancelFlag::never()); }
result<Image> rotate270(const Image& image) { return rotate270(image, CancelFlag::never()); }
result<Image> transpose(const Image& image) { return transpose(image, CancelFlag::never()); }
result<Image> transverse(const Image& image) { return transverse(image, CancelFlag::never()); }

result<Image> orient(const Image& image, std::uint16_t orientation, const CancelFlag& cancel) {
  switch (orientation) {
    case 2: return flip_horizontal(image, cancel);
    case 3: return rotate180(image, cancel);
    case 4: return flip_vertical(image, cancel);
    case 5: return transpose(image, cancel);
    case 6: return rotate90(image, cancel);
    case 7: return transverse(image, cancel);
    case 8: return rotate270(image, cancel);
    default: try { return Image(image);
      } catch (const std::bad_alloc&) {
        return detail::out_of_memory();
      }
  }
}

result<Bytes> flatten_on_white(std::span<const std::uint8_t> rgba, const CancelFlag& cancel) {
  // Pixels between two looks at the flag: a band of rows of the widest photograph.
  constexpr std::size_t pixels_between_looks = std::size_t{1} << 18;
  const std::size_t count = rgba.size() / 4;
  Bytes rgb;
  try {
    rgb.reserve(count * 3);
  } catch (const std::bad_alloc&) {
    return detail::out_of_memory();
  }
  for (std::size_t i = 0; i < count; ++i) {
    if (i % pixels_between_looks == 0) {
      if (cancel.raised()) return cancelled_error();
      rgb.resize(std::min(count, i + pixels_between_looks) * 3);  // within the reserved capacity
    }
    const unsigned a = rgba[i * 4 + 3];
    for (std::size_t c = 0; c < 3; ++c) {
      rgb[i * 3 + c] = static_cast<std::uint8_t>((rgba[i * 4 + c] * a + (255 - a) * 255 + 127) / 255);
    }
  }
  return rgb;
}

Bytes flatten_on_white(std::span<const std::uint8_t> rgba) {
  auto rgb = flatten_on_white(rgba, CancelFlag::never());
  if (!rgb) throw std::bad_alloc();  // the only failure a flag never raised leaves, as a plain allocation gives it
  return std::move(rgb).value();
}

}  // namespace zendrel_core::raster
