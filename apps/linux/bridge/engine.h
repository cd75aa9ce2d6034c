#pragma once
// The engine's operations as plain functions. Each blocks its caller until the engine returns; none fails in a
// way the caller sees: a failure at the interface ends the application. A caller's text the interface cannot
// carry (not UTF-8) is refused, never replaced by another: a batch reports such a path as a failed file (and
// runs the others; every path when the text is the job's own), saveProfile saves nothing and historyRecord
// records nothing.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "job_handle.h"
#include "mirror_types.h"
#include "progress_listener.h"

namespace zendrel {

[[nodiscard]] Profile defaultProfile(const std::string& name);
[[nodiscard]] std::vector<Profile> loadProfiles();
void saveProfile(const Profile& profile);
void deleteProfile(const std::string& name);
// Detection reads the first bytes only: of an input longer than the interface can carry (2^31 - 5 bytes), only
// that much is sent.
[[nodiscard]] Format detectImageFormat(std::span<const std::uint8_t> bytes);
// Runs a batch that cannot be cancelled; returns after onAllDone with a handle whose flag is false. Refused paths
// are reported (onFileDone with an error, no onFileStart) before the batch starts, and counted in its summary.
[[nodiscard]] std::shared_ptr<JobHandle> runJob(const Job& job, std::shared_ptr<ProgressListener> listener);
// Runs a batch that `handle` can cancel from any other thread meanwhile.
void runJobWithHandle(const Job& job, std::shared_ptr<ProgressListener> listener, const JobHandle& handle);
[[nodiscard]] bool historyRecord(const std::string& storePath, const std::vector<HistoryEntry>& entries);
[[nodiscard]] HistorySummary historySummary(const std::string& storePath, HistoryPeriod period,
                                            std::int32_t utcOffsetSeconds);
[[nodiscard]] HistoryOverview historyOverview(const std::string& storePath, std::int64_t now,
                                              std::int32_t utcOffsetSeconds, std::uint32_t months);
[[nodiscard]] bool historyClear(const std::string& storePath);

}  // namespace zendrel
