#pragma once
// How one optimiser run is stopped and watched: the batch's cancel flag, read before every compression starts,
// while a long one runs (deflate.h) and between the steps of the rest, and, for tests, a call as each compression
// starts (a screening, a trial, a finalist, a block of Zopfli's), so a test can count how much work a cancelled run
// still did, or see the helper process of a long one end.

#include <functional>
#include <optional>

#include "util/cancel_flag.h"

namespace zendrel_core::pngopt {

struct RunControl {
  CancelFlag cancel;
  // Called on the thread that runs the compression, or waits for it, as the compression starts: a long one runs in
  // a helper process (deflate.h), whose process id it is given then; nullopt for one that runs in this process.
  // A long compression that cannot have a helper runs on a thread of its own, abandoned at a cancel, so this is
  // copied into it and must own what it uses.
  std::function<void(std::optional<int> helper)> compressing;

  [[nodiscard]] bool stopped() const noexcept { return cancel.raised(); }
};

}  // namespace zendrel_core::pngopt
