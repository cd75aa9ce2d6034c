/*
 * Copies, moves and replaces files, and clears away what ended processes left behind. When a move
 * has to copy, or a file has to be replaced, the new content first gets a staging name beside the
 * destination and then takes the final name in one rename. A staging name carries its writer's
 * process id, while a temporary folder holds a lock file that stays locked as long as its
 * TempFolder lives. The sweeps read these two marks to tell leftovers from work in progress, and
 * asking for a staging name or a folder starts the sweep of that place, at most once per interval.
 */
#include "platform/files/file_ops.h"

#include <dirent.h>

#include <QHash>
#include <QUuid>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/files/native_path.h"

namespace zendrel::app::files {

namespace {

// The longest file name in bytes, not characters; stagingPathFor() cuts its names to fit.
constexpr int kNameMax = 255;

// Owns one descriptor and closes it on every way out of a scope. Not copyable, since two owners
// would close the same number twice.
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
    // Forgotten before closing, so the destructor does not close the number again, even when
    // close() reports an error.
    const int fd = m_fd;
    m_fd = -1;
    return ::close(fd) == 0;
  }

 private:
  int m_fd;
};

// Gives false in every case, so a caller can write "return fail(...)". The code comes in by value,
// which lets callers clean up after reading errno and still report the first error.
bool fail(QString* error, const FilePath& what, int code) {
  if (error) *error = QStringLiteral("%1: %2").arg(what.text(), QString::fromLocal8Bit(std::strerror(code)));
  return false;
}

QByteArray newUuidText() { return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper().toLatin1(); }

