// The SVG normaliser: parse, drop what cannot affect the picture, write everything else back on one line.

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <cstring>
#include <new>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "pipelines/svg/names.h"
#include "pipelines/svg/numbers.h"
#include "pipelines/svg/removable.h"
#include "pipelines/svg/style.h"
#include "pipelines/svg/svg.h"
#include "pipelines/svg/well_formed.h"

namespace zendrel_core::pipelines::svg {
namespace {

// Namespaces of drawing programs' own bookkeeping and of document metadata: nothing in them is drawn.
bool is_editor_namespace(std::string_view uri) {
  static constexpr std::array<std::string_view, 10> kExact = {
      "http://www.inkscape.org/namespaces/inkscape",
      "http://sodipodi.sourceforge.net/DTD/sodipodi-0.dtd",
      "http://inkscape.sourceforge.net/DTD/sodipodi-0.dtd",
      "http://www.bohemiancoding.com/sketch/ns",
      "http://www.serif.com/",
      "http://www.vector.evaxdesign.sk",
      "http://purl.org/dc/elements/1.1/",
      "http://creativecommons.org/ns#",
      "http://web.resource.org/cc/",
      "http://www.w3.org/1999/02/22-rdf-syntax-ns#",
  };
  if (std::find(kExact.begin(), kExact.end(), uri) != kExact.end()) return true;
  return uri.rfind("http://ns.adobe.com/", 0) == 0 || uri.rfind("&ns_", 0) == 0;
}

// Entity references other than the five predefined ones and character references need a DTD to mean
// anything; a document that has them (or declares entities) is left alone.
bool has_foreign_entities(std::span<const std::uint8_t> data) {
  const std::string_view text(reinterpret_cast<const char*>(data.data()), data.size());
  if (text.find("<!ENTITY") != std::string_view::npos) return true;
  for (std::size_t at = text.find('&'); at != std::string_view::npos; at = text.find('&', at + 1)) {
    const std::string_view rest = text.substr(at + 1, 12);
    const auto end = rest.find(';');
    if (end == std::string_view::npos) return true;
    const std::string_view name = rest.substr(0, end);
    if (name == "lt" || name == "gt" || name == "amp" || name == "apos" || name == "quot") continue;
    if (name.size() >= 2 && name[0] == '#') {
      const bool hex = name[1] == 'x';
      const std::string_view digits = name.substr(hex ? 2 : 1);
      const bool ok = !digits.empty() && std::all_of(digits.begin(), digits.end(), [&](char c) {
        return (c >= '0' && c <= '9') || (hex && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')));
      });
      if (ok) continue;
    }
    return true;
  }
  return false;
}

void escape_attribute(std::string& out, std::string_view value) {
  for (char c : value) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '"': out += "&quot;"; break;
      case '\n': out += "&#10;"; break;
      case '\r': out += "&#13;"; break;
      case '\t': out += "&#9;"; break;
      default: out += c;
    }
  }
}

void escape_text(std::string& out, std::string_view value) {
  for (char c : value) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '\n': out += "&#10;"; break;
      case '\r': out += "&#13;"; break;
      default: out += c;
    }
  }
}

bool is_blank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
}

// Text under the default xml:space rule: a run of white space that holds a space or a tab reads as one space
// in every renderer; a run of line breaks alone is kept as one line break (some renderers drop it, others read
// a space).
std::string collapse_text(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') {
      out += c;
      ++i;
      continue;
    }
    bool spacing = false;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) {
      spacing = spacing || text[i] == ' ' || text[i] == '\t';
      ++i;
    }
    out += spacing ? ' ' : '\n';
  }
  return out;
}

