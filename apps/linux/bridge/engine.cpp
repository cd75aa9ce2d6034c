#include "engine.h"

#include <limits>

#include "converters.h"
#include "transport.h"
#include "zendrel_core.h"

namespace zendrel {
namespace {

// Lowers, calls with a zeroed status, checks it and lifts, all on the fatal path.
template <typename Call>
auto call(Call&& body) {
  ensureEngineInitialized();
  return bridge::fatalOnInterfaceError(std::forward<Call>(body));
}

}  // namespace

Profile defaultProfile(const std::string& name) {
  return call([&] {
    CallStatus status{};
    const EngineBuffer result = zendrel_core_fn_func_default_profile(bridge::bufferFromString(name), &status);
    checkCallStatus(status);
    return ProfileConverter::lift(result);
  });
}

std::vector<Profile> loadProfiles() {
  return call([&] {
    CallStatus status{};
    const EngineBuffer result = zendrel_core_fn_func_load_profiles(&status);
    checkCallStatus(status);
    return Converter<std::vector<Profile>>::lift(result);
  });
}

void saveProfile(const Profile& profile) {
  call([&] {
    CallStatus status{};
    zendrel_core_fn_func_save_profile(ProfileConverter::lower(profile), &status);
    checkCallStatus(status);
  });
}

void deleteProfile(const std::string& name) {
  call([&] {
    CallStatus status{};
    zendrel_core_fn_func_delete_profile(bridge::bufferFromString(name), &status);
    checkCallStatus(status);
  });
}

Format detectImageFormat(std::span<const std::uint8_t> bytes) {
  constexpr std::size_t kMostBytes = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()) - 4;
  if (bytes.size() > kMostBytes) {
    bytes = bytes.first(kMostBytes);
  }
  return call([&] {
    ByteWriter out;
    out.reserve(bytes.size() + 4);
    bridge::writeCount(bytes.size(), out);
    out.insert(out.end(), bytes.begin(), bytes.end());
    CallStatus status{};
    const EngineBuffer result = zendrel_core_fn_func_detect_image_format(bridge::bufferFromBytes(out), &status);
    checkCallStatus(status);
    return FormatConverter::lift(result);
  });
}

std::shared_ptr<JobHandle> runJob(const Job& job, std::shared_ptr<ProgressListener> listener) {
  return call([&] {
    const EngineBuffer jobBuffer = JobConverter::lower(job);
    const std::uint64_t listenerHandle = ProgressListenerConverter::lower(std::move(listener));
    CallStatus status{};
    const std::uint64_t handle = zendrel_core_fn_func_run_job(jobBuffer, listenerHandle, &status);
    checkCallStatus(status);
    return JobHandleConverter::lift(handle);
  });
}

void runJobWithHandle(const Job& job, std::shared_ptr<ProgressListener> listener, const JobHandle& handle) {
  call([&] {
    const EngineBuffer jobBuffer = JobConverter::lower(job);
    const std::uint64_t listenerHandle = ProgressListenerConverter::lower(std::move(listener));
    const std::uint64_t reference = JobHandleConverter::lower(handle);
    CallStatus status{};
    zendrel_core_fn_func_run_job_with_handle(jobBuffer, listenerHandle, reference, &status);
    checkCallStatus(status);
  });
}

bool historyRecord(const std::string& storePath, const std::vector<HistoryEntry>& entries) {
  return call([&] {
    const EngineBuffer path = bridge::bufferFromString(storePath);
    const EngineBuffer list = Converter<std::vector<HistoryEntry>>::lower(entries);
    CallStatus status{};
    const std::int8_t recorded = zendrel_core_fn_func_history_record(path, list, &status);
    checkCallStatus(status);
    return recorded != 0;
  });
}

HistorySummary historySummary(const std::string& storePath, HistoryPeriod period, std::int32_t utcOffsetSeconds) {
  return call([&] {
    const EngineBuffer path = bridge::bufferFromString(storePath);
    const EngineBuffer periodBuffer = HistoryPeriodConverter::lower(period);
    CallStatus status{};
    const EngineBuffer result = zendrel_core_fn_func_history_summary(path, periodBuffer, utcOffsetSeconds, &status);
    checkCallStatus(status);
    return HistorySummaryConverter::lift(result);
  });
}

HistoryOverview historyOverview(const std::string& storePath, std::int64_t now, std::int32_t utcOffsetSeconds,
                                std::uint32_t months) {
  return call([&] {
    CallStatus status{};
    const EngineBuffer result = zendrel_core_fn_func_history_overview(bridge::bufferFromString(storePath), now,
                                                                      utcOffsetSeconds, months, &status);
    checkCallStatus(status);
    return HistoryOverviewConverter::lift(result);
  });
}

bool historyClear(const std::string& storePath) {
  return call([&] {
    CallStatus status{};
    const std::int8_t cleared = zendrel_core_fn_func_history_clear(bridge::bufferFromString(storePath), &status);
    checkCallStatus(status);
    return cleared != 0;
  });
}

}  // namespace zendrel
