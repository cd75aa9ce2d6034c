// The folder watcher on real inotify, in temporary folders: what is reported, what is not, how batches are spaced,
// and what happens when the folder cannot be watched or goes away.
#include "platform/watcher/folder_watcher.h"
#include "fakes/temp_tree.h"
#include "test_support/sync_points.h"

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
#include <atomic>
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

  // Waits until every path of `expected` was reported; false when the patience ran out first.
  bool waitForAll(const QStringList& expected) const {
    const auto deadline = Clock::now() + zendrel_test::kPatience;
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
  const auto deadline = Clock::now() + zendrel_test::kPatience;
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
  // A folder filled outside the tree, then moved in: its files were written elsewhere, and are not new here.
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

  EXPECT_TRUE(batches.waitForAll(
      {root + "/top.png", root + "/a/b/deep.jpg", root + "/fresh/inner/quick.webp", root + "/loose.gif"}))
      << batches.allPaths().join(", ").toStdString();
  // The move came before the loose file's, so its events have been handled: the moved folder is watched for what
  // is written into it from now on, and what it brought was not reported.
  writeFile(root + "/a/moved/nested/new.png");
  EXPECT_TRUE(batches.waitForAll({root + "/a/moved/nested/new.png"}));
  EXPECT_FALSE(batches.allPaths().contains(root + "/a/moved/one.png"));
  EXPECT_FALSE(batches.allPaths().contains(root + "/a/moved/nested/two.jpg"));

  // A folder moved inside the tree keeps being watched under its new name, and not under the old one; the files it
  // holds are not new for being renamed. The file written after the rename says when its events have been handled.
  ASSERT_EQ(
      ::rename(QFile::encodeName(root + "/a/moved").constData(), QFile::encodeName(root + "/renamed").constData()), 0);
  writeFile(root + "/after-rename.png");
  ASSERT_TRUE(batches.waitForAll({root + "/after-rename.png"}));
  writeFile(root + "/renamed/later.png");
  EXPECT_TRUE(batches.waitForAll({root + "/renamed/later.png"}));
  for (const QString& path : batches.allPaths()) {
    SCOPED_TRACE(path.toStdString());
    EXPECT_FALSE(path.endsWith("moved/later.png"));
    EXPECT_FALSE(path.startsWith(root + "/renamed/") && path != root + "/renamed/later.png");
  }
}

// A name that is not valid UTF-8 (written on another system, or by a program that wrote Latin-1) is reported by its
// bytes, whether it is written into a watched folder, into a folder made there, or into a folder that moved in.
TEST_F(FolderWatcherTest, ReportsNamesThatAreNotValidUtf8ByTheirBytes) {
  const QByteArray top = QFile::encodeName(root);
  const QByteArray incoming = QFile::encodeName(outside()) + "/incoming\xe9";
  ASSERT_EQ(::mkdir(incoming.constData(), 0700), 0);
  writeNative(incoming + "/caf\xe9.png", "png");

  FolderWatcher watcher(FilePath::fromText(root), 0.5, batches.handler());
  startWatching(watcher);
  ASSERT_EQ(::rename(incoming.constData(), (top + "/incoming\xe9").constData()), 0);
  ASSERT_EQ(::mkdir((top + "/made\xfe").constData(), 0700), 0);
  writeNative(top + "/made\xfe/\xfd.png", "png");
  writeNative(top + "/\xff.png", "png");
  const auto waitFor = [&](const QList<QByteArray>& expected) {
    const auto deadline = Clock::now() + zendrel_test::kPatience;
    while (Clock::now() < deadline && !std::all_of(expected.begin(), expected.end(), [&](const QByteArray& path) {
             return batches.allNativePaths().contains(path);
           }))
      std::this_thread::sleep_for(20ms);
    for (const QByteArray& path : expected) EXPECT_TRUE(batches.allNativePaths().contains(path)) << path.toStdString();
  };
  waitFor({top + "/\xff.png", top + "/made\xfe/\xfd.png"});
  // The move's events came before: the moved folder is watched by its bytes, what it brought is not reported.
  writeNative(top + "/incoming\xe9/later\xe9.png", "png");
  waitFor({top + "/incoming\xe9/later\xe9.png"});
  EXPECT_FALSE(batches.allNativePaths().contains(top + "/incoming\xe9/caf\xe9.png"));

  // The temporary folder's removal goes by text names, which cannot name these files.
  watcher.stop();
  for (const QByteArray& path : {top + "/\xff.png", top + "/made\xfe/\xfd.png", top + "/incoming\xe9/caf\xe9.png",
                                 top + "/incoming\xe9/later\xe9.png"})
    ::unlink(path.constData());
  ::rmdir((top + "/incoming\xe9").constData());
  ::rmdir((top + "/made\xfe").constData());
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

  // A real write after all that is reported, alone: the watcher reads its events in order, so once the write is
  // reported everything before it has been read (its creation and its end of writing may come in two batches).
  writeFile(root + "/made/below/sentinel.png");
  ASSERT_TRUE(batches.waitForAll({root + "/made/below/sentinel.png"}));
  QStringList reported = batches.allPaths();
  reported.removeDuplicates();
  EXPECT_EQ(reported, QStringList{root + "/made/below/sentinel.png"});
}

