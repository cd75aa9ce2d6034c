/*
 * Judges presentation properties as plain text: it splits a style into declarations, shortens
 * their values and decides whether a declaration can change what is drawn. Values are compared as
 * exact strings with tables kept in tidied form, so a value has to go through tidy_value() before
 * Inheritance or ineffective_on_shape() sees it: "#000000" would not match the table's "#000". The
 * only state is Inheritance's map of computed values, which declare() updates for an element's
 * children. A property absent from that map is unknown, and an unknown value leads to keeping the
 * declaration.
 */
#include "pipelines/svg/style.h"

#include <algorithm>
#include <array>

#include "pipelines/svg/numbers.h"

namespace zendrel_core::pipelines::svg {
namespace {

// The result is a view into the caller's text and lives no longer than it; text of white space
// alone gives an empty view.
std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

// Range tests give the same answer in any locale and stay defined for bytes above 0x7F, where char
// may be negative.
bool is_hex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// ASCII letters only ('F' is 70, 'f' is 102); the bytes of multi-byte characters pass unchanged.
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

bool is_colour_property(std::string_view p) {
  return p == "fill" || p == "stroke" || p == "stop-color" || p == "flood-color" || p == "lighting-color" ||
         p == "color" || p == "solid-color";
}

// Only properties that hold a single number or length. The list in stroke-dasharray is left out,
// so tidy_value() returns it as it came.
bool is_number_property(std::string_view p) {
  return p == "opacity" || p == "fill-opacity" || p == "stroke-opacity" || p == "stop-opacity" ||
         p == "flood-opacity" || p == "stroke-width" || p == "stroke-miterlimit" || p == "stroke-dashoffset";
}

// Inherited properties and their initial values, in tidied form.
constexpr std::array<std::pair<std::string_view, std::string_view>, 22> kInherited = {{
    {"fill", "#000"},           {"fill-opacity", "1"},        {"fill-rule", "nonzero"},   {"stroke", "none"},
    {"stroke-width", "1"},      {"stroke-opacity", "1"},      {"stroke-linecap", "butt"}, {"stroke-linejoin", "miter"},
    {"stroke-miterlimit", "4"}, {"stroke-dasharray", "none"}, {"stroke-dashoffset", "0"}, {"visibility", "visible"},
    {"clip-rule", "nonzero"},   {"font-style", "normal"},     {"font-variant", "normal"}, {"font-weight", "normal"},
    {"font-stretch", "normal"}, {"text-anchor", "start"},     {"marker-start", "none"},   {"marker-mid", "none"},
    {"marker-end", "none"},     {"letter-spacing", "normal"},
}};

// Properties that are not inherited: their initial value is what an element gets without a declaration.
constexpr std::array<std::pair<std::string_view, std::string_view>, 15> kNotInherited = {{
    {"opacity", "1"},
    {"stop-opacity", "1"},
    {"stop-color", "#000"},
    {"flood-opacity", "1"},
    {"clip-path", "none"},
    {"mask", "none"},
    {"filter", "none"},
    {"display", "inline"},
    {"mix-blend-mode", "normal"},
    {"isolation", "auto"},
    {"vector-effect", "none"},
    {"baseline-shift", "baseline"},
    {"enable-background", "accumulate"},
    {"solid-color", "#000"},
    {"solid-opacity", "1"},
}};

// Properties a basic shape without children never reads: they shape text, or they belong to filter primitives,
// light sources, gradient stops, solid colours, viewports and groups.
constexpr std::array<std::string_view, 49> kNotReadByShapes = {
    "font",
    "font-family",
    "font-size",
    "font-size-adjust",
    "font-stretch",
    "font-style",
    "font-variant",
    "font-variant-alternates",
    "font-variant-caps",
    "font-variant-east-asian",
    "font-variant-ligatures",
    "font-variant-numeric",
    "font-variant-position",
    "font-weight",
    "font-feature-settings",
    "font-kerning",
    "line-height",
    "letter-spacing",
    "word-spacing",
    "kerning",
    "text-anchor",
    "text-align",
    "text-align-last",
    "text-decoration",
    "text-decoration-color",
    "text-decoration-line",
    "text-decoration-style",
    "text-indent",
    "text-orientation",
    "text-transform",
    "white-space",
    "writing-mode",
    "direction",
    "unicode-bidi",
    "dominant-baseline",
    "alignment-baseline",
    "baseline-shift",
    "glyph-orientation-horizontal",
    "glyph-orientation-vertical",
    "inline-size",
    "shape-inside",
    "shape-padding",
    "shape-margin",
    "shape-subtract",
    "flood-color",
    "flood-opacity",
    "lighting-color",
    "stop-color",
    "stop-opacity",
};

// Read by shapes only through their stroke.
constexpr std::array<std::string_view, 6> kStrokeDetails = {"stroke-opacity",   "stroke-linecap",
                                                            "stroke-linejoin",  "stroke-miterlimit",
                                                            "stroke-dasharray", "stroke-dashoffset"};

// The properties of the text group above that size lengths with the font.
bool font_sized(std::string_view p) { return p == "font" || p.rfind("font-", 0) == 0; }

// False also for inherited properties the table does not list, such as color or font-size;
// Inheritance therefore never learns their values and known() gives nothing for them.
bool is_inherited(std::string_view property) {
  return std::any_of(kInherited.begin(), kInherited.end(), [&](const auto& entry) { return entry.first == property; });
}

}  // namespace

// One pass that cuts at each ';' outside quotes and brackets, so "fill:url(a;b);x:y" gives two
// declarations, not three. Repeated names are all kept, in their written order.
std::optional<Declarations> parse_style(std::string_view text) {
  Declarations out;
  std::size_t start = 0;
  char quote = 0;
  int depth = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    // A ';' is imagined after the last character, so the final declaration is stored by the same
    // branch as the others.
    const char c = i < text.size() ? text[i] : ';';
    if (quote != 0) {
      // A backslash could escape the closing quote, so the text is given up instead of being
      // decoded.
      if (c == '\\') return std::nullopt;
      if (c == quote) quote = 0;
      // Only an unclosed string is still open at the imagined ';'.
      if (i == text.size()) return std::nullopt;
      continue;
    }
    if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '(') {
      ++depth;
    } else if (c == ')') {
      // Checked at once, since the sum at the end cannot tell ")(" from a balanced pair.
      if (--depth < 0) return std::nullopt;
    } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
      return std::nullopt;
    } else if (c == '!') {
      // Priority changes which declaration wins, and a name/value pair has no place to hold it.
      return std::nullopt;
    } else if (c == ';' && depth == 0) {
      const std::string_view item = trim(text.substr(start, i - start));
      // Moves on before the test for an empty item, so "a:b;;c:d" skips the gap and goes on from
      // the right place.
      start = i + 1;
      if (item.empty()) continue;
      // The first colon divides name from value; later ones belong to the value, as in
      // "fill:url(data:x)".
      const auto colon = item.find(':');
      if (colon == std::string_view::npos) return std::nullopt;
      const std::string_view name = trim(item.substr(0, colon));
      const std::string_view value = trim(item.substr(colon + 1));
      if (name.empty() || value.empty()) return std::nullopt;
      out.emplace_back(std::string(name), std::string(value));
    }
  }
  // An open bracket hides the imagined ';' as well, so the last declaration was never stored and
  // returning the list would lose it.
  if (depth != 0) return std::nullopt;
  return out;
}

