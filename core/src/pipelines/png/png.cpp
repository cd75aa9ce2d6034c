#include "pipelines/png/png.h"

namespace zendrel_core::pipelines::png {

Candidates candidates(std::span<const std::uint8_t>, std::span<const std::uint8_t>, const std::optional<LossyOptions>&, const PngLosslessOpts&) { return std::vector<Candidate>{}; }

}  // namespace zendrel_core::pipelines::png
