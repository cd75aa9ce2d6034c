#pragma once
// The jpeg pipeline: candidate encodings of one file, in a fixed order (earlier wins ties).

#include <cstdint>
#include <optional>
#include <span>

#include "pipelines/candidate.h"

namespace zendrel_core::pipelines::jpeg {

// "jpegtran:optimize" and "jpegtran:progressive" (lossless re-codings of `working`), then, with `lossy`,
// "libjpeg-turbo:q<N>"; the metadata of `original` is put back into each by `metadata`'s policy.
[[nodiscard]] Candidates candidates(std::span<const std::uint8_t> working, std::span<const std::uint8_t> original,
                                    const std::optional<LossyOptions>& lossy, config::MetadataPolicy metadata,
                                    std::optional<std::uint16_t> keep_orientation);

// The lossy re-encode at `lossy.jpeg_quality` (lowered to 100; 0 is refused) and `lossy.jpeg_subsampling`,
// kept progressive when that is strictly smaller than the baseline form.
[[nodiscard]] result<Candidate> reencode_lossy(std::span<const std::uint8_t> data, const LossyOptions& lossy);

}  // namespace zendrel_core::pipelines::jpeg
