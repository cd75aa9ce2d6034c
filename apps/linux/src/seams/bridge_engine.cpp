/*
 * Passes each call on to the engine function that does the work and hands back its result
 * unchanged; nothing is kept between calls. Only running a job does more: the handle made for a
 * batch comes back as a pointer to its interface and must be turned into the engine's own type
 * before the batch can start.
 */
#include "seams/bridge_engine.h"

#include <cstdlib>

#include "engine.h"

namespace zendrel::app {

// The zendrel:: is needed here and in the forwarding methods below: inside the class the bare name
// would find the member itself, which would then call itself without end.
zendrel::Profile BridgeEngine::defaultProfile(const std::string& name) { return zendrel::defaultProfile(name); }

std::vector<zendrel::Profile> BridgeEngine::loadProfiles() { return zendrel::loadProfiles(); }

void BridgeEngine::saveProfile(const zendrel::Profile& profile) { zendrel::saveProfile(profile); }

void BridgeEngine::deleteProfile(const std::string& name) { zendrel::deleteProfile(name); }

zendrel::Format BridgeEngine::detectImageFormat(std::span<const std::uint8_t> bytes) {
  return zendrel::detectImageFormat(bytes);
}

JobHandleRef BridgeEngine::makeJobHandle() { return std::make_shared<zendrel::JobHandle>(); }

void BridgeEngine::runJob(const zendrel::Job& job, std::shared_ptr<zendrel::ProgressListener> listener,
                          const JobHandleRef& handle) {
  // Only handles of makeJobHandle() reach here; anything else is a programming fault.
  const auto* engineHandle = dynamic_cast<const zendrel::JobHandle*>(handle.get());
  // The cast gives null for an empty handle as well as for one of another type, such as a fake's;
  // both stop here, before the dereference.
  if (engineHandle == nullptr) std::abort();
  zendrel::runJobWithHandle(job, std::move(listener), *engineHandle);
}

bool BridgeEngine::historyRecord(const std::string& storePath, const std::vector<zendrel::HistoryEntry>& entries) {
  return zendrel::historyRecord(storePath, entries);
}

zendrel::HistorySummary BridgeEngine::historySummary(const std::string& storePath, zendrel::HistoryPeriod period,
                                                     std::int32_t utcOffsetSeconds) {
  return zendrel::historySummary(storePath, period, utcOffsetSeconds);
}

zendrel::HistoryOverview BridgeEngine::historyOverview(const std::string& storePath, std::int64_t now,
                                                       std::int32_t utcOffsetSeconds, std::uint32_t months) {
  return zendrel::historyOverview(storePath, now, utcOffsetSeconds, months);
}

bool BridgeEngine::historyClear(const std::string& storePath) { return zendrel::historyClear(storePath); }

}  // namespace zendrel::app
