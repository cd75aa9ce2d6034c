// Memory a worker thread freed in the middle of its heap goes back to the system when asked, where the allocator
// would otherwise keep it resident for good.
#include "platform/memory/freed_memory.h"

#include <gtest/gtest.h>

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
      void* block = std::malloc(kBlock);
      std::memset(block, 0x5a, kBlock);
      // Written for good, as far as the compiler knows: it would otherwise drop the block and its write.
      asm volatile("" : : "r"(block) : "memory");
      blocks.push_back(block);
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

}  // namespace
}  // namespace zendrel::app
