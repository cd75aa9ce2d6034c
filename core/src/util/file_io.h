#pragma once
// File descriptors and whole-file I/O shared by the engine's readers and writers.

#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "util/result.h"

namespace zendrel_core {

// Owns a file descriptor and closes it.
class UniqueFd {
 public:
  UniqueFd() = default;
  explicit UniqueFd(int fd) noexcept : m_fd(fd) {}
  ~UniqueFd();
  UniqueFd(UniqueFd&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
  UniqueFd& operator=(UniqueFd&& other) noexcept;
  UniqueFd(const UniqueFd&) = delete;
  UniqueFd& operator=(const UniqueFd&) = delete;

  [[nodiscard]] int get() const noexcept { return m_fd; }
  [[nodiscard]] bool valid() const noexcept { return m_fd >= 0; }
  [[nodiscard]] int release() noexcept { return std::exchange(m_fd, -1); }

 private:
  int m_fd = -1;
};

// Opens a regular file for reading. Never blocks and never opens anything else: the type is checked before
// opening (opening a device runs its driver; a socket cannot be opened) and again after (a file swapped in
// between). A folder is EISDIR; a FIFO, device or socket is "not a regular file".
[[nodiscard]] result<UniqueFd> open_regular_for_reading(const std::string& path);

// Everything from fd to its end; running out of memory is ENOMEM, never an exception.
[[nodiscard]] result<std::vector<std::uint8_t>> read_to_end(int fd);

// open_regular_for_reading, then read_to_end.
[[nodiscard]] result<std::vector<std::uint8_t>> read_regular_file(const std::string& path);

// Writes every byte, retrying short writes and interruptions.
[[nodiscard]] status write_all(int fd, std::span<const std::uint8_t> bytes);

}  // namespace zendrel_core
