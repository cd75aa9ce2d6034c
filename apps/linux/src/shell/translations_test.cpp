#include "shell/translations.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/preferences/preferences_store.h"

namespace {

using zendrel::app::catalogueCode;

TEST(Translations, PicksTheFirstLanguageWithACatalogue) {
  struct Case {
    QStringList languages;
    QString code;
  };
  const Case cases[] = {
      {{"es"}, "es"},
      {{"de-DE"}, "de"},
      {{"de_AT.UTF-8"}, "de"},
      {{"pt"}, "pt_PT"},
      {{"pt-PT"}, "pt_PT"},
      {{"pt-BR"}, "pt_BR"},
      {{"zh-Hans"}, "zh_CN"},
      {{"zh-Hans-CN"}, "zh_CN"},
      {{"zh-Hant"}, "zh_TW"},
      {{"zh-TW"}, "zh_TW"},
      {{"ja-JP"}, "ja"},
      {{"sv-SE", "fr-FR"}, "fr"},   // no Swedish catalogue: the next language
      {{"en-US", "fr-FR"}, ""},     // English comes first: no catalogue at all
      {{"sv"}, ""},
      {{}, ""},
      {{""}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.languages.join(QLatin1Char(',')).toStdString());
    EXPECT_EQ(catalogueCode(c.languages), c.code);
  }
}

TEST(Translations, TheStoredChoiceComesBeforeTheStoredListAndTheSystem) {
  QTemporaryDir dir;
  zendrel::app::PreferencesStore store(dir.filePath(QStringLiteral("preferences.json")));
  store.setStringList(QStringLiteral("AppleLanguages"), {QStringLiteral("ja")});
  EXPECT_EQ(zendrel::app::preferredLanguages(store), QStringList{QStringLiteral("ja")});
  store.setString(QStringLiteral("zr.pref.general.language"), QStringLiteral("pt-BR"));
  EXPECT_EQ(catalogueCode(zendrel::app::preferredLanguages(store)), QStringLiteral("pt_BR"));
  store.setString(QStringLiteral("zr.pref.general.language"), QStringLiteral("system"));
  EXPECT_EQ(zendrel::app::preferredLanguages(store), QStringList{QStringLiteral("ja")});
}

}  // namespace
