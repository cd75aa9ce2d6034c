// The translation catalogues as shipped: each holds exactly the texts lupdate finds in the sources the catalogues
// translate (none missing, none left over), every entry of every language finished, each placeholder of the English
// text kept, the compiled catalogues turning the main window's texts into Spanish and Japanese, byte counts into the
// user's units and the whole command-line help into every language, and the desktop entry and the Dolphin service
// menu naming the program's actions in every language.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QLocale>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>
#include <memory>

#include "batch/main_view_model.h"
#include "fakes/fake_engine.h"
#include "fakes/fake_seams.h"
#include "history/savings_history_model.h"
#include "output/output_settings.h"
#include "platform/bookmarks/bookmark_store.h"
#include "platform/files/own_writes.h"
#include "platform/format/text_format.h"
#include "platform/preferences/preferences_store.h"
#include "seams/running_jobs.h"
#include "shell/app_services.h"
#include "shell/command_line.h"
#include "shell/translations.h"
#include "test_support/sync_points.h"

namespace zendrel::app {
namespace {

const QStringList kLanguages = {"es",    "fr", "de",    "it",    "pt_PT", "nl", "ja",
                                "zh_CN", "ko", "pt_BR", "zh_TW", "ru",    "tr", "pl"};

QStringList placeholders(const QString& text) {
  static const QRegularExpression pattern(QStringLiteral("%(?:L?\\d+|n)"));
  QStringList found;
  for (auto it = pattern.globalMatch(text); it.hasNext();) found << it.next().captured();
  found.removeDuplicates();
  return found;
}

struct Problem {
  QString source;
  QString what;
};

// Reads one .ts file and lists what is unfinished or drops a placeholder.
std::vector<Problem> checkCatalogue(const QString& path, int* messages) {
  std::vector<Problem> problems;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {{path, QStringLiteral("cannot be read")}};
  QXmlStreamReader xml(&file);
  QString source;
  QStringList forms;
  QString translationType;
  bool inMessage = false;
  bool inTranslation = false;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      const auto name = xml.name();
      if (name == QLatin1String("message")) {
        inMessage = true;
        source.clear();
        forms.clear();
        translationType.clear();
      } else if (inMessage && name == QLatin1String("source")) {
        source = xml.readElementText();
      } else if (inMessage && name == QLatin1String("translation")) {
        translationType = xml.attributes().value(QLatin1String("type")).toString();
        inTranslation = true;
      } else if (inMessage && name == QLatin1String("numerusform")) {
        forms << xml.readElementText();
      }
    } else if (xml.isEndElement() && xml.name() == QLatin1String("translation")) {
      inTranslation = false;
    } else if (xml.isCharacters() && inTranslation && forms.isEmpty() && !xml.isWhitespace()) {
      // The text of a plain <translation>.
      forms << xml.text().toString();
    } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
      inMessage = false;
      ++*messages;
      if (!translationType.isEmpty()) problems.push_back({source, translationType});
      if (forms.isEmpty() || std::any_of(forms.begin(), forms.end(), [](const QString& f) { return f.isEmpty(); }))
        problems.push_back({source, QStringLiteral("empty translation")});
      for (const QString& placeholder : placeholders(source))
        for (const QString& form : forms)
          if (!form.contains(placeholder)) problems.push_back({source, QStringLiteral("drops ") + placeholder});
    }
  }
  if (xml.hasError()) problems.push_back({path, xml.errorString()});
  return problems;
}

TEST(TranslationCatalogues, EveryLanguageIsFinishedAndKeepsThePlaceholders) {
  const QDir folder(QStringLiteral(ZENDREL_APP_SOURCE_DIR "/i18n"));
  int reference = -1;
  for (const QString& language : kLanguages) {
    SCOPED_TRACE(language.toStdString());
    int messages = 0;
    const auto problems = checkCatalogue(folder.filePath(QStringLiteral("zendrel_%1.ts").arg(language)), &messages);
    for (const Problem& problem : problems)
      ADD_FAILURE() << problem.source.toStdString() << ": " << problem.what.toStdString();
    EXPECT_GT(messages, 0);
    if (reference < 0) reference = messages;
    EXPECT_EQ(messages, reference) << "every catalogue holds the same texts";
  }
}

