#pragma once
// An EngineApi for model tests: profiles in memory, scripted batch results delivered from worker threads (or the
// calling thread), in an order and with delays the test chooses, and a history kept in memory.

#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "seams/engine_api.h"

namespace zendrel::app::testing {

class FakeJobHandle final : public zendrel::JobHandleProtocol {
 public:
  void cancel() override { m_cancelled = true; }
  bool isCancelled() override { return m_cancelled; }

 private:
  std::atomic<bool> m_cancelled{false};
};

class FakeEngine final : public EngineApi {
 public:
  // What the batch does for one path: by default the file "shrinks" to half its size with the winner "pngopt".
  using Script = std::function<zendrel::FileResult(const std::string& path)>;

  FakeEngine();

  // Profiles. Changing storedProfiles directly (under mutex()) stands for a hand edit of the profiles file.
  std::vector<zendrel::Profile> storedProfiles;
  int saveCount = 0;
  // When set, saveProfile counts the call but stores nothing (a profiles file that cannot be written).
  bool saveFails = false;

  // Batches.
  Script script;
  // When set, replaces `script` and also sees the job (its output mode, to write files where the engine would).
  using JobScript = std::function<zendrel::FileResult(const zendrel::Job& job, const std::string& path)>;
  JobScript jobScript;
  std::chrono::milliseconds perFileDelay{0};
  bool deliverOnWorkerThreads = true;
  std::vector<zendrel::Job> jobs;  // every job run, in order (guarded by mutex())
  std::atomic<int> runningJobs{0};
  // From inside a script: whether the handle of the job whose file the script works on has been cancelled, so a
  // script can stand for long work that a cancel stops.
  static bool fileCancelled();
  // From inside a script: long work that only the job's cancel ends (the engine looks at its handle as it works).
  static void workUntilCancelled();
  // When set, runJob waits until release() before delivering anything.
  bool holdBatches = false;
  void release();
  // Holds the batches that start from now on until the next release(), also after an earlier release().
  void holdAgain();

  // History.
  std::vector<zendrel::HistoryEntry> history;
  bool historyWriteFails = false;

  std::mutex& mutex() { return m_mutex; }

  zendrel::Profile defaultProfile(const std::string& name) override;
  std::vector<zendrel::Profile> loadProfiles() override;
  void saveProfile(const zendrel::Profile& profile) override;
  void deleteProfile(const std::string& name) override;
  zendrel::Format detectImageFormat(std::span<const std::uint8_t> bytes) override;
  JobHandleRef makeJobHandle() override;
  void runJob(const zendrel::Job& job, std::shared_ptr<zendrel::ProgressListener> listener,
              const JobHandleRef& handle) override;
  bool historyRecord(const std::string& storePath, const std::vector<zendrel::HistoryEntry>& entries) override;
  zendrel::HistorySummary historySummary(const std::string& storePath, zendrel::HistoryPeriod period,
                                         std::int32_t utcOffsetSeconds) override;
  zendrel::HistoryOverview historyOverview(const std::string& storePath, std::int64_t now,
                                           std::int32_t utcOffsetSeconds, std::uint32_t months) override;
  bool historyClear(const std::string& storePath) override;

 private:
  std::mutex m_mutex;
  std::condition_variable m_released;
  bool m_isReleased = false;
};

}  // namespace zendrel::app::testing
