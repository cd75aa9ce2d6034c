#pragma once
// Writing PNG files: the header, palette and transparency chunks of a stored raster, the image data, and the
// ancillary chunks kept, each where the format wants it.

#include <cstdint>
#include <span>
#include <vector>

#include "pipelines/png/pngopt/image.h"

namespace zendrel_core::pngopt {

void append_chunk(Bytes& out, const char* type, std::span<const std::uint8_t> data);

// The PLTE and tRNS chunk bytes the image needs (0 for formats without them), for size comparisons.
[[nodiscard]] std::size_t table_chunk_bytes(const RawImage& image);

[[nodiscard]] Bytes write_png(const RawImage& image, std::span<const std::uint8_t> zlib_data,
                              const std::vector<Chunk>& ancillary);

}  // namespace zendrel_core::pngopt
