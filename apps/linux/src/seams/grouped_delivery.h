#pragma once
// How the results of work off the UI thread come back to it: in groups. Workers post calls from any thread; the
// calls run on the thread this object lives on, in the order they were posted, the calls waiting at that moment
// together in one group, and groups follow each other at most once per interval (a frame). However fast the
// workers post, the event queue holds at most one event of this object, so key presses, repaints and D-Bus calls
// never wait behind a backlog of single results, and the window redraws once per group, not once per result.
//
// Rules a reader might get wrong:
// - The object must outlive every post() (a batch run outlives its tasks); calls still waiting when it is
//   destroyed are destroyed unrun.
// - The first call after a quiet interval runs at the next turn of the event loop; later ones wait for the
//   interval since the previous group began. A group stops after half an interval of work and leaves the rest,
//   still first in line, to the next one, so a backlog never holds the thread for long either.
// - Nothing is dropped here: the receiver decides what a late call still means. A receiver that shows nothing any
//   more (a cancelled batch, which only records what its running files wrote) asks for its calls at once, so that
//   quitting, which delivers what is posted and stops, loses none of them.

#include <QObject>
#include <QTimer>

#include <chrono>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>

namespace zendrel::app {

class GroupedDelivery final : public QObject {
  Q_OBJECT

 public:
  using Call = std::function<void()>;

  // A display frame: groups come no more often than the window can show them.
  static constexpr std::chrono::milliseconds kFrame{16};

  explicit GroupedDelivery(std::chrono::milliseconds interval = kFrame, QObject* parent = nullptr);

  // Any thread.
  void post(Call call);
  // From now on, calls run at the next turn of the event loop, all waiting calls in one group, whatever the
  // interval; a group already waiting for its turn is brought forward. Any thread (from another thread it takes
  // effect at the object's next turn of the event loop, still before the calls posted after it).
  void deliverAtOnce();
  // On the object's thread: what is waiting runs now, in one group, and later calls as deliverAtOnce() says. For a
  // program leaving without turning its event loop again.
  void deliverWaiting();
  // Groups delivered so far.
  [[nodiscard]] int groups() const { return m_groups; }
  // Whether calls wait for a group. Any thread.
  [[nodiscard]] bool hasWaiting() const;

 signals:
  // Around each group's calls, so a receiver can tell its observers about the group's changes once.
  void groupStarting();
  void groupEnded();

 private:
  void arrived();
  void deliver();

  const std::chrono::milliseconds m_interval;
  bool m_paced = true;
  QTimer m_wait;
  // Empty until the first group: "never" is not the clock's zero, which is only the moment the machine booted.
  std::optional<std::chrono::steady_clock::time_point> m_lastGroup;
  int m_groups = 0;

  mutable std::mutex m_lock;
  std::deque<Call> m_calls;  // guarded by m_lock
  bool m_scheduled = false;  // guarded by m_lock: an event or the wait is on its way to deliver()
};

}  // namespace zendrel::app
