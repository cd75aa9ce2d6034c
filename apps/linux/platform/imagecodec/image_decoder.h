#pragma once
// Decodes every still image the platform route accepts, choosing the decoder by content: HEIF (libheif), AVIF
// (libavif), JPEG XL (libjxl), WebP (libwebp) and the engine's raster formats (PNG, JPEG, GIF, TIFF, BMP, ICO).
// Anything else, SVG included, is not decoded.
//
// Every decoder checks the sizes the file declares against the decoded limit before it allocates pixels. The
// result is 8-bit RGB(A) with the ICC profile; formats that carry their own transformations (HEIF, AVIF,
// JPEG XL) come back upright, while JPEG, PNG, TIFF and WebP report the EXIF/TIFF orientation they store.

#include <cstdint>
#include <optional>
#include <span>

#include "platform/imagecodec/decoded_image.h"

namespace zendrel::app {

[[nodiscard]] std::optional<DecodedImage> decodeImageBytes(std::span<const std::uint8_t> bytes);

// The EXIF orientation a decoder reports for a stored value: the value itself when it is 1..8, else 1.
[[nodiscard]] std::uint16_t orientationFromTag(std::optional<long> stored) noexcept;

}  // namespace zendrel::app
