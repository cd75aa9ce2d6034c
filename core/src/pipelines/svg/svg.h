#pragma once
// The svg pipeline: candidate encodings of one file, in a fixed order (earlier wins ties).

#include <cstdint>
#include <optional>
#include <span>

#include "pipelines/candidate.h"

namespace zendrel_core::pipelines::svg {

[[nodiscard]] Candidates candidates(std::span<const std::uint8_t> working);

}  // namespace zendrel_core::pipelines::svg
