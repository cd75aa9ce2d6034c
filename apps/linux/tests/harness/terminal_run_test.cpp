// The real program on a terminal: help and usage errors in the stored language, naming the program "zendrel", with
// no display at all; a compression request that finds nothing prints its error and nothing else unless the log is
// asked for.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "harness/assembled_app.h"

namespace zendrel::app::testing {
namespace {

struct ProgramRun {
  int exitCode = -1;
  QString out;
  QString err;
};

ProgramRun runProgram(const QStringList& arguments, const QStringList& extraEnvironment) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // No display, no session bus: a terminal somewhere, in the temporary home the caller set up.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_LOGGING_RULES",
                           "QT_FORCE_STDERR_LOGGING", "QT_MESSAGE_PATTERN"}) {
    environment.remove(QString::fromLatin1(name));
  }
  environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent/bus"));
  for (const QString& entry : extraEnvironment) {
    environment.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
  }
  QProcess program;
  program.setProcessEnvironment(environment);
  program.start(QStringLiteral(ZENDREL_APP_BINARY_DIR "/zendrel"), arguments);
  EXPECT_TRUE(program.waitForStarted(5000));
  if (!program.waitForFinished(30'000)) {
    program.kill();
    program.waitForFinished();
  }
  return ProgramRun{program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1,
                    QString::fromUtf8(program.readAllStandardOutput()),
                    QString::fromUtf8(program.readAllStandardError())};
}

void storeLanguage(const TemporaryHome& home, const QString& language) {
  QDir().mkpath(QFileInfo(home.preferencesPath()).absolutePath());
  QFile file(home.preferencesPath());
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QStringLiteral(R"({"zr.pref.general.language": "%1"})").arg(language).toUtf8());
}

TEST(TerminalRun, HelpAndUsageErrorsSpeakTheStoredLanguageAndNameTheProgram) {
  const TemporaryHome home;
  storeLanguage(home, QStringLiteral("es"));

  const ProgramRun help = runProgram({QStringLiteral("--help")}, {});
  EXPECT_EQ(help.exitCode, 0) << help.err.toStdString();
  EXPECT_TRUE(help.out.startsWith(QLatin1String("Uso: zendrel [opciones] [FILES...]\n"))) << help.out.toStdString();
  EXPECT_TRUE(help.out.contains(QLatin1String("--compress-in-place"))) << help.out.toStdString();
  // Our own option texts are translated too.
  EXPECT_FALSE(help.out.contains(QLatin1String("Compress the files with the current output setting.")))
      << help.out.toStdString();
  EXPECT_FALSE(help.out.contains(QLatin1String(ZENDREL_APP_BINARY_DIR))) << help.out.toStdString();
  EXPECT_EQ(help.err, QString());

  const ProgramRun unknown = runProgram({QStringLiteral("--shred")}, {});
  EXPECT_EQ(unknown.exitCode, 2);
  EXPECT_TRUE(unknown.err.startsWith(QLatin1String("zendrel: "))) << unknown.err.toStdString();
  EXPECT_FALSE(unknown.err.contains(QLatin1String("Unknown option"))) << unknown.err.toStdString();
  EXPECT_TRUE(unknown.err.contains(QLatin1String("shred"))) << unknown.err.toStdString();

  const ProgramRun both =
      runProgram({QStringLiteral("--compress"), QStringLiteral("--compress-in-place"), QStringLiteral("a")}, {});
  EXPECT_EQ(both.exitCode, 2);
  EXPECT_TRUE(both.err.startsWith(QLatin1String("zendrel: "))) << both.err.toStdString();
  EXPECT_FALSE(both.err.contains(QLatin1String("exclude each other"))) << both.err.toStdString();
}

