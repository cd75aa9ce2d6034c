/*
 * Puts a copy of a regular file, with the record that says where it came from, into a
 * freedesktop.org Trash folder and leaves the original in place. trashCopy picks the trash on the
 * file's own device, clears old debris there, and stages a complete copy under a private name. It
 * then claims a free name by creating the record exclusively and moves the staged copy into files/
 * under that name. withdraw takes such an entry out again. Paths are handled as raw bytes, so
 * names that are not valid UTF-8 survive, and the times of the last sweeps are shared behind a
 * lock.
 */
#include "platform/trash/trash_writer.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

#include <algorithm>

#include "platform/files/file_names.h"
#include "platform/files/file_ops.h"
#include "platform/files/native_path.h"
#include "platform/files/user_folders.h"

namespace zendrel::app {

namespace {

// The limit is in bytes, not characters, so a name in a non-Latin script reaches it with fewer
// letters.
constexpr qsizetype kNameMax = 255;
constexpr int kMaxAttempts = 10000;
const QByteArray kInfoSuffix = QByteArrayLiteral(".trashinfo");
const QByteArray kFiles = QByteArrayLiteral("files");
const QByteArray kInfo = QByteArrayLiteral("info");

QByteArray native(const QString& path) { return QFile::encodeName(path); }

// Takes the code as an argument, so callers can pass an errno saved before later calls changed it.
QString reason(const QByteArray& what, int code) {
  return QStringLiteral("%1: %2").arg(QFile::decodeName(what), QString::fromLocal8Bit(std::strerror(code)));
}

// An empty name gives the folder with one trailing slash, "/mnt/usb" becoming "/mnt/usb/" and "/"
// staying "/"; trashCopy uses that form as a prefix.
QByteArray child(const QByteArray& folder, const QByteArray& name) {
  return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

std::optional<dev_t> deviceOf(const QByteArray& path) {
  struct stat st {};
  // errno is left as stat set it when this returns nullopt; locationFor reads it for its message.
  if (::stat(path.constData(), &st) != 0) return std::nullopt;
  return st.st_dev;
}

// The device of `path`, or of its nearest existing ancestor when it does not exist yet.
std::optional<dev_t> deviceOfNearest(QByteArray path) {
  for (;;) {
    if (const auto device = deviceOf(path)) return device;
    const QByteArray parent = files::folderOf(path);
    if (parent == path) return std::nullopt;
    path = parent;
  }
}

// The top folder of the mount that holds `folder`: the last ancestor on the same device.
QByteArray mountTop(const QByteArray& folder, dev_t device) {
  // Expects `folder` to be on `device`. With /mnt/usb mounted on its own device, /mnt/usb/a/b
  // climbs to /mnt/usb and stops there, because /mnt has another device. A parent that cannot be
  // examined ends the climb as well.
  QByteArray top = folder;
  for (;;) {
    const QByteArray parent = files::folderOf(top);
    if (parent == top) return top;
    const auto parentDevice = deviceOf(parent);
    if (!parentDevice || *parentDevice != device) return top;
    top = parent;
  }
}

// A folder that is ours to write into: created with mode 0700 when missing, then checked to be a real folder (a
// symbolic link planted there is refused) owned by us.
bool ensurePrivateFolder(const QByteArray& path, QString* error) {
  // EEXIST is no failure yet, but it does not tell what is there, so the checks below run for old
  // and new folders alike.
  if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) {
    if (error) *error = reason(path, errno);
    return false;
  }
  struct stat st {};
  if (::lstat(path.constData(), &st) != 0) {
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

bool ensureTrashFolders(const QByteArray& trashDir, QString* error) {
  // The outer folder must come first, as mkdir makes one level at a time. The && stops at the
  // first failure, so `error` describes that one.
  return ensurePrivateFolder(trashDir, error) && ensurePrivateFolder(child(trashDir, kFiles), error) &&
         ensurePrivateFolder(child(trashDir, kInfo), error);
}

// The n-th name for `fileName` in the trash: the name itself, then "stem.2.ext", "stem.3.ext", ...; the stem
// shortened (never inside a UTF-8 sequence) so that the record's name, with ".trashinfo", still fits a file name.
QByteArray candidateName(const QByteArray& fileName, int n) {
  const QByteArray stem = files::stemOf(fileName);
  // The tail is what follows the stem in the suffixed name: for "photo.jpg" and n = 2 the stem is
  // "photo" and the tail ".2.jpg".
  const QByteArray tail =
      files::suffixedName(fileName, n > 1 ? QByteArrayLiteral(".") + QByteArray::number(n) : QByteArray())
          .mid(stem.size());
  // With the tail ".2.jpg" the stem may take 255 - 10 - 6 = 239 bytes; the 10 are ".trashinfo",
  // which the name in info/ carries on top.
  const qsizetype room = kNameMax - kInfoSuffix.size() - tail.size();
  if (stem.size() <= room) return stem + tail;
  // `cut` indexes the first byte to be dropped, which exists because the stem is longer than
  // `room`. While that byte is a UTF-8 continuation byte (10xxxxxx) the cut moves back, so a
  // character is dropped whole. A very long extension can make `room` negative, hence the floor of
  // zero.
  qsizetype cut = std::max<qsizetype>(room, 0);
  while (cut > 0 && (static_cast<unsigned char>(stem.at(cut)) & 0xC0) == 0x80) --cut;
  return stem.left(cut) + tail;
}

// ".zendrel-staging-<pid>-<16 hex digits>": the pid tells a later sweep whether the writer may still be at work.
QByteArray stagingName() {
  // stagingPid parses this form, so the prefix, the decimal pid and the dash after it must change
  // in both places together.
  return QByteArray(TrashWriter::kStagingPrefix) + QByteArray::number(::getpid()) + '-' +
         QByteArray::number(QRandomGenerator::system()->generate64(), 16).rightJustified(16, '0');
}

// The pid a staging name carries; nullopt for any other name.
std::optional<pid_t> stagingPid(const char* name) {
  // sizeof counts the terminating zero of the array, which is not part of the prefix.
  const std::size_t prefix = sizeof TrashWriter::kStagingPrefix - 1;
  if (std::strncmp(name, TrashWriter::kStagingPrefix, prefix) != 0) return std::nullopt;
  const char* digits = name + prefix;
  const char* end = digits;
  long long pid = 0;
  while (*end >= '0' && *end <= '9' && pid < 1'000'000'000) pid = pid * 10 + (*end++ - '0');
  // At least one digit, a dash right after the digits and a pid above zero are required; other
  // names are not taken for staged copies.
  if (end == digits || *end != '-' || pid <= 0) return std::nullopt;
  return static_cast<pid_t>(pid);
}

// Calls `visit` with every entry name of the folder and the folder's descriptor.
template <typename Visit>
void forEachEntry(const QByteArray& folder, Visit visit) {
  DIR* stream = ::opendir(folder.constData());
  // A folder that cannot be opened counts as having no entries: sweeping is optional work and
  // reports no error.
  if (!stream) return;
  while (const dirent* entry = ::readdir(stream)) {
    if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
    visit(::dirfd(stream), entry->d_name);
  }
  ::closedir(stream);
}

// An absolute, cleaned form of `path`.
QByteArray absolute(const QByteArray& path) { return files::cleanPath(files::absolutePath(path)); }

}  // namespace

TrashWriter::TrashWriter() : TrashWriter(defaultHomeTrash()) {}

// Touches no disk; the folders are made when locationFor first needs them.
TrashWriter::TrashWriter(QString homeTrash, std::chrono::seconds debrisAge)
    : m_homeTrash(std::move(homeTrash)), m_debrisAge(debrisAge) {}

QString TrashWriter::defaultHomeTrash() {
  const QString dataHome = files::dataHome().value_or(QDir::homePath() + QStringLiteral("/.local/share"));
  return QDir(dataHome).filePath(QStringLiteral("Trash"));
}

// Works byte by byte: a space becomes "%20" and "é" in UTF-8 becomes "%C3%A9". Slashes stay, as
// they separate folders, while "%" and line breaks are encoded, so a file name cannot end the
// record's Path line early.
QByteArray TrashWriter::encodePath(const QByteArray& path) {
  static const char hex[] = "0123456789ABCDEF";
  QByteArray out;
  out.reserve(path.size() * 3);
  for (const char c : path) {
    // Plain char may be signed; without the cast a byte such as C3 would be negative and the shift
    // below would index outside `hex`.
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

std::optional<TrashWriter::Location> TrashWriter::volumeTrash(const QByteArray& topDir, QString* error) {
  const QByteArray uid = QByteArray::number(::getuid());
  const QByteArray shared = child(topDir, QByteArrayLiteral(".Trash"));
  struct stat st {};
  // The shared folder counts only as a real directory with the sticky bit, which keeps users from
  // removing each other's entries. lstat makes a symbolic link fail the directory test.
  if (::lstat(shared.constData(), &st) == 0 && S_ISDIR(st.st_mode) && (st.st_mode & S_ISVTX)) {
    const QByteArray mine = child(shared, uid);
    // No error is asked for, since a failure here just leads on to the user's own folder; for uid
    // 1000 that is .Trash-1000 instead of .Trash/1000.
    if (ensureTrashFolders(mine, nullptr)) return Location{mine, topDir};
  }
  const QByteArray own = child(topDir, QByteArrayLiteral(".Trash-") + uid);
  if (ensureTrashFolders(own, error)) return Location{own, topDir};
  return std::nullopt;
}

std::optional<TrashWriter::Location> TrashWriter::locationFor(const QByteArray& path, QString* error) const {
  const QByteArray folder = files::folderOf(absolute(path));
  const auto device = deviceOf(folder);
  if (!device) {
    if (error) *error = reason(folder, errno);
    return std::nullopt;
  }
  const QByteArray homeTrash = native(m_homeTrash);
  // The home trash may not exist before its first use, so its nearest existing ancestor tells the
  // device it would be on.
  const auto homeDevice = deviceOfNearest(homeTrash);
  if (homeDevice && *homeDevice == *device) {
    // Makes the parents only. The trash folder itself is left to ensureTrashFolders, which creates
    // it with mode 0700 and checks its owner.
    if (!QDir().mkpath(QFile::decodeName(files::folderOf(homeTrash)))) {
      if (error) *error = reason(homeTrash, ENOTDIR);
      return std::nullopt;
    }
    if (!ensureTrashFolders(homeTrash, error)) return std::nullopt;
    // An empty topDir tells trashCopy to record the absolute path; a volume's trash gets a path
    // relative to its top, which still holds when the volume is mounted elsewhere.
    return Location{homeTrash, QByteArray()};
  }
  // When the volume has no usable trash the request fails; it does not fall back to the home trash
  // on another device.
  return volumeTrash(mountTop(folder, *device), error);
}

TrashWriter::Result TrashWriter::trashCopy(const QString& path) const { return trashCopy(native(path)); }

TrashWriter::Result TrashWriter::trashCopy(const QByteArray& path) const {
  Result result;
  const QByteArray original = absolute(path);
  struct stat st {};
  if (::stat(original.constData(), &st) != 0) {
    result.error = reason(original, errno);
    return result;
  }
  // Folders, devices and FIFOs are refused before anything is created.
  if (!S_ISREG(st.st_mode)) {
    result.error = reason(original, EINVAL);
    return result;
  }
  const auto location = locationFor(original, &result.error);
  if (!location) return result;

  QByteArray recorded = original;
  if (!location->topDir.isEmpty()) {
    // For the top "/mnt/usb", "/mnt/usb/docs/a.txt" is recorded as "docs/a.txt". The slash at the
    // end of `top` keeps the match to whole folder names.
    const QByteArray top = child(location->topDir, {});
    if (original.startsWith(top)) recorded = original.mid(top.size());
  }
  // The record does not mention the name given in files/, so the same bytes serve each attempt in
  // the loop below.
  const QByteArray record =
      QByteArrayLiteral("[Trash Info]\nPath=") + encodePath(recorded) + QByteArrayLiteral("\nDeletionDate=") +
      QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")).toLatin1() + QByteArrayLiteral("\n");

  sweepDebris(location->trashDir);

  // This local does not hide the namespace `files`: a name before :: is looked up among namespaces
  // and types only.
  const QByteArray files = child(location->trashDir, kFiles);
  const QByteArray info = child(location->trashDir, kInfo);
  // The copy is complete and on disk before any record can name it (copyFile syncs what it wrote), and until it is
  // renamed into files/ nothing that lists the trash sees it.
  const QByteArray staged = child(location->trashDir, stagingName());
  if (!files::copyFile(FilePath(original), FilePath(staged), &result.error)) return result;
  // The way out once the staged copy exists: it removes that copy, and the record too when this
  // call made one. The message is built before the call, so the unlinks cannot change the errno it
  // reports.
  const auto abandon = [&](const QByteArray& infoPath, const QString& error) {
    if (!infoPath.isEmpty()) ::unlink(infoPath.constData());
    ::unlink(staged.constData());
    result.error = error;
    return result;
  };

  const QByteArray fileName = files::nameOf(original);
  for (int n = 1; n <= kMaxAttempts; ++n) {
    const QByteArray name = candidateName(fileName, n);
    const QByteArray infoPath = child(info, name + kInfoSuffix);
    const QByteArray trashedPath = child(files, name);
    struct stat taken {};
    // lstat also finds a dangling symbolic link, which occupies the name just as a file does.
    if (::lstat(trashedPath.constData(), &taken) == 0) continue;  // a file without its record holds it
    // O_EXCL makes creating the record the claim on the name: of two writers trying the same one,
    // a single open succeeds and the other moves on to the next number.
    const int fd = ::open(infoPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      // Other errors, such as a full disk, would most likely meet the next name too, so the
      // attempt ends here.
      return abandon(QByteArray(), reason(infoPath, errno));
    }
    const bool written = files::writeAll(fd, record) && ::fsync(fd) == 0;
    // Saved before close, which may overwrite errno; the message below uses this value when the
    // write failed and close's own errno otherwise.
    const int writeError = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) return abandon(infoPath, reason(infoPath, written ? errno : writeError));
    QString moveError;
    if (!files::moveFile(FilePath(staged), FilePath(trashedPath), &moveError)) {
      // Another writer took the name since it was looked at: the record goes, and the next name is tried.
      if (::lstat(trashedPath.constData(), &taken) == 0) {
        ::unlink(infoPath.constData());
        continue;
      }
      return abandon(infoPath, moveError);
    }
    result.ok = true;
    result.trashedPath = trashedPath;
    result.infoPath = infoPath;
    return result;
  }
  return abandon(QByteArray(), reason(fileName, EEXIST));
}

// Removes the file before its record. If the program stops in between, what remains is a record
// without a file, which sweepDebris later clears. A failed Result carries no paths, so nothing is
// removed for it.
void TrashWriter::withdraw(const Result& entry) {
  if (!entry.trashedPath.isEmpty()) ::unlink(entry.trashedPath.constData());
  if (!entry.infoPath.isEmpty()) ::unlink(entry.infoPath.constData());
}

void TrashWriter::sweepDebris(const QByteArray& trashDir) const {
  {
    const auto now = std::chrono::steady_clock::now();
    // The lock covers the table of times, not the walk through the folders. The time is entered
    // before the walk, so a second thread arriving meanwhile skips its sweep. The steady clock
    // keeps the interval right when the wall clock is changed.
    std::lock_guard lock(m_sweeps->lock);
    const auto last = m_sweeps->at.constFind(trashDir);
    if (last != m_sweeps->at.cend() && now - *last < kSweepInterval) return;
    m_sweeps->at.insert(trashDir, now);
  }
  const QByteArray filesDir = child(trashDir, kFiles);
  const QByteArray infoDir = child(trashDir, kInfo);
  const auto abandonedStaging = [this](int dirFd, const char* name) {
    const auto pid = stagingPid(name);
    // All three must hold: a staging name, a writer that is gone, and no change for m_debrisAge. A
    // pid since reused by another process merely delays the removal.
    return pid && files::writerGone(*pid) && files::unchangedFor(dirFd, name, m_debrisAge);
  };
  forEachEntry(trashDir, [&](int dirFd, const char* name) {
    if (abandonedStaging(dirFd, name)) ::unlinkat(dirFd, name, 0);
  });
  // Where earlier versions staged their copies. A file the user trashed under such a name has its record.
  forEachEntry(filesDir, [&](int dirFd, const char* name) {
    if (!abandonedStaging(dirFd, name)) return;
    struct stat st {};
    if (::lstat(child(infoDir, name + kInfoSuffix).constData(), &st) == 0) return;
    ::unlinkat(dirFd, name, 0);
  });
  forEachEntry(infoDir, [&](int dirFd, const char* name) {
    const QByteArray record(name);
    // A file called just ".trashinfo" would leave an empty name, and the lookup below would then
    // find the files folder itself.
    if (!record.endsWith(kInfoSuffix) || record.size() == kInfoSuffix.size()) return;
    struct stat st {};
    const QByteArray trashed = child(filesDir, record.chopped(kInfoSuffix.size()));
    // ENOENT alone shows that the trashed file is missing; after any other error the record is
    // kept.
    if (::lstat(trashed.constData(), &st) == 0 || errno != ENOENT) return;
    // trashCopy creates the record before it moves the file in, so a young record without a file
    // may belong to a writer still at work; the age keeps it.
    if (files::unchangedFor(dirFd, name, m_debrisAge)) ::unlinkat(dirFd, name, 0);
  });
}

}  // namespace zendrel::app
