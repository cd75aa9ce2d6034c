// Which definitions of a document nothing can draw: one walk that learns the tree, its ids and its references,
// then the definitions that are reached from what is drawn, or from other documents, are marked live.

#include "pipelines/svg/removable.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "pipelines/svg/names.h"
#include "pipelines/svg/style.h"

namespace zendrel_core::pipelines::svg {
namespace {

constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

// Nodes visited between two looks at the cancel flag.
constexpr std::size_t kNodesBetweenLooks = 2048;

template <std::size_t N>
bool one_of(const std::array<std::string_view, N>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Drawn only where something refers to them, wherever they stand.
constexpr std::array<std::string_view, 7> kPaintServersAndEffects = {
    "linearGradient", "radialGradient", "pattern", "filter", "clipPath", "mask", "marker"};

// What a <use> draws.
constexpr std::array<std::string_view, 14> kDrawableContent = {"symbol",  "g",    "path",     "rect",         "circle",
                                                               "ellipse", "line", "polyline", "polygon",      "use",
                                                               "image",   "text", "svg",      "foreignObject"};

// Under <defs>, drawn only where something refers to it.
constexpr std::array<std::string_view, 10> kDefinedContent = {"g",    "path",     "rect",    "circle", "ellipse",
                                                              "line", "polyline", "polygon", "image",  "text"};

// Containers whose children are drawn where they stand.
constexpr std::array<std::string_view, 4> kDrawingContainers = {"svg", "g", "a", "switch"};

// Whether the element draws nothing, nor lets its children draw, where it stands. A style we cannot read may
// hide it.
bool hidden(const pugi::xml_node& node) {
  const auto hides = [](std::string_view property, std::string_view value) {
    return (property == "display" && value == "none") ||
           (property == "visibility" && (value == "hidden" || value == "collapse"));
  };
  for (const char* property : {"display", "visibility"}) {
    if (const pugi::xml_attribute a = node.attribute(property); a && hides(property, a.value())) return true;
  }
  if (const pugi::xml_attribute style = node.attribute("style")) {
    const std::optional<Declarations> declared = parse_style(style.value());
    if (!declared) return true;
    for (const auto& [property, value] : *declared) {
      if (hides(property, value)) return true;
    }
  }
  return false;
}

// Every name an attribute value may refer to: after its first '#', each run of characters an id can hold
// (url(#name), href="#name", "other.svg#name", the old "#xpointer(id('name'))"), percent-decoded too. Taking more
// than is meant only keeps more.
template <typename Out>
void each_reference(const pugi::xml_node& node, Out&& out) {
  const auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  for (const pugi::xml_attribute& a : node.attributes()) {
    const std::string_view value = a.value();
    std::size_t at = value.find('#');
    while (at != std::string_view::npos && at < value.size()) {
      while (at < value.size() && std::strchr("#()\"' ;,=\t\n\r", value[at]) != nullptr) ++at;
      std::size_t end = at;
      while (end < value.size() && std::strchr("#()\"' ;,=\t\n\r", value[end]) == nullptr) ++end;
      if (end == at) break;
      const std::string_view name = value.substr(at, end - at);
      out(std::string(name));
      if (name.find('%') != std::string_view::npos) {
        std::string decoded;
        for (std::size_t i = 0; i < name.size(); ++i) {
          if (name[i] == '%' && i + 2 < name.size() && hex(name[i + 1]) >= 0 && hex(name[i + 2]) >= 0) {
            decoded += static_cast<char>(hex(name[i + 1]) * 16 + hex(name[i + 2]));
            i += 2;
          } else {
            decoded += name[i];
          }
        }
        out(std::move(decoded));
      }
      at = end;
    }
  }
}

// The references a writer can point elsewhere: an href that is "#name" and nothing else, and "url(#name)"
// anywhere in a value. `out(at, length)` gets where each name stands in `value`.
template <typename Out>
void each_plain_reference(std::string_view attribute, std::string_view value, Out&& out) {
  if (local_of(attribute) == "href" && value.size() > 1 && value[0] == '#' &&
      value.find_first_of("#()\"' ;,=\t\n\r%", 1) == std::string_view::npos) {
    out(std::size_t{1}, value.size() - 1);
    return;
  }
  for (std::size_t at = value.find("url(#"); at != std::string_view::npos; at = value.find("url(#", at + 1)) {
    const std::size_t start = at + 5;
    const std::size_t end = value.find(')', start);
    if (end == std::string_view::npos) return;
    const std::string_view name = value.substr(start, end - start);
    if (!name.empty() && name.find_first_of("#(\"' ;,=\t\n\r%") == std::string_view::npos) {
      out(start, end - start);
    }
  }
}

struct Binding {
  std::string prefix;  // empty: the default namespace
  std::string uri;
  std::size_t depth;
};

struct Element {
  pugi::xml_node node;
  std::size_t owner;   // the innermost removable element at or above this one, or kNone
  std::size_t parent;  // kNone for the root
  bool removable;      // drawn only by reference
  bool in_effect;      // at or under a paint server or effect: part of its definition
  bool drawable;       // SVG content a <use> can draw
  bool defs;
  bool gradient;
  bool lets_children_draw;
};

class Analysis {
 public:
  explicit Analysis(const CancelFlag& cancel) : m_cancel(cancel) {}

  Removal run(const pugi::xml_node& root) {
    if (!learn(root)) return {};
    if (m_draws && !find_repeated_gradients()) return {};
    // A document that draws nothing of its own is a library: all it names is there for others.
    for (const auto& [name, holders] : m_ids) {
      for (const std::size_t at : holders) {
        const Element& e = m_elements[at];
        if (!m_draws || (e.drawable && !e.in_effect)) make_live(e.owner);
      }
    }
    for (const std::string& name : m_references_of[kNone]) refer(name);
    while (!m_pending.empty()) {
      if (looked_and_cancelled()) return {};
      const std::size_t at = m_pending.back();
      m_pending.pop_back();
      for (const std::string& name : m_references_of[at]) refer(name);
    }
    Removal removal;
    std::set<const void*>& out = removal.elements;
    std::vector<bool> holds_kept(m_elements.size(), false);
    for (std::size_t at = 0; at < m_elements.size(); ++at) {
      const Element& e = m_elements[at];
      if (e.removable && !m_live[at]) {
        out.insert(e.node.internal_object());
      } else if (e.parent != kNone) {
        holds_kept[e.parent] = true;
      }
    }
    // A <defs> left empty draws nothing anywhere.
    for (std::size_t at = 0; at < m_elements.size(); ++at) {
      const Element& e = m_elements[at];
      if (e.defs && !holds_kept[at] && (m_draws || !carries_id(e.node))) out.insert(e.node.internal_object());
    }
    removal.redirects = std::move(m_redirects);
    return removal;
  }

 private:
  bool looked_and_cancelled() { return ++m_visited % kNodesBetweenLooks == 0 && m_cancel.raised(); }

  std::string_view resolve(std::string_view prefix) const {
    for (auto it = m_bindings.rbegin(); it != m_bindings.rend(); ++it) {
      if (it->prefix == prefix) return it->uri;
    }
    return {};
  }

  // One walk in document order; false when the document refers by other means, or on a cancel.
  bool learn(const pugi::xml_node& root) {
    struct Visit {
      pugi::xml_node node;
      std::size_t parent;
      std::size_t depth;
    };
    std::vector<Visit> stack{{root, kNone, 0}};
    while (!stack.empty()) {
      if (looked_and_cancelled()) return false;
      const Visit visit = stack.back();
      stack.pop_back();
      while (!m_bindings.empty() && m_bindings.back().depth >= visit.depth) m_bindings.pop_back();
      for (const pugi::xml_attribute& a : visit.node.attributes()) {
        const std::string_view name = a.name();
        if (is_event_handler(name)) return false;
        if (name == "xmlns") m_bindings.push_back({"", a.value(), visit.depth});
        if (name.rfind("xmlns:", 0) == 0) m_bindings.push_back({std::string(name.substr(6)), a.value(), visit.depth});
      }
      const std::string_view qualified = visit.node.name();
      const std::string_view prefix = prefix_of(qualified);
      const std::string_view local = local_of(qualified);
      // Style sheets, scripts and animation timing refer by means an attribute scan does not see.
      if (local == "style" || is_script_or_animation(local)) return false;
      const std::string_view uri = resolve(prefix);
      // A root without a namespace is read as SVG by renderers, and so is what it holds unprefixed.
      const bool svg = uri == kSvgNamespace || (uri.empty() && prefix.empty());

      const std::size_t at = m_elements.size();
      const Element* parent = visit.parent == kNone ? nullptr : &m_elements[visit.parent];
      const bool under_defs = parent != nullptr && parent->defs;
      const bool effect = svg && one_of(kPaintServersAndEffects, local);
      const bool drawable = svg && one_of(kDrawableContent, local);
      Element e{};
      e.node = visit.node;
      e.parent = visit.parent;
      e.defs = svg && local == "defs";
      e.gradient = svg && (local == "linearGradient" || local == "radialGradient");
      e.removable = effect || (under_defs && svg && one_of(kDefinedContent, local));
      e.owner = e.removable ? at : (parent != nullptr ? parent->owner : kNone);
      e.in_effect = effect || (parent != nullptr && parent->in_effect);
      e.drawable = drawable;
      const bool drawn_here = (parent == nullptr || parent->lets_children_draw) && !hidden(visit.node);
      e.lets_children_draw = drawn_here && svg && one_of(kDrawingContainers, local);
      if (drawn_here && drawable && !e.lets_children_draw && local != "symbol") m_draws = true;
      m_elements.push_back(e);
      m_live.push_back(false);

      for (const char* id : {"id", "xml:id"}) {
        if (const pugi::xml_attribute a = visit.node.attribute(id)) m_ids[a.value()].push_back(at);
      }
      each_reference(visit.node, [&](std::string name) {
        ++m_mentions[name];
        m_references_of[e.owner].push_back(std::move(name));
      });
      for (const pugi::xml_attribute& a : visit.node.attributes()) {
        const std::string_view value = a.value();
        each_plain_reference(a.name(), value, [&](std::size_t start, std::size_t length) {
          ++m_plain_mentions[std::string(value.substr(start, length))];
        });
      }

      std::vector<pugi::xml_node> children;
      for (pugi::xml_node child = visit.node.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element) children.push_back(child);
      }
      for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back({*it, at, visit.depth + 1});
    }
    return true;
  }

  // A gradient that repeats an earlier sibling (same parent, so the same inherited properties for its stops) in
  // everything but its own and its stops' names draws the same: it can go, its references pointed at the sibling.
  // Only where every reference to it can be written anew, and nothing refers into it. False on a cancel.
  bool find_repeated_gradients() {
    std::unordered_map<std::string, std::string> first_of;  // parent and content -> the first gradient's name
    for (std::size_t at = 0; at < m_elements.size(); ++at) {
      const Element& e = m_elements[at];
      if (!e.gradient || e.node.attribute("xml:id")) continue;
      const std::string_view name = e.node.attribute("id").value();
      if (name.empty() || m_ids[name].size() != 1) continue;
      std::optional<std::string> content = signature(e.node);
      if (!content) return false;
      const std::string key = std::to_string(e.parent) + '\n' + *content;
      const auto [first, inserted] = first_of.emplace(key, std::string(name));
      if (inserted) continue;
      const std::string own(name);
      if (m_mentions[own] != m_plain_mentions[own] || m_mentions[own] == 0) continue;
      if (names_inside_are_mentioned(e.node)) continue;
      m_redirects.emplace(own, first->second);
    }
    return true;
  }

  // The gradient as text, without its names and with its references already redirected; nothing on a cancel.
  std::optional<std::string> signature(const pugi::xml_node& top) {
    std::string out;
    std::vector<std::pair<pugi::xml_node, bool>> stack{{top, false}};
    while (!stack.empty()) {
      if (looked_and_cancelled()) return std::nullopt;
      const auto [node, closing] = stack.back();
      stack.pop_back();
      if (closing) {
        out += "</>";
        continue;
      }
      if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) {
        out += '"';
        out += node.value();
        out += '"';
        continue;
      }
      if (node.type() != pugi::node_element) continue;
      out += '<';
      out += node.name();
      for (const pugi::xml_attribute& a : node.attributes()) {
        const std::string_view attribute = a.name();
        if (attribute == "id" || attribute == "xml:id") continue;
        out += ' ';
        out += attribute;
        out += "=\"";
        out += redirected(attribute, a.value(), m_redirects);
        out += '"';
      }
      out += '>';
      stack.push_back({node, true});
      std::vector<pugi::xml_node> children;
      for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) children.push_back(child);
      for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back({*it, false});
    }
    return out;
  }

