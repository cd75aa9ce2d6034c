#pragma once
// File names as the file system's bytes. Qt carries paths as text and decodes them as UTF-8: a name that is not
// valid UTF-8 (made on another system, or by a program that wrote Latin-1) turns into U+FFFD there and names
// another file, or none. A file URL can hold every byte (percent-encoded), so the program carries such names in the
// URLs of its rows, from the edge (the command line, a folder walk, the bus) to the work on the file.
//
// The lexical rules here are QDir::cleanPath's, applied to bytes; they never look at the disk. A name's stem and
// extension follow file_names.h. A path taken in from outside is read by resolvedPath(), never cleaned lexically:
// with a linked folder before it, ".." leads where the kernel goes (the parent of the link's target), and cleaning
// it away would name another file.

#include <QByteArray>
#include <QUrl>

#include <optional>

namespace zendrel::app::files {

// The path of a local file URL, byte for byte.
[[nodiscard]] QByteArray nativePath(const QUrl& url);
// The file URL of an absolute path given in bytes; nativePath() gives the same bytes back.
[[nodiscard]] QUrl fileUrlOfNative(const QByteArray& path);
// Whether a path survives being carried as text (it is valid UTF-8).
[[nodiscard]] bool isTextPath(const QByteArray& path);

// The folder part (before the last "/") and the name after it.
[[nodiscard]] QByteArray folderOf(const QByteArray& path);
[[nodiscard]] QByteArray nameOf(const QByteArray& path);
// "." and ".." removed, doubled slashes folded, as QDir::cleanPath does to text.
[[nodiscard]] QByteArray cleanPath(const QByteArray& path);
// `folder` + "/" + `name`, cleaned.
[[nodiscard]] QByteArray joined(const QByteArray& folder, const QByteArray& name);
// The process's working folder as the kernel names it (getcwd(3)): its bytes, never its text, which for a folder
// whose name is not valid UTF-8 spells another folder (a twin "caf\uFFFD" beside "caf\xE9"). Empty when the process
// has none (it was removed, or lies outside the process's root).
[[nodiscard]] QByteArray workingFolder();
// `path` taken from `workingFolder` when it is relative, not cleaned (see resolvedPath()). A relative path stays as
// it is when no working folder is given: it then names nothing, rather than a file at the root.
[[nodiscard]] QByteArray absolutePath(const QByteArray& path, const QByteArray& workingFolder);
// The same, from the process's working folder.
[[nodiscard]] QByteArray absolutePath(const QByteArray& path);
// The absolute `path` as the kernel reads it, with no "." or ".." left and no doubled slashes: each ".." goes to
// the parent of the folder before it as that folder resolves (links followed), and the components after the last
// ".." are kept as written (a linked file keeps its own name). A path ending in "/" (or "/.", "/..") names a folder:
// nullopt when no folder is there. Also nullopt for a relative path, and when the folder before a ".." does not
// resolve (the path names nothing). Looks at the disk only for a path holding ".." or ending in "/".
[[nodiscard]] std::optional<QByteArray> resolvedPath(const QByteArray& path);

}  // namespace zendrel::app::files
