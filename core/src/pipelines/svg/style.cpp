#include "pipelines/svg/style.h"

#include <algorithm>
#include <array>

#include "pipelines/svg/numbers.h"

namespace zendrel_core::pipelines::svg {
namespace {

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

bool is_hex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

bool is_colour_property(std::string_view p) {
  return p == "fill" || p == "stroke" || p == "stop-color" || p == "flood-color" || p == "lighting-color" ||
         p == "color";
}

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
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kNotInherited = {{
    {"opacity", "1"},
    {"stop-opacity", "1"},
    {"stop-color", "#000"},
    {"flood-opacity", "1"},
    {"clip-path", "none"},
    {"mask", "none"},
    {"filter", "none"},
    {"display", "inline"},
}};

}  // namespace

std::optional<Declarations> parse_style(std::string_view text) {
  Declarations out;
  std::size_t start = 0;
  char quote = 0;
  int depth = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    const char c = i < text.size() ? text[i] : ';';
    if (quote != 0) {
      if (c == '\\') return std::nullopt;
      if (c == quote) quote = 0;
      if (i == text.size()) return std::nullopt;
      continue;
    }
    if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '(') {
      ++depth;
    } else if (c == ')') {
      if (--depth < 0) return std::nullopt;
    } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
      return std::nullopt;
    } else if (c == '!') {
      return std::nullopt;
    } else if (c == ';' && depth == 0) {
      const std::string_view item = trim(text.substr(start, i - start));
      start = i + 1;
      if (item.empty()) continue;
      const auto colon = item.find(':');
      if (colon == std::string_view::npos) return std::nullopt;
      const std::string_view name = trim(item.substr(0, colon));
      const std::string_view value = trim(item.substr(colon + 1));
      if (name.empty() || value.empty()) return std::nullopt;
      out.emplace_back(std::string(name), std::string(value));
    }
  }
  if (depth != 0) return std::nullopt;
  return out;
}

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

std::string tidy_value(std::string_view property, std::string_view value) {
  if (is_colour_property(property)) {
    if (value.size() == 7 && value[0] == '#' && std::all_of(value.begin() + 1, value.end(), is_hex)) {
      std::string v(value);
      std::transform(v.begin(), v.end(), v.begin(), lower);
      if (v[1] == v[2] && v[3] == v[4] && v[5] == v[6]) return std::string{'#', v[1], v[3], v[5]};
      return v;
    }
    if (value.size() == 4 && value[0] == '#' && std::all_of(value.begin() + 1, value.end(), is_hex)) {
      std::string v(value);
      std::transform(v.begin(), v.end(), v.begin(), lower);
      return v;
    }
    if (value == "black") return "#000";
    if (value == "white") return "#fff";
    return std::string(value);
  }
  if (is_number_property(property)) {
    if (auto tidy = normalize_length(value)) {
      // A px length is a user-space length.
      if (property == "stroke-width" && tidy->size() > 2 && tidy->compare(tidy->size() - 2, 2, "px") == 0) {
        tidy->resize(tidy->size() - 2);
      }
      return *tidy;
    }
  }
  return std::string(value);
}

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

Inheritance Inheritance::initial() {
  Inheritance out;
  for (const auto& [name, value] : kInherited) out.m_values.emplace(name, value);
  return out;
}

bool Inheritance::redundant(std::string_view property, std::string_view value) const {
  for (const auto& [name, initial] : kNotInherited) {
    if (name == property) return value == initial;
  }
  const auto it = m_values.find(property);
  return it != m_values.end() && it->second == value;
}

void Inheritance::declare(std::string_view property, std::string_view value) {
  const bool inherited =
      std::any_of(kInherited.begin(), kInherited.end(), [&](const auto& entry) { return entry.first == property; });
  if (!inherited) return;
  // Keywords that refer elsewhere leave the computed value unknown to us.
  if (value == "inherit" || value == "currentColor" || value == "currentcolor" ||
      value.find('(') != std::string_view::npos) {
    m_values.erase(std::string(property));
    return;
  }
  m_values.insert_or_assign(std::string(property), std::string(value));
}

}  // namespace zendrel_core::pipelines::svg
