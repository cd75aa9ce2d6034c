/*
 * Maps the appearance and language choices between enum case, stored text and display label, and
 * puts stored choices into effect. The rawValue functions hold the stored texts, and the lists of
 * all cases are the candidates when a text is read back, so a case missing from its list could be
 * stored but would then read as System. The stored functions turn a missing or unknown text into
 * System. A language only reaches the store here, and AppRelauncher then restarts the program so
 * that it can apply.
 */
#include "settings/interface_choices.h"

#include <QCoreApplication>
#include <QTimer>

#include "output/preference_choices.h"
#include "output/preference_keys.h"
#include "platform/preferences/preferences_store.h"
#include "seams/workspace.h"
#include "vell_appearance.h"

namespace zendrel::app {

QList<AppearancePref> allAppearancePrefs() {
  return {AppearancePref::System, AppearancePref::Light, AppearancePref::Dark};
}

QList<LanguagePref> allLanguagePrefs() {
  using L = LanguagePref;
  // This order is also the order of the language menu's entries, and a new enum case has to be
  // added by hand, since the compiler does not check the list.
  return {L::System, L::En, L::Es, L::Fr,   L::De,     L::It, L::Pt, L::Nl,
          L::Ja,     L::Zh, L::Ko, L::PtBR, L::ZhHant, L::Ru, L::Tr, L::Pl};
}

QString rawValue(AppearancePref value) {
  switch (value) {
    case AppearancePref::System: return QStringLiteral("system");
    case AppearancePref::Light: return QStringLiteral("light");
    case AppearancePref::Dark: return QStringLiteral("dark");
  }
  // Reached only by a number outside the enum. The switch has no default label, so compilers can
  // warn when a new case has no text.
  return QStringLiteral("system");
}

QString rawValue(LanguagePref value) {
  switch (value) {
    case LanguagePref::System: return QStringLiteral("system");
    case LanguagePref::En: return QStringLiteral("en");
    case LanguagePref::Es: return QStringLiteral("es");
    case LanguagePref::Fr: return QStringLiteral("fr");
    case LanguagePref::De: return QStringLiteral("de");
    case LanguagePref::It: return QStringLiteral("it");
    case LanguagePref::Pt: return QStringLiteral("pt");
    case LanguagePref::Nl: return QStringLiteral("nl");
    case LanguagePref::Ja: return QStringLiteral("ja");
    case LanguagePref::Zh: return QStringLiteral("zh");
    case LanguagePref::Ko: return QStringLiteral("ko");
    case LanguagePref::PtBR: return QStringLiteral("pt-BR");
    case LanguagePref::ZhHant: return QStringLiteral("zh-Hant");
    case LanguagePref::Ru: return QStringLiteral("ru");
    case LanguagePref::Tr: return QStringLiteral("tr");
    case LanguagePref::Pl: return QStringLiteral("pl");
  }
  return QStringLiteral("system");
}

std::optional<AppearancePref> appearancePrefFromRawValue(const QString& text) {
  return choiceFromRawValue(allAppearancePrefs(), text);
}

std::optional<LanguagePref> languagePrefFromRawValue(const QString& text) {
  return choiceFromRawValue(allLanguagePrefs(), text);
}

QString label(LanguagePref value) {
  switch (value) {
    case LanguagePref::System: return QCoreApplication::translate("Zendrel", "System default");
    case LanguagePref::En: return QCoreApplication::translate("Zendrel", "English");
    case LanguagePref::Es: return QCoreApplication::translate("Zendrel", "Español");
    case LanguagePref::Fr: return QStringLiteral("Français");
    case LanguagePref::De: return QStringLiteral("Deutsch");
    case LanguagePref::It: return QStringLiteral("Italiano");
    case LanguagePref::Pt: return QStringLiteral("Português (Portugal)");
    case LanguagePref::Nl: return QStringLiteral("Nederlands");
    case LanguagePref::Ja: return QStringLiteral("日本語");
    case LanguagePref::Zh: return QStringLiteral("简体中文");
    case LanguagePref::Ko: return QStringLiteral("한국어");
    case LanguagePref::PtBR: return QStringLiteral("Português (Brasil)");
    case LanguagePref::ZhHant: return QStringLiteral("繁體中文");
    case LanguagePref::Ru: return QStringLiteral("Русский");
    case LanguagePref::Tr: return QStringLiteral("Türkçe");
    case LanguagePref::Pl: return QStringLiteral("Polski");
  }
  return {};
}

// Only two codes differ from the stored text: Pt gives "pt-PT" and Zh gives "zh-Hans". The rest
// reuse rawValue, so PtBR gives "pt-BR".
std::optional<QStringList> appleLanguages(LanguagePref value) {
  switch (value) {
    case LanguagePref::System: return std::nullopt;
    case LanguagePref::Pt: return QStringList{QStringLiteral("pt-PT")};
    case LanguagePref::Zh: return QStringList{QStringLiteral("zh-Hans")};
    default: return QStringList{rawValue(value)};
  }
}

AppearancePref storedAppearancePref(const PreferencesStore& store) {
  return appearancePrefFromRawValue(store.stringValue(PrefKey::appearance).value_or(QString()))
      .value_or(AppearancePref::System);
}

void applyAppearanceFromDefaults(const PreferencesStore& store, VellAppearance& appearance) {
  // Passes on the parsed choice and not the stored text, so a stored "Dark" arrives as "system".
  appearance.setChoice(rawValue(storedAppearancePref(store)));
}

LanguagePref storedLanguagePref(const PreferencesStore& store) {
  return languagePrefFromRawValue(storedLanguageText(store)).value_or(LanguagePref::System);
}

// Writes only the language codes; the choice itself lives under PrefKey::language and is stored by
// the caller.
void applyLanguageToDefaults(LanguagePref value, PreferencesStore& store) {
  if (const auto languages = appleLanguages(value))
    store.setStringList(PrefKey::appleLanguages, *languages);
  else
    store.remove(PrefKey::appleLanguages);
}

bool AppRelauncher::relaunch(Workspace& workspace, std::function<void()> terminate) {
  if (!workspace.relaunch()) return false;
  // Calling an empty std::function throws, so the default is filled in before the timer takes it.
  if (!terminate) terminate = [] { QCoreApplication::quit(); };
  // The zero timer lets the caller receive true before the program ends. With the application as
  // context, the call runs in its thread and is dropped if the application is gone.
  QTimer::singleShot(0, QCoreApplication::instance(), std::move(terminate));
  return true;
}

}  // namespace zendrel::app
