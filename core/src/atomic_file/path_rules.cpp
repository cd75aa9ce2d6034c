/*
 * Takes paths apart as text: split finds the components and their offsets, and the name, parent,
 * stem and extension functions build on it, so they agree on trailing separators and "." parts.
 * Results returned as views point into the caller's path, which must outlive them. Only
 * create_dir_all touches the file system; it uses parent to climb to the first ancestor that
 * exists.
 */
#include "atomic_file/path_rules.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <string>

namespace zendrel_core::atomic_file::paths {

namespace {

// begin is the offset of text in the original path; parent cuts the path there.
struct Component {
  std::string_view text;
  std::size_t begin = 0;
};

// "//x//y//" gives "/" at 0, "x" at 2 and "y" at 5.
std::vector<Component> split(std::string_view path) {
  std::vector<Component> out;
  std::size_t pos = 0;
  if (!path.empty() && path[0] == '/') {
    out.push_back({path.substr(0, 1), 0});
    pos = 1;
  } else if (path == "." || path.starts_with("./")) {
    out.push_back({path.substr(0, 1), 0});
    pos = 1;
  }
  while (pos < path.size()) {
    if (path[pos] == '/') {
      ++pos;
      continue;
    }
    std::size_t end = path.find('/', pos);
    if (end == std::string_view::npos) end = path.size();
    const std::string_view part = path.substr(pos, end - pos);
    // ".." stays, since cancelling it against the part before would be wrong if that part is a
    // symbolic link.
    if (part != ".") out.push_back({part, pos});
    pos = end;
  }
  return out;
}

bool is_normal(std::string_view component) { return component != "/" && component != "." && component != ".."; }

}  // namespace

std::vector<std::string_view> components(std::string_view path) {
  std::vector<std::string_view> out;
  for (const Component& c : split(path)) out.push_back(c.text);
  return out;
}

std::optional<std::string_view> file_name(std::string_view path) {
  const std::vector<Component> parts = split(path);
  if (parts.empty() || !is_normal(parts.back().text)) return std::nullopt;
  return parts.back().text;
}

std::optional<std::string_view> parent(std::string_view path) {
  const std::vector<Component> parts = split(path);
  if (parts.empty() || parts.back().text == "/") return std::nullopt;
  // For "a/b/" the last component begins at 2, leaving "a/", which the loop trims to "a". The size
  // check keeps the "/" that is the parent of "/x".
  std::string_view prefix = path.substr(0, parts.back().begin);
  while (prefix.size() > 1 && prefix.back() == '/') prefix.remove_suffix(1);
  return prefix;
}

std::optional<std::string_view> file_stem(std::string_view path) {
  const std::optional<std::string_view> name = file_name(path);
  if (!name) return std::nullopt;
  const std::size_t dot = name->rfind('.');
  // A dot at index 0 marks a hidden file, not an extension.
  if (dot == std::string_view::npos || dot == 0) return name;
  return name->substr(0, dot);
}

std::optional<std::string_view> extension(std::string_view path) {
  const std::optional<std::string_view> name = file_name(path);
  if (!name) return std::nullopt;
  const std::size_t dot = name->rfind('.');
  if (dot == std::string_view::npos || dot == 0) return std::nullopt;
  // For "foo." this starts at the end of the name, which substr allows, and gives "".
  return name->substr(dot + 1);
}

std::string join(std::string_view folder, std::string_view name) {
  if (!name.empty() && name[0] == '/') return std::string(name);
  std::string out(folder);
  // An empty folder gets no separator, which would turn a relative name into an absolute one.
  if (!out.empty() && out.back() != '/') out += '/';
  out += name;
  return out;
}

std::string with_file_name(std::string_view path, std::string_view name) {
  if (file_name(path)) return join(parent(path).value_or(std::string_view()), name);
  return join(path, name);
}

std::string with_extension(std::string_view path, std::string_view extension) {
  const std::optional<std::string_view> stem = file_stem(path);
  if (!stem) return std::string(path) + "." + std::string(extension);
  return with_file_name(path, std::string(*stem) + "." + std::string(extension));
}

bool is_valid_utf8(std::string_view bytes) noexcept {
  std::size_t i = 0;
  const std::size_t n = bytes.size();
  while (i < n) {
    const auto c = static_cast<std::uint8_t>(bytes[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    std::size_t len = 0;
    std::uint32_t cp = 0;
    // 0xC0 and 0xC1 are left out because they could only begin overlong forms of ASCII.
    if (c >= 0xC2 && c <= 0xDF) {
      len = 2;
      cp = c & 0x1Fu;
    } else if (c >= 0xE0 && c <= 0xEF) {
      len = 3;
      cp = c & 0x0Fu;
    } else if (c >= 0xF0 && c <= 0xF4) {
      len = 4;
      cp = c & 0x07u;
    } else {
      return false;
    }
    if (n - i < len) return false;
    for (std::size_t k = 1; k < len; ++k) {
      const auto cc = static_cast<std::uint8_t>(bytes[i + k]);
      if ((cc & 0xC0) != 0x80) return false;
      // Each continuation byte adds six bits: C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
      cp = (cp << 6) | (cc & 0x3Fu);
    }
    // Refuses overlong forms, values above 0x10FFFF and surrogates, which the lead byte alone does
    // not rule out.
    if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF)) {
      return false;
    }
    i += len;
  }
  return true;
}

std::string_view truncate_utf8(std::string_view text, std::size_t max_bytes) noexcept {
  // Also guarantees that text[end] below is inside the text.
  if (text.size() <= max_bytes) return text;
  std::size_t end = max_bytes;
  // Step back over continuation bytes to the start of the character that would be cut.
  while (end > 0 && (static_cast<std::uint8_t>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

status create_dir_all(const std::string& path) {
  if (path.empty()) return {};
  if (::mkdir(path.c_str(), 0777) == 0) return {};
  int error = errno;
  // ENOENT means that an ancestor is missing, so the parent is made first and mkdir tried again.
  if (error == ENOENT) {
    const std::optional<std::string_view> up = parent(path);
    if (up && !up->empty() && *up != path) {
      if (status made = create_dir_all(std::string(*up)); !made.ok()) return made;
      if (::mkdir(path.c_str(), 0777) == 0) return {};
      error = errno;
    }
  }
  struct stat info {};
  // Accepts a folder that was there already or that another process made meanwhile; stat follows
  // links, so a link to a folder counts too.
  if (::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return {};
  // Reports the saved error, because stat may have changed errno.
  return os_error(error);
}

std::string damaged_copy_name(std::string_view path, long long unix_seconds, int attempt) {
  std::string name(path);
  name += ".damaged-";
  name += std::to_string(unix_seconds);
  if (attempt > 0) name += "-" + std::to_string(attempt);
  return name;
}

}  // namespace zendrel_core::atomic_file::paths
