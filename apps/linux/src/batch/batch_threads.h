#pragma once
// The threads that background work of batches runs on: one thread per engine batch (a batch blocks its thread for
// its whole run, so never a shared pool). Finished threads are joined when the next one starts and at the end.
//
// Waiting: waitForAll() waits at most the given time (quitting cancels first, then waits bounded). The destructor
// joins every thread without a bound, so whatever a thread uses must outlive this object; cancel the work first.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

namespace zendrel::app {

class BatchThreads {
 public:
  BatchThreads() = default;
  BatchThreads(const BatchThreads&) = delete;
  BatchThreads& operator=(const BatchThreads&) = delete;
  ~BatchThreads();

  void start(std::function<void()> work);
  // True when no thread is running any more.
  bool waitForAll(std::chrono::milliseconds bound);
  [[nodiscard]] int running() const;

 private:
  struct Worker {
    std::thread thread;
    bool finished = false;
  };

  void joinFinished();

  mutable std::mutex m_mutex;
  std::condition_variable m_changed;
  std::list<std::shared_ptr<Worker>> m_workers;
};

}  // namespace zendrel::app
