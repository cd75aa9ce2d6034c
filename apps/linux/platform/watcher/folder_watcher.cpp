#include "platform/watcher/folder_watcher.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>
#include <QUuid>

#include <dirent.h>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/files/native_path.h"
#include "platform/logging/log.h"

namespace zendrel::app {

namespace {

// What every directory of the tree is watched for. Files: created, moved in, written. Directories: created or moved
// in (to watch them), moved out (to forget them), and the watched directory itself moving or going away.
// IN_ATTRIB (permissions, extended attributes, times) and IN_DELETE are left out on purpose: they never report.
constexpr std::uint32_t kDirectoryMask = IN_CREATE | IN_MOVED_TO | IN_MOVED_FROM | IN_MODIFY | IN_CLOSE_WRITE |
                                         IN_MOVE_SELF | IN_DELETE_SELF | IN_ONLYDIR | IN_EXCL_UNLINK;
// What every folder above the watched one is watched for: the next folder on the way down being made or moved in,
// and the folder itself moving or going away. Together they tell when the watched path stops naming the watched
// folder, and when a folder is at that path again.
constexpr std::uint32_t kAncestorMask = IN_CREATE | IN_MOVED_TO | IN_MOVE_SELF | IN_DELETE_SELF | IN_ONLYDIR;

QByteArray joined(const QByteArray& dir, const char* name) {
  QByteArray path = dir;
  if (!path.endsWith('/')) path += '/';
  return path + name;
}

bool isRegularFile(const QByteArray& path) {
  struct stat info {};
  return ::lstat(path.constData(), &info) == 0 && S_ISREG(info.st_mode);
}

QString describe(int error) {
  if (error == ENOSPC)
    return QStringLiteral("límite de vigilancias de inotify alcanzado (fs.inotify.max_user_watches)");
  if (error == EMFILE)
    return QStringLiteral("límite de instancias de inotify alcanzado (fs.inotify.max_user_instances)");
  return QString::fromLocal8Bit(std::strerror(error));
}

// The watches of one tree and of the way down to it, and the gathering of their events into batches. Lives on the
// worker thread.
class TreeWatch {
 public:
  TreeWatch(QByteArray root, std::chrono::milliseconds latency, const FolderWatcher::PathsHandler& onPaths,
            const FolderWatcher::PresenceHandler& onPresence, std::atomic<FolderWatcher::Status>& status)
      : m_root(std::move(root)), m_latency(latency), m_onPaths(onPaths), m_onPresence(onPresence), m_status(status) {
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { flush(); });
  }

  ~TreeWatch() {
    m_notifier.reset();
    if (m_fd >= 0) ::close(m_fd);
  }

  TreeWatch(const TreeWatch&) = delete;
  TreeWatch& operator=(const TreeWatch&) = delete;

