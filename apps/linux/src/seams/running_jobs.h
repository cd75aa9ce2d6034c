#pragma once
// The one way work leaves the UI thread: engine batches, the batch routes' file loops, Trash copies, folder walks,
// history writes and watched-file jobs all run here, so that quitting can cancel every one of them and wait for it.
// One instance per process, made by the composition root and passed by reference.
//
// Rules a reader might get wrong:
// - A task gets a thread of its own at once: an engine batch blocks its thread for its whole run, so a shared pool
//   (Qt's global one above all) would let one batch hold up another. A Lane bounds how many tasks of one kind run
//   together (watched-file jobs, history writes); its further tasks wait in the order they came.
// - `cancel` asks a running task to stop early (for an engine batch: cancel its job handle). It must be quick and
//   callable from the UI thread while the task runs, and it is called at most once: by Task::cancel() or when
//   quitting. A task that was cancelled still runs to its end; it only ends sooner.
// - Quitting (cancelAllAndWait) cancels every task, drops the waiting tasks of lanes that drop on quit (their work
//   is destroyed unrun, which releases what it holds), and waits, bounded, for the others. Work handed over after
//   that is refused: run() returns an invalid Task and the work is destroyed unrun.
// - What a task's work holds is destroyed on the task's thread before the task counts as ended, so whatever the
//   work captured is gone when a waiter learns that it ended.
// - `whenIdle` runs on the thread of the task whose end left no task running or waiting, after that task counts as
//   ended: the moment the memory every task freed can go back to the system (platform/memory/freed_memory.h). A task
//   handed over meanwhile runs beside it.

#include <chrono>
#include <functional>
#include <memory>

namespace zendrel::app {

struct RunningJobsState;
struct RunningTask;
struct LaneState;

class RunningJobs {
 public:
  // What happens to a lane's waiting tasks when the program quits.
  enum class OnQuit {
    drop,    // they never start (watched files not yet begun)
    finish,  // they still run (a history write must not be lost)
  };

  // A bound on how many tasks of one kind run at once. Copies name the same lane.
  class Lane {
   public:
    Lane() = default;

   private:
    friend class RunningJobs;
    explicit Lane(std::shared_ptr<LaneState> state) : m_state(std::move(state)) {}
    std::shared_ptr<LaneState> m_state;
  };

  // The caller's handle on one task. Copies name the same task; dropping every handle changes nothing.
  class Task {
   public:
    Task() = default;

    // False when the work was refused (handed over while quitting).
    [[nodiscard]] bool valid() const { return m_task != nullptr; }
    // Calls the task's cancel, unless it already ended or was cancelled; a task still waiting in its lane is
    // dropped instead (its work destroyed unrun, on the calling thread). Any thread.
    void cancel() const;
    [[nodiscard]] bool isFinished() const;
    // Waits until the task has ended; false when it still runs (or waits) after `bound`.
    bool wait(std::chrono::milliseconds bound) const;

   private:
    friend class RunningJobs;
    Task(std::shared_ptr<RunningJobsState> owner, std::shared_ptr<RunningTask> task)
        : m_owner(std::move(owner)), m_task(std::move(task)) {}
    std::shared_ptr<RunningJobsState> m_owner;
    std::shared_ptr<RunningTask> m_task;
  };

  explicit RunningJobs(std::function<void()> whenIdle = {});
  ~RunningJobs();
  RunningJobs(const RunningJobs&) = delete;
  RunningJobs& operator=(const RunningJobs&) = delete;

  // A lane running at most `maxThreads` (at least 1) of its tasks at a time.
  [[nodiscard]] Lane lane(int maxThreads, OnQuit onQuit);

  // Starts `work` on a thread of its own.
  Task run(std::function<void()> work, std::function<void()> cancel = {});
  // Queues `work` on `lane`; it starts when the lane has room.
  Task run(const Lane& lane, std::function<void()> work, std::function<void()> cancel = {});

  // Cancels every task, drops what waits in lanes that drop on quit, and waits until every other task has ended,
  // `timeout` has passed or `giveUp` (asked every few milliseconds) says to wait no longer. True when none is left.
  // From then on every run() is refused.
  bool cancelAllAndWait(std::chrono::milliseconds timeout, const std::function<bool()>& giveUp = {});
  // Waits (without cancelling anything) until no task is left or `timeout` has passed; true when none is left.
  bool waitForAll(std::chrono::milliseconds timeout) const;

  // Tasks running or waiting.
  [[nodiscard]] int count() const;
  [[nodiscard]] bool shuttingDown() const;

 private:
  std::shared_ptr<RunningJobsState> m_state;
};

}  // namespace zendrel::app
