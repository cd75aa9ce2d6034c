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
  // forth each time. Blocks under the map figure come from the heaps, where a freed one is taken again with its pages
  // already present: a small image's pixels and the compressor's buffers (a megabyte or two, again and again for
  // every file of a batch) would otherwise each be a fresh mapping, a page fault for every page of it and a flush of
  // every core's address cache when it is unmapped.
  ::mallopt(M_MMAP_THRESHOLD, 4 * 1024 * 1024);
  ::mallopt(M_TRIM_THRESHOLD, 4 * 1024 * 1024);
#endif
}

}  // namespace zendrel::app
