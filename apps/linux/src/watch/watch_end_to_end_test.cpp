// Watched folders with the real engine: images copied into a keep-copy folder and a new subfolder of it get one
// "-min" copy each and one history line each, and nothing more; an overwrite folder rewrites a copied JPEG once, and
// a PNG whose writer paused mid-file once it is whole; a folder removed and made again is watched again, one replaced
// by a link is not (nor is the folder it leads to); a folder of images moved into an overwrite folder keeps their
// bytes; a name that is not valid UTF-8 is processed in both modes.
#include <QBuffer>
#include <QDirIterator>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine.h"
#include "fakes/fake_seams.h"
#include "fakes/marker_engine.h"
#include "history/history_recorder.h"
#include "platform/bookmarks/bookmark_store.h"
#include "platform/files/own_writes.h"
#include "platform/preferences/preferences_store.h"
#include "seams/bridge_engine.h"
#include "seams/running_jobs.h"
#include "test_support/sync_points.h"
#include "watch/watch_folder_manager.h"

namespace zendrel::app {
namespace {

// A picture that every encoder can make smaller than the generous form saved here.
QImage picture() {
  QImage image(96, 64, QImage::Format_RGB32);
  QPainter painter(&image);
  QLinearGradient gradient(0, 0, 96, 64);
  gradient.setColorAt(0, QColor(30, 90, 200));
  gradient.setColorAt(1, QColor(240, 200, 60));
  painter.fillRect(image.rect(), gradient);
  painter.setPen(Qt::white);
  painter.drawEllipse(20, 10, 40, 40);
  return image;
}

ino_t inodeOf(const QString& path) {
  struct stat info {};
  return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

QStringList filesBelow(const QString& dir) {
  QStringList names;
  QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) names << QDir(dir).relativeFilePath(it.next());
  names.sort();
  return names;
}

class WatchEndToEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_dir.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.filePath("data")));
    zendrel::ensureEngineInitialized();
    preferences = std::make_unique<PreferencesStore>(m_dir.filePath("preferences.json"));
    bookmarks = std::make_unique<BookmarkStore>(*preferences);
    history = std::make_unique<SavingsHistory>(engine, *preferences, jobs);
    manager = std::make_unique<WatchFolderManager>(
        WatchFolderManager::Services{*preferences, *bookmarks, markers, ownWrites, *history, pickers, jobs});
  }

  void TearDown() override {
    manager.reset();
    history.reset();
    qunsetenv("XDG_DATA_HOME");
  }

  QUuid watch(const QString& path, WatchOutputMode mode) {
    EXPECT_TRUE(QDir().mkpath(path));
    manager->addFolder(FilePath::fromText(path));
    const QUuid id = manager->folders().back().id;
    manager->setOutput(id, mode);
    EXPECT_TRUE(QTest::qWaitFor([&] { return manager->isWatching(id); }, zendrel_test::kPatienceMs));
    return id;
  }

  // A marker written into `folder` (a watched one) has passed: what was written before has been handled.
  void passMarker(const QString& folder) {
    EXPECT_TRUE(testing::passMarker(markers, jobs, folder)) << "the marker never passed";
  }

  // The folder's activity lines, newest first, markers left out.
  QList<WatchActivity> activity(const QUuid& id) const { return testing::withoutMarkers(manager->activity(id)); }

  int historyLines() const {
    QFile file(*SavingsHistory::storePath());
    if (!file.open(QIODevice::ReadOnly)) return 0;
    return static_cast<int>(file.readAll().count('\n'));
  }

  QTemporaryDir m_dir;
  BridgeEngine engine;
  testing::MarkerEngine markers{engine};
  OwnWrites ownWrites;
  RunningJobs jobs;
  testing::FakePickers pickers;
  std::unique_ptr<PreferencesStore> preferences;
  std::unique_ptr<BookmarkStore> bookmarks;
  std::unique_ptr<SavingsHistory> history;
  std::unique_ptr<WatchFolderManager> manager;
};