// Puts ';' between declarations only, with none at the end; an empty list gives an empty string.
// Nothing is escaped here.
std::string write_style(const Declarations& declarations) {
  std::string out;
  for (const auto& [name, value] : declarations) {
    if (!out.empty()) out += ';';
    out += name;
    out += ':';
    out += value;
  }
  return out;
}

// Expects a trimmed value, as the length tests are exact. Whatever it does not recognise comes
// back unchanged, so paints like "none" or "url(#a)" pass through the colour branch.
std::string tidy_value(std::string_view property, std::string_view value) {
  if (is_colour_property(property)) {
    if (value.size() == 7 && value[0] == '#' && std::all_of(value.begin() + 1, value.end(), is_hex)) {
      std::string v(value);
      std::transform(v.begin(), v.end(), v.begin(), lower);
      // Six digits shorten only when each pair repeats: "#FF0000" becomes "#f00", while "#ff0001"
      // keeps all six in lower case.
      if (v[1] == v[2] && v[3] == v[4] && v[5] == v[6]) return std::string{'#', v[1], v[3], v[5]};
      return v;
    }
    if (value.size() == 4 && value[0] == '#' && std::all_of(value.begin() + 1, value.end(), is_hex)) {
      std::string v(value);
      std::transform(v.begin(), v.end(), v.begin(), lower);
      return v;
    }
    // Besides being shorter, this makes "black" equal to the initial fill in kInherited, so
    // redundant() can recognise it.
    if (value == "black") return "#000";
    if (value == "white") return "#fff";
    return std::string(value);
  }
  if (is_number_property(property)) {
    // Keywords such as "inherit" are no length and fall through to the unchanged value.
    if (auto tidy = normalize_length(value)) {
      // A px length is a user-space length.
      if (property == "stroke-width" && tidy->size() > 2 && tidy->compare(tidy->size() - 2, 2, "px") == 0) {
        // "1px" becomes "1", which then equals the initial stroke-width in the table.
        tidy->resize(tidy->size() - 2);
      }
      return *tidy;
    }
  }
  return std::string(value);
}

