#pragma once
// Path text rules shared by the writers: how a path splits into components, what its file name, parent, stem
// and extension are. They deliberately differ from std::filesystem: "a/b/" has the file name "b" (a trailing
// separator or "." does not count), "foo." has the extension "" (present but empty), and a leading "." of a
// file name is never a separator (".bashrc" has no extension).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "util/result.h"

namespace zendrel_core::atomic_file::paths {

// The components of a path: "/" for the root, "." only when the path starts with it, ".." as it stands, and
// every other non-empty part; empty parts and inner "." parts are dropped, so "a//./b/" is {"a", "b"}.
[[nodiscard]] std::vector<std::string_view> components(std::string_view path);

// The last component when it is a normal name (not the root, "." or "..").
[[nodiscard]] std::optional<std::string_view> file_name(std::string_view path);

// The path without its last component (trailing separators dropped), "" for a single relative name; absent for
// the root and for the empty path.
[[nodiscard]] std::optional<std::string_view> parent(std::string_view path);

// The file name without its last extension: "archive.tar" for "archive.tar.gz", ".bashrc" for ".bashrc".
[[nodiscard]] std::optional<std::string_view> file_stem(std::string_view path);

// The file name's last extension without its dot: "gz" for "archive.tar.gz", "" for "foo.", absent for "README".
[[nodiscard]] std::optional<std::string_view> extension(std::string_view path);

// folder joined with name ("x/" + "y" = "x/y", "" + "y" = "y"); an absolute name replaces the folder.
[[nodiscard]] std::string join(std::string_view folder, std::string_view name);

// The path with its file name replaced by name (or name appended when the path has no file name).
[[nodiscard]] std::string with_file_name(std::string_view path, std::string_view name);

// The path with its file name's last extension replaced by `extension`, or with "." and `extension` appended
// when the name has none: "a/photo.jpeg" -> "a/photo.png", ".hidden" -> ".hidden.png", "photo." -> "photo.png".
[[nodiscard]] std::string with_extension(std::string_view path, std::string_view extension);

// Where a store's damaged file is kept: "<path>.damaged-<unix seconds>", then "-1", "-2", ... for the later
// attempts of the same second.
[[nodiscard]] std::string damaged_copy_name(std::string_view path, long long unix_seconds, int attempt);

// True when bytes are well-formed UTF-8.
[[nodiscard]] bool is_valid_utf8(std::string_view bytes) noexcept;

// The longest prefix of valid UTF-8 text of at most max_bytes bytes that does not cut a character in two.
[[nodiscard]] std::string_view truncate_utf8(std::string_view text, std::size_t max_bytes) noexcept;

// Creates the folder and every missing ancestor (mode 0777 before the file-creation mask). A folder that
// exists already is fine; anything else in its place is the system's error.
[[nodiscard]] status create_dir_all(const std::string& path);

}  // namespace zendrel_core::atomic_file::paths
