#include "shell/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "output/preference_keys.h"
#include "platform/preferences/preferences_store.h"
#include "shell/key_names.h"

namespace zendrel::app {

namespace {

const QStringList catalogues = {QStringLiteral("es"),    QStringLiteral("fr"),    QStringLiteral("de"),
                                QStringLiteral("it"),    QStringLiteral("pt_PT"), QStringLiteral("nl"),
                                QStringLiteral("ja"),    QStringLiteral("zh_CN"), QStringLiteral("ko"),
                                QStringLiteral("pt_BR"), QStringLiteral("zh_TW"), QStringLiteral("ru"),
                                QStringLiteral("tr"),    QStringLiteral("pl")};

// "en" for English (no catalogue), a catalogue code, or empty when the language has no catalogue.
QString codeFor(const QString& language) {
  QString tag = language.trimmed();
  tag.replace(QLatin1Char('_'), QLatin1Char('-'));
  const qsizetype dot = tag.indexOf(QLatin1Char('.'));  // POSIX "de_DE.UTF-8"
  if (dot >= 0) tag.truncate(dot);
  const QStringList parts = tag.toLower().split(QLatin1Char('-'), Qt::SkipEmptyParts);
  if (parts.isEmpty()) return {};
  const QString base = parts.constFirst();
  if (base == QLatin1String("en")) return QStringLiteral("en");
  if (base == QLatin1String("pt")) {
    return parts.contains(QLatin1String("br")) ? QStringLiteral("pt_BR") : QStringLiteral("pt_PT");
  }
  if (base == QLatin1String("zh")) {
    const bool traditional = parts.contains(QLatin1String("hant")) || parts.contains(QLatin1String("tw")) ||
                             parts.contains(QLatin1String("hk")) || parts.contains(QLatin1String("mo"));
    return traditional ? QStringLiteral("zh_TW") : QStringLiteral("zh_CN");
  }
  return catalogues.contains(base) ? base : QString();
}

// The macro marks them for lupdate, which keeps them, in Qt's own context, in every catalogue of ours; Qt's parser
// looks them up itself.
const QtText qtTexts[] = {
    {"QCommandLineParser", QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help on commandline options.")},
    {"QCommandLineParser", QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help including Qt specific options.")},
    {"QCommandLineParser", QT_TRANSLATE_NOOP("QCommandLineParser", "Displays version information.")},
    //: The first line of the help; %1 is the program's name followed by "[options]" and its arguments.
    {"QCommandLineParser", QT_TRANSLATE_NOOP("QCommandLineParser", "Usage: %1")},
    //: In the help's usage line: where the options go.
    {"QCommandLineParser", QT_TRANSLATE_NOOP("QCommandLineParser", "[options]")},
    //: The heading of the help's list of options.
    {"QCommandLineParser", QT_TRANSLATE_NOOP("QCommandLineParser", "Options:")},
    //: The heading of the help's list of arguments (the files).
    {"QCommandLineParser", QT_TRANSLATE_NOOP("QCommandLineParser", "Arguments:")},
    //: A usage error; %1 is the option as typed.
    {"QCommandLineParser", QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown option '%1'.")},
    //: A usage error; %1 lists the options as typed.
    {"QCommandLineParser", QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown options: %1.")},
    //: A usage error; %1 is the option that needs a value.
    {"QCommandLineParser", QT_TRANSLATE_NOOP("QCommandLineParser", "Missing value after '%1'.")},
    //: A usage error; %1 is the option that takes no value.
    {"QCommandLineParser", QT_TRANSLATE_NOOP("QCommandLineParser", "Unexpected value after '%1'.")},
};

// The first of `languages` that the interface speaks: "en" or a catalogue code; empty when it speaks none of them.
QString spokenLanguage(const QStringList& languages) {
  for (const QString& language : languages) {
    if (QString code = codeFor(language); !code.isEmpty()) return code;
  }
  return {};
}

}  // namespace

std::span<const QtText> qtTextsOurCataloguesCarry() { return qtTexts; }

QString catalogueCode(const QStringList& languages) {
  const QString code = spokenLanguage(languages);
  return code == QLatin1String("en") ? QString() : code;
}

QLocale interfaceLocale(const QStringList& languages, const QLocale& system) {
  const QString code = spokenLanguage(languages);
  if (code.isEmpty()) return system;
  const QLocale spoken(code);
  return spoken.language() == system.language() && spoken.script() == system.script() ? system : spoken;
}

QStringList preferredLanguages(const PreferencesStore& preferences) {
  if (const QString choice = storedLanguageText(preferences); !choice.isEmpty() && choice != QLatin1String("system"))
    return {choice};
  if (const auto stored = storedAppleLanguages(preferences)) {
    if (!stored->isEmpty()) return *stored;
  }
  return QLocale::system().uiLanguages();
}

QStringList catalogueFolders() {
  const QString programDir = QCoreApplication::applicationDirPath();
  return {programDir + QStringLiteral("/translations"),
          QDir::cleanPath(programDir + QStringLiteral("/../share/zendrel/translations"))};
}

bool installCatalogues(const QString& code, QObject& owner) {
  if (code.isEmpty()) return false;
  QString found;
  for (const QString& folder : catalogueFolders()) {
    auto* ours = new QTranslator(&owner);
    if (ours->load(QStringLiteral("zendrel_") + code, folder)) {
      QCoreApplication::installTranslator(ours);
      found = folder;
      break;
    }
    delete ours;
  }
  if (found.isEmpty()) return false;
  // "qt_<code>" names its parts (qtbase, for the widgets, standard buttons and command-line texts), which the
  // translator loads with it; the QML controls' and dialogs' texts are a catalogue of their own.
  const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  for (const QString& catalogue : {QStringLiteral("qt_"), QStringLiteral("qtdeclarative_")}) {
    auto* qt = new QTranslator(&owner);
    if (qt->load(catalogue + code, qtFolder)) {
      QCoreApplication::installTranslator(qt);
    } else {
      delete qt;
    }
  }
  // Installed last, so asked first: the names of the keys in the menus' shortcuts are ours (key_names.h).
  auto* keys = new KeyNamesTranslator(&owner);
  if (keys->load(QStringLiteral("zendrel_") + code, found)) {
    QCoreApplication::installTranslator(keys);
  } else {
    delete keys;
  }
  return true;
}

QString installTranslations(QObject& owner, const PreferencesStore& preferences) {
  const QStringList languages = preferredLanguages(preferences);
  const QString code = catalogueCode(languages);
  const bool loaded = installCatalogues(code, owner);
  // A language whose catalogue is missing is not spoken: the texts stay English, the locale the desktop's.
  QLocale::setDefault(loaded || code.isEmpty() ? interfaceLocale(languages, QLocale::system()) : QLocale::system());
  return loaded ? code : QString();
}

}  // namespace zendrel::app
