#pragma once
// Sequencing threads in tests without sleeping: a Gate holds threads until the test opens it, a Count is raised by
// threads and waited on by the test. A test learns that work has started, or is waiting, from these, never from a
// pause long enough on an idle machine.
//
// Every wait has a ceiling, generous because a busy machine can be many times slower than an idle one: a wait that
// reaches it means the awaited state never came, and the test fails instead of hanging the run. A state that comes
// ends the wait at once, so the ceiling costs nothing when the test passes.

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace zendrel_test {

inline constexpr std::chrono::milliseconds kPatience{60'000};
// The same for waits counted in milliseconds (QTest::qWaitFor, QSignalSpy::wait).
inline constexpr int kPatienceMs = static_cast<int>(kPatience.count());

class Gate {
 public:
  void open() {
    {
      std::lock_guard lock(m_mutex);
      m_open = true;
    }
    m_changed.notify_all();
  }
  [[nodiscard]] bool isOpen() const {
    std::lock_guard lock(m_mutex);
    return m_open;
  }
  // Waits until the gate is open; false when it was still shut after `ceiling`.
  bool wait(std::chrono::milliseconds ceiling = kPatience) const {
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, ceiling, [this] { return m_open; });
  }

 private:
  mutable std::mutex m_mutex;
  mutable std::condition_variable m_changed;
  bool m_open = false;
};

class Count {
 public:
  void add(int n = 1) {
    {
      std::lock_guard lock(m_mutex);
      m_value += n;
    }
    m_changed.notify_all();
  }
  [[nodiscard]] int value() const {
    std::lock_guard lock(m_mutex);
    return m_value;
  }
  // Waits until the count is at least `n`; false when it was still below after `ceiling`.
  bool reaches(int n, std::chrono::milliseconds ceiling = kPatience) const {
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, ceiling, [this, n] { return m_value >= n; });
  }

 private:
  mutable std::mutex m_mutex;
  mutable std::condition_variable m_changed;
  int m_value = 0;
};

}  // namespace zendrel_test
