#include "platform/trash/trash_writer.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/file_ops.h"

namespace zendrel::app {

namespace {

constexpr int kNameMax = 255;
constexpr int kMaxAttempts = 10000;
const QString kInfoSuffix = QStringLiteral(".trashinfo");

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

QString homeFolder() {
  const QString home = qEnvironmentVariable("HOME");
  if (!home.isEmpty()) return home;
  if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) return QFile::decodeName(entry->pw_dir);
  return QDir::homePath();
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

bool writeAll(int fd, const QByteArray& bytes) {
  const char* data = bytes.constData();
  qsizetype left = bytes.size();
  while (left > 0) {
    const ssize_t written = ::write(fd, data, static_cast<std::size_t>(left));
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    left -= written;
  }
  return true;
}

}  // namespace

TrashWriter::TrashWriter() : TrashWriter(defaultHomeTrash()) {}

TrashWriter::TrashWriter(QString homeTrash) : m_homeTrash(std::move(homeTrash)) {}

QString TrashWriter::defaultHomeTrash() {
  const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
  if (!dataHome.isEmpty() && QDir::isAbsolutePath(dataHome)) return QDir(dataHome).filePath(QStringLiteral("Trash"));
  return QDir(homeFolder()).filePath(QStringLiteral(".local/share/Trash"));
}

QByteArray TrashWriter::encodePath(const QByteArray& path) {
  static const char hex[] = "0123456789ABCDEF";
  QByteArray out;
  out.reserve(path.size() * 3);
  for (const char c : path) {
    const auto byte = static_cast<unsigned char>(c);
    const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                            (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' ||
                            byte == '~' || byte == '/';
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
    const QString top = location->topDir.endsWith(QLatin1Char('/')) ? location->topDir
                                                                     : location->topDir + QLatin1Char('/');
    if (original.startsWith(top)) recorded = original.mid(top.size());
  }
  const QByteArray record = QByteArrayLiteral("[Trash Info]\nPath=") + encodePath(native(recorded)) +
                            QByteArrayLiteral("\nDeletionDate=") +
                            QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toLatin1() +
                            QByteArrayLiteral("\n");

  const QDir files(QDir(location->trashDir).filePath(QStringLiteral("files")));
  const QDir info(QDir(location->trashDir).filePath(QStringLiteral("info")));
  const QString fileName = QFileInfo(original).fileName();
  for (int n = 1; n <= kMaxAttempts; ++n) {
    const QString name = candidateName(fileName, n);
    const QString infoPath = info.filePath(name + kInfoSuffix);
    const QString trashedPath = files.filePath(name);
    const int fd = ::open(native(infoPath).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      result.error = reason(infoPath, errno);
      return result;
    }
    const bool written = writeAll(fd, record) && ::fsync(fd) == 0;
    const int writeError = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
      ::unlink(native(infoPath).constData());
      result.error = reason(infoPath, written ? errno : writeError);
      return result;
    }
    struct stat taken {};
    if (::lstat(native(trashedPath).constData(), &taken) == 0) {  // a file without its record holds the name
      ::unlink(native(infoPath).constData());
      continue;
    }
    QString copyError;
    if (!files::copyFile(original, trashedPath, &copyError)) {
      ::unlink(native(infoPath).constData());
      result.error = copyError;
      return result;
    }
    result.ok = true;
    result.trashedPath = trashedPath;
    result.infoPath = infoPath;
    return result;
  }
  result.error = reason(fileName, EEXIST);
  return result;
}

}  // namespace zendrel::app