// The shorthands "font" and "marker" and properties like mix-blend-mode are not in the list, so
// they can only stay in a style.
bool is_presentation_attribute(std::string_view p) {
  static constexpr std::array<std::string_view, 34> kNames = {"fill",
                                                              "fill-opacity",
                                                              "fill-rule",
                                                              "stroke",
                                                              "stroke-width",
                                                              "stroke-opacity",
                                                              "stroke-linecap",
                                                              "stroke-linejoin",
                                                              "stroke-miterlimit",
                                                              "stroke-dasharray",
                                                              "stroke-dashoffset",
                                                              "opacity",
                                                              "stop-color",
                                                              "stop-opacity",
                                                              "display",
                                                              "visibility",
                                                              "color",
                                                              "clip-rule",
                                                              "clip-path",
                                                              "mask",
                                                              "filter",
                                                              "font-size",
                                                              "font-family",
                                                              "font-weight",
                                                              "font-style",
                                                              "font-variant",
                                                              "font-stretch",
                                                              "text-anchor",
                                                              "flood-color",
                                                              "flood-opacity",
                                                              "marker-start",
                                                              "marker-mid",
                                                              "marker-end",
                                                              "letter-spacing"};
  return std::find(kNames.begin(), kNames.end(), p) != kNames.end();
}

// Looks for the unit directly after a digit or point: in "2em" the scan stops at index 1, with '2'
// before it. The bound is written as at + 1 < size so that an empty value does not wrap around.
bool uses_font_units(std::string_view value) {
  for (std::size_t at = 1; at + 1 < value.size(); ++at) {
    const char before = value[at - 1];
    if (!((before >= '0' && before <= '9') || before == '.')) continue;
    const std::string_view unit = value.substr(at, 2);
    if (unit == "em" || unit == "ex" || unit == "ch") return true;
  }
  return false;
}

bool inherited_as_is(std::string_view property, std::string_view value) {
  if (!is_inherited(property) || value == "inherit" || value.find('%') != std::string_view::npos ||
      uses_font_units(value)) {
    return false;
  }
  // Lowered first, because CSS keywords ignore case and "CurrentColor" has to be found too.
  std::string lowered(value);
  std::transform(lowered.begin(), lowered.end(), lowered.begin(), lower);
  return lowered.find("currentcolor") == std::string::npos;
}