  // Opens the inotify instance and watches the whole tree, or the way to it when no folder is at the path. False
  // when the tree cannot be watched (logged) or the owner asked to stop meanwhile.
  bool begin() {
    m_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_fd < 0) {
      fail(m_root, errno);
      return false;
    }
    if (!settle(false)) return false;
    m_notifier = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { readEvents(); });
    return true;
  }

  [[nodiscard]] bool failed() const { return m_failed; }
  // The system's error number of the failure.
  [[nodiscard]] int error() const { return m_error; }

 private:
  static bool stopping() { return QThread::currentThread()->isInterruptionRequested(); }

  // Brings the watches in line with what the path names now: every folder on the way down to it, as far as they
  // exist, and the tree of the folder at the path, watched afresh when it is not the folder watched so far. `made`:
  // the folder at the path, or one above it, was just made, so every file found in it is new. False when the watch
  // failed or the owner asked to stop.
  bool settle(bool made) {
    if (!watchAncestors()) return false;
    const int wd = ::inotify_add_watch(m_fd, m_root.constData(), kDirectoryMask | IN_DONT_FOLLOW);
    int error = wd < 0 ? errno : 0;
    if (wd >= 0 && wd != m_rootWd) {
      // Another folder than the one watched, or a folder again after none: the old watches go, the tree is new.
      forget(m_root);
      error = watchTree(m_root, made);
    } else if (wd >= 0 && made) {
      // The folder seen first, its making reported after: files may have been written before its watch was in place.
      error = watchTree(m_root, true);
    }
    if (m_failed || stopping()) return false;
    if (error == ENOENT || error == ENOTDIR) {
      forget(m_root);
      struct stat info {};
      const bool link = ::lstat(m_root.constData(), &info) == 0 && S_ISLNK(info.st_mode);
      setPresence(link ? FolderWatcher::Presence::Link : FolderWatcher::Presence::Nothing);
      return true;
    }
    if (error != 0) {
      fail(m_root, error);
      return false;
    }
    setPresence(FolderWatcher::Presence::Folder);
    return true;
  }

  // Watches every folder above the watched one, from the top of the file system down, as far as they exist; a
  // folder that may not be read is passed over. False when the watch failed.
  bool watchAncestors() {
    std::unordered_map<int, QByteArray> anchors;
    for (qsizetype slash = m_root.indexOf('/'); slash >= 0; slash = m_root.indexOf('/', slash + 1)) {
      const QByteArray above = slash == 0 ? QByteArray("/") : m_root.left(slash);
      if (above == m_root) break;
      // Added to whatever the same folder is watched for already (a bind mount can show it inside the tree too).
      const int wd = ::inotify_add_watch(m_fd, above.constData(), kAncestorMask | IN_MASK_ADD);
      if (wd < 0) {
        const int error = errno;
        if (error == ENOSPC || error == ENOMEM) {
          fail(above, error);
          return false;
        }
        if (error == ENOENT || error == ENOTDIR) break;
        continue;
      }
      anchors.try_emplace(wd, above);
    }
    for (const auto& [wd, above] : m_anchors)
      if (anchors.count(wd) == 0 && m_directories.count(wd) == 0) ::inotify_rm_watch(m_fd, wd);
    m_anchors = std::move(anchors);
    return true;
  }

  // Watches `top` and every directory below it (no symbolic link is followed, the root included). When `report` is
  // set, the regular files found are kept for the next batch: they appeared before their directory had a watch.
  // Returns 0, or the error number with which `top` itself could not be watched. Running out of watches or memory
  // fails the whole watch.
  int watchTree(const QByteArray& top, bool report) {
    std::vector<QByteArray> pending{top};
    while (!pending.empty()) {
      if (stopping()) return ECANCELED;
      const QByteArray dir = std::move(pending.back());
      pending.pop_back();
      const bool isRoot = dir == m_root;
      const int wd = ::inotify_add_watch(m_fd, dir.constData(), kDirectoryMask | IN_DONT_FOLLOW);
      if (wd < 0) {
        const int error = errno;
        if (error == ENOSPC || error == ENOMEM) {
          fail(dir, error);
          return error;
        }
        if (dir == top) return error;
        // A directory that vanished or became something else since it was seen, or that we may not read, is
        // simply not part of the tree.
        continue;
      }
      if (isRoot) m_rootWd = wd;
      const auto [known, inserted] = m_directories.try_emplace(wd, dir);
      // The same directory reached under another path (a bind mount of an ancestor): one watch, walked once.
      if (!inserted && known->second != dir) continue;
      listDirectory(dir, report, pending);
    }
    return 0;
  }

  void listDirectory(const QByteArray& dir, bool report, std::vector<QByteArray>& subdirectories) {
    DIR* stream = ::opendir(dir.constData());
    if (!stream) return;
    while (const dirent* entry = ::readdir(stream)) {
      const char* name = entry->d_name;
      if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
      unsigned char type = entry->d_type;
      if (type == DT_UNKNOWN) {
        struct stat info {};
        if (::fstatat(::dirfd(stream), name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
        type = S_ISDIR(info.st_mode) ? DT_DIR : S_ISREG(info.st_mode) ? DT_REG : DT_UNKNOWN;
      }
      if (type == DT_DIR)
        subdirectories.push_back(joined(dir, name));
      else if (type == DT_REG && report)
        keep(joined(dir, name));
    }
    ::closedir(stream);
  }

  void readEvents() {
    alignas(inotify_event) char buffer[64 * 1024];
    for (;;) {
      const ssize_t length = ::read(m_fd, buffer, sizeof buffer);
      if (length <= 0) break;  // EAGAIN: drained
      for (ssize_t offset = 0; offset < length;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + offset);
        offset += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        handle(*event);
        if (m_failed) return;
      }
    }
    scheduleFlush();
  }

  void handle(const inotify_event& event) {
    // An overflowed queue lost events: no rescan is made, but where the folder is is looked at again.
    if (event.mask & IN_Q_OVERFLOW) {
      settle(false);
      return;
    }
    if (const auto anchor = m_anchors.find(event.wd); anchor != m_anchors.end()) {
      handleAbove(anchor->second, event);
      if (m_failed || m_directories.count(event.wd) == 0) return;
    }
    const auto found = m_directories.find(event.wd);
    if (found == m_directories.end()) return;
    const QByteArray dir = found->second;
    const bool isRoot = event.wd == m_rootWd;
    if (event.mask & IN_IGNORED) {
      m_directories.erase(found);
      if (isRoot) {
        m_rootWd = -1;
        settle(false);
      }
      return;
    }
    if (event.mask & (IN_MOVE_SELF | IN_DELETE_SELF)) {
      // A directory moved inside the tree was forgotten through its parent already, a removed one goes with its
      // IN_IGNORED. The top folder moving or going away leaves nothing at the path, or another folder.
      if (isRoot) settle(false);
      return;
    }
    if (event.len == 0) return;
    const QByteArray path = joined(dir, event.name);
    if (event.mask & IN_ISDIR) {
      if (event.mask & IN_MOVED_FROM)
        forget(path);
      else if (event.mask & IN_CREATE)
        watchTree(path, true);
      else if (event.mask & IN_MOVED_TO)
        // Its files were written elsewhere, before it came: only what is written into it from now on is new.
        watchTree(path, false);
      return;
    }
    if ((event.mask & (IN_CREATE | IN_MOVED_TO | IN_MODIFY | IN_CLOSE_WRITE)) && isRegularFile(path)) keep(path);
  }

  // An event of a folder above the watched one: the way to it changed when that folder moved or went away, or when
  // the next folder on the way was made or moved in. `above` is a copy: settling replaces the table it comes from.
  void handleAbove(QByteArray above, const inotify_event& event) {
    if (event.mask & IN_IGNORED) m_anchors.erase(event.wd);
    if (event.mask & (IN_IGNORED | IN_MOVE_SELF | IN_DELETE_SELF)) {
      settle(false);
      return;
    }
    if (event.len == 0 || !(event.mask & (IN_CREATE | IN_MOVED_TO))) return;
    const QByteArray next = joined(above, event.name);
    if (next == m_root || m_root.startsWith(next + '/'))
      settle((event.mask & IN_CREATE) != 0 && (event.mask & IN_ISDIR) != 0);
  }

  // Drops the watches of `top` and everything below it.
  void forget(const QByteArray& top) {
    const QByteArray prefix = top.endsWith('/') ? top : top + '/';
    for (auto it = m_directories.begin(); it != m_directories.end();) {
      if (it->second == top || it->second.startsWith(prefix)) {
        if (m_anchors.count(it->first) == 0) ::inotify_rm_watch(m_fd, it->first);
        if (it->first == m_rootWd) m_rootWd = -1;
        it = m_directories.erase(it);
      } else {
        ++it;
      }
    }
  }

  void setPresence(FolderWatcher::Presence presence) {
    m_status =
        presence == FolderWatcher::Presence::Folder ? FolderWatcher::Status::Watching : FolderWatcher::Status::Missing;
    if (presence == m_presence) return;
    m_presence = presence;
    if (m_onPresence && !stopping()) m_onPresence(presence);
  }

  void keep(const QByteArray& path) {
    if (m_keptSet.contains(path)) return;
    m_keptSet.insert(path);
    m_kept.append(path);
  }

  // The first batch after a quiet spell goes at once; later ones wait until `latency` has passed since the last.
  void scheduleFlush() {
    if (m_kept.isEmpty() || m_timer.isActive()) return;
    const qint64 latency = m_latency.count();
    const qint64 since = m_lastFlush.isValid() ? m_lastFlush.elapsed() : latency;
    if (since >= latency)
      flush();
    else
      m_timer.start(static_cast<int>(latency - since));
  }

  void flush() {
    if (m_kept.isEmpty()) return;
    QList<QByteArray> batch = std::exchange(m_kept, {});
    m_keptSet.clear();
    m_lastFlush.start();
    m_onPaths(batch);
  }

  void fail(const QByteArray& path, int error) {
    logFailure(path, error);
    m_failed = true;
    m_error = error;
    m_notifier.reset();
    m_timer.stop();
    m_kept.clear();
    m_keptSet.clear();
    m_directories.clear();
    m_anchors.clear();
    m_rootWd = -1;
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
    QThread::currentThread()->quit();
  }

  static void logFailure(const QByteArray& path, int error) {
    qCCritical(zrIngest).noquote() << QStringLiteral("vigilancia de carpetas: no se puede vigilar %1: %2")
                                          .arg(QFile::decodeName(path), describe(error));
  }

  QByteArray m_root;
  std::chrono::milliseconds m_latency;
  const FolderWatcher::PathsHandler& m_onPaths;
  const FolderWatcher::PresenceHandler& m_onPresence;
  std::atomic<FolderWatcher::Status>& m_status;
  int m_fd = -1;
  bool m_failed = false;
  int m_error = 0;
  // What is at the path; the owner takes a folder to be there until told otherwise.
  FolderWatcher::Presence m_presence = FolderWatcher::Presence::Folder;
  int m_rootWd = -1;
  std::unordered_map<int, QByteArray> m_directories;  // watch descriptor -> directory path, the tree's
  std::unordered_map<int, QByteArray> m_anchors;      // watch descriptor -> path, the folders above the root
  std::unique_ptr<QSocketNotifier> m_notifier;
  QList<QByteArray> m_kept;
  QSet<QByteArray> m_keptSet;
  QElapsedTimer m_lastFlush;
  QTimer m_timer;
};

}  // namespace