TEST_F(FolderWatcherTest, DeliversAtMostOneBatchPerLatency) {
  FolderWatcher watcher(FilePath::fromText(root), 0.5, batches.handler());
  startWatching(watcher);

  // A file written in small pieces for 2 s (a piece every 40 ms: the writer's pace), then another file: once that
  // one is reported, every batch of the first has come.
  QFile file(root + "/growing.png");
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  const auto until = Clock::now() + 2s;
  while (Clock::now() < until) {
    file.write(QByteArray(512, 'x'));
    file.flush();
    std::this_thread::sleep_for(40ms);
  }
  file.close();
  const QString end = root + "/end.png";
  writeFile(end);
  ASSERT_TRUE(batches.waitForAll({end}));

  const auto delivered = batches.batches();
  ASSERT_GE(delivered.size(), 2u);
  for (std::size_t i = 1; i < delivered.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_GE(delivered[i].first - delivered[i - 1].first, 490ms);
    // Paths within one batch are listed once; the last batch may also hold the other file, or only that.
    QStringList paths = delivered[i].second;
    if (i + 1 == delivered.size() && paths.removeAll(end) == 1 && paths.isEmpty()) continue;
    EXPECT_EQ(paths, QStringList{root + "/growing.png"});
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
  // Another watcher of the tree sees the write: the stopped one had the same chance to report it.
  Batches witnessed;
  FolderWatcher witness(FilePath::fromText(root), 0.5, witnessed.handler());
  witness.start();
  ASSERT_TRUE(waitForStatus(witness, FolderWatcher::Status::Watching));
  writeFile(root + "/after-stop.png");
  ASSERT_TRUE(witnessed.waitForAll({root + "/after-stop.png"}));
  witness.stop();
  EXPECT_EQ(batches.batches().size(), before);
}

TEST_F(FolderWatcherTest, AFolderThatCannotBeWatchedFailsAndIsLogged) {
  static QStringList logged;
  logged.clear();
  const QtMessageHandler previous =
      qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtCriticalMsg) logged << text;
      });

  ASSERT_TRUE(QDir().mkpath(root + "/locked"));
  ASSERT_EQ(::chmod(QFile::encodeName(root + "/locked").constData(), 0), 0);
  ASSERT_EQ(::symlink("loop", QFile::encodeName(root + "/loop").constData()), 0);
  struct Case {
    const char* name;
    QString path;
    int error;
  };
  std::vector<Case> cases = {{"a symbolic link loop on the way", root + "/loop/inner", ELOOP}};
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

  // Starting again later works once the folder can be watched.
  ASSERT_EQ(::unlink(QFile::encodeName(root + "/loop").constData()), 0);
  FolderWatcher watcher(FilePath::fromText(root + "/loop/inner"), 0.5, batches.handler());
  ASSERT_TRUE(QDir().mkpath(root + "/loop/inner"));
  startWatching(watcher);
  writeFile(root + "/loop/inner/x.png");
  EXPECT_TRUE(batches.waitForAll({root + "/loop/inner/x.png"}));
}

using Told = std::vector<FolderWatcher::Presence>;
constexpr FolderWatcher::Presence kFolder = FolderWatcher::Presence::Folder;
constexpr FolderWatcher::Presence kNothing = FolderWatcher::Presence::Nothing;
constexpr FolderWatcher::Presence kLink = FolderWatcher::Presence::Link;

