#pragma once
// Evaluation: which reductions and filter strategies a preset tries, the parallel trials, the final encoding
// and the lossless check.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "pipelines/png/pngopt/filters.h"
#include "pipelines/png/pngopt/pngopt.h"
#include "pipelines/png/pngopt/reduce.h"
#include "pipelines/png/pngopt/run_control.h"

namespace zendrel_core::pngopt {

struct Plan {
  ReduceOptions reduce;
  std::vector<FilterStrategy> filters;  // empty: one filter chosen by rule, no trials
  int trial_level = 5;
  std::size_t finalists = 1;  // best trials re-encoded at level 12
};

[[nodiscard]] Plan plan_for(std::uint8_t preset, std::size_t raw_bytes);

// What tests may see and change inside a run of optimize().
struct Hooks {
  // May alter the chosen raster before it is encoded: lets tests prove that a result which no longer matches the
  // source is refused.
  std::function<void(RawImage&)> before_encode;
  // Called as each compression starts (RunControl): lets tests count how much work a cancelled run did.
  std::function<void(std::optional<int> helper)> compressing;
};
[[nodiscard]] result<Bytes> optimize_with_hooks(std::span<const std::uint8_t> png, const Options& options,
                                                const CancelFlag& cancel, const Hooks& hooks);

}  // namespace zendrel_core::pngopt
