/*
 * Opens, reads and writes files through raw POSIX descriptors and returns failures as Error
 * values. Reading a path checks the file's type, opens it into a UniqueFd and reads until the end,
 * and the UniqueFd closes the descriptor on every way out. The functions that take a plain int
 * leave that descriptor open for their caller.
 */
#include "util/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <new>
#include <stdexcept>

namespace zendrel_core {

UniqueFd::~UniqueFd() {
  if (m_fd >= 0) ::close(m_fd);
}

UniqueFd& UniqueFd::operator=(UniqueFd&& other) noexcept {
  if (this != &other) {
    // Without the self check above, a self-move would close the descriptor and go on holding its
    // number.
    if (m_fd >= 0) ::close(m_fd);
    m_fd = std::exchange(other.m_fd, -1);
  }
  return *this;
}

namespace {

status refuse_unless_regular(mode_t mode) {
  if (S_ISDIR(mode)) return os_error(EISDIR);
  if (!S_ISREG(mode)) return make_error("not a regular file", ErrorKind::InvalidInput);
  return {};
}

}  // namespace

result<UniqueFd> open_regular_for_reading(const std::string& path) {
  struct stat before {};
  if (::stat(path.c_str(), &before) != 0) return last_os_error();
  if (status regular = refuse_unless_regular(before.st_mode); !regular.ok()) return regular.error();
  // O_NONBLOCK: a FIFO swapped in after the check must not stall the open; fstat then refuses it.
  UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (!fd.valid()) return last_os_error();
  struct stat info {};
  // fstat looks at the file really opened, whatever the path names by now. On failure errno is
  // read before fd's destructor calls close.
  if (::fstat(fd.get(), &info) != 0) return last_os_error();
  if (status regular = refuse_unless_regular(info.st_mode); !regular.ok()) return regular.error();
  return fd;
}

result<std::vector<std::uint8_t>> read_to_end(int fd) {
  std::vector<std::uint8_t> bytes;
  try {
    struct stat info {};
    // The size is only a first guess: a file that shrinks ends the loop early and the last resize
    // trims the tail, and a reported size of 0 leaves the reading to the peeks.
    if (::fstat(fd, &info) == 0 && info.st_size > 0) bytes.resize(static_cast<std::size_t>(info.st_size));
    std::size_t filled = 0;
    for (;;) {
      if (filled == bytes.size()) {
        // At the expected end (or the file grew): peek before growing the buffer.
        std::uint8_t extra[65536];
        // For a steady 100-byte file, one read fills the buffer and this one returns 0. If 10
        // bytes were added meanwhile, they are appended and filled becomes 110.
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

result<std::vector<std::uint8_t>> read_regular_file(const std::string& path) {
  auto fd = open_regular_for_reading(path);
  if (!fd.ok()) return fd.error();
  return read_to_end(fd->get());
}

status write_all(int fd, std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return last_os_error();
    }
    // A write that makes no progress ends as EIO, or the loop could spin forever.
    if (n == 0) return os_error(EIO);
    done += static_cast<std::size_t>(n);
  }
  return {};
}

}  // namespace zendrel_core
