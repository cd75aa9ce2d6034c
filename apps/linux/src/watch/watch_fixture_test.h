#pragma once
// A watch-folder manager on real folders and real inotify, with a fake engine, fake pickers and its own preferences
// and history folder, for the manager and processing tests.
//
// A test that expects nothing more to happen (no second job, no echo of our own write taken) waits for a marker to
// pass (passMarker, fakes/marker_engine.h). The marker leaves no trace the test looks at: its job never reaches the
// fake engine, its file goes once its job has ended, and activity() leaves its line out.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>

#include "fakes/fake_engine.h"
#include "fakes/fake_seams.h"
#include "fakes/marker_engine.h"
#include "history/history_recorder.h"
#include "platform/bookmarks/bookmark_codec.h"
#include "platform/bookmarks/bookmark_store.h"
#include "platform/files/file_names.h"
#include "platform/files/own_writes.h"
#include "platform/preferences/preferences_store.h"
#include "seams/running_jobs.h"
#include "test_support/sync_points.h"
#include "watch/watch_folder_manager.h"
#include "watch/watch_folder_store.h"

namespace zendrel::app::testing {

inline void writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
  ASSERT_EQ(file.write(bytes), bytes.size());
}

// Replaces `path` the way the engine does: a hidden temporary file beside it, renamed over it.
inline void replaceFile(const QString& path, const QByteArray& bytes) {
  const QFileInfo info(path);
  const QString temporary = info.path() + "/.zendrel-test-" + info.fileName() + ".tmp";
  writeFile(temporary, bytes);
  ASSERT_EQ(::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()), 0);
}

class WatchFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_dir.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.filePath("data")));
    preferences = std::make_unique<PreferencesStore>(m_dir.filePath("preferences.json"));
    bookmarks = std::make_unique<BookmarkStore>(*preferences);
    history = std::make_unique<SavingsHistory>(engine, *preferences, runningJobs);
    root = m_dir.filePath("watched");
    ASSERT_TRUE(QDir().mkpath(root));
  }

  void TearDown() override {
    engine.release();  // a batch a failed test left held would keep the job threads from ending
    manager.reset();
    qunsetenv("XDG_DATA_HOME");
  }

  WatchFolderManager& makeManager() {
    manager = std::make_unique<WatchFolderManager>(
        WatchFolderManager::Services{*preferences, *bookmarks, markers, ownWrites, *history, pickers, runningJobs});
    return *manager;
  }

  // Adds `path` as a watched folder and waits until its watches are in place.
  QUuid watch(const QString& path, WatchOutputMode mode = WatchOutputMode::keepCopy) {
    manager->addFolder(FilePath::fromText(path));
    const QUuid id = manager->folders().back().id;
    if (mode != WatchOutputMode::keepCopy) manager->setOutput(id, mode);
    EXPECT_TRUE(QTest::qWaitFor([&] { return manager->isWatching(id); }, zendrel_test::kPatienceMs));
    return id;
  }

  // Makes the fake engine write what the real one would: a "-min" copy beside the source (numbered when the name
  // is taken), the source replaced in place, or a file of its name in a folder, half the size, through a hidden
  // temporary file; `beforeWrite` runs first (a slow engine sleeps there).
  void engineWrites(std::function<void()> beforeWrite = {}) {
    engine.script = [this, beforeWrite](const std::string& nativePath) {
      const QString source = QFile::decodeName(QByteArray::fromStdString(nativePath));
      QFile file(source);
      if (!file.open(QIODevice::ReadOnly))
        return zendrel::FileResult(nativePath, 0, 0, "", std::string("could not read"));
      const QByteArray bytes = file.readAll();
      std::optional<zendrel::OutputMode> mode;
      {
        std::lock_guard lock(engine.mutex());
        for (const zendrel::Job& job : engine.jobs)
          if (job.paths.front() == nativePath) mode = job.output;
      }
      if (beforeWrite) beforeWrite();
      const QByteArray half = bytes.left(bytes.size() / 2);
      if (mode && mode->kind() == zendrel::OutputMode::Case::inPlace) {
        replaceFile(source, half);
      } else if (mode && mode->kind() == zendrel::OutputMode::Case::intoFolder) {
        // A name that is not valid UTF-8 is staged under a text name, its result written into a folder.
        replaceFile(QString::fromStdString(mode->text()) + "/" + QFileInfo(source).fileName(), half);
      } else {
        const QFileInfo info(source);
        const auto copy = [&](const QString& number) {
          return info.dir().filePath(suffixedName(info.fileName(), kCopySuffix + number));
        };
        QString target = copy(QString());
        for (int n = 1; QFileInfo::exists(target); ++n) target = copy(QString::number(n));
        replaceFile(target, half);
      }
      return zendrel::FileResult(nativePath, static_cast<std::uint64_t>(bytes.size()),
                                 static_cast<std::uint64_t>(half.size()), "pngopt", std::nullopt);
    };
  }

  std::size_t jobCount() {
    std::lock_guard lock(engine.mutex());
    return engine.jobs.size();
  }

  std::vector<zendrel::Job> jobs() {
    std::lock_guard lock(engine.mutex());
    return engine.jobs;
  }

  // The folder's activity lines, newest first, markers left out.
  QList<WatchActivity> activity(const QUuid& id) const { return withoutMarkers(manager->activity(id)); }

  // Waits until no job runs (history writes included) and delivers what they posted to the manager before they
  // ended: their results, their batches' ends.
  void settleJobs() {
    EXPECT_TRUE(QTest::qWaitFor([&] { return runningJobs.count() == 0; }, zendrel_test::kPatienceMs));
    QCoreApplication::sendPostedEvents();
  }

  // A marker written into `folder` (a watched one) has passed: what was written before has been handled.
  void passMarker(const QString& folder) {
    EXPECT_TRUE(testing::passMarker(markers, runningJobs, folder)) << "the marker never passed";
  }

  std::size_t historyCount() {
    std::lock_guard lock(engine.mutex());
    return engine.history.size();
  }

  QString path(const QString& relative) const { return root + "/" + relative; }
  QString tempPath(const QString& relative) const { return m_dir.filePath(relative); }

  QTemporaryDir m_dir;
  FakeEngine engine;
  // What the manager sees of the engine: the fake, with markers passing by it.
  MarkerEngine markers{engine};
  FakePickers pickers;
  OwnWrites ownWrites;
  RunningJobs runningJobs;
  std::unique_ptr<PreferencesStore> preferences;
  std::unique_ptr<BookmarkStore> bookmarks;
  std::unique_ptr<SavingsHistory> history;
  std::unique_ptr<WatchFolderManager> manager;
  QString root;
};

}  // namespace zendrel::app::testing
