#pragma once
// The engine as the application's models see it: one small interface over the bridge, so every model can be
// driven headless by a FakeEngine. The production implementation (BridgeEngine) calls apps/linux/bridge, which ends
// the process on a fault of the interface itself; no caller handles errors of the interface.
//
// Threads: every call blocks its caller. runJob blocks for the whole batch and must run on a thread of its own
// (never the UI thread, never Qt's global pool); the listener is called on the engine's workers.
//
// The profiles file is written by the engine alone and only through saveProfile and deleteProfile here, so a list
// read with loadProfiles() stays current as long as profileRevision() has not moved: a model that needs the
// profiles often (a watched file each) keeps its list and reads the file again only after a write.

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "job_handle.h"
#include "mirror_types.h"
#include "progress_listener.h"

namespace zendrel::app {

// A batch's cancellation flag. The real one wraps the engine's JobHandle; fakes keep a plain flag.
using JobHandleRef = std::shared_ptr<zendrel::JobHandleProtocol>;

class EngineApi {
 public:
  virtual ~EngineApi() = default;

  [[nodiscard]] virtual zendrel::Profile defaultProfile(const std::string& name) = 0;
  [[nodiscard]] virtual std::vector<zendrel::Profile> loadProfiles() = 0;
  void saveProfile(const zendrel::Profile& profile) {
    writeProfile(profile);
    ++m_profileRevision;
  }
  void deleteProfile(const std::string& name) {
    eraseProfile(name);
    ++m_profileRevision;
  }
  // Advances after every profile write made through this object (whether or not the write succeeded). Any thread.
  [[nodiscard]] std::uint64_t profileRevision() const { return m_profileRevision; }
  [[nodiscard]] virtual zendrel::Format detectImageFormat(std::span<const std::uint8_t> bytes) = 0;

  // A fresh, uncancelled handle for one batch.
  [[nodiscard]] virtual JobHandleRef makeJobHandle() = 0;
  // Runs the batch; returns after onAllDone. `handle` must come from makeJobHandle() of this object.
  virtual void runJob(const zendrel::Job& job, std::shared_ptr<zendrel::ProgressListener> listener,
                      const JobHandleRef& handle) = 0;

  [[nodiscard]] virtual bool historyRecord(const std::string& storePath,
                                           const std::vector<zendrel::HistoryEntry>& entries) = 0;
  [[nodiscard]] virtual zendrel::HistorySummary historySummary(const std::string& storePath,
                                                               zendrel::HistoryPeriod period,
                                                               std::int32_t utcOffsetSeconds) = 0;
  [[nodiscard]] virtual zendrel::HistoryOverview historyOverview(const std::string& storePath, std::int64_t now,
                                                                 std::int32_t utcOffsetSeconds,
                                                                 std::uint32_t months) = 0;
  [[nodiscard]] virtual bool historyClear(const std::string& storePath) = 0;

 private:
  virtual void writeProfile(const zendrel::Profile& profile) = 0;
  virtual void eraseProfile(const std::string& name) = 0;

  std::atomic<std::uint64_t> m_profileRevision{0};
};

}  // namespace zendrel::app
