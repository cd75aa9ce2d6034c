#pragma once
// Bookmarks of user-chosen folders: bytes that find a folder again in a later run and tell whether it is still the
// same folder. Layout: "ZRBK", the version byte 1, the device (u64 little-endian, st_dev as stat(2) gives it), the
// inode (u64 little-endian), then the absolute path's bytes up to the end: its UTF-8 for a path that is text, as
// always, and the file system's own bytes for one that is not (file_path.h), so that such a folder is found again
// by its own name.
//
// Resolving never follows anything but the stored path: a path that is no longer a directory fails; a directory at
// the path with another device or inode (the folder was replaced, or the disk remounted) resolves but is stale, and
// the caller gets fresh bytes for what is there now.

#include <QByteArray>

#include <cstdint>
#include <optional>

#include "platform/files/file_path.h"

namespace zendrel::app {

struct BookmarkResolution {
  FilePath path;
  bool stale = false;
};

struct DecodedBookmark {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  FilePath path;
};

// Bytes for an existing directory at an absolute path; nullopt for anything else.
[[nodiscard]] std::optional<QByteArray> makeBookmark(const FilePath& path);

// The fields of well-formed bytes (magic, version 1, both numbers, a non-empty absolute path without NUL); nullopt
// otherwise. Says nothing about the folder.
[[nodiscard]] std::optional<DecodedBookmark> decodeBookmark(const QByteArray& bytes);

// The folder the bytes stand for, when a directory is at its path now.
[[nodiscard]] std::optional<BookmarkResolution> resolveBookmark(const QByteArray& bytes);

}  // namespace zendrel::app