// Style sheet text: white space runs become one space and comments go, outside strings.
std::string collapse_css(std::string_view css) {
  std::string out;
  out.reserve(css.size());
  char quote = 0;
  for (std::size_t i = 0; i < css.size(); ++i) {
    const char c = css[i];
    if (quote != 0) {
      out += c;
      if (c == '\\' && i + 1 < css.size()) {
        out += css[++i];
      } else if (c == quote) {
        quote = 0;
      }
      continue;
    }
    if (c == '"' || c == '\'') {
      quote = c;
      out += c;
    } else if (c == '/' && i + 1 < css.size() && css[i + 1] == '*') {
      const auto end = css.find("*/", i + 2);
      if (end == std::string_view::npos) return std::string(css);  // unterminated: leave it to the renderer
      i = end + 1;
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f') {
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else {
      out += c;
    }
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  if (!out.empty() && out.front() == ' ') out.erase(0, 1);
  return out;
}

enum class TextMode { Drop, Collapse, Css, Exact };

struct Binding {
  std::string prefix;  // empty: the default namespace
  std::string uri;
  std::size_t depth;
};

// Nodes visited between two looks at the cancel flag: a few milliseconds of work in the slowest pass.
constexpr std::size_t kNodesBetweenLooks = 2048;

class Normalizer {
 public:
  explicit Normalizer(const CancelFlag& cancel) : m_cancel(cancel) {}

  // Both passes walk the same tree the same way; the first only learns which namespace prefixes stay in use.
  // Nothing once the cancel flag was seen raised.
  std::optional<std::string> run(const pugi::xml_node& root) {
    walk(root, false);
    if (m_failed) return std::nullopt;
    walk(root, true);
    if (m_failed) return std::nullopt;
    return std::move(m_out);
  }

 private:
  struct Entry {
    pugi::xml_node node;
    bool closing;
    std::size_t depth;
  };

  std::string_view resolve(std::string_view prefix) const {
    for (auto it = m_bindings.rbegin(); it != m_bindings.rend(); ++it) {
      if (it->prefix == prefix) return it->uri;
    }
    if (prefix == "xml") return "http://www.w3.org/XML/1998/namespace";
    return {};
  }

  void walk(const pugi::xml_node& root, bool writing) {
    m_bindings.clear();
    m_preserve.clear();
    m_modes.clear();
    m_contexts.clear();
    m_out.clear();
    std::vector<Entry> stack;
    stack.push_back({root, false, 0});
    std::size_t visited = 0;
    while (!stack.empty()) {
      if (++visited % kNodesBetweenLooks == 0 && m_cancel.raised()) {
        m_failed = true;
        return;
      }
      const Entry entry = stack.back();
      stack.pop_back();
      if (entry.closing) {
        close_element(entry, writing);
        continue;
      }
      const pugi::xml_node node = entry.node;
      switch (node.type()) {
        case pugi::node_element: {
          if (!open_element(node, entry.depth, writing)) break;
          stack.push_back({node, true, entry.depth});
          std::vector<pugi::xml_node> children;
          for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
            children.push_back(child);
          for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back({*it, false, entry.depth + 1});
          break;
        }
        case pugi::node_pcdata:
        case pugi::node_cdata:
          if (writing) write_text(node.value());
          break;
        case pugi::node_pi:
          // A linked style sheet changes the picture; every other instruction is for other programs.
          if (writing && std::strcmp(node.name(), "xml-stylesheet") == 0) {
            flush_start();
            m_out += "<?xml-stylesheet ";
            m_out += node.value();
            m_out += "?>";
          }
          break;
        default: break;
      }
    }
  }

  bool open_element(const pugi::xml_node& node, std::size_t depth, bool writing) {
    for (const pugi::xml_attribute& a : node.attributes()) {
      const std::string_view name = a.name();
      if (name == "xmlns") {
        m_bindings.push_back({"", a.value(), depth});
      } else if (name.rfind("xmlns:", 0) == 0) {
        m_bindings.push_back({std::string(name.substr(6)), a.value(), depth});
      }
    }
    const std::string_view qualified = node.name();
    const std::string_view uri = resolve(prefix_of(qualified));
    const std::string_view local = local_of(qualified);
    const bool is_svg = uri == kSvgNamespace;
    const bool drawn_nowhere = is_editor_namespace(uri) || (is_svg && local == "metadata");
    if ((drawn_nowhere && !holds_content_with_id(node)) || m_removal.elements.count(node.internal_object()) != 0) {
      pop_bindings(depth);
      return false;
    }
    if (!writing) {
      note_prefix(prefix_of(qualified));
      if (is_editor_namespace(uri)) m_kept_editor_namespaces.emplace(uri);
    }

    // How text below this element is written.
    const pugi::xml_attribute space = node.attribute("xml:space");
    m_preserve.push_back(space ? std::strcmp(space.value(), "preserve") == 0
                               : (!m_preserve.empty() && m_preserve.back()));
    TextMode mode = m_modes.empty() ? TextMode::Drop : m_modes.back();
    if (!is_svg) {
      mode = TextMode::Exact;
    } else if (local == "text" || local == "title" || local == "desc") {
      mode = TextMode::Collapse;
    } else if (local == "style") {
      mode = TextMode::Css;
    } else if (local == "script" || local == "foreignObject") {
      mode = TextMode::Exact;
    }
    m_modes.push_back(mode);

    std::vector<std::pair<std::string, std::string>> attributes;
    for (const pugi::xml_attribute& a : node.attributes()) {
      const std::string_view name = a.name();
      const std::string_view value = a.value();
      const bool declaration = name == "xmlns" || name.rfind("xmlns:", 0) == 0;
      if (declaration) {
        const std::string_view declared = name == "xmlns" ? std::string_view{} : name.substr(6);
        if (is_editor_namespace(value) && m_kept_editor_namespaces.count(value) == 0) continue;
        if (!declared.empty() && m_used_prefixes.count(std::string(declared)) == 0) continue;
      } else {
        const std::string_view prefix = prefix_of(name);
        if (!prefix.empty() && is_editor_namespace(resolve(prefix))) continue;
        if (!writing) note_prefix(prefix);
      }
      std::string kept = declaration ? std::string(value) : redirected(name, value, m_removal.redirects);
      if (is_svg && !declaration) {
        if (std::optional<std::string> tidy = normalize_attribute(local, name, kept)) kept = std::move(*tidy);
      }
      attributes.emplace_back(std::string(name), std::move(kept));
    }

    if (is_svg && local == "g" && !m_has_stylesheet && !m_dynamic) {
      // Declared once on the group, the children's declarations repeat what they inherit and go.
      if (const std::optional<Declarations> own = own_presentation(node)) {
        for (auto& shared : shared_by_children(node)) {
          if (std::none_of(own->begin(), own->end(), [&](const auto& d) { return d.first == shared.first; })) {
            attributes.emplace_back(std::move(shared.first), std::move(shared.second));
          }
        }
      }
    }

    // Presentation properties, from the style attribute and from attributes of the same names.
    Inheritance context = m_contexts.empty() ? Inheritance::initial() : m_contexts.back();
    if (is_svg && (local == "symbol" || carries_id(node))) {
      // Drawn where a <use> puts it, here or in another document, inheriting from there: nothing is known about
      // its context.
      context = Inheritance::unknown();
    }
    Inheritance children = context;
    if (is_svg) tidy_presentation(attributes, context, children, childless_shape(node, local) ? local : "");
    m_contexts.push_back(std::move(children));

    if (writing) {
      flush_start();
      m_out += '<';
      m_out += qualified;
      for (const auto& [name, value] : attributes) {
        m_out += ' ';
        m_out += name;
        m_out += "=\"";
        escape_attribute(m_out, value);
        m_out += '"';
      }
    }
    m_pending_close = writing;
    return true;
  }

  void close_element(const Entry& entry, bool writing) {
    if (writing) {
      if (m_pending_close) {
        m_out += "/>";
        m_pending_close = false;
      } else {
        m_out += "</";
        m_out += entry.node.name();
        m_out += '>';
      }
    }
    m_preserve.pop_back();
    m_modes.pop_back();
    m_contexts.pop_back();
    pop_bindings(entry.depth);
  }

  // An element's own presentation properties, tidied: its style's declarations, then attributes of other names.
  // Nothing when the style cannot be read.
  std::optional<Declarations> own_presentation(const pugi::xml_node& node) const {
    Declarations own;
    if (const pugi::xml_attribute style = node.attribute("style")) {
      std::optional<Declarations> declared = parse_style(redirected("style", style.value(), m_removal.redirects));
      if (!declared) return std::nullopt;
      for (const auto& declaration : *declared) {
        const std::string& name = declaration.first;
        // A later declaration of the same property wins.
        std::erase_if(own, [&](const auto& d) { return d.first == name; });
        own.emplace_back(name, tidy_value(name, declaration.second));
      }
    }
    for (const pugi::xml_attribute& a : node.attributes()) {
      const std::string_view name = a.name();
      if (!is_presentation_attribute(name)) continue;
      if (std::none_of(own.begin(), own.end(), [&](const auto& d) { return d.first == name; })) {
        own.emplace_back(std::string(name), tidy_value(name, redirected(name, a.value(), m_removal.redirects)));
      }
    }
    return own;
  }

  // Inherited properties every drawn child of a group declares alike, where at least two children lose their
  // declaration once the group declares it (a child with an id keeps its own: it may be drawn elsewhere).
  Declarations shared_by_children(const pugi::xml_node& group) const {
    std::optional<Declarations> shared;
    std::size_t losing = 0;
    for (pugi::xml_node child = group.first_child(); child; child = child.next_sibling()) {
      if (child.type() != pugi::node_element || m_removal.elements.count(child.internal_object()) != 0) continue;
      const std::string_view prefix = prefix_of(child.name());
      if (!prefix.empty()) {
        if (is_editor_namespace(resolve(prefix))) continue;  // not written
        return {};
      }
      const std::string_view local = local_of(child.name());
      if (local == "title" || local == "desc" || local == "metadata") continue;
      std::optional<Declarations> own = own_presentation(child);
      if (!own) return {};
      if (!shared) {
        shared = std::move(own);
        std::erase_if(*shared, [](const auto& d) { return !inherited_as_is(d.first, d.second); });
      } else {
        std::erase_if(*shared, [&](const auto& d) { return std::find(own->begin(), own->end(), d) == own->end(); });
      }
      if (shared->empty()) return {};
      if (!carries_id(child)) ++losing;
    }
    if (!shared || losing < 2) return {};
    return *shared;
  }

  // Basic shapes whose children (a title, a description) inherit nothing that is drawn.
  static bool childless_shape(const pugi::xml_node& node, std::string_view local) {
    static constexpr std::array<std::string_view, 7> kShapes = {"path", "rect",     "circle", "ellipse",
                                                                "line", "polyline", "polygon"};
    if (std::find(kShapes.begin(), kShapes.end(), local) == kShapes.end()) return false;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
      if (child.type() != pugi::node_element) continue;
      const std::string_view name = local_of(child.name());
      if (name != "title" && name != "desc") return false;
    }
    return true;
  }

  // Whether an element under `node` that is not an editor's own carries an id: a <use> draws such an element
  // even from inside metadata. A prefix declared on the way down resolves to nothing here, which keeps more.
  bool holds_content_with_id(const pugi::xml_node& node) const {
    std::vector<pugi::xml_node> stack;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) stack.push_back(child);
    while (!stack.empty()) {
      const pugi::xml_node element = stack.back();
      stack.pop_back();
      if (element.type() != pugi::node_element) continue;
      if (carries_id(element) && !is_editor_namespace(resolve(prefix_of(element.name())))) return true;
      for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) stack.push_back(child);
    }
    return false;
  }

  void pop_bindings(std::size_t depth) {
    while (!m_bindings.empty() && m_bindings.back().depth == depth) m_bindings.pop_back();
  }

  void note_prefix(std::string_view prefix) {
    if (!prefix.empty() && prefix != "xml") m_used_prefixes.emplace(prefix);
  }

  // The start tag stays open until we know whether the element has content.
  void flush_start() {
    if (m_pending_close) {
      m_out += '>';
      m_pending_close = false;
    }
  }

  void write_text(std::string_view value) {
    const bool preserve = !m_preserve.empty() && m_preserve.back();
    const TextMode mode = preserve ? TextMode::Exact : (m_modes.empty() ? TextMode::Drop : m_modes.back());
    std::string text;
    switch (mode) {
      case TextMode::Drop:
        // White space between elements means nothing; anything else is kept as the author wrote it.
        if (is_blank(value)) return;
        text = std::string(value);
        break;
      case TextMode::Collapse: text = collapse_text(value); break;
      case TextMode::Css:
        text = collapse_css(value);
        if (text.empty()) return;
        break;
      case TextMode::Exact: text = std::string(value); break;
    }
    flush_start();
    escape_text(m_out, text);
  }

  static std::optional<std::string> normalize_attribute(std::string_view element, std::string_view name,
                                                        std::string_view value) {
    if (name == "d" && (element == "path" || element == "glyph" || element == "missing-glyph")) {
      return normalize_path(value);
    }
    if (name == "points" && (element == "polyline" || element == "polygon")) return normalize_number_list(value);
    if (name == "viewBox") return normalize_number_list(value);
    if (name == "transform" || name == "gradientTransform" || name == "patternTransform") {
      return normalize_transform(value);
    }
    static constexpr std::array<std::string_view, 17> kLengths = {"x",  "y",  "x1",    "y1",     "x2",          "y2",
                                                                  "cx", "cy", "r",     "rx",     "ry",          "fx",
                                                                  "fy", "fr", "width", "height", "stroke-width"};
    if (std::find(kLengths.begin(), kLengths.end(), name) != kLengths.end()) return normalize_length(value);
    return std::nullopt;
  }

  // Tidies property values, drops declarations that change nothing, and writes short style attributes as
  // attributes. Without a style sheet in the document, an attribute and a style declaration of the same
  // property differ only in that the declaration wins.
  // `shape`: the element's name when it is a basic shape without children that inherit from it, else empty.
  void tidy_presentation(std::vector<std::pair<std::string, std::string>>& attributes, const Inheritance& context,
                         Inheritance& children, std::string_view shape) const {
    auto style_at =
        std::find_if(attributes.begin(), attributes.end(), [](const auto& a) { return a.first == "style"; });
    std::optional<Declarations> style;
    if (style_at != attributes.end()) {
      style = parse_style(style_at->second);
      if (!style) {
        // Declarations we cannot read may set anything.
        children = Inheritance::unknown();
        return;
      }
    }
    Declarations declared;
    if (style) {
      for (const auto& declaration : *style) {
        const std::string& name = declaration.first;
        if (name.rfind("-inkscape-", 0) == 0) continue;  // read by nothing but the editor
        std::string tidy = tidy_value(name, declaration.second);
        // A later declaration of the same property wins.
        declared.erase(std::remove_if(declared.begin(), declared.end(), [&](const auto& d) { return d.first == name; }),
                       declared.end());
        declared.emplace_back(name, std::move(tidy));
      }
      for (const auto& declaration : declared) {
        const std::string& name = declaration.first;
        attributes.erase(
            std::remove_if(attributes.begin(), attributes.end(), [&](const auto& a) { return a.first == name; }),
            attributes.end());
      }
    }
    for (auto& [name, value] : attributes) {
      if (is_presentation_attribute(name)) value = tidy_value(name, value);
    }
    if (m_has_stylesheet) {
      // Rules of the sheet sit between attributes and declarations: keep every declaration where it is.
      for (const auto& [name, value] : declared) children.declare(name, value);
      for (const auto& [name, value] : attributes) {
        if (is_presentation_attribute(name)) children.declare(name, value);
      }
      write_back_style(attributes, declared, false);
      return;
    }
    attributes.erase(std::remove_if(attributes.begin(), attributes.end(),
                                    [&](const auto& a) {
                                      return is_presentation_attribute(a.first) && context.redundant(a.first, a.second);
                                    }),
                     attributes.end());
    declared.erase(std::remove_if(declared.begin(), declared.end(),
                                  [&](const auto& d) { return context.redundant(d.first, d.second); }),
                   declared.end());
    if (!shape.empty() && !m_dynamic) drop_ineffective(shape, attributes, declared, context);
    for (const auto& [name, value] : attributes) {
      if (is_presentation_attribute(name)) children.declare(name, value);
    }
    for (const auto& [name, value] : declared) children.declare(name, value);
    write_back_style(attributes, declared, true);
  }

  // Declarations a childless shape never reads, whatever it inherits.
  static void drop_ineffective(std::string_view shape, std::vector<std::pair<std::string, std::string>>& attributes,
                               Declarations& declared, const Inheritance& context) {
    const auto computed = [&](std::string_view property) -> std::optional<std::string> {
      for (const auto& [name, value] : declared) {
        if (name == property) return value;
      }
      for (const auto& [name, value] : attributes) {
        if (name == property && is_presentation_attribute(name)) return value;
      }
      return context.known(property);
    };
    const bool font_units =
        std::any_of(attributes.begin(), attributes.end(), [](const auto& a) { return uses_font_units(a.second); });
    const auto ineffective = [&](std::string_view property) {
      return ineffective_on_shape(shape, property, computed, font_units);
    };
    // Decided on what the shape declares before any of it goes: one property's verdict may rest on another's.
    std::vector<bool> drop_attribute, drop_declaration;
    for (const auto& a : attributes)
      drop_attribute.push_back(is_presentation_attribute(a.first) && ineffective(a.first));
    for (const auto& d : declared) drop_declaration.push_back(ineffective(d.first));
    std::size_t at = 0;
    std::erase_if(attributes, [&](const auto&) { return drop_attribute[at++]; });
    at = 0;
    std::erase_if(declared, [&](const auto&) { return drop_declaration[at++]; });
  }

  static void write_back_style(std::vector<std::pair<std::string, std::string>>& attributes,
                               const Declarations& declared, bool may_move) {
    auto style_at =
        std::find_if(attributes.begin(), attributes.end(), [](const auto& a) { return a.first == "style"; });
    if (style_at == attributes.end()) return;
    const bool movable =
        may_move && declared.size() <= 3 &&
        std::all_of(declared.begin(), declared.end(), [](const auto& d) { return is_presentation_attribute(d.first); });
    if (declared.empty()) {
      attributes.erase(style_at);
    } else if (movable) {
      attributes.erase(style_at);
      for (const auto& d : declared) attributes.push_back(d);
    } else {
      style_at->second = write_style(declared);
    }
  }

  std::vector<Binding> m_bindings;
  std::vector<Inheritance> m_contexts;
  std::vector<bool> m_preserve;
  std::vector<TextMode> m_modes;
  std::set<std::string, std::less<>> m_used_prefixes;
  std::set<std::string, std::less<>> m_kept_editor_namespaces;  // of editor elements kept for what they hold
  std::string m_out;
  bool m_pending_close = false;
  bool m_failed = false;
  const CancelFlag& m_cancel;

 public:
  bool m_has_stylesheet = false;
  bool m_dynamic = false;  // scripts or animation may change any property of any element
  Removal m_removal;       // what nothing can draw, in this document or another one
};

