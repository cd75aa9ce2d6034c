#pragma once
// The engine operations the exports call, in one place, so that a batch can be run by a stand-in in tests.

#include <memory>
#include <string>
#include <vector>

#include "config/config.h"
#include "job/job.h"
#include "util/result.h"

namespace zendrel_core::ffi {

using batch_runner = status (*)(Job job, ProgressListener& listener, std::shared_ptr<JobHandle> handle);

// The engine's batch runner, unless a test put another in its place.
[[nodiscard]] batch_runner current_batch_runner() noexcept;
// nullptr puts the engine's own back.
void set_batch_runner(batch_runner runner) noexcept;

[[nodiscard]] std::vector<config::Profile> load_profiles();
void save_profile(config::Profile profile);
void delete_profile(const std::string& name);

}  // namespace zendrel_core::ffi
