/*
 * Declares an EngineApi without data members, so an object carries nothing from one call to the
 * next. A batch takes two calls: makeJobHandle() first, then runJob() with that handle, which
 * blocks its caller until the batch has ended.
 */
#pragma once
// The production EngineApi: every call goes through apps/linux/bridge to libzendrel_core.

#include "seams/engine_api.h"

namespace zendrel::app {

class BridgeEngine final : public EngineApi {
 public:
  zendrel::Profile defaultProfile(const std::string& name) override;
  std::vector<zendrel::Profile> loadProfiles() override;
  void saveProfile(const zendrel::Profile& profile) override;
  void deleteProfile(const std::string& name) override;
  zendrel::Format detectImageFormat(std::span<const std::uint8_t> bytes) override;
  // The handle is shared, so one thread can keep it for cancelling while another is blocked in
  // runJob().
  JobHandleRef makeJobHandle() override;
  // Takes only a handle of the engine's own type; any other ends the process.
  void runJob(const zendrel::Job& job, std::shared_ptr<zendrel::ProgressListener> listener,
              const JobHandleRef& handle) override;
  bool historyRecord(const std::string& storePath, const std::vector<zendrel::HistoryEntry>& entries) override;
  zendrel::HistorySummary historySummary(const std::string& storePath, zendrel::HistoryPeriod period,
                                         std::int32_t utcOffsetSeconds) override;
  zendrel::HistoryOverview historyOverview(const std::string& storePath, std::int64_t now,
                                           std::int32_t utcOffsetSeconds, std::uint32_t months) override;
  bool historyClear(const std::string& storePath) override;
};

}  // namespace zendrel::app
