#pragma once
// Every preference key of the program, with the typed reads of the keys that several features share. Each key has
// one JSON type (see PreferencesStore); a value of another type reads as missing and gives the default below.
//
// | key                                      | type                | default     |
// |------------------------------------------|---------------------|-------------|
// | zr.pref.general.defaultOutput            | text (OutputChoice) | "keepCopy"  |
// | zr.pref.output.metadata                  | text (MetadataPref) | "strip_all" |
// | zr.pref.output.preserveDates             | bool                | true        |
// | zr.pref.output.ifExists                  | text (CollisionPref)| "ask"       |
// | zr.pref.general.askBeforeOverwrite       | bool, older versions only; migrated then removed |
// | zr.pref.general.warnOverwriteOriginals   | bool                | true        |
// | zr.pref.general.backupOriginalsToTrash   | bool                | true        |
// | zr.pref.general.defaultProfile           | text (profile name) | none (1)    |
// | zr.pref.general.appearance               | text (AppearancePref)| "system"   |
// | zr.pref.general.language                 | text (LanguagePref) | "system"    |
// | AppleLanguages                           | list of texts       | absent      |
// | zr.pref.adv.threadBudget                 | integer             | 0 (automatic) |
// | zr.pref.history.enabled                  | bool                | true        |
// | zr.bookmarks.keyed                       | text -> data        | empty       |
// | zr.watchfolders.v1                       | data (JSON array)   | empty list  |
// | zr.pref.output.folder (a bookmark's key) | data (bookmark)     | none        |
//
// (1) The main window keeps its selection; the settings window and new watched folders take the first preset.
// The bookmark store (a platform layer, which cannot include this file) owns the spelling of its key; the name
// below refers to it.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

#include "platform/bookmarks/bookmark_store.h"

namespace zendrel::app {

class PreferencesStore;

namespace PrefKey {
inline const QString defaultOutput = QStringLiteral("zr.pref.general.defaultOutput");
inline const QString outputMetadata = QStringLiteral("zr.pref.output.metadata");
inline const QString preserveDates = QStringLiteral("zr.pref.output.preserveDates");
inline const QString ifExists = QStringLiteral("zr.pref.output.ifExists");
inline const QString legacyAskBeforeOverwrite = QStringLiteral("zr.pref.general.askBeforeOverwrite");
inline const QString warnOverwriteOriginals = QStringLiteral("zr.pref.general.warnOverwriteOriginals");
inline const QString backupOriginalsToTrash = QStringLiteral("zr.pref.general.backupOriginalsToTrash");
inline const QString defaultProfile = QStringLiteral("zr.pref.general.defaultProfile");
inline const QString appearance = QStringLiteral("zr.pref.general.appearance");
inline const QString language = QStringLiteral("zr.pref.general.language");
inline const QString appleLanguages = QStringLiteral("AppleLanguages");
inline const QString threadBudget = QStringLiteral("zr.pref.adv.threadBudget");
inline const QString historyEnabled = QStringLiteral("zr.pref.history.enabled");
inline const QString& bookmarksKeyed = BookmarkStore::kPreferenceKey;
inline const QString watchFolders = QStringLiteral("zr.watchfolders.v1");
// The bookmark store's key of the output folder, and the prefix of granted source folders.
inline const QString outputFolderBookmark = QStringLiteral("zr.pref.output.folder");
inline const QString sourceFolderBookmarkPrefix = QStringLiteral("srcFolder:");
}  // namespace PrefKey

// Before the first batch of a session that overwrites originals: warn unless this is false.
[[nodiscard]] bool storedWarnOverwriteOriginals(const PreferencesStore& store);
// Copy originals about to be replaced to the Trash.
[[nodiscard]] bool storedBackupOriginalsToTrash(const PreferencesStore& store);
[[nodiscard]] bool storedHistoryEnabled(const PreferencesStore& store);
// The profile name new windows and new watched folders start with; nullopt when none is stored.
[[nodiscard]] std::optional<QString> storedDefaultProfileName(const PreferencesStore& store);
// The stored language choice as its text, "system" when missing; the settings window reads it as a LanguagePref,
// the start of the program takes any other non-empty text as a language tag.
[[nodiscard]] QString storedLanguageText(const PreferencesStore& store);
// The stored "AppleLanguages" list; nullopt when missing or not a list of texts.
[[nodiscard]] std::optional<QStringList> storedAppleLanguages(const PreferencesStore& store);
// The stored integer as it is (0 when missing or not an integer), for the settings window.
[[nodiscard]] qint64 storedThreadBudgetValue(const PreferencesStore& store);
// The thread count of a batch or watch job: nullopt (automatic) below 1; values beyond 32 bits are clamped.
[[nodiscard]] std::optional<std::uint32_t> threadBudget(const PreferencesStore& store);

}  // namespace zendrel::app
