#pragma once
// Deflate back-ends for the image data: libdeflate (levels 1-12) and Zopfli. Each call uses its own
// compressor, so calls may run in parallel.

#include <cstdint>
#include <span>

#include "pipelines/png/pngopt/image.h"

namespace zendrel_core::pngopt {

// A zlib stream of data at a libdeflate level (1 to 12). Empty on allocation failure.
[[nodiscard]] Bytes deflate_zlib(std::span<const std::uint8_t> data, int level);

// A zlib stream of data by Zopfli with the given number of iterations.
[[nodiscard]] Bytes zopfli_zlib(std::span<const std::uint8_t> data, int iterations);

}  // namespace zendrel_core::pngopt
