#include "pipelines/tiff/tiff.h"

namespace zendrel_core::pipelines::tiff {

Candidates candidates(std::span<const std::uint8_t>) { return std::vector<Candidate>{}; }

}  // namespace zendrel_core::pipelines::tiff
