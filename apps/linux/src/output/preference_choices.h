#pragma once
// The collision choice the settings window stores (what to do when an output file already exists) and the
// migration of the older collision switch, and the one way every stored choice is read back from its raw text.
//
// Every choice is stored as its raw text and accepts exactly those texts back (case-sensitive): "Keep_both" reads
// as the default, never as a near match.

#include <QList>
#include <QString>

#include <optional>

namespace zendrel::app {

class PreferencesStore;

// What to do when an output file already exists; stored under "zr.pref.output.ifExists".
enum class CollisionPref { Ask, Replace, KeepBoth };

// All cases in display order.
[[nodiscard]] QList<CollisionPref> allCollisionPrefs();

[[nodiscard]] QString rawValue(CollisionPref value);
[[nodiscard]] std::optional<CollisionPref> collisionPrefFromRawValue(const QString& text);

// The case of `cases` whose rawValue() is exactly `text`; nullopt for any other text.
template <class Choice>
[[nodiscard]] std::optional<Choice> choiceFromRawValue(const QList<Choice>& cases, const QString& text) {
  for (Choice value : cases)
    if (rawValue(value) == text) return value;
  return std::nullopt;
}

// Localised texts.
[[nodiscard]] QString title(CollisionPref value);
[[nodiscard]] QString detail(CollisionPref value);

// Moves the older Bool "zr.pref.general.askBeforeOverwrite" to "zr.pref.output.ifExists" ("ask" for true,
// "replace" for false) unless a text is stored there already, then removes it. A value that is not a Bool is
// left where it is. Runs at launch and inside storedCollisionPref.
void migrateLegacyCollisionPref(PreferencesStore& store);
// The collision choice of the next batch (migrating first); Ask when missing or not recognised.
[[nodiscard]] CollisionPref storedCollisionPref(PreferencesStore& store);

}  // namespace zendrel::app
