/*
 * Stands in for the engine in model tests: profiles, jobs and history stay in memory, while
 * profile defaults, format detection and history summaries come from the real engine. runJob()
 * blocks its caller, may wait for release(), then runs the script on each path and reports to the
 * listener. One mutex guards the stored lists and the release flag. A thread-local pointer lets a
 * script ask about its own job's cancellation without being handed the job handle.
 */
#include "fakes/fake_engine.h"

#include <algorithm>
#include <filesystem>
#include <thread>

#include "engine.h"

namespace zendrel::app::testing {

namespace {

zendrel::FileResult halveFile(const std::string& path) {
  std::error_code error;
  // The error_code overload does not throw; an exception escaping a worker thread would end the
  // process.
  const auto size = std::filesystem::file_size(path, error);
  if (error) return zendrel::FileResult(path, 0, 0, "", "could not read: " + error.message());
  // Integer division rounds down: 1001 bytes become 500.
  return zendrel::FileResult(path, size, size / 2, "pngopt", std::nullopt);
}

// The handle of the job whose file the calling thread works on.
thread_local const JobHandleRef* workingFor = nullptr;

}  // namespace

FakeEngine::FakeEngine() : script(halveFile) {}

void FakeEngine::release() {
  {
    std::lock_guard lock(m_mutex);
    // Set under the mutex so that a job between testing the flag and going to sleep cannot miss
    // the wake-up.
    m_isReleased = true;
  }
  m_released.notify_all();
}

void FakeEngine::holdAgain() {
  std::lock_guard lock(m_mutex);
  holdBatches = true;
  // Without this, an earlier release() would let the new batches straight through.
  m_isReleased = false;
}

// Profile defaults and format detection are pure functions of the engine; the fake uses the real ones.
zendrel::Profile FakeEngine::defaultProfile(const std::string& name) { return zendrel::defaultProfile(name); }

std::vector<zendrel::Profile> FakeEngine::loadProfiles() {
  std::lock_guard lock(m_mutex);
  return storedProfiles;
}

void FakeEngine::saveProfile(const zendrel::Profile& profile) {
  std::lock_guard lock(m_mutex);
  // Counted before the failure check, so a test can see that a save was tried.
  ++saveCount;
  if (saveFails) return;
  auto same = std::find_if(storedProfiles.begin(), storedProfiles.end(),
                           [&](const zendrel::Profile& p) { return p.name == profile.name; });
  if (same != storedProfiles.end())
    *same = profile;
  else
    storedProfiles.push_back(profile);
}

void FakeEngine::deleteProfile(const std::string& name) {
  std::lock_guard lock(m_mutex);
  std::erase_if(storedProfiles, [&](const zendrel::Profile& p) { return p.name == name; });
}

zendrel::Format FakeEngine::detectImageFormat(std::span<const std::uint8_t> bytes) {
  return zendrel::detectImageFormat(bytes);
}

JobHandleRef FakeEngine::makeJobHandle() { return std::make_shared<FakeJobHandle>(); }

// False on a thread that is not running a script, including a thread the script starts itself,
// because the pointer is thread-local.
bool FakeEngine::fileCancelled() { return workingFor && *workingFor && (*workingFor)->isCancelled(); }

// Call it only on the script's own thread: elsewhere fileCancelled() stays false and the loop
// never ends.
void FakeEngine::workUntilCancelled() {
  while (!fileCancelled()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void FakeEngine::runJob(const zendrel::Job& job, std::shared_ptr<zendrel::ProgressListener> listener,
                        const JobHandleRef& handle) {
  ++runningJobs;
  Script run;
  {
    std::unique_lock lock(m_mutex);
    // Recorded before any hold, so a test can inspect a job that is still waiting.
    jobs.push_back(job);
    // Copied under the lock, so replacing the script later does not affect a job that has passed
    // this point.
    run = script;
    // Holding job by reference is sound because run is local and every worker is joined before
    // runJob() returns.
    if (jobScript) run = [jobRun = jobScript, &job](const std::string& path) { return jobRun(job, path); };
    // The wait gives up the mutex, so other calls go on meanwhile. A cancel does not end it; only
    // release() does, after which the cancelled files are reported as such.
    if (holdBatches) m_released.wait(lock, [this] { return m_isReleased; });
  }
  std::uint64_t before = 0;
  std::uint64_t after = 0;
  std::mutex totals;
  auto one = [&](const std::string& path) {
    // A file skipped here gets no onFileStart() and adds nothing to the totals.
    if (handle->isCancelled()) {
      listener->onFileDone(zendrel::FileResult(path, 0, 0, "cancelled", std::nullopt));
      return;
    }
    listener->onFileStart(path);
    if (perFileDelay.count() > 0) std::this_thread::sleep_for(perFileDelay);
    // As the engine does: a file found cancelled before it started is reported so; once its work ran (and wrote
    // what the script writes), its own result is reported.
    workingFor = &handle;
    const zendrel::FileResult result = run(path);
    workingFor = nullptr;
    {
      std::lock_guard lock(totals);
      before += result.bytesBefore;
      after += result.bytesAfter;
    }
    listener->onFileDone(result);
  };
  for (const std::string& path : job.paths) {
    if (deliverOnWorkerThreads) {
      std::thread worker(one, path);
      // Joining at once keeps results in path order, though each callback comes from another
      // thread.
      worker.join();
    } else {
      one(path);
    }
  }
  // Sent after a cancel too, and counts every path: with files of 1000 and 600 bytes, the second
  // cancelled, the default script gives 2 files, 1000 before and 500 after.
  listener->onAllDone(zendrel::BatchSummary(job.paths.size(), before, after));
  --runningJobs;
}

bool FakeEngine::historyRecord(const std::string&, const std::vector<zendrel::HistoryEntry>& entries) {
  std::lock_guard lock(m_mutex);
  if (historyWriteFails) return false;
  // Entries covering no files are dropped, yet the call still reports success.
  for (const auto& entry : entries)
    if (entry.files != 0) history.push_back(entry);
  return true;
}

zendrel::HistorySummary FakeEngine::historySummary(const std::string& storePath, zendrel::HistoryPeriod period,
                                                   std::int32_t utcOffsetSeconds) {
  // Summaries are pure functions of the file; tests that need them use the real engine on a temporary file.
  return zendrel::historySummary(storePath, period, utcOffsetSeconds);
}

zendrel::HistoryOverview FakeEngine::historyOverview(const std::string& storePath, std::int64_t now,
                                                     std::int32_t utcOffsetSeconds, std::uint32_t months) {
  return zendrel::historyOverview(storePath, now, utcOffsetSeconds, months);
}

bool FakeEngine::historyClear(const std::string&) {
  std::lock_guard lock(m_mutex);
  history.clear();
  return true;
}

}  // namespace zendrel::app::testing