class FolderWatcher::Worker final : public QThread {
 public:
  Worker(QByteArray root, std::chrono::milliseconds latency, const FolderWatcher& owner, std::atomic<Status>& status)
      : m_root(std::move(root)), m_latency(latency), m_owner(owner), m_status(status) {}

 protected:
  void run() override {
    TreeWatch tree(m_root, m_latency, m_owner.m_onPaths, m_owner.m_onPresence, m_status);
    if (tree.begin()) exec();
    if (!tree.failed()) return;
    m_status = Status::Failed;
    if (m_owner.m_onFailed && !isInterruptionRequested()) m_owner.m_onFailed(tree.error());
  }

 private:
  QByteArray m_root;
  std::chrono::milliseconds m_latency;
  const FolderWatcher& m_owner;
  std::atomic<Status>& m_status;
};

FolderWatcher::FolderWatcher(FilePath path, double latencySeconds, PathsHandler onPaths, FailureHandler onFailed,
                             PresenceHandler onPresence)
    : m_path(std::move(path)),
      m_latency(latencySeconds),
      m_onPaths(std::move(onPaths)),
      m_onFailed(std::move(onFailed)),
      m_onPresence(std::move(onPresence)),
      m_label(QStringLiteral("org.zendrel.Zendrel.folderwatcher.") +
              QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper()) {}

FolderWatcher::~FolderWatcher() { stop(); }

void FolderWatcher::start() {
  if (m_worker && m_worker->isRunning() && m_status != Status::Failed) return;
  if (m_worker) {
    m_worker->wait();
    m_worker.reset();
  }
  // The folders above it are watched by their paths: a relative path is taken from here, once.
  QByteArray root = files::absolutePath(m_path.bytes());
  while (root.size() > 1 && root.endsWith('/')) root.chop(1);
  const auto latency = std::chrono::milliseconds(
      std::isfinite(m_latency) && m_latency > 0 ? static_cast<std::int64_t>(std::llround(m_latency * 1000)) : 0);
  m_status = Status::Starting;
  m_worker = std::make_unique<Worker>(std::move(root), latency, *this, m_status);
  m_worker->setObjectName(m_label);
  m_worker->start();
}

void FolderWatcher::stop() {
  if (!m_worker) return;
  m_worker->requestInterruption();
  m_worker->quit();
  m_worker->wait();
  m_worker.reset();
  m_status = Status::Stopped;
}

}  // namespace zendrel::app
