/*
 * Asks the kernel for a file's dates through statx, keeping just those it reports, and leaves
 * reading the bytes to the shared file helper.
 */
#include "runner/source_file.h"

#include "util/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace zendrel_core::runner {
namespace {

FileTime to_time(const struct statx_timestamp& stamp) { return FileTime{stamp.tv_sec, stamp.tv_nsec}; }

}  // namespace

std::optional<SourceTimes> read_source_times(const std::string& path) {
  struct statx info {};
  if (::statx(AT_FDCWD, path.c_str(), 0, STATX_ATIME | STATX_MTIME | STATX_BTIME, &info) != 0) {
    return std::nullopt;
  }
  SourceTimes times;
  // A successful statx may still lack a requested date, such as the creation time on some
  // filesystems; its mask bit is then clear and the field keeps its initial value.
  if (info.stx_mask & STATX_ATIME) times.accessed = to_time(info.stx_atime);
  if (info.stx_mask & STATX_MTIME) times.modified = to_time(info.stx_mtime);
  if (info.stx_mask & STATX_BTIME) times.created = to_time(info.stx_btime);
  return times;
}

result<Bytes> read_whole_file(const std::string& path) { return read_regular_file(path); }

}  // namespace zendrel_core::runner
