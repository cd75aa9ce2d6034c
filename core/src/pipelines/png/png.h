#pragma once
// The png pipeline: candidate encodings of one file, in a fixed order (earlier wins ties): "pngopt", the
// lossless optimiser's result, then, with lossy options, "quantizer+pngopt", a palette-quantised version
// optimised the same way.

#include <cstdint>
#include <optional>
#include <span>

#include "pipelines/candidate.h"
#include "pipelines/quantizer/quantizer.h"
#include "util/cancel_flag.h"

namespace zendrel_core::pipelines::png {

// A raised `cancel` stops the optimiser runs early; the pipeline then fails with cancelled_error().
[[nodiscard]] Candidates candidates(std::span<const std::uint8_t> working, std::span<const std::uint8_t> original,
                                    const std::optional<LossyOptions>& lossy, const PngLosslessOpts& options,
                                    const CancelFlag& cancel);

// True when an acTL chunk comes before the first IDAT.
[[nodiscard]] bool is_animated(std::span<const std::uint8_t> png);

// One run of the lossless optimiser with the chunk rule the options imply; "pngopt failed: {}" on failure.
[[nodiscard]] result<Bytes> optimize_lossless(std::span<const std::uint8_t> png, const PngLosslessOpts& options,
                                              const CancelFlag& cancel);

// 8-bit RGB pixels (width × height × 3 bytes) to a palette of at most `colors` entries (clamped to 1..256) and
// one index per pixel; Floyd-Steinberg at `dithering` only when 0 < dithering <= 1.
[[nodiscard]] result<quantizer::Quantized> quantize_rgb(std::span<const std::uint8_t> rgb, std::uint32_t width,
                                                        std::uint32_t height, std::uint16_t colors, float dithering,
                                                        const CancelFlag& cancel);

// An 8-bit indexed, non-interlaced PNG: PLTE from `palette` (RGB triplets), tRNS from `transparency` when given.
[[nodiscard]] result<Bytes> encode_indexed(std::uint32_t width, std::uint32_t height,
                                           std::span<const std::uint8_t> palette,
                                           std::optional<std::span<const std::uint8_t>> transparency,
                                           std::span<const std::uint8_t> indices);

// `png` with the original's colour chunks inserted after IHDR, unless the metadata policy is KeepAll or the strip
// policy is All (then `png` unchanged).
[[nodiscard]] Bytes restore_color_chunks(std::span<const std::uint8_t> png, std::span<const std::uint8_t> original,
                                         config::StripPolicy strip, config::MetadataPolicy metadata);

}  // namespace zendrel_core::pipelines::png
