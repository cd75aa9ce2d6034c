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

#include "platform/logging/log.h"

namespace zendrel::app {

namespace {

// What every directory of the tree is watched for. Files: created, moved in, written. Directories: created or moved
// in (to watch them), moved out (to forget them), and the watched directory itself moving or going away.
// IN_ATTRIB (permissions, extended attributes, times) and IN_DELETE are left out on purpose: they never report.
constexpr std::uint32_t kDirectoryMask = IN_CREATE | IN_MOVED_TO | IN_MOVED_FROM | IN_MODIFY | IN_CLOSE_WRITE |
                                         IN_MOVE_SELF | IN_DELETE_SELF | IN_ONLYDIR | IN_EXCL_UNLINK;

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

// The watches of one tree and the gathering of their events into batches. Lives on the worker thread.
class TreeWatch {
 public:
  TreeWatch(QByteArray root, std::chrono::milliseconds latency, const FolderWatcher::PathsHandler& onPaths)
      : m_root(std::move(root)), m_latency(latency), m_onPaths(onPaths) {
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

  // Opens the inotify instance and watches the whole tree. False when the tree cannot be watched (logged) or the
  // owner asked to stop meanwhile.
  bool begin() {
    m_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_fd < 0) {
      fail(m_root, errno);
      return false;
    }
    if (!watchTree(m_root, false)) return false;
    m_notifier = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
    QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { readEvents(); });
    return true;
  }

  [[nodiscard]] bool failed() const { return m_failed; }
  // The system's error number of the failure.
  [[nodiscard]] int error() const { return m_error; }

 private:
  // Watches `top` and every directory below it (symbolic links are not followed). When `report` is set, the
  // regular files found are kept for the next batch: they appeared before their directory had a watch.
  bool watchTree(const QByteArray& top, bool report) {
    std::vector<QByteArray> pending{top};
    while (!pending.empty()) {
      if (QThread::currentThread()->isInterruptionRequested()) return false;
      const QByteArray dir = std::move(pending.back());
      pending.pop_back();
      const bool isRoot = dir == m_root;
      const int wd = ::inotify_add_watch(m_fd, dir.constData(), kDirectoryMask | (isRoot ? 0 : IN_DONT_FOLLOW));
      if (wd < 0) {
        const int error = errno;
        // A directory that vanished or became something else since it was seen, or that we may not read, is
        // simply not part of the tree; running out of watches or memory is a failure of the whole watch.
        if (isRoot || error == ENOSPC || error == ENOMEM) {
          fail(dir, error);
          return false;
        }
        continue;
      }
      const auto [known, inserted] = m_directories.try_emplace(wd, dir);
      // The same directory reached under another path (a bind mount of an ancestor): one watch, walked once.
      if (!inserted && known->second != dir) continue;
      listDirectory(dir, report, pending);
    }
    return true;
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
    // An overflowed queue lost events; no rescan is made.
    if (event.mask & IN_Q_OVERFLOW) return;
    const auto found = m_directories.find(event.wd);
    if (event.mask & IN_IGNORED) {
      if (found != m_directories.end()) m_directories.erase(found);
      return;
    }
    if (found == m_directories.end()) return;
    const QByteArray dir = found->second;
    if (event.mask & IN_MOVE_SELF) {
      // A directory moved inside the tree was forgotten through its parent already. The top folder moving away
      // leaves nothing at the watched path: every later path would name a file that is elsewhere.
      if (dir == m_root) forget(m_root);
      return;
    }
    if (event.len == 0) return;  // IN_DELETE_SELF: its IN_IGNORED follows
    const QByteArray path = joined(dir, event.name);
    if (event.mask & IN_ISDIR) {
      if (event.mask & IN_MOVED_FROM)
        forget(path);
      else if (event.mask & (IN_CREATE | IN_MOVED_TO))
        watchTree(path, true);
      return;
    }
    if ((event.mask & (IN_CREATE | IN_MOVED_TO | IN_MODIFY | IN_CLOSE_WRITE)) && isRegularFile(path)) keep(path);
  }

  // Drops the watches of `top` and everything below it.
  void forget(const QByteArray& top) {
    const QByteArray prefix = top.endsWith('/') ? top : top + '/';
    for (auto it = m_directories.begin(); it != m_directories.end();) {
      if (it->second == top || it->second.startsWith(prefix)) {
        ::inotify_rm_watch(m_fd, it->first);
        it = m_directories.erase(it);
      } else {
        ++it;
      }
    }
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
  int m_fd = -1;
  bool m_failed = false;
  int m_error = 0;
  std::unordered_map<int, QByteArray> m_directories;  // watch descriptor -> directory path
  std::unique_ptr<QSocketNotifier> m_notifier;
  QList<QByteArray> m_kept;
  QSet<QByteArray> m_keptSet;
  QElapsedTimer m_lastFlush;
  QTimer m_timer;
};

}  // namespace

class FolderWatcher::Worker final : public QThread {
 public:
  Worker(QByteArray root, std::chrono::milliseconds latency, const PathsHandler& onPaths,
         const FailureHandler& onFailed, std::atomic<Status>& status)
      : m_root(std::move(root)), m_latency(latency), m_onPaths(onPaths), m_onFailed(onFailed), m_status(status) {}

 protected:
  void run() override {
    TreeWatch tree(m_root, m_latency, m_onPaths);
    if (tree.begin()) {
      m_status = Status::Watching;
      exec();
    }
    if (!tree.failed()) return;
    m_status = Status::Failed;
    if (m_onFailed && !isInterruptionRequested()) m_onFailed(tree.error());
  }

 private:
  QByteArray m_root;
  std::chrono::milliseconds m_latency;
  const PathsHandler& m_onPaths;
  const FailureHandler& m_onFailed;
  std::atomic<Status>& m_status;
};

FolderWatcher::FolderWatcher(FilePath path, double latencySeconds, PathsHandler onPaths, FailureHandler onFailed)
    : m_path(std::move(path)),
      m_latency(latencySeconds),
      m_onPaths(std::move(onPaths)),
      m_onFailed(std::move(onFailed)),
      m_label(QStringLiteral("org.zendrel.Zendrel.folderwatcher.") +
              QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper()) {}

FolderWatcher::~FolderWatcher() { stop(); }

void FolderWatcher::start() {
  if (m_worker && m_worker->isRunning() && m_status != Status::Failed) return;
  if (m_worker) {
    m_worker->wait();
    m_worker.reset();
  }
  QByteArray root = m_path.bytes();
  while (root.size() > 1 && root.endsWith('/')) root.chop(1);
  const auto latency = std::chrono::milliseconds(
      std::isfinite(m_latency) && m_latency > 0 ? static_cast<std::int64_t>(std::llround(m_latency * 1000)) : 0);
  m_status = Status::Starting;
  m_worker = std::make_unique<Worker>(std::move(root), latency, m_onPaths, m_onFailed, m_status);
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