// What is at the watched path, as the watcher tells its owner, from its worker thread.
class Presence {
 public:
  FolderWatcher::PresenceHandler handler() {
    return [this](FolderWatcher::Presence presence) {
      std::lock_guard lock(m_mutex);
      m_told.push_back(presence);
    };
  }
  Told told() const {
    std::lock_guard lock(m_mutex);
    return m_told;
  }
  // Waits until the latest news is `presence`.
  bool waitForLatest(FolderWatcher::Presence presence) const {
    const auto deadline = Clock::now() + zendrel_test::kPatience;
    for (;;) {
      const Told now = told();
      if (!now.empty() && now.back() == presence) return true;
      if (Clock::now() >= deadline) return false;
      std::this_thread::sleep_for(10ms);
    }
  }

 private:
  mutable std::mutex m_mutex;
  Told m_told;
};

void link(const QString& target, const QString& at) {
  ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(at).constData()), 0);
}

// The stream is the path's: when no folder is at the path, nothing is reported and the owner is told; when a folder
// is there again, by whatever way, it is watched. A folder made there has its files reported (they are new), one
// renamed to the path has not (they were there before); what is written into it afterwards is, in every case.
TEST_F(FolderWatcherTest, AWatchedFolderThatGoesAwayIsWatchedAgainWhenAFolderIsAtItsPathAgain) {
  const auto move = [](const QString& from, const QString& to) {
    ASSERT_EQ(::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()), 0);
  };
  const auto made = [](const QString& dir) { ASSERT_TRUE(QDir().mkpath(dir)); };
  struct Case {
    const char* name;
    std::function<void(const QString& top)> goAway;
    // Where the folder went, when it is still somewhere: what is written there is not reported.
    std::function<QString(const QString& top)> wentTo;
    std::function<void(const QString& top)> comeBack;
    // Whether the files in the folder that comes back were made with it, so reported.
    bool madeWithIt;
    // What the owner is told is at the path meanwhile.
    FolderWatcher::Presence gone = kNothing;
  };
  const auto nowhere = [](const QString&) { return QString(); };
  const auto renamed = [](const QString& top) { return top + "-gone"; };
  const std::vector<Case> cases = {
      {"removed, then made again", [](const QString& top) { ASSERT_TRUE(QDir(top).removeRecursively()); }, nowhere,
       [&](const QString& top) {
         made(top);
         writeFile(top + "/early.png");
       },
       true},
      {"renamed away, then another made", [&](const QString& top) { move(top, top + "-gone"); }, renamed,
       [&](const QString& top) {
         made(top);
         writeFile(top + "/early.png");
       },
       true},
      {"renamed away and back", [&](const QString& top) { move(top, top + "-gone"); }, renamed,
       [&](const QString& top) { move(top + "-gone", top); }, false},
      {"replaced by a file, then by a folder moved in",
       [](const QString& top) {
         ASSERT_TRUE(QDir(top).removeRecursively());
         writeFile(top);
       },
       nowhere,
       [&](const QString& top) {
         writeFile(top + "-elsewhere/early.png");
         ASSERT_EQ(::unlink(QFile::encodeName(top).constData()), 0);
         move(top + "-elsewhere", top);
       },
       false},
      {"its parent removed, then both made again",
       [](const QString& top) { ASSERT_TRUE(QDir(QFileInfo(top).path()).removeRecursively()); }, nowhere,
       [&](const QString& top) {
         made(top);
         writeFile(top + "/early.png");
       },
       true},
      {"its parent renamed away, then both made again",
       [&](const QString& top) { move(QFileInfo(top).path(), QFileInfo(top).path() + "-gone"); },
       [](const QString& top) { return QFileInfo(top).path() + "-gone/" + QFileInfo(top).fileName(); },
       [&](const QString& top) {
         made(top);
         writeFile(top + "/early.png");
       },
       true},
      // The tree a link shows is another folder, which nobody chose: nothing written there is reported.
      {"replaced by a link to another folder, then by a folder",
       [&](const QString& top) {
         ASSERT_TRUE(QDir(top).removeRecursively());
         made(top + "-other/sub");
         link(top + "-other", top);
       },
       [](const QString& top) { return top + "-other"; },
       [&](const QString& top) {
         ASSERT_EQ(::unlink(QFile::encodeName(top).constData()), 0);
         made(top);
         writeFile(top + "/early.png");
       },
       true, kLink},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString top = root + QStringLiteral("/case%1/watched").arg(++n);
    ASSERT_TRUE(QDir().mkpath(top + "/sub"));
    Batches seen;
    Presence presence;
    FolderWatcher watcher(FilePath::fromText(top), 0.5, seen.handler(), {}, presence.handler());
    watcher.start();
    ASSERT_TRUE(waitForStatus(watcher, FolderWatcher::Status::Watching));

    c.goAway(top);
    // Removed, then a link made: nothing is there a moment before the link is.
    ASSERT_TRUE(presence.waitForLatest(c.gone)) << presence.told().size();
    EXPECT_EQ(watcher.status(), FolderWatcher::Status::Missing);
    if (const QString elsewhere = c.wentTo(top); !elsewhere.isEmpty()) writeFile(elsewhere + "/sub/left-behind.png");
    c.comeBack(top);
    ASSERT_TRUE(presence.waitForLatest(kFolder));
    EXPECT_EQ(watcher.status(), FolderWatcher::Status::Watching);
    const Told told = presence.told();
    EXPECT_EQ(std::count(told.begin(), told.end(), kFolder), 1) << "told of a folder while none was there";

    writeFile(top + "/sub/after.png");
    ASSERT_TRUE(seen.waitForAll({top + "/sub/after.png"})) << seen.allPaths().join(", ").toStdString();
    if (c.madeWithIt) {
      EXPECT_TRUE(seen.allPaths().contains(top + "/early.png"));
    }
    for (const QString& path : seen.allPaths()) {
      SCOPED_TRACE(path.toStdString());
      EXPECT_TRUE(path == top + "/sub/after.png" || (c.madeWithIt && path == top + "/early.png"));
    }
    watcher.stop();
  }
}

