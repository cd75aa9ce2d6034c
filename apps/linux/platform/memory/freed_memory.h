#pragma once
// Hands the memory freed inside the C library's heaps back to the system. The allocator keeps what a batch's threads
// freed (every thread that allocated has a heap of its own, and a freed block is given back only when it lies at the
// very end of its heap), so without this an idle program keeps its largest batch's peak for good. It walks every
// heap, which costs a few milliseconds per hundred megabytes: call it off the UI thread, when the work is over.

namespace zendrel::app {

// Gives back the whole pages that lie free in the heaps; true when any were given back. A no-op (false) where the C
// library has no such call.
bool giveBackFreedMemory();

// Has the allocator give large blocks and the free end of every heap back as they are freed, which it otherwise
// stops doing once the first large block has been freed: it then keeps up to 64 MB free at the end of each thread's
// heap, which no later call gives back. Blocks of 4 MiB or more (a large image's pixels) are mapped on their own;
// smaller ones come from the heaps, taken again without new page faults.
// Call it once at start, before any thread exists; a no-op where the C library has no such setting.
void keepFreedMemoryReturnable();

}  // namespace zendrel::app