TEST_F(WatchEndToEndTest, KeepCopyFolderAndANewSubfolderGetOneMinCopyEach) {
  const QString folder = m_dir.filePath("W");
  watch(folder, WatchOutputMode::keepCopy);
  const QImage image = picture();
  ASSERT_TRUE(image.save(folder + "/photo.png", "PNG", 100));
  ASSERT_TRUE(QDir().mkpath(folder + "/s"));
  ASSERT_TRUE(image.save(folder + "/s/photo.png", "PNG", 100));

  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return QFileInfo::exists(folder + "/photo-min.png") && QFileInfo::exists(folder + "/s/photo-min.png"); },
      zendrel_test::kPatienceMs))
      << filesBelow(folder).join(", ").toStdString();
  // Any echo of our own writes has come back, and would have been taken, by the time a marker after them is.
  passMarker(folder);
  passMarker(folder + "/s");
  EXPECT_EQ(filesBelow(folder), QStringList({"photo-min.png", "photo.png", "s/photo-min.png", "s/photo.png"}));
  EXPECT_LT(QFileInfo(folder + "/photo-min.png").size(), QFileInfo(folder + "/photo.png").size());
  history->waitForWrites();
  EXPECT_EQ(historyLines(), 2);
  EXPECT_EQ(activity(manager->folders().front().id).size(), 2);
}

TEST_F(WatchEndToEndTest, OverwriteFolderRewritesACopiedJpegOnce) {
  const QString folder = m_dir.filePath("O");
  const QUuid id = watch(folder, WatchOutputMode::overwrite);
  const QString source = m_dir.filePath("shot.jpg");
  ASSERT_TRUE(picture().save(source, "JPG", 100));
  const QString target = folder + "/shot.jpg";
  ASSERT_TRUE(QFile::copy(source, target));
  const ino_t copied = inodeOf(target);

  ASSERT_TRUE(QTest::qWaitFor([&] { return !manager->activity(id).isEmpty(); }, zendrel_test::kPatienceMs));
  const ino_t rewritten = inodeOf(target);
  EXPECT_NE(rewritten, copied);
  EXPECT_LT(QFileInfo(target).size(), QFileInfo(source).size());
  passMarker(folder);
  EXPECT_EQ(inodeOf(target), rewritten);
  EXPECT_EQ(activity(id).size(), 1);
  EXPECT_EQ(filesBelow(folder), QStringList{"shot.jpg"});
}

TEST_F(WatchEndToEndTest, OverwriteFolderRewritesAPngWhoseWriterPausedMidFileOnceItIsWhole) {
  const QString folder = m_dir.filePath("P");
  const QUuid id = watch(folder, WatchOutputMode::overwrite);
  QByteArray png;
  QBuffer buffer(&png);
  ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
  ASSERT_TRUE(picture().save(&buffer, "PNG", 100));
  const QString target = folder + "/download.png";

  QFile writer(target);
  ASSERT_TRUE(writer.open(QIODevice::WriteOnly));
  writer.write(png.left(png.size() / 2));
  ASSERT_TRUE(writer.flush());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !manager->activity(id).isEmpty(); }, zendrel_test::kPatienceMs));
  EXPECT_TRUE(manager->activity(id).front().detail.startsWith("Error: "))
      << manager->activity(id).front().detail.toStdString();
  EXPECT_EQ(QFileInfo(target).size(), png.size() / 2);  // a failed job leaves the file alone
  writer.write(png.mid(png.size() / 2));
  writer.close();

  ASSERT_TRUE(QTest::qWaitFor([&] { return manager->activity(id).size() == 2; }, zendrel_test::kPatienceMs))
      << "the rest of the file was never looked at";
  EXPECT_FALSE(manager->activity(id).front().detail.startsWith("Error"))
      << manager->activity(id).front().detail.toStdString();
  EXPECT_LT(QFileInfo(target).size(), png.size());
  QImage written;
  EXPECT_TRUE(written.load(target));
  EXPECT_EQ(written.convertToFormat(QImage::Format_RGB32), picture());
  passMarker(folder);
  EXPECT_EQ(activity(id).size(), 2);
  EXPECT_EQ(filesBelow(folder), QStringList{"download.png"});
}

