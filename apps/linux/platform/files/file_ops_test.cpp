#include "platform/files/file_ops.h"
#include "fakes/temp_tree.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using zendrel::app::testing::entries;
using zendrel::app::testing::readFile;
using zendrel::app::testing::writeFile;

namespace files = zendrel::app::files;

struct stat statOf(const QString& path) {
  struct stat st {};
  EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
  return st;
}

void setTimes(const QString& path, time_t atime, time_t mtime) {
  const struct timespec times[2] = {{atime, 123456789}, {mtime, 987654321}};
  ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

// A writable folder on another file system than `folder`, or an empty string when the machine has none.
QString otherDeviceFolder(const QString& folder) {
  for (const char* candidate : {"/dev/shm", "/run/user", "/tmp"}) {
    struct stat a {};
    struct stat b {};
    if (::stat(candidate, &a) == 0 && ::stat(QFile::encodeName(folder).constData(), &b) == 0 && a.st_dev != b.st_dev &&
        ::access(candidate, W_OK) == 0)
      return QString::fromLatin1(candidate);
  }
  return {};
}

TEST(StagingName, IsAHiddenUuidNameThatFitsAFileName) {
  const QRegularExpression shape(
      QStringLiteral(R"(^\.photo\.png\.[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\.tmp$)"));
  EXPECT_TRUE(shape.match(files::stagingName(QStringLiteral("photo.png"))).hasMatch());
  EXPECT_NE(files::stagingName(QStringLiteral("a")), files::stagingName(QStringLiteral("a")));

  // 120 two-byte characters: 240 bytes, the longest a name may be once the staging parts are added is 255.
  const QString longName = QString(120, QChar(0x00E9)) + QStringLiteral(".png");
  const QString staged = files::stagingName(longName);
  EXPECT_LE(QFile::encodeName(staged).size(), 255);
  EXPECT_TRUE(staged.startsWith(QStringLiteral(".") + QString(20, QChar(0x00E9))));
  EXPECT_FALSE(QFile::encodeName(staged).contains("\xef\xbf\xbd")) << "cut inside a character";
}

TEST(FileMoves, AMoveWithinAFileSystemNeverReplaces) {
  QTemporaryDir dir;
  const QString from = dir.filePath(QStringLiteral("a.png"));
  const QString to = dir.filePath(QStringLiteral("b.png"));
  writeFile(from, "new");
  writeFile(to, "old");
  QString error;
  EXPECT_FALSE(files::moveFile(from, to, &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(readFile(from), "new");
  EXPECT_EQ(readFile(to), "old");

  const QString free = dir.filePath(QStringLiteral("c.png"));
  EXPECT_TRUE(files::moveFile(from, free, &error)) << error.toStdString();
  EXPECT_EQ(readFile(free), "new");
  EXPECT_FALSE(files::itemExists(from));
}

TEST(FileMoves, AcrossFileSystemsCopiesKeepingDatesAndModeThenUnlinks) {
  QTemporaryDir here;
  const QString elsewhere = otherDeviceFolder(here.path());
  if (elsewhere.isEmpty()) GTEST_SKIP() << "no second file system";
  QTemporaryDir there(elsewhere + QStringLiteral("/zendrel-test-XXXXXX"));
  ASSERT_TRUE(there.isValid());

  const QString from = here.filePath(QStringLiteral("a.png"));
  writeFile(from, QByteArray(300000, 'x'));
  ::chmod(QFile::encodeName(from).constData(), 0640);
  setTimes(from, 1000000000, 1200000000);

  const QString to = there.filePath(QStringLiteral("a.png"));
  QString error;
  ASSERT_TRUE(files::moveFile(from, to, &error)) << error.toStdString();
  EXPECT_FALSE(files::itemExists(from));
  const struct stat st = statOf(to);  // before reading it, which moves its access time
  EXPECT_EQ(readFile(to), QByteArray(300000, 'x'));
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(st.st_mtim.tv_sec, 1200000000);
  EXPECT_EQ(st.st_mtim.tv_nsec, 987654321);
  EXPECT_EQ(st.st_atim.tv_sec, 1000000000);
  EXPECT_EQ(entries(there.path()), QStringList{QStringLiteral("a.png")}) << "staging file left behind";

  // Across file systems too, an existing destination is never replaced, and no staging file is left.
  writeFile(from, "second");
  EXPECT_FALSE(files::moveFile(from, to, &error));
  EXPECT_EQ(readFile(from), "second");
  EXPECT_EQ(readFile(to), QByteArray(300000, 'x'));
  EXPECT_EQ(entries(there.path()), QStringList{QStringLiteral("a.png")});
}

TEST(FilePlacement, ReplacesThroughAStagedNameAndKeepsTheOldPermissions) {
  QTemporaryDir source;
  QTemporaryDir target;
  const QString produced = source.filePath(QStringLiteral("x.png"));
  const QString destination = target.filePath(QStringLiteral("x.png"));
  writeFile(produced, "converted");
  writeFile(destination, "previous");
  ::chmod(QFile::encodeName(destination).constData(), 0600);
  const ino_t oldInode = statOf(destination).st_ino;

  QString error;
  ASSERT_TRUE(files::placeFile(produced, destination, &error)) << error.toStdString();
  EXPECT_EQ(readFile(destination), "converted");
  EXPECT_NE(statOf(destination).st_ino, oldInode) << "renamed over, not written into";
  EXPECT_EQ(statOf(destination).st_mode & 07777, 0600u);
  EXPECT_EQ(entries(target.path()), QStringList{QStringLiteral("x.png")});
  EXPECT_TRUE(entries(source.path()).isEmpty());
}

TEST(FilePlacement, AFailedReplacementLeavesTheOldFileAndNoStagingFile) {
  QTemporaryDir dir;
  const QString produced = dir.filePath(QStringLiteral("new.png"));
  writeFile(produced, "converted");
  const QString destination = dir.filePath(QStringLiteral("taken"));
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("taken")));  // a folder cannot be replaced by a file
  writeFile(destination + QStringLiteral("/keep.png"), "kept");

  QString error;
  EXPECT_FALSE(files::placeFile(produced, destination, &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(readFile(destination + QStringLiteral("/keep.png")), "kept");
  for (const QString& name : entries(dir.path()))
    EXPECT_FALSE(name.endsWith(QStringLiteral(".tmp"))) << name.toStdString();
}

TEST(FileSizes, OfRegularFilesOnlyThroughLinks) {
  QTemporaryDir dir;
  const QString five = dir.filePath(QStringLiteral("five.bin"));
  writeFile(five, "12345");
  const QString link = dir.filePath(QStringLiteral("link.bin"));
  ASSERT_TRUE(QFile::link(five, link));
  const QString dangling = dir.filePath(QStringLiteral("dangling.bin"));
  ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("missing.bin")), dangling));
  EXPECT_EQ(files::regularFileSize(five), 5u);
  EXPECT_EQ(files::regularFileSize(QFile::encodeName(five)), 5u);
  EXPECT_EQ(files::regularFileSize(link), 5u);
  EXPECT_EQ(files::regularFileSize(dir.filePath(QStringLiteral("missing.bin"))), 0u);
  EXPECT_EQ(files::regularFileSize(dangling), 0u);
  EXPECT_EQ(files::regularFileSize(dir.path()), 0u);
  EXPECT_EQ(files::regularFileSize(QString()), 0u);
}

