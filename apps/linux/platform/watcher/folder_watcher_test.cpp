// The folder watcher on real inotify, in temporary folders: what is reported, what is not, how batches are spaced,
// and what happens when the folder cannot be watched or goes away.
#include "platform/watcher/folder_watcher.h"
#include "fakes/temp_tree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUuid>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <cerrno>

#include <algorithm>
#include <chrono>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace zendrel::app {
namespace {

using zendrel::app::testing::writeFile;
using zendrel::app::testing::writeNative;

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Collects the batches a watcher delivers, from its worker thread.
class Batches {
 public:
  FolderWatcher::PathsHandler handler() {
    return [this](const QList<QByteArray>& native) {
      QStringList paths;
      for (const QByteArray& path : native) paths << QFile::decodeName(path);
      std::lock_guard lock(m_mutex);
      m_batches.push_back({Clock::now(), paths, native});
    };
  }

  QStringList allPaths() const {
    std::lock_guard lock(m_mutex);
    QStringList all;
    for (const auto& batch : m_batches) all += batch.paths;
    return all;
  }

  // The paths as delivered: the file system's bytes.
  QList<QByteArray> allNativePaths() const {
    std::lock_guard lock(m_mutex);
    QList<QByteArray> all;
    for (const auto& batch : m_batches) all += batch.native;
    return all;
  }

  std::vector<std::pair<Clock::time_point, QStringList>> batches() const {
    std::lock_guard lock(m_mutex);
    std::vector<std::pair<Clock::time_point, QStringList>> copy;
    for (const auto& batch : m_batches) copy.emplace_back(batch.at, batch.paths);
    return copy;
  }

  // Waits (a few seconds at most) until every path of `expected` was reported.
  bool waitForAll(const QStringList& expected) const {
    const auto deadline = Clock::now() + 5s;
    while (Clock::now() < deadline) {
      const QStringList all = allPaths();
      if (std::all_of(expected.begin(), expected.end(), [&](const QString& p) { return all.contains(p); })) return true;
      std::this_thread::sleep_for(20ms);
    }
    return false;
  }

 private:
  struct Batch {
    Clock::time_point at;
    QStringList paths;
    QList<QByteArray> native;
  };
  mutable std::mutex m_mutex;
  std::vector<Batch> m_batches;
};

bool waitForStatus(const FolderWatcher& watcher, FolderWatcher::Status status) {
  const auto deadline = Clock::now() + 5s;
  while (Clock::now() < deadline) {
    if (watcher.status() == status) return true;
    std::this_thread::sleep_for(10ms);
  }
  return watcher.status() == status;
}

class FolderWatcherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_dir.isValid());
    root = m_dir.path() + QStringLiteral("/watched");
    ASSERT_TRUE(QDir().mkpath(root));
  }

  // Every batch of every test must carry at least one path.
  void TearDown() override {
    for (const auto& [at, paths] : batches.batches()) EXPECT_FALSE(paths.isEmpty());
  }

  void startWatching(FolderWatcher& watcher) {
    watcher.start();
    ASSERT_TRUE(waitForStatus(watcher, FolderWatcher::Status::Watching));
  }

  QString outside() const { return m_dir.path(); }

  QTemporaryDir m_dir;
  QString root;
  Batches batches;
};

TEST_F(FolderWatcherTest, ReportsRegularFilesWrittenOrMovedAnywhereInTheTree) {
  ASSERT_TRUE(QDir().mkpath(root + "/a/b"));
  // A folder filled outside the tree, then moved in: its files were never seen by a watch.
  ASSERT_TRUE(QDir().mkpath(outside() + "/incoming/nested"));
  writeFile(outside() + "/incoming/one.png");
  writeFile(outside() + "/incoming/nested/two.jpg");
  writeFile(outside() + "/loose.gif");

  FolderWatcher watcher(FilePath::fromText(root), 0.5, batches.handler());
  startWatching(watcher);

  writeFile(root + "/top.png");
  writeFile(root + "/a/b/deep.jpg");
  // A new folder and a file in it at once, before the watcher can have watched the folder.
  ASSERT_TRUE(QDir().mkpath(root + "/fresh/inner"));
  writeFile(root + "/fresh/inner/quick.webp");
  ASSERT_EQ(::rename(QFile::encodeName(outside() + "/incoming").constData(),
                     QFile::encodeName(root + "/a/moved").constData()),
            0);
  ASSERT_EQ(::rename(QFile::encodeName(outside() + "/loose.gif").constData(),
                     QFile::encodeName(root + "/loose.gif").constData()),
            0);

  EXPECT_TRUE(batches.waitForAll({root + "/top.png", root + "/a/b/deep.jpg", root + "/fresh/inner/quick.webp",
                                  root + "/a/moved/one.png", root + "/a/moved/nested/two.jpg", root + "/loose.gif"}))
      << batches.allPaths().join(", ").toStdString();

  // A folder moved inside the tree keeps being watched under its new name, and not under the old one.
  ASSERT_EQ(
      ::rename(QFile::encodeName(root + "/a/moved").constData(), QFile::encodeName(root + "/renamed").constData()), 0);
  std::this_thread::sleep_for(100ms);
  writeFile(root + "/renamed/later.png");
  EXPECT_TRUE(batches.waitForAll({root + "/renamed/later.png"}));
  for (const QString& path : batches.allPaths()) {
    SCOPED_TRACE(path.toStdString());
    EXPECT_FALSE(path.endsWith("moved/later.png"));
  }
}

