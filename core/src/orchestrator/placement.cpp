/*
 * Turns an output mode into one target path and hands the bytes to atomic_write. An in-place write
 * goes straight to the source path, while a suffixed copy or a folder target is built first and
 * must then pass one shared check that it is not the source itself. Each write also passes the
 * source path as its last argument.
 */
#include "orchestrator/placement.h"

#include <sys/stat.h>

#include <cstdlib>
#include <memory>

#include "atomic_file/atomic_file.h"
#include "atomic_file/path_rules.h"

namespace zendrel_core::orchestrator {

namespace {

constexpr std::string_view FALLBACK_NAME = "salida";

std::optional<std::string> canonical(const std::string& path) {
  // realpath allocates the buffer with malloc, so it is released with free. It fails for a path
  // that does not exist, which is the usual case for a new target.
  const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr), &std::free);
  if (!resolved) return std::nullopt;
  return std::string(resolved.get());
}

bool exists(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0;
}

}  // namespace

std::string with_suffix(std::string_view path, std::string_view suffix) {
  const std::optional<std::string_view> stem = atomic_file::paths::file_stem(path);
  std::string name(stem && atomic_file::paths::is_valid_utf8(*stem) ? *stem : FALLBACK_NAME);
  name += suffix;
  const std::optional<std::string_view> extension = atomic_file::paths::extension(path);
  if (extension && atomic_file::paths::is_valid_utf8(*extension)) {
    name += '.';
    name += *extension;
  }
  return atomic_file::paths::with_file_name(path, name);
}

bool same_file(const std::string& a, const std::string& b) {
  const std::optional<std::string> real_a = canonical(a);
  const std::optional<std::string> real_b = canonical(b);
  // One unresolved side is enough to fall back to the paths as given, since a canonical path and a
  // raw one are not comparable.
  if (real_a && real_b) {
    return atomic_file::paths::components(*real_a) == atomic_file::paths::components(*real_b);
  }
  return atomic_file::paths::components(a) == atomic_file::paths::components(b);
}

status write_output(const std::string& source, std::span<const std::uint8_t> bytes, const OutputMode& mode,
                    CollisionPolicy on_collision, const std::optional<SourceTimes>& times, const CancelFlag& cancel) {
  std::string target;
  if (std::holds_alternative<InPlace>(mode)) {
    // Returns before the same_file check, which would refuse this mode.
    return atomic_file::atomic_write(source, bytes, cancel, times, source);
  }
  if (const auto* copy = std::get_if<CopyWithSuffix>(&mode)) {
    target = with_suffix(source, copy->suffix);
    if (on_collision == CollisionPolicy::KeepBoth && exists(target)) {
      // No upper bound: every taken name is skipped until a free one turns up.
      for (std::uint64_t n = 1;; ++n) {
        // The number follows the suffix: with "-min" taken, "-min1" is tried next, then "-min2".
        target = with_suffix(source, copy->suffix + std::to_string(n));
        if (!exists(target)) break;
      }
    }
  } else if (const auto* folder = std::get_if<IntoFolder>(&mode)) {
    if (status made = atomic_file::paths::create_dir_all(folder->folder); !made.ok()) return made;
    const std::optional<std::string_view> name = atomic_file::paths::file_name(source);
    // on_collision is not consulted here, so an existing file of that name is replaced.
    target = atomic_file::paths::join(folder->folder, name ? *name : FALLBACK_NAME);
  } else {
    return make_error(std::string(CONVERT_TO_ERROR), ErrorKind::Unsupported);
  }
  if (same_file(source, target)) return make_error(std::string(SAME_FILE_ERROR), ErrorKind::AlreadyExists);
  return atomic_file::atomic_write(target, bytes, cancel, times, source);
}

}  // namespace zendrel_core::orchestrator
