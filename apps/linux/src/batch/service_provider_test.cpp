#include "batch/service_provider.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "batch/file_item.h"
#include "platform/files/native_path.h"

namespace {

using zendrel::app::FileItem;
using zendrel::app::FilePath;
using zendrel::app::ImageFiles;
using zendrel::app::ServiceProvider;
namespace files = zendrel::app::files;

class Tree {
 public:
  // Below the folder's canonical path: a ".." is read through links, which give canonical paths back.
  QString root() const { return QDir(m_dir.path()).canonicalPath(); }
  QString path(const QString& relative) const { return QDir(root()).filePath(relative); }
  FilePath url(const QString& relative) const { return FilePath::fromText(path(relative)); }
  void file(const QString& relative, int size = 0) const {
    QDir().mkpath(QFileInfo(path(relative)).dir().path());
    QFile f(path(relative));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << relative.toStdString();
    f.write(QByteArray(size, 'x'));
  }
  void folder(const QString& relative) const { ASSERT_TRUE(QDir().mkpath(path(relative))); }
  void link(const QString& target, const QString& relative) const {
    ASSERT_TRUE(QFile::link(target, path(relative))) << relative.toStdString();
  }
  // The expansion's paths relative to the tree, for readable comparisons.
  QStringList relative(const zendrel::app::ImageFiles& files) const { return relative(files.paths()); }
  QStringList relative(const QList<FilePath>& paths) const {
    QStringList out;
    for (const FilePath& found : paths) out << QDir(root()).relativeFilePath(found.text());
    return out;
  }

