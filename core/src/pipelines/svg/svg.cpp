#include "pipelines/svg/svg.h"

namespace zendrel_core::pipelines::svg {

Candidates candidates(std::span<const std::uint8_t> working) {
  std::vector<Candidate> list;
  if (auto text = normalize(working)) list.push_back({"svgnorm", Bytes(text->begin(), text->end())});
  return list;
}

}  // namespace zendrel_core::pipelines::svg
