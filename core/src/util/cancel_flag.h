#pragma once
// A batch's cancel flag as the work on one file sees it: read-only and cheap enough to read in an inner loop. Long
// stages (the PNG optimiser's trials and compressors, an encoder's progress hook) look at it between steps and give
// up with cancelled_error(); the per-file road then reports the file as cancelled, so what such a stage returns
// after a cancel is never written.
//
// A default-made flag is never raised (tools, tests, and the conversion path, which runs to its end once started).
// The flag belongs to the batch's JobHandle, which outlives the work of every file of the batch.

#include <atomic>

#include "util/result.h"

namespace zendrel_core {

class CancelFlag {
 public:
  CancelFlag() = default;
  explicit CancelFlag(const std::atomic<bool>& flag) noexcept : m_flag(&flag) {}

  [[nodiscard]] bool raised() const noexcept { return m_flag != nullptr && m_flag->load(std::memory_order_relaxed); }

 private:
  const std::atomic<bool>* m_flag = nullptr;
};

// What a stage that gave up on a raised flag returns.
[[nodiscard]] inline Error cancelled_error() { return make_error("cancelled", ErrorKind::Interrupted); }

}  // namespace zendrel_core
