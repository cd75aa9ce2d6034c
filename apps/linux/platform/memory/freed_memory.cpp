#include "platform/memory/freed_memory.h"

// Any C library header says which C library this is.
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace zendrel::app {

bool giveBackFreedMemory() {
#if defined(__GLIBC__)
  return ::malloc_trim(0) != 0;
#else
  return false;
#endif
}

void keepFreedMemoryReturnable() {
#if defined(__GLIBC__)
  // Setting either figure ends the allocator's own raising of both. A heap's free end above the trim figure goes
  // back at once; the trim figure is high enough that a block of rows freed and taken again does not go back and
  // forth each time.
  ::mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
  ::mallopt(M_TRIM_THRESHOLD, 4 * 1024 * 1024);
#endif
}

}  // namespace zendrel::app