// A message as lupdate tells it apart: its context, its source text and its disambiguation.
struct MessageKey {
  QString context;
  QString source;
  QString disambiguation;
  bool numerus = false;

  [[nodiscard]] QString id() const { return context + u'\x1f' + source + u'\x1f' + disambiguation; }
  [[nodiscard]] std::string describe() const {
    return (context + QStringLiteral(": “") + source + u'”' +
            (disambiguation.isEmpty() ? QString() : QStringLiteral(" (") + disambiguation + u')'))
        .toStdString();
  }
};

// The messages of a .ts file by id.
QHash<QString, MessageKey> messagesOf(const QString& path) {
  QHash<QString, MessageKey> messages;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    ADD_FAILURE() << path.toStdString() << " cannot be read";
    return messages;
  }
  QXmlStreamReader xml(&file);
  QString context;
  MessageKey key;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      const auto name = xml.name();
      if (name == QLatin1String("name")) {
        context = xml.readElementText();
      } else if (name == QLatin1String("message")) {
        key = MessageKey{context, {}, {}, xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes")};
      } else if (name == QLatin1String("source")) {
        key.source = xml.readElementText();
      } else if (name == QLatin1String("comment")) {
        key.disambiguation = xml.readElementText();
      }
    } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
      messages.insert(key.id(), key);
    }
  }
  EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
  return messages;
}

// lupdate over the sources the catalogues translate (the list the build writes), into a fresh catalogue.
QHash<QString, MessageKey> messagesInTheSources(const QTemporaryDir& dir) {
  const QString fresh = dir.filePath(QStringLiteral("fresh.ts"));
  QProcess lupdate;
  lupdate.setProcessChannelMode(QProcess::MergedChannels);
  lupdate.start(
      QStringLiteral(ZENDREL_LUPDATE),
      {QStringLiteral("@" ZENDREL_TRANSLATABLE_SOURCES), QStringLiteral("-ts"), fresh, QStringLiteral("-no-obsolete"),
       QStringLiteral("-locations"), QStringLiteral("none"), QStringLiteral("-silent")});
  EXPECT_TRUE(lupdate.waitForFinished(zendrel_test::kPatienceMs));
  EXPECT_EQ(lupdate.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(lupdate.exitCode(), 0) << lupdate.readAll().toStdString();
  return messagesOf(fresh);
}

TEST(TranslationCatalogues, EachHoldsExactlyTheTextsOfTheSources) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QHash<QString, MessageKey> sources = messagesInTheSources(dir);
  ASSERT_GT(sources.size(), 100);
  const QDir folder(QStringLiteral(ZENDREL_APP_SOURCE_DIR "/i18n"));
  for (const QString& language : kLanguages) {
    SCOPED_TRACE(language.toStdString());
    const QHash<QString, MessageKey> catalogue =
        messagesOf(folder.filePath(QStringLiteral("zendrel_%1.ts").arg(language)));
    for (const MessageKey& message : sources) {
      const auto found = catalogue.constFind(message.id());
      if (found == catalogue.cend()) {
        ADD_FAILURE() << "missing " << message.describe();
      } else if (found->numerus != message.numerus) {
        ADD_FAILURE() << "plural forms differ for " << message.describe();
      }
    }
    for (const MessageKey& message : catalogue) {
      if (!sources.contains(message.id())) ADD_FAILURE() << "no longer in the sources: " << message.describe();
    }
  }
}

// The code of a language in a desktop file's keys (Name[pt] for European Portuguese, the fallback of every "pt").
QString desktopCode(const QString& language) {
  return language == QLatin1String("pt_PT") ? QStringLiteral("pt") : language;
}

