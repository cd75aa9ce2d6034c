#pragma once
// How one optimiser run is stopped and watched: the batch's cancel flag, read before every compression starts,
// while a long one runs (deflate.h) and between the steps of the rest, and, for tests, a call as each compression
// starts (a screening, a trial, a finalist, a block of Zopfli's), so a test can count how much work a cancelled run
// still did, or hold a compression up.

#include <functional>

#include "util/cancel_flag.h"

namespace zendrel_core::pngopt {

struct RunControl {
  CancelFlag cancel;
  // Called on the thread that compresses, as the compression starts; a long compression may run on a thread of
  // its own and be abandoned at a cancel (deflate.h), so this is copied into it and must own what it uses.
  std::function<void()> compressing;

  [[nodiscard]] bool stopped() const noexcept { return cancel.raised(); }
};

}  // namespace zendrel_core::pngopt
