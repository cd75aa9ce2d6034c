#include "runner/source_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <new>

namespace zendrel_core::runner {
namespace {

struct FdCloser {
  int fd;
  ~FdCloser() {
    if (fd >= 0) ::close(fd);
  }
};

FileTime to_time(const struct statx_timestamp& stamp) {
  return FileTime{stamp.tv_sec, stamp.tv_nsec};
}

}  // namespace

std::optional<SourceTimes> read_source_times(const std::string& path) {
  struct statx info {};
  if (::statx(AT_FDCWD, path.c_str(), 0, STATX_ATIME | STATX_MTIME | STATX_BTIME, &info) != 0) {
    return std::nullopt;
  }
  SourceTimes times;
  if (info.stx_mask & STATX_ATIME) times.accessed = to_time(info.stx_atime);
  if (info.stx_mask & STATX_MTIME) times.modified = to_time(info.stx_mtime);
  if (info.stx_mask & STATX_BTIME) times.created = to_time(info.stx_btime);
  return times;
}

result<Bytes> read_whole_file(const std::string& path) {
  // Look before opening: opening a device runs its driver (a tape rewinds when closed) and a socket cannot
  // be opened at all. The check after opening covers a file swapped in between.
  struct stat before {};
  if (::stat(path.c_str(), &before) != 0) return last_os_error();
  if (S_ISDIR(before.st_mode)) return os_error(EISDIR);
  if (!S_ISREG(before.st_mode)) return make_error("not a regular file", ErrorKind::InvalidInput);
  // O_NONBLOCK keeps a FIFO without a writer from stalling the worker; the type check below refuses it.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return last_os_error();
  FdCloser closer{fd};
  struct stat info {};
  if (::fstat(fd, &info) != 0) return last_os_error();
  if (S_ISDIR(info.st_mode)) return os_error(EISDIR);
  if (!S_ISREG(info.st_mode)) return make_error("not a regular file", ErrorKind::InvalidInput);

  Bytes bytes;
  try {
    bytes.resize(static_cast<std::size_t>(info.st_size));
    std::size_t filled = 0;
    for (;;) {
      if (filled == bytes.size()) {
        // The file may have grown since fstat: peek before growing the buffer.
        std::uint8_t extra[65536];
        const ssize_t got = ::read(fd, extra, sizeof extra);
        if (got < 0) {
          if (errno == EINTR) continue;
          return last_os_error();
        }
        if (got == 0) break;
        bytes.insert(bytes.end(), extra, extra + got);
        filled = bytes.size();
        continue;
      }
      const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
      if (got < 0) {
        if (errno == EINTR) continue;
        return last_os_error();
      }
      if (got == 0) break;
      filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
  } catch (const std::bad_alloc&) {
    return os_error(ENOMEM);
  } catch (const std::length_error&) {
    return os_error(ENOMEM);
  }
  return bytes;
}

}  // namespace zendrel_core::runner
