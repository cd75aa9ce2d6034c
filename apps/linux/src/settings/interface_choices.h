#pragma once
// The choices of the program's face the settings window stores: the appearance (light, dark or the desktop's) and
// the interface language, and the relaunch that puts a new language into effect.
//
// Every choice is stored as its raw text and accepts exactly those texts back (case-sensitive): "Dark" or "pt_BR"
// read as the default, never as a near match. A language choice takes effect at the next start; the appearance at
// once.

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class VellAppearance;

namespace zendrel::app {

class PreferencesStore;
class Workspace;

// Stored under "zr.pref.general.appearance".
enum class AppearancePref { System, Light, Dark };
// The interface language; stored under "zr.pref.general.language".
enum class LanguagePref { System, En, Es, Fr, De, It, Pt, Nl, Ja, Zh, Ko, PtBR, ZhHant, Ru, Tr, Pl };

// All cases in display order.
[[nodiscard]] QList<AppearancePref> allAppearancePrefs();
[[nodiscard]] QList<LanguagePref> allLanguagePrefs();

[[nodiscard]] QString rawValue(AppearancePref value);
[[nodiscard]] QString rawValue(LanguagePref value);
[[nodiscard]] std::optional<AppearancePref> appearancePrefFromRawValue(const QString& text);
[[nodiscard]] std::optional<LanguagePref> languagePrefFromRawValue(const QString& text);

// "System default", "English" and "Español" are localised; the others are the languages' own names.
[[nodiscard]] QString label(LanguagePref value);
// The one language code stored under "AppleLanguages" for the choice; nullopt for System.
[[nodiscard]] std::optional<QStringList> appleLanguages(LanguagePref value);

[[nodiscard]] AppearancePref storedAppearancePref(const PreferencesStore& store);
// Hands the stored appearance to the application's appearance: light, dark, or the desktop's scheme.
void applyAppearanceFromDefaults(const PreferencesStore& store, VellAppearance& appearance);

// The stored language choice as the settings window shows it: System when missing or not recognised.
[[nodiscard]] LanguagePref storedLanguagePref(const PreferencesStore& store);
// Stores "AppleLanguages" for the choice (removed for System). The interface language changes at the next start.
void applyLanguageToDefaults(LanguagePref value, PreferencesStore& store);

// Starts a new instance of the program and ends this one once the new one is on its way; when starting fails,
// this instance keeps running and nothing is said.
class AppRelauncher {
 public:
  AppRelauncher() = delete;
  // `terminate` runs on the next turn of the event loop after a successful start (by default the application
  // quits). Returns whether the new instance was started.
  static bool relaunch(Workspace& workspace, std::function<void()> terminate = {});
};

}  // namespace zendrel::app
