#pragma once
// A cap on the size of any file this process writes (RLIMIT_FSIZE), for tests that need one write to fail where
// others succeed, whoever runs them: the cap holds for root too, where file permissions do not. A write past it
// fails with EFBIG instead of raising SIGXFSZ, which is ignored while the cap stands. Process-wide: hold it only while
// the writes it is meant for are made.

#include <sys/resource.h>

#include <csignal>

namespace zendrel::app::testing {

// Sets the cap for the calling process (or, called in a child before it starts a program, for that program).
inline bool capFileSize(rlim_t bytes) {
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  if (::getrlimit(RLIMIT_FSIZE, &limit) != 0) return false;
  limit.rlim_cur = bytes;
  return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

class ScopedFileSizeLimit {
 public:
  explicit ScopedFileSizeLimit(rlim_t bytes) {
    m_armed = ::getrlimit(RLIMIT_FSIZE, &m_before) == 0;
    m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    if (m_armed) m_armed = capFileSize(bytes);
  }
  ScopedFileSizeLimit(const ScopedFileSizeLimit&) = delete;
  ScopedFileSizeLimit& operator=(const ScopedFileSizeLimit&) = delete;
  ~ScopedFileSizeLimit() {
    if (m_armed) ::setrlimit(RLIMIT_FSIZE, &m_before);
    std::signal(SIGXFSZ, m_previousHandler);
  }
  [[nodiscard]] bool armed() const { return m_armed; }

 private:
  rlimit m_before{};
  void (*m_previousHandler)(int) = SIG_DFL;
  bool m_armed = false;
};

}  // namespace zendrel::app::testing
