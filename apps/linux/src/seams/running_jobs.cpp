#include "seams/running_jobs.h"

#include <QDeadlineTimer>
#include <QMutexLocker>

#include <utility>
#include <vector>

namespace zendrel::app {

// Shared with the tickets, so a ticket that outlives the registry (a thread still unwinding at exit) stays valid.
struct RunningJobsState {
  mutable QMutex mutex;
  QWaitCondition ended;
  std::map<std::uint64_t, std::function<void()>> jobs;
  std::uint64_t nextId = 1;
  bool shuttingDown = false;

  void remove(std::uint64_t id) {
    QMutexLocker lock(&mutex);
    if (jobs.erase(id) > 0 && jobs.empty()) ended.wakeAll();
  }
};

RunningJobs::Ticket::Ticket(std::shared_ptr<RunningJobsState> owner, std::uint64_t id)
    : m_owner(std::move(owner)), m_id(id) {}

RunningJobs::Ticket::Ticket(Ticket&& other) noexcept
    : m_owner(std::exchange(other.m_owner, nullptr)), m_id(std::exchange(other.m_id, 0)) {}

RunningJobs::Ticket& RunningJobs::Ticket::operator=(Ticket&& other) noexcept {
  if (this != &other) {
    finish();
    m_owner = std::exchange(other.m_owner, nullptr);
    m_id = std::exchange(other.m_id, 0);
  }
  return *this;
}

RunningJobs::Ticket::~Ticket() { finish(); }

void RunningJobs::Ticket::finish() {
  if (!m_owner) return;
  m_owner->remove(m_id);
  m_owner.reset();
  m_id = 0;
}

RunningJobs::RunningJobs() : m_state(std::make_shared<RunningJobsState>()) {}

RunningJobs::~RunningJobs() = default;

RunningJobs::Ticket RunningJobs::add(std::function<void()> cancel) {
  std::uint64_t id = 0;
  bool cancelNow = false;
  {
    QMutexLocker lock(&m_state->mutex);
    id = m_state->nextId++;
    cancelNow = m_state->shuttingDown;
    m_state->jobs.emplace(id, cancelNow ? std::function<void()>() : cancel);
  }
  if (cancelNow && cancel) cancel();
  return Ticket(m_state, id);
}

bool RunningJobs::cancelAllAndWait(std::chrono::milliseconds timeout) {
  QDeadlineTimer deadline(timeout);
  std::vector<std::function<void()>> cancels;
  {
    QMutexLocker lock(&m_state->mutex);
    m_state->shuttingDown = true;
    for (auto& [id, cancel] : m_state->jobs) {
      if (cancel) cancels.push_back(std::exchange(cancel, nullptr));
    }
  }
  // Outside the lock: a cancel function may take locks of its own that a finishing job holds.
  for (const auto& cancel : cancels) cancel();

  QMutexLocker lock(&m_state->mutex);
  while (!m_state->jobs.empty()) {
    if (!m_state->ended.wait(&m_state->mutex, deadline)) break;
  }
  return m_state->jobs.empty();
}

int RunningJobs::count() const {
  QMutexLocker lock(&m_state->mutex);
  return static_cast<int>(m_state->jobs.size());
}

bool RunningJobs::shuttingDown() const {
  QMutexLocker lock(&m_state->mutex);
  return m_state->shuttingDown;
}

}  // namespace zendrel::app
