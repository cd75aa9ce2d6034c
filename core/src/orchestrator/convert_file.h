#pragma once
// The conversion path: a file decoded and written beside its source in another format, whatever its size.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "job/job.h"

namespace zendrel_core::orchestrator {

// `cancel` is looked at between the steps and inside the long ones (decoding, the turn and conversion of the pixels,
// each encoder, the PNG optimiser) and through the write, last right before its rename: once it is seen raised the
// result is cancelled(path) and nothing is written.
[[nodiscard]] FileResult convert_file(const std::string& path, std::span<const std::uint8_t> data,
                                      std::uint64_t size_read, Format source, Format target, std::uint8_t avif_quality,
                                      std::uint8_t avif_speed, const std::optional<SourceTimes>& times,
                                      const CancelFlag& cancel);

}  // namespace zendrel_core::orchestrator
