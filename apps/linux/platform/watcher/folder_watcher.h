#pragma once
// One watched folder tree as a stream of file paths, on inotify.
//
// inotify watches single directories, so the watcher keeps one watch on every directory of the tree. A directory
// that appears later (created, or moved in) gets its watches at once, and the regular files already inside it are
// reported: they were written before any watch could see them. Only created, renamed-in and modified regular files
// are reported; directories, symbolic links, removals and metadata changes (permissions, extended attributes,
// times) are not. Paths come out in batches: the first event after a quiet spell at once, later ones gathered so
// that at most one batch per `latency` is delivered, never an empty one. Paths are the file system's bytes: a name
// that is not valid UTF-8 is reported as it is, never as text that names another file.
//
// Threads: every watcher has a worker thread of its own (named by queueLabel()) that owns the inotify descriptor,
// its socket notifier and the gathering timer; onPaths runs there, never on the caller's thread, and must only hand
// the paths on. start() and stop() belong to the owner's thread. After stop() returns, onPaths is not called again.
//
// Failures: when the tree cannot be watched (no inotify instance, the folder is not a directory or may not be read,
// or the per-user watch limit is reached, at start or later), the watcher stops delivering anything, writes one log
// line, stays failed and tells its owner once through onFailed with the system's error number (ENOSPC for the watch
// limit, EMFILE for the instance limit, EACCES, ENOENT, ENOTDIR, ...), on the worker thread; a stop() that is under
// way is not reported. A queue overflow of the kernel loses events without a rescan.

#include <QByteArray>
#include <QList>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

#include "platform/files/file_path.h"

namespace zendrel::app {

class FolderWatcher {
 public:
  using PathsHandler = std::function<void(const QList<QByteArray>& paths)>;
  using FailureHandler = std::function<void(int error)>;

  enum class Status {
    Created,   // start() not called yet
    Starting,  // the worker is putting its watches in place
    Watching,  // every directory of the tree is watched
    Failed,    // the tree could not be watched; nothing is delivered
    Stopped,   // stop() was called
  };

  FolderWatcher(FilePath path, double latencySeconds, PathsHandler onPaths, FailureHandler onFailed = {});
  ~FolderWatcher();

  FolderWatcher(const FolderWatcher&) = delete;
  FolderWatcher& operator=(const FolderWatcher&) = delete;

  // Starts the worker, which watches the tree. Does nothing while a worker is running; after a failure or a stop
  // it starts afresh.
  void start();
  // Stops the worker and waits for it. Does nothing when no worker runs.
  void stop();

  [[nodiscard]] const FilePath& path() const { return m_path; }
  [[nodiscard]] double latency() const { return m_latency; }
  // The worker thread's name: "org.zendrel.Zendrel.folderwatcher." and a UUID of this watcher.
  [[nodiscard]] const QString& queueLabel() const { return m_label; }
  [[nodiscard]] Status status() const { return m_status.load(); }

 private:
  class Worker;

  FilePath m_path;
  double m_latency;
  PathsHandler m_onPaths;
  FailureHandler m_onFailed;
  QString m_label;
  std::atomic<Status> m_status{Status::Created};  // written by the worker too
  std::unique_ptr<Worker> m_worker;
};

}  // namespace zendrel::app
