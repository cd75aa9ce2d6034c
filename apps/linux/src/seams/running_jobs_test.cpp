#include "seams/running_jobs.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace zendrel::app {
namespace {

using namespace std::chrono_literals;

// Work that runs until cancelled, like an engine batch polling its handle between files.
struct Stoppable {
  std::atomic<bool> cancelled{false};
  std::atomic<int> cancelCalls{0};
  std::atomic<bool> finished{false};

  RunningJobs::Task start(RunningJobs& jobs) {
    return jobs.run(
        [this] {
          while (!cancelled) std::this_thread::sleep_for(1ms);
          std::this_thread::sleep_for(20ms);  // the file in flight is still written
          finished = true;
        },
        [this] {
          ++cancelCalls;
          cancelled = true;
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

  EXPECT_TRUE(jobs.cancelAllAndWait(5s));
  EXPECT_TRUE(a.finished);
  EXPECT_TRUE(b.finished);
  EXPECT_EQ(a.cancelCalls, 1);
  EXPECT_EQ(b.cancelCalls, 1);
  EXPECT_EQ(jobs.count(), 0);

  // A second quit request (Quit after Relaunch failed, say) calls no cancel again.
  EXPECT_TRUE(jobs.cancelAllAndWait(1s));
  EXPECT_EQ(a.cancelCalls, 1);
}

TEST(RunningJobs, ATaskCancelledByItsOwnerIsNotCancelledAgainAndEndsByItself) {
  RunningJobs jobs;
  Stoppable a;
  const RunningJobs::Task task = a.start(jobs);
  task.cancel();
  task.cancel();
  EXPECT_TRUE(task.wait(5s));
  EXPECT_TRUE(task.isFinished());
  EXPECT_EQ(a.cancelCalls, 1);
  task.cancel();  // after its end: nothing
  EXPECT_EQ(a.cancelCalls, 1);
  EXPECT_EQ(jobs.count(), 0);
}

TEST(RunningJobs, CancellingATaskThatWaitsInItsLaneDropsItUnrun) {
  RunningJobs jobs;
  const RunningJobs::Lane lane = jobs.lane(1, RunningJobs::OnQuit::finish);
  std::atomic<bool> release{false};
  std::atomic<bool> ran{false};
  std::atomic<bool> gone{false};
  std::atomic<int> cancels{0};
  jobs.run(lane, [&release] {
    while (!release) std::this_thread::sleep_for(1ms);
  });
  const RunningJobs::Task waiting = jobs.run(
      lane, [&ran, held = std::make_shared<Held>(gone)] { ran = true; }, [&cancels] { ++cancels; });
  waiting.cancel();
  EXPECT_TRUE(waiting.isFinished());
  EXPECT_TRUE(gone);
  EXPECT_EQ(cancels, 0) << "it never ran, so there is nothing to stop";
  release = true;
  ASSERT_TRUE(jobs.waitForAll(5s));
  EXPECT_FALSE(ran);
}

TEST(RunningJobs, AStubbornTaskMakesTheWaitGiveUp) {
  RunningJobs jobs;
  std::atomic<bool> release{false};
  jobs.run([&release] {
    while (!release) std::this_thread::sleep_for(1ms);
  });
  EXPECT_FALSE(jobs.cancelAllAndWait(50ms));
  EXPECT_EQ(jobs.count(), 1);
  release = true;
  EXPECT_TRUE(jobs.waitForAll(5s));
}

TEST(RunningJobs, TheWaitEndsEarlyWhenToldToGiveUpAndNotOtherwise) {
  RunningJobs jobs;
  std::atomic<bool> release{false};
  std::atomic<bool> hurry{false};
  jobs.run([&release] {
    while (!release) std::this_thread::sleep_for(1ms);
  });
  std::thread asker([&hurry] {
    std::this_thread::sleep_for(100ms);
    hurry = true;
  });
  // A minute would pass without the word to give up; the wait ends once it comes.
  EXPECT_FALSE(jobs.cancelAllAndWait(60s, [&hurry] { return hurry.load(); }));
  asker.join();
  EXPECT_EQ(jobs.count(), 1);
  release = true;
  EXPECT_TRUE(jobs.waitForAll(5s));

  // With nothing left the answer is true, even when it would give up at once.
  RunningJobs idle;
  EXPECT_TRUE(idle.cancelAllAndWait(5s, [] { return true; }));
}

TEST(RunningJobs, WhatTheWorkHoldsIsGoneWhenTheTaskCountsAsEnded) {
  RunningJobs jobs;
  std::atomic<bool> gone{false};
  const RunningJobs::Task task = jobs.run([held = std::make_shared<Held>(gone)] { (void)held; });
  ASSERT_TRUE(task.wait(5s));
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

TEST(RunningJobs, ALaneRunsAtMostItsBoundInTheOrderGiven) {
  RunningJobs jobs;
  const RunningJobs::Lane lane = jobs.lane(2, RunningJobs::OnQuit::drop);
  std::mutex lock;
  std::vector<int> started;
  std::atomic<int> running{0};
  std::atomic<int> most{0};
  std::atomic<bool> release{false};
  for (int i = 0; i < 6; ++i) {
    jobs.run(lane, [&, i] {
      {
        std::lock_guard guard(lock);
        started.push_back(i);
      }
      const int now = ++running;
      int seen = most;
      while (now > seen && !most.compare_exchange_weak(seen, now)) {}
      while (!release) std::this_thread::sleep_for(1ms);
      --running;
    });
  }
  std::this_thread::sleep_for(50ms);
  EXPECT_EQ(running, 2);
  EXPECT_EQ(jobs.count(), 6);
  release = true;
  ASSERT_TRUE(jobs.waitForAll(5s));
  EXPECT_EQ(most, 2);
  // Two threads take from the front: the order of starts is the order given, give or take a neighbour.
  ASSERT_EQ(started.size(), 6u);
  for (std::size_t i = 0; i < started.size(); ++i) EXPECT_LE(std::abs(started[i] - static_cast<int>(i)), 1);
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
    std::atomic<bool> release{false};
    std::atomic<int> ran{0};
    std::atomic<bool> gone{false};
    std::atomic<bool> started{false};
    jobs.run(
        lane,
        [&] {
          started = true;
          while (!release) std::this_thread::sleep_for(1ms);
          ++ran;
        },
        [&release] { release = true; });
    jobs.run(lane, [&ran] { ++ran; });
    jobs.run(lane, [&ran, held = std::make_shared<Held>(gone)] { ++ran; });
    while (!started) std::this_thread::sleep_for(1ms);
    EXPECT_TRUE(jobs.cancelAllAndWait(5s));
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
    ASSERT_TRUE(task.wait(5s));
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
    return changed.wait_for(guard, 10s, [&] { return calls >= count; });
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
  ASSERT_TRUE(jobs.waitForAll(5s));
  std::lock_guard guard(idle.lock);
  EXPECT_EQ(idle.calls, 2);
  EXPECT_EQ(idle.tasksLeft, (std::vector<int>{0, 0}));
  for (const std::thread::id thread : idle.threads) EXPECT_NE(thread, std::this_thread::get_id());
}

}  // namespace
}  // namespace zendrel::app