// A desktop file as groups of key → value ("Name[es]" is a key of its own).
QHash<QString, QHash<QString, QString>> readDesktopFile(const QString& path) {
  QHash<QString, QHash<QString, QString>> groups;
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << path.toStdString();
  QString group;
  for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
    if (line.startsWith(u'[') && line.endsWith(u']')) {
      group = line.mid(1, line.size() - 2);
    } else if (const qsizetype equals = line.indexOf(u'='); equals > 0 && !line.startsWith(u'#')) {
      groups[group].insert(line.left(equals), line.mid(equals + 1));
    }
  }
  return groups;
}

TEST(DesktopFiles, TheEntryAndTheServiceMenuSpeakEveryLanguage) {
  const QString installDir = QStringLiteral(ZENDREL_APP_SOURCE_DIR "/install/");
  struct Expected {
    const char* file;
    const char* group;
    const char* key;
  };
  const Expected translated[] = {
      {"org.zendrel.Zendrel.desktop.in", "Desktop Entry", "GenericName"},
      {"org.zendrel.Zendrel.desktop.in", "Desktop Entry", "Comment"},
      {"org.zendrel.Zendrel.desktop.in", "Desktop Entry", "Keywords"},
      {"org.zendrel.Zendrel.desktop.in", "Desktop Action compress", "Name"},
      {"org.zendrel.Zendrel.desktop.in", "Desktop Action compress-in-place", "Name"},
      {"dolphin-servicemenu.desktop.in", "Desktop Action compress", "Name"},
      {"dolphin-servicemenu.desktop.in", "Desktop Action compressInPlace", "Name"},
  };
  for (const Expected& entry : translated) {
    const auto groups = readDesktopFile(installDir + QLatin1String(entry.file));
    const auto& keys = groups.value(QLatin1String(entry.group));
    const QString key = QLatin1String(entry.key);
    SCOPED_TRACE(std::string(entry.file) + " " + entry.group + " " + entry.key);
    ASSERT_FALSE(keys.value(key).isEmpty());
    for (const QString& language : kLanguages) {
      const QString text = keys.value(key + u'[' + desktopCode(language) + u']');
      EXPECT_FALSE(text.isEmpty()) << language.toStdString();
      EXPECT_NE(text, keys.value(key)) << language.toStdString() << ": still English";
    }
  }

  // The compress action is called what the Integration settings call it, in every language.
  const auto entry = readDesktopFile(installDir + QStringLiteral("org.zendrel.Zendrel.desktop.in"));
  const auto menu = readDesktopFile(installDir + QStringLiteral("dolphin-servicemenu.desktop.in"));
  for (const QString& language : kLanguages) {
    SCOPED_TRACE(language.toStdString());
    QTranslator translator;
    ASSERT_TRUE(
        translator.load(QStringLiteral("zendrel_") + language, QStringLiteral(ZENDREL_APP_BINARY_DIR "/translations")));
    const QString name = translator.translate("Zendrel", "Compress with Zendrel");
    const QString key = QStringLiteral("Name[%1]").arg(desktopCode(language));
    EXPECT_EQ(entry.value(QStringLiteral("Desktop Action compress")).value(key), name);
    EXPECT_EQ(menu.value(QStringLiteral("Desktop Action compress")).value(key), name);
  }
}

// Every item's "text" under `item`, depth first.
void collectTexts(QQuickItem* item, QStringList& texts) {
  const QVariant text = item->property("text");
  if (text.isValid()) texts << text.toString();
  for (QQuickItem* child : item->childItems()) collectTexts(child, texts);
}

