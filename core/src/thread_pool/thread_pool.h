#pragma once
// Our own small work pool. A private pool starts its workers lazily, up to its budget, and joins them when it
// is destroyed; the shared pool is created on first use with one worker per hardware thread. Work submitted
// from one of a pool's own workers runs on that same pool, and a worker that waits for nested work helps run
// it, so a pool of one worker never deadlocks. The first exception thrown by a task reaches the caller.

#include <cstddef>
#include <functional>
#include <memory>

namespace zendrel_core::thread_pool {

// The largest number of workers a private pool may have.
inline constexpr std::size_t MAX_WORKERS = 65535;

class ThreadPool {
 public:
  explicit ThreadPool(std::size_t workers);
  ~ThreadPool();  // waits for the queued work, then joins every worker
  ThreadPool(const ThreadPool&) = delete;
  ThreadPool& operator=(const ThreadPool&) = delete;

  // A private pool of min(max(budget, 1), MAX_WORKERS) workers whose first worker could be started, or nullptr
  // when no thread can be started (the caller then runs on the shared pool).
  [[nodiscard]] static std::unique_ptr<ThreadPool> make_private(std::size_t budget);

  // The process-wide pool, created on first use.
  [[nodiscard]] static ThreadPool& shared();
  // The pool whose worker is the calling thread, or nullptr when called from outside every pool.
  [[nodiscard]] static ThreadPool* current() noexcept;
  // current() when on a worker, else shared(): where nested parallel work belongs.
  [[nodiscard]] static ThreadPool& current_or_shared();

  [[nodiscard]] std::size_t size() const noexcept;
  // How many workers have been started so far (never more than size()).
  [[nodiscard]] std::size_t started() const noexcept;

  // Runs body(i) for every i in [0, count) on this pool's workers and returns when all are done. The calling
  // thread helps only when it is one of this pool's workers (outside callers just wait). Rethrows the first
  // exception any body threw, after the others have finished; indices not yet started when it was thrown are
  // skipped. When this pool has no worker and none can be started, the work runs on the shared pool instead;
  // std::system_error is thrown only when the shared pool cannot start one either.
  void parallel_for(std::size_t count, const std::function<void(std::size_t)>& body);

 private:
  struct State;
  std::unique_ptr<State> m_state;
};

}  // namespace zendrel_core::thread_pool
