#include "seams/running_jobs.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "test_support/sync_points.h"

namespace zendrel::app {
namespace {

using namespace std::chrono_literals;
using zendrel_test::Count;
using zendrel_test::Gate;
using zendrel_test::kPatience;

// Work that runs until cancelled, like an engine batch polling its handle between files.
struct Stoppable {
  Gate cancelled;
  std::atomic<int> cancelCalls{0};
  std::atomic<bool> finished{false};

  RunningJobs::Task start(RunningJobs& jobs) {
    return jobs.run(
        [this] {
          cancelled.wait();
          // Work still to do after the cancel (the file in flight is still written): a wait that returned before
          // the task ended would find `finished` unset.
          std::this_thread::sleep_for(20ms);
          finished = true;
        },
        [this] {
          ++cancelCalls;
          cancelled.open();
        });
  }
};

// Sets a flag when destroyed: stands for whatever a task's work holds (a lease, a handle, a notice).
struct Held {
  explicit Held(std::atomic<bool>& gone) : m_gone(gone) {}
  ~Held() { m_gone = true; }
  std::atomic<bool>& m_gone;
};

TEST(RunningJobs, QuitCancelsEveryTaskOnceAndReturnsOnlyAfterTheyEnded) {
  RunningJobs jobs;
  Stoppable a;
  Stoppable b;
  a.start(jobs);
  b.start(jobs);
  ASSERT_EQ(jobs.count(), 2);

  EXPECT_TRUE(jobs.cancelAllAndWait(kPatience));
  EXPECT_TRUE(a.finished);
  EXPECT_TRUE(b.finished);
  EXPECT_EQ(a.cancelCalls, 1);
  EXPECT_EQ(b.cancelCalls, 1);
  EXPECT_EQ(jobs.count(), 0);

  // A second quit request (Quit after Relaunch failed, say) calls no cancel again.
  EXPECT_TRUE(jobs.cancelAllAndWait(kPatience));
  EXPECT_EQ(a.cancelCalls, 1);
}

TEST(RunningJobs, ATaskCancelledByItsOwnerIsNotCancelledAgainAndEndsByItself) {
  RunningJobs jobs;
  Stoppable a;
  const RunningJobs::Task task = a.start(jobs);
  task.cancel();
  task.cancel();
  EXPECT_TRUE(task.wait(kPatience));
  EXPECT_TRUE(task.isFinished());
  EXPECT_EQ(a.cancelCalls, 1);
  task.cancel();  // after its end: nothing
  EXPECT_EQ(a.cancelCalls, 1);
  EXPECT_EQ(jobs.count(), 0);
}

TEST(RunningJobs, CancellingATaskThatWaitsInItsLaneDropsItUnrun) {
  RunningJobs jobs;
  const RunningJobs::Lane lane = jobs.lane(1, RunningJobs::OnQuit::finish);
  Gate release;
  std::atomic<bool> ran{false};
  std::atomic<bool> gone{false};
  std::atomic<int> cancels{0};
  jobs.run(lane, [&release] { release.wait(); });
  const RunningJobs::Task waiting = jobs.run(
      lane, [&ran, held = std::make_shared<Held>(gone)] { ran = true; }, [&cancels] { ++cancels; });
  waiting.cancel();
  EXPECT_TRUE(waiting.isFinished());
  EXPECT_TRUE(gone);
  EXPECT_EQ(cancels, 0) << "it never ran, so there is nothing to stop";
  release.open();
  ASSERT_TRUE(jobs.waitForAll(kPatience));
  EXPECT_FALSE(ran);
}

TEST(RunningJobs, AStubbornTaskMakesTheWaitGiveUp) {
  RunningJobs jobs;
  Gate release;
  jobs.run([&release] { release.wait(); });
  EXPECT_FALSE(jobs.cancelAllAndWait(50ms));
  EXPECT_EQ(jobs.count(), 1);
  release.open();
  EXPECT_TRUE(jobs.waitForAll(kPatience));
}

TEST(RunningJobs, TheWaitEndsEarlyWhenToldToGiveUpAndNotOtherwise) {
  RunningJobs jobs;
  Gate release;
  std::atomic<bool> hurry{false};
  Count looks;
  jobs.run([&release] { release.wait(); });
  // The word comes while the wait is under way: after it has looked for it at least once.
  std::thread asker([&] {
    looks.reaches(1);
    hurry = true;
  });
  // A minute would pass without the word to give up; the wait ends once it comes.
  EXPECT_FALSE(jobs.cancelAllAndWait(60s, [&] {
    looks.add();
    return hurry.load();
  }));
  asker.join();
  EXPECT_EQ(jobs.count(), 1);
  release.open();
  EXPECT_TRUE(jobs.waitForAll(kPatience));

  // With nothing left the answer is true, even when it would give up at once.
  RunningJobs idle;
  EXPECT_TRUE(idle.cancelAllAndWait(kPatience, [] { return true; }));
}

TEST(RunningJobs, WhatTheWorkHoldsIsGoneWhenTheTaskCountsAsEnded) {
  RunningJobs jobs;
  std::atomic<bool> gone{false};
  const RunningJobs::Task task = jobs.run([held = std::make_shared<Held>(gone)] { (void)held; });
  ASSERT_TRUE(task.wait(kPatience));
  EXPECT_TRUE(gone);
}

TEST(RunningJobs, WorkHandedOverWhileQuittingIsRefusedAndDestroyedUnrun) {
  RunningJobs jobs;
  ASSERT_TRUE(jobs.cancelAllAndWait(10ms));
  std::atomic<bool> ran{false};
  std::atomic<bool> gone{false};
  const RunningJobs::Task task = jobs.run([&ran, held = std::make_shared<Held>(gone)] { ran = true; });
  EXPECT_FALSE(task.valid());
  EXPECT_TRUE(gone);
  EXPECT_FALSE(ran);
  EXPECT_TRUE(jobs.shuttingDown());
  EXPECT_EQ(jobs.count(), 0);
}

// Two threads take the lane's tasks from the front: the first two start, and each task that ends lets the next one
// in the order given start.
TEST(RunningJobs, ALaneRunsAtMostItsBoundInTheOrderGiven) {
  constexpr int kTasks = 6;
  RunningJobs jobs;
  const RunningJobs::Lane lane = jobs.lane(2, RunningJobs::OnQuit::drop);
  std::mutex lock;
  std::vector<int> started;
  Count starts;
  std::atomic<int> running{0};
  std::atomic<int> most{0};
  Gate release[kTasks];
  for (int i = 0; i < kTasks; ++i) {
    jobs.run(lane, [&, i] {
      const int now = ++running;
      int seen = most;
      while (now > seen && !most.compare_exchange_weak(seen, now)) {}
      {
        std::lock_guard guard(lock);
        started.push_back(i);
      }
      starts.add();
      release[i].wait();
      --running;
    });
  }
  const auto startedSoFar = [&] {
    std::lock_guard guard(lock);
    return started;
  };
  ASSERT_TRUE(starts.reaches(2));
  std::vector<int> first = startedSoFar();
  std::sort(first.begin(), first.end());
  EXPECT_EQ(first, (std::vector<int>{0, 1}));
  EXPECT_EQ(running, 2);
  EXPECT_EQ(jobs.count(), kTasks);
  for (int i = 0; i + 2 < kTasks; ++i) {
    SCOPED_TRACE(i);
    release[i].open();
    ASSERT_TRUE(starts.reaches(i + 3));
    EXPECT_EQ(startedSoFar().back(), i + 2);
    EXPECT_EQ(most, 2);
  }
  for (Gate& gate : release) gate.open();
  ASSERT_TRUE(jobs.waitForAll(kPatience));
  EXPECT_EQ(most, 2);
  EXPECT_EQ(startedSoFar().size(), std::size_t{kTasks});
}

TEST(RunningJobs, QuittingDropsWhatWaitsInADroppingLaneAndFinishesTheRest) {
  struct Case {
    const char* what;
    RunningJobs::OnQuit onQuit;
    int ran;
  };
  const Case cases[] = {{"drop", RunningJobs::OnQuit::drop, 1}, {"finish", RunningJobs::OnQuit::finish, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RunningJobs jobs;
    const RunningJobs::Lane lane = jobs.lane(1, c.onQuit);
    Gate release;
    std::atomic<int> ran{0};
    std::atomic<bool> gone{false};
    Gate started;
    jobs.run(
        lane,
        [&] {
          started.open();
          release.wait();
          ++ran;
        },
        [&release] { release.open(); });
    jobs.run(lane, [&ran] { ++ran; });
    jobs.run(lane, [&ran, held = std::make_shared<Held>(gone)] { ++ran; });
    ASSERT_TRUE(started.wait());
    EXPECT_TRUE(jobs.cancelAllAndWait(kPatience));
    EXPECT_EQ(ran, c.ran);
    EXPECT_TRUE(gone);
    EXPECT_EQ(jobs.count(), 0);
  }
}

TEST(RunningJobs, AHandleMayOutliveTheRunner) {
  RunningJobs::Task task;
  {
    RunningJobs jobs;
    task = jobs.run([] {});
    ASSERT_TRUE(task.wait(kPatience));
  }
  EXPECT_TRUE(task.isFinished());
  task.cancel();
}

}  // namespace
}  // namespace zendrel::app

namespace zendrel::app {
namespace {

// Counts the idle calls, where they ran and how many tasks the runner still had then.
struct IdleCalls {
  std::mutex lock;
  std::condition_variable changed;
  int calls = 0;
  std::vector<std::thread::id> threads;
  std::vector<int> tasksLeft;