TEST(TranslationCatalogues, TheEmptyMainWindowSpeaksTheLoadedLanguage) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString english = QStringLiteral("Drop images to compress");
  for (const QString& language : {QStringLiteral("es"), QStringLiteral("ja")}) {
    SCOPED_TRACE(language.toStdString());
    QTranslator translator;
    ASSERT_TRUE(
        translator.load(QStringLiteral("zendrel_") + language, QStringLiteral(ZENDREL_APP_BINARY_DIR "/translations")));
    QCoreApplication::installTranslator(&translator);
    const QString translated = QCoreApplication::translate("Zendrel", "Drop images to compress");
    EXPECT_NE(translated, english);

    testing::FakeEngine engine;
    testing::FakePrompter prompter;
    testing::FakePickers pickers;
    testing::FakeWorkspace workspace;
    RunningJobs jobs;
    OwnWrites ownWrites;
    PreferencesStore preferences(dir.filePath(language + QStringLiteral(".json")));
    BookmarkStore bookmarks(preferences);
    OutputSettings settings(preferences, bookmarks, pickers);
    MainViewModel model(
        MainViewModelServices{engine, prompter, pickers, workspace, preferences, jobs, ownWrites, nullptr});
    {
      QQmlApplicationEngine qml;
      addQmlImports(qml);
      zendrel::qml::provide(qml, settings);
      QQmlComponent component(&qml, QUrl(QStringLiteral("qrc:/qt/qml/Zendrel/MainView.qml")));
      ASSERT_TRUE(component.isReady()) << component.errorString().toStdString();
      std::unique_ptr<QQuickItem> view(qobject_cast<QQuickItem*>(
          component.createWithInitialProperties({{QStringLiteral("model"), QVariant::fromValue(&model)}})));
      ASSERT_TRUE(view);
      QQuickWindow window;
      view->setParentItem(window.contentItem());
      window.resize(880, 600);
      view->setSize(QSizeF(880, 600));
      QStringList texts;
      collectTexts(view.get(), texts);
      EXPECT_TRUE(texts.contains(translated)) << texts.join(QLatin1String(" | ")).toStdString();
      EXPECT_FALSE(texts.contains(english));
    }
    QCoreApplication::removeTranslator(&translator);
  }
}

// The language's catalogues (ours and Qt's) for the life of the object, as the program installs them.
class InstalledLanguage {
 public:
  explicit InstalledLanguage(const QString& code) : m_installed(installCatalogues(code, m_owner)) {}
  [[nodiscard]] bool installed() const { return m_installed; }

 private:
  QObject m_owner;
  bool m_installed;
};

