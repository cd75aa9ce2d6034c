#include "pipelines/jpeg/jpeg.h"

namespace zendrel_core::pipelines::jpeg {

Candidates candidates(std::span<const std::uint8_t>, std::span<const std::uint8_t>, const std::optional<LossyOptions>&, config::MetadataPolicy, std::optional<std::uint16_t>) { return std::vector<Candidate>{}; }

}  // namespace zendrel_core::pipelines::jpeg
