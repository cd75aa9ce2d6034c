#pragma once
// Deflate back-ends for the image data: libdeflate (levels 1-12) and Zopfli. Each thread keeps its own
// libdeflate compressor per level (setting one up costs more than compressing an icon), so concurrent trials
// never share one.

#include <cstdint>
#include <span>

#include "pipelines/png/pngopt/image.h"
#include "pipelines/png/pngopt/run_control.h"

namespace zendrel_core::pngopt {

// A zlib stream of data at a libdeflate level (1 to 12). Empty on allocation failure.
[[nodiscard]] Bytes deflate_zlib(std::span<const std::uint8_t> data, int level);

// The size deflate_zlib would return, compressing into scratch (grown as needed); 0 on allocation failure.
[[nodiscard]] std::size_t deflate_size(std::span<const std::uint8_t> data, int level, Bytes& scratch);

// A zlib stream of data by Zopfli with the given number of iterations, the same bytes as ZopfliCompress gives.
// The data goes through Zopfli's own blocks of ZOPFLI_MASTER_BLOCK_SIZE bytes one by one; each is a compression
// of `control`'s, and a raised flag between two of them ends the stream unfinished: empty then.
[[nodiscard]] Bytes zopfli_zlib(std::span<const std::uint8_t> data, int iterations, const RunControl& control = {});

}  // namespace zendrel_core::pngopt
