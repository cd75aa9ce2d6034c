#pragma once
// Pieces the raster layer's codecs share; not part of its interface.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <string>

#include "raster/raster.h"

namespace zendrel_core::raster::detail {

// The pixel-buffer size of a width x height image of `kind`, or an error when it exceeds `limit`.
[[nodiscard]] result<std::uint64_t> checked_size(std::uint64_t width, std::uint64_t height, PixelKind kind,
                                                 std::uint64_t limit);

// Rows of pixels copied, converted or turned between two looks at the cancel flag: well under a millisecond on the
// widest photograph, and none at all on an icon.
inline constexpr std::uint32_t rows_between_looks = 64;

[[nodiscard]] inline Error out_of_memory() { return make_error("out of memory", ErrorKind::OutOfMemory); }

// An image of the given size whose pixel buffer is reserved but still empty, for fill_rows; an error when it would
// exceed `limit` or memory runs out.
[[nodiscard]] result<Image> reserved_image(std::uint32_t width, std::uint32_t height, PixelKind kind,
                                           std::uint64_t limit);

// Fills a reserved_image row by row from the top, `fill_row(y, row)` writing row y. The buffer grows a band of
// rows at a time, so the pages of a photograph are touched (and zeroed) between two looks at `cancel`, not all
// before the first; a raised flag gives cancelled_error().
template <typename FillRow>
[[nodiscard]] status fill_rows(Image& image, const CancelFlag& cancel, FillRow fill_row) {
  const std::size_t row_bytes = image.row_bytes();
  for (std::uint32_t y = 0; y < image.height; ++y) {
    if (y % rows_between_looks == 0) {
      if (cancel.raised()) return cancelled_error();
      const std::uint32_t band_end = y + std::min(rows_between_looks, image.height - y);
      image.pixels.resize(row_bytes * band_end);  // within the reserved capacity: nothing moves, nothing throws
    }
    fill_row(y, image.row(y));
  }
  return {};
}
[[nodiscard]] inline Error invalid(std::string message) {
  return make_error(std::move(message), ErrorKind::InvalidData);
}
[[nodiscard]] inline Error unsupported_kind(const char* codec, PixelKind kind) {
  return make_error(std::string(codec) + " cannot store " + kind_name(kind) + " pixels", ErrorKind::Unsupported);
}

[[nodiscard]] inline std::uint16_t le16(const std::uint8_t* p) noexcept {
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
[[nodiscard]] inline std::uint32_t le32(const std::uint8_t* p) noexcept {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
inline void put16(Bytes& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}
inline void put32(Bytes& out, std::uint32_t v) {
  put16(out, static_cast<std::uint16_t>(v));
  put16(out, static_cast<std::uint16_t>(v >> 16));
}

[[nodiscard]] result<Image> decode_png(ByteView bytes, std::uint64_t limit);
[[nodiscard]] result<Image> decode_jpeg(ByteView bytes, std::uint64_t limit);
[[nodiscard]] result<Image> decode_gif(ByteView bytes, std::uint64_t limit);
[[nodiscard]] result<Image> decode_tiff(ByteView bytes, std::uint64_t limit);
[[nodiscard]] result<Image> decode_bmp(ByteView bytes, std::uint64_t limit);
[[nodiscard]] result<Image> decode_ico(ByteView bytes, std::uint64_t limit);

}  // namespace zendrel_core::raster::detail
