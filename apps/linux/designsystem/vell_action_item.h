#pragma once
// An item that a screen reader sees as one element offering actions named by the program (a file row's "Cancel"),
// which Qt Quick's Accessible properties cannot give: they know only the standard actions (Press, Toggle,
// Increase...). The element is otherwise what Qt Quick would make of the item: its role, name, description and the
// selected, checked and focus states come from the item's Accessible properties in QML, its children are the
// accessible items under it, and its parent is the nearest accessible item above it (or its window).
//
// Rules a reader would get wrong:
// - The item must set some Accessible property (its role, say): that is what makes Qt Quick list it among its
//   parent's accessible children at all.
// - `actions` are the actions' names as assistive technology calls them (in English, like Qt's own "Press");
//   `actionTexts`, in the same order, are what the user hears (translated). A name without a text is heard as is.
// - An action invoked emits actionTriggered(name) whatever the item's state: the handler decides whether it does
//   anything (a finished row's Cancel does nothing).
// - `accessibleFocus` is for an element that the keyboard reaches without holding the focus itself (a list's
//   current row, while the list's stop of Tab has the focus): the screen reader's focus follows it there.

#include <QtQml/qqmlregistration.h>
#include <QQuickItem>
#include <QStringList>

class VellActionItem : public QQuickItem {
  Q_OBJECT
  QML_ELEMENT

  Q_PROPERTY(QStringList actions READ actions WRITE setActions NOTIFY actionsChanged FINAL)
  Q_PROPERTY(QStringList actionTexts READ actionTexts WRITE setActionTexts NOTIFY actionsChanged FINAL)
  Q_PROPERTY(bool accessibleFocus READ accessibleFocus WRITE setAccessibleFocus NOTIFY accessibleFocusChanged FINAL)

 public:
  explicit VellActionItem(QQuickItem* parent = nullptr);

  [[nodiscard]] QStringList actions() const { return m_actions; }
  void setActions(const QStringList& actions);
  [[nodiscard]] QStringList actionTexts() const { return m_actionTexts; }
  void setActionTexts(const QStringList& texts);
  [[nodiscard]] bool accessibleFocus() const { return m_accessibleFocus; }
  void setAccessibleFocus(bool focus);
  // What the user hears for the action `name`.
  [[nodiscard]] QString actionText(const QString& name) const;

  // Invokes the action `name`, as assistive technology does; false for a name the item does not offer.
  Q_INVOKABLE bool trigger(const QString& name);

 signals:
  void actionsChanged();
  void actionTriggered(const QString& name);
  void accessibleFocusChanged();

 private:
  QStringList m_actions;
  QStringList m_actionTexts;
  bool m_accessibleFocus = false;
};
