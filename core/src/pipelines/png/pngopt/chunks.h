#pragma once
// Ancillary chunks: the chunk rule, what a kept ICC profile allows, and the chunks whose meaning depends on the
// storage format (bKGD, sBIT, hIST), carried over to a reduced format or dropped where they cannot be.

#include <vector>

#include "pipelines/png/pngopt/image.h"
#include "pipelines/png/pngopt/pngopt.h"

namespace zendrel_core::pngopt {

[[nodiscard]] std::vector<Chunk> apply_chunk_rule(std::vector<Chunk> chunks, ChunkRule rule);

// The colour space an iCCP profile declares; a grey image may not carry an RGB profile, nor a colour image a
// grey one.
enum class IccSpace { None, Gray, Rgb, Other };
[[nodiscard]] IccSpace icc_space(const std::vector<Chunk>& chunks);

// The chunks as they must be written beside target, a re-encoding of source's pixels.
[[nodiscard]] std::vector<Chunk> adapt_chunks(const std::vector<Chunk>& chunks, const RawImage& source,
                                              const RawImage& target);

}  // namespace zendrel_core::pngopt
