/*
 * Runs closures on detached threads and keeps each one in a shared table until it ends or is
 * dropped. run() enters a task under the lock, then starts a thread for it or leaves it to its
 * lane's draining threads. execute() and the two ways of dropping a waiting task all end it
 * through endLocked(), which wakes every waiter. One mutex guards the table, the lanes and the
 * tasks' changing fields; work, cancel closures and whenIdle are called with it released.
 */
#include "seams/running_jobs.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zendrel::app {

struct RunningTask {
  std::function<void()> work;
  std::function<void()> cancel;
  std::shared_ptr<LaneState> lane;  // none: a thread of its own
  bool ended = false;
};

struct LaneState {
  int maxThreads = 1;
  RunningJobs::OnQuit onQuit = RunningJobs::OnQuit::drop;
  // A task leaves this queue when a thread takes it, so being found here is the proof that its
  // work has not begun.
  std::deque<std::shared_ptr<RunningTask>> waiting;
  // Counts draining threads, including one that is between two tasks.
  int active = 0;
};

// Shared with the threads and the Task handles, so that a thread still unwinding after the registry is gone (the
// process exits) touches nothing freed.
struct RunningJobsState {
  mutable std::mutex lock;
  mutable std::condition_variable changed;
  std::unordered_map<const RunningTask*, std::shared_ptr<RunningTask>> tasks;
  bool shuttingDown = false;
  // Set in the constructor before any thread exists and not changed later, so execute() may read
  // it without the lock.
  std::function<void()> whenIdle;

  // Marks `task` ended; under the lock.
  void endLocked(const std::shared_ptr<RunningTask>& task) {
    task->ended = true;
    task->cancel = nullptr;
    tasks.erase(task.get());
    changed.notify_all();
  }
};

namespace {

// Runs one task's work on the calling thread, then lets what it holds go before the task counts as ended.
void execute(const std::shared_ptr<RunningJobsState>& state, const std::shared_ptr<RunningTask>& task) {
  std::function<void()> work;
  {
    std::lock_guard guard(state->lock);
    work = std::move(task->work);
  }
  if (work) work();
  // Must come before endLocked(): a waiter may wake at once and rely on the captures being gone.
  work = nullptr;
  std::function<void()> cancel;
  bool idle = false;
  {
    std::lock_guard guard(state->lock);
    // Taken out so that its captures are destroyed after the lock is released; a destructor that
    // called back into the registry would otherwise deadlock.
    cancel = std::move(task->cancel);
    state->endLocked(task);
    idle = state->tasks.empty();
  }
  cancel = nullptr;
  if (idle && state->whenIdle) state->whenIdle();
}

// A lane's thread: takes waiting tasks in order until none is left.
void drainLane(const std::shared_ptr<RunningJobsState>& state, const std::shared_ptr<LaneState>& lane) {
  for (;;) {
    std::shared_ptr<RunningTask> next;
    {
      std::lock_guard guard(state->lock);
      if (lane->waiting.empty()) {
        // Shares one locked section with the empty check. Otherwise run() could queue a task while
        // still counting this thread, start no other, and leave the task stranded.
        --lane->active;
        return;
      }
      next = std::move(lane->waiting.front());
      lane->waiting.pop_front();
    }
    execute(state, next);
  }
}

}  // namespace

void RunningJobs::Task::cancel() const {
  if (!m_task) return;
  std::function<void()> cancel;
  std::function<void()> dropped;
  {
    std::lock_guard guard(m_owner->lock);
    if (m_task->ended) return;
    // Leaves null behind, so neither a second cancel nor quitting calls it again. For a task still
    // waiting it is discarded uncalled.
    cancel = std::exchange(m_task->cancel, nullptr);
    if (m_task->lane) {
      auto& waiting = m_task->lane->waiting;
      if (const auto at = std::find(waiting.begin(), waiting.end(), m_task); at != waiting.end()) {
        waiting.erase(at);
        dropped = std::move(m_task->work);
        m_owner->endLocked(m_task);
        return;
      }
    }
  }
  if (cancel) cancel();
}

bool RunningJobs::Task::isFinished() const {
  if (!m_task) return true;
  std::lock_guard guard(m_owner->lock);
  return m_task->ended;
}

// Any task's end wakes this wait, so the predicate looks at this one again. Called from the task's
// own work it can only run out the bound.
bool RunningJobs::Task::wait(std::chrono::milliseconds bound) const {
  if (!m_task) return true;
  std::unique_lock guard(m_owner->lock);
  return m_owner->changed.wait_for(guard, bound, [this] { return m_task->ended; });
}

