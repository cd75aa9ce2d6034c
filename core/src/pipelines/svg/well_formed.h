#pragma once
// The XML 1.0 well-formedness rules the parser does not enforce itself: the text decodes in its encoding and
// holds only XML characters (raw or referenced), names are XML names, attribute values hold no '<', text holds
// no "]]>", comments no "--", the XML declaration is well-formed and first, and there is at most one document
// type, before the root element.

#include <cstdint>
#include <span>

#include <pugixml.hpp>

namespace zendrel_core::pipelines::svg {

// `encoding` is the one the parser read `data` in (its parse result's); the document must have parsed.
[[nodiscard]] bool well_formed(std::span<const std::uint8_t> data, pugi::xml_encoding encoding);

}  // namespace zendrel_core::pipelines::svg
