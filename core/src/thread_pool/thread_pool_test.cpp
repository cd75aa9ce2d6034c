#include <gtest/gtest.h>

#include <dirent.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "test_support/sync_points.h"
#include "thread_pool/thread_pool.h"

namespace zendrel_core::thread_pool {
namespace {

using namespace std::chrono_literals;

// A deadlock must fail the run quickly instead of hanging it.
template <typename F>
void within_deadline(F&& work, std::chrono::milliseconds limit = zendrel_test::kPatience) {
  auto done = std::async(std::launch::async, std::forward<F>(work));
  if (done.wait_for(limit) != std::future_status::ready) {
    std::fprintf(stderr, "thread pool work did not finish in time: deadlock\n");
    std::_Exit(3);
  }
  done.get();
}

std::size_t thread_count() {
  std::size_t count = 0;
  DIR* dir = ::opendir("/proc/self/task");
  if (dir == nullptr) return 0;
  while (const dirent* entry = ::readdir(dir)) {
    if (entry->d_name[0] != '.') ++count;
  }
  ::closedir(dir);
  return count;
}

// A thread that was joined may stay listed in /proc a moment longer (its exit is not quite done when the join
// returns): the count once it has settled (the same over 20 ms), or once it is no more than `wanted` (a thread that
// never goes is still counted when the patience runs out).
std::size_t settled_thread_count(std::optional<std::size_t> wanted = std::nullopt) {
  const auto deadline = std::chrono::steady_clock::now() + zendrel_test::kPatience;
  std::size_t last = thread_count();
  while (!(wanted && last <= *wanted) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(20ms);
    const std::size_t now = thread_count();
    if (!wanted && now == last) break;
    last = now;
  }
  return last;
}

class ThreadIds {
 public:
  void add() {
    std::lock_guard lock(m_mutex);
    m_ids.insert(std::this_thread::get_id());
  }
  std::set<std::thread::id> ids() {
    std::lock_guard lock(m_mutex);
    return m_ids;
  }

 private:
  std::mutex m_mutex;
  std::set<std::thread::id> m_ids;
};

TEST(ThreadPool, EveryIndexRunsOnceOnWorkersOnly) {
  for (std::size_t workers : {1u, 2u, 8u}) {
    SCOPED_TRACE(workers);
    ThreadPool pool(workers);
    EXPECT_EQ(pool.size(), workers);
    EXPECT_EQ(pool.started(), 0u);  // nothing starts before there is work
    std::vector<std::atomic<int>> hits(1000);
    ThreadIds ids;
    std::atomic<bool> on_this_pool{true};
    within_deadline([&] {
      pool.parallel_for(hits.size(), [&](std::size_t i) {
        hits[i].fetch_add(1);
        ids.add();
        if (ThreadPool::current() != &pool) on_this_pool = false;
      });
    });
    for (std::size_t i = 0; i < hits.size(); ++i) ASSERT_EQ(hits[i].load(), 1) << i;
    EXPECT_TRUE(on_this_pool);
    EXPECT_LE(ids.ids().size(), workers);
    EXPECT_EQ(ids.ids().count(std::this_thread::get_id()), 0u);  // the caller waits, it never runs a body
    EXPECT_LE(pool.started(), workers);
  }
}

TEST(ThreadPool, WorkersStartOnlyAsTheWorkNeedsThem) {
  ThreadPool pool(16);
  pool.parallel_for(1, [](std::size_t) {});
  EXPECT_EQ(pool.started(), 1u);
  pool.parallel_for(3, [](std::size_t) { std::this_thread::sleep_for(5ms); });
  EXPECT_LE(pool.started(), 3u);
  pool.parallel_for(0, [](std::size_t) { FAIL(); });
  EXPECT_LE(pool.started(), 3u);
}

TEST(ThreadPool, NestingThreeDeepCompletesOnEveryBudget) {
  for (std::size_t workers : {1u, 2u, 3u, 8u}) {
    SCOPED_TRACE(workers);
    ThreadPool pool(workers);
    std::atomic<int> leaves{0};
    ThreadIds ids;
    within_deadline([&] {
      pool.parallel_for(6, [&](std::size_t) {
        ThreadPool::current_or_shared().parallel_for(5, [&](std::size_t) {
          ThreadPool::current_or_shared().parallel_for(4, [&](std::size_t) {
            ids.add();
            EXPECT_EQ(ThreadPool::current(), &pool);
            std::this_thread::sleep_for(100us);
            ++leaves;
          });
        });
      });
    });
    EXPECT_EQ(leaves.load(), 6 * 5 * 4);
    // The budget bounds the whole batch, nested work included.
    EXPECT_LE(ids.ids().size(), workers);
    EXPECT_LE(pool.started(), workers);
  }
}

TEST(ThreadPool, ConcurrentBodiesNeverExceedTheBudget) {
  ThreadPool pool(3);
  std::atomic<int> running{0};
  std::atomic<int> peak{0};
  within_deadline([&] {
    pool.parallel_for(12, [&](std::size_t) {
      ThreadPool::current_or_shared().parallel_for(8, [&](std::size_t) {
        const int now = ++running;
        int seen = peak.load();
        while (now > seen && !peak.compare_exchange_weak(seen, now)) {}
        std::this_thread::sleep_for(200us);
        --running;
      });
    });
  });
  EXPECT_GE(peak.load(), 1);
  EXPECT_LE(peak.load(), 3);
}

// The failing body throws while every other worker is inside a body of its own: those end before the caller hears
// of the failure. With one worker nothing can claim an index between the throw and the skip, so every index after
// the failing one is skipped; with more, a worker that ends its body may claim one more first.
TEST(ThreadPool, FirstExceptionReachesTheCallerAfterTheOthersEnd) {
  for (std::size_t workers : {1u, 4u}) {
    SCOPED_TRACE(workers);
    ThreadPool pool(workers);
    std::atomic<int> running{0};
    std::atomic<int> finished{0};
    zendrel_test::Count beside;  // bodies after the failing one, started before it threw
    zendrel_test::Gate thrown;
    within_deadline([&] {
      try {
        pool.parallel_for(400, [&](std::size_t i) {
          ++running;
          if (i == 5) {
            EXPECT_TRUE(beside.reaches(static_cast<int>(workers) - 1));
            --running;
            thrown.open();
            throw std::runtime_error("body 5 failed");
          }
          if (i > 5 && !thrown.isOpen()) {
            beside.add();
            EXPECT_TRUE(thrown.wait());
          }
          ++finished;
          --running;
        });
        ADD_FAILURE() << "no exception";
      } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "body 5 failed");
      }
    });
    EXPECT_EQ(running.load(), 0);  // nothing still running when the caller got the exception
    // The bodies before the failing one and those beside it all ended.
    EXPECT_GE(finished.load(), 5 + static_cast<int>(workers) - 1);
    if (workers == 1) {
      EXPECT_EQ(finished.load(), 5);  // indices not yet started were skipped
    }

