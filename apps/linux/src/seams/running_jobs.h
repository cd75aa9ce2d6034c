#pragma once
// Work that runs on threads of its own (engine batches, temporary-folder routes, watched-file jobs) registers here so
// that quitting and relaunching can stop it: the program cancels every registered job and waits, for a bounded
// time, until each one has ended before statics are destroyed and the process exits. One instance per process,
// made by the composition root and passed by reference.
//
// Use: on the UI thread, before starting the thread,
//     auto ticket = jobs.add([handle] { handle->cancel(); });
//     std::thread([ticket = std::move(ticket), ...]() mutable { ...; })   // the ticket ends with the thread
// The ticket must be the thread body's outermost object (captured by the body, or declared first in it) so that it
// is released after everything else the thread touches; releasing it marks the job as ended. A job added after
// shutdown began is cancelled at once, so a batch that starts late never runs.

#include <QMutex>
#include <QWaitCondition>

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace zendrel::app {

struct RunningJobsState;

class RunningJobs {
 public:
  class Ticket {
   public:
    Ticket() = default;
    Ticket(Ticket&& other) noexcept;
    Ticket& operator=(Ticket&& other) noexcept;
    Ticket(const Ticket&) = delete;
    Ticket& operator=(const Ticket&) = delete;
    ~Ticket();

    // Marks the job as ended now (the destructor does it otherwise). Safe from any thread.
    void finish();
    [[nodiscard]] bool active() const { return m_owner != nullptr; }

   private:
    friend class RunningJobs;
    Ticket(std::shared_ptr<RunningJobsState> owner, std::uint64_t id);

    std::shared_ptr<RunningJobsState> m_owner;
    std::uint64_t m_id = 0;
  };

  RunningJobs();
  ~RunningJobs();
  RunningJobs(const RunningJobs&) = delete;
  RunningJobs& operator=(const RunningJobs&) = delete;

  // `cancel` asks the job to stop; it must be quick and safe to call from the UI thread while the job runs (for an
  // engine batch: cancel its job handle). It is called at most once.
  [[nodiscard]] Ticket add(std::function<void()> cancel);

  // Cancels every running job and waits until all have ended or `timeout` has passed. Returns true when none is
  // left. From then on new jobs are cancelled as they are added.
  bool cancelAllAndWait(std::chrono::milliseconds timeout);

  [[nodiscard]] int count() const;
  [[nodiscard]] bool shuttingDown() const;

 private:
  std::shared_ptr<RunningJobsState> m_state;
};

}  // namespace zendrel::app
