/*
 * Pins how stored preferences are read back as typed choices: the text forms of the collision
 * choice, the move from the old boolean switch to the newer key, and the defaults given for
 * missing or wrongly typed values. The tests write raw values into a PreferencesStore backed by a
 * file in a temporary directory, then call the readers on that store. The migration table builds a
 * new store for each row because migrating changes the store. The test of the shared keys keeps
 * one store throughout, so its steps build on each other and their order matters.
 */
#include "output/preference_choices.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "output/preference_keys.h"
#include "platform/preferences/preferences_store.h"

namespace zendrel::app {
namespace {

class PreferenceChoicesTest : public ::testing::Test {
 protected:
  // Must stay above m_store: members are initialised in declaration order, and the store's path
  // comes from this directory. On destruction the store goes first, then the directory.
  QTemporaryDir m_dir;
  PreferencesStore m_store{m_dir.filePath("preferences.json")};
};

TEST(PreferenceChoices, RawValuesRoundTripAndNearMissesAreRefused) {
  for (CollisionPref value : allCollisionPrefs()) EXPECT_EQ(collisionPrefFromRawValue(rawValue(value)), value);
  EXPECT_EQ(rawValue(CollisionPref::KeepBoth), "keep_both");

  // Matching neither folds case nor trims: "ASK" and " ask" are refused although "ask" is a valid
  // text.
  for (const char* text : {"Keep_both", "keepBoth", "ASK", "", " ask"})
    EXPECT_EQ(collisionPrefFromRawValue(text), std::nullopt) << text;
}

TEST_F(PreferenceChoicesTest, TheLegacyCollisionSwitchMigratesOnceAndNeverOverwrites) {
  struct Case {
    const char* name;
    std::function<void(PreferencesStore&)> legacy;  // writes the old key, or something else there
    // nullopt leaves the newer key unwritten, so the old switch alone decides what it becomes.
    std::optional<QString> ifExistsBefore;
    std::optional<QString> ifExistsAfter;
    // True where the old key held a Bool, even if the newer key was already set and kept its text.
    bool legacyRemoved;
    // What the reader returns afterwards. It can differ from the stored text: "Keep_both" stays in
    // the store untouched but reads as Ask.
    CollisionPref stored;
  };
  // With no newer key, true becomes "ask" and false becomes "replace". A newer key that already
  // holds text wins, even text that is not a valid choice. Old values of another type are neither
  // converted nor removed, so the integer 0 does not count as false.
  const Case cases[] = {
      {"true", [](auto& s) { s.setBool(PrefKey::legacyAskBeforeOverwrite, true); }, std::nullopt, "ask", true,
       CollisionPref::Ask},
      {"false", [](auto& s) { s.setBool(PrefKey::legacyAskBeforeOverwrite, false); }, std::nullopt, "replace", true,
       CollisionPref::Replace},
      {"false over keep_both", [](auto& s) { s.setBool(PrefKey::legacyAskBeforeOverwrite, false); },
       QString("keep_both"), "keep_both", true, CollisionPref::KeepBoth},
      {"true over an unknown text", [](auto& s) { s.setBool(PrefKey::legacyAskBeforeOverwrite, true); },
       QString("Keep_both"), "Keep_both", true, CollisionPref::Ask},
      {"text is not a Bool", [](auto& s) { s.setString(PrefKey::legacyAskBeforeOverwrite, "true"); }, std::nullopt,
       std::nullopt, false, CollisionPref::Ask},
      {"number is not a Bool", [](auto& s) { s.setInt(PrefKey::legacyAskBeforeOverwrite, 0); }, std::nullopt,
       std::nullopt, false, CollisionPref::Ask},
      {"nothing stored", [](auto&) {}, std::nullopt, std::nullopt, false, CollisionPref::Ask},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A directory for each row, so that a key written by one row cannot decide the next.
    QTemporaryDir dir;
    PreferencesStore store(dir.filePath("preferences.json"));
    c.legacy(store);
    if (c.ifExistsBefore) store.setString(PrefKey::ifExists, *c.ifExistsBefore);
    // Taken before the migration, so that the check below can tell a key that was removed from one
    // that was never there, as in the "nothing stored" row.
    const bool hadLegacy = store.contains(PrefKey::legacyAskBeforeOverwrite);

    migrateLegacyCollisionPref(store);
    EXPECT_EQ(store.stringValue(PrefKey::ifExists), c.ifExistsAfter);
    EXPECT_EQ(store.contains(PrefKey::legacyAskBeforeOverwrite), hadLegacy && !c.legacyRemoved);
    // This reader migrates as well, so the comparison with the file below also covers a second
    // pass that must change nothing.
    EXPECT_EQ(storedCollisionPref(store), c.stored);
    // Stored on disk, not only in memory.
    EXPECT_EQ(PreferencesStore(dir.filePath("preferences.json")).stringValue(PrefKey::ifExists), c.ifExistsAfter);
  }
}

TEST_F(PreferenceChoicesTest, StoredCollisionChoiceMigratesFirst) {
  // false is the telling value here: it migrates to Replace, while a read that skipped the
  // migration would give the default, Ask.
  m_store.setBool(PrefKey::legacyAskBeforeOverwrite, false);
  EXPECT_EQ(storedCollisionPref(m_store), CollisionPref::Replace);
  EXPECT_FALSE(m_store.contains(PrefKey::legacyAskBeforeOverwrite));
}

TEST_F(PreferenceChoicesTest, SharedKeysReadTheirTypesAndDefaults) {
  // Nothing has been written yet, so these four reads show the defaults.
  EXPECT_TRUE(storedWarnOverwriteOriginals(m_store));
  EXPECT_TRUE(storedBackupOriginalsToTrash(m_store));
  EXPECT_TRUE(storedHistoryEnabled(m_store));
  EXPECT_EQ(storedDefaultProfileName(m_store), std::nullopt);
  m_store.setString(PrefKey::warnOverwriteOriginals, "false");  // not a Bool: the default
  // The one real Bool of the three switches, and so the only one whose reader must change its
  // answer.
  m_store.setBool(PrefKey::backupOriginalsToTrash, false);
  // An integer is not converted: 0 reads as missing, and the history stays enabled.
  m_store.setInt(PrefKey::historyEnabled, 0);
  m_store.setString(PrefKey::defaultProfile, "Web light");
  EXPECT_TRUE(storedWarnOverwriteOriginals(m_store));
  EXPECT_FALSE(storedBackupOriginalsToTrash(m_store));
  EXPECT_TRUE(storedHistoryEnabled(m_store));
  EXPECT_EQ(storedDefaultProfileName(m_store), "Web light");

  // The language as text: "system" when missing or not a text, any other text as stored.
  EXPECT_EQ(storedLanguageText(m_store), "system");
  // Replaces nothing yet, but puts a value of the wrong type under the key, which must read the
  // same as no value.
  m_store.setBool(PrefKey::language, true);
  EXPECT_EQ(storedLanguageText(m_store), "system");
  m_store.setString(PrefKey::language, "de-AT");
  EXPECT_EQ(storedLanguageText(m_store), "de-AT");
  EXPECT_EQ(storedAppleLanguages(m_store), std::nullopt);
  m_store.setStringList(PrefKey::appleLanguages, {"pt-BR", "en"});
  // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
  EXPECT_EQ(storedAppleLanguages(m_store), (QStringList{"pt-BR", "en"}));

  // The rows share m_store, and each write replaces or removes what the row before left under the
  // key. 1LL << 40 is 1099511627776 and must clamp to 4294967295; plain narrowing to 32 bits would
  // give 0. The text "6" is not parsed and 2.5 is not cut to 2.
  const struct {
    const char* name;
    std::function<void(PreferencesStore&)> write;
    // nullopt stands for the automatic choice, which is also what 0 and negative numbers give.
    std::optional<std::uint32_t> budget;
  } cases[] = {
      {"missing", [](auto& s) { s.remove(PrefKey::threadBudget); }, std::nullopt},
      {"0", [](auto& s) { s.setInt(PrefKey::threadBudget, 0); }, std::nullopt},
      {"-4", [](auto& s) { s.setInt(PrefKey::threadBudget, -4); }, std::nullopt},
      {"1", [](auto& s) { s.setInt(PrefKey::threadBudget, 1); }, 1u},
      {"6", [](auto& s) { s.setInt(PrefKey::threadBudget, 6); }, 6u},
      {"beyond 32 bits", [](auto& s) { s.setInt(PrefKey::threadBudget, 1LL << 40); }, 4294967295u},
      {"text", [](auto& s) { s.setString(PrefKey::threadBudget, "6"); }, std::nullopt},
      {"fraction", [](auto& s) { s.setDouble(PrefKey::threadBudget, 2.5); }, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.write(m_store);
    EXPECT_EQ(threadBudget(m_store), c.budget);
  }
}

}  // namespace
}  // namespace zendrel::app
