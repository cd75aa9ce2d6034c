#pragma once
// The threads that run watched files' engine jobs. Each job blocks its thread for the whole engine batch, so jobs
// run on threads of their own (never Qt's global pool), a few at a time: a folder that receives ten thousand files
// at once queues ten thousand jobs, not ten thousand threads. Jobs run in the order they were handed over.
//
// Destroying the runner drops the jobs not yet started, cancels the running ones through their handles and waits
// for their threads. (Quitting cancels them earlier, through the process's running-jobs registry.)

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "seams/engine_api.h"

namespace zendrel::app {

class WatchJobRunner {
 public:
  explicit WatchJobRunner(int maxThreads);
  ~WatchJobRunner();
  WatchJobRunner(const WatchJobRunner&) = delete;
  WatchJobRunner& operator=(const WatchJobRunner&) = delete;

  // `job` runs on a runner thread; `handle` is its engine batch's handle, cancelled when the runner goes.
  void submit(JobHandleRef handle, std::function<void()> job);

  // The default number of threads: half the cores, at least 1 and at most 4.
  [[nodiscard]] static int defaultThreads();

 private:
  void work();

  struct Job {
    JobHandleRef handle;
    std::function<void()> run;
  };

  const int m_maxThreads;
  std::mutex m_mutex;
  std::condition_variable m_wake;
  std::deque<Job> m_pending;
  std::vector<JobHandleRef> m_running;
  std::vector<std::thread> m_threads;
  int m_idle = 0;
  bool m_stopping = false;
};

}  // namespace zendrel::app