  bool waitFor(int count) {
    std::unique_lock guard(lock);
    return changed.wait_for(guard, kPatience, [&] { return calls >= count; });
  }
};

TEST(RunningJobs, WhenIdleRunsOnceEachTimeTheLastTaskEndsOffTheCallersThread) {
  IdleCalls idle;
  RunningJobs* runner = nullptr;
  RunningJobs jobs([&] {
    std::lock_guard guard(idle.lock);
    ++idle.calls;
    idle.threads.push_back(std::this_thread::get_id());
    idle.tasksLeft.push_back(runner->count());
    idle.changed.notify_all();
  });
  runner = &jobs;
  const RunningJobs::Lane lane = jobs.lane(1, RunningJobs::OnQuit::finish);

  // A task alone and two in a lane, each let go in turn: only the end of the last one leaves the runner idle.
  std::atomic<int> letGo{0};
  std::atomic<int> ended{0};
  const auto gated = [&](int turn) {
    return [&, turn] {
      while (letGo < turn) std::this_thread::yield();
      ++ended;
    };
  };
  jobs.run(gated(1));
  jobs.run(lane, gated(2));
  const RunningJobs::Task last = jobs.run(lane, gated(3));
  letGo = 2;
  while (ended < 2) std::this_thread::yield();
  {
    std::lock_guard guard(idle.lock);
    EXPECT_EQ(idle.calls, 0) << "a task still waits in its lane";
  }
  letGo = 3;
  ASSERT_TRUE(idle.waitFor(1));
  EXPECT_TRUE(last.isFinished());

  // The next task that ends alone makes the runner idle again.
  jobs.run([] {});
  ASSERT_TRUE(idle.waitFor(2));
  ASSERT_TRUE(jobs.waitForAll(kPatience));
  std::lock_guard guard(idle.lock);
  EXPECT_EQ(idle.calls, 2);
  EXPECT_EQ(idle.tasksLeft, (std::vector<int>{0, 0}));
  for (const std::thread::id thread : idle.threads) EXPECT_NE(thread, std::this_thread::get_id());
}

}  // namespace
}  // namespace zendrel::app