// A watched folder removed and made again at its path (rm -rf W; mkdir W) is watched again: the next image saved
// into it gets its smaller copy.
TEST_F(WatchEndToEndTest, AFolderRemovedAndMadeAgainProcessesTheNextImage) {
  const QString folder = m_dir.filePath("W");
  const QUuid id = watch(folder, WatchOutputMode::keepCopy);
  ASSERT_TRUE(QDir(folder).removeRecursively());
  ASSERT_TRUE(QTest::qWaitFor([&] { return manager->state(id).kind() == WatchFolderState::Kind::notWatched; },
                              zendrel_test::kPatienceMs));
  EXPECT_EQ(manager->state(id).message(), "The folder no longer exists.");
  ASSERT_TRUE(QDir().mkpath(folder));
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return manager->state(id) == WatchFolderState::watching(); }, zendrel_test::kPatienceMs));

  ASSERT_TRUE(picture().save(folder + "/photo.png", "PNG", 100));
  ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(folder + "/photo-min.png"); }, zendrel_test::kPatienceMs))
      << filesBelow(folder).join(", ").toStdString();
  EXPECT_LT(QFileInfo(folder + "/photo-min.png").size(), QFileInfo(folder + "/photo.png").size());
}

// An overwrite folder replaced by a link to a folder nobody chose (rm -rf W; ln -s ../other W): an image copied
// into that folder keeps its bytes; the card says why the folder is not watched.
// A real folder back at the path is watched again, and its next image is rewritten.
TEST_F(WatchEndToEndTest, AnOverwriteFolderReplacedByALinkLeavesTheLinkedFolderAlone) {
  const QString folder = m_dir.filePath("W");
  const QString other = m_dir.filePath("other");
  ASSERT_TRUE(QDir().mkpath(other));
  const QUuid id = watch(folder, WatchOutputMode::overwrite);
  ASSERT_TRUE(QDir(folder).removeRecursively());
  ASSERT_EQ(::symlink("other", QFile::encodeName(folder).constData()), 0);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        return manager->state(id) ==
               WatchFolderState::notWatched("The path is a link, not a folder: links are not watched.");
      },
      zendrel_test::kPatienceMs))
      << manager->state(id).message().toStdString();

  ASSERT_TRUE(picture().save(other + "/elsewhere.png", "PNG", 100));
  QFile copied(other + "/elsewhere.png");
  ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
  const QByteArray before = copied.readAll();
  copied.close();

  ASSERT_EQ(::unlink(QFile::encodeName(folder).constData()), 0);
  ASSERT_TRUE(QDir().mkpath(folder));
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return manager->state(id) == WatchFolderState::watching(); }, zendrel_test::kPatienceMs));
  ASSERT_TRUE(picture().save(folder + "/photo.png", "PNG", 100));
  const qint64 saved = QFileInfo(folder + "/photo.png").size();
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return QFileInfo(folder + "/photo.png").size() < saved; }, zendrel_test::kPatienceMs))
      << "the folder back at the path was not watched";
  passMarker(folder);

  ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
  EXPECT_EQ(copied.readAll(), before) << "an image where the link led was replaced";
  EXPECT_EQ(filesBelow(other), QStringList{QStringLiteral("elsewhere.png")});
  EXPECT_EQ(activity(id).size(), 1);
}

// A folder of images moved into an overwrite folder (mv ~/batch W/) keeps its images' bytes: they were written
// elsewhere. An image saved into it afterwards is rewritten smaller.
TEST_F(WatchEndToEndTest, AFolderMovedIntoAnOverwriteFolderKeepsItsImagesBytes) {
  const QString folder = m_dir.filePath("O");
  const QUuid id = watch(folder, WatchOutputMode::overwrite);
  const QString batch = m_dir.filePath("batch");
  ASSERT_TRUE(QDir().mkpath(batch + "/deeper"));
  ASSERT_TRUE(picture().save(batch + "/one.jpg", "JPG", 100));
  ASSERT_TRUE(picture().save(batch + "/deeper/two.png", "PNG", 100));
  const auto bytesOf = [](const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  };
  const QByteArray one = bytesOf(batch + "/one.jpg");
  const QByteArray two = bytesOf(batch + "/deeper/two.png");
  ASSERT_FALSE(one.isEmpty());
  ASSERT_FALSE(two.isEmpty());

  ASSERT_EQ(::rename(QFile::encodeName(batch).constData(), QFile::encodeName(folder + "/batch").constData()), 0);
  // Saved after the move, so processed only once the move's events have been handled; then one saved into the
  // moved folder.
  ASSERT_TRUE(picture().save(folder + "/after.png", "PNG", 100));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !manager->activity(id).isEmpty(); }, zendrel_test::kPatienceMs));
  ASSERT_TRUE(picture().save(folder + "/batch/deeper/three.png", "PNG", 100));
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return !manager->activity(id).isEmpty() && manager->activity(id).front().fileName == "three.png"; },
      zendrel_test::kPatienceMs))
      << "an image saved into the moved folder was not processed";

  QStringList processed;
  for (const WatchActivity& line : manager->activity(id)) processed << line.fileName;
  EXPECT_EQ(processed, QStringList({"three.png", "after.png"}));
  EXPECT_EQ(bytesOf(folder + "/batch/one.jpg"), one);
  EXPECT_EQ(bytesOf(folder + "/batch/deeper/two.png"), two);
  EXPECT_LT(QFileInfo(folder + "/batch/deeper/three.png").size(), two.size());
}