// Removed and made again at once, quicker than the watcher can look: the file written into the new folder at once
// is reported all the same, from the new folder's watch or from the look into it.
TEST_F(FolderWatcherTest, AFolderRemovedAndMadeAgainAtOnceHasItsNewFilesReported) {
  ASSERT_TRUE(QDir().mkpath(root + "/sub"));
  FolderWatcher watcher(FilePath::fromText(root), 0.5, batches.handler());
  startWatching(watcher);
  for (int round = 1; round <= 3; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(QDir(root).removeRecursively());
    ASSERT_TRUE(QDir().mkpath(root + "/sub"));
    const QString file = root + QStringLiteral("/sub/round%1.png").arg(round);
    writeFile(file);
    EXPECT_TRUE(batches.waitForAll({file})) << batches.allPaths().join(", ").toStdString();
  }
  EXPECT_TRUE(waitForStatus(watcher, FolderWatcher::Status::Watching));
}

// A folder that is not there when watching starts, or is a file or a link to a folder then, is watched from the
// moment one is made; what is written where the link leads meanwhile is not reported.
TEST_F(FolderWatcherTest, AFolderThatIsNotThereYetIsWatchedOnceItIsMade) {
  writeFile(root + "/plain");
  ASSERT_TRUE(QDir().mkpath(root + "/elsewhere"));
  link(root + "/elsewhere", root + "/linked");
  struct Case {
    const char* name;
    QString path;
    std::function<void()> make;
    FolderWatcher::Presence first = kNothing;
  };
  const std::vector<Case> cases = {
      {"missing, and its parent too", root + "/not/yet", [&] { ASSERT_TRUE(QDir().mkpath(root + "/not/yet")); }},
      {"a file", root + "/plain",
       [&] {
         ASSERT_EQ(::unlink(QFile::encodeName(root + "/plain").constData()), 0);
         ASSERT_TRUE(QDir().mkpath(root + "/plain"));
       }},
      {"a link to a folder", root + "/linked",
       [&] {
         writeFile(root + "/elsewhere/through-the-link.png");
         ASSERT_EQ(::unlink(QFile::encodeName(root + "/linked").constData()), 0);
         ASSERT_TRUE(QDir().mkpath(root + "/linked"));
       },
       kLink},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Presence presence;
    std::atomic<bool> failed{false};
    FolderWatcher watcher(
        FilePath::fromText(c.path), 0.5, batches.handler(), [&](int) { failed = true; }, presence.handler());
    watcher.start();
    ASSERT_TRUE(presence.waitForLatest(c.first));
    EXPECT_EQ(presence.told(), Told{c.first});
    EXPECT_EQ(watcher.status(), FolderWatcher::Status::Missing);
    c.make();
    ASSERT_TRUE(presence.waitForLatest(kFolder));
    writeFile(c.path + "/x.png");
    EXPECT_TRUE(batches.waitForAll({c.path + "/x.png"}));
    watcher.stop();
    EXPECT_EQ(presence.told(), Told({c.first, kFolder}));
    EXPECT_FALSE(failed);
    EXPECT_FALSE(batches.allPaths().contains(root + "/elsewhere/through-the-link.png"));
  }
}

}  // namespace
}  // namespace zendrel::app
