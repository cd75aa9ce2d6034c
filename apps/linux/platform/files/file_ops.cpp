#include "platform/files/file_ops.h"

#include <dirent.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUuid>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <algorithm>
#include <vector>

#include "platform/files/native_path.h"

namespace zendrel::app::files {

namespace {

constexpr int kNameMax = 255;

class Fd {
 public:
  explicit Fd(int fd) : m_fd(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (m_fd >= 0) ::close(m_fd);
  }
  [[nodiscard]] int get() const { return m_fd; }
  [[nodiscard]] bool valid() const { return m_fd >= 0; }
  // Closes now, reporting the error close() may carry (a late write failure on some file systems).
  bool close() {
    const int fd = m_fd;
    m_fd = -1;
    return ::close(fd) == 0;
  }

 private:
  int m_fd;
};

QByteArray native(const QString& path) { return QFile::encodeName(path); }

bool fail(QString* error, const QString& what, int code) {
  if (error) *error = QStringLiteral("%1: %2").arg(what, QString::fromLocal8Bit(std::strerror(code)));
  return false;
}

bool fail(QString* error, const QByteArray& what, int code) { return fail(error, QFile::decodeName(what), code); }

QString folderOf(const QString& path) { return QFileInfo(path).dir().path(); }

QString newUuidText() { return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(); }

// rename(2) that refuses to replace; falls back to a check and a plain rename on file systems that do not know the
// flag (the check is then racy, which those file systems leave us no way to avoid).
int renameNoReplace(const QByteArray& from, const QByteArray& to) {
  if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  struct stat st {};
  if (::lstat(to.constData(), &st) == 0) return EEXIST;
  return ::rename(from.constData(), to.constData()) == 0 ? 0 : errno;
}

}  // namespace

bool writeAll(int fd, const char* data, std::size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

bool writeAll(int fd, const QByteArray& bytes) {
  return writeAll(fd, bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

bool itemExists(const QString& path) { return !path.isEmpty() && itemExists(native(path)); }

bool itemExists(const QByteArray& path) {
  struct stat st {};
  return !path.isEmpty() && ::stat(path.constData(), &st) == 0;
}

bool isDirectory(const QString& path) {
  struct stat st {};
  return !path.isEmpty() && ::stat(native(path).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

quint64 regularFileSize(const QString& path) { return regularFileSize(native(path)); }

quint64 regularFileSize(const QByteArray& path) {
  struct stat st {};
  if (path.isEmpty() || ::stat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode)) return 0;
  return static_cast<quint64>(st.st_size);
}

QString stagingName(const QString& fileName) {
  const QString uuid = newUuidText();
  const int fixed = 1 + 1 + static_cast<int>(uuid.size()) + 4;  // ".", ".", UUID, ".tmp"
  QString embedded = fileName;
  while (!embedded.isEmpty() && native(embedded).size() + fixed > kNameMax) {
    embedded.chop(1);
    if (!embedded.isEmpty() && embedded.back().isHighSurrogate()) embedded.chop(1);
  }
  return QStringLiteral(".%1.%2.tmp").arg(embedded, uuid);
}

QString stagingPathFor(const QString& destination) {
  return QDir(folderOf(destination)).filePath(stagingName(QFileInfo(destination).fileName()));
}

QByteArray stagingPathFor(const QByteArray& destination) {
  if (isTextPath(destination)) return native(stagingPathFor(QFile::decodeName(destination)));
  const QByteArray uuid = newUuidText().toLatin1();
  QByteArray embedded = nameOf(destination);
  embedded.truncate(std::max<qsizetype>(0, kNameMax - (1 + 1 + uuid.size() + 4)));
  return joined(files::folderOf(destination), '.' + embedded + '.' + uuid + ".tmp");
}

bool copyDates(const QString& from, const QString& to, QString* error) {
  return copyDates(native(from), native(to), error);
}

bool copyDates(const QByteArray& from, const QByteArray& to, QString* error) {
  struct stat st {};
  if (::stat(from.constData(), &st) != 0) return fail(error, from, errno);
  const struct timespec times[2] = {st.st_atim, st.st_mtim};
  if (::utimensat(AT_FDCWD, to.constData(), times, 0) != 0) return fail(error, to, errno);
  return true;
}

bool copyFile(const QString& from, const QString& to, QString* error) {
  return copyFile(native(from), native(to), error);
}

bool copyFile(const QByteArray& from, const QByteArray& to, QString* error) {
  // O_NONBLOCK so that opening a FIFO cannot hang; the type is checked before anything is read.
  Fd in(::open(from.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!in.valid()) return fail(error, from, errno);
  struct stat st {};
  if (::fstat(in.get(), &st) != 0) return fail(error, from, errno);
  if (!S_ISREG(st.st_mode)) return fail(error, from, EINVAL);
  const int flags = ::fcntl(in.get(), F_GETFL);
  if (flags >= 0) ::fcntl(in.get(), F_SETFL, flags & ~O_NONBLOCK);

  const QByteArray& target = to;
  Fd out(::open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
  if (!out.valid()) return fail(error, to, errno);

  auto abandon = [&](int code) {
    ::unlink(target.constData());
    return fail(error, to, code);
  };
  std::vector<char> buffer(1 << 18);
  for (;;) {
    const ssize_t got = ::read(in.get(), buffer.data(), buffer.size());
    if (got < 0) {
      if (errno == EINTR) continue;
      const int code = errno;
      ::unlink(target.constData());
      return fail(error, from, code);
    }
    if (got == 0) break;
    if (!writeAll(out.get(), buffer.data(), static_cast<std::size_t>(got))) return abandon(errno);
  }
  if (::fchmod(out.get(), st.st_mode & 07777) != 0) return abandon(errno);
  const struct timespec times[2] = {st.st_atim, st.st_mtim};
  if (::futimens(out.get(), times) != 0) return abandon(errno);
  if (::fsync(out.get()) != 0) return abandon(errno);
  if (!out.close()) return abandon(errno);
  return true;
}

bool moveFile(const QString& from, const QString& to, QString* error) {
  return moveFile(native(from), native(to), error);
}

bool moveFile(const QByteArray& from, const QByteArray& to, QString* error) {
  const QByteArray& source = from;
  const QByteArray& target = to;
  const int code = renameNoReplace(source, target);
  if (code == 0) return true;
  if (code != EXDEV) return fail(error, to, code);

  struct stat st {};
  if (::lstat(source.constData(), &st) != 0) return fail(error, from, errno);
  if (!S_ISREG(st.st_mode)) return fail(error, from, EXDEV);
  const QByteArray staged = stagingPathFor(to);
  if (!copyFile(from, staged, error)) return false;
  if (const int placed = renameNoReplace(staged, target); placed != 0) {
    ::unlink(staged.constData());
    return fail(error, to, placed);
  }
  // The destination is complete; a source that cannot be unlinked stays as a spare copy rather than failing a
  // move whose result is already in place.
  ::unlink(source.constData());
  return true;
}

bool placeFile(const QString& produced, const QString& destination, QString* error) {
  return placeFile(native(produced), native(destination), error);
}

bool placeFile(const QByteArray& produced, const QByteArray& destination, QString* error) {
  if (!itemExists(destination)) {
    QString moveError;
    if (moveFile(produced, destination, &moveError)) return true;
    // Something appeared at the destination meanwhile (or a dangling link sits there): replace it below.
    struct stat st {};
    if (::lstat(destination.constData(), &st) != 0) {
      if (error) *error = moveError;
      return false;
    }
  }
  const QByteArray staged = stagingPathFor(destination);
  if (!moveFile(produced, staged, error)) return false;
  struct stat old {};
  if (::stat(destination.constData(), &old) == 0 && S_ISREG(old.st_mode))
    ::chmod(staged.constData(), old.st_mode & 07777);
  if (::rename(staged.constData(), destination.constData()) != 0) {
    const int code = errno;
    ::unlink(staged.constData());
    return fail(error, destination, code);
  }
  return true;
}

std::optional<QString> makeTempFolder(QString* error) {
  const QString base = QDir::tempPath();
  if (!QDir().mkpath(base)) {
    fail(error, base, errno ? errno : EACCES);
    return std::nullopt;
  }
  const QString path = QDir(base).filePath(QStringLiteral("Zendrel-") + newUuidText());
  if (::mkdir(native(path).constData(), 0700) != 0) {
    fail(error, path, errno);
    return std::nullopt;
  }
  return path;
}

std::optional<QString> makeTempFolderNextTo(const QString& file, QString* error) {
  const QString folder = folderOf(file);
  struct stat here {};
  struct stat temp {};
  const bool sameDevice = ::stat(native(folder).constData(), &here) == 0 &&
                          ::stat(native(QDir::tempPath()).constData(), &temp) == 0 && here.st_dev == temp.st_dev;
  if (!sameDevice) {
    const QString path = QDir(folder).filePath(QStringLiteral(".Zendrel-") + newUuidText());
    if (::mkdir(native(path).constData(), 0700) == 0) return path;
  }
  return makeTempFolder(error);
}

std::optional<QByteArray> makeTempFolderNextTo(const QByteArray& file, QString* error) {
  if (isTextPath(file)) {
    const auto made = makeTempFolderNextTo(QFile::decodeName(file), error);
    if (!made) return std::nullopt;
    return native(*made);
  }
  // A folder whose own name is not text: the hidden folder beside the file, whatever the file system.
  const QByteArray path = joined(files::folderOf(file), ".Zendrel-" + newUuidText().toLatin1());
  if (::mkdir(path.constData(), 0700) != 0) {
    fail(error, path, errno);
    return std::nullopt;
  }
  return path;
}

void removeTree(const QByteArray& path) {
  struct stat st {};
  if (path.isEmpty() || ::lstat(path.constData(), &st) != 0) return;
  if (!S_ISDIR(st.st_mode)) {
    ::unlink(path.constData());
    return;
  }
  if (DIR* dir = ::opendir(path.constData())) {
    std::vector<QByteArray> entries;
    while (const dirent* entry = ::readdir(dir)) {
      const QByteArray name(entry->d_name);
      if (name != "." && name != "..") entries.push_back(path + '/' + name);
    }
    ::closedir(dir);
    for (const QByteArray& entry : entries) removeTree(entry);
  }
  ::rmdir(path.constData());
}

void removeTree(const QString& path) {
  if (path.isEmpty()) return;
  QFileInfo info(path);
  if (info.isSymLink() || !info.isDir()) {
    ::unlink(native(path).constData());
    return;
  }
  QDir(path).removeRecursively();
}

}  // namespace zendrel::app::files