// A name that is not valid UTF-8 (written on another system, or by a program that wrote Latin-1) is reported by its
// bytes, whether it is written into a watched folder or found in a folder that moved in.
TEST_F(FolderWatcherTest, ReportsNamesThatAreNotValidUtf8ByTheirBytes) {
  const QByteArray top = QFile::encodeName(root);
  const QByteArray incoming = QFile::encodeName(outside()) + "/incoming\xe9";
  ASSERT_EQ(::mkdir(incoming.constData(), 0700), 0);
  writeNative(incoming + "/caf\xe9.png", "png");

  FolderWatcher watcher(FilePath::fromText(root), 0.5, batches.handler());
  startWatching(watcher);
  writeNative(top + "/\xff.png", "png");
  ASSERT_EQ(::rename(incoming.constData(), (top + "/incoming\xe9").constData()), 0);

  const QList<QByteArray> expected = {top + "/\xff.png", top + "/incoming\xe9/caf\xe9.png"};
  const auto deadline = Clock::now() + 5s;
  while (Clock::now() < deadline && !std::all_of(expected.begin(), expected.end(), [&](const QByteArray& path) {
           return batches.allNativePaths().contains(path);
         }))
    std::this_thread::sleep_for(20ms);
  for (const QByteArray& path : expected) EXPECT_TRUE(batches.allNativePaths().contains(path)) << path.toStdString();
  // The temporary folder's removal goes by text names, which cannot name these files.
  watcher.stop();
  for (const QByteArray& path : expected) ::unlink(path.constData());
  ::rmdir((top + "/incoming\xe9").constData());
}

TEST_F(FolderWatcherTest, ReportsNothingForMetadataLinksRemovalsAndFolders) {
  writeFile(root + "/existing.png");
  writeFile(root + "/doomed.png");
  ASSERT_TRUE(QDir().mkpath(root + "/emptied"));

  FolderWatcher watcher(FilePath::fromText(root), 0.5, batches.handler());
  startWatching(watcher);

  const QByteArray existing = QFile::encodeName(root + "/existing.png");
  struct Action {
    const char* name;
    std::function<bool()> run;
  };
  const std::vector<Action> actions = {
      {"chmod", [&] { return ::chmod(existing.constData(), 0600) == 0; }},
      {"times", [&] { return ::utimensat(AT_FDCWD, existing.constData(), nullptr, 0) == 0; }},
      {"xattr",
       [&] {
         // Some file systems refuse user attributes; there is nothing to observe then.
         return ::setxattr(existing.constData(), "user.zendrel.test", "1", 1, 0) == 0 || errno == ENOTSUP;
       }},
      {"symlink to a file",
       [&] { return ::symlink(existing.constData(), QFile::encodeName(root + "/link.png").constData()) == 0; }},
      {"symlink to a folder",
       [&] {
         return ::symlink(QFile::encodeName(outside()).constData(), QFile::encodeName(root + "/dirlink").constData()) ==
                0;
       }},
      {"delete", [&] { return ::unlink(QFile::encodeName(root + "/doomed.png").constData()) == 0; }},
      {"mkdir", [&] { return QDir().mkpath(root + "/made/below"); }},
      {"rmdir", [&] { return QDir(root + "/emptied").removeRecursively(); }},
  };
  for (const Action& action : actions) {
    SCOPED_TRACE(action.name);
    EXPECT_TRUE(action.run());
  }
  std::this_thread::sleep_for(1200ms);
  EXPECT_TRUE(batches.batches().empty()) << batches.allPaths().join(", ").toStdString();

  // The watcher is alive: a real write after all that is reported, alone (its creation and its end of writing
  // may come in two batches).
  writeFile(root + "/made/below/sentinel.png");
  ASSERT_TRUE(batches.waitForAll({root + "/made/below/sentinel.png"}));
  std::this_thread::sleep_for(700ms);
  QStringList reported = batches.allPaths();
  reported.removeDuplicates();
  EXPECT_EQ(reported, QStringList{root + "/made/below/sentinel.png"});
}

TEST_F(FolderWatcherTest, DeliversAtMostOneBatchPerLatency) {
  FolderWatcher watcher(FilePath::fromText(root), 0.5, batches.handler());
  startWatching(watcher);

  // A file written in small pieces for 2 s.
  QFile file(root + "/growing.png");
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  const auto until = Clock::now() + 2s;
  while (Clock::now() < until) {
    file.write(QByteArray(512, 'x'));
    file.flush();
    std::this_thread::sleep_for(40ms);
  }
  file.close();
  std::this_thread::sleep_for(800ms);

  const auto delivered = batches.batches();
  ASSERT_GE(delivered.size(), 2u);
  for (std::size_t i = 1; i < delivered.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_GE(delivered[i].first - delivered[i - 1].first, 490ms);
    // Paths within one batch are listed once.
    EXPECT_EQ(delivered[i].second, QStringList{root + "/growing.png"});
  }
}

