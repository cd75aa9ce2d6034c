/*
 * Hands the preferences store to a QML singleton through a dynamic property of the engine.
 * provide() has to run before the engine calls create(), because the singleton takes the pointer
 * once, when it is built.
 */
#include "mainwindow/output_panel_prefs.h"

#include <QQmlEngine>

#include "output/preference_keys.h"
#include "platform/preferences/preferences_store.h"

namespace zendrel::app {

namespace {
constexpr const char* kEngineProperty = "_zendrelOutputPanelPreferences";
}  // namespace

OutputPanelPrefs* OutputPanelPrefs::create(QQmlEngine* engine, QJSEngine*) {
  // An unset property gives a null object, which the cast passes on as null.
  return new OutputPanelPrefs(qobject_cast<PreferencesStore*>(engine->property(kEngineProperty).value<QObject*>()));
}

void OutputPanelPrefs::provide(QQmlEngine& engine, PreferencesStore& preferences) {
  engine.setProperty(kEngineProperty, QVariant::fromValue<QObject*>(&preferences));
}

bool OutputPanelPrefs::backupOriginalsToTrash() const {
  return m_preferences ? storedBackupOriginalsToTrash(*m_preferences) : true;
}

}  // namespace zendrel::app
