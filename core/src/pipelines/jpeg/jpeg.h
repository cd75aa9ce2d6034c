#pragma once
// The jpeg pipeline: candidate encodings of one file, in a fixed order (earlier wins ties).

#include <cstdint>
#include <optional>
#include <span>

#include "pipelines/candidate.h"

namespace zendrel_core::pipelines::jpeg {

[[nodiscard]] Candidates candidates(std::span<const std::uint8_t> working, std::span<const std::uint8_t> original, const std::optional<LossyOptions>& lossy, config::MetadataPolicy metadata, std::optional<std::uint16_t> keep_orientation);

}  // namespace zendrel_core::pipelines::jpeg
