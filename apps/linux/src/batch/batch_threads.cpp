/*
 * Runs each piece of work on its own thread and keeps a Worker for it until that thread is joined.
 * A thread ends by taking m_mutex to set finished and wake waiters, so joins are done with the
 * mutex released: joining under it would deadlock with a thread still on its way out.
 */
#include "batch/batch_threads.h"

#include <vector>

namespace zendrel::app {

BatchThreads::~BatchThreads() {
  std::list<std::shared_ptr<Worker>> workers;
  {
    std::lock_guard lock(m_mutex);
    workers.swap(m_workers);
  }
  for (const auto& worker : workers)
    if (worker->thread.joinable()) worker->thread.join();
}

void BatchThreads::joinFinished() {
  std::vector<std::shared_ptr<Worker>> done;
  {
    std::lock_guard lock(m_mutex);
    for (auto it = m_workers.begin(); it != m_workers.end();) {
      if ((*it)->finished) {
        done.push_back(*it);
        it = m_workers.erase(it);
      } else {
        ++it;
      }
    }
  }
  for (const auto& worker : done)
    if (worker->thread.joinable()) worker->thread.join();
}

void BatchThreads::start(std::function<void()> work) {
  joinFinished();
  auto worker = std::make_shared<Worker>();
  // Held until the new thread is stored in its worker, so even work that ends at once can't be
  // marked finished, and then joined, before that.
  std::lock_guard lock(m_mutex);
  m_workers.push_back(worker);
  worker->thread = std::thread([this, worker, work = std::move(work)] {
    work();
    std::lock_guard done(m_mutex);
    worker->finished = true;
    m_changed.notify_all();
  });
}

bool BatchThreads::waitForAll(std::chrono::milliseconds bound) {
  std::unique_lock lock(m_mutex);
  // On a timeout the threads keep running and stay listed.
  const bool idle = m_changed.wait_for(lock, bound, [this] {
    for (const auto& worker : m_workers)
      if (!worker->finished) return false;
    return true;
  });
  lock.unlock();
  if (idle) joinFinished();
  return idle;
}

int BatchThreads::running() const {
  std::lock_guard lock(m_mutex);
  int count = 0;
  for (const auto& worker : m_workers)
    if (!worker->finished) ++count;
  return count;
}

}  // namespace zendrel::app
