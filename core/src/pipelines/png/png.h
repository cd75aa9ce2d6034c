#pragma once
// The png pipeline: candidate encodings of one file, in a fixed order (earlier wins ties).

#include <cstdint>
#include <optional>
#include <span>

#include "pipelines/candidate.h"

namespace zendrel_core::pipelines::png {

[[nodiscard]] Candidates candidates(std::span<const std::uint8_t> working, std::span<const std::uint8_t> original, const std::optional<LossyOptions>& lossy, const PngLosslessOpts& options);

}  // namespace zendrel_core::pipelines::png
