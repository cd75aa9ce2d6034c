// The real program on a terminal: help and usage errors in the stored language, naming the program "zendrel", with
// no display at all; a compression request that finds nothing prints its error and nothing else unless the log is
// asked for.

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>

#include "harness/assembled_app.h"
#include "platform/files/file_ops.h"
#include "test_support/sync_points.h"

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
  EXPECT_TRUE(program.waitForStarted(zendrel_test::kPatienceMs));
  if (!program.waitForFinished(zendrel_test::kPatienceMs)) {
    program.kill();
    program.waitForFinished(zendrel_test::kPatienceMs);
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
  EXPECT_TRUE(help.out.startsWith(QLatin1String("Uso: zendrel [opciones] [ARCHIVOS...]\n"))) << help.out.toStdString();
  // What exit status 2 means is said, in the language.
  EXPECT_TRUE(help.out.contains(QLatin1String("El estado de salida es 2"))) << help.out.toStdString();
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

// A path where there is no file or folder is the usage error the help promises status 2 for, whatever the request,
// and the program does nothing else.
TEST(TerminalRun, APathThatNamesNothingEndsWithStatus2) {
  const TemporaryHome home;
  const QString missing = home.path() + QStringLiteral("/missing.png");
  for (const QStringList& arguments : {QStringList{missing}, QStringList{QStringLiteral("--compress"), missing}}) {
    SCOPED_TRACE(arguments.join(u' ').toStdString());
    const ProgramRun run = runProgram(arguments, {QStringLiteral("QT_QPA_PLATFORM=offscreen")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, QStringLiteral("zendrel: No such file or folder: ") + missing + u'\n');
    EXPECT_EQ(run.out, QString());
  }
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
      {"fr", "--help", "Utilisation : zendrel [options] [FICHIERS...]\n",
       "Afficher l’aide sur les options de la ligne de commande."},
      {"fr", "--help-all", "Utilisation : zendrel [options] [FICHIERS...]\n",
       "Afficher l’aide sur les options de la ligne de commande."},
      {"pt_PT", "--help", "Utilização: zendrel [opções] [FICHEIROS...]\n",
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

// Where a run stages a file whose folder's name is not text, and what a kill leaves of it: nothing beside the file (a
// hidden full copy there would stay for good, unseen), and what it left where the user does not browse goes with a
// later run, once nobody holds it.
TEST(TerminalRun, AKilledRunLeavesNoHiddenCopyBesideTheFileAndALaterRunClearsWhatItLeft) {
  const TemporaryHome home;
  ASSERT_TRUE(QDir().mkpath(QFileInfo(home.preferencesPath()).absolutePath()));
  {
    QFile preferences(home.preferencesPath());
    ASSERT_TRUE(preferences.open(QIODevice::WriteOnly));
    preferences.write(R"({"zr.pref.general.warnOverwriteOriginals": false,
                          "zr.pref.general.backupOriginalsToTrash": false})");
  }
  const QString tmp = home.folder(QStringLiteral("tmp"));
  const QByteArray folder = QFile::encodeName(home.folder(QStringLiteral("pictures"))) + "/caf\xe9";
  ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
  const auto write = [](const QByteArray& path, const QImage& image) {
    QByteArray png;
    QBuffer buffer(&png);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    ASSERT_TRUE(image.save(&buffer, "PNG", 100));
    QFile file;
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_TRUE(file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
    ASSERT_EQ(file.write(png), png.size());
  };
  // Large and noisy, stored without compression: the engine works on it for a while.
  QImage large(2400, 2000, QImage::Format_RGB32);
  quint32 seed = 7;
  for (int y = 0; y < large.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(large.scanLine(y));
    for (int x = 0; x < large.width(); ++x)
      line[x] = qRgb((seed = seed * 1103515245u + 12345u) >> 24, x % 256, y % 256);
  }
  write(folder + "/large.png", large);
  QImage small(48, 32, QImage::Format_RGB32);
  small.fill(qRgb(20, 120, 220));
  write(folder + "/small.png", small);

  const auto start = [&](QProcess& program, const QStringList& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_LOGGING_RULES"})
      environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent/bus"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("TMPDIR"), tmp);
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(ZENDREL_APP_BINARY_DIR "/zendrel"), arguments);
    EXPECT_TRUE(program.waitForStarted(zendrel_test::kPatienceMs));
  };
  // The program's folders for its work on one file, where the user browses and where they do not.
  const auto staging = [&](const QByteArray& where) {
    QList<QByteArray> found;
    if (DIR* dir = ::opendir(where.constData())) {
      while (const dirent* entry = ::readdir(dir))
        if (QByteArray(entry->d_name).contains("Zendrel-")) found << where + '/' + entry->d_name;
      ::closedir(dir);
    }
    return found;
  };
  const auto uri = [](const QByteArray& path) { return QString::fromLatin1("file://" + path.toPercentEncoding("/")); };

  QProcess first;
  start(first, {QStringLiteral("--compress-in-place"), uri(folder + "/large.png")});
  // Killed while it works on the file: its staged copy is there.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        for (const QByteArray& place : staging(QFile::encodeName(tmp)) + staging(folder))
          if (::access((place + "/source.png").constData(), F_OK) == 0) return true;
        return false;
      },
      zendrel_test::kPatienceMs))
      << "the file was never staged";
  first.kill();
  ASSERT_TRUE(first.waitForFinished(zendrel_test::kPatienceMs));
  EXPECT_TRUE(staging(folder).isEmpty()) << "a hidden folder was left beside the file";
  const QList<QByteArray> left = staging(QFile::encodeName(tmp));
  ASSERT_EQ(left.size(), 1);

  // Much later, another run works on a file: what nobody holds any more goes.
  const timespec longAgo[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, (left.at(0) + "/.zendrel-lock").constData(), longAgo, 0), 0);
  QProcess second;
  start(second, {QStringLiteral("--compress"), uri(folder + "/small.png")});
  EXPECT_TRUE(QTest::qWaitFor([&] { return ::access((folder + "/small-min.png").constData(), F_OK) == 0; },
                              zendrel_test::kPatienceMs));
  EXPECT_TRUE(QTest::qWaitFor([&] { return ::access(left.at(0).constData(), F_OK) != 0; }, zendrel_test::kPatienceMs))
      << "what the killed run left is still there";
  second.kill();
  second.waitForFinished(zendrel_test::kPatienceMs);
  zendrel::app::files::removeTree(zendrel::app::FilePath(folder));
}

TEST(TerminalRun, ACompressionRequestPrintsOnlyItsErrorUnlessTheLogIsAskedFor) {
  const TemporaryHome home;
  const QStringList offscreen{QStringLiteral("QT_QPA_PLATFORM=offscreen")};
  const QString notes = home.path() + QStringLiteral("/notes.txt");
  QFile file(notes);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("no image");
  file.close();
  const QStringList request{QStringLiteral("--compress"), notes};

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
