#pragma once
// The colour quantiser: 8-bit RGB pixels to a palette of 1..256 colours and one index per pixel.
//
// A Wu box-cut seeds the palette; mini-batch k-means in Oklab refines it (sample at most 262,144 pixels,
// batches of 4,096, random seed 0); pixels are then mapped to their nearest entry, with Floyd-Steinberg error
// diffusion when 0 < dithering <= 1. Everything runs on the calling thread and the result depends on the input
// only: the same pixels and options give the same bytes. When the image has no more distinct colours than
// asked, the palette is exactly those colours and no pixel changes.

#include <cstdint>
#include <span>
#include <vector>

#include "util/cancel_flag.h"
#include "util/result.h"

namespace zendrel_core::pipelines::quantizer {

struct Quantized {
  std::vector<std::uint8_t> palette;  // n RGB triplets (3 × n bytes, sRGB), 1 <= n <= the requested size
  std::vector<std::uint8_t> indices;  // one palette index per pixel, row order
  std::uint32_t width = 0;
  std::uint32_t height = 0;

  [[nodiscard]] std::size_t colors() const noexcept { return palette.size() / 3; }
};

// `rgb` holds width × height pixels of three bytes, row order, no padding. `colors` is clamped to 1..256.
// `dithering` is the Floyd-Steinberg strength; any value outside (0, 1] (NaN included) means no dithering.
// Fails with InvalidInput when the buffer does not match the dimensions or width × height does not fit in 32
// bits, and with OutOfMemory when the working buffers cannot be allocated. `cancel` is looked at between the steps,
// every k-means batch and every few thousand pixels mapped; once raised, the call fails with cancelled_error().
[[nodiscard]] result<Quantized> quantize(std::span<const std::uint8_t> rgb, std::uint32_t width, std::uint32_t height,
                                         std::uint16_t colors, float dithering, const CancelFlag& cancel);

}  // namespace zendrel_core::pipelines::quantizer