TEST(TranslationCatalogues, ByteCountsTakeTheUnitsOfTheLoadedLanguage) {
  // The numbers keep the locale's digits whatever the language: here French and Russian ones, and the C format.
  const QLocale c = QLocale::c();
  const QLocale french(QLocale::French, QLocale::France);
  const QLocale russian(QLocale::Russian, QLocale::Russia);
  struct Case {
    const char* language;  // empty: English, no catalogue
    quint64 bytes;
    const QLocale* locale;
    const char* expected;
  };
  const Case cases[] = {
      {"", 149'000, &c, "149 KB"},
      {"", 1'700'000, &c, "1.7 MB"},
      {"", 0, &c, "0 KB"},
      {"fr", 149'000, &french, "149\u00A0Ko"},
      {"fr", 1'700'000, &french, "1,7\u00A0Mo"},
      {"fr", 2'500'000'000, &french, "2,5\u00A0Go"},
      {"fr", 1'700'000, &c, "1.7\u00A0Mo"},  // a French interface on a machine set to the C locale
      {"fr", 0, &french, "0\u00A0Ko"},
      {"ru", 149'000, &russian, "149\u00A0КБ"},
      {"ru", 1'700'000, &russian, "1,7\u00A0МБ"},
      {"ru", 1'234'567'890'123, &russian, "1\u00A0234,57\u00A0ГБ"},
      {"de", 1'700'000, &c, "1.7\u00A0MB"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(::testing::Message() << test.language << " " << test.bytes);
    const InstalledLanguage language{QString::fromLatin1(test.language)};
    ASSERT_EQ(language.installed(), *test.language != 0);
    EXPECT_EQ(byteText(test.bytes, *test.locale), QString::fromUtf8(test.expected));
  }

  // The savings chart names its axis with the same units.
  const InstalledLanguage french_ui(QStringLiteral("fr"));
  EXPECT_EQ(SavingsHistoryModel::chartUnitFor(999'999).label, QStringLiteral("Ko"));
  EXPECT_EQ(SavingsHistoryModel::chartUnitFor(1'000'000).label, QStringLiteral("Mo"));
  EXPECT_EQ(SavingsHistoryModel::chartUnitFor(1'000'000'000).label, QStringLiteral("Go"));
}

TEST(TranslationCatalogues, EveryLanguageWritesItsSizesAsNumberAndUnit) {
  for (const QString& code : kLanguages) {
    SCOPED_TRACE(code.toStdString());
    const InstalledLanguage language(code);
    ASSERT_TRUE(language.installed());
    for (const ByteUnit unit : {ByteUnit::Kilobytes, ByteUnit::Megabytes, ByteUnit::Gigabytes}) {
      const QString name = byteUnitText(unit);
      EXPECT_FALSE(name.isEmpty());
      EXPECT_FALSE(name.contains(QRegularExpression(QStringLiteral("[\\s\\d]"))));
    }
    // The number and the unit both there, once each, nothing else but spacing between them.
    const QString text = byteText(1'700'000, QLocale::c());
    QString rest = text;
    rest.remove(QStringLiteral("1.7")).remove(byteUnitText(ByteUnit::Megabytes));
    EXPECT_EQ(rest.trimmed(), QString()) << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("1.7")), 1) << text.toStdString();
  }
}

TEST(TranslationCatalogues, TheCommandLineHelpSpeaksEveryLanguageWhollyWithQtsOwnLines) {
  // Qt's own lines of the help (its help and version options, its headings), as Qt writes them in English.
  const QStringList english = {QStringLiteral("Displays help on commandline options."),
                               QStringLiteral("Displays help including Qt specific options."),
                               QStringLiteral("Displays version information."),
                               QStringLiteral("Usage:"),
                               QStringLiteral("Options:"),
                               QStringLiteral("Arguments:")};
  for (const QString& code : kLanguages) {
    SCOPED_TRACE(code.toStdString());
    const InstalledLanguage language(code);
    ASSERT_TRUE(language.installed());
    const QString help = launchHelpText();
    for (const QString& line : english) EXPECT_FALSE(help.contains(line)) << help.toStdString();
    // Our own lines too: the files' name in the usage line and under "Arguments:", and what status 2 means.
    EXPECT_FALSE(help.contains(QLatin1String("[FILES...]"))) << help.toStdString();
    static const QRegularExpression filesLine(QStringLiteral("^\\s+files\\s"), QRegularExpression::MultilineOption);
    EXPECT_FALSE(help.contains(filesLine)) << help.toStdString();
    EXPECT_FALSE(help.contains(QLatin1String("The exit status is 2"))) << help.toStdString();
    // And the parser's usage errors.
    for (const QtText& text : qtTextsOurCataloguesCarry()) {
      const QString translated = QCoreApplication::translate(text.context, text.source);
      EXPECT_FALSE(translated.isEmpty()) << text.source;
    }
    EXPECT_NE(QCoreApplication::translate("QCommandLineParser", "Unknown option '%1'."),
              QStringLiteral("Unknown option '%1'."));
  }
}

// Texts each language writes its own way: the month and year of the savings history's "Since" caption, and the
// quotation marks around "-min" in the question about existing copies.
TEST(TranslationCatalogues, EachLanguageWritesItsDatesAndQuotesItsOwnWay) {
  const std::int64_t march2024 = QDateTime(QDate(2024, 3, 15), QTime(12, 0), Qt::UTC).toSecsSinceEpoch();
  struct Case {
    const char* language;
    const char* since;
    const char* minQuoted;  // how the "-min" question quotes the suffix
  };
  const Case cases[] = {
      {"ja", "2024年3月以降", "「-min」"},
      {"zh_CN", "自2024年3月起", "“-min”"},
      {"zh_TW", "自2024年3月起", "「-min」"},
      {"ko", "2024년 3월부터", "“-min”"},
      {"ru", "С марта 2024 г.", "«-min»"},
      {"pl", "Od marca 2024 r.", "„-min”"},
      {"es", "Desde marzo de 2024", "«-min»"},
      {"de", "Seit März 2024", "„-min“"},
      {"fr", "Depuis mars 2024", "«\u00A0-min\u00A0»"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    const InstalledLanguage language{QString::fromLatin1(c.language)};
    ASSERT_TRUE(language.installed());
    EXPECT_EQ(SavingsHistoryModel::sinceTextFor(march2024, QLocale(QString::fromLatin1(c.language))),
              QString::fromUtf8(c.since));
    const QString title = QCoreApplication::translate("Zendrel", "A \"-min\" copy already exists");
    const QString message =
        QCoreApplication::translate("Zendrel", "%n file(s) already have a \"-min\" copy.", nullptr, 2);
    EXPECT_TRUE(title.contains(QString::fromUtf8(c.minQuoted))) << title.toStdString();
    EXPECT_TRUE(message.contains(QString::fromUtf8(c.minQuoted))) << message.toStdString();
  }
  // No language leaves the typewriter's quotation marks around the suffix.
  for (const QString& code : kLanguages) {
    SCOPED_TRACE(code.toStdString());
    const InstalledLanguage language(code);
    for (const int count : {1, 2, 5})
      EXPECT_FALSE(QCoreApplication::translate("Zendrel", "%n file(s) already have a \"-min\" copy.", nullptr, count)
                       .contains(u'"'));
    EXPECT_FALSE(QCoreApplication::translate("Zendrel", "A \"-min\" copy already exists").contains(u'"'));
  }
}

// The menus write the keys of a shortcut as the language's keyboards print them, the menu bar and the tray alike
// (both are Qt's text of the key sequence): Spanish "Ctrl", not Qt's "Control".
TEST(TranslationCatalogues, ShortcutsNameTheirKeysAsTheKeyboardsPrintThem) {
  const QKeySequence quit(QStringLiteral("Ctrl+Q"), QKeySequence::PortableText);
  const QKeySequence profiles(QStringLiteral("Ctrl+Shift+P"), QKeySequence::PortableText);
  const QHash<QString, std::pair<const char*, const char*>> own = {
      {QStringLiteral("es"), {"Ctrl+Q", "Ctrl+Mayús+P"}},
      {QStringLiteral("de"), {"Strg+Q", "Strg+Umschalt+P"}},
      {QStringLiteral("fr"), {"Ctrl+Q", "Ctrl+Maj+P"}},
  };
  for (const QString& code : kLanguages) {
    SCOPED_TRACE(code.toStdString());
    const InstalledLanguage language(code);
    ASSERT_TRUE(language.installed());
    const auto expected = own.value(code, {"Ctrl+Q", "Ctrl+Shift+P"});
    EXPECT_EQ(quit.toString(QKeySequence::NativeText), QString::fromUtf8(expected.first));
    EXPECT_EQ(profiles.toString(QKeySequence::NativeText), QString::fromUtf8(expected.second));
    // Every other text of Qt's stays Qt's: its Spanish, German and French name other keys their own way.
    if (code == QLatin1String("de")) {
      EXPECT_EQ(QKeySequence(Qt::Key_Delete).toString(QKeySequence::NativeText), QStringLiteral("Entf"));
    }
  }
}

}  // namespace
}  // namespace zendrel::app
