/*
 * Collects calls from any thread in a locked queue and runs them in groups on the object's own
 * thread. The first post() into an idle object queues one event; that event reaches arrived(),
 * which either delivers or starts the timer for the rest of the interval. deliver() takes the
 * whole queue, runs it until the time budget is spent, and queues the next event if calls remain.
 * Only the queue and m_scheduled are shared between threads; the pacing state belongs to the
 * object's thread.
 */
#include "seams/grouped_delivery.h"

#include <QMetaObject>
#include <QThread>

#include <algorithm>
#include <iterator>
#include <utility>

namespace zendrel::app {

GroupedDelivery::GroupedDelivery(std::chrono::milliseconds interval, QObject* parent)
    : QObject(parent), m_interval(interval) {
  m_wait.setSingleShot(true);
  m_wait.setTimerType(Qt::PreciseTimer);
  connect(&m_wait, &QTimer::timeout, this, [this] { deliver(); });
}

void GroupedDelivery::post(Call call) {
  bool schedule = false;
  {
    std::lock_guard lock(m_lock);
    m_calls.push_back(std::move(call));
    // Only the post that turns the flag from false to true sends an event, so five quick posts
    // cause one event and not five.
    schedule = !std::exchange(m_scheduled, true);
  }
  if (schedule)
    QMetaObject::invokeMethod(
        this, [this] { arrived(); }, Qt::QueuedConnection);
}

bool GroupedDelivery::hasWaiting() const {
  std::lock_guard lock(m_lock);
  return m_scheduled;
}

void GroupedDelivery::deliverAtOnce() {
  if (QThread::currentThread() != thread()) {
    QMetaObject::invokeMethod(
        this, [this] { deliverAtOnce(); }, Qt::QueuedConnection);
    return;
  }
  // Without a running timer there is nothing to bring forward: either no call waits or its event
  // is already on the way, and arrived() will find pacing switched off.
  if (!std::exchange(m_paced, false) || !m_wait.isActive()) return;
  m_wait.stop();
  QMetaObject::invokeMethod(
      this, [this] { arrived(); }, Qt::QueuedConnection);
}

void GroupedDelivery::deliverWaiting() {
  m_paced = false;
  m_wait.stop();
  deliver();
}

void GroupedDelivery::arrived() {
  if (!m_paced || !m_lastGroup) {
    deliver();
    return;
  }
  const auto since = std::chrono::steady_clock::now() - *m_lastGroup;
  if (since >= m_interval) {
    deliver();
    return;
  }
  // With an interval of 16 ms and 5 ms gone, the wait is 11 ms. Rounding up keeps a fraction of a
  // millisecond from making the group early.
  m_wait.start(std::chrono::ceil<std::chrono::milliseconds>(m_interval - since));
}

void GroupedDelivery::deliver() {
  std::deque<Call> group;
  {
    std::lock_guard lock(m_lock);
    // The calls are taken out under the lock but run without it, so a call may itself post()
    // without a deadlock.
    group.swap(m_calls);
  }
  const auto start = std::chrono::steady_clock::now();
  // Half of 16 ms is 8 ms; an interval of 1 ms would halve to 0 in whole milliseconds, so the
  // budget is at least 1 ms.
  const auto budget = std::max<std::chrono::steady_clock::duration>(m_interval / 2, std::chrono::milliseconds(1));
  m_lastGroup = start;
  ++m_groups;
  emit groupStarting();
  while (!group.empty()) {
    Call call = std::move(group.front());
    group.pop_front();
    call();
    // Checked after the call, so each group with waiting calls runs at least one and a slow call
    // cannot stall the queue. Without pacing the whole group runs.
    if (m_paced && std::chrono::steady_clock::now() - start >= budget) break;
  }
  emit groupEnded();

  bool again = false;
  {
    std::lock_guard lock(m_lock);
    // What the budget left goes first next time, before anything posted meanwhile.
    if (!group.empty()) {
      std::move(m_calls.begin(), m_calls.end(), std::back_inserter(group));
      m_calls.swap(group);
    }
    // Decided under the lock post() takes: a call posted before this point is counted here, and
    // one posted after it finds the flag as set here, so none is left without an event.
    m_scheduled = !m_calls.empty();
    again = m_scheduled;
  }
  if (again)
    QMetaObject::invokeMethod(
        this, [this] { arrived(); }, Qt::QueuedConnection);
}

}  // namespace zendrel::app
