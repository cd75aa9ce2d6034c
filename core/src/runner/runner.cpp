#include "runner/runner.h"

#include <sys/stat.h>

#include <algorithm>
#include <exception>
#include <map>

#include "atomic_file/path_rules.h"
#include "pipelines/png/pngopt/deflate.h"
#include "runner/road.h"
#include "thread_pool/thread_pool.h"

namespace zendrel_core {

namespace {

std::string describe(const std::exception_ptr& fault) {
  try {
    std::rethrow_exception(fault);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown fault";
  }
}

// The indexes of paths, largest file first. Workers take files one at a time in this order, so the long files
// start early instead of leaving one worker busy at the end while the others idle. Files that cannot be
// looked at count as empty; the results keep the order of the paths whatever the order of work.
std::vector<std::size_t> largest_first(const std::vector<std::string>& paths) {
  std::vector<std::pair<std::uint64_t, std::size_t>> sized;
  sized.reserve(paths.size());
  for (std::size_t i = 0; i < paths.size(); ++i) {
    struct stat info {};
    const bool regular = ::stat(paths[i].c_str(), &info) == 0 && S_ISREG(info.st_mode);
    sized.emplace_back(regular ? static_cast<std::uint64_t>(info.st_size) : 0, i);
  }
  std::stable_sort(sized.begin(), sized.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<std::size_t> order;
  order.reserve(sized.size());
  for (const auto& [size, index] : sized) order.push_back(index);
  return order;
}

}  // namespace

std::set<std::string> duplicate_file_names(const std::vector<std::string>& paths) {
  std::map<std::string, int> counts;
  for (const auto& path : paths) {
    if (auto name = atomic_file::paths::file_name(path)) ++counts[std::string(*name)];
  }
  std::set<std::string> duplicates;
  for (const auto& [name, count] : counts) {
    if (count >= 2) duplicates.insert(name);
  }
  return duplicates;
}

status run_job_with_handle(Job job, ProgressListener& listener, std::shared_ptr<JobHandle> handle) {
  if (!handle) handle = JobHandle::make();
  const std::set<std::string> duplicates =
      std::holds_alternative<IntoFolder>(job.output) ? duplicate_file_names(job.paths) : std::set<std::string>();
  const auto& global = job.profile.global;
  atomic_file::TemporarySweep sweep;
  const runner::RoadContext context{handle->flag(),
                                    listener,
                                    duplicates,
                                    job.profile.formats,
                                    global.metadata,
                                    global.resize,
                                    global.preserve_dates,
                                    job.output,
                                    job.on_collision,
                                    sweep};

  std::vector<FileResult> results(job.paths.size());
  const std::vector<std::size_t> order = largest_first(job.paths);

  try {
    // A private pool that cannot start a thread is nullptr: the shared pool takes the batch, silently.
    std::unique_ptr<thread_pool::ThreadPool> private_pool;
    if (job.threads && *job.threads >= 1) private_pool = thread_pool::ThreadPool::make_private(*job.threads);
    thread_pool::ThreadPool& pool = private_pool ? *private_pool : thread_pool::ThreadPool::shared();
    const std::size_t workers = pool.size();
    const std::size_t count = job.paths.size();
    const auto body = [&](std::size_t k) {
      const std::size_t i = order[k];
      // Files are started in order: once fewer are left to start than there are other workers, those workers
      // run out of files, and this one may use their cores.
      const bool spare_cores = count - 1 - k < workers - 1;
      results[i] = runner::process_file(job.paths[i], context, spare_cores);
    };
    pool.parallel_for(count, body);
  } catch (...) {
    pngopt::release_idle_compressors();
    return make_error(describe(std::current_exception()));
  }
  // The PNG compressors the batch set up (megabytes each, one per compression that ran at once) go with it.
  pngopt::release_idle_compressors();

  BatchSummary summary;
  summary.files_total = job.paths.size();
  for (const FileResult& result : results) {
    summary.bytes_before += result.bytes_before;  // wraps modulo 2^64 by design
    summary.bytes_after += result.bytes_after;
  }
  try {
    listener.on_all_done(summary);
  } catch (...) {
    return make_error(describe(std::current_exception()));
  }
  return {};
}

result<std::shared_ptr<JobHandle>> run_job(Job job, ProgressListener& listener) {
  auto handle = JobHandle::make();
  const status outcome = run_job_with_handle(std::move(job), listener, handle);
  if (!outcome.ok()) return outcome.error();
  return handle;
}

}  // namespace zendrel_core
