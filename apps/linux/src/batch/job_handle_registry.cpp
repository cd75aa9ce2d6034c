/*
 * Keeps handles and cancelled generations under one mutex, so adopt() and cancel() may come in
 * either order: whichever is second sees what the first left and cancels the handle.
 */
#include "batch/job_handle_registry.h"

#include <algorithm>

namespace zendrel::app {

void JobHandleRegistry::adopt(const JobHandleRef& handle, int gen) {
  {
    std::lock_guard lock(m_lock);
    // Older handles are dropped without being cancelled: adopting for generation 3 forgets 1 and 2
    // but keeps 4.
    std::erase_if(m_handles, [gen](const auto& pair) { return pair.first < gen; });
    if (!m_cancelledGenerations.contains(gen)) {
      m_handles.emplace_back(gen, handle);
      return;
    }
  }
  handle->cancel();
}

void JobHandleRegistry::cancel(int gen) {
  // Handles are copied out first; one that called back into the registry while being cancelled
  // would deadlock on the held, non-recursive mutex.
  std::vector<JobHandleRef> taken;
  {
    std::lock_guard lock(m_lock);
    m_cancelledGenerations.insert(gen);
    for (const auto& [handleGen, handle] : m_handles)
      if (handleGen == gen) taken.push_back(handle);
    std::erase_if(m_handles, [gen](const auto& pair) { return pair.first == gen; });
  }
  for (const JobHandleRef& handle : taken) handle->cancel();
}

void JobHandleRegistry::cancelAll() {
  std::vector<std::pair<int, JobHandleRef>> taken;
  {
    std::lock_guard lock(m_lock);
    taken.swap(m_handles);
    for (const auto& pair : taken) m_cancelledGenerations.insert(pair.first);
  }
  for (const auto& pair : taken) pair.second->cancel();
}

int JobHandleRegistry::handleCount() const {
  std::lock_guard lock(m_lock);
  return static_cast<int>(m_handles.size());
}

bool JobHandleRegistry::isCancelled(int gen) const {
  std::lock_guard lock(m_lock);
  return m_cancelledGenerations.contains(gen);
}

}  // namespace zendrel::app
