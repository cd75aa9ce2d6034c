/*
 * Checks the conversions of the interface choices on their own, then their effect on a real
 * preferences store and appearance, and last the relaunch. The fixture gives each test its own
 * store file in a temporary directory, so no stored choice leaks from one test to the next.
 */
#include "settings/interface_choices.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "fakes/fake_seams.h"
#include "output/preference_keys.h"
#include "platform/preferences/preferences_store.h"
#include "vell_appearance.h"

namespace zendrel::app {
namespace {

class InterfaceChoicesTest : public ::testing::Test {
 protected:
  // Declared before the store, which takes its path from it and is destroyed first.
  QTemporaryDir m_dir;
  PreferencesStore m_store{m_dir.filePath("preferences.json")};
};

TEST(InterfaceChoices, RawValuesRoundTripAndNearMissesAreRefused) {
  for (AppearancePref value : allAppearancePrefs()) EXPECT_EQ(appearancePrefFromRawValue(rawValue(value)), value);
  QStringList languageRaw;
  for (LanguagePref value : allLanguagePrefs()) {
    EXPECT_EQ(languagePrefFromRawValue(rawValue(value)), value);
    languageRaw << rawValue(value);
  }
  // Pins spelling and order at once, because the texts are already saved in users' preferences and
  // the order is what the menu shows.
  EXPECT_EQ(languageRaw.join(','), "system,en,es,fr,de,it,pt,nl,ja,zh,ko,pt-BR,zh-Hant,ru,tr,pl");
  for (const char* text : {"Dark", "auto", ""}) EXPECT_EQ(appearancePrefFromRawValue(text), std::nullopt) << text;
  // "zh-Hans" is the code written for Zh, whose stored text is "zh", so it must not be accepted as
  // a choice.
  for (const char* text : {"pt_BR", "pt-br", "zh-Hans", "EN"})
    EXPECT_EQ(languagePrefFromRawValue(text), std::nullopt) << text;
}

TEST(InterfaceChoices, LanguageCodesAndLabels) {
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
    // Comparing optionals keeps "no codes" for System apart from an empty list.
    EXPECT_EQ(appleLanguages(c.value), c.codes);
    EXPECT_EQ(label(c.value), QString::fromUtf8(c.label));
  }
}

TEST_F(InterfaceChoicesTest, ALanguageChoiceWritesAppleLanguagesAndSystemRemovesIt) {
  applyLanguageToDefaults(LanguagePref::Pt, m_store);
  EXPECT_EQ(m_store.stringListValue(PrefKey::appleLanguages), QStringList{"pt-PT"});
  // The second choice must replace the list, leaving "pt-BR" alone and not next to "pt-PT".
  applyLanguageToDefaults(LanguagePref::PtBR, m_store);
  EXPECT_EQ(m_store.stringListValue(PrefKey::appleLanguages), QStringList{"pt-BR"});
  applyLanguageToDefaults(LanguagePref::System, m_store);
  EXPECT_FALSE(m_store.contains(PrefKey::appleLanguages));

  // The shown choice comes from the language key, which is independent of the codes removed just
  // above.
  m_store.setString(PrefKey::language, "zh-Hant");
  EXPECT_EQ(storedLanguagePref(m_store), LanguagePref::ZhHant);
  m_store.setString(PrefKey::language, "klingon");
  EXPECT_EQ(storedLanguagePref(m_store), LanguagePref::System);
}

TEST_F(InterfaceChoicesTest, TheStoredAppearanceReachesTheApplicationAppearance) {
  VellAppearance owned(nullptr);
  VellAppearance* appearance = &owned;
  // The rows share one store and one appearance, so their order matters: "Dark" after "light"
  // proves that an unknown text resets the appearance to "system", and the last row that it can
  // leave "system" again.
  const struct {
    std::optional<QString> stored;
    const char* choice;
  } cases[] = {{QString("dark"), "dark"},
               {QString("light"), "light"},
               {QString("Dark"), "system"},
               {std::nullopt, "system"},
               {QString("dark"), "dark"}};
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
  // Runs the queued zero timer, which is what calls the callback.
  QCoreApplication::processEvents();
  EXPECT_EQ(terminated, 1);

  // A failed start queues nothing, so the counter stays at 1 although the workspace has now been
  // asked twice.
  workspace.relaunchSucceeds = false;
  EXPECT_FALSE(AppRelauncher::relaunch(workspace, [&] { ++terminated; }));
  QCoreApplication::processEvents();
  EXPECT_EQ(terminated, 1);
  EXPECT_EQ(workspace.relaunches, 2);
}

}  // namespace
}  // namespace zendrel::app
