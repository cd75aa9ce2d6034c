#include "thread_pool/abandonable.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <stdexcept>
#include <thread>

#include "thread_pool/thread_pool.h"

namespace zendrel_core::thread_pool {
namespace {

// Tells when the work's state is freed, on whichever thread frees it.
struct Watched {
  std::promise<void> freed;
  ~Watched() { freed.set_value(); }
};

TEST(Abandonable, WorkThatEndsGivesItsValueFromAnotherThread) {
  std::atomic<bool> flag{false};
  const std::thread::id caller = std::this_thread::get_id();
  const auto value =
      compute_abandonable<int>(CancelFlag(flag), [caller] { return std::this_thread::get_id() == caller ? -1 : 42; });
  ASSERT_TRUE(value.has_value());
  EXPECT_EQ(*value, 42);
}

TEST(Abandonable, RaisedFlagBeforeTheStartRunsNothing) {
  std::atomic<bool> flag{true};
  std::atomic<bool> ran{false};
  EXPECT_FALSE(run_abandonable(CancelFlag(flag), [&ran] { ran = true; }));
  EXPECT_FALSE(ran.load());
}

// The caller stops waiting while the work is still blocked; the work then ends on its own and frees its state.
TEST(Abandonable, CancelStopsTheWaitAndTheWorkEndsOnItsOwnThread) {
  std::atomic<bool> flag{false};
  auto release = std::make_shared<std::promise<void>>();
  std::shared_future<void> released = release->get_future().share();
  auto state = std::make_shared<Watched>();
  std::future<void> freed = state->freed.get_future();
  std::atomic<bool> finished{false};
  const bool ended = run_abandonable(CancelFlag(flag), [state = std::move(state), released, &flag, &finished] {
    flag = true;  // the cancel arrives while the work runs
    released.wait();
    finished = true;
  });
  EXPECT_FALSE(ended);
  EXPECT_FALSE(finished.load());
  release->set_value();
  freed.wait();  // the abandoned work ran to its end and let its state go
  EXPECT_TRUE(finished.load());
}

TEST(Abandonable, AnExceptionOfWorkWaitedForReachesTheCaller) {
  std::atomic<bool> flag{false};
  EXPECT_THROW((void)run_abandonable(CancelFlag(flag), [] { throw std::runtime_error("inside"); }), std::runtime_error);
}

// A pool of one worker whose only worker waits: the work never needs the pool, so nothing deadlocks.
TEST(Abandonable, WaitingOnTheOnlyWorkerOfAPoolDoesNotDeadlock) {
  auto pool = ThreadPool::make_private(1);
  ASSERT_NE(pool, nullptr);
  std::atomic<bool> flag{false};
  std::atomic<int> sum{0};
  pool->parallel_for(4, [&](std::size_t i) {
    const auto value = compute_abandonable<int>(CancelFlag(flag), [i] { return static_cast<int>(i); });
    sum += value.value_or(100);
  });
  EXPECT_EQ(sum.load(), 0 + 1 + 2 + 3);
}

}  // namespace
}  // namespace zendrel_core::thread_pool
