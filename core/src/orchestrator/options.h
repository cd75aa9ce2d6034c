#pragma once
// Per-file options built from the job's profile for the format pipelines.

#include <optional>

#include "config/config.h"
#include "pipelines/candidate.h"

namespace zendrel_core::orchestrator {

// The lossy settings for a file of `format`, present only for JPEG, PNG, GIF and WebP with their lossy switch on.
[[nodiscard]] std::optional<LossyOptions> lossy_options(const config::FormatSettings& formats, Format format);

[[nodiscard]] PngLosslessOpts png_lossless_opts(const config::FormatSettings& formats, config::MetadataPolicy metadata);

// The optimiser preset of a level: Zero..Six give 0..6, Max gives 6.
[[nodiscard]] std::uint8_t preset_of(config::OptLevel level);

}  // namespace zendrel_core::orchestrator
