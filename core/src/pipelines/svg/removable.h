#pragma once
// What of a document can be left out because nothing can ever draw it.
//
// Definitions are drawn only where something refers to them by id, in this document or in another one that names
// this file (<use href="icons.svg#home"/>, fill="url(icons.svg#brand)"). So what carries an id is this file's
// interface and stays, unless it is a paint server or an effect (gradient, pattern, filter, clip path, mask,
// marker) of a document that draws: such a document is a picture, not a library, and what its own picture does not
// refer to is an editor's leftover. A document that draws nothing of its own (a sprite sheet, a symbol library)
// keeps every element that carries an id. What carries no id and holds nothing that does can be named by nobody.

#include <set>

#include <pugixml.hpp>

#include "util/cancel_flag.h"

namespace zendrel_core::pipelines::svg {

// The elements (pugixml's internal objects) to leave out, each with everything under it. Nothing in documents
// that can refer by other means than attributes (style sheets, scripts, animation timing). Empty once `cancel`
// was seen raised (the caller looks at it again).
[[nodiscard]] std::set<const void*> removable_elements(const pugi::xml_node& root, const CancelFlag& cancel);

}  // namespace zendrel_core::pipelines::svg