 private:
  QTemporaryDir m_dir;
};

TEST(Expansion, KeepsGivenOrderFoldersInPlaceAndTheFirstOfEachPath) {
  Tree tree;
  tree.file(QStringLiteral("a/b/x.png"));
  tree.file(QStringLiteral("a/b/y.jpg"));
  tree.file(QStringLiteral("z.gif"));
  tree.file(QStringLiteral("notes.txt"));

  const QList<FilePath> given = {
      tree.url(QStringLiteral("z.gif")),
      tree.url(QStringLiteral("a/b")),
      tree.url(QStringLiteral("a/b/x.png")),       // already found through its folder
      tree.url(QStringLiteral("a/b/../b/y.jpg")),  // the same file written another way
      tree.url(QStringLiteral("notes.txt")),
      tree.url(QStringLiteral("missing.png")),
      FilePath::fromUrl(QUrl(QStringLiteral("https://example.org/p.png"))),
      tree.url(QStringLiteral("z.gif")),
  };
  const QList<FilePath> expanded = ServiceProvider::expand(given).paths();
  EXPECT_EQ(tree.relative(expanded),
            (QStringList{QStringLiteral("z.gif"), QStringLiteral("a/b/x.png"), QStringLiteral("a/b/y.jpg")}));

  // Given the other way round, the first is kept, as the path it names.
  const QList<FilePath> reversed =
      ServiceProvider::expand({tree.url(QStringLiteral("a/b/../b/y.jpg")), tree.url(QStringLiteral("a/b"))}).paths();
  ASSERT_EQ(reversed.size(), 2);
  EXPECT_EQ(reversed[0], tree.url(QStringLiteral("a/b/y.jpg")));
  EXPECT_TRUE(ServiceProvider::expand({tree.url(QStringLiteral("missing.png"))}).isEmpty());
}

TEST(Expansion, WalksFoldersEightLevelsDeepSkippingHiddenEntriesLinksAndSpecialFiles) {
  Tree tree;
  tree.file(QStringLiteral("D/1/2/3/4/5/6/7/x.png"));    // level 8
  tree.file(QStringLiteral("D/1/2/3/4/5/6/7/8/y.png"));  // level 9
  tree.file(QStringLiteral("D/.hidden.png"));
  tree.file(QStringLiteral("D/.cache/inside.png"));
  tree.file(QStringLiteral("D/photos.png/inner.jpg"));  // a folder with an image's name
  tree.file(QStringLiteral("D/top.PNG"));
  tree.file(QStringLiteral("D/readme.txt"));
  tree.folder(QStringLiteral("D/empty"));
  tree.file(QStringLiteral("elsewhere/outside.png"));
  tree.link(tree.path(QStringLiteral("elsewhere/outside.png")), QStringLiteral("D/link.png"));
  tree.link(tree.path(QStringLiteral("elsewhere")), QStringLiteral("D/linkdir"));
  tree.link(tree.path(QStringLiteral("D")), QStringLiteral("D/loop"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(tree.path(QStringLiteral("D/pipe.png"))).constData(), 0600), 0);

  EXPECT_EQ(tree.relative(ServiceProvider::expand({tree.url(QStringLiteral("D"))})),
            (QStringList{QStringLiteral("D/1/2/3/4/5/6/7/x.png"), QStringLiteral("D/photos.png/inner.jpg"),
                         QStringLiteral("D/top.PNG")}));

  struct Case {
    const char* what;
    QList<FilePath> given;
    QStringList expected;
  };
  const Case cases[] = {
      {"a hidden file given directly", {tree.url(QStringLiteral("D/.hidden.png"))}, {QStringLiteral("D/.hidden.png")}},
      {"a folder named photos.png given directly",
       {tree.url(QStringLiteral("D/photos.png"))},
       {QStringLiteral("D/photos.png/inner.jpg")}},
      {"a link to a file given directly", {tree.url(QStringLiteral("D/link.png"))}, {QStringLiteral("D/link.png")}},
      {"a link to a folder given directly",
       {tree.url(QStringLiteral("D/linkdir"))},
       {QStringLiteral("D/linkdir/outside.png")}},
      {"an empty folder", {tree.url(QStringLiteral("D/empty"))}, {}},
      {"a folder one level from the cut-off",
       {tree.url(QStringLiteral("D/1/2/3/4/5/6/7"))},
       {QStringLiteral("D/1/2/3/4/5/6/7/8/y.png"), QStringLiteral("D/1/2/3/4/5/6/7/x.png")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(tree.relative(ServiceProvider::expand(c.given)), c.expected);
  }
}

// A name that is not valid UTF-8 is found and kept by its bytes (in its URL), given directly or found in a walk.
TEST(Expansion, KeepsNamesThatAreNotValidUtf8ByTheirBytes) {
  Tree tree;
  tree.file(QStringLiteral("D/ok.png"));
  const QByteArray folder = QFile::encodeName(tree.path(QStringLiteral("D")));
  const QByteArray latin1 = folder + "/caf\xe9.png";  // Latin-1 bytes
  const QByteArray inner = folder + "/\xff\xfe/in.png";
  const int fd = ::open(latin1.constData(), O_WRONLY | O_CREAT, 0600);
  ASSERT_GE(fd, 0);
  ::close(fd);
  ASSERT_EQ(::mkdir((folder + "/\xff\xfe").constData(), 0700), 0);
  const int innerFd = ::open(inner.constData(), O_WRONLY | O_CREAT, 0600);
  ASSERT_GE(innerFd, 0);
  ::close(innerFd);

  const ImageFiles walked = ServiceProvider::expand({tree.url(QStringLiteral("D"))});
  EXPECT_EQ(walked.paths(), (QList<FilePath>{FilePath(latin1), FilePath(folder + "/ok.png"), FilePath(inner)}))
      << "byte order of the names";

  // Given directly (as the command line and the bus hand it over), and once only.
  const ImageFiles given = ServiceProvider::expand({FilePath(latin1), FilePath(folder + "/./caf\xe9.png")});
  ASSERT_EQ(given.size(), 1);
  EXPECT_EQ(given.paths().at(0), FilePath(latin1));
  EXPECT_EQ(FileItem::make(given.paths().at(0), 0).source, FilePath(latin1));

  // Qt cannot name these, so the temporary folder's clean-up needs a hand.
  ::unlink(latin1.constData());
  ::unlink(inner.constData());
  ::rmdir((folder + "/\xff\xfe").constData());
}

// Each file's size travels with it, as the expansion saw it, so that its row is listed without a look at the disk.
TEST(Expansion, CarriesEachFilesSize) {
  Tree tree;
  tree.file(QStringLiteral("D/a.png"), 120);
  tree.file(QStringLiteral("D/sub/b.jpg"), 7);
  tree.file(QStringLiteral("D/empty.gif"));
  tree.file(QStringLiteral("elsewhere/c.png"), 33);
  tree.link(tree.path(QStringLiteral("elsewhere/c.png")), QStringLiteral("link.png"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(tree.path(QStringLiteral("pipe.png"))).constData(), 0600), 0);

  const ImageFiles found = ServiceProvider::expand(
      {tree.url(QStringLiteral("D")), tree.url(QStringLiteral("link.png")), tree.url(QStringLiteral("pipe.png"))});
  QStringList sizes;
  for (const zendrel::app::ImageFile& file : found.files())
    sizes << tree.relative({file.path}).first() + QLatin1Char('=') + QString::number(file.bytes);
  EXPECT_EQ(sizes,
            (QStringList{QStringLiteral("D/a.png=120"), QStringLiteral("D/empty.gif=0"),
                         QStringLiteral("D/sub/b.jpg=7"), QStringLiteral("link.png=33"), QStringLiteral("pipe.png=0")}))
      << "a link given directly has its target's size; what is no regular file has none";
  for (const zendrel::app::ImageFile& file : found.files()) EXPECT_EQ(file.bytes, FileItem::fileSize(file.path));
}

TEST(Expansion, TenThousandFilesInOneFolder) {
  Tree tree;
  tree.folder(QStringLiteral("many"));
  const QByteArray folder = QFile::encodeName(tree.path(QStringLiteral("many")));
  for (int i = 0; i < 10000; ++i) {
    const QByteArray name = folder + "/f" + QByteArray::number(i).rightJustified(5, '0') + ".png";
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    ::close(fd);
  }
  const QList<FilePath> expanded = ServiceProvider::expand({tree.url(QStringLiteral("many"))}).paths();
  ASSERT_EQ(expanded.size(), 10000);
  EXPECT_EQ(tree.relative({expanded.front(), expanded.back()}),
            (QStringList{QStringLiteral("many/f00000.png"), QStringLiteral("many/f09999.png")}));
}

// With E/ldir a link to O/inner, "E/ldir/../ok.png" names O/ok.png, as opening it does: never E/ok.png, which its
// text cleaned would name. A file named with a trailing "/" is no file. So through every entry, as all expand.
TEST(Expansion, ReadsDotDotAsTheKernelDoesAndATrailingSlashAsAFolder) {
  Tree tree;
  tree.file(QStringLiteral("E/ok.png"), 1);
  tree.file(QStringLiteral("O/ok.png"), 2);
  tree.folder(QStringLiteral("O/inner"));
  tree.link(tree.path(QStringLiteral("O/inner")), QStringLiteral("E/ldir"));

  struct Case {
    const char* what;
    QString given;
    QStringList expected;
  };
  const Case cases[] = {
      {"a .. after a linked folder", QStringLiteral("E/ldir/../ok.png"), {QStringLiteral("O/ok.png")}},
      {"a .. after a plain folder", QStringLiteral("O/inner/../ok.png"), {QStringLiteral("O/ok.png")}},
      {"a file named as a folder", QStringLiteral("E/ok.png/"), {}},
      {"a file named as a folder, with a dot", QStringLiteral("E/ok.png/."), {}},
      {"a folder named as one", QStringLiteral("O/"), {QStringLiteral("O/ok.png")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Joined by hand: Qt's own path joining would clean the ".." away.
    const FilePath given(QFile::encodeName(tree.root()) + '/' + c.given.toUtf8());
    EXPECT_EQ(tree.relative(ServiceProvider::expand({given})), c.expected);
  }
}

}  // namespace
