#pragma once
// The cancellation handles of engine batches that may still be running, by batch generation, and the generations
// for which a cancel was asked. A cancel that comes before its batch registered the handle still stops the batch:
// adopt() cancels a handle of an already cancelled generation at once. Handles are cancelled outside the lock.
// Callable from any thread.

#include <mutex>
#include <set>
#include <utility>
#include <vector>

#include "seams/engine_api.h"

namespace zendrel::app {

class JobHandleRegistry {
 public:
  // Drops the handles of older generations (their batches are over or abandoned), then registers `handle` under
  // `gen`, or cancels it at once when `gen` was cancelled already.
  void adopt(const JobHandleRef& handle, int gen);
  // Marks `gen` cancelled and cancels its registered handles, which leave the registry.
  void cancel(int gen);
  // Cancels every registered handle, whatever its generation (quitting).
  void cancelAll();

  [[nodiscard]] int handleCount() const;
  [[nodiscard]] bool isCancelled(int gen) const;

 private:
  mutable std::mutex m_lock;
  std::vector<std::pair<int, JobHandleRef>> m_handles;
  std::set<int> m_cancelledGenerations;
};

}  // namespace zendrel::app
