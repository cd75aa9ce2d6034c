/*
 * Exercises the replacing writers on real files in a temporary folder, then the staging names on
 * their own. The file tests compare content and permission bits, and list the folder afterwards to
 * prove that no staging file stayed behind. The name test needs no folder, as it only computes
 * paths.
 */
#include "platform/imagecodec/file_replace.h"
#include "platform/files/file_ops.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/imagecodec/codec_fixtures_test.h"

namespace zendrel::app {
namespace {

FilePath at(const QString& path) { return FilePath::fromText(path); }

using testing::readBytes;
using testing::writeBytes;

mode_t modeOf(const QString& path) {
  struct stat info {};
  ::stat(QFile::encodeName(path).constData(), &info);
  return info.st_mode & 07777;
}

class FileReplaceTest : public ::testing::Test {
 protected:
  QString path(const QString& name) const { return m_dir.filePath(name); }
  // Only the given names are in the folder: no staging file was left behind.
  void expectOnly(const QStringList& names) const {
    // Hidden is needed to see a leftover staging file, whose name starts with a dot; System makes
    // the listing include the FIFO.
    QStringList entries =
        QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    entries.sort();
    QStringList expected = names;
    expected.sort();
    EXPECT_EQ(entries, expected);
  }

  QTemporaryDir m_dir;
};

TEST_F(FileReplaceTest, WritesANewFileAndReplacesAnOldOneKeepingItsPermissions) {
  ASSERT_TRUE(writeFileReplacing(at(path("new.heic")), "fresh"));
  EXPECT_EQ(readBytes(path("new.heic")), QByteArray("fresh"));
  // The umask can only be read by setting it, so it is set to 0 and restored at once.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  EXPECT_EQ(modeOf(path("new.heic")), 0666 & ~mask);

  // Longer than its replacement, so an overwrite in place without truncation would leave a visible
  // tail.
  ASSERT_TRUE(writeBytes(path("old.heic"), "a much longer old content"));
  ASSERT_EQ(::chmod(QFile::encodeName(path("old.heic")).constData(), 0640), 0);
  ASSERT_TRUE(writeFileReplacing(at(path("old.heic")), "short"));
  EXPECT_EQ(readBytes(path("old.heic")), QByteArray("short"));
  EXPECT_EQ(modeOf(path("old.heic")), 0640u);
  expectOnly({"new.heic", "old.heic"});
}

TEST_F(FileReplaceTest, AFailedCopyLeavesTheExistingFileAndNoStagingFile) {
  ASSERT_TRUE(writeBytes(path("keep.heic"), "precious"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe")).constData(), 0600), 0);
  struct Case {
    const char* name;
    QString source;
  };
  // The first source fails at the open; the FIFO and the folder can be opened and are refused
  // because they are not regular files.
  const Case cases[] = {
      {"missing source", path("missing.png")}, {"FIFO source", path("pipe")}, {"folder source", m_dir.path()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(copyFileReplacing(at(c.source), at(path("keep.heic"))));
    EXPECT_EQ(readBytes(path("keep.heic")), QByteArray("precious"));
  }
  // A destination whose folder does not exist cannot be staged either.
  EXPECT_FALSE(writeFileReplacing(at(path("no-such-folder/out.heic")), "x"));
  expectOnly({"keep.heic", "pipe"});

  // With a regular source the same destination is replaced, so the refusals above came from the
  // sources.
  ASSERT_TRUE(writeBytes(path("source.png"), "copied content"));
  ASSERT_TRUE(copyFileReplacing(at(path("source.png")), at(path("keep.heic"))));
  EXPECT_EQ(readBytes(path("keep.heic")), QByteArray("copied content"));
}

TEST(StagingFileNameTest, HiddenUniqueAndWithinTheNameLimit) {
  const auto stagedName = [](const QString& name) {
    return QFile::decodeName(files::stagingPathFor(at(QStringLiteral("/d/") + name)).name());
  };
  const QString name = stagedName(QStringLiteral("photo.heic"));
  EXPECT_TRUE(name.startsWith(QLatin1String(".photo.heic.")));
  EXPECT_TRUE(name.endsWith(QLatin1String(".tmp")));
  const QString writer = QString::number(::getpid());
  EXPECT_EQ(name.mid(1 + 10 + 1, writer.size() + 1), writer + u'-') << "the writer's process id";
  // Dot, 10 characters of "photo.heic", dot, process id, dash, 36 characters of UUID and 4 of
  // ".tmp": 57 in all for a four-digit process id.
  EXPECT_EQ(name.size(), 1 + 10 + 1 + writer.size() + 1 + 36 + 4);
  EXPECT_NE(name, stagedName(QStringLiteral("photo.heic")));

  // 120 two-byte characters: 240 bytes of name, shortened so the staging name still fits 255 bytes.
  const QString longName = QString(120, QChar(0x00e9)) + QLatin1String(".heic");
  // The name has 245 bytes with its extension; a dot on either side, the process id, a dash, the
  // UUID and ".tmp" would take it past 255.
  const QString staged = stagedName(longName);
  EXPECT_LE(QFile::encodeName(staged).size(), 255);
  EXPECT_TRUE(staged.startsWith(QLatin1Char('.') + QString(10, QChar(0x00e9))));
  EXPECT_TRUE(staged.endsWith(QLatin1String(".tmp")));
}

}  // namespace
}  // namespace zendrel::app