TEST_F(FolderWatcherTest, StartStopAndLabels) {
  FolderWatcher never(FilePath::fromText(root), 0.5, batches.handler());
  never.stop();  // never started: nothing to do
  EXPECT_EQ(never.status(), FolderWatcher::Status::Created);

  FolderWatcher watcher(FilePath::fromText(root), 0.5, batches.handler());
  EXPECT_TRUE(watcher.queueLabel().startsWith("org.zendrel.Zendrel.folderwatcher."));
  EXPECT_NE(watcher.queueLabel(), never.queueLabel());
  const QString uuid = watcher.queueLabel().mid(QStringLiteral("org.zendrel.Zendrel.folderwatcher.").size());
  EXPECT_FALSE(QUuid::fromString(uuid).isNull()) << uuid.toStdString();
  EXPECT_EQ(uuid, uuid.toUpper());

  startWatching(watcher);
  watcher.start();  // already running
  EXPECT_EQ(watcher.status(), FolderWatcher::Status::Watching);
  writeFile(root + "/first.png");
  ASSERT_TRUE(batches.waitForAll({root + "/first.png"}));

  watcher.stop();
  EXPECT_EQ(watcher.status(), FolderWatcher::Status::Stopped);
  const auto before = batches.batches().size();
  writeFile(root + "/after-stop.png");
  std::this_thread::sleep_for(700ms);
  EXPECT_EQ(batches.batches().size(), before);
}

TEST_F(FolderWatcherTest, AFolderThatCannotBeWatchedFailsAndIsLogged) {
  static QStringList logged;
  logged.clear();
  const QtMessageHandler previous =
      qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg) logged << text;
      });

  writeFile(root + "/plain.png");
  ASSERT_TRUE(QDir().mkpath(root + "/locked"));
  ASSERT_EQ(::chmod(QFile::encodeName(root + "/locked").constData(), 0), 0);
  struct Case {
    const char* name;
    QString path;
    int error;
  };
  std::vector<Case> cases = {{"a file", root + "/plain.png", ENOTDIR}, {"missing", root + "/nowhere", ENOENT}};
  // Permissions do not hold for the superuser.
  if (::geteuid() != 0) cases.push_back({"no permission", root + "/locked", EACCES});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    logged.clear();
    std::mutex mutex;
    std::vector<int> reported;
    FolderWatcher watcher(FilePath::fromText(c.path), 0.5, batches.handler(), [&](int error) {
      std::lock_guard lock(mutex);
      reported.push_back(error);
    });
    watcher.start();
    EXPECT_TRUE(waitForStatus(watcher, FolderWatcher::Status::Failed));
    watcher.stop();  // the report, if any, came before the worker ended
    ASSERT_EQ(logged.size(), 1);
    EXPECT_TRUE(logged[0].contains(c.path)) << logged[0].toStdString();
    EXPECT_EQ(reported, std::vector<int>{c.error});
  }
  ::chmod(QFile::encodeName(root + "/locked").constData(), 0700);
  qInstallMessageHandler(previous);

  // Starting again later works once the folder exists.
  FolderWatcher watcher(FilePath::fromText(root + "/later"), 0.5, batches.handler());
  watcher.start();
  EXPECT_TRUE(waitForStatus(watcher, FolderWatcher::Status::Failed));
  ASSERT_TRUE(QDir().mkpath(root + "/later"));
  startWatching(watcher);
  writeFile(root + "/later/x.png");
  EXPECT_TRUE(batches.waitForAll({root + "/later/x.png"}));
}

TEST_F(FolderWatcherTest, AWatchedFolderThatGoesAwayReportsNothingMore) {
  struct Case {
    const char* name;
    std::function<void(const QString& top)> remove;
  };
  const std::vector<Case> cases = {
      {"deleted", [](const QString& top) { ASSERT_TRUE(QDir(top).removeRecursively()); }},
      {"renamed",
       [](const QString& top) {
         ASSERT_EQ(::rename(QFile::encodeName(top).constData(), QFile::encodeName(top + "-gone").constData()), 0);
       }},
      {"replaced by a file",
       [](const QString& top) {
         ASSERT_TRUE(QDir(top).removeRecursively());
         writeFile(top);
       }},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString top = root + QStringLiteral("/case%1").arg(++n);
    ASSERT_TRUE(QDir().mkpath(top + "/sub"));
    Batches seen;
    FolderWatcher watcher(FilePath::fromText(top), 0.5, seen.handler());
    watcher.start();
    ASSERT_TRUE(waitForStatus(watcher, FolderWatcher::Status::Watching));
    c.remove(top);
    std::this_thread::sleep_for(200ms);
    if (QFileInfo(top + "-gone").isDir()) writeFile(top + "-gone/sub/after.png");
    std::this_thread::sleep_for(600ms);
    EXPECT_TRUE(seen.batches().empty()) << seen.allPaths().join(", ").toStdString();
    watcher.stop();
  }
}

}  // namespace
}  // namespace zendrel::app
