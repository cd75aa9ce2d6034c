#pragma once
// Qualified names of the parsed tree, read the same way by every pass: a prefix, a local name, whether an
// element carries an id other documents can name, and what makes a document change while it is shown.

#include <pugixml.hpp>

#include <string_view>

namespace zendrel_core::pipelines::svg {

inline constexpr std::string_view kSvgNamespace = "http://www.w3.org/2000/svg";

inline std::string_view prefix_of(std::string_view qualified) {
  const auto colon = qualified.find(':');
  return colon == std::string_view::npos ? std::string_view{} : qualified.substr(0, colon);
}

inline std::string_view local_of(std::string_view qualified) {
  const auto colon = qualified.find(':');
  return colon == std::string_view::npos ? qualified : qualified.substr(colon + 1);
}

inline bool carries_id(const pugi::xml_node& node) { return node.attribute("id") || node.attribute("xml:id"); }

// Elements and attributes that may change any property of any element while the document is shown, and refer to
// elements by means no attribute scan sees.
inline bool is_script_or_animation(std::string_view local) {
  return local == "script" || local == "set" || local == "animate" || local == "animateMotion" ||
         local == "animateTransform" || local == "animateColor";
}

inline bool is_event_handler(std::string_view attribute) { return attribute.rfind("on", 0) == 0; }

}  // namespace zendrel_core::pipelines::svg
