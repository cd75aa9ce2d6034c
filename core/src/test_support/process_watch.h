#pragma once
// For tests of work that runs in helper processes (thread_pool/helper_process.h): a process watched from the
// moment it is known, so a test can tell that it has ended and been waited for, whatever process later takes its
// number.

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>

namespace zendrel_test {

class ProcessWatch {
 public:
  ProcessWatch() = default;
  explicit ProcessWatch(int pid)
      : m_folder(::open(("/proc/" + std::to_string(pid)).c_str(), O_DIRECTORY | O_RDONLY | O_CLOEXEC)) {}
  ~ProcessWatch() {
    if (m_folder >= 0) ::close(m_folder);
  }
  ProcessWatch(const ProcessWatch&) = delete;
  ProcessWatch& operator=(const ProcessWatch&) = delete;
  ProcessWatch& operator=(ProcessWatch&& other) noexcept {
    std::swap(m_folder, other.m_folder);
    return *this;
  }

  // Whether a process was being watched at all.
  [[nodiscard]] bool watching() const { return m_folder >= 0; }

  // True once the process has ended and been waited for: its /proc files then answer ESRCH.
  [[nodiscard]] bool gone() const {
    const int stat = ::openat(m_folder, "stat", O_RDONLY | O_CLOEXEC);
    if (stat < 0) return errno == ESRCH;
    char byte = 0;
    const bool ended = ::read(stat, &byte, 1) < 0 && errno == ESRCH;
    ::close(stat);
    return ended;
  }

 private:
  int m_folder = -1;
};

// True when this process has no child process at all, running or ended and not yet waited for: what a test sees
// once every helper it caused has been killed and waited for.
inline bool no_child_processes() {
  siginfo_t info{};
  return ::waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT) < 0 && errno == ECHILD;
}

}  // namespace zendrel_test
