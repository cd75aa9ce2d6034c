/*
 * Runs queued jobs on threads that start on demand and stay until destruction. submit() queues
 * under the mutex, then starts a thread or wakes an idle one. work() is each thread's loop, which
 * holds the mutex except while a job runs.
 */
#include "watch/watch_job_runner.h"

#include <algorithm>

namespace zendrel::app {

WatchJobRunner::WatchJobRunner(int maxThreads) : m_maxThreads(std::max(1, maxThreads)) {}

WatchJobRunner::~WatchJobRunner() {
  {
    std::lock_guard lock(m_mutex);
    m_stopping = true;
    m_pending.clear();
    for (const JobHandleRef& handle : m_running) handle->cancel();
  }
  m_wake.notify_all();
  // Joined without the mutex, which work() must take again before it can return.
  for (std::thread& thread : m_threads) thread.join();
}

int WatchJobRunner::defaultThreads() {
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  // An unknown core count is reported as 0 and gives 1 thread; 6 cores give 3, 16 give 4.
  return std::clamp(cores / 2, 1, 4);
}

void WatchJobRunner::submit(JobHandleRef handle, std::function<void()> job) {
  std::lock_guard lock(m_mutex);
  if (m_stopping) return;
  m_pending.push_back(Job{std::move(handle), std::move(job)});
  if (m_idle == 0 && static_cast<int>(m_threads.size()) < m_maxThreads)
    m_threads.emplace_back([this] { work(); });
  else
    m_wake.notify_one();
}

void WatchJobRunner::work() {
  std::unique_lock lock(m_mutex);
  for (;;) {
    ++m_idle;
    m_wake.wait(lock, [this] { return m_stopping || !m_pending.empty(); });
    --m_idle;
    if (m_stopping) return;
    Job job = std::move(m_pending.front());
    m_pending.pop_front();
    // Listed before the mutex is released, so the destructor finds a job either pending or
    // running.
    m_running.push_back(job.handle);
    lock.unlock();
    job.run();
    job.run = nullptr;  // whatever the job holds goes before the runner counts it as ended
    lock.lock();
    std::erase(m_running, job.handle);
  }
}

}  // namespace zendrel::app