// rename(2) that refuses to replace; falls back to a check and a plain rename on file systems that do not know the
// flag (the check is then racy, which those file systems leave us no way to avoid).
int renameNoReplace(const FilePath& from, const FilePath& to) {
  if (::renameat2(AT_FDCWD, from.data(), AT_FDCWD, to.data(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  struct stat st {};
  // lstat() also sees a dangling link as something in the way; stat() would call the name free and
  // the rename would replace the link.
  if (::lstat(to.data(), &st) == 0) return EEXIST;
  return ::rename(from.data(), to.data()) == 0 ? 0 : errno;
}

constexpr qsizetype kUuidSize = 36;

// A UUID in the 36-character upper-case form newUuidText() gives.
bool isUuidText(const QByteArray& uuid) {
  if (uuid.size() != kUuidSize) return false;
  for (qsizetype i = 0; i < uuid.size(); ++i) {
    const char c = uuid.at(i);
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    // Lower-case digits are refused: newUuidText() writes upper case, so such a name was not made
    // here.
    if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
  }
  return true;
}

// "<prefix><UUID>".
bool isOurFolderName(const QByteArray& name, const QByteArray& prefix) {
  return name.startsWith(prefix) && isUuidText(name.mid(prefix.size()));
}

constexpr char kFolderPrefix[] = "Zendrel-";

// A place is looked through for abandoned folders or staging files at most this often by one process, not at every
// file.
constexpr std::chrono::seconds kSweepInterval{60};

// The values index the two tables in sweptLately(); a third kind needs a larger array there.
enum class Sweep { Folders, Staging };

bool sweptLately(Sweep kind, const FilePath& where) {
  static std::mutex lock;
  static QHash<QByteArray, std::chrono::steady_clock::time_point> swept[2];
  auto& table = swept[static_cast<int>(kind)];
  const auto now = std::chrono::steady_clock::now();
  std::lock_guard guard(lock);
  const auto last = table.constFind(where.bytes());
  if (last != table.cend() && now - *last < kSweepInterval) return true;
  // Noted before the sweep runs, so other threads asking about the same place meanwhile skip it
  // instead of sweeping it too.
  table.insert(where.bytes(), now);
  return false;
}

// The process id a staging name (".<name>.<pid>-<UUID>.tmp") carries; nullopt for any other name.
std::optional<pid_t> stagingPid(const QByteArray& name) {
  const QByteArray tail = ".tmp";
  // The shortest name is 44 bytes: the leading dot, the dot before the id, one digit and a dash,
  // the 36 of the UUID and ".tmp".
  if (!name.startsWith('.') || !name.endsWith(tail) || name.size() < 1 + 1 + 2 + kUuidSize + tail.size()) return {};
  // Read from the end, because the embedded file name may itself hold dots, digits and dashes. In
  // ".a.png.123-<UUID>.tmp" the UUID starts at 11, the digits run back from 10 to 7, and the dot
  // at 6 closes them off.
  const qsizetype uuidAt = name.size() - tail.size() - kUuidSize;
  if (!isUuidText(name.mid(uuidAt, kUuidSize)) || name.at(uuidAt - 1) != '-') return {};
  qsizetype digits = uuidAt - 1;
  while (digits > 1 && name.at(digits - 1) >= '0' && name.at(digits - 1) <= '9') --digits;
  // Refuses an id with no digits, one not preceded by a dot, and one of more than nine digits, so
  // the number fits a pid_t.
  if (digits == uuidAt - 1 || name.at(digits - 1) != '.' || uuidAt - 1 - digits > 9) return {};
  const long long pid = name.mid(digits, uuidAt - 1 - digits).toLongLong();
  // To kill(), zero means the caller's own process group and not one process, so it must not reach
  // writerGone().
  if (pid <= 0) return {};
  return static_cast<pid_t>(pid);
}

}  // namespace

// write() may take only part of the data, so the loop goes on from where it stopped; a signal
// before any byte was written is simply tried again. On false, errno still holds the reason for
// the caller.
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

// Follows links, so a dangling link counts as no item here although its name is taken; placeFile()
// allows for that.
bool itemExists(const FilePath& path) {
  struct stat st {};
  return !path.isEmpty() && ::stat(path.data(), &st) == 0;
}

bool isSymbolicLink(const FilePath& path) {
  struct stat st {};
  return !path.isEmpty() && ::lstat(path.data(), &st) == 0 && S_ISLNK(st.st_mode);
}

bool isDirectory(const FilePath& path) {
  struct stat st {};
  return !path.isEmpty() && ::stat(path.data(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Zero stands both for an empty file and for anything that is missing or not a regular file.
quint64 regularFileSize(const FilePath& path) {
  struct stat st {};
  if (path.isEmpty() || ::stat(path.data(), &st) != 0 || !S_ISREG(st.st_mode)) return 0;
  return static_cast<quint64>(st.st_size);
}

// Compares device and inode together, since inode numbers repeat between file systems. Two hard
// links, or a link and its target, are the same file; a path that cannot be read equals nothing.
bool sameFile(const FilePath& a, const FilePath& b) {
  struct stat sa {};
  struct stat sb {};
  return ::stat(a.data(), &sa) == 0 && ::stat(b.data(), &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// The staging file sits in the destination's own folder, so the last rename stays within one file
// system. The UUID keeps two writers of the same destination apart.
FilePath stagingPathFor(const FilePath& destination) {
  const FilePath folder = destination.folder();
  if (!sweptLately(Sweep::Staging, folder)) sweepAbandonedStaging(folder);
  const QByteArray writer = QByteArray::number(::getpid()) + '-' + newUuidText();
  const QByteArray name = destination.name();
  QByteArray embedded = name;
  // Leaves room for both dots, the writer and ".tmp". With the id 12345 the writer takes 42 bytes,
  // so the name is cut to 255 - 48 = 207 and the whole is exactly 255.
  embedded.truncate(std::max<qsizetype>(0, kNameMax - (1 + 1 + writer.size() + 4)));
  // A text name is cut between characters, never inside one.
  if (isTextPath(name))
    while (!isTextPath(embedded)) embedded.chop(1);
  return destination.sibling('.' + embedded + '.' + writer + ".tmp");
}

// Removes a staging file only when its name parses, its writer has ended and it has not changed
// for the given age. A folder that cannot be opened is skipped without an error.
void sweepAbandonedStaging(const FilePath& folder, std::chrono::seconds age) {
  DIR* dir = ::opendir(folder.data());
  if (!dir) return;
  while (const dirent* entry = ::readdir(dir)) {
    const std::optional<pid_t> pid = stagingPid(QByteArray(entry->d_name));
    if (pid && writerGone(*pid) && unchangedFor(::dirfd(dir), entry->d_name, age))
      ::unlinkat(::dirfd(dir), entry->d_name, 0);
  }
  ::closedir(dir);
}

// Signal 0 sends nothing and only asks whether the process exists. EPERM means it does, under
// another user, so its files are left alone.
bool writerGone(pid_t pid) { return pid != ::getpid() && ::kill(pid, 0) != 0 && errno != EPERM; }

bool unchangedFor(int folderFd, const char* name, std::chrono::seconds age) {
  // Uses the change time, which setting a file's dates cannot turn back: copyFile() gives a new
  // staging file the source's old modification time, and by that it would look abandoned at once.
  struct stat st {};
  if (::fstatat(folderFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) return false;
  // Against the clock a file's times come from: time() reads a coarse clock that can lag the time the kernel just
  // stamped on a file, which would make a file written now younger than nothing.
  const auto changed = std::chrono::seconds(st.st_ctim.tv_sec) + std::chrono::nanoseconds(st.st_ctim.tv_nsec);
  return std::chrono::system_clock::now().time_since_epoch() - changed >= age;
}

FilePath temporaryDirectory() {
  const FilePath chosen = FilePath(qgetenv("TMPDIR")).cleaned();
  // An unset TMPDIR, a relative one, one that is not text and one that names no folder all fall
  // back to /tmp.
  if (chosen.isAbsolute() && chosen.isText() && isDirectory(chosen)) return chosen;
  return FilePath(QByteArrayLiteral("/tmp"));
}

bool copyDates(const FilePath& from, const FilePath& to, QString* error) {
  struct stat st {};
  if (::stat(from.data(), &st) != 0) return fail(error, from, errno);
  const struct timespec times[2] = {st.st_atim, st.st_mtim};
  if (::utimensat(AT_FDCWD, to.data(), times, 0) != 0) return fail(error, to, errno);
  return true;
}

bool copyFile(const FilePath& from, const FilePath& to, QString* error) {
  // O_NONBLOCK so that opening a FIFO cannot hang; the type is checked before anything is read.
  Fd in(::open(from.data(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!in.valid()) return fail(error, from, errno);
  struct stat st {};
  // Asked of the open descriptor and not the path, so the file checked is the one that is read.
  if (::fstat(in.get(), &st) != 0) return fail(error, from, errno);
  if (!S_ISREG(st.st_mode)) return fail(error, from, EINVAL);
  const int flags = ::fcntl(in.get(), F_GETFL);
  if (flags >= 0) ::fcntl(in.get(), F_SETFL, flags & ~O_NONBLOCK);

  // O_EXCL makes an existing target an error, so the unlink() calls below remove only a file made
  // here. The mode stays 0600 until the content is complete, and the source's permissions come
  // after it.
  Fd out(::open(to.data(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
  if (!out.valid()) return fail(error, to, errno);

  auto abandon = [&](int code) {
    ::unlink(to.data());
    return fail(error, to, code);
  };
  std::vector<char> buffer(1 << 18);
  for (;;) {
    const ssize_t got = ::read(in.get(), buffer.data(), buffer.size());
    if (got < 0) {
      if (errno == EINTR) continue;
      // Saved first, since unlink() may overwrite errno.
      const int code = errno;
      ::unlink(to.data());
      return fail(error, from, code);
    }
    if (got == 0) break;
    if (!writeAll(out.get(), buffer.data(), static_cast<std::size_t>(got))) return abandon(errno);
  }
  if (::fchmod(out.get(), st.st_mode & 07777) != 0) return abandon(errno);
  // Set after the last write, which would move the modification time again.
  const struct timespec times[2] = {st.st_atim, st.st_mtim};
  if (::futimens(out.get(), times) != 0) return abandon(errno);
  if (::fsync(out.get()) != 0) return abandon(errno);
  if (!out.close()) return abandon(errno);
  return true;
}

// Renames where it can, never over an existing item. Across file systems it copies to a staging
// file beside the target, gives that the final name, and removes the source last, so a failure on
// the way leaves the source in place.
bool moveFile(const FilePath& from, const FilePath& to, QString* error) {
  const int code = renameNoReplace(from, to);
  if (code == 0) return true;
  if (code != EXDEV) return fail(error, to, code);

  struct stat st {};
  if (::lstat(from.data(), &st) != 0) return fail(error, from, errno);
  // Only a regular file is copied across file systems; a folder or a link is refused with the
  // EXDEV it met.
  if (!S_ISREG(st.st_mode)) return fail(error, from, EXDEV);
  const FilePath staged = stagingPathFor(to);
  if (!copyFile(from, staged, error)) return false;
  if (const int placed = renameNoReplace(staged, to); placed != 0) {
    ::unlink(staged.data());
    return fail(error, to, placed);
  }
  // The destination is complete; a source that cannot be unlinked stays as a spare copy rather than failing a
  // move whose result is already in place.
  ::unlink(from.data());
  return true;
}

// Puts the produced file at the destination, replacing what is there. A free name needs just a
// move; otherwise the file is staged beside the destination and renamed over it, so a reader finds
// either the old file or the new one, never a part.
bool placeFile(const FilePath& produced, const FilePath& destination, QString* error) {
  if (!itemExists(destination)) {
    // Kept apart from the caller's error, which must stay untouched if the replacement below
    // succeeds.
    QString moveError;
    if (moveFile(produced, destination, &moveError)) return true;
    // Something appeared at the destination meanwhile (or a dangling link sits there): replace it below.
    struct stat st {};
    if (::lstat(destination.data(), &st) != 0) {
      if (error) *error = moveError;
      return false;
    }
  }
  const FilePath staged = stagingPathFor(destination);
  if (!moveFile(produced, staged, error)) return false;
  struct stat old {};
  // The replaced file's permissions carry over, and are set before the rename so that the new file
  // never shows under its final name with others.
  if (::stat(destination.data(), &old) == 0 && S_ISREG(old.st_mode)) ::chmod(staged.data(), old.st_mode & 07777);
  if (::rename(staged.data(), destination.data()) != 0) {
    const int code = errno;
    ::unlink(staged.data());
    return fail(error, destination, code);
  }
  return true;
}

void removeTree(const FilePath& path) {
  struct stat st {};
  // lstat() keeps a link to a folder from being entered: the link goes, its target stays. An empty
  // path does nothing, which release() relies on for a TempFolder that was moved from.
  if (path.isEmpty() || ::lstat(path.data(), &st) != 0) return;
  if (!S_ISDIR(st.st_mode)) {
    ::unlink(path.data());
    return;
  }
  if (DIR* dir = ::opendir(path.data())) {
    // Names are collected and the folder closed before going deeper, so nested folders do not each
    // hold a descriptor open.
    std::vector<FilePath> entries;
    while (const dirent* entry = ::readdir(dir)) {
      const QByteArray name(entry->d_name);
      if (name != "." && name != "..") entries.push_back(path.child(name));
    }
    ::closedir(dir);
    for (const FilePath& entry : entries) removeTree(entry);
  }
  ::rmdir(path.data());
}

// ---- Temporary folders ----------------------------------------------------------------------------------------

std::optional<TempFolder> TempFolder::makeIn(const FilePath& where, QString* error) {
  if (!sweptLately(Sweep::Folders, where)) sweepAbandoned(where);
  const FilePath path = where.child(kFolderPrefix + newUuidText());
  if (::mkdir(path.data(), 0700) != 0) {
    fail(error, path, errno);
    return std::nullopt;
  }
  const FilePath lockPath = path.child(kLockName);
  const int lock = ::open(lockPath.data(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
  // The lock marks the folder as in use. Between open() and flock() the lock file exists unheld,
  // and only the age test in sweepAbandoned() covers that moment.
  if (lock < 0 || ::flock(lock, LOCK_EX) != 0) {
    fail(error, lockPath, errno);
    if (lock >= 0) ::close(lock);
    removeTree(path);
    return std::nullopt;
  }
  return TempFolder(path, lock);
}

std::optional<TempFolder> TempFolder::make(QString* error) { return makeIn(temporaryDirectory(), error); }

void TempFolder::sweepAbandoned(const FilePath& where, std::chrono::seconds age) {
  std::vector<FilePath> abandoned;
  if (DIR* dir = ::opendir(where.data())) {
    while (const dirent* entry = ::readdir(dir)) {
      const QByteArray name(entry->d_name);
      if (isOurFolderName(name, kFolderPrefix)) abandoned.push_back(where.child(name));
    }
    ::closedir(dir);
  }
  const auto now = std::chrono::system_clock::now();
  for (const FilePath& folder : abandoned) {
    struct stat st {};
    if (::lstat(folder.data(), &st) != 0 || !S_ISDIR(st.st_mode)) continue;
    // Ours only with our lock file in it, and abandoned only when nobody holds that lock.
    Fd lock(::open(folder.child(kLockName).data(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    if (!lock.valid() || ::fstat(lock.get(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    // The lock belongs to the open file, not the process, so this fails for a folder this same
    // process still uses. Once taken, it is held until the folder is gone.
    if (::flock(lock.get(), LOCK_EX | LOCK_NB) != 0) continue;
    const auto made = std::chrono::system_clock::time_point(std::chrono::seconds(st.st_mtim.tv_sec));
    if (now - made < age) continue;
    removeTree(folder);
  }
}

// The source is left with an empty path and no lock, so its destructor removes and closes nothing.
TempFolder::TempFolder(TempFolder&& other) noexcept
    : m_path(std::exchange(other.m_path, {})), m_lock(std::exchange(other.m_lock, -1)) {}

TempFolder& TempFolder::operator=(TempFolder&& other) noexcept {
  if (this != &other) {
    // The folder held so far is removed before the other's is taken over.
    release();
    m_path = std::exchange(other.m_path, {});
    m_lock = std::exchange(other.m_lock, -1);
  }
  return *this;
}

TempFolder::~TempFolder() { release(); }

// Removed while the lock is still held: nobody else removes it meanwhile.
void TempFolder::release() {
  removeTree(m_path);
  if (m_lock >= 0) ::close(m_lock);
  m_lock = -1;
  m_path = {};
}

}  // namespace zendrel::app::files