Error not_well_formed(std::string problem) {
  return make_error("could not decode SVG: " + std::move(problem), ErrorKind::InvalidData);
}

// Whether the document stops before its root element ends: a file still being written, or a copy broken off. A
// complete one ends, trailing white space, comments and instructions aside, with the root's end tag (or "/>" for
// an empty root). The parser keeps the tree it had read when it failed.
bool ends_early(std::span<const std::uint8_t> data, const pugi::xml_document& document, pugi::xml_encoding encoding) {
  const pugi::xml_node root = document.document_element();
  if (!root) return true;
  if (encoding != pugi::encoding_utf8 && encoding != pugi::encoding_latin1) return false;
  std::string_view text(reinterpret_cast<const char*>(data.data()), data.size());
  const auto trim = [&] {
    const std::size_t last = text.find_last_not_of(" \t\r\n");
    text = last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
  };
  for (;;) {
    trim();
    std::size_t start = std::string_view::npos;
    if (text.ends_with("-->")) {
      start = text.rfind("<!--");
    } else if (text.ends_with("?>")) {
      start = text.rfind("<?");
    }
    if (start == std::string_view::npos) break;
    text = text.substr(0, start);
  }
  if (!root.first_child() && text.ends_with("/>")) return false;
  if (!text.ends_with('>')) return true;
  text.remove_suffix(1);
  trim();
  return !text.ends_with("</" + std::string(root.name()));
}