RunningJobs::RunningJobs(std::function<void()> whenIdle) : m_state(std::make_shared<RunningJobsState>()) {
  m_state->whenIdle = std::move(whenIdle);
}

RunningJobs::~RunningJobs() = default;

RunningJobs::Lane RunningJobs::lane(int maxThreads, OnQuit onQuit) {
  auto state = std::make_shared<LaneState>();
  // With a bound of 0, run() would never start a thread and the lane's tasks would wait forever.
  state->maxThreads = std::max(1, maxThreads);
  state->onQuit = onQuit;
  return Lane(std::move(state));
}

RunningJobs::Task RunningJobs::run(std::function<void()> work, std::function<void()> cancel) {
  return run(Lane(), std::move(work), std::move(cancel));
}

RunningJobs::Task RunningJobs::run(const Lane& lane, std::function<void()> work, std::function<void()> cancel) {
  auto task = std::make_shared<RunningTask>();
  task->lane = lane.m_state;
  bool startLaneThread = false;
  {
    std::lock_guard guard(m_state->lock);
    // Checked in the same locked section that enters the task, so quitting either finds it in the
    // table or it is refused.
    if (m_state->shuttingDown) {
      // Refused: the work and what it holds go here, unrun.
      task.reset();
    } else {
      task->work = std::move(work);
      task->cancel = std::move(cancel);
      m_state->tasks.emplace(task.get(), task);
      if (task->lane) {
        task->lane->waiting.push_back(task);
        // With a bound of 2, the first two tasks raise active to 1 and 2 and start threads; a
        // third finds 2 < 2 false and waits for one of them.
        if (task->lane->active < task->lane->maxThreads) {
          ++task->lane->active;
          startLaneThread = true;
        }
      }
    }
  }
  if (!task) return Task();
  if (!task->lane)
    std::thread([state = m_state, task] { execute(state, task); }).detach();
  else if (startLaneThread)
    std::thread([state = m_state, lane = task->lane] { drainLane(state, lane); }).detach();
  return Task(m_state, task);
}

bool RunningJobs::cancelAllAndWait(std::chrono::milliseconds timeout, const std::function<bool()>& giveUp) {
  // Fixed before the cancels run, so the time they take counts against the timeout.
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  std::vector<std::function<void()>> cancels;
  std::vector<std::function<void()>> dropped;
  {
    std::lock_guard guard(m_state->lock);
    m_state->shuttingDown = true;
    std::vector<std::shared_ptr<RunningTask>> leaving;
    for (auto& [key, task] : m_state->tasks) {
      if (task->cancel) cancels.push_back(std::exchange(task->cancel, nullptr));
      if (task->lane && task->lane->onQuit == OnQuit::drop) {
        auto& waiting = task->lane->waiting;
        if (const auto at = std::find(waiting.begin(), waiting.end(), task); at != waiting.end()) {
          waiting.erase(at);
          dropped.push_back(std::move(task->work));
          // Ended only after the loop, because endLocked() erases from the table being walked.
          leaving.push_back(task);
        }
      }
    }
    for (const auto& task : leaving) m_state->endLocked(task);
  }
  // Outside the lock: a cancel may take locks of its own that a finishing task holds, and dropped work may post or
  // release what it captured.
  for (const auto& cancel : cancels) cancel();
  dropped.clear();

  std::unique_lock guard(m_state->lock);
  const auto none = [this] { return m_state->tasks.empty(); };
  if (!giveUp) return m_state->changed.wait_until(guard, deadline, none);
  // Nothing notifies a change of `giveUp`: it is looked at between short waits.
  constexpr std::chrono::milliseconds kLook{20};
  while (!none()) {
    const auto now = std::chrono::steady_clock::now();
    // giveUp runs with the lock held, so it must not call back into the registry. A 50 ms timeout
    // has it asked at about 0, 20 and 40 ms.
    if (now >= deadline || giveUp()) return false;
    m_state->changed.wait_until(guard, std::min(deadline, now + kLook), none);
  }
  return true;
}

bool RunningJobs::waitForAll(std::chrono::milliseconds timeout) const {
  std::unique_lock guard(m_state->lock);
  return m_state->changed.wait_for(guard, timeout, [this] { return m_state->tasks.empty(); });
}

int RunningJobs::count() const {
  std::lock_guard guard(m_state->lock);
  return static_cast<int>(m_state->tasks.size());
}

bool RunningJobs::shuttingDown() const {
  std::lock_guard guard(m_state->lock);
  return m_state->shuttingDown;
}

}  // namespace zendrel::app
