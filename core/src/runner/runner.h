#pragma once
// The engine's entry for a batch: every path of the job runs through the per-file road in parallel, each file
// is reported as it starts and ends, and a summary closes the batch.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "job/job.h"
#include "util/result.h"

namespace zendrel_core {

// Runs the batch and returns when it has ended; on_all_done arrives on the calling thread. A fault while
// processing a file (a listener that throws, for one) ends the call with an error once the running files have
// finished; on_all_done is then not delivered.
[[nodiscard]] status run_job_with_handle(Job job, ProgressListener& listener, std::shared_ptr<JobHandle> handle);

// Runs the batch with a handle of its own and returns that handle (never cancelled) after the batch.
[[nodiscard]] result<std::shared_ptr<JobHandle>> run_job(Job job, ProgressListener& listener);

// The byte-exact file names shared by two or more paths (only meaningful for IntoFolder).
[[nodiscard]] std::set<std::string> duplicate_file_names(const std::vector<std::string>& paths);

}  // namespace zendrel_core
