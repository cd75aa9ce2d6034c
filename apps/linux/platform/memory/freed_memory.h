#pragma once
// Hands the memory freed inside the C library's heaps back to the system. The allocator keeps what a batch's threads
// freed (every thread that allocated has a heap of its own, and a freed block is given back only when it lies at the
// very end of its heap), so without this an idle program keeps its largest batch's peak for good. It walks every
// heap, which costs a few milliseconds per hundred megabytes: call it off the UI thread, when the work is over.

namespace zendrel::app {

// Gives back the whole pages that lie free in the heaps; true when any were given back. A no-op (false) where the C
// library has no such call.
bool giveBackFreedMemory();

}  // namespace zendrel::app
