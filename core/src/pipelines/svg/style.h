#pragma once
// Presentation properties: tidying values, and dropping declarations that cannot change what is drawn
// because the element would compute the same value without them.

#include <functional>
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

// Whether `property` changes nothing on a basic shape (path, rect, circle, ellipse, line, polyline, polygon)
// that has no children to pass it on to, whatever the shape inherits: the stroke's details where it has no
// stroke, the fill's where it has no fill, markers where none can be drawn, text and filter properties.
// `computed` gives the shape's value of a property where known (its own declaration, else a known inherited
// value); `font_units` says whether the shape's values use lengths relative to its font (em, ex, ch).
[[nodiscard]] bool ineffective_on_shape(std::string_view shape, std::string_view property,
                                        const std::function<std::optional<std::string>(std::string_view)>& computed,
                                        bool font_units);

// Whether the property is inherited and the value one that children compute alike wherever it is declared
// (nothing relative to the declaring element: no inherit, currentColor, percentage or font-relative length), so
// the declaration may stand on their parent instead.
[[nodiscard]] bool inherited_as_is(std::string_view property, std::string_view value);

// Whether a value holds a length relative to the font ("2em", ".5ex", "3ch").
[[nodiscard]] bool uses_font_units(std::string_view value);

// Computed values of inherited properties along the tree; a property missing from the map is not known.
class Inheritance {
 public:
  // The document's initial values.
  static Inheritance initial();
  static Inheritance unknown() { return Inheritance{}; }

  // Whether declaring `value` for `property` on an element in this context changes nothing.
  [[nodiscard]] bool redundant(std::string_view property, std::string_view value) const;

  // The value an element inherits for `property`, where known.
  [[nodiscard]] std::optional<std::string> known(std::string_view property) const;

  // The context for the element's children after it declared `value`.
  void declare(std::string_view property, std::string_view value);

 private:
  std::map<std::string, std::string, std::less<>> m_values;
};

}  // namespace zendrel_core::pipelines::svg
