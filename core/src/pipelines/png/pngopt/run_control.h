#pragma once
// How one optimiser run is stopped and watched: the batch's cancel flag, read before every compression starts,
// while a long one runs (deflate.h) and between the steps of the rest, and, for tests, a call as each compression
// starts (a screening, a trial, a finalist, a block of Zopfli's), so a test can count how much work a cancelled run
// still did, or see the helper process of a long one end. A helper that breaks stops the run as a cancel would, and
// the run fails with what happened to the helper.

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "thread_pool/helper_process.h"
#include "util/cancel_flag.h"
#include "util/result.h"

namespace zendrel_core::pngopt {

// The first helper of a run that broke (ended by a signal, gave an answer that is not valid): the run stops as at a
// cancel and fails with what happened to it. Shared by the run's parallel trials.
class HelperFault {
 public:
  void record(std::string text) {
    std::lock_guard lock(m_mutex);
    if (m_happened.load(std::memory_order_relaxed)) return;
    m_text = std::move(text);
    m_happened.store(true, std::memory_order_release);
  }
  [[nodiscard]] bool happened() const noexcept { return m_happened.load(std::memory_order_acquire); }
  [[nodiscard]] std::string text() const {
    std::lock_guard lock(m_mutex);
    return m_text;
  }

 private:
  mutable std::mutex m_mutex;
  std::string m_text;
  std::atomic<bool> m_happened{false};
};

struct RunControl {
  CancelFlag cancel;
  // Called on the thread that runs the compression, or waits for it, as the compression starts: a long one runs in
  // a helper process (deflate.h), whose process id it is given then; nullopt for one that runs in this process.
  // A long compression that cannot have a helper runs on a thread of its own, abandoned at a cancel, so this is
  // copied into it and must own what it uses.
  std::function<void(std::optional<int> helper)> compressing;

  std::shared_ptr<HelperFault> fault = std::make_shared<HelperFault>();
  // The run's helpers, kept from one long compression to the next (an image's trials, its finalists, Zopfli's
  // blocks) and ended with the run.
  std::shared_ptr<thread_pool::HelperCrew> helpers = std::make_shared<thread_pool::HelperCrew>();

  [[nodiscard]] bool stopped() const noexcept { return cancel.raised() || fault->happened(); }
  // Why a stopped run ends: the cancel's own error, else the broken helper's text.
  [[nodiscard]] Error stop_error() const {
    if (cancel.raised()) return cancelled_error();
    return make_error(fault->text());
  }
};

}  // namespace zendrel_core::pngopt
