// zendrel-probe detect FILE: prints the format's display name.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "format/format.h"
#include "probe.h"
#include "util/result.h"

namespace zendrel_probe {
namespace {

// The whole content of a regular file. A FIFO or device in its place is refused without blocking, and a folder
// is an error rather than an empty buffer.
zendrel_core::result<std::vector<std::uint8_t>> read_regular(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return zendrel_core::with_context("could not read", zendrel_core::last_os_error());
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    const zendrel_core::Error error = zendrel_core::last_os_error();
    ::close(fd);
    return zendrel_core::with_context("could not read", error);
  }
  if (!S_ISREG(info.st_mode)) {
    ::close(fd);
    if (S_ISDIR(info.st_mode)) return zendrel_core::with_context("could not read", zendrel_core::os_error(EISDIR));
    return zendrel_core::make_error("could not read: not a regular file");
  }
  std::vector<std::uint8_t> bytes;
  std::uint8_t chunk[65536];
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      const zendrel_core::Error error = zendrel_core::last_os_error();
      ::close(fd);
      return zendrel_core::with_context("could not read", error);
    }
    if (n == 0) break;
    bytes.insert(bytes.end(), chunk, chunk + n);
  }
  ::close(fd);
  return bytes;
}

int detect_command(const std::vector<std::string>& args) {
  if (args.size() != 1) {
    std::cerr << "usage: zendrel-probe detect FILE\n";
    return 2;
  }
  const auto bytes = read_regular(args[0]);
  if (!bytes.ok()) {
    std::cout << "{\"error\":" << json_string(bytes.error().text()) << "}\n";
    return 1;
  }
  std::cout << "{\"format\":"
            << json_string(std::string(zendrel_core::format::display_name(zendrel_core::format::detect(*bytes))))
            << "}\n";
  return 0;
}

ZENDREL_PROBE_COMMAND("detect", "FILE", detect_command);

}  // namespace
}  // namespace zendrel_probe
