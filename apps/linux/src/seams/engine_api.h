#pragma once
// The engine as the application's models see it: one small interface over the bridge, so every model can be
// driven headless by a FakeEngine. The production implementation (BridgeEngine) calls apps/linux/bridge, which ends
// the process on a fault of the interface itself; no caller handles errors of the interface.
//
// Threads: every call blocks its caller. runJob blocks for the whole batch and must run on a thread of its own
// (never the UI thread, never Qt's global pool); the listener is called on the engine's workers.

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
  virtual void saveProfile(const zendrel::Profile& profile) = 0;
  virtual void deleteProfile(const std::string& name) = 0;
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
};

}  // namespace zendrel::app
