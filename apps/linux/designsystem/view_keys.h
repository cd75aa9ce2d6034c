#pragma once
// The keys a sheet or a window's content takes when none of its controls took them, one home for every view:
// attached to the view's root item,
//   VellViewKeys.onDefaultAction: convert()      // Return and Enter
//   VellViewKeys.onCancelAction: close()         // Escape
//   VellViewKeys.tabCount: 5                     // with tabs: Ctrl+Tab and its partners (tab_keys.h)
//   VellViewKeys.currentTab: selection
//   VellViewKeys.onTabRequested: index => showTab(index)
//
// Rules a reader would get wrong:
// - A key reaches the view only when the control holding the focus left it: a push button takes Return itself,
//   a text field passes it on (so Return in a field is the default action), and a button that only chooses (a
//   format chip) leaves Return to the view (VellButtonBase.takesReturn).
// - A key whose signal has no handler is left alone, so it goes on to the items around the view (a view without
//   onCancelAction leaves Escape to the popup or window that shows it).

#include <QtQml/qqmlregistration.h>
#include <QObject>

class VellViewKeys : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("VellViewKeys is an attached property")
  QML_ATTACHED(VellViewKeys)

  Q_PROPERTY(int tabCount READ tabCount WRITE setTabCount NOTIFY tabsChanged FINAL)
  Q_PROPERTY(int currentTab READ currentTab WRITE setCurrentTab NOTIFY tabsChanged FINAL)

 public:
  explicit VellViewKeys(QObject* owner);
  static VellViewKeys* qmlAttachedProperties(QObject* owner);

  [[nodiscard]] int tabCount() const { return m_tabCount; }
  void setTabCount(int count);
  [[nodiscard]] int currentTab() const { return m_currentTab; }
  void setCurrentTab(int tab);

 signals:
  void defaultAction();
  void cancelAction();
  void tabRequested(int index);
  void tabsChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Whether the key pressed is the view's; it has acted on it when so.
  bool take(int key, Qt::KeyboardModifiers modifiers);

  QObject* m_owner;
  int m_tabCount = 0;
  int m_currentTab = -1;
};
