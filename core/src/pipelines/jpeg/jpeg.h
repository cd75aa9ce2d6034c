#pragma once
// The jpeg pipeline: candidate encodings of one file, in a fixed order (earlier wins ties).

#include <cstdint>
#include <optional>
#include <span>

#include "pipelines/candidate.h"
#include "raster/raster.h"

namespace zendrel_core::pipelines::jpeg {

// "jpegtran:optimize" and "jpegtran:progressive" (lossless re-codings of `working`), then, with `lossy`,
// "libjpeg-turbo:q<N>"; the metadata of `original` is put back into each by `metadata`'s policy. With
// `spare_cores` the encodings run side by side (same bytes). Every coding looks at `cancel` for each row of blocks
// or pixels it reads or writes; once it is seen raised the pipeline fails with cancelled_error().
[[nodiscard]] Candidates candidates(std::span<const std::uint8_t> working, std::span<const std::uint8_t> original,
                                    const std::optional<LossyOptions>& lossy, config::MetadataPolicy metadata,
                                    std::optional<std::uint16_t> keep_orientation, bool spare_cores,
                                    const CancelFlag& cancel);

// The lossy re-encode at `lossy.jpeg_quality` (lowered to 100; 0 is refused) and `lossy.jpeg_subsampling`,
// kept progressive when that is strictly smaller than the baseline form. cancelled_error() once `cancel` is seen
// raised.
[[nodiscard]] result<Candidate> reencode_lossy(std::span<const std::uint8_t> data, const LossyOptions& lossy,
                                               const CancelFlag& cancel);

// The decoded image turned for display by its EXIF orientation: 2 flip horizontal, 3 rotate 180°, 4 flip
// vertical, 5 transpose, 6 rotate 90° clockwise, 7 transverse, 8 rotate 270° clockwise; any other value gives the
// image back as it is. Fails only when memory for the turned copy cannot be had, or with cancelled_error() once
// `cancel` is seen raised.
[[nodiscard]] result<raster::Image> apply_orientation(raster::Image image, std::uint16_t orientation,
                                                      const CancelFlag& cancel);

}  // namespace zendrel_core::pipelines::jpeg
