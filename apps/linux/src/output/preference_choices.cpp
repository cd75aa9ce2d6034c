#include "output/preference_choices.h"

#include <QCoreApplication>
#include <QTimer>

#include "output/preference_keys.h"
#include "platform/preferences/preferences_store.h"
#include "seams/workspace.h"
#include "vell_appearance.h"

namespace zendrel::app {

namespace {

template <class E>
std::optional<E> fromRawValue(const QList<E>& cases, const QString& text) {
  for (E value : cases) {
    if (rawValue(value) == text) return value;
  }
  return std::nullopt;
}

}  // namespace

QList<CollisionPref> allCollisionPrefs() {
  return {CollisionPref::Ask, CollisionPref::Replace, CollisionPref::KeepBoth};
}

QList<AppearancePref> allAppearancePrefs() {
  return {AppearancePref::System, AppearancePref::Light, AppearancePref::Dark};
}

QList<LanguagePref> allLanguagePrefs() {
  using L = LanguagePref;
  return {L::System, L::En, L::Es, L::Fr, L::De, L::It, L::Pt, L::Nl,
          L::Ja,     L::Zh, L::Ko, L::PtBR, L::ZhHant, L::Ru, L::Tr, L::Pl};
}

QString rawValue(CollisionPref value) {
  switch (value) {
    case CollisionPref::Ask:
      return QStringLiteral("ask");
    case CollisionPref::Replace:
      return QStringLiteral("replace");
    case CollisionPref::KeepBoth:
      return QStringLiteral("keep_both");
  }
  return QStringLiteral("ask");
}

QString rawValue(AppearancePref value) {
  switch (value) {
    case AppearancePref::System:
      return QStringLiteral("system");
    case AppearancePref::Light:
      return QStringLiteral("light");
    case AppearancePref::Dark:
      return QStringLiteral("dark");
  }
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

std::optional<CollisionPref> collisionPrefFromRawValue(const QString& text) {
  return fromRawValue(allCollisionPrefs(), text);
}

std::optional<AppearancePref> appearancePrefFromRawValue(const QString& text) {
  return fromRawValue(allAppearancePrefs(), text);
}

std::optional<LanguagePref> languagePrefFromRawValue(const QString& text) {
  return fromRawValue(allLanguagePrefs(), text);
}

QString title(CollisionPref value) {
  switch (value) {
    case CollisionPref::Ask:
      return QCoreApplication::translate("Zendrel", "Ask");
    case CollisionPref::Replace:
      return QCoreApplication::translate("Zendrel", "Replace");
    case CollisionPref::KeepBoth:
      return QCoreApplication::translate("Zendrel", "Keep both");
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

std::optional<QStringList> appleLanguages(LanguagePref value) {
  switch (value) {
    case LanguagePref::System:
      return std::nullopt;
    case LanguagePref::Pt:
      return QStringList{QStringLiteral("pt-PT")};
    case LanguagePref::Zh:
      return QStringList{QStringLiteral("zh-Hans")};
    default:
      return QStringList{rawValue(value)};
  }
}

void migrateLegacyCollisionPref(PreferencesStore& store) {
  const auto legacy = store.boolValue(PrefKey::legacyAskBeforeOverwrite);
  if (!legacy) return;
  if (!store.stringValue(PrefKey::ifExists)) {
    store.setString(PrefKey::ifExists, rawValue(*legacy ? CollisionPref::Ask : CollisionPref::Replace));
  }
  store.remove(PrefKey::legacyAskBeforeOverwrite);
}

CollisionPref storedCollisionPref(PreferencesStore& store) {
  migrateLegacyCollisionPref(store);
  return collisionPrefFromRawValue(store.stringValue(PrefKey::ifExists).value_or(QString()))
      .value_or(CollisionPref::Ask);
}

AppearancePref storedAppearancePref(const PreferencesStore& store) {
  return appearancePrefFromRawValue(store.stringValue(PrefKey::appearance).value_or(QString()))
      .value_or(AppearancePref::System);
}

void applyAppearanceFromDefaults(const PreferencesStore& store, VellAppearance& appearance) {
  appearance.setChoice(rawValue(storedAppearancePref(store)));
}

LanguagePref storedLanguagePref(const PreferencesStore& store) {
  return languagePrefFromRawValue(storedLanguageText(store))
      .value_or(LanguagePref::System);
}

void applyLanguageToDefaults(LanguagePref value, PreferencesStore& store) {
  if (const auto languages = appleLanguages(value))
    store.setStringList(PrefKey::appleLanguages, *languages);
  else
    store.remove(PrefKey::appleLanguages);
}

bool AppRelauncher::relaunch(Workspace& workspace, std::function<void()> terminate) {
  if (!workspace.relaunch()) return false;
  if (!terminate) terminate = [] { QCoreApplication::quit(); };
  QTimer::singleShot(0, QCoreApplication::instance(), std::move(terminate));
  return true;
}

}  // namespace zendrel::app
