#pragma once
// The svg pipeline: candidate encodings of one file, in a fixed order (earlier wins ties).
//
// The document is parsed (no DTD, no entities, nothing linked is ever opened) and written back on one line:
// comments, processing instructions, metadata and drawing programs' bookkeeping dropped, white space between
// elements dropped, numbers in geometry and transforms at 8 decimals. Text stays text and linked images stay
// links, so the picture is the same. What other documents can draw by name stays, with every property it declares
// that it may read there (removable.h says which elements those are), so documents that use this one draw the
// same too.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "pipelines/candidate.h"
#include "util/cancel_flag.h"

namespace zendrel_core::pipelines::svg {

// The normalised document, or nothing for a well-formed document that is left alone: entity declarations or
// references beyond the predefined ones, a root that is not <svg>, or text in an encoding the parser does not
// read. Errors: "could not decode SVG: {}" for a document that is not well-formed XML (cut short, say, by a
// writer still at work); cancelled_error() once `cancel` is seen raised (every pass over the document looks at it
// every few thousand nodes).
[[nodiscard]] result<std::optional<std::string>> normalize(std::span<const std::uint8_t> data,
                                                           const CancelFlag& cancel);

// One candidate, "svgnorm", or none when the document is left alone; the errors of normalize().
[[nodiscard]] Candidates candidates(std::span<const std::uint8_t> working, const CancelFlag& cancel);

}  // namespace zendrel_core::pipelines::svg
