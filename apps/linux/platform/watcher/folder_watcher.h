#pragma once
// One watched folder tree as a stream of file paths, on inotify.
//
// inotify watches single directories, so the watcher keeps one watch on every directory of the tree. A directory
// that appears later gets its watches at once. One that was made there (mkdir) has its regular files reported, as
// they may have been written before any watch could see them; one that was moved in has not, as its files were
// written elsewhere: only what is written into it from then on is reported. Only created, renamed-in and modified
// regular files are reported; directories, symbolic links, removals and metadata changes (permissions, extended
// attributes, times) are not. Paths come out in batches: the first event after a quiet spell at once, later ones
// gathered so that at most one batch per `latency` is delivered, never an empty one. Paths are the file system's
// bytes: a name that is not valid UTF-8 is reported as it is, never as text that names another file.
//
// The stream is the path's, not a directory's: the folders above the watched one are watched too. When no folder
// is at the path (it was removed, renamed away, replaced by a file, its parent went, or it was never made), the
// watcher reports nothing, tells its owner through onPresence and waits; as soon as a folder is at the path again
// it watches that folder's tree and tells onPresence(Presence::Folder). A symbolic link at the path is no folder,
// wherever it leads (Presence::Link): the tree a link shows is a folder nobody chose to watch, and a link inside the
// tree is never followed either. A folder made at the path counts as made there
// (its files are reported), one renamed to it as moved in. A folder that the watcher cannot see come back (above it
// one it may not read, or a file system mounted over the way) stays missing until the next start().
//
// Threads: every watcher has a worker thread of its own (named by queueLabel()) that owns the inotify descriptor,
// its socket notifier and the gathering timer; onPaths and onPresence run there, never on the caller's thread, and
// must only hand their news on. start() and stop() belong to the owner's thread. After stop() returns, neither is
// called again.
//
// Failures: when the tree cannot be watched (no inotify instance, the folder may not be read, or the per-user watch
// limit is reached, at start or later), the watcher stops delivering anything, writes one log line, stays failed
// and tells its owner once through onFailed with the system's error number (ENOSPC for the watch limit, EMFILE for
// the instance limit, EACCES, ...), on the worker thread; a stop() that is under way is not reported. A missing
// folder is no failure. A queue overflow of the kernel loses events without a rescan.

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
  // What is at the watched path: a folder, nothing that is one (nothing at all, or a file), or a symbolic link.
  enum class Presence { Folder, Nothing, Link };
  // Called when what is at the path changes (and at start when it is no folder).
  using PresenceHandler = std::function<void(Presence presence)>;

  enum class Status {
    Created,   // start() not called yet
    Starting,  // the worker is putting its watches in place
    Watching,  // every directory of the tree is watched
    Missing,   // no folder is at the path (a link is none); the way to it is watched until one is
    Failed,    // the tree could not be watched; nothing is delivered
    Stopped,   // stop() was called
  };

  FolderWatcher(FilePath path, double latencySeconds, PathsHandler onPaths, FailureHandler onFailed = {},
                PresenceHandler onPresence = {});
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
  PresenceHandler m_onPresence;
  QString m_label;
  std::atomic<Status> m_status{Status::Created};  // written by the worker too
  std::unique_ptr<Worker> m_worker;
};

}  // namespace zendrel::app
