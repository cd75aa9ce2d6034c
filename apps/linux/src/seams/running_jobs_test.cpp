#include "seams/running_jobs.h"

#include <atomic>
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

namespace zendrel::app {
namespace {

using namespace std::chrono_literals;

// A worker that runs until cancelled, like an engine batch polling its handle between files.
struct CancellableWorker {
  std::atomic<bool> cancelled{false};
  std::atomic<int> cancelCalls{0};
  std::atomic<bool> finished{false};
  std::thread thread;

  void start(RunningJobs& jobs) {
    auto ticket = jobs.add([this] {
      ++cancelCalls;
      cancelled = true;
    });
    thread = std::thread([this, ticket = std::move(ticket)]() mutable {
      while (!cancelled) std::this_thread::sleep_for(1ms);
      std::this_thread::sleep_for(20ms);  // the file in flight is still written
      finished = true;
      ticket.finish();
    });
  }
  ~CancellableWorker() {
    if (thread.joinable()) thread.join();
  }
};

TEST(RunningJobs, QuitCancelsEveryJobOnceAndReturnsOnlyAfterTheyEnded) {
  RunningJobs jobs;
  CancellableWorker a;
  CancellableWorker b;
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

TEST(RunningJobs, AJobThatDoesNotStopMakesTheWaitGiveUp) {
  RunningJobs jobs;
  std::atomic<bool> release{false};
  auto ticket = jobs.add([] {});
  std::thread stubborn([&release, ticket = std::move(ticket)]() mutable {
    while (!release) std::this_thread::sleep_for(1ms);
  });

  EXPECT_FALSE(jobs.cancelAllAndWait(50ms));
  EXPECT_EQ(jobs.count(), 1);
  release = true;
  stubborn.join();
  EXPECT_EQ(jobs.count(), 0);
}

TEST(RunningJobs, AJobAddedAfterShutdownBeganIsCancelledAtOnce) {
  RunningJobs jobs;
  ASSERT_TRUE(jobs.cancelAllAndWait(10ms));
  int cancels = 0;
  auto ticket = jobs.add([&cancels] { ++cancels; });
  EXPECT_EQ(cancels, 1);
  EXPECT_TRUE(jobs.shuttingDown());
}

TEST(RunningJobs, AMovedTicketEndsItsJobOnce) {
  RunningJobs jobs;
  auto first = jobs.add([] {});
  auto second = jobs.add([] {});
  RunningJobs::Ticket moved = std::move(first);
  EXPECT_FALSE(first.active());
  EXPECT_EQ(jobs.count(), 2);
  first.finish();  // the moved-from ticket ends nothing
  EXPECT_EQ(jobs.count(), 2);
  moved = std::move(second);  // assigning over a live ticket ends its job
  EXPECT_EQ(jobs.count(), 1);
  moved.finish();
  EXPECT_EQ(jobs.count(), 0);
}

TEST(RunningJobs, ATicketMayOutliveTheRegistry) {
  RunningJobs::Ticket ticket;
  {
    RunningJobs jobs;
    ticket = jobs.add([] {});
  }
  ticket.finish();
  EXPECT_FALSE(ticket.active());
}

}  // namespace
}  // namespace zendrel::app
