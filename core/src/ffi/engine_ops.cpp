/*
 * Passes profile operations straight to the engine and picks the batch runner through a
 * replaceable pointer, where null means engine_batch.
 */
#include "ffi/engine_ops.h"

#include <atomic>

#include "ffi/buffer.h"
#include "profiles/profiles.h"
#include "runner/runner.h"

namespace zendrel_core::ffi {
namespace {

status engine_batch(Job job, ProgressListener& listener, std::shared_ptr<JobHandle> handle) {
  return zendrel_core::run_job_with_handle(std::move(job), listener, std::move(handle));
}

std::atomic<batch_runner> g_runner{nullptr};

}  // namespace

batch_runner current_batch_runner() noexcept {
  // One load serves both test and result, so a concurrent reset cannot yield null.
  batch_runner runner = g_runner.load(std::memory_order_acquire);
  return runner != nullptr ? runner : &engine_batch;
}

void set_batch_runner(batch_runner runner) noexcept { g_runner.store(runner, std::memory_order_release); }

// The qualifier matters: unqualified, this would call itself.
std::vector<config::Profile> load_profiles() { return zendrel_core::load_profiles(); }

void save_profile(config::Profile profile) { zendrel_core::save_profile(std::move(profile)); }

void delete_profile(const std::string& name) { zendrel_core::delete_profile(name); }

}  // namespace zendrel_core::ffi
