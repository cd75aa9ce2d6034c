#pragma once
// Reading PNG files: the chunk walk with CRC checks, the header rules, inflating and unfiltering the image data
// (interlaced images are de-interlaced), and the conversion of a stored raster to canonical RGBA.

#include <cstdint>
#include <span>
#include <vector>

#include "pipelines/png/pngopt/image.h"
#include "util/cancel_flag.h"
#include "util/result.h"

namespace zendrel_core::pngopt {

struct Decoded {
  RawImage image;
  bool interlaced = false;
  std::vector<Chunk> ancillary;  // in file order, animation chunks left out
  Bytes idat;                    // the original zlib stream, all IDAT chunks joined
};

// Both fail with cancelled_error() once `cancel` is seen raised: decode() inflates a large image where a cancel
// need not wait for it (thread_pool/abandonable.h), to_pixels() looks every few dozen rows.
[[nodiscard]] result<Decoded> decode(std::span<const std::uint8_t> png, const CancelFlag& cancel);

// Canonical RGBA of a stored raster: 16-bit only when some sample needs the full 16 bits.
[[nodiscard]] result<Pixels> to_pixels(const RawImage& image, const CancelFlag& cancel);

// Reverses the PNG filters in place: filtered holds height rows of (1 + row_bytes) bytes; the result is packed
// rows without filter bytes. False on an unknown filter type.
[[nodiscard]] bool unfilter(std::span<const std::uint8_t> filtered, std::size_t row_bytes, std::size_t stride,
                            std::uint32_t height, std::uint8_t* out);

}  // namespace zendrel_core::pngopt
