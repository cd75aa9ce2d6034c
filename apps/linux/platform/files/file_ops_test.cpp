#include "platform/files/file_ops.h"
#include "fakes/scoped_env.h"
#include "fakes/temp_tree.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using zendrel::app::testing::entries;
using zendrel::app::testing::readFile;
using zendrel::app::testing::writeFile;

namespace files = zendrel::app::files;
using zendrel::app::FilePath;

FilePath at(const QString& path) { return FilePath::fromText(path); }

struct stat statOf(const QString& path) {
  struct stat st {};
  EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
  return st;
}

void setTimes(const QString& path, time_t atime, time_t mtime) {
  const struct timespec times[2] = {{atime, 123456789}, {mtime, 987654321}};
  ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

TEST(StagingName, IsAHiddenNameWithTheWritersIdThatFitsAFileName) {
  const QRegularExpression shape(QStringLiteral(R"(^\.photo\.png\.%1-[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-)"
                                                R"([0-9A-F]{12}\.tmp$)")
                                     .arg(::getpid()));
  const auto stagedName = [](const QByteArray& name) {
    const FilePath staged = files::stagingPathFor(FilePath("/d/" + name));
    EXPECT_EQ(staged.folder(), FilePath("/d"));
    return staged.name();
  };
  EXPECT_TRUE(shape.match(QString::fromUtf8(stagedName("photo.png"))).hasMatch());
  EXPECT_NE(stagedName("a"), stagedName("a"));

  // 120 two-byte characters: 240 bytes, the longest a name may be once the staging parts are added is 255.
  const QByteArray longName = QString(120, QChar(0x00E9)).toUtf8() + ".png";
  const QByteArray staged = stagedName(longName);
  EXPECT_LE(staged.size(), 255);
  EXPECT_TRUE(staged.startsWith("." + QString(20, QChar(0x00E9)).toUtf8()));
  EXPECT_TRUE(FilePath(staged).isText()) << "cut inside a character";
  // A name that is not text keeps its bytes.
  EXPECT_TRUE(stagedName("caf\xe9.png").startsWith(".caf\xe9.png."));
}

TEST(FileMoves, AMoveWithinAFileSystemNeverReplaces) {
  QTemporaryDir dir;
  const QString from = dir.filePath(QStringLiteral("a.png"));
  const QString to = dir.filePath(QStringLiteral("b.png"));
  writeFile(from, "new");
  writeFile(to, "old");
  QString error;
  EXPECT_FALSE(files::moveFile(at(from), at(to), &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_EQ(readFile(from), "new");
  EXPECT_EQ(readFile(to), "old");

  const QString free = dir.filePath(QStringLiteral("c.png"));
  EXPECT_TRUE(files::moveFile(at(from), at(free), &error)) << error.toStdString();
  EXPECT_EQ(readFile(free), "new");
  EXPECT_FALSE(files::itemExists(at(from)));
}

TEST(FileMoves, AcrossFileSystemsCopiesKeepingDatesAndModeThenUnlinks) {
  QTemporaryDir here;
  const QString elsewhere = zendrel::app::testing::otherFileSystemFolder(here.path());
  if (elsewhere.isEmpty()) GTEST_SKIP() << "no second file system";
  QTemporaryDir there(elsewhere + QStringLiteral("/zendrel-test-XXXXXX"));
  ASSERT_TRUE(there.isValid());

  const QString from = here.filePath(QStringLiteral("a.png"));
  writeFile(from, QByteArray(300000, 'x'));
  ::chmod(QFile::encodeName(from).constData(), 0640);
  setTimes(from, 1000000000, 1200000000);

  const QString to = there.filePath(QStringLiteral("a.png"));
  QString error;
  ASSERT_TRUE(files::moveFile(at(from), at(to), &error)) << error.toStdString();
  EXPECT_FALSE(files::itemExists(at(from)));
  const struct stat st = statOf(to);  // before reading it, which moves its access time
  EXPECT_EQ(readFile(to), QByteArray(300000, 'x'));
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(st.st_mtim.tv_sec, 1200000000);
  EXPECT_EQ(st.st_mtim.tv_nsec, 987654321);
  EXPECT_EQ(st.st_atim.tv_sec, 1000000000);
  EXPECT_EQ(entries(there.path()), QStringList{QStringLiteral("a.png")}) << "staging file left behind";

  // Across file systems too, an existing destination is never replaced, and no staging file is left.
  writeFile(from, "second");
  EXPECT_FALSE(files::moveFile(at(from), at(to), &error));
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
  ASSERT_TRUE(files::placeFile(at(produced), at(destination), &error)) << error.toStdString();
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
  EXPECT_FALSE(files::placeFile(at(produced), at(destination), &error));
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
  EXPECT_EQ(files::regularFileSize(at(five)), 5u);
  EXPECT_EQ(files::regularFileSize(at(link)), 5u);
  EXPECT_EQ(files::regularFileSize(at(dir.filePath(QStringLiteral("missing.bin")))), 0u);
  EXPECT_EQ(files::regularFileSize(at(dangling)), 0u);
  EXPECT_EQ(files::regularFileSize(at(dir.path())), 0u);
  EXPECT_EQ(files::regularFileSize(at(QString())), 0u);
}

TEST(FileCopies, RefusesWhatIsNotARegularFileWithoutBlocking) {
  QTemporaryDir dir;
  const QString fifo = dir.filePath(QStringLiteral("pipe.png"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  QString error;
  EXPECT_FALSE(files::copyFile(at(fifo), at(dir.filePath(QStringLiteral("copy.png"))), &error));
  EXPECT_FALSE(files::itemExists(at(dir.filePath(QStringLiteral("copy.png")))));
  EXPECT_FALSE(files::copyFile(at(dir.path()), at(dir.filePath(QStringLiteral("copy2.png"))), &error));
}

// Points $TMPDIR at a folder of the test's own.
class ScopedTmpdir {
 public:
  explicit ScopedTmpdir(const QString& path) : m_saved(qgetenv("TMPDIR")) {
    qputenv("TMPDIR", QFile::encodeName(path));
  }
  ~ScopedTmpdir() { qputenv("TMPDIR", m_saved); }
  ScopedTmpdir(const ScopedTmpdir&) = delete;
  ScopedTmpdir& operator=(const ScopedTmpdir&) = delete;

 private:
  QByteArray m_saved;
};

TEST(TemporaryFolders, AreNamedAfterTheApplicationInTmpdirAndGoWithTheirObject) {
  QTemporaryDir base;
  FilePath made;
  {
    const ScopedTmpdir tmp(base.path());
    const auto folder = files::TempFolder::make();
    ASSERT_TRUE(folder.has_value());
    made = folder->path();
    EXPECT_EQ(made.folder(), at(QDir(base.path()).path()));
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^Zendrel-[0-9A-F-]{36}$")).match(made.text().section(u'/', -1)).hasMatch());
    EXPECT_EQ(statOf(made.text()).st_mode & 0777, 0700u);
    EXPECT_TRUE(made.isText());
    writeFile(folder->child("work.png").text(), "x");
  }
  EXPECT_FALSE(files::itemExists(made)) << "removed with everything in it";
}

// $TMPDIR serves when it is a folder the engine can be handed paths in; anything else falls back to the system's
// folder, which exists: a $TMPDIR that does not exist is never made, nor reported as a failure with no path.
TEST(TemporaryFolders, AreInTmpdirWhenItIsAUsableFolderElseInTheSystemsFolder) {
  QTemporaryDir base;
  const QByteArray usable = QFile::encodeName(QDir(base.path()).path());
  const QByteArray notText = usable + "/caf\xe9";
  ASSERT_EQ(::mkdir(notText.constData(), 0700), 0);
  writeFile(base.filePath(QStringLiteral("plain")), "x");
  struct Case {
    const char* what;
    std::optional<QByteArray> tmpdir;
    QByteArray expected;
  };
  const Case cases[] = {
      {"a folder", usable, usable},
      {"a folder, with a slash at its end", usable + "/", usable},
      {"a folder that does not exist", usable + "/missing", "/tmp"},
      {"a file", usable + "/plain", "/tmp"},
      {"a relative path", QByteArray("tmp"), "/tmp"},
      {"a folder whose name is not text", notText, "/tmp"},
      {"empty", QByteArray(), "/tmp"},
      {"not set", std::nullopt, "/tmp"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const zendrel::app::testing::ScopedEnv tmpdir("TMPDIR", c.tmpdir);
    EXPECT_EQ(files::temporaryDirectory(), FilePath(c.expected));
    QString error;
    const auto folder = files::TempFolder::make(&error);
    ASSERT_TRUE(folder.has_value()) << error.toStdString();
    EXPECT_EQ(folder->path().folder(), FilePath(c.expected));
  }
  EXPECT_FALSE(files::itemExists(FilePath(usable + "/missing"))) << "the missing folder was made";
}

TEST(TemporaryFolders, RemovingATreeNeverFollowsALink) {
  QTemporaryDir outside;
  writeFile(outside.filePath(QStringLiteral("precious.png")), "keep");
  QTemporaryDir base;
  const ScopedTmpdir tmp(base.path());
  FilePath made;
  {
    const auto folder = files::TempFolder::make();
    ASSERT_TRUE(folder.has_value());
    made = folder->path();
    ASSERT_TRUE(QFile::link(outside.path(), folder->child("link").text()));
  }
  EXPECT_FALSE(files::itemExists(made));
  EXPECT_EQ(readFile(outside.filePath(QStringLiteral("precious.png"))), "keep");
}

// A folder of ours left by a process that died is removed by the next one made in the same place; a folder another
// instance holds, one that is not provably ours (no lock file, another name: a hidden ".Zendrel-" one is not ours
// either), and one just made are never touched.
TEST(TemporaryFolders, AbandonedFoldersOfOursAloneAreSwept) {
  QTemporaryDir place;
  const FilePath where = at(place.path());
  const auto makeFolder = [&](const QByteArray& name, bool withLock) {
    const FilePath folder = where.child(name);
    EXPECT_EQ(::mkdir(folder.data(), 0700), 0);
    writeFile(folder.child("source.png").text(), "a copy of someone's picture");
    if (withLock) writeFile(folder.child(files::TempFolder::kLockName).text(), {});
    return folder;
  };
  const auto age = [](const FilePath& path, int seconds) {
    const struct timespec times[2] = {{time(nullptr) - seconds, 0}, {time(nullptr) - seconds, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.data(), times, 0), 0);
  };
  const QByteArray uuid = "0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0";
  const FilePath abandoned = makeFolder("Zendrel-" + uuid, true);
  const FilePath hidden = makeFolder(".Zendrel-" + QByteArray(uuid).replace('0', '1'), true);
  const FilePath held = makeFolder("Zendrel-" + QByteArray(uuid).replace('0', '2'), true);
  const FilePath fresh = makeFolder("Zendrel-" + QByteArray(uuid).replace('0', '3'), true);
  const FilePath noLock = makeFolder("Zendrel-" + QByteArray(uuid).replace('0', '4'), false);
  const FilePath otherName = makeFolder("Zendrel-notours", true);
  for (const FilePath& folder : {abandoned, hidden, held, otherName})
    age(folder.child(files::TempFolder::kLockName), 3600);
  // Another instance at work holds its lock (an open file description of its own).
  const int holder = ::open(held.child(files::TempFolder::kLockName).data(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(holder, 0);
  ASSERT_EQ(::flock(holder, LOCK_EX), 0);

  files::TempFolder::sweepAbandoned(where);
  EXPECT_FALSE(files::itemExists(abandoned));
  for (const FilePath& kept : {hidden, held, fresh, noLock, otherName})
    EXPECT_TRUE(files::itemExists(kept.child("source.png"))) << kept.text().toStdString();

  // A live folder of this very process is held too.
  const ScopedTmpdir tmp(place.path());
  const auto live = files::TempFolder::make();
  ASSERT_TRUE(live.has_value());
  age(live->child(files::TempFolder::kLockName), 3600);
  files::TempFolder::sweepAbandoned(live->path().folder());
  EXPECT_TRUE(files::itemExists(live->path()));
  ::close(holder);
}

// A staging file beside a destination that its writer left when it was killed goes before the next staging in that
// folder, once it has not changed for a while. One whose writer may still be at work (this process, another that
// runs), a fresh one, and every file that is not provably a staging file of ours stay.
TEST(StagingFiles, OnlyThoseOfWritersThatAreGoneAreSwept) {
  QTemporaryDir dir;
  const FilePath folder = at(dir.path());
  const QByteArray uuid = "0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0";
  const QByteArray gone = QByteArray::number(zendrel::app::testing::deadPid());
  const QByteArray abandoned = ".photo.png." + gone + "-" + uuid + ".tmp";
  const QByteArray abandonedOddName = ".caf\xe9.png." + gone + "-" + uuid + ".tmp";
  const QList<QByteArray> kept = {
      ".photo.png." + QByteArray::number(::getpid()) + "-" + uuid + ".tmp",   // this process
      ".photo.png." + QByteArray::number(::getppid()) + "-" + uuid + ".tmp",  // another that runs
      ".photo.png." + uuid + ".tmp",                                          // no writer's id
      ".photo.png." + gone + "-" + uuid + ".TMP",
      ".photo.png." + gone + "-not-a-uuid.tmp",
      "photo.png." + gone + "-" + uuid + ".tmp",  // not hidden
      "photo.png",
  };
  for (const QByteArray& name : kept + QList<QByteArray>{abandoned, abandonedOddName})
    zendrel::app::testing::writeNative(folder.child(name).bytes(), "partial copy");

  files::sweepAbandonedStaging(folder);  // too fresh to go
  EXPECT_TRUE(files::itemExists(folder.child(abandoned)));
  files::sweepAbandonedStaging(folder, std::chrono::seconds(0));
  EXPECT_FALSE(files::itemExists(folder.child(abandoned)));
  EXPECT_FALSE(files::itemExists(folder.child(abandonedOddName)));
  for (const QByteArray& name : kept)
    EXPECT_TRUE(files::itemExists(folder.child(name))) << name.toPercentEncoding().toStdString();
}

// A file written a moment ago has been unchanged for no time at all, never for less: the kernel may stamp it from a
// finer clock than the one time() reads, a second ahead near a second's turn, which once kept a dead writer's file
// from a sweep of files unchanged for 0 s. Many writes meet such a turn.
TEST(StagingFiles, AFileJustWrittenHasBeenUnchangedForNoTime) {
  QTemporaryDir dir;
  const QByteArray folder = QFile::encodeName(dir.path());
  const int folderFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(folderFd, 0);
  int younger = 0;
  for (int write = 0; write < 20'000; ++write) {
    const int fd = ::openat(folderFd, "fresh", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "x", 1), 1);
    ::close(fd);
    if (!files::unchangedFor(folderFd, "fresh", std::chrono::seconds(0))) ++younger;
  }
  ::close(folderFd);
  EXPECT_EQ(younger, 0);
}

}  // namespace
