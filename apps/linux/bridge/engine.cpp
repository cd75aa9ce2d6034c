/*
 * Wraps the engine's C functions as ordinary C++ calls. Each wrapper runs its body through `call`:
 * arguments are lowered, the engine is called with a fresh status, the status is checked, and a
 * result is then lifted. Text that a value cannot carry is dealt with before the engine is called:
 * a batch reports the affected files as failed and runs on the rest, while saving a profile or
 * recording history is skipped.
 */
#include "engine.h"

#include <limits>
#include <optional>
#include <utility>

#include "converters.h"
#include "transport.h"
#include "zendrel_core.h"

namespace zendrel {
namespace {

// Lowers, calls with a zeroed status, checks it and lifts, all on the fatal path.
template <typename Call>
auto call(Call&& body) {
  // Comes before the body, so the engine is initialised before the first value is lowered and not
  // merely before the engine function is called.
  ensureEngineInitialized();
  return bridge::fatalOnInterfaceError(std::forward<Call>(body));
}

// A batch lowered for the engine: the paths the interface cannot carry are refused, each with a failed result of
// its own, and the batch runs on the others. When a text of the job itself (the profile's name, the output folder
// or suffix) cannot be carried, every path is refused.
struct LoweredJob {
  std::optional<EngineBuffer> buffer;  // nothing when no path is left to run
  std::vector<FileResult> refused;
};

// Splits the paths into those that can cross and those that cannot, then lowers a copy of the job
// holding the former. With two good paths and one bad one, the buffer carries two and `refused`
// holds one result.
LoweredJob lowerCarried(const Job& job) {
  Job carried = job;
  carried.paths.clear();
  std::vector<FileResult> refused;
  for (const std::string& path : job.paths) {
    if (bridge::isUtf8(path)) {
      carried.paths.push_back(path);
    } else {
      refused.emplace_back(path, 0, 0, "", std::string(TextNotCarried(path).what()));
    }
  }
  // A job that had no paths to begin with has no refusals either, so it does not stop here and the
  // engine still gets to run it.
  if (carried.paths.empty() && !refused.empty()) return {std::nullopt, std::move(refused)};
  try {
    // lower writes all bytes before it makes the buffer, so a refusal leaves no buffer behind. The
    // braces are evaluated left to right, so `refused` has not been moved from when the handler
    // adds to it.
    return {JobConverter::lower(carried), std::move(refused)};
  } catch (const TextNotCarried& error) {
    for (const std::string& path : carried.paths) refused.emplace_back(path, 0, 0, "", std::string(error.what()));
    return {std::nullopt, std::move(refused)};
  }
}

// Hears the batch for the caller, with the refused paths counted into its summary.
class WithRefusals final : public ProgressListener {
 public:
  WithRefusals(std::shared_ptr<ProgressListener> listener, std::uint64_t refused)
      : m_listener(std::move(listener)), m_refused(refused) {}
  void onFileStart(const std::string& path) override { m_listener->onFileStart(path); }
  void onFileDone(const FileResult& result) override { m_listener->onFileDone(result); }
  void onAllDone(const BatchSummary& summary) override {
    // With 3 files run and 2 refused, the caller hears a total of 5. The byte sums stay as they
    // are because refused files are reported with sizes of 0.
    m_listener->onAllDone(BatchSummary(summary.filesTotal + m_refused, summary.bytesBefore, summary.bytesAfter));
  }

