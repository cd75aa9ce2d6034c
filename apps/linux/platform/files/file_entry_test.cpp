#include "platform/files/file_entry.h"

#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/native_path.h"

namespace zendrel::app::files {
namespace {

// Each entry as it comes from outside, and the bytes of the path it names (nullptr: refused).
struct Case {
  const char* entry;
  const char* path;
};

TEST(FileEntry, AUrisPathIsItsPercentDecodedBytesAndAnythingElseIsRefused) {
  const Case cases[] = {
      {"file:///pics/caf%E9.png", "/pics/caf\xe9.png"},
      {"file:///pics/caf%e9.png", "/pics/caf\xe9.png"},
      {"file:///pics/x%FFy.jpg", "/pics/x\xffy.jpg"},
      // The three bytes of U+FFFD are a name of their own, never the one above.
      {"file:///pics/caf%EF%BF%BD.png", "/pics/caf\xef\xbf\xbd.png"},
      {"file:///pics/a+b%20c.png", "/pics/a+b c.png"},
      {"file:///pics/100%25.png", "/pics/100%.png"},
      // Written unescaped, a character stands for its own bytes (here the UTF-8 of U+00E9).
      {"file:///pics/caf\xc3\xa9.png", "/pics/caf\xc3\xa9.png"},
      {"file:///pics/caf\xe9.png", "/pics/caf\xe9.png"},
      {"FILE:///pics/a.png", "/pics/a.png"},
      {"file:/pics/a.png", "/pics/a.png"},
      {"file://localhost/pics/a.png", "/pics/a.png"},
      // Left as written: the expansion reads "..", "." and a trailing "/" as the kernel does, through links.
      {"file:///pics/./sub/../a.png", "/pics/./sub/../a.png"},
      {"file:///pics/folder/", "/pics/folder/"},
      // No file name holds a "/" or a NUL: decoded, the first would name pics/a/b.png.
      {"file:///pics/a%2Fb.png", nullptr},
      {"file:///pics/a%2fb.png", nullptr},
      {"file:///pics/a%00b.png", nullptr},
      {"file:///pics/a%G0.png", nullptr},
      {"file:///pics/a%E.png", nullptr},
      {"file:///pics/a%", nullptr},
      // Another machine's file is not the one of the same path here.
      {"file://server/pics/a.png", nullptr},
      {"file://user@localhost/pics/a.png", nullptr},
      {"file://localhost", nullptr},
      {"file:pics/a.png", nullptr},
      {"file:", nullptr},
      // A "?" or "#" its sender forgot to escape would cut the name short.
      {"file:///pics/what?.png", nullptr},
      {"file:///pics/a.png#frag", nullptr},
      {"https://example.org/a.png", nullptr},
      {"sftp://host/pics/a.png", nullptr},
      {"trash:///a.png", nullptr},
      {"", nullptr},
      // Plain paths are their bytes; without a working folder only absolute ones name a file.
      {"/pics/caf\xe9.png", "/pics/caf\xe9.png"},
      {"/pics/a%E9.png", "/pics/a%E9.png"},
      {"/pics/../a.png", "/pics/../a.png"},
      {"a.png", nullptr},
      {"../a.png", nullptr},
      {"mailto:someone", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QByteArray(c.entry).toPercentEncoding("/:%").toStdString());
    const std::optional<QByteArray> path = localPathOfEntry(c.entry);
    if (c.path) {
      ASSERT_TRUE(path.has_value());
      EXPECT_EQ(*path, QByteArray(c.path));
      // Carried on in a URL, the name keeps every byte.
      EXPECT_EQ(nativePath(fileUrlOfNative(*path)), *path);
    } else {
      EXPECT_FALSE(path.has_value()) << path->toPercentEncoding("/").toStdString();
    }
  }
}

TEST(FileEntry, ThisMachinesOwnNameIsThisComputer) {
  const QByteArray host = QSysInfo::machineHostName().toUtf8();
  if (host.isEmpty() || host == "localhost") GTEST_SKIP() << "this machine has no name of its own";
  EXPECT_EQ(localPathOfEntry("file://" + host + "/pics/a.png"), QByteArray("/pics/a.png"));
}

TEST(FileEntry, ARelativePathIsTakenFromTheWorkingFolderOnly) {
  const Case cases[] = {
      {"a.png", "/home/u/pics/a.png"},
      {"../x/caf\xe9.png", "/home/u/pics/../x/caf\xe9.png"},
      {"-odd.png", "/home/u/pics/-odd.png"},
      // A name with a colon is a file name; a URL is not.
      {"a:b.png", "/home/u/pics/a:b.png"},
      {"https://example.org/a.png", nullptr},
      {"file:a.png", nullptr},
      {"/tmp/b.png", "/tmp/b.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    const std::optional<QByteArray> path = localPathOfEntry(c.entry, "/home/u/pics");
    if (c.path)
      EXPECT_EQ(path, std::optional(QByteArray(c.path)));
    else
      EXPECT_FALSE(path.has_value());
  }
}

// What Qt hands over (a drop, a file chooser) is read from its encoded form: a byte Qt could not decode is kept.
TEST(FileEntry, QtsUrlsKeepTheirBytes) {
  const struct {
    QUrl url;
    const char* path;
  } cases[] = {
      {QUrl(QStringLiteral("file:///pics/caf%E9.png")), "/pics/caf\xe9.png"},
      {QUrl(QStringLiteral("file:///pics/caf%EF%BF%BD.png")), "/pics/caf\xef\xbf\xbd.png"},
      {QUrl::fromLocalFile(QStringLiteral("/pics/caf\u00e9 #1?.png")), "/pics/caf\xc3\xa9 #1?.png"},
      {fileUrlOfNative("/pics/x\xffy.jpg"), "/pics/x\xffy.jpg"},
      {QUrl(QStringLiteral("file:///pics/a%2Fb.png")), nullptr},
      {QUrl(QStringLiteral("file://server/pics/a.png")), nullptr},
      {QUrl(QStringLiteral("https://example.org/a.png")), nullptr},
      {QUrl(QStringLiteral("a.png")), nullptr},
      {QUrl(), nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url.toEncoded().toStdString());
    const std::optional<QByteArray> path = localPathOfUrl(c.url);
    if (c.path)
      EXPECT_EQ(path, std::optional(QByteArray(c.path)));
    else
      EXPECT_FALSE(path.has_value());
  }
}

TEST(FileEntry, ARequestKeepsItsOrderAndNamesWhatItRefused) {
  const LocalFiles files =
      localFilesOfEntries({QStringLiteral("file:///pics/caf%E9.png"), QStringLiteral("https://example.org/b.png"),
                           QStringLiteral("/pics/ok.png"), QStringLiteral("relative.png")});
  ASSERT_EQ(files.paths.size(), 2);
  EXPECT_EQ(files.paths[0], FilePath("/pics/caf\xe9.png"));
  EXPECT_EQ(files.paths[1], FilePath("/pics/ok.png"));
  EXPECT_EQ(files.refused, QStringList({QStringLiteral("https://example.org/b.png"), QStringLiteral("relative.png")}));
}

// A chooser that hands paths over as text spells "caf\xE9" as "caf\uFFFD", in a folder's name as in a file's: the
// component is read against its folder, and is the one entry the chooser can have listed under that text.
TEST(FileEntry, AChoiceSpeltWithTheReplacementCharacterIsTheEntryItStoodFor) {
  QTemporaryDir dir;
  const QByteArray base = QFile::encodeName(dir.path());
  const auto touch = [](const QByteArray& path) {
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    ::close(fd);
  };
  const QByteArray latin1Folder = base + "/caf\xe9";
  const QByteArray twinFolder = base + "/caf\xef\xbf\xbd";
  const QByteArray spelt = twinFolder + "/a\xef\xbf\xbd.png";
  ASSERT_EQ(::mkdir(latin1Folder.constData(), 0700), 0);
  touch(latin1Folder + "/a\xff.png");

  EXPECT_EQ(chosenPath(spelt), std::optional(latin1Folder + "/a\xff.png")) << "a folder and a name, each alone";
  EXPECT_EQ(chosenPath(latin1Folder + "/a\xff.png"), std::optional(latin1Folder + "/a\xff.png")) << "bytes kept";
  EXPECT_EQ(chosenPath(base + "/none\xef\xbf\xbd.png"), std::optional(base + "/none\xef\xbf\xbd.png"))
      << "nothing reads as it: left as it is";
  EXPECT_EQ(chosenPath(base + "/plain.png"), std::optional(base + "/plain.png"));

  // The twin folder too: the choice can no longer be told apart.
  ASSERT_EQ(::mkdir(twinFolder.constData(), 0700), 0);
  EXPECT_EQ(chosenPath(spelt), std::nullopt);
  EXPECT_EQ(chosenPath(latin1Folder + "/a\xff.png"), std::optional(latin1Folder + "/a\xff.png"));
}

}  // namespace
}  // namespace zendrel::app::files
