/*
 * Builds the accessibility interface through which assistive technology sees a VellActionItem. The
 * item's constructor installs a factory, and the factory wraps the item in an object that reads
 * everything on demand from the item and its attached Accessible properties. Actions travel the
 * other way: a request passes through doAction to trigger, which checks the name and emits a
 * signal. Setting the accessible focus stores a flag that the interface reports and also sends the
 * events that announce it.
 */
#include "vell_action_item.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QQuickWindow>

namespace {

// The object Qt Quick attaches to carry the item's Accessible properties; null while QML set none.
QObject* accessibleProperties(const QQuickItem* item) {
  // The attached type is matched by class name because it belongs to Qt Quick's private classes.
  for (QObject* child : item->children())
    if (child->inherits("QQuickAccessibleAttached")) return child;
  return nullptr;
}

// The accessible items under `item`, as Qt Quick finds them: an item that has an accessible element is one child
// (its own children are its own); the children of one that has none, or is ignored, stand in its place.
void collectChildren(QQuickItem* item, QList<QQuickItem*>& children) {
  for (QQuickItem* child : item->childItems()) {
    const QObject* properties = accessibleProperties(child);
    const bool ignored = properties && properties->property("ignored").toBool();
    // The ignored flag is tested first, so an ignored item is passed over even if an interface
    // exists for it, and the search goes on below it.
    if (!ignored && QAccessible::queryAccessibleInterface(child)) {
      children << child;
    } else {
      collectChildren(child, children);
    }
  }
}

// Holds no copy of the item's data, so a change in QML shows at the next query without any refresh
// here.
class ActionItemAccessible final : public QAccessibleObject, public QAccessibleActionInterface {
 public:
  explicit ActionItemAccessible(VellActionItem* item) : QAccessibleObject(item) {}

  [[nodiscard]] VellActionItem* item() const { return static_cast<VellActionItem*>(object()); }

  QWindow* window() const override { return item()->window(); }

  QAccessibleInterface* parent() const override {
    QQuickWindow* window = item()->window();
    for (QQuickItem* above = item()->parentItem(); above; above = above->parentItem()) {
      // The content item is the root of the window's scene, so reaching it means no accessible
      // ancestor was found and the window itself becomes the parent.
      if (window && above == window->contentItem()) break;
      if (QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(above)) return accessible;
    }
    return window ? QAccessible::queryAccessibleInterface(window) : nullptr;
  }

  QAccessibleInterface* child(int index) const override {
    const QList<QQuickItem*> all = children();
    // An index out of range gives null, as does a child list that has shrunk since the caller
    // asked for the count.
    return index >= 0 && index < all.size() ? QAccessible::queryAccessibleInterface(all.at(index)) : nullptr;
  }
  int childCount() const override { return static_cast<int>(children().size()); }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (!child) return -1;
    // An object that is not a QQuickItem casts to null, which is never in the list, so the answer
    // is -1.
    return static_cast<int>(children().indexOf(qobject_cast<QQuickItem*>(child->object())));
  }

  QString text(QAccessible::Text kind) const override {
    switch (kind) {
      case QAccessible::Name: return property("name").toString();
      case QAccessible::Description: return property("description").toString();
      default: return {};
    }
  }

  QAccessible::Role role() const override {
    const auto role = property("role").value<QAccessible::Role>();
    // A role that was never set reads as NoRole, and the element then falls back to the generic
    // Client role.
    return role == QAccessible::NoRole ? QAccessible::Client : role;
  }

  QAccessible::State state() const override {
    QAccessible::State state;
    const QQuickItem* self = item();
    const QQuickWindow* window = self->window();
    const QRect area = rect();
    // Offscreen is only considered for an element that is otherwise visible; both rectangles are
    // in global coordinates, so they can be intersected directly.
    if (!window || !window->isVisible() || !self->isVisible() || qFuzzyIsNull(self->opacity()) || area.isEmpty()) {
      state.invisible = true;
    } else if (!QRect(window->mapToGlobal(QPoint(0, 0)), window->size()).intersects(area)) {
      state.offscreen = true;
    }
    state.disabled = !self->isEnabled();
    state.focusable = self->activeFocusOnTab() || property("focusable").toBool();
    // Any one of three sources is enough: real keyboard focus, the item's accessibleFocus flag, or
    // the property set in QML.
    state.focused = self->hasActiveFocus() || item()->accessibleFocus() || property("focused").toBool();
    state.selectable = property("selectable").toBool();
    state.selected = property("selected").toBool();
    state.checkable = property("checkable").toBool();
    state.checked = property("checked").toBool();
    state.pressed = property("pressed").toBool();
    return state;
  }

