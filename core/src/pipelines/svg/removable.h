#pragma once
// What of a document can be left out because nothing can ever draw it.
//
// Definitions are drawn only where something refers to them by id, in this document or in another one that names
// this file (<use href="icons.svg#home"/>, fill="url(icons.svg#brand)"). So what carries an id is this file's
// interface and stays, unless it is a paint server or an effect (gradient, pattern, filter, clip path, mask,
// marker) of a document that draws: such a document is a picture, not a library, and what its own picture does not
// refer to is an editor's leftover. A document that draws nothing of its own (a sprite sheet, a symbol library)
// keeps every element that carries an id. What carries no id and holds nothing that does can be named by nobody.
// A drawing's gradient that repeats a sibling exactly is left out too, its references pointed at the sibling.

#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include <pugixml.hpp>

#include "util/cancel_flag.h"

namespace zendrel_core::pipelines::svg {

using Redirects = std::unordered_map<std::string, std::string>;

struct Removal {
  std::set<const void*> elements;  // pugixml's internal objects, each left out with everything under it
  // A gradient that repeats an earlier sibling exactly goes; references to its name (a key) are written to the
  // sibling's name instead.
  Redirects redirects;
};

// What to leave out. Nothing in documents that can refer by other means than attributes (style sheets, scripts,
// event handlers, animation timing). Empty once `cancel` was seen raised (the caller looks at it again).
[[nodiscard]] Removal removable_elements(const pugi::xml_node& root, const CancelFlag& cancel);

// The value of the attribute `name` with its references to redirected names pointing where `redirects` says.
[[nodiscard]] std::string redirected(std::string_view name, std::string_view value, const Redirects& redirects);

}  // namespace zendrel_core::pipelines::svg
