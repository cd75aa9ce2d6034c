#pragma once
// The webp pipeline: candidate encodings of one file, in a fixed order (earlier wins ties).

#include <cstdint>
#include <optional>
#include <span>

#include "pipelines/candidate.h"

namespace zendrel_core::pipelines::webp {

[[nodiscard]] Candidates candidates(std::span<const std::uint8_t> working, const std::optional<LossyOptions>& lossy);

}  // namespace zendrel_core::pipelines::webp