// The parser's complaint, or that the document is cut short.
std::string parse_problem(const pugi::xml_parse_result& parsed, std::span<const std::uint8_t> data,
                          const pugi::xml_document& document) {
  if (parsed.status == pugi::status_no_document_element) return "no root element";
  if (ends_early(data, document, parsed.encoding)) return "the document ends before it is complete";
  std::string text = parsed.description();
  if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z') text[0] = static_cast<char>(text[0] - 'A' + 'a');
  return text;
}

// The document's root when the document is one we write back: well-formed XML without entity declarations or
// references beyond the predefined ones, with one root element that is an SVG one (in the SVG namespace, or in
// none, which renderers take as SVG). A null node for a well-formed document we leave alone.
// Errors: "could not decode SVG: {}" for a document that is not well-formed XML (it opens in no renderer, and a
// file still being written looks like one); cancelled_error() once the cancel flag was seen raised.
result<pugi::xml_node> svg_root(pugi::xml_document& document, std::span<const std::uint8_t> data,
                                const CancelFlag& cancel) {
  if (cancel.raised()) return cancelled_error();
  const unsigned flags = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_wconv_attribute | pugi::parse_eol |
                         pugi::parse_ws_pcdata | pugi::parse_doctype | pugi::parse_pi;
  const pugi::xml_parse_result parsed = document.load_buffer(data.data(), data.size(), flags, pugi::encoding_auto);
  if (cancel.raised()) return cancelled_error();
  if (!parsed) return not_well_formed(parse_problem(parsed, data, document));
  WellFormedness checked = well_formed(data, parsed.encoding);
  if (cancel.raised()) return cancelled_error();
  if (checked.verdict == WellFormedness::Verdict::EncodingNotRead) return pugi::xml_node{};
  if (checked.verdict == WellFormedness::Verdict::NotWellFormed) return not_well_formed(std::move(checked.problem));
  if (has_foreign_entities(data)) return pugi::xml_node{};
  pugi::xml_node root;
  for (pugi::xml_node child = document.first_child(); child; child = child.next_sibling()) {
    // The byte scan above cannot see a declaration in a wide encoding; the parsed (UTF-8) document type can.
    if (child.type() == pugi::node_doctype && std::strstr(child.value(), "<!ENTITY") != nullptr) {
      return pugi::xml_node{};
    }
    if (child.type() == pugi::node_element) {
      if (root) return not_well_formed("more than one root element");
      root = child;
    } else if (child.type() == pugi::node_pcdata && !is_blank(child.value())) {
      return not_well_formed("text outside the root element");
    }
  }
  if (!root) return not_well_formed("no root element");
  if (std::strcmp(root.name(), "svg") != 0) return pugi::xml_node{};
  const pugi::xml_attribute root_namespace = root.attribute("xmlns");
  if (root_namespace && std::strcmp(root_namespace.value(), kSvgNamespace.data()) != 0) return pugi::xml_node{};
  return root;
}