// A name that is not valid UTF-8 (made on another system, or by a program that wrote Latin-1) is processed by its
// bytes in both modes: a smaller "-min" copy beside it under the same bytes, or the file itself rewritten smaller.
TEST_F(WatchEndToEndTest, NamesThatAreNotValidUtf8AreProcessedByTheirBytes) {
  QByteArray png;
  QBuffer buffer(&png);
  ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
  ASSERT_TRUE(picture().save(&buffer, "PNG", 100));
  const auto read = [](const QByteArray& path) {
    QByteArray bytes;
    const int fd = ::open(path.constData(), O_RDONLY);
    if (fd < 0) return bytes;
    char chunk[4096];
    for (ssize_t n; (n = ::read(fd, chunk, sizeof chunk)) > 0;) bytes.append(chunk, n);
    ::close(fd);
    return bytes;
  };

  struct Case {
    const char* folder;
    WatchOutputMode mode;
  };
  int expectedHistory = 0;
  for (const Case& c : {Case{"copies", WatchOutputMode::keepCopy}, Case{"in place", WatchOutputMode::overwrite}}) {
    SCOPED_TRACE(c.folder);
    const QString folder = m_dir.filePath(c.folder);
    const QUuid id = watch(folder, c.mode);
    const QByteArray source = QFile::encodeName(folder) + "/\xff caf\xe9.png";
    const int fd = ::open(source.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, png.constData(), static_cast<std::size_t>(png.size())), png.size());
    ::close(fd);
    struct stat written {};
    ASSERT_EQ(::stat(source.constData(), &written), 0);

    ASSERT_TRUE(QTest::qWaitFor([&] { return !manager->activity(id).isEmpty(); }, zendrel_test::kPatienceMs))
        << "the file was never looked at: " << filesBelow(folder).join(", ").toStdString();
    EXPECT_FALSE(manager->activity(id).front().detail.startsWith("Error"))
        << manager->activity(id).front().detail.toStdString();
    const QByteArray output =
        c.mode == WatchOutputMode::keepCopy ? QFile::encodeName(folder) + "/\xff caf\xe9-min.png" : source;
    const QByteArray result = read(output);
    ASSERT_FALSE(result.isEmpty());
    EXPECT_LT(result.size(), png.size());
    EXPECT_EQ(QImage::fromData(result).convertToFormat(QImage::Format_RGB32), picture());
    if (c.mode == WatchOutputMode::keepCopy) {
      // The source is left as it was, to its change time: a job that touched it would look like a new file.
      EXPECT_EQ(read(source), png);
      struct stat after {};
      ASSERT_EQ(::stat(source.constData(), &after), 0);
      EXPECT_EQ(after.st_ctim.tv_sec, written.st_ctim.tv_sec);
      EXPECT_EQ(after.st_ctim.tv_nsec, written.st_ctim.tv_nsec);
    }
    // What the job wrote is its own: it starts no second job.
    passMarker(folder);
    EXPECT_EQ(activity(id).size(), 1);
    ++expectedHistory;
    // The temporary folder's removal goes by text names, which cannot name these files.
    manager->removeFolder(id);
    ::unlink(source.constData());
    ::unlink(output.constData());
  }
  history->waitForWrites();
  EXPECT_EQ(historyLines(), expectedHistory);
}

}  // namespace
}  // namespace zendrel::app
