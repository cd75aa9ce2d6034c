/*
 * Reads shared preferences as typed values by asking the store for exactly one type and supplying
 * the default when it returns nothing. The functions take the store as const and keep no state of
 * their own. The thread budget is read in two steps: the raw integer first, then its limits.
 */
#include "output/preference_keys.h"

#include <limits>

#include "platform/preferences/preferences_store.h"

namespace zendrel::app {

bool storedWarnOverwriteOriginals(const PreferencesStore& store) {
  return store.boolValue(PrefKey::warnOverwriteOriginals).value_or(true);
}

bool storedBackupOriginalsToTrash(const PreferencesStore& store) {
  return store.boolValue(PrefKey::backupOriginalsToTrash).value_or(true);
}

bool storedHistoryEnabled(const PreferencesStore& store) {
  return store.boolValue(PrefKey::historyEnabled).value_or(true);
}

std::optional<QString> storedDefaultProfileName(const PreferencesStore& store) {
  return store.stringValue(PrefKey::defaultProfile);
}

QString storedLanguageText(const PreferencesStore& store) {
  return store.stringValue(PrefKey::language).value_or(QStringLiteral("system"));
}

std::optional<QStringList> storedAppleLanguages(const PreferencesStore& store) {
  return store.stringListValue(PrefKey::appleLanguages);
}

qint64 storedThreadBudgetValue(const PreferencesStore& store) {
  return store.intValue(PrefKey::threadBudget).value_or(0);
}

std::optional<std::uint32_t> threadBudget(const PreferencesStore& store) {
  const qint64 value = storedThreadBudgetValue(store);
  // Covers a missing entry, read as 0, along with stored values such as -4, which a cast would
  // turn into 4294967292.
  if (value < 1) return std::nullopt;
  // Compared in 64 bits, before the cast could drop the high bits.
  constexpr qint64 most = std::numeric_limits<std::uint32_t>::max();
  return static_cast<std::uint32_t>(value > most ? most : value);
}

}  // namespace zendrel::app
