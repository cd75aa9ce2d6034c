/*
 * Resolves the palette of each themed item or window and passes changes down the tree. inherit
 * finds the palette that applies from above, and setEffective stores the one in force, notifies
 * QML and makes the nearest themes below inherit again, which repeats the step for their own
 * subtrees. An explicitly set palette wins over the inherited one, so a change from above stops at
 * such a theme.
 */
#include "vell_theme.h"

#include "vell_appearance.h"

#include <QPalette>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <utility>

namespace {

// A window's `palette` is a QQuickPalette, a private type reached through the meta-object: each colour group is a
// property of it (`active`, `inactive`, `disabled`) whose colour roles are properties in turn.
void applyControlsPalette(QQuickWindow* window, const QPalette& colors) {
  auto* target = window->property("palette").value<QObject*>();
  if (!target) return;
  static const std::pair<const char*, QPalette::ColorRole> roles[] = {{"window", QPalette::Window},
                                                                      {"windowText", QPalette::WindowText},
                                                                      {"base", QPalette::Base},
                                                                      {"alternateBase", QPalette::AlternateBase},
                                                                      {"text", QPalette::Text},
                                                                      {"button", QPalette::Button},
                                                                      {"buttonText", QPalette::ButtonText},
                                                                      {"brightText", QPalette::BrightText},
                                                                      {"light", QPalette::Light},
                                                                      {"midlight", QPalette::Midlight},
                                                                      {"mid", QPalette::Mid},
                                                                      {"dark", QPalette::Dark},
                                                                      {"shadow", QPalette::Shadow},
                                                                      {"highlight", QPalette::Highlight},
                                                                      {"highlightedText", QPalette::HighlightedText},
                                                                      {"link", QPalette::Link},
                                                                      {"linkVisited", QPalette::LinkVisited},
                                                                      {"toolTipBase", QPalette::ToolTipBase},
                                                                      {"toolTipText", QPalette::ToolTipText},
                                                                      {"placeholderText", QPalette::PlaceholderText}};
  // Each group by itself: a window that is not the active one draws with the inactive group.
  for (const auto& [group, colorGroup] :
       {std::pair{"active", QPalette::Active}, std::pair{"inactive", QPalette::Inactive},
        std::pair{"disabled", QPalette::Disabled}}) {
    auto* groupObject = target->property(group).value<QObject*>();
    if (!groupObject) continue;
    // Roles are set by name without a compile-time check: a misspelled one would only add a
    // dynamic property and leave the colour as it was.
    for (const auto& [name, role] : roles) groupObject->setProperty(name, colors.color(colorGroup, role));
  }
}

}  // namespace

VellTheme::VellTheme(QObject* owner) : QObject(owner), m_appearance(VellAppearance::of(owner)) {
  if (m_appearance) connect(m_appearance, &VellAppearance::paletteChanged, this, &VellTheme::inherit);
  // Gives the theme a palette at once. An item that gets its parent later is resolved again
  // through the parentChanged watch that this call sets up.
  inherit();
}

VellTheme* VellTheme::qmlAttachedProperties(QObject* owner) { return new VellTheme(owner); }

VellTheme* VellTheme::existing(QObject* object) {
  // The false means look up without creating; otherwise each walk would attach a theme to every
  // plain item it passes.
  return qobject_cast<VellTheme*>(qmlAttachedPropertiesObject<VellTheme>(object, false));
}

VellPalette* VellTheme::palette() const { return m_effective; }

void VellTheme::setPalette(VellPalette* palette) {
  if (!palette) {
    resetPalette();
    return;
  }
  m_explicit = palette;
  setEffective(palette);
}

void VellTheme::resetPalette() {
  // Must be cleared first, since inherit applies what it finds only while no explicit palette is
  // set.
  m_explicit = nullptr;
  inherit();
}

// Walks up from the owner to the nearest item (or window) that carries a theme, watching every link of the chain so
// that a reparenting anywhere above re-resolves the palette.
VellTheme* VellTheme::findAncestorTheme() {
  // The old chain may hold items that are no longer above the owner, and keeping its connections
  // would also add duplicates with each walk.
  for (const auto& watch : std::as_const(m_watches)) disconnect(watch);
  m_watches.clear();

  auto* item = qobject_cast<QQuickItem*>(parent());
  if (!item) return nullptr;  // a window or another object: only its own palette or the application's.
  for (QQuickItem* current = item; current;) {
    m_watches << connect(current, &QQuickItem::parentChanged, this, &VellTheme::inherit);
    QQuickItem* up = current->parentItem();
    if (!up) {
      // A parentless item is the top of the chain, for example a window's content item. Watching
      // windowChanged catches a tree that is put into a window, or moved to another, after this
      // walk.
      m_watches << connect(current, &QQuickItem::windowChanged, this, &VellTheme::inherit);
      if (QQuickWindow* window = current->window()) return existing(window);
      return nullptr;
    }
    // The walk and its watches can end here, because a move further up makes this ancestor inherit
    // again and pass any change down itself.
    if (VellTheme* theme = existing(up)) return theme;
    current = up;
  }
  return nullptr;
}

void VellTheme::inherit() {
  VellTheme* ancestor = findAncestorTheme();
  if (ancestor && ancestor->palette()) {
    m_inherited = ancestor->palette();
  } else {
    m_inherited = m_appearance ? m_appearance->palette() : VellPalette::light();
  }
  if (!m_explicit) setEffective(m_inherited);
}

void VellTheme::setEffective(VellPalette* palette) {
  // Ends the propagation where nothing changes, so an unchanged theme neither notifies QML nor
  // visits its subtree.
  if (palette == m_effective) return;
  // Stored before the notification and the descent, because the themes below read this value
  // through palette() while they inherit.
  m_effective = palette;
  if (auto* window = qobject_cast<QQuickWindow*>(parent()); window && palette) {
    applyControlsPalette(window, palette->controlsPalette());
  }
  emit paletteChanged();
  propagateToDescendants();
}

void VellTheme::propagateToDescendants() {
  if (auto* window = qobject_cast<QQuickWindow*>(parent())) {
    // The content item may carry a theme of its own, so it is visited itself; for an item owner
    // the descent starts at the children.
    propagateInto(window->contentItem());
    return;
  }
  if (auto* item = qobject_cast<QQuickItem*>(parent())) {
    const auto children = item->childItems();
    for (QQuickItem* child : children) propagateInto(child);
  }
}

void VellTheme::propagateInto(QQuickItem* item) {
  if (!item) return;
  if (VellTheme* theme = existing(item)) {
    theme->inherit();  // propagates further itself when its palette changed
    return;
  }
  // A plain item has nothing to update, but themes may sit below it, so the search goes on through
  // its children.
  const auto children = item->childItems();
  for (QQuickItem* child : children) propagateInto(child);
}
