#include "pipelines/webp/webp.h"

namespace zendrel_core::pipelines::webp {

Candidates candidates(std::span<const std::uint8_t>, const std::optional<LossyOptions>&) { return std::vector<Candidate>{}; }

}  // namespace zendrel_core::pipelines::webp