 private:
  std::shared_ptr<ProgressListener> m_listener;
  std::uint64_t m_refused;
};

// Reports the refused paths, then hands the carried batch and its listener to `start`; with nothing carried the
// batch ends here.
template <typename Start>
void runCarried(const Job& job, std::shared_ptr<ProgressListener> listener, Start&& start) {
  LoweredJob lowered = lowerCarried(job);
  // Refused paths are reported before the batch starts, on the calling thread and without an
  // onFileStart.
  for (const FileResult& result : lowered.refused) listener->onFileDone(result);
  if (!lowered.buffer) {
    listener->onAllDone(BatchSummary(lowered.refused.size(), 0, 0));
    return;
  }
  if (!lowered.refused.empty()) {
    // The wrapper is needed only with refusals, because the engine's summary cannot know of paths
    // it was never given.
    listener = std::make_shared<WithRefusals>(std::move(listener), lowered.refused.size());
  }
  // The listener is lowered only here, so a batch that ended above has made no handle for it.
  start(*lowered.buffer, ProgressListenerConverter::lower(std::move(listener)));
}

}  // namespace

Profile defaultProfile(const std::string& name) {
  return call([&] {
    CallStatus status{};
    const EngineBuffer result = zendrel_core_fn_func_default_profile(bridge::bufferFromString(name), &status);
    // Checked before lifting, because lift treats a result without data as fatal and would then
    // speak before the engine's own error.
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
    EngineBuffer lowered{};
    try {
      lowered = ProfileConverter::lower(profile);
    } catch (const TextNotCarried&) {
      return;  // a name the profiles file cannot hold: nothing is saved
    }
    CallStatus status{};
    zendrel_core_fn_func_save_profile(lowered, &status);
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
  // Leaves room for the 4-byte count: 2147483643 bytes and the count together make 2147483647, the
  // largest i32.
  constexpr std::size_t kMostBytes = static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()) - 4;
  if (bytes.size() > kMostBytes) {
    // Longer input is cut and not refused, so the engine judges by the leading bytes.
    bytes = bytes.first(kMostBytes);
  }
  return call([&] {
    ByteWriter out;
    out.reserve(bytes.size() + 4);
    // Gives the same form as a converted vector of bytes, a count and then the items, but appends
    // the bytes in one step from the caller's view.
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
    // Stays null when no path can be carried, because the callback is then not called. The caller
    // still gets a handle, made at the end.
    std::shared_ptr<JobHandle> own;
    runCarried(job, std::move(listener), [&](EngineBuffer jobBuffer, std::uint64_t listenerHandle) {
      CallStatus status{};
      const std::uint64_t handle = zendrel_core_fn_func_run_job(jobBuffer, listenerHandle, &status);
      checkCallStatus(status);
      own = JobHandleConverter::lift(handle);
    });
    return own ? own : std::make_shared<JobHandle>();
  });
}

void runJobWithHandle(const Job& job, std::shared_ptr<ProgressListener> listener, const JobHandle& handle) {
  call([&] {
    runCarried(job, std::move(listener), [&](EngineBuffer jobBuffer, std::uint64_t listenerHandle) {
      // Lowered inside the callback, so no reference to the handle is made for a batch that never
      // reaches the engine.
      const std::uint64_t reference = JobHandleConverter::lower(handle);
      CallStatus status{};
      zendrel_core_fn_func_run_job_with_handle(jobBuffer, listenerHandle, reference, &status);
      checkCallStatus(status);
    });
  });
}

bool historyRecord(const std::string& storePath, const std::vector<HistoryEntry>& entries) {
  return call([&] {
    EngineBuffer list{};
    try {
      // The entries go first because they can be refused: at that point no path buffer exists that
      // would be left without an owner.
      list = Converter<std::vector<HistoryEntry>>::lower(entries);
    } catch (const TextNotCarried&) {
      return false;  // not recorded
    }
    const EngineBuffer path = bridge::bufferFromString(storePath);
    CallStatus status{};
    const std::int8_t recorded = zendrel_core_fn_func_history_record(path, list, &status);
    checkCallStatus(status);
    // The engine answers with a one-byte integer, and any non-zero value counts as true.
    return recorded != 0;
  });
}

HistorySummary historySummary(const std::string& storePath, HistoryPeriod period, std::int32_t utcOffsetSeconds) {
  return call([&] {
    const EngineBuffer path = bridge::bufferFromString(storePath);
    // The period crosses as a buffer holding its 4-byte index, for example 3 for `all`, while the
    // offset is passed as a plain integer.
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
