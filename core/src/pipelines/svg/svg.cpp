#include "pipelines/svg/svg.h"

namespace zendrel_core::pipelines::svg {

Candidates candidates(std::span<const std::uint8_t>) { return std::vector<Candidate>{}; }

}  // namespace zendrel_core::pipelines::svg
