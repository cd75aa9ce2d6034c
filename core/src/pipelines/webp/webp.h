#pragma once
// The webp pipeline: candidate encodings of one file, in a fixed order (earlier wins ties).

#include <cstdint>
#include <optional>
#include <span>

#include "pipelines/candidate.h"

namespace zendrel_core::pipelines::webp {

// The class of a file by its RIFF chunks.
enum class WebpKind { Lossless, Lossy, Animated, NotWebp };

[[nodiscard]] WebpKind analyze(std::span<const std::uint8_t> bytes);

// "libwebp:lossless" for lossless still files, then, with `lossy`, "libwebp:lossy:q<N>". Animated and non-WebP
// files, and lossy files without `lossy`, give no candidate. Candidates carry the source's ICC profile.
[[nodiscard]] Candidates candidates(std::span<const std::uint8_t> working, const std::optional<LossyOptions>& lossy);

}  // namespace zendrel_core::pipelines::webp
