#pragma once
// The XML 1.0 well-formedness rules the parser does not enforce itself: the text decodes in its encoding and
// holds only XML characters (raw or referenced), names are XML names, attribute values hold no '<', text holds
// no "]]>" and none stands outside the root, comments hold no "--", the XML declaration is well-formed and first,
// and there is at most one document type, before the root element. Every '&' starts a reference, and one to an
// entity other than the five predefined ones needs a document type to declare it.

#include <cstdint>
#include <span>
#include <string>

#include <pugixml.hpp>

namespace zendrel_core::pipelines::svg {

struct WellFormedness {
  enum class Verdict {
    WellFormed,
    // The text does not decode in the encoding the parser read it in, and the document declares another one
    // (windows-1252, say), which browsers read and the parser does not: nothing can be said about it.
    EncodingNotRead,
    NotWellFormed,
  };
  Verdict verdict = Verdict::WellFormed;
  std::string problem;  // what breaks the rules, for NotWellFormed ("'--' inside a comment")
};

// `encoding` is the one the parser read `data` in (its parse result's); the document must have parsed.
[[nodiscard]] WellFormedness well_formed(std::span<const std::uint8_t> data, pugi::xml_encoding encoding);

}  // namespace zendrel_core::pipelines::svg
