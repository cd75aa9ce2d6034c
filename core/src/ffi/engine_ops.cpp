#include "ffi/engine_ops.h"

#include <atomic>

#include "ffi/buffer.h"

#if ZENDREL_FFI_HAVE_RUNNER
#include "runner/runner.h"
#endif
#if ZENDREL_FFI_HAVE_PROFILES
#include "profiles/profiles.h"
#endif

namespace zendrel_core::ffi {
namespace {

status engine_batch(Job job, ProgressListener& listener, std::shared_ptr<JobHandle> handle) {
#if ZENDREL_FFI_HAVE_RUNNER
  return zendrel_core::run_job_with_handle(std::move(job), listener, std::move(handle));
#else
  (void)job;
  (void)listener;
  (void)handle;
  throw internal_fault("the batch runner is not part of this build of the engine");
#endif
}

std::atomic<batch_runner> g_runner{nullptr};

#if !ZENDREL_FFI_HAVE_PROFILES
[[noreturn]] void missing(const char* what) {
  throw internal_fault(std::string(what) + " is not part of this build of the engine");
}
#endif

}  // namespace

batch_runner current_batch_runner() noexcept {
  batch_runner runner = g_runner.load(std::memory_order_acquire);
  return runner != nullptr ? runner : &engine_batch;
}

void set_batch_runner(batch_runner runner) noexcept { g_runner.store(runner, std::memory_order_release); }

std::vector<config::Profile> load_profiles() {
#if ZENDREL_FFI_HAVE_PROFILES
  return zendrel_core::load_profiles();
#else
  missing("the profiles store");
#endif
}

void save_profile(config::Profile profile) {
#if ZENDREL_FFI_HAVE_PROFILES
  zendrel_core::save_profile(std::move(profile));
#else
  (void)profile;
  missing("the profiles store");
#endif
}

void delete_profile(const std::string& name) {
#if ZENDREL_FFI_HAVE_PROFILES
  zendrel_core::delete_profile(name);
#else
  (void)name;
  missing("the profiles store");
#endif
}

}  // namespace zendrel_core::ffi
