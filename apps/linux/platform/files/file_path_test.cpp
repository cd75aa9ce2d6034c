#include "platform/files/file_path.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/files/native_path.h"

namespace zendrel::app {
namespace {

// A path's bytes are the path: "caf\xE9" and the twin "caf\uFFFD" that its text spells are two paths everywhere, and a
// path that is not text keeps its bytes in its URL and in its stored form.
TEST(FilePath, ANameThatIsNotTextKeepsItsBytesThroughEveryForm) {
  const FilePath latin1("/pics/caf\xe9/a.png");
  const FilePath twin("/pics/caf\xef\xbf\xbd/a.png");
  EXPECT_NE(latin1, twin);
  EXPECT_EQ(latin1.text(), twin.text()) << "as text they read the same";
  EXPECT_EQ(QSet<FilePath>({latin1, twin}).size(), 2);
  EXPECT_FALSE(latin1.isText());
  EXPECT_TRUE(twin.isText());

  for (const FilePath& path : {latin1, twin, FilePath("/pics/a #1?.png")}) {
    SCOPED_TRACE(path.bytes().toPercentEncoding("/").toStdString());
    EXPECT_EQ(FilePath::fromUrl(path.url()), path);
    EXPECT_EQ(FilePath::fromStoredForm(path.storedForm()), path);
  }
  // Text paths are stored as they always were; the others as their URI, which no absolute path can be.
  EXPECT_EQ(twin.storedForm(), QString::fromUtf8("/pics/caf\xef\xbf\xbd/a.png"));
  EXPECT_EQ(latin1.storedForm(), QStringLiteral("file:///pics/caf%E9/a.png"));
  EXPECT_EQ(FilePath::fromStoredForm(QStringLiteral("relative/a.png")), FilePath());
  EXPECT_EQ(FilePath::fromStoredForm(QStringLiteral("https://example.org/a.png")), FilePath());
}

TEST(FilePath, FoldersNamesAndWhatLiesWithin) {
  const FilePath path("/pics/caf\xe9/photo.tar.png");
  EXPECT_EQ(path.folder(), FilePath("/pics/caf\xe9"));
  EXPECT_EQ(path.name(), QByteArray("photo.tar.png"));
  EXPECT_EQ(path.stem(), QByteArray("photo.tar"));
  EXPECT_EQ(path.extension(), QByteArray("png"));
  EXPECT_EQ(path.sibling("x.jpg"), FilePath("/pics/caf\xe9/x.jpg"));
  EXPECT_EQ(FilePath("/a.png").folder(), FilePath("/"));
  EXPECT_EQ(FilePath("/").child("a.png"), FilePath("/a.png"));
  EXPECT_EQ(FilePath("/out/").child("a.png"), FilePath("/out/a.png"));
  EXPECT_EQ(FilePath("/a//b/./c/../d.png").cleaned(), FilePath("/a/b/d.png"));

  EXPECT_TRUE(FilePath("/a/photos/2024").isWithin(FilePath("/a/photos")));
  EXPECT_TRUE(FilePath("/a/photos").isWithin(FilePath("/a/photos")));
  EXPECT_FALSE(FilePath("/a/photos2").isWithin(FilePath("/a/photos")));
  EXPECT_TRUE(FilePath("/a/x").isWithin(FilePath("/")));
}

// With E/ldir a link to O/inner, "E/ldir/../ok.png" is O/ok.png to the kernel: cleaned as text it would be E/ok.png,
// another file. A name with a trailing "/" names a folder, and no file.
TEST(ResolvedPath, ReadsAPathAsTheKernelDoes) {
  QTemporaryDir dir;
  const QByteArray base = QFile::encodeName(QDir(dir.path()).canonicalPath());
  const QByteArray e = base + "/E";
  const QByteArray o = base + "/O";
  for (const QByteArray& folder : {e, o, o + "/inner", base + "/caf\xe9"})
    ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
  ASSERT_EQ(::symlink((o + "/inner").constData(), (e + "/ldir").constData()), 0);
  ASSERT_EQ(::symlink((o + "/inner").constData(), (e + "/lfile.png").constData()), 0);
  for (const QByteArray& file : {e + "/ok.png", o + "/ok.png"}) {
    const int fd = ::open(file.constData(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    ::close(fd);
  }

  struct Case {
    QByteArray given;
    std::optional<QByteArray> resolved;
  };
  const Case cases[] = {
      {e + "/ldir/../ok.png", o + "/ok.png"},
      {e + "/ldir/../../ok.png", base + "/ok.png"},  // up twice from where the link leads
      {e + "/./ok.png", e + "/ok.png"},
      {e + "//ok.png", e + "/ok.png"},
      {e + "/lfile.png", e + "/lfile.png"},  // a linked file keeps its own name
      {base + "/caf\xe9/../E/ok.png", e + "/ok.png"},
      {base + "/caf\xe9/x.png", base + "/caf\xe9/x.png"},
      {e + "/ok.png/", std::nullopt},  // a file named as a folder names nothing
      {e + "/ok.png/.", std::nullopt},
      {e + "/ldir/", e + "/ldir"},  // a linked folder named as one
      {e + "/ldir/..", o},
      {e + "/missing/../ok.png", std::nullopt},  // the kernel cannot go up from nothing
      {"relative/ok.png", std::nullopt},
      {"/", "/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.given.toPercentEncoding("/").toStdString());
    EXPECT_EQ(files::resolvedPath(c.given), c.resolved);
  }
}

// The working folder is its bytes: in "caf\xE9", beside its twin "caf\uFFFD", a bare name is made absolute in
// "caf\xE9"; read as text, the folder would have been the twin. A process without a working folder makes nothing of
// a relative name.
TEST(WorkingFolder, IsTheFolderByItsBytes) {
  QTemporaryDir dir;
  const QByteArray base = QFile::encodeName(QDir(dir.path()).canonicalPath());
  const QByteArray latin1 = base + "/caf\xe9";
  for (const QByteArray& folder : {latin1, base + "/caf\xef\xbf\xbd", base + "/gone"})
    ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
  const QByteArray before = files::workingFolder();
  ASSERT_FALSE(before.isEmpty());
  struct Back {
    QByteArray to;
    ~Back() { EXPECT_EQ(::chdir(to.constData()), 0); }
  } back{before};

  ASSERT_EQ(::chdir(latin1.constData()), 0);
  EXPECT_EQ(files::workingFolder(), latin1);
  EXPECT_EQ(files::absolutePath("a.png"), latin1 + "/a.png");
  EXPECT_EQ(files::absolutePath("/x/a.png"), QByteArray("/x/a.png"));

  ASSERT_EQ(::chdir((base + "/gone").constData()), 0);
  ASSERT_EQ(::rmdir((base + "/gone").constData()), 0);
  EXPECT_EQ(files::workingFolder(), QByteArray());
  EXPECT_EQ(files::absolutePath("a.png"), QByteArray("a.png")) << "never a file at the root";
}

}  // namespace
}  // namespace zendrel::app
