#pragma once
// The lossless check: a written PNG is decoded by an independent decoder (libspng) and compared pixel by pixel
// with the source's canonical pixels.

#include <cstdint>
#include <span>

#include "pipelines/png/pngopt/image.h"
#include "util/result.h"

namespace zendrel_core::pngopt {

// Succeeds when png decodes to exactly expected; with ignore_transparent_colors the colour of pixels whose alpha
// is 0 may differ.
[[nodiscard]] status verify_pixels(std::span<const std::uint8_t> png, const Pixels& expected,
                                   bool ignore_transparent_colors);

}  // namespace zendrel_core::pngopt
