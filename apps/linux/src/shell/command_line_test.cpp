#include "shell/command_line.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/files/file_entry.h"
#include "platform/files/native_path.h"
#include "shell/about_info.h"

namespace zendrel::app {
namespace {

TEST(LaunchRequest, ReadsTheModeAndMakesEveryPathAbsolute) {
  using Kind = LaunchRequest::Kind;
  struct Case {
    QStringList arguments;
    Kind kind;
    QStringList paths;
  };
  const Case cases[] = {
      {{"zendrel"}, Kind::Open, {}},
      {{"zendrel", "a.png", "/tmp/b.png"}, Kind::Open, {"/home/u/pics/a.png", "/tmp/b.png"}},
      // ".." is read later, as the kernel reads it (through a link it leads elsewhere than lexically).
      {{"zendrel", "--compress", "../x/c.jpg"}, Kind::Compress, {"/home/u/pics/../x/c.jpg"}},
      {{"zendrel", "--compress-in-place", "file:///tmp/a%20b.png"}, Kind::CompressInPlace, {"/tmp/a b.png"}},
      // After "--" a name that starts with a dash is a file.
      {{"zendrel", "--compress", "--", "-odd.png"}, Kind::Compress, {"/home/u/pics/-odd.png"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const LaunchRequest request = parseLaunchRequest(c.arguments, QByteArray("/home/u/pics"));
    EXPECT_TRUE(request.error.isEmpty()) << request.error.toStdString();
    EXPECT_EQ(request.kind, c.kind);
    QStringList paths;
    for (const FilePath& path : request.paths) paths << path.text();
    EXPECT_EQ(paths, c.paths);
  }
}

// A file name that is not valid UTF-8 keeps its bytes from argv to the URL the program works with, and over the bus.
TEST(LaunchRequest, KeepsTheBytesOfNamesThatAreNotValidUtf8) {
  const QByteArray latin1("caf\xe9.png");
  const QList<QByteArray> raw{"zendrel", "--compress", latin1, "/tmp/b.png"};
  QStringList text;
  for (const QByteArray& argument : raw) text << QString::fromLocal8Bit(argument);  // as Qt reads argv
  const LaunchRequest request = parseLaunchRequest(text, QByteArray("/home/u/pics"), raw);
  ASSERT_TRUE(request.error.isEmpty());
  const QByteArray absolute = "/home/u/pics/" + latin1;
  EXPECT_EQ(request.paths, (QList<FilePath>{FilePath(absolute), FilePath("/tmp/b.png")}));

  // A D-Bus string cannot carry the name: it travels as a file URI, which the Services object reads back whole.
  const QStringList entries = request.busEntries();
  ASSERT_EQ(entries.size(), 2);
  EXPECT_TRUE(entries[0].startsWith(QLatin1String("file://")));
  EXPECT_EQ(entries[1], QStringLiteral("/tmp/b.png"));
  const QList<FilePath> received = files::localFilesOfEntries(entries).paths;
  ASSERT_EQ(received.size(), 2);
  EXPECT_EQ(received[0], FilePath(absolute));
  EXPECT_EQ(received[1], FilePath("/tmp/b.png"));
}

// A file URI's path is its percent-decoded bytes: "%E9" is the byte, never U+FFFD, whose bytes name the twin beside
// it. An argument that names no local file stops the program with its name in the error, whatever else was named.
TEST(LaunchRequest, AFileUriGivesItsBytesAndAnythingThatIsNoLocalFileIsAUsageError) {
  const LaunchRequest latin1 =
      parseLaunchRequest({"zendrel", "--compress-in-place", "file:///pics/caf%E9.png", "file:///pics/caf%EF%BF%BD.png"},
                         QByteArray("/home/u"));
  ASSERT_TRUE(latin1.error.isEmpty()) << latin1.error.toStdString();
  EXPECT_EQ(latin1.paths, (QList<FilePath>{FilePath("/pics/caf\xe9.png"), FilePath("/pics/caf\xef\xbf\xbd.png")}));

  // Written into the URI as it is, a byte stands for itself.
  const QList<QByteArray> raw{"zendrel", "--compress", "file:///pics/caf\xe9.png"};
  const LaunchRequest rawByte =
      parseLaunchRequest({"zendrel", "--compress", QString::fromLocal8Bit(raw[2])}, QByteArray("/home/u"), raw);
  ASSERT_TRUE(rawByte.error.isEmpty()) << rawByte.error.toStdString();
  EXPECT_EQ(rawByte.paths, QList<FilePath>{FilePath("/pics/caf\xe9.png")});

  for (const char* refused : {"https://example.org/a.png", "file://server/pics/a.png", "file:///pics/a%2Fb.png",
                              "file:relative.png", "file:///pics/what?.png"}) {
    SCOPED_TRACE(refused);
    const LaunchRequest request =
        parseLaunchRequest({"zendrel", "--compress", "ok.png", QString::fromUtf8(refused)}, QByteArray("/home/u"));
    EXPECT_EQ(request.error, QStringLiteral("Not a file on this computer: ") + QString::fromUtf8(refused));
  }
}

// A path where there is no file or folder is a usage error naming it, as the help says; a file, a folder and a link
// to one are what the program acts on.
TEST(LaunchRequest, APathThatNamesNothingIsAUsageError) {
  QTemporaryDir dir;
  const QString root = dir.path();
  QFile file(root + QStringLiteral("/a.png"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  ASSERT_TRUE(QDir(root).mkdir(QStringLiteral("folder")));
  ASSERT_TRUE(QFile::link(root + QStringLiteral("/a.png"), root + QStringLiteral("/link.png")));
  ASSERT_TRUE(QFile::link(root + QStringLiteral("/gone.png"), root + QStringLiteral("/dangling.png")));
  struct Case {
    QStringList arguments;
    QString error;
  };
  const Case cases[] = {
      {{"zendrel", "a.png", "folder", "link.png"}, {}},
      {{"zendrel", "--compress", "a.png", "missing.png"}, "No such file or folder: " + root + "/missing.png"},
      {{"zendrel", "dangling.png"}, "No such file or folder: " + root + "/dangling.png"},
      {{"zendrel", "a.png/inside.png", "missing.png"},
       "No such file or folder: " + root + "/a.png/inside.png\nNo such file or folder: " + root + "/missing.png"},
      // A usage error of the command line itself comes first.
      {{"zendrel", "https://example.org/a.png", "missing.png"},
       "Not a file on this computer: https://example.org/a.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const LaunchRequest request = checkedOnDisk(parseLaunchRequest(c.arguments, QFile::encodeName(root)));
    EXPECT_EQ(request.error, c.error);
  }
}

TEST(LaunchRequest, RefusesUnknownOptionsAndBothModesAtOnce) {
  EXPECT_FALSE(parseLaunchRequest({"zendrel", "--shred", "a.png"}, "/tmp").error.isEmpty());
  EXPECT_FALSE(parseLaunchRequest({"zendrel", "--compress", "--compress-in-place", "a.png"}, "/tmp").error.isEmpty());
}

// Qt names the program by the path that started it (here the test's own); the help names it as users type it.
TEST(LaunchRequest, TheHelpAndUsageErrorsNameTheProgramZendrel) {
  const QString help = launchHelpText();
  EXPECT_TRUE(help.startsWith(QLatin1String("Usage: zendrel [options] [FILES...]\n"))) << help.toStdString();
  EXPECT_FALSE(help.contains(QCoreApplication::arguments().constFirst())) << help.toStdString();
  // Every exit status the program ends with is explained, 2 (a command line it cannot use) included.
  EXPECT_TRUE(help.contains(QLatin1String("The exit status is 2"))) << help.toStdString();
  EXPECT_EQ(usageErrorText(QStringLiteral("Unknown option 'shred'.")),
            QStringLiteral("zendrel: Unknown option 'shred'.\n"));
}

TEST(AboutInfo, VersionLineFallsBackForAMissingVersionOrBuild) {
  EXPECT_EQ(AboutInfo::versionText("2.3.1", "57"), QStringLiteral("v2.3.1 · build 57"));
  EXPECT_EQ(AboutInfo::versionText({}, {}), QStringLiteral("v1.0.0 · build 1"));
}

}  // namespace
}  // namespace zendrel::app
