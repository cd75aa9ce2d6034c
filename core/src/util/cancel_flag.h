#pragma once
// A batch's cancel flag as the work on one file sees it: read-only and cheap enough to read in an inner loop.
// Every step that can run long looks at it often enough that no stretch between two looks lasts more than a few
// hundred milliseconds on a photograph (or runs abandonably, thread_pool/abandonable.h), and gives up with
// cancelled_error(); the per-file road then reports the file as cancelled, so what such a step returns after a
// cancel is never written.
//
// Every step takes the flag as a required argument, so no road can lose it on the way down: where there is truly no
// batch to cancel (a tool, a test, a write no batch owns), the caller says so with CancelFlag::never(). The flag
// belongs to the batch's JobHandle, which outlives the work of every file of the batch.

#include <atomic>
#include <cstdint>
#include <limits>

#include "util/result.h"

namespace zendrel_core {

class ScriptedCancel;

class CancelFlag {
 public:
  explicit CancelFlag(const std::atomic<bool>& flag) noexcept : m_flag(&flag) {}

  // A flag that is never raised.
  [[nodiscard]] static CancelFlag never() noexcept { return CancelFlag(); }

  [[nodiscard]] bool raised() const noexcept;

 private:
  friend class ScriptedCancel;
  CancelFlag() = default;
  explicit CancelFlag(ScriptedCancel& script) noexcept : m_script(&script) {}

  const std::atomic<bool>* m_flag = nullptr;
  ScriptedCancel* m_script = nullptr;
};

// For tests: a cancel that arrives at the n-th look at its flag (counted from 1, over every thread), so a test can
// cancel a step from inside it at any point where the step looks, and count how many looks a run makes.
class ScriptedCancel {
 public:
  explicit ScriptedCancel(std::uint64_t raise_at_look = std::numeric_limits<std::uint64_t>::max()) noexcept
      : m_raise_at(raise_at_look) {}
  ScriptedCancel(const ScriptedCancel&) = delete;
  ScriptedCancel& operator=(const ScriptedCancel&) = delete;

  [[nodiscard]] CancelFlag flag() noexcept { return CancelFlag(*this); }
  [[nodiscard]] std::uint64_t looks() const noexcept { return m_looks.load(std::memory_order_relaxed); }

 private:
  friend class CancelFlag;
  bool look() noexcept { return m_looks.fetch_add(1, std::memory_order_relaxed) + 1 >= m_raise_at; }

  const std::uint64_t m_raise_at;
  std::atomic<std::uint64_t> m_looks{0};
};

inline bool CancelFlag::raised() const noexcept {
  if (m_script != nullptr) return m_script->look();
  return m_flag != nullptr && m_flag->load(std::memory_order_relaxed);
}

// What a stage that gave up on a raised flag returns.
[[nodiscard]] inline Error cancelled_error() { return make_error("cancelled", ErrorKind::Interrupted); }

}  // namespace zendrel_core
