#pragma once
// The svg pipeline: candidate encodings of one file, in a fixed order (earlier wins ties).
//
// The document is parsed (no DTD, no entities, nothing linked is ever opened) and written back on one line:
// comments, processing instructions, metadata and drawing programs' bookkeeping dropped, white space between
// elements dropped, numbers in geometry and transforms at 8 decimals. Text stays text and linked images stay
// links, so the picture is the same.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "pipelines/candidate.h"
#include "util/cancel_flag.h"

namespace zendrel_core::pipelines::svg {

// The normalised document, or nothing when it is refused: not well-formed XML, entity declarations or
// references beyond the predefined ones, more than one root element, or a root that is not <svg>. Nothing too
// once `cancel` is seen raised: every pass over the document looks at it every few thousand nodes.
[[nodiscard]] std::optional<std::string> normalize(std::span<const std::uint8_t> data, const CancelFlag& cancel);

// One candidate, "svgnorm", or none when the document is refused. Never an error but cancelled_error(), once
// `cancel` is seen raised.
[[nodiscard]] Candidates candidates(std::span<const std::uint8_t> working, const CancelFlag& cancel);

}  // namespace zendrel_core::pipelines::svg
