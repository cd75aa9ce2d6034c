#pragma once
// The one stored preference the output popover reads itself: whether originals about to be overwritten are first
// copied to the Trash, which words the "Overwrite originals" row. Read afresh each time the popover opens; the
// composition root hands the preferences store to the QML engine with provide(). Without one (views made alone,
// in tests) the answer is the key's default, true.

#include <QtQml/qqmlregistration.h>

#include <QObject>
#include <QPointer>

#include "platform/preferences/preferences_store.h"

class QJSEngine;
class QQmlEngine;

namespace zendrel::app {

class OutputPanelPrefs : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  explicit OutputPanelPrefs(PreferencesStore* preferences, QObject* parent = nullptr)
      : QObject(parent), m_preferences(preferences) {}

  static OutputPanelPrefs* create(QQmlEngine* engine, QJSEngine* scriptEngine);
  static void provide(QQmlEngine& engine, PreferencesStore& preferences);

  Q_INVOKABLE bool backupOriginalsToTrash() const;

 private:
  QPointer<PreferencesStore> m_preferences;
};

}  // namespace zendrel::app
