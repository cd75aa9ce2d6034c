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
// - Paths are QStrings, which reach the system through QFile::encodeName; the QByteArray forms take the file
//   system's bytes as they are, for names that are not valid UTF-8 (native_path.h).
// - Every failing call leaves no staging file behind and returns false with a readable reason in `error`.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <optional>

namespace zendrel::app::files {

// Writes every byte to `fd`, going on after partial writes and interruptions; false on the first error (errno
// tells which).
bool writeAll(int fd, const char* data, std::size_t size);
bool writeAll(int fd, const QByteArray& bytes);

// Whether something exists at `path`, following symbolic links (a dangling link counts as nothing).
[[nodiscard]] bool itemExists(const QString& path);
[[nodiscard]] bool itemExists(const QByteArray& path);
[[nodiscard]] bool isDirectory(const QString& path);
// The size of the regular file at `path`, following symbolic links; 0 for anything else and for nothing there.
[[nodiscard]] quint64 regularFileSize(const QString& path);
[[nodiscard]] quint64 regularFileSize(const QByteArray& path);

// The hidden staging name for `fileName`: ".<fileName>.<UUID>.tmp". The embedded name is shortened (at a
// character boundary) so the whole name stays within the 255 bytes a file name may have.
[[nodiscard]] QString stagingName(const QString& fileName);
// The staging path beside `destination`, in the destination's folder.
[[nodiscard]] QString stagingPathFor(const QString& destination);
[[nodiscard]] QByteArray stagingPathFor(const QByteArray& destination);

// Copies the regular file `from` to the new file `to` (which must not exist), with the source's permission bits
// and access and modification times, and flushes it to disk. Anything but a regular file is refused without being
// opened for reading in a way that could block (FIFOs, devices).
bool copyFile(const QString& from, const QString& to, QString* error = nullptr);
bool copyFile(const QByteArray& from, const QByteArray& to, QString* error = nullptr);

// Gives `to` the access and modification times of `from` (nanoseconds kept). Linux cannot set creation times.
bool copyDates(const QString& from, const QString& to, QString* error = nullptr);
bool copyDates(const QByteArray& from, const QByteArray& to, QString* error = nullptr);

// Moves a file to a path where nothing exists yet; fails with "File exists" when something does.
bool moveFile(const QString& from, const QString& to, QString* error = nullptr);
bool moveFile(const QByteArray& from, const QByteArray& to, QString* error = nullptr);

// Puts the file `produced` at `destination`: a plain move when nothing is there, otherwise a move to a staging
// name beside the destination and a rename over it. The replaced file's permission bits carry over to the new one.
bool placeFile(const QString& produced, const QString& destination, QString* error = nullptr);
bool placeFile(const QByteArray& produced, const QByteArray& destination, QString* error = nullptr);

// A new private folder "Zendrel-<UUID>" in the user's temporary directory ($TMPDIR, else /tmp).
[[nodiscard]] std::optional<QString> makeTempFolder(QString* error = nullptr);
// A new private folder on the file system of `file`'s folder, so that files made in it reach that folder by a
// rename: the ordinary temporary folder when $TMPDIR is on that file system, else a hidden ".Zendrel-<UUID>"
// folder beside the file (the watchers ignore hidden paths); the ordinary one when that cannot be made.
[[nodiscard]] std::optional<QString> makeTempFolderNextTo(const QString& file, QString* error = nullptr);
// The same for a file given in bytes; a folder whose name is not text gets the hidden folder beside the file.
[[nodiscard]] std::optional<QByteArray> makeTempFolderNextTo(const QByteArray& file, QString* error = nullptr);

// Removes a folder and everything in it; symbolic links are removed, never followed. Errors are ignored.
void removeTree(const QString& path);
void removeTree(const QByteArray& path);

}  // namespace zendrel::app::files