result<std::optional<std::string>> normalize_checked(std::span<const std::uint8_t> data, const CancelFlag& cancel) {
  pugi::xml_document document;
  const auto root = svg_root(document, data, cancel);
  if (!root.ok()) return root.error();
  if (!*root) return std::optional<std::string>{};
  Normalizer normalizer(cancel);
  // A repeated attribute makes the document ill-formed for every other reader.
  std::vector<pugi::xml_node> stack{*root};
  std::vector<std::string_view> names;
  std::size_t visited = 0;
  while (!stack.empty()) {
    if (++visited % kNodesBetweenLooks == 0 && cancel.raised()) return cancelled_error();
    const pugi::xml_node node = stack.back();
    stack.pop_back();
    names.clear();
    for (const pugi::xml_attribute& a : node.attributes()) {
      names.emplace_back(a.name());
      if (is_event_handler(names.back())) normalizer.m_dynamic = true;
    }
    std::sort(names.begin(), names.end());
    if (std::adjacent_find(names.begin(), names.end()) != names.end()) {
      return not_well_formed("an attribute given twice on one element");
    }
    const std::string_view local = local_of(node.name());
    if (local == "style") normalizer.m_has_stylesheet = true;
    if (is_script_or_animation(local)) normalizer.m_dynamic = true;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
      if (child.type() == pugi::node_element) stack.push_back(child);
    }
  }

  normalizer.m_removal = removable_elements(*root, cancel);
  if (cancel.raised()) return cancelled_error();
  // Processing instructions before the root (a linked style sheet) are written first.
  std::string prolog;
  for (pugi::xml_node child = document.first_child(); child != *root; child = child.next_sibling()) {
    if (child.type() == pugi::node_pi && std::strcmp(child.name(), "xml-stylesheet") == 0) {
      normalizer.m_has_stylesheet = true;
      prolog += "<?xml-stylesheet ";
      prolog += child.value();
      prolog += "?>";
    }
  }
  std::optional<std::string> out = normalizer.run(*root);
  if (!out) return cancelled_error();
  std::string written = prolog + *out;
  // What we write must read back as what we accept: a fault in writing (a number in the wrong form, an escape
  // missed) then costs the saving, never the user's picture.
  pugi::xml_document check;
  const auto again = svg_root(check, {reinterpret_cast<const std::uint8_t*>(written.data()), written.size()}, cancel);
  if (!again.ok() && again.error().kind == ErrorKind::Interrupted) return again.error();
  if (!again.ok() || !*again) return std::optional<std::string>{};
  return std::optional<std::string>{std::move(written)};
}

}  // namespace

result<std::optional<std::string>> normalize(std::span<const std::uint8_t> data, const CancelFlag& cancel) {
  try {
    return normalize_checked(data, cancel);
  } catch (const std::bad_alloc&) {
    return make_error("could not decode SVG: out of memory", ErrorKind::OutOfMemory);
  }
}

}  // namespace zendrel_core::pipelines::svg
