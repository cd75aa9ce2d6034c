#pragma once
// The tiff pipeline: candidate encodings of one file, in a fixed order (earlier wins ties).

#include <cstdint>
#include <optional>
#include <span>

#include "pipelines/candidate.h"
#include "raster/raster.h"

namespace zendrel_core::pipelines::tiff {

// One candidate, "tiff:deflate", for a single-page TIFF whose pixels decode without loss to a kind we
// rewrite; none for a multi-page file, another kind or a lossy decode. Errors: "could not decode TIFF: {}", "TIFF
// encode failed: {}"; cancelled_error() once `cancel` is seen raised (a large image is decoded and encoded where a
// cancel need not wait for it).
[[nodiscard]] Candidates candidates(std::span<const std::uint8_t> working, const CancelFlag& cancel);

// True when libtiff opens the bytes and the first directory links to a second one.
[[nodiscard]] bool is_multipage(std::span<const std::uint8_t> bytes);

// The image as a Deflate (level 9) TIFF with horizontal prediction, carrying `tags`; nullopt for gray+alpha
// and float kinds. `cancel` is looked at before every strip.
[[nodiscard]] result<std::optional<Bytes>> encode_deflate(const raster::Image& image, const raster::TiffTags& tags,
                                                          const CancelFlag& cancel);

}  // namespace zendrel_core::pipelines::tiff
