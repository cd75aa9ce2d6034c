#pragma once
// The resize step: bounds an image to the profile's box, keeping its aspect ratio, and encodes it again in
// its own format. It never fails a file: anything it cannot do gives no result.

#include <cstdint>
#include <optional>
#include <span>

#include "config/config.h"
#include "pipelines/candidate.h"
#include "raster/raster.h"

namespace zendrel_core::orchestrator {

// A raised `cancel` (looked at while decoding, resampling and encoding) gives no result; the road then finds the
// flag raised itself.
[[nodiscard]] std::optional<Bytes> maybe_resize(std::span<const std::uint8_t> data, Format format,
                                                const config::ResizeSettings& resize,
                                                std::optional<std::uint16_t> keep_orientation,
                                                const CancelFlag& cancel);

// The image encoded again in `format` (JPEG as 8-bit RGB at quality 95 without chroma subsampling; PNG, TIFF and
// BMP in the image's own pixel kind); nothing for other formats, a kind the encoder cannot write, or an error.
[[nodiscard]] std::optional<Bytes> encode_resized(const raster::Image& image, Format format, const CancelFlag& cancel);

// The fitted size of width × height in max_w × max_h (halves round away from zero, at least 1).
struct FittedSize {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  bool operator==(const FittedSize&) const = default;
};
[[nodiscard]] FittedSize fit_size(std::uint32_t width, std::uint32_t height, std::uint32_t max_w, std::uint32_t max_h);

}  // namespace zendrel_core::orchestrator
