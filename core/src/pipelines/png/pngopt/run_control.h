#pragma once
// How one optimiser run is stopped and watched: the batch's cancel flag, read before every compression starts and
// between the steps inside the long ones, and, for tests, a call as each compression starts (a screening, a trial,
// a finalist, a block of Zopfli's), so a test can count how much work a cancelled run still did.

#include <functional>

#include "util/cancel_flag.h"

namespace zendrel_core::pngopt {

struct RunControl {
  CancelFlag cancel;
  std::function<void()> compressing;

  [[nodiscard]] bool stopped() const noexcept { return cancel.raised(); }

  // Before a compression: false, and nothing reported, when the run is to stop.
  [[nodiscard]] bool start_compressing() const {
    if (cancel.raised()) return false;
    if (compressing) compressing();
    return true;
  }
};

}  // namespace zendrel_core::pngopt
