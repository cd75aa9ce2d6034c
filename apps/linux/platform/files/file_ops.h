#pragma once
// File moves, copies and replacements for the batch routes, the Trash writer and the temporary folders.
//
// The rules a reader might get wrong:
// - A file that replaces another is always staged first beside its destination (a hidden name: a dot, the
//   destination's name, a dot, a UUID, ".tmp") and then renamed over it. The old file is never deleted before the
//   new one is complete, so a full disk or a crash leaves either the old file or the new one, never neither.
// - A move never replaces an existing file (rename with RENAME_NOREPLACE). Across file systems (EXDEV) it copies to
//   a staging name in the destination's folder, renames that into place and only then unlinks the source; the
//   copy keeps the source's permission bits and access and modification times.
// - Paths are the file system's bytes (file_path.h): a name that is not valid UTF-8 is moved, copied and placed as
//   any other.
// - Every failing call leaves no staging file behind and returns false with a readable reason in `error`. A staging
//   file carries its writer's process id: one left by a process that was killed is removed before the next staging
//   in its folder, once that process is gone and the file has not changed for kAbandonedStagingAge. It is the only
//   thing of ours that is ever made beside a user's file.
// - Work on a file is staged in the user's temporary directory, never beside the file: a process killed in the
//   middle would leave it there (a hard link of the original turns into a hidden full copy once the original is
//   replaced). Where that directory is on another file system, the file is copied there, and what comes back is
//   copied to a staging file beside its destination.
// - A temporary folder is the program's for as long as its TempFolder lives: it holds a lock file the whole time,
//   which the kernel lets go when the process ends however it ends. A folder of ours left by a process that died
//   (killed in the middle of a file) is removed by the next temporary folder made in the same place, once its lock
//   is free and it is older than kAbandonedAge; nothing else is ever removed there (another name, a folder without
//   our lock file, one whose lock is held: another instance at work).

#include <QByteArray>
#include <QString>

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <optional>

#include "platform/files/file_path.h"

namespace zendrel::app::files {

// Writes every byte to `fd`, going on after partial writes and interruptions; false on the first error (errno
// tells which).
bool writeAll(int fd, const char* data, std::size_t size);
bool writeAll(int fd, const QByteArray& bytes);

// Whether something exists at `path`, following symbolic links (a dangling link counts as nothing).
[[nodiscard]] bool itemExists(const FilePath& path);
// Whether a symbolic link is at `path` itself (dangling or not).
[[nodiscard]] bool isSymbolicLink(const FilePath& path);
[[nodiscard]] bool isDirectory(const FilePath& path);
// The size of the regular file at `path`, following symbolic links; 0 for anything else and for nothing there.
[[nodiscard]] quint64 regularFileSize(const FilePath& path);
// Whether both paths lead to one file (through links).
[[nodiscard]] bool sameFile(const FilePath& a, const FilePath& b);

// How long a staging file of a process that is gone must have been left unchanged before it is removed: the
// process id alone could be another machine's on a network share, whose writer may only be slow.
inline constexpr std::chrono::seconds kAbandonedStagingAge{900};

// The staging path beside `destination`, in the destination's folder: ".<name>.<pid>-<UUID>.tmp", the embedded name
// shortened (a text name at a character boundary) so the whole name stays within the 255 bytes a name may have.
// The folder is first cleared of abandoned staging files (sweepAbandonedStaging), at most once a minute.
[[nodiscard]] FilePath stagingPathFor(const FilePath& destination);
// Removes from `folder` the staging files of processes that are gone, unchanged for `age` or longer.
void sweepAbandonedStaging(const FilePath& folder, std::chrono::seconds age = kAbandonedStagingAge);

// Whether the writer that put its process id `pid` into a name may no longer be at work: it is not this process and
// no process has that id (one of another user counts as there: we may not signal it, but it runs).
[[nodiscard]] bool writerGone(pid_t pid);
// Whether the regular file `name` of the folder open as `folderFd` last changed its status `age` ago or earlier.
// The status time, not the modification time: a copy carries its original's modification time, and nobody can set
// the status time back.
[[nodiscard]] bool unchangedFor(int folderFd, const char* name, std::chrono::seconds age);

// The user's temporary directory: $TMPDIR when it names an existing folder by an absolute path that is text (what is
// made there is handed to the engine), else the system's, /tmp. Never made: a $TMPDIR that does not exist falls back.
[[nodiscard]] FilePath temporaryDirectory();

// Copies the regular file `from` to the new file `to` (which must not exist), with the source's permission bits
// and access and modification times, and flushes it to disk. Anything but a regular file is refused without being
// opened for reading in a way that could block (FIFOs, devices).
bool copyFile(const FilePath& from, const FilePath& to, QString* error = nullptr);

// Gives `to` the access and modification times of `from` (nanoseconds kept). Linux cannot set creation times.
bool copyDates(const FilePath& from, const FilePath& to, QString* error = nullptr);

// Moves a file to a path where nothing exists yet; fails with "File exists" when something does.
bool moveFile(const FilePath& from, const FilePath& to, QString* error = nullptr);

// Puts the file `produced` at `destination`: a plain move when nothing is there, otherwise a move to a staging
// name beside the destination and a rename over it. The replaced file's permission bits carry over to the new one.
bool placeFile(const FilePath& produced, const FilePath& destination, QString* error = nullptr);

// Removes a folder and everything in it; symbolic links are removed, never followed. Errors are ignored.
void removeTree(const FilePath& path);

// A private folder (mode 0700) for the work on one file, removed with everything in it when the object goes. Its
// path is always text, so the engine may be handed what is made in it.
class TempFolder {
 public:
  // How old an abandoned folder must be before another is made beside it removes it: a live folder's lock is
  // held, and the age only covers the moment between a folder's making and its lock's taking.
  static constexpr std::chrono::seconds kAbandonedAge{600};

  // "Zendrel-<UUID>" in the user's temporary directory (temporaryDirectory()).
  [[nodiscard]] static std::optional<TempFolder> make(QString* error = nullptr);

  // Removes from `where` our folders that nobody holds any more and that are older than `age` (see the banner).
  static void sweepAbandoned(const FilePath& where, std::chrono::seconds age = kAbandonedAge);

  TempFolder(TempFolder&& other) noexcept;
  TempFolder& operator=(TempFolder&& other) noexcept;
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  [[nodiscard]] const FilePath& path() const { return m_path; }
  [[nodiscard]] FilePath child(const QByteArray& name) const { return m_path.child(name); }

  // The name of the lock file every folder of ours holds.
  static constexpr char kLockName[] = ".zendrel-lock";

 private:
  TempFolder(FilePath path, int lock) : m_path(std::move(path)), m_lock(lock) {}
  [[nodiscard]] static std::optional<TempFolder> makeIn(const FilePath& where, QString* error);
  void release();

  FilePath m_path;
  int m_lock = -1;
};

}  // namespace zendrel::app::files