// The tests run in order and the first that applies decides. Each needs positive knowledge: where
// `computed` gives nothing, the property counts as effective.
bool ineffective_on_shape(std::string_view shape, std::string_view property,
                          const std::function<std::optional<std::string>(std::string_view)>& computed,
                          bool font_units) {
  const auto is = [&](std::string_view p, std::string_view value) {
    const std::optional<std::string> v = computed(p);
    return v && *v == value;
  };
  // Markers are drawn on the vertices of paths, lines, polylines and polygons only.
  const bool takes_markers = shape != "rect" && shape != "circle" && shape != "ellipse";
  const auto no_markers = [&] {
    if (!takes_markers) return true;
    for (std::string_view p : {"marker-start", "marker-mid", "marker-end"}) {
      const std::optional<std::string> v = computed(p);
      // A known marker-start, marker-mid or marker-end decides for itself; the shorthand is asked
      // only where that one is unknown.
      if (!(v ? *v == "none" : is("marker", "none"))) return false;
    }
    return true;
  };
  if (property == "marker" || property == "marker-start" || property == "marker-mid" || property == "marker-end") {
    return !takes_markers;
  }
  // Only a mitred corner has a limit.
  if (property == "stroke-miterlimit" && (is("stroke-linejoin", "round") || is("stroke-linejoin", "bevel"))) {
    return true;
  }
  // The mitre limit is in this list too, so one that survived the corner test above still goes
  // when there is no stroke.
  if (std::find(kStrokeDetails.begin(), kStrokeDetails.end(), property) != kStrokeDetails.end()) {
    return is("stroke", "none");
  }
  // A marker's units may be the stroke's width, stroked or not.
  if (property == "stroke-width") return is("stroke", "none") && no_markers();
  // A rectangle, circle, ellipse or line never crosses itself: either rule fills it the same.
  if ((property == "fill-rule" || property == "clip-rule") && (!takes_markers || shape == "line")) return true;
  // clip-rule is not included: a path used as a clip has its outline read whatever its fill.
  if (property == "fill-opacity" || property == "fill-rule") return is("fill", "none");

  if (property == "color") {
    // It reaches the picture only through currentColor in the shape's own paint.
    for (std::string_view p : {"fill", "stroke"}) {
      std::optional<std::string> v = computed(p);
      // An unknown or inherited paint may turn out to be currentColor, so the colour has to stay.
      if (!v || *v == "inherit") return false;
      std::transform(v->begin(), v->end(), v->begin(), lower);
      if (v->find("currentcolor") != std::string::npos) return false;
    }
    return true;
  }
  if (property == "overflow" || property == "isolation" || property == "enable-background" ||
      property == "color-interpolation-filters" || property == "solid-color" || property == "solid-opacity") {
    return true;
  }
  if (std::find(kNotReadByShapes.begin(), kNotReadByShapes.end(), property) != kNotReadByShapes.end()) {
    // With a width of 2em, font-size:5px makes the shape 10 units wide, so font properties count
    // as read once such lengths occur.
    return !(font_units && font_sized(property));
  }
  return false;
}

Inheritance Inheritance::initial() {
  Inheritance out;
  for (const auto& [name, value] : kInherited) out.m_values.emplace(name, value);
  return out;
}

// A property from kNotInherited is measured against its initial value whatever the context, so
// opacity:1 is redundant anywhere. An inherited one is measured against the map, and one in
// neither place is never redundant.
bool Inheritance::redundant(std::string_view property, std::string_view value) const {
  for (const auto& [name, initial] : kNotInherited) {
    if (name == property) return value == initial;
  }
  const auto it = m_values.find(property);
  return it != m_values.end() && it->second == value;
}

std::optional<std::string> Inheritance::known(std::string_view property) const {
  const auto it = m_values.find(property);
  if (it == m_values.end()) return std::nullopt;
  return it->second;
}

// Ask redundant() about an element before declaring on the same object: afterwards the value just
// stored would match itself.
void Inheritance::declare(std::string_view property, std::string_view value) {
  if (!is_inherited(property)) return;
  // Keywords that refer elsewhere leave the computed value unknown to us.
  if (value == "inherit" || value == "currentColor" || value == "currentcolor" ||
      value.find('(') != std::string_view::npos) {
    // Keeping the old entry would be wrong: a stale "#000" would make a child's fill:#000 look
    // redundant below a parent filled with currentColor.
    m_values.erase(std::string(property));
    return;
  }
  m_values.insert_or_assign(std::string(property), std::string(value));
}

}  // namespace zendrel_core::pipelines::svg
