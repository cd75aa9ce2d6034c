// Memory a worker thread freed in the middle of its heap goes back to the system when asked, where the allocator
// would otherwise keep it resident for good.
#include "platform/memory/freed_memory.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define ZENDREL_OWN_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZENDREL_OWN_ALLOCATOR 1
#endif
#endif

namespace zendrel::app {
namespace {

// The process's resident anonymous memory (its heaps), in bytes.
long long residentAnonymous() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "RssAnon:") {
      long long kibibytes = 0;
      status >> kibibytes;
      return kibibytes * 1024;
    }
    status.ignore(1 << 16, '\n');
  }
  return -1;
}

// A block of `bytes`, written for good as far as the compiler knows: it would otherwise drop the block and its write.
void* writtenBlock(std::size_t bytes) {
  void* block = std::malloc(bytes);
  std::memset(block, 0x5a, bytes);
  asm volatile("" : : "r"(block) : "memory");
  return block;
}

TEST(FreedMemory, BlocksAThreadFreedBelowItsLastOneGoBack) {
#if !defined(__GLIBC__) || defined(ZENDREL_OWN_ALLOCATOR)
  GTEST_SKIP() << "only the C library's own allocator keeps freed blocks this way";
#else
  // Blocks under the size the allocator maps on its own, as a decoder's rows and tiles are, each followed by a small
  // one that stays: no freed block merges with its neighbours or reaches the end of the heap, where the allocator
  // would give it back unasked.
  constexpr std::size_t kBlock = 48 * 1024;
  constexpr std::size_t kCount = 1024;  // 48 MiB
  std::vector<void*> kept;
  kept.reserve(kCount);
  std::thread worker([&kept] {
    std::vector<void*> blocks;
    for (std::size_t i = 0; i < kCount; ++i) {
      blocks.push_back(writtenBlock(kBlock));
      kept.push_back(std::malloc(64));
    }
    for (void* block : blocks) std::free(block);
  });
  worker.join();

  const long long held = residentAnonymous();
  ASSERT_GT(held, 0);
  EXPECT_TRUE(giveBackFreedMemory());
  const long long after = residentAnonymous();
  EXPECT_LT(after, held - static_cast<long long>(kCount * kBlock / 2))
      << "resident anonymous memory " << held << " bytes before, " << after << " after";
  for (void* block : kept) std::free(block);
#endif
}

// A worker frees one large block (an image's pixels), then fills its heap with blocks under the size that is
// mapped on its own (rows, tiles) and frees them all: left as it starts, the allocator would keep the whole free
// end of that heap from then on, and no call gives back the end of a thread's heap. Exits 0 when it went back.
[[noreturn]] void freeEndOfAFreshHeap() {
  keepFreedMemoryReturnable();
  constexpr std::size_t kBlock = 512 * 1024;
  constexpr std::size_t kCount = 40;  // 20 MiB, under what the allocator would then keep
  long long held = 0;
  std::thread worker([&held] {
    std::free(writtenBlock(16 * 1024 * 1024));
    std::vector<void*> blocks;
    for (std::size_t i = 0; i < kCount; ++i) blocks.push_back(writtenBlock(kBlock));
    held = residentAnonymous();
    for (auto it = blocks.rbegin(); it != blocks.rend(); ++it) std::free(*it);
  });
  worker.join();
  giveBackFreedMemory();
  const long long after = residentAnonymous();
  const bool gone = held > 0 && after < held - static_cast<long long>(kCount * kBlock / 2);
  std::fprintf(stderr, "resident anonymous memory %lld bytes with the blocks, %lld after they were freed\n", held,
               after);
  std::_Exit(gone ? 0 : 1);
}

TEST(FreedMemory, AHeapsFreeEndGoesBackAfterALargeBlockWasFreed) {
#if !defined(__GLIBC__) || defined(ZENDREL_OWN_ALLOCATOR)
  GTEST_SKIP() << "only the C library's own allocator keeps a heap's free end this way";
#else
  // In a process of its own: a heap another test's thread left behind could take the blocks in its middle.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(freeEndOfAFreshHeap(), testing::ExitedWithCode(0), "");
#endif
}

// The page faults the calling thread has taken so far.
long faultsOfThisThread() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return usage.ru_minflt;
}

// A worker takes a block of a small image's size (2 MiB), frees it, and takes one of that size again, as every file
// of a batch does: the second block must come with its pages present, not as a fresh mapping faulting on every
// page. Exits 0 when it did.
[[noreturn]] void sameSizeTakenAgain() {
  keepFreedMemoryReturnable();
  constexpr std::size_t kBlock = 2 * 1024 * 1024;
  constexpr long kPages = kBlock / 4096;
  long faults = -1;
  std::thread worker([&faults] {
    std::free(writtenBlock(kBlock));
    const long before = faultsOfThisThread();
    void* again = writtenBlock(kBlock);
    faults = faultsOfThisThread() - before;
    std::free(again);
  });
  worker.join();
  std::fprintf(stderr, "%ld page faults writing a block of %ld pages taken again\n", faults, kPages);
  std::_Exit(faults >= 0 && faults < kPages / 4 ? 0 : 1);
}

TEST(FreedMemory, ABlockOfASmallImagesSizeIsTakenAgainWithoutFaults) {
#if !defined(__GLIBC__) || defined(ZENDREL_OWN_ALLOCATOR)
  GTEST_SKIP() << "only the C library's own allocator is set this way";
#else
  // In a process of its own: the allocator's figures are the whole process's.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(sameSizeTakenAgain(), testing::ExitedWithCode(0), "");
#endif
}

}  // namespace
}  // namespace zendrel::app