// Qt's own lines of the help too, where Debian's catalogues of Qt leave them in English (the help options in French,
// every line in European Portuguese). "--help-all", which the help offers, prints it as well.
TEST(TerminalRun, TheWholeHelpSpeaksTheStoredLanguage) {
  struct Case {
    const char* language;
    const char* argument;
    const char* firstLine;
    const char* helpOption;
  };
  const Case cases[] = {
      {"fr", "--help", "Utilisation : zendrel [options] [FILES...]\n",
       "Afficher l’aide sur les options de la ligne de commande."},
      {"fr", "--help-all", "Utilisation : zendrel [options] [FILES...]\n",
       "Afficher l’aide sur les options de la ligne de commande."},
      {"pt_PT", "--help", "Utilização: zendrel [opções] [FILES...]\n",
       "Mostra a ajuda sobre as opções da linha de comandos."},
  };
  const QStringList english = {QStringLiteral("Displays"), QStringLiteral("Usage:"), QStringLiteral("Options:"),
                               QStringLiteral("Arguments:")};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " " + c.argument);
    const TemporaryHome home;
    storeLanguage(home, QString::fromLatin1(c.language));
    const ProgramRun help = runProgram({QString::fromLatin1(c.argument)}, {});
    EXPECT_EQ(help.exitCode, 0) << help.err.toStdString();
    EXPECT_TRUE(help.out.startsWith(QString::fromUtf8(c.firstLine))) << help.out.toStdString();
    EXPECT_TRUE(help.out.contains(QString::fromUtf8(c.helpOption))) << help.out.toStdString();
    for (const QString& line : english) EXPECT_FALSE(help.out.contains(line)) << help.out.toStdString();
    EXPECT_EQ(help.err, QString());
  }
}

// What the exit status says: work left running as the quit's wait ended, however it ended, is no success.
TEST(TerminalRun, TheHelpSaysWhatTheExitStatusMeans) {
  const TemporaryHome home;
  const ProgramRun help = runProgram({QStringLiteral("--help")}, {});
  EXPECT_EQ(help.exitCode, 0) << help.err.toStdString();
  EXPECT_TRUE(
      help.out.contains(QLatin1String("a second signal ends the wait at once. The exit status is 1 when work "
                                      "was still running as the wait ended, whatever ended it")))
      << help.out.toStdString();
}

// A FIFO where the preferences belong: the program reads no preferences from it, and still answers at once.
TEST(TerminalRun, AFifoInPlaceOfThePreferencesHoldsNothingUp) {
  const TemporaryHome home;
  ASSERT_TRUE(QDir().mkpath(QFileInfo(home.preferencesPath()).absolutePath()));
  ASSERT_EQ(::mkfifo(QFile::encodeName(home.preferencesPath()).constData(), 0600), 0);
  for (const char* argument : {"--help", "--version"}) {
    SCOPED_TRACE(argument);
    const ProgramRun run = runProgram({QString::fromLatin1(argument)}, {});
    EXPECT_EQ(run.exitCode, 0) << "killed after its time, or failed: " << run.err.toStdString();
    EXPECT_FALSE(run.out.isEmpty());
  }
}

TEST(TerminalRun, ACompressionRequestPrintsOnlyItsErrorUnlessTheLogIsAskedFor) {
  const TemporaryHome home;
  const QStringList offscreen{QStringLiteral("QT_QPA_PLATFORM=offscreen")};
  const QStringList request{QStringLiteral("--compress"), home.path() + QStringLiteral("/missing.png")};

  const ProgramRun quiet = runProgram(request, offscreen);
  EXPECT_EQ(quiet.exitCode, 1);
  EXPECT_EQ(quiet.err, QStringLiteral("No images found to compress.\n"));
  EXPECT_EQ(quiet.out, QString());

  const ProgramRun asked =
      runProgram(request, offscreen + QStringList{QStringLiteral("QT_LOGGING_RULES=org.zendrel.*=true"),
                                                  QStringLiteral("QT_FORCE_STDERR_LOGGING=1")});
  EXPECT_EQ(asked.exitCode, 1);
  EXPECT_TRUE(asked.err.contains(QLatin1String("org.zendrel.Zendrel.updates: "))) << asked.err.toStdString();
  EXPECT_TRUE(asked.err.endsWith(QLatin1String("No images found to compress.\n"))) << asked.err.toStdString();
}

}  // namespace
}  // namespace zendrel::app::testing