TEST(FileCopies, RefusesWhatIsNotARegularFileWithoutBlocking) {
  QTemporaryDir dir;
  const QString fifo = dir.filePath(QStringLiteral("pipe.png"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  QString error;
  EXPECT_FALSE(files::copyFile(fifo, dir.filePath(QStringLiteral("copy.png")), &error));
  EXPECT_FALSE(files::itemExists(dir.filePath(QStringLiteral("copy.png"))));
  EXPECT_FALSE(files::copyFile(dir.path(), dir.filePath(QStringLiteral("copy2.png")), &error));
}

TEST(TemporaryFolders, AreNamedAfterTheApplicationInTmpdir) {
  QTemporaryDir base;
  const QByteArray saved = qgetenv("TMPDIR");
  qputenv("TMPDIR", QFile::encodeName(base.path()));
  const auto folder = files::makeTempFolder();
  qputenv("TMPDIR", saved);
  ASSERT_TRUE(folder.has_value());
  EXPECT_EQ(QFileInfo(*folder).dir().path(), QDir(base.path()).path());
  EXPECT_TRUE(
      QRegularExpression(QStringLiteral("^Zendrel-[0-9A-F-]{36}$")).match(QFileInfo(*folder).fileName()).hasMatch());
  EXPECT_EQ(statOf(*folder).st_mode & 0777, 0700u);
  files::removeTree(*folder);
  EXPECT_FALSE(files::itemExists(*folder));
}

TEST(TemporaryFolders, BesideAFileTheFolderIsOnTheFilesFileSystem) {
  QTemporaryDir here;
  const QString elsewhere = otherDeviceFolder(QDir::tempPath());
  if (elsewhere.isEmpty()) GTEST_SKIP() << "no second file system";
  QTemporaryDir there(elsewhere + QStringLiteral("/zendrel-test-XXXXXX"));
  const QString file = there.filePath(QStringLiteral("photo.jpg"));
  writeFile(file, "jpeg");

  const auto folder = files::makeTempFolderNextTo(file);
  ASSERT_TRUE(folder.has_value());
  EXPECT_EQ(statOf(*folder).st_dev, statOf(file).st_dev);
  EXPECT_TRUE(QFileInfo(*folder).fileName().startsWith(QStringLiteral(".Zendrel-")));
  files::removeTree(*folder);

  // On the temporary directory's own file system the ordinary folder serves.
  const QString local = QDir(QDir::tempPath()).filePath(QStringLiteral("zendrel-beside.jpg"));
  writeFile(local, "jpeg");
  const auto ordinary = files::makeTempFolderNextTo(local);
  ASSERT_TRUE(ordinary.has_value());
  EXPECT_TRUE(QFileInfo(*ordinary).fileName().startsWith(QStringLiteral("Zendrel-")));
  files::removeTree(*ordinary);
  QFile::remove(local);
}

TEST(TemporaryFolders, RemovingATreeNeverFollowsALink) {
  QTemporaryDir outside;
  writeFile(outside.filePath(QStringLiteral("precious.png")), "keep");
  const auto folder = files::makeTempFolder();
  ASSERT_TRUE(folder.has_value());
  ASSERT_TRUE(QFile::link(outside.path(), *folder + QStringLiteral("/link")));
  files::removeTree(*folder);
  EXPECT_FALSE(files::itemExists(*folder));
  EXPECT_EQ(readFile(outside.filePath(QStringLiteral("precious.png"))), "keep");
}

}  // namespace
