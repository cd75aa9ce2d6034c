#include "output/preference_choices.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "fakes/fake_seams.h"
#include "output/preference_keys.h"
#include "platform/preferences/preferences_store.h"
#include "vell_appearance.h"

namespace zendrel::app {
namespace {

class PreferenceChoicesTest : public ::testing::Test {
 protected:
  QTemporaryDir m_dir;
  PreferencesStore m_store{m_dir.filePath("preferences.json")};
};

TEST(PreferenceChoices, RawValuesRoundTripAndNearMissesAreRefused) {
  for (CollisionPref value : allCollisionPrefs())
    EXPECT_EQ(collisionPrefFromRawValue(rawValue(value)), value);
  for (AppearancePref value : allAppearancePrefs())
    EXPECT_EQ(appearancePrefFromRawValue(rawValue(value)), value);
  QStringList languageRaw;
  for (LanguagePref value : allLanguagePrefs()) {
    EXPECT_EQ(languagePrefFromRawValue(rawValue(value)), value);
    languageRaw << rawValue(value);
  }
  EXPECT_EQ(languageRaw.join(','), "system,en,es,fr,de,it,pt,nl,ja,zh,ko,pt-BR,zh-Hant,ru,tr,pl");
  EXPECT_EQ(rawValue(CollisionPref::KeepBoth), "keep_both");

  for (const char* text : {"Keep_both", "keepBoth", "ASK", "", " ask"})
    EXPECT_EQ(collisionPrefFromRawValue(text), std::nullopt) << text;
  for (const char* text : {"Dark", "auto", ""}) EXPECT_EQ(appearancePrefFromRawValue(text), std::nullopt) << text;
  for (const char* text : {"pt_BR", "pt-br", "zh-Hans", "EN"})
    EXPECT_EQ(languagePrefFromRawValue(text), std::nullopt) << text;
}

TEST(PreferenceChoices, LanguageCodesAndLabels) {
  const struct {
    LanguagePref value;
    std::optional<QStringList> codes;
    const char* label;
  } cases[] = {
      {LanguagePref::System, std::nullopt, "System default"},
      {LanguagePref::En, QStringList{"en"}, "English"},
      {LanguagePref::Pt, QStringList{"pt-PT"}, "Português (Portugal)"},
      {LanguagePref::Zh, QStringList{"zh-Hans"}, "简体中文"},
      {LanguagePref::PtBR, QStringList{"pt-BR"}, "Português (Brasil)"},
      {LanguagePref::ZhHant, QStringList{"zh-Hant"}, "繁體中文"},
      {LanguagePref::Pl, QStringList{"pl"}, "Polski"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(rawValue(c.value).toStdString());
    EXPECT_EQ(appleLanguages(c.value), c.codes);
    EXPECT_EQ(label(c.value), QString::fromUtf8(c.label));
  }
}

TEST_F(PreferenceChoicesTest, ALanguageChoiceWritesAppleLanguagesAndSystemRemovesIt) {
  applyLanguageToDefaults(LanguagePref::Pt, m_store);
  EXPECT_EQ(m_store.stringListValue(PrefKey::appleLanguages), QStringList{"pt-PT"});
  applyLanguageToDefaults(LanguagePref::PtBR, m_store);
  EXPECT_EQ(m_store.stringListValue(PrefKey::appleLanguages), QStringList{"pt-BR"});
  applyLanguageToDefaults(LanguagePref::System, m_store);
  EXPECT_FALSE(m_store.contains(PrefKey::appleLanguages));

  m_store.setString(PrefKey::language, "zh-Hant");
  EXPECT_EQ(storedLanguagePref(m_store), LanguagePref::ZhHant);
  m_store.setString(PrefKey::language, "klingon");
  EXPECT_EQ(storedLanguagePref(m_store), LanguagePref::System);
}

TEST_F(PreferenceChoicesTest, TheLegacyCollisionSwitchMigratesOnceAndNeverOverwrites) {
  struct Case {
    const char* name;
    std::function<void(PreferencesStore&)> legacy;  // writes the old key, or something else there
    std::optional<QString> ifExistsBefore;
    std::optional<QString> ifExistsAfter;
    bool legacyRemoved;
    CollisionPref stored;
  };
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
    QTemporaryDir dir;
    PreferencesStore store(dir.filePath("preferences.json"));
    c.legacy(store);
    if (c.ifExistsBefore) store.setString(PrefKey::ifExists, *c.ifExistsBefore);
    const bool hadLegacy = store.contains(PrefKey::legacyAskBeforeOverwrite);

    migrateLegacyCollisionPref(store);
    EXPECT_EQ(store.stringValue(PrefKey::ifExists), c.ifExistsAfter);
    EXPECT_EQ(store.contains(PrefKey::legacyAskBeforeOverwrite), hadLegacy && !c.legacyRemoved);
    EXPECT_EQ(storedCollisionPref(store), c.stored);
    // Stored on disk, not only in memory.
    EXPECT_EQ(PreferencesStore(dir.filePath("preferences.json")).stringValue(PrefKey::ifExists), c.ifExistsAfter);
  }
}

TEST_F(PreferenceChoicesTest, StoredCollisionChoiceMigratesFirst) {
  m_store.setBool(PrefKey::legacyAskBeforeOverwrite, false);
  EXPECT_EQ(storedCollisionPref(m_store), CollisionPref::Replace);
  EXPECT_FALSE(m_store.contains(PrefKey::legacyAskBeforeOverwrite));
}

TEST_F(PreferenceChoicesTest, TheStoredAppearanceReachesTheApplicationAppearance) {
  VellAppearance* appearance = VellAppearance::instance();
  const struct {
    std::optional<QString> stored;
    const char* choice;
  } cases[] = {{QString("dark"), "dark"},    {QString("light"), "light"}, {QString("Dark"), "system"},
               {std::nullopt, "system"},     {QString("dark"), "dark"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored.value_or("(missing)").toStdString());
    if (c.stored)
      m_store.setString(PrefKey::appearance, *c.stored);
    else
      m_store.remove(PrefKey::appearance);
    applyAppearanceFromDefaults(m_store, *appearance);
    EXPECT_EQ(appearance->choice(), QString::fromLatin1(c.choice));
  }
  m_store.setBool(PrefKey::appearance, true);  // another type reads as missing
  applyAppearanceFromDefaults(m_store, *appearance);
  EXPECT_EQ(appearance->choice(), "system");
}

TEST(AppRelauncher, EndsThisInstanceOnlyAfterTheNewOneStarted) {
  testing::FakeWorkspace workspace;
  int terminated = 0;
  EXPECT_TRUE(AppRelauncher::relaunch(workspace, [&] { ++terminated; }));
  EXPECT_EQ(terminated, 0) << "never inside the call";
  QCoreApplication::processEvents();
  EXPECT_EQ(terminated, 1);

  workspace.relaunchSucceeds = false;
  EXPECT_FALSE(AppRelauncher::relaunch(workspace, [&] { ++terminated; }));
  QCoreApplication::processEvents();
  EXPECT_EQ(terminated, 1);
  EXPECT_EQ(workspace.relaunches, 2);
}

TEST_F(PreferenceChoicesTest, SharedKeysReadTheirTypesAndDefaults) {
  EXPECT_TRUE(storedWarnOverwriteOriginals(m_store));
  EXPECT_TRUE(storedBackupOriginalsToTrash(m_store));
  EXPECT_TRUE(storedHistoryEnabled(m_store));
  EXPECT_EQ(storedDefaultProfileName(m_store), std::nullopt);
  m_store.setString(PrefKey::warnOverwriteOriginals, "false");  // not a Bool: the default
  m_store.setBool(PrefKey::backupOriginalsToTrash, false);
  m_store.setInt(PrefKey::historyEnabled, 0);
  m_store.setString(PrefKey::defaultProfile, "Web light");
  EXPECT_TRUE(storedWarnOverwriteOriginals(m_store));
  EXPECT_FALSE(storedBackupOriginalsToTrash(m_store));
  EXPECT_TRUE(storedHistoryEnabled(m_store));
  EXPECT_EQ(storedDefaultProfileName(m_store), "Web light");

  const struct {
    const char* name;
    std::function<void(PreferencesStore&)> write;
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
