#pragma once
// The interface language: chosen once at start, before any QML loads, from the stored language choice, else the
// stored "AppleLanguages" list, else the desktop's UI languages. English is the source text, so it needs no
// catalogue. Catalogues are zendrel_<code>.qm beside the program: <program dir>/translations in the build tree,
// <prefix>/share/zendrel/translations when installed.
//
// The language chosen also writes the interface's dates and numbers: Qt's default locale follows it, so Russian
// chosen on an English desktop reads "С декабря 2026 г.", never "С December 2026 г.". A desktop of the same
// language keeps its own locale (a Swiss German desktop keeps its "1’234"); the C library's locale is never touched.

#include <QLocale>
#include <QString>
#include <QStringList>

#include <span>

class QObject;

namespace zendrel::app {

class PreferencesStore;

// The catalogue code for the first language of `languages` (BCP 47 or POSIX names, most preferred first) that has
// one: "es", "pt-PT"/"pt" → "pt_PT", "pt-BR" → "pt_BR", "zh-Hans"/"zh-CN" → "zh_CN", "zh-Hant"/"zh-TW"/"zh-HK" →
// "zh_TW", ...; empty for English or when none has a catalogue.
[[nodiscard]] QString catalogueCode(const QStringList& languages);

// The languages the user asked for, most preferred first.
[[nodiscard]] QStringList preferredLanguages(const PreferencesStore& preferences);

// The folders searched for catalogues, in order.
[[nodiscard]] QStringList catalogueFolders();

// Loads the catalogues of `code` into the application: ours, then Qt's own where Debian ships them ("qt_", which
// brings qtbase's texts of the widgets, standard buttons and command line, and "qtdeclarative_" for Qt Quick's).
// Qt's is loaded only when ours was found, so a language we do not speak never mixes two languages. Last, the names
// of the keys in shortcuts from ours, ahead of Qt's (key_names.h). The translators belong to `owner` and leave the
// application with it. Returns whether ours was found.
bool installCatalogues(const QString& code, QObject& owner);

// A text Qt itself translates, by its context and English source.
struct QtText {
  const char* context;
  const char* source;
};

// The texts of Qt's command-line parser (the help and its usage errors), which our catalogues carry as well: Debian's
// Qt catalogues leave the help lines in English in French, Spanish, Italian, Japanese and Polish, and European
// Portuguese has none of them. Qt's catalogue is installed after ours and so answers first; ours fills its gaps.
[[nodiscard]] std::span<const QtText> qtTextsOurCataloguesCarry();

// The locale of the first of `languages` that the interface speaks (English, or a language with a catalogue): that
// language's own, or `system` when `system` is of that language and script; `system` when none is spoken.
[[nodiscard]] QLocale interfaceLocale(const QStringList& languages, const QLocale& system);

// Loads the catalogues of the preferred language into the application (`owner` owns them) and makes the locale of
// that language Qt's default. Returns the code loaded, empty when the program runs in English.
QString installTranslations(QObject& owner, const PreferencesStore& preferences);

}  // namespace zendrel::app
