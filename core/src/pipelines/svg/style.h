#pragma once
// Presentation properties: tidying values, and dropping declarations that cannot change what is drawn
// because the element would compute the same value without them.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zendrel_core::pipelines::svg {

using Declarations = std::vector<std::pair<std::string, std::string>>;

// "a:b; c:d" as name/value pairs, or nothing when the text holds anything beyond plain declarations
// (comments, !important, unbalanced quotes or brackets).
[[nodiscard]] std::optional<Declarations> parse_style(std::string_view text);

[[nodiscard]] std::string write_style(const Declarations& declarations);

// The shortest form of a property's value with the same meaning ("#FFFFFF" -> "#fff", "1.0000" -> "1").
[[nodiscard]] std::string tidy_value(std::string_view property, std::string_view value);

// Whether a property may be written as an attribute of the same name (SVG 1.1 presentation attributes).
[[nodiscard]] bool is_presentation_attribute(std::string_view property);

// Computed values of inherited properties along the tree; a property missing from the map is not known.
class Inheritance {
 public:
  // The document's initial values.
  static Inheritance initial();
  static Inheritance unknown() { return Inheritance{}; }

  // Whether declaring `value` for `property` on an element in this context changes nothing.
  [[nodiscard]] bool redundant(std::string_view property, std::string_view value) const;

  // The context for the element's children after it declared `value`.
  void declare(std::string_view property, std::string_view value);

 private:
  std::map<std::string, std::string, std::less<>> m_values;
};

}  // namespace zendrel_core::pipelines::svg
