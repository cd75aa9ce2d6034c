#include "thread_pool/thread_pool.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace zendrel_core::thread_pool {

namespace {

// One parallel_for call: its indices are claimed one at a time by whichever thread runs them.
struct Job {
  std::size_t count = 0;
  const std::function<void(std::size_t)>* body = nullptr;
  // 0 for work submitted from outside the pool, one more than the submitting task's depth for nested work.
  std::size_t depth = 0;
  bool waiter_is_worker = false;
  // Guarded by the pool's mutex.
  std::size_t next = 0;
  std::size_t finished = 0;
  std::exception_ptr error;
  std::condition_variable done;  // an outside waiter sleeps here
};

thread_local ThreadPool* tl_pool = nullptr;
// The depth of the job whose index the current worker is running.
thread_local std::size_t tl_depth = 0;

}  // namespace

struct ThreadPool::State {
  explicit State(std::size_t workers) : size(workers) {}

  const std::size_t size;
  std::mutex mutex;
  // Idle workers wait for work here.
  std::condition_variable work;
  // Workers waiting for their nested job wait here: woken when a job finishes or new work arrives.
  std::condition_variable help;
  std::vector<std::shared_ptr<Job>> jobs;  // jobs with indices nobody has claimed yet
  std::vector<std::thread> threads;
  std::atomic<std::size_t> started{0};
  std::size_t idle = 0;
  bool stopping = false;

  // The deepest job at or below min_depth with an unclaimed index; the oldest among equals.
  std::shared_ptr<Job> pick(std::size_t min_depth) const {
    std::shared_ptr<Job> best;
    for (const std::shared_ptr<Job>& job : jobs) {
      if (job->depth >= min_depth && (!best || job->depth > best->depth)) best = job;
    }
    return best;
  }

  void drop(const std::shared_ptr<Job>& job) { std::erase(jobs, job); }

  // Claims the next index of job and runs it with the lock released. Called and returns with the lock held.
  void run_one(std::unique_lock<std::mutex>& lock, const std::shared_ptr<Job>& job) {
    const std::size_t index = job->next++;
    if (job->next == job->count) drop(job);
    lock.unlock();
    const std::size_t outer_depth = tl_depth;
    tl_depth = job->depth;
    std::exception_ptr error;
    try {
      (*job->body)(index);
    } catch (...) {
      error = std::current_exception();  // carried to the job's caller below
    }
    tl_depth = outer_depth;
    lock.lock();
    if (error && !job->error) {
      job->error = error;
      // Indices nobody has started yet are skipped: the caller learns of the failure as soon as the running
      // ones end.
      if (job->next < job->count) {
        job->finished += job->count - job->next;
        job->next = job->count;
        drop(job);
      }
    }
    if (++job->finished == job->count) {
      if (job->waiter_is_worker) {
        help.notify_all();
      } else {
        job->done.notify_all();
      }
    }
  }

  void worker_main(ThreadPool* pool) {
    tl_pool = pool;
    std::unique_lock lock(mutex);
    for (;;) {
      if (std::shared_ptr<Job> job = pick(0)) {
        run_one(lock, job);
        continue;
      }
      if (stopping) break;
      ++idle;
      work.wait(lock);
      --idle;
    }
  }

  // Starts one more worker; false when the system refuses a thread. Called with the lock held.
  bool spawn(ThreadPool* pool) {
    if (threads.size() >= size) return false;
    try {
      threads.emplace_back([this, pool] { worker_main(pool); });
    } catch (const std::system_error&) {
      return false;
    }
    started.store(threads.size(), std::memory_order_relaxed);
    return true;
  }
};

ThreadPool::ThreadPool(std::size_t workers) : m_state(std::make_unique<State>(std::max<std::size_t>(workers, 1))) {}

ThreadPool::~ThreadPool() {
  {
    std::lock_guard lock(m_state->mutex);
    m_state->stopping = true;
  }
  m_state->work.notify_all();
  for (std::thread& thread : m_state->threads) thread.join();
}

std::unique_ptr<ThreadPool> ThreadPool::make_private(std::size_t budget) {
  auto pool = std::make_unique<ThreadPool>(std::clamp<std::size_t>(budget, 1, MAX_WORKERS));
  std::lock_guard lock(pool->m_state->mutex);
  if (!pool->m_state->spawn(pool.get())) return nullptr;
  return pool;
}

ThreadPool& ThreadPool::shared() {
  // Kept for the life of the process and never destroyed, so that no exit-time destructor can wait on work
  // another thread still runs.
  static ThreadPool* const pool = new ThreadPool(std::max(1u, std::thread::hardware_concurrency()));
  return *pool;
}

ThreadPool* ThreadPool::current() noexcept { return tl_pool; }

ThreadPool& ThreadPool::current_or_shared() {
  ThreadPool* pool = current();
  return pool != nullptr ? *pool : shared();
}

std::size_t ThreadPool::size() const noexcept { return m_state->size; }

std::size_t ThreadPool::started() const noexcept { return m_state->started.load(std::memory_order_relaxed); }

void ThreadPool::parallel_for(std::size_t count, const std::function<void(std::size_t)>& body) {
  if (count == 0) return;
  State& state = *m_state;
  const bool on_worker = tl_pool == this;
  auto job = std::make_shared<Job>();
  job->count = count;
  job->body = &body;
  job->depth = on_worker ? tl_depth + 1 : 0;
  job->waiter_is_worker = on_worker;

  std::unique_lock lock(state.mutex);
  // Start workers only as far as the new indices would find none idle.
  std::size_t wanted = count > state.idle ? count - state.idle : 0;
  if (on_worker && wanted > 0) --wanted;
  while (wanted > 0 && state.spawn(this)) --wanted;
  if (state.threads.empty()) {
    lock.unlock();
    // A private pool that cannot start a single thread hands its work to the shared pool.
    ThreadPool& fallback = shared();
    if (&fallback != this) return fallback.parallel_for(count, body);
    throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again),
                            "could not start a worker thread");
  }
  state.jobs.push_back(job);
  if (count == 1) {
    state.work.notify_one();
  } else {
    state.work.notify_all();
  }
  state.help.notify_all();

  if (on_worker) {
    // Help with this job and with anything nested at least as deep (never with shallower work, which could be a
    // whole other file and would stack up frames without bound).
    while (job->finished < job->count) {
      if (std::shared_ptr<Job> next = state.pick(job->depth)) {
        state.run_one(lock, next);
        continue;
      }
      state.help.wait(lock);
    }
  } else {
    job->done.wait(lock, [&] { return job->finished == job->count; });
  }
  if (job->error) std::rethrow_exception(job->error);
}

}  // namespace zendrel_core::thread_pool
