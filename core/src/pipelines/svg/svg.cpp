/*
 * Offers the normaliser's text as the pipeline's only candidate; its errors pass through
 * unchanged, and a document left alone gives an empty list.
 */
#include "pipelines/svg/svg.h"

namespace zendrel_core::pipelines::svg {

Candidates candidates(std::span<const std::uint8_t> working, const CancelFlag& cancel) {
  std::vector<Candidate> list;
  auto text = normalize(working, cancel);
  if (!text.ok()) return std::move(text).error();
  if (cancel.raised()) return cancelled_error();
  if (*text) list.push_back({"svgnorm", Bytes((*text)->begin(), (*text)->end())});
  return list;
}

}  // namespace zendrel_core::pipelines::svg