  bool names_inside_are_mentioned(const pugi::xml_node& top) {
    std::vector<pugi::xml_node> stack;
    for (pugi::xml_node child = top.first_child(); child; child = child.next_sibling()) stack.push_back(child);
    while (!stack.empty()) {
      const pugi::xml_node node = stack.back();
      stack.pop_back();
      for (const char* id : {"id", "xml:id"}) {
        const pugi::xml_attribute a = node.attribute(id);
        if (a && m_mentions.count(a.value()) != 0) return true;
      }
      for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element) stack.push_back(child);
      }
    }
    return false;
  }

  void refer(std::string_view name) {
    if (const auto redirect = m_redirects.find(std::string(name)); redirect != m_redirects.end()) {
      name = redirect->second;
    }
    const auto found = m_ids.find(name);
    if (found == m_ids.end()) return;
    for (const std::size_t at : found->second) make_live(m_elements[at].owner);
  }

  // A live definition keeps what holds it, and what it refers to comes alive in turn.
  void make_live(std::size_t at) {
    while (at != kNone && !m_live[at]) {
      m_live[at] = true;
      m_pending.push_back(at);
      const std::size_t parent = m_elements[at].parent;
      at = parent == kNone ? kNone : m_elements[parent].owner;
    }
  }

  const CancelFlag& m_cancel;
  std::size_t m_visited = 0;
  std::vector<Binding> m_bindings;
  std::vector<Element> m_elements;
  std::vector<bool> m_live;
  std::vector<std::size_t> m_pending;
  std::unordered_map<std::string_view, std::vector<std::size_t>> m_ids;
  std::unordered_map<std::size_t, std::vector<std::string>> m_references_of;  // by owner; kNone: drawn ones
  std::unordered_map<std::string, std::size_t> m_mentions;                    // every name an attribute may refer to
  std::unordered_map<std::string, std::size_t> m_plain_mentions;  // the ones in forms a writer can point elsewhere
  Redirects m_redirects;
  bool m_draws = false;
};

}  // namespace

Removal removable_elements(const pugi::xml_node& root, const CancelFlag& cancel) { return Analysis(cancel).run(root); }

std::string redirected(std::string_view name, std::string_view value, const Redirects& redirects) {
  std::string out;
  std::size_t copied = 0;
  if (!redirects.empty() && value.find('#') != std::string_view::npos) {
    each_plain_reference(name, value, [&](std::size_t start, std::size_t length) {
      const auto to = redirects.find(std::string(value.substr(start, length)));
      if (to == redirects.end()) return;
      out.append(value.substr(copied, start - copied));
      out += to->second;
      copied = start + length;
    });
  }
  out.append(value.substr(copied));
  return out;
}

}  // namespace zendrel_core::pipelines::svg
