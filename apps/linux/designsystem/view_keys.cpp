/*
 * Watches one object for key presses and turns those it recognises into signals. The event filter
 * hands each press to take(), which emits the matching signal if something is connected to it;
 * otherwise the press travels on. The tab count and current tab serve only to work out which tab a
 * key asks for.
 */
#include "view_keys.h"

#include <QKeyEvent>
#include <QMetaMethod>

#include "tab_keys.h"

VellViewKeys::VellViewKeys(QObject* owner) : QObject(owner), m_owner(owner) {
  if (owner) owner->installEventFilter(this);
}

VellViewKeys* VellViewKeys::qmlAttachedProperties(QObject* owner) { return new VellViewKeys(owner); }

void VellViewKeys::setTabCount(int count) {
  if (count == m_tabCount) return;
  m_tabCount = count;
  emit tabsChanged();
}

void VellViewKeys::setCurrentTab(int tab) {
  if (tab == m_currentTab) return;
  m_currentTab = tab;
  emit tabsChanged();
}

bool VellViewKeys::eventFilter(QObject* watched, QEvent* event) {
  if (watched != m_owner || event->type() != QEvent::KeyPress) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  if (!take(key->key(), key->modifiers())) return false;
  key->accept();
  return true;
}

bool VellViewKeys::take(int key, Qt::KeyboardModifiers modifiers) {
  // Counted, not merely looked up: whether a signal has a handler in QML is kept in a mask that other signals share.
  const auto handled = [this](auto signal) {
    // receivers() expects the form SIGNAL() produces, with the code digit in front of the
    // signature, such as "2defaultAction()".
    const QByteArray name = QByteArray::number(QSIGNAL_CODE) + QMetaMethod::fromSignal(signal).methodSignature();
    return receivers(name.constData()) > 0;
  };
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    if (!handled(&VellViewKeys::defaultAction)) return false;
    emit defaultAction();
    return true;
  }
  if (key == Qt::Key_Escape) {
    if (!handled(&VellViewKeys::cancelAction)) return false;
    emit cancelAction();
    return true;
  }
  const int tab = zendrel::design::tabForWindowKey(key, static_cast<int>(modifiers), m_currentTab, m_tabCount);
  if (tab < 0 || !handled(&VellViewKeys::tabRequested)) return false;
  // m_currentTab stays as it is here: until currentTab is set again, the next tab key is worked
  // out from the old tab.
  emit tabRequested(tab);
  return true;
}
