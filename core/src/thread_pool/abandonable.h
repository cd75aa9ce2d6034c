#pragma once
// A library call that cannot be stopped once it has started (a decoding of a photograph, one TurboJPEG encoding)
// run where a cancel need not wait for it: on a thread of its own, while the caller waits and looks at the batch's
// cancel flag every few milliseconds. At a raised flag the caller stops waiting and goes on as cancelled; the call
// itself is abandoned, not stopped. A call that can go on for more than a fraction of a second after a cancel (an
// AVIF encoding, a libdeflate compression of tens of megabytes) runs in a helper process instead, which a cancel
// kills (helper_process.h); it comes here only when no helper can be started.
//
// The rule a reader would get wrong: abandoned work still runs to its end, on its own thread, in the background.
// So the work must own everything it touches (capture inputs and outputs by value or through a shared_ptr, never
// a reference to the caller's frame), and nothing it produces after an abandonment is ever used: its state is
// freed by whichever side lets go last. Its bound is the call's own length: the CPU and memory of one
// compression or one encoding, after which the thread ends. Use it only for calls that can take more than about a
// tenth of a second (callers decide by size): a thread per small call would cost more than the call. The waiting
// thread does not help its pool meanwhile, which is safe for a budget-1 pool: the work never needs the pool.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <utility>

#include "util/bytes.h"
#include "util/cancel_flag.h"

namespace zendrel_core::thread_pool {

// Runs `work` and returns true once it has ended, or false as soon as `cancel` is seen raised while it runs
// (work not yet ended then is abandoned). A raised flag before the start runs nothing and returns false. An
// exception thrown by work that was waited for reaches the caller. When no thread can be started the work runs
// on the calling thread, to its end.
[[nodiscard]] bool run_abandonable(const CancelFlag& cancel, std::function<void()> work);

// The value `compute` returns, or nullopt when the wait was abandoned at a cancel. `compute` must own what it
// uses (see above).
template <typename T, typename Compute>
[[nodiscard]] std::optional<T> compute_abandonable(const CancelFlag& cancel, Compute compute) {
  auto out = std::make_shared<std::optional<T>>();
  if (!run_abandonable(cancel, [out, compute = std::move(compute)]() mutable { out->emplace(compute()); })) {
    return std::nullopt;
  }
  return std::move(*out);
}

// `read(input)` over bytes the caller keeps (a decoder over a file's bytes): from `long_from` bytes on it runs
// abandonably on a copy of them, below that on the caller's thread. nullopt when the flag was seen raised.
template <typename T, typename Read>
[[nodiscard]] std::optional<T> read_abandonable(std::span<const std::uint8_t> input, std::size_t long_from,
                                                const CancelFlag& cancel, Read read) {
  if (cancel.raised()) return std::nullopt;
  if (input.size() < long_from) return read(input);
  auto copy = std::make_shared<const Bytes>(input.begin(), input.end());
  return compute_abandonable<T>(cancel, [copy = std::move(copy), read = std::move(read)]() mutable {
    return read(std::span<const std::uint8_t>(*copy));
  });
}

}  // namespace zendrel_core::thread_pool