    // The pool stays usable.
    std::atomic<int> after{0};
    pool.parallel_for(10, [&](std::size_t) { ++after; });
    EXPECT_EQ(after.load(), 10);
  }
}

TEST(ThreadPool, NestedExceptionPropagatesThroughEveryLevel) {
  for (std::size_t workers : {1u, 4u}) {
    SCOPED_TRACE(workers);
    ThreadPool pool(workers);
    within_deadline([&] {
      EXPECT_THROW(pool.parallel_for(4,
                                     [&](std::size_t outer) {
                                       ThreadPool::current_or_shared().parallel_for(4, [&](std::size_t) {
                                         ThreadPool::current_or_shared().parallel_for(4, [&](std::size_t inner) {
                                           if (outer == 2 && inner == 3) throw std::logic_error("deep");
                                         });
                                       });
                                     }),
                   std::logic_error);
    });
  }
}

TEST(ThreadPool, ManyPoolsInARowLeaveNoThreadsBehind) {
  const std::size_t before = settled_thread_count();
  ASSERT_GT(before, 0u);
  within_deadline([&] {
    for (int round = 0; round < 200; ++round) {
      ThreadPool pool(4);
      std::atomic<int> sum{0};
      pool.parallel_for(8, [&](std::size_t i) {
        ThreadPool::current_or_shared().parallel_for(2, [&](std::size_t) { sum += static_cast<int>(i); });
      });
      ASSERT_EQ(sum.load(), 56);
    }
  });
  // At most as many as before: a thread of an earlier test still leaving when `before` was counted is gone now.
  EXPECT_LE(settled_thread_count(before), before);
}

TEST(ThreadPool, OutsideCallersShareOnePoolSafely) {
  ThreadPool pool(2);
  std::atomic<int> total{0};
  within_deadline([&] {
    std::vector<std::thread> callers;
    for (int c = 0; c < 6; ++c) {
      callers.emplace_back([&] {
        pool.parallel_for(
            50, [&](std::size_t) { ThreadPool::current_or_shared().parallel_for(3, [&](std::size_t) { ++total; }); });
      });
    }
    for (std::thread& caller : callers) caller.join();
  });
  EXPECT_EQ(total.load(), 6 * 50 * 3);
}

TEST(ThreadPool, SharedAndPrivatePools) {
  EXPECT_EQ(ThreadPool::current(), nullptr);
  ThreadPool& shared = ThreadPool::shared();
  EXPECT_EQ(&shared, &ThreadPool::shared());
  EXPECT_EQ(&ThreadPool::current_or_shared(), &shared);
  EXPECT_EQ(shared.size(), std::max(1u, std::thread::hardware_concurrency()));
  std::atomic<int> count{0};
  shared.parallel_for(20, [&](std::size_t) {
    EXPECT_EQ(ThreadPool::current(), &shared);
    ++count;
  });
  EXPECT_EQ(count.load(), 20);

  // Work submitted from another pool's worker runs on the pool it is submitted to.
  auto one = ThreadPool::make_private(1);
  ASSERT_NE(one, nullptr);
  EXPECT_EQ(one->started(), 1u);
  one->parallel_for(2, [&](std::size_t) {
    ThreadPool* outer = ThreadPool::current();
    shared.parallel_for(2, [&](std::size_t) { EXPECT_EQ(ThreadPool::current(), &shared); });
    EXPECT_EQ(ThreadPool::current(), outer);
  });

  EXPECT_EQ(ThreadPool::make_private(0)->size(), 1u);
  EXPECT_EQ(ThreadPool(0).size(), 1u);
  const auto huge = ThreadPool::make_private(1'000'000);
  EXPECT_EQ(huge->size(), MAX_WORKERS);
  EXPECT_EQ(huge->started(), 1u);  // a large budget starts no more threads than the work needs
}

}  // namespace
}  // namespace zendrel_core::thread_pool
