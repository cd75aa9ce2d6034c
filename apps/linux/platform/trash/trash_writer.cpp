#include "platform/trash/trash_writer.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>

#include "platform/files/file_ops.h"
#include "platform/files/user_folders.h"

namespace zendrel::app {

namespace {

constexpr int kNameMax = 255;
constexpr int kMaxAttempts = 10000;
const QString kInfoSuffix = QStringLiteral(".trashinfo");
constexpr char kStagingPrefix[] = ".zendrel-staging-";

QByteArray native(const QString& path) { return QFile::encodeName(path); }

QString reason(const QString& what, int code) {
  return QStringLiteral("%1: %2").arg(what, QString::fromLocal8Bit(std::strerror(code)));
}

std::optional<dev_t> deviceOf(const QString& path) {
  struct stat st {};
  if (::stat(native(path).constData(), &st) != 0) return std::nullopt;
  return st.st_dev;
}

// The device of `path`, or of its nearest existing ancestor when it does not exist yet.
std::optional<dev_t> deviceOfNearest(QString path) {
  for (;;) {
    if (const auto device = deviceOf(path)) return device;
    const QString parent = QFileInfo(path).dir().path();
    if (parent == path) return std::nullopt;
    path = parent;
  }
}

// The top folder of the mount that holds `folder`: the last ancestor on the same device.
QString mountTop(const QString& folder, dev_t device) {
  QString top = folder;
  for (;;) {
    const QString parent = QFileInfo(top).dir().path();
    if (parent == top) return top;
    const auto parentDevice = deviceOf(parent);
    if (!parentDevice || *parentDevice != device) return top;
    top = parent;
  }
}

// A folder that is ours to write into: created with mode 0700 when missing, then checked to be a real folder (a
// symbolic link planted there is refused) owned by us.
bool ensurePrivateFolder(const QString& path, QString* error) {
  const QByteArray bytes = native(path);
  if (::mkdir(bytes.constData(), 0700) != 0 && errno != EEXIST) {
    if (error) *error = reason(path, errno);
    return false;
  }
  struct stat st {};
  if (::lstat(bytes.constData(), &st) != 0) {
    if (error) *error = reason(path, errno);
    return false;
  }
  if (!S_ISDIR(st.st_mode)) {
    if (error) *error = reason(path, ENOTDIR);
    return false;
  }
  if (st.st_uid != ::getuid()) {
    if (error) *error = reason(path, EPERM);
    return false;
  }
  return true;
}

bool ensureTrashFolders(const QString& trashDir, QString* error) {
  return ensurePrivateFolder(trashDir, error) &&
         ensurePrivateFolder(QDir(trashDir).filePath(QStringLiteral("files")), error) &&
         ensurePrivateFolder(QDir(trashDir).filePath(QStringLiteral("info")), error);
}

// The n-th name for `fileName` in the trash: the name itself, then "stem.2.ext", "stem.3.ext", ...; shortened so
// that the record's name (with ".trashinfo") still fits a file name.
QString candidateName(const QString& fileName, int n) {
  const QFileInfo info(fileName);
  const bool hasSuffix = !info.suffix().isEmpty() && !info.completeBaseName().isEmpty();
  QString stem = hasSuffix ? info.completeBaseName() : fileName;
  const QString tail = (n > 1 ? QStringLiteral(".%1").arg(n) : QString()) +
                       (hasSuffix ? QStringLiteral(".") + info.suffix() : QString());
  const int room = kNameMax - static_cast<int>(kInfoSuffix.size());
  while (!stem.isEmpty() && native(stem + tail).size() > room) {
    stem.chop(1);
    if (!stem.isEmpty() && stem.back().isHighSurrogate()) stem.chop(1);
  }
  return stem + tail;
}

// ".zendrel-staging-<pid>-<16 hex digits>": the pid tells a later sweep whether the writer may still be at work.
QString stagingName() {
  return QStringLiteral("%1%2-%3")
      .arg(QLatin1String(kStagingPrefix))
      .arg(::getpid())
      .arg(QRandomGenerator::system()->generate64(), 16, 16, QLatin1Char('0'));
}

// The pid a staging name carries; nullopt for any other name.
std::optional<pid_t> stagingPid(const char* name) {
  const std::size_t prefix = sizeof kStagingPrefix - 1;
  if (std::strncmp(name, kStagingPrefix, prefix) != 0) return std::nullopt;
  const char* digits = name + prefix;
  const char* end = digits;
  long long pid = 0;
  while (*end >= '0' && *end <= '9' && pid < 1'000'000'000) pid = pid * 10 + (*end++ - '0');
  if (end == digits || *end != '-' || pid <= 0) return std::nullopt;
  return static_cast<pid_t>(pid);
}

// Whether a process with this id exists (one of another user counts: we may not signal it, but it is there).
bool processAlive(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

// A regular file whose status last changed at least `age` ago. The status time, not the modification time: a
// copy carries its original's modification time, and nobody can set the status time back.
bool isStaleFile(int dirFd, const char* name, std::chrono::seconds age) {
  struct stat st {};
  if (::fstatat(dirFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) return false;
  return std::time(nullptr) - st.st_ctim.tv_sec >= age.count();
}

// Calls `visit` with every entry name of the folder and the folder's descriptor.
template <typename Visit>
void forEachEntry(const QString& folder, Visit visit) {
  DIR* stream = ::opendir(native(folder).constData());
  if (!stream) return;
  while (const dirent* entry = ::readdir(stream)) {
    if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
    visit(::dirfd(stream), entry->d_name);
  }
  ::closedir(stream);
}

}  // namespace

TrashWriter::TrashWriter() : TrashWriter(defaultHomeTrash()) {}

TrashWriter::TrashWriter(QString homeTrash, std::chrono::seconds debrisAge)
    : m_homeTrash(std::move(homeTrash)), m_debrisAge(debrisAge) {}

QString TrashWriter::defaultHomeTrash() {
  const QString dataHome = files::dataHome().value_or(QDir::homePath() + QStringLiteral("/.local/share"));
  return QDir(dataHome).filePath(QStringLiteral("Trash"));
}

QByteArray TrashWriter::encodePath(const QByteArray& path) {
  static const char hex[] = "0123456789ABCDEF";
  QByteArray out;
  out.reserve(path.size() * 3);
  for (const char c : path) {
    const auto byte = static_cast<unsigned char>(c);
    const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                            (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' || byte == '~' ||
                            byte == '/';
    if (unreserved) {
      out.append(c);
    } else {
      out.append('%');
      out.append(hex[byte >> 4]);
      out.append(hex[byte & 0x0F]);
    }
  }
  return out;
}

std::optional<TrashWriter::Location> TrashWriter::volumeTrash(const QString& topDir, QString* error) {
  const QString uid = QString::number(::getuid());
  const QString shared = QDir(topDir).filePath(QStringLiteral(".Trash"));
  struct stat st {};
  if (::lstat(native(shared).constData(), &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX)) {
    const QString mine = QDir(shared).filePath(uid);
    if (ensureTrashFolders(mine, nullptr)) return Location{mine, topDir};
  }
  const QString own = QDir(topDir).filePath(QStringLiteral(".Trash-") + uid);
  if (ensureTrashFolders(own, error)) return Location{own, topDir};
  return std::nullopt;
}

std::optional<TrashWriter::Location> TrashWriter::locationFor(const QString& path, QString* error) const {
  const QString folder = QFileInfo(path).absoluteDir().path();
  const auto device = deviceOf(folder);
  if (!device) {
    if (error) *error = reason(folder, errno);
    return std::nullopt;
  }
  const auto homeDevice = deviceOfNearest(m_homeTrash);
  if (homeDevice && *homeDevice == *device) {
    if (!QDir().mkpath(QFileInfo(m_homeTrash).dir().path())) {
      if (error) *error = reason(m_homeTrash, ENOTDIR);
      return std::nullopt;
    }
    if (!ensureTrashFolders(m_homeTrash, error)) return std::nullopt;
    return Location{m_homeTrash, QString()};
  }
  return volumeTrash(mountTop(folder, *device), error);
}

TrashWriter::Result TrashWriter::trashCopy(const QString& path) const {
  Result result;
  const QString original = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
  struct stat st {};
  if (::stat(native(original).constData(), &st) != 0) {
    result.error = reason(original, errno);
    return result;
  }
  if (!S_ISREG(st.st_mode)) {
    result.error = reason(original, EINVAL);
    return result;
  }
  const auto location = locationFor(original, &result.error);
  if (!location) return result;

  QString recorded = original;
  if (!location->topDir.isEmpty()) {
    const QString top =
        location->topDir.endsWith(QLatin1Char('/')) ? location->topDir : location->topDir + QLatin1Char('/');
    if (original.startsWith(top)) recorded = original.mid(top.size());
  }
  const QByteArray record =
      QByteArrayLiteral("[Trash Info]\nPath=") + encodePath(native(recorded)) + QByteArrayLiteral("\nDeletionDate=") +
      QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toLatin1() + QByteArrayLiteral("\n");

  sweepDebris(location->trashDir);

  const QDir files(QDir(location->trashDir).filePath(QStringLiteral("files")));
  const QDir info(QDir(location->trashDir).filePath(QStringLiteral("info")));
  // The copy is complete and on disk before any record can name it (copyFile syncs what it wrote).
  const QString staged = files.filePath(stagingName());
  if (!files::copyFile(original, staged, &result.error)) return result;
  const auto abandon = [&](const QString& infoPath, const QString& error) {
    if (!infoPath.isEmpty()) ::unlink(native(infoPath).constData());
    ::unlink(native(staged).constData());
    result.error = error;
    return result;
  };

  const QString fileName = QFileInfo(original).fileName();
  for (int n = 1; n <= kMaxAttempts; ++n) {
    const QString name = candidateName(fileName, n);
    const QString infoPath = info.filePath(name + kInfoSuffix);
    const QString trashedPath = files.filePath(name);
    struct stat taken {};
    if (::lstat(native(trashedPath).constData(), &taken) == 0) continue;  // a file without its record holds it
    const int fd = ::open(native(infoPath).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return abandon(QString(), reason(infoPath, errno));
    }
    const bool written = files::writeAll(fd, record) && ::fsync(fd) == 0;
    const int writeError = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) return abandon(infoPath, reason(infoPath, written ? errno : writeError));
    QString moveError;
    if (!files::moveFile(staged, trashedPath, &moveError)) {
      // Another writer took the name since it was looked at: the record goes, and the next name is tried.
      if (::lstat(native(trashedPath).constData(), &taken) == 0) {
        ::unlink(native(infoPath).constData());
        continue;
      }
      return abandon(infoPath, moveError);
    }
    result.ok = true;
    result.trashedPath = trashedPath;
    result.infoPath = infoPath;
    return result;
  }
  return abandon(QString(), reason(fileName, EEXIST));
}

void TrashWriter::sweepDebris(const QString& trashDir) const {
  {
    const auto now = std::chrono::steady_clock::now();
    std::lock_guard lock(m_sweeps->lock);
    const auto last = m_sweeps->at.constFind(trashDir);
    if (last != m_sweeps->at.cend() && now - *last < kSweepInterval) return;
    m_sweeps->at.insert(trashDir, now);
  }
  const QString filesDir = QDir(trashDir).filePath(QStringLiteral("files"));
  const QString infoDir = QDir(trashDir).filePath(QStringLiteral("info"));
  forEachEntry(filesDir, [&](int dirFd, const char* name) {
    const auto pid = stagingPid(name);
    if (!pid || *pid == ::getpid() || processAlive(*pid) || !isStaleFile(dirFd, name, m_debrisAge)) return;
    // A file the user trashed under such a name has its record.
    struct stat st {};
    if (::lstat((native(infoDir) + '/' + name + native(kInfoSuffix)).constData(), &st) == 0) return;
    ::unlinkat(dirFd, name, 0);
  });
  const QByteArray suffix = native(kInfoSuffix);
  const QByteArray files = native(filesDir) + '/';
  forEachEntry(infoDir, [&](int dirFd, const char* name) {
    const QByteArray record(name);
    if (!record.endsWith(suffix) || record.size() == suffix.size()) return;
    struct stat st {};
    const QByteArray trashed = files + record.chopped(suffix.size());
    if (::lstat(trashed.constData(), &st) == 0 || errno != ENOENT) return;
    if (isStaleFile(dirFd, name, m_debrisAge)) ::unlinkat(dirFd, name, 0);
  });
}

}  // namespace zendrel::app
