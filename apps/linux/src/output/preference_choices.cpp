/*
 * Converts the collision choice to and from its stored text, words it for display, and reads it
 * for a batch. storedCollisionPref() first lets the migration turn an old switch into the newer
 * text, then parses that text. Parsing compares against rawValue(), so each spelling is written in
 * one place for both directions.
 */
#include "output/preference_choices.h"

#include <QCoreApplication>

#include "output/preference_keys.h"
#include "platform/preferences/preferences_store.h"

namespace zendrel::app {

// Parsing searches this list too: a case left out here would be read back as Ask.
QList<CollisionPref> allCollisionPrefs() {
  return {CollisionPref::Ask, CollisionPref::Replace, CollisionPref::KeepBoth};
}

QString rawValue(CollisionPref value) {
  switch (value) {
    case CollisionPref::Ask: return QStringLiteral("ask");
    case CollisionPref::Replace: return QStringLiteral("replace");
    case CollisionPref::KeepBoth: return QStringLiteral("keep_both");
  }
  return QStringLiteral("ask");
}

std::optional<CollisionPref> collisionPrefFromRawValue(const QString& text) {
  return choiceFromRawValue(allCollisionPrefs(), text);
}

QString title(CollisionPref value) {
  switch (value) {
    case CollisionPref::Ask: return QCoreApplication::translate("Zendrel", "Ask");
    case CollisionPref::Replace: return QCoreApplication::translate("Zendrel", "Replace");
    case CollisionPref::KeepBoth: return QCoreApplication::translate("Zendrel", "Keep both");
  }
  return {};
}

QString detail(CollisionPref value) {
  switch (value) {
    case CollisionPref::Ask:
      return QCoreApplication::translate("Zendrel", "One warning with the three choices, once per batch");
    case CollisionPref::Replace:
      return QCoreApplication::translate("Zendrel", "The new file is written over the old one");
    case CollisionPref::KeepBoth:
      return QCoreApplication::translate("Zendrel", "photo-min.jpg → photo-min1.jpg, photo-min2.jpg…");
  }
  return {};
}

void migrateLegacyCollisionPref(PreferencesStore& store) {
  const auto legacy = store.boolValue(PrefKey::legacyAskBeforeOverwrite);
  if (!legacy) return;
  // A text already stored wins, even over an old `true`: "keep_both" stays.
  if (!store.stringValue(PrefKey::ifExists)) {
    store.setString(PrefKey::ifExists, rawValue(*legacy ? CollisionPref::Ask : CollisionPref::Replace));
  }
  // Removed last, once the new key holds a text; later calls then return early.
  store.remove(PrefKey::legacyAskBeforeOverwrite);
}

CollisionPref storedCollisionPref(PreferencesStore& store) {
  migrateLegacyCollisionPref(store);
  // A missing text becomes an empty one, which matches no case and so gives Ask.
  return collisionPrefFromRawValue(store.stringValue(PrefKey::ifExists).value_or(QString()))
      .value_or(CollisionPref::Ask);
}

}  // namespace zendrel::app
