#include "shell/command_line.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include "platform/dbus/services_object.h"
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
      {{"zendrel", "--compress", "../x/c.jpg"}, Kind::Compress, {"/home/u/x/c.jpg"}},
      {{"zendrel", "--compress-in-place", "file:///tmp/a%20b.png"}, Kind::CompressInPlace, {"/tmp/a b.png"}},
      // After "--" a name that starts with a dash is a file.
      {{"zendrel", "--compress", "--", "-odd.png"}, Kind::Compress, {"/home/u/pics/-odd.png"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const LaunchRequest request = parseLaunchRequest(c.arguments, QStringLiteral("/home/u/pics"));
    EXPECT_TRUE(request.error.isEmpty()) << request.error.toStdString();
    EXPECT_EQ(request.kind, c.kind);
    EXPECT_EQ(request.paths, c.paths);
  }
}

// A file name that is not valid UTF-8 keeps its bytes from argv to the URL the program works with, and over the bus.
TEST(LaunchRequest, KeepsTheBytesOfNamesThatAreNotValidUtf8) {
  const QByteArray latin1("caf\xe9.png");
  const QList<QByteArray> raw{"zendrel", "--compress", latin1, "/tmp/b.png"};
  QStringList text;
  for (const QByteArray& argument : raw) text << QString::fromLocal8Bit(argument);  // as Qt reads argv
  const LaunchRequest request = parseLaunchRequest(text, QStringLiteral("/home/u/pics"), raw);
  ASSERT_TRUE(request.error.isEmpty());
  const QByteArray absolute = "/home/u/pics/" + latin1;
  EXPECT_EQ(request.nativePaths, (QList<QByteArray>{absolute, "/tmp/b.png"}));
  EXPECT_EQ(files::nativePath(request.fileUrls().at(0)), absolute);

  // A D-Bus string cannot carry the name: it travels as a file URI, which the Services object reads back whole.
  const QStringList entries = request.busEntries();
  ASSERT_EQ(entries.size(), 2);
  EXPECT_TRUE(entries[0].startsWith(QLatin1String("file://")));
  EXPECT_EQ(entries[1], QStringLiteral("/tmp/b.png"));
  const QList<QUrl> received = dbus::ServicesObject::fileUrls(entries);
  ASSERT_EQ(received.size(), 2);
  EXPECT_EQ(files::nativePath(received[0]), absolute);
  EXPECT_EQ(received[1], QUrl::fromLocalFile(QStringLiteral("/tmp/b.png")));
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
  EXPECT_EQ(usageErrorText(QStringLiteral("Unknown option 'shred'.")),
            QStringLiteral("zendrel: Unknown option 'shred'.\n"));
}

TEST(AboutInfo, VersionLineFallsBackForAMissingVersionOrBuild) {
  EXPECT_EQ(AboutInfo::versionText("2.3.1", "57"), QStringLiteral("v2.3.1 · build 57"));
  EXPECT_EQ(AboutInfo::versionText({}, {}), QStringLiteral("v1.0.0 · build 1"));
}

}  // namespace
}  // namespace zendrel::app
