#include "pipelines/ico/ico.h"

namespace zendrel_core::pipelines::ico {

Candidates candidates(std::span<const std::uint8_t>) { return std::vector<Candidate>{}; }

}  // namespace zendrel_core::pipelines::ico
