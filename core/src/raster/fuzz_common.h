#pragma once
// Shared body of the decoder fuzz targets: decode, check what came back, and push small results through the
// encoders and transforms so they see decoded data of every kind too.

#include <cstdint>
#include <cstdlib>

#include "raster/raster.h"

namespace zendrel_core::raster {

inline void fuzz_decoder(Codec codec, const std::uint8_t* data, std::size_t size) {
  const ByteView bytes(data, size);
  TiffTags tags;
  if (codec == Codec::Tiff) {
    tags = read_tiff_tags(bytes).value_or(TiffTags{});
    (void)tiff_has_second_directory(bytes);
    (void)tiff_decode_is_lossless(bytes);
  }
  auto image = decode_as(bytes, codec);
  if (!image) return;
  const std::uint64_t expected = static_cast<std::uint64_t>(image->width) * image->height * pixel_bytes(image->kind);
  if (image->width == 0 || image->height == 0 || image->pixels.size() != expected || expected > decoded_limit_bytes)
    std::abort();
  if (expected > (1u << 20)) return;
  const CancelFlag never = CancelFlag::never();
  (void)encode_png(*image, never);
  (void)encode_tiff(*image, TiffEncodeOptions{TiffCompression::Deflate, 1, true, tags}, never);
  (void)encode_bmp(*image, never);
  (void)orient(*image, 6, never);
  if (auto rgba = convert(*image, PixelKind::RGBA8, never)) {
    (void)encode_ico(*rgba, never);
    (void)resize(*rgba, image->width / 3 + 1, image->height / 2 + 1, decoded_limit_bytes, never);
  }
}

}  // namespace zendrel_core::raster