  QRect rect() const override {
    const QQuickItem* self = item();
    if (!self->window()) return {};
    // Mapping the whole rectangle takes the item's scale and position into account; only the
    // corner then needs moving to global coordinates.
    const QRectF scene = self->mapRectToScene(self->boundingRect());
    return QRect(self->window()->mapToGlobal(scene.topLeft().toPoint()), scene.size().toSize());
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    // The cast has to come before the conversion to void*, since the action interface is a second
    // base class and its address differs from that of the object.
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return QAccessibleObject::interface_cast(type);
  }

  QStringList actionNames() const override { return item()->actions(); }
  QString localizedActionName(const QString& name) const override { return item()->actionText(name); }
  QString localizedActionDescription(const QString& name) const override { return item()->actionText(name); }
  // The result of trigger is dropped, so an unknown name is silently ignored.
  void doAction(const QString& name) override { item()->trigger(name); }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  [[nodiscard]] QVariant property(const char* name) const {
    const QObject* properties = accessibleProperties(item());
    // Without attached properties the invalid QVariant converts to an empty string, false or
    // NoRole, so callers need no null check.
    return properties ? properties->property(name) : QVariant();
  }

  // Collected anew on each call, so an index is only meaningful while the item tree stays
  // unchanged.
  [[nodiscard]] QList<QQuickItem*> children() const {
    QList<QQuickItem*> all;
    collectChildren(item(), all);
    return all;
  }
};

QAccessibleInterface* actionItemAccessible(const QString& className, QObject* object) {
  // Null tells Qt that this factory does not handle the class. Qt also tries the names of base
  // classes, so types derived from VellActionItem get here too.
  if (className != QLatin1String(VellActionItem::staticMetaObject.className())) return nullptr;
  auto* item = qobject_cast<VellActionItem*>(object);
  return item ? new ActionItemAccessible(item) : nullptr;
}

}  // namespace

VellActionItem::VellActionItem(QQuickItem* parent) : QQuickItem(parent) {
  // Installed again after an application object went (its clean-up drops every factory); a second install of the
  // same factory is ignored.
  QAccessible::installFactory(actionItemAccessible);
}

void VellActionItem::setActions(const QStringList& actions) {
  if (actions == m_actions) return;
  m_actions = actions;
  emit actionsChanged();
}

void VellActionItem::setActionTexts(const QStringList& texts) {
  if (texts == m_actionTexts) return;
  m_actionTexts = texts;
  // Names and texts share one signal, since a change to either can alter what is heard for an
  // action.
  emit actionsChanged();
}

void VellActionItem::setAccessibleFocus(bool focus) {
  if (focus == m_accessibleFocus) return;
  // Stored before the events go out, because a listener may query state() while handling them.
  m_accessibleFocus = focus;
  emit accessibleFocusChanged();
  QAccessible::State changed;
  // This marks which state bit changed, not its new value, so it is true when focus is lost as
  // well.
  changed.focused = true;
  QAccessibleStateChangeEvent stateChange(this, changed);
  QAccessible::updateAccessibility(&stateChange);
  // Only gaining the focus sends a Focus event; on loss the state change alone is reported.
  if (focus) {
    QAccessibleEvent arrived(this, QAccessible::Focus);
    QAccessible::updateAccessibility(&arrived);
  }
}

QString VellActionItem::actionText(const QString& name) const {
  const qsizetype index = m_actions.indexOf(name);
  // The text list may be shorter than the name list or hold empty entries; with names Cancel and
  // Keep and the single text Abbrechen, Keep is returned as its own name.
  return index >= 0 && index < m_actionTexts.size() && !m_actionTexts.at(index).isEmpty() ? m_actionTexts.at(index)
                                                                                          : name;
}

bool VellActionItem::trigger(const QString& name) {
  if (!m_actions.contains(name)) return false;
  emit actionTriggered(name);
  return true;
}
