#pragma once
// Hands a file's bytes to the pipeline of its detected format.

#include <cstdint>
#include <optional>
#include <span>

#include "config/config.h"
#include "pipelines/candidate.h"
#include "util/cancel_flag.h"

namespace zendrel_core::orchestrator {

struct PipelineInput {
  std::span<const std::uint8_t> working;   // the bytes to optimise (oriented or resized)
  std::span<const std::uint8_t> original;  // the bytes as read
  std::optional<LossyOptions> lossy;
  PngLosslessOpts png;
  config::MetadataPolicy metadata = config::MetadataPolicy::StripAll;
  std::optional<std::uint16_t> keep_orientation;
  // Other workers are idle (the batch's tail, or a batch smaller than the pool): the pipeline may spread this
  // file over more threads. Never changes the bytes.
  bool spare_cores = false;
};

// The candidates of the format's pipeline. AVIF, JPEG XL and BMP have no pipeline and give an empty list.
// HEIC, RAW and Unknown give nullopt: the format is not supported for optimisation. `cancel` is the batch's:
// every pipeline looks at it through its long steps and gives up with cancelled_error() (what it returns then is
// never written).
[[nodiscard]] std::optional<Candidates> run_pipeline(Format format, const PipelineInput& input,
                                                     const CancelFlag& cancel);

}  // namespace zendrel_core::orchestrator
