#include "shell/translations.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QObject>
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
      {{"sv-SE", "fr-FR"}, "fr"},  // no Swedish catalogue: the next language
      {{"en-US", "fr-FR"}, ""},    // English comes first: no catalogue at all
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

// The language spoken writes the dates and numbers too; a desktop of that language keeps its own formats.
TEST(Translations, TheLocaleIsTheSpokenLanguages) {
  struct Case {
    QStringList languages;
    const char* system;
    const char* locale;
  };
  const Case cases[] = {
      {{"ru"}, "en_US", "ru_RU"},      {{"ja"}, "en_GB", "ja_JP"},          {{"pt-BR"}, "en_US", "pt_BR"},
      {{"en"}, "ru_RU", "en_US"},      {{"de"}, "de_CH", "de_CH"},           // the desktop's region stays: "1’234"
      {{"zh-Hant"}, "zh_CN", "zh_TW"},                                       // same language, another script
      {{"zh-Hans"}, "zh_SG", "zh_SG"}, {{"sv", "fr-FR"}, "en_US", "fr_FR"},  // the first language spoken
      {{"sv"}, "ko_KR", "ko_KR"},                                            // none spoken: the desktop's
      {{}, "ko_KR", "ko_KR"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.languages.join(QLatin1Char(',')).toStdString() + " on " + c.system);
    EXPECT_EQ(zendrel::app::interfaceLocale(c.languages, QLocale(QString::fromLatin1(c.system))).name(),
              QString::fromLatin1(c.locale));
  }
}

// Russian chosen on a desktop in another language: the catalogue and the month names come together.
TEST(Translations, TheChosenLanguageBecomesTheDefaultLocale) {
  const QLocale before;
  QTemporaryDir dir;
  zendrel::app::PreferencesStore store(dir.filePath(QStringLiteral("preferences.json")));
  store.setString(QStringLiteral("zr.pref.general.language"), QStringLiteral("ru"));
  {
    QObject owner;
    EXPECT_EQ(zendrel::app::installTranslations(owner, store), QStringLiteral("ru"));
    EXPECT_EQ(QLocale().language(), QLocale::Russian);
    EXPECT_EQ(QLocale().toString(QDate(2026, 12, 15), QStringLiteral("MMMM yyyy")), QStringLiteral("декабря 2026"));
  }
  QLocale::setDefault(before);
}

// Ours first, then Qt's own through its "qt_" catalogue: the standard buttons and widget dialogs (qtbase) and the
// QML side (qtdeclarative) come with it. A language we have no catalogue for brings none of Qt's either.
TEST(Translations, QtsOwnCataloguesComeWithOursAndLeaveWithTheirOwner) {
  const auto tr = [](const char* context, const char* text) { return QCoreApplication::translate(context, text); };
  {
    QObject owner;
    ASSERT_TRUE(zendrel::app::installCatalogues(QStringLiteral("es"), owner));
    EXPECT_EQ(tr("Zendrel", "Compress"), QStringLiteral("Comprimir"));
    EXPECT_EQ(tr("QPlatformTheme", "Cancel"), QStringLiteral("Cancelar"));
    EXPECT_EQ(tr("QFileDialog", "Look in:"), QStringLiteral("Ver en:"));
    EXPECT_EQ(tr("QQuickLoader", "setSource: value is not an object"),
              QStringLiteral("setSource: el valor no es un objeto"));
  }
  EXPECT_EQ(tr("Zendrel", "Compress"), QStringLiteral("Compress"));
  EXPECT_EQ(tr("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));

  QObject owner;
  EXPECT_FALSE(zendrel::app::installCatalogues(QStringLiteral("sv"), owner));
  EXPECT_FALSE(zendrel::app::installCatalogues(QString(), owner));
  EXPECT_EQ(tr("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

}  // namespace
