#pragma once
// The ico pipeline: candidate encodings of one file, in a fixed order (earlier wins ties).

#include <cstdint>
#include <optional>
#include <span>

#include "pipelines/candidate.h"
#include "util/cancel_flag.h"

namespace zendrel_core::pipelines::ico {

// "ico:reencode", the one image of a single-image icon written again as a one-entry icon holding a PNG; none for
// an icon with several images. A large image is decoded where a cancel need not wait for it, and the encoder looks
// at `cancel` as it goes: once it is seen raised the pipeline fails with cancelled_error().
[[nodiscard]] Candidates candidates(std::span<const std::uint8_t> working, const CancelFlag& cancel);

}  // namespace zendrel_core::pipelines::ico
