#pragma once
// An engine for tests that wait for a marker: it hands everything to another engine (a FakeEngine, the real one)
// except the jobs of marker files, which it ends at once as cancelled (nothing written, nothing recorded, no error)
// and counts. A marker is a file whose name starts with kMarkerPrefix.
//
// A watched-folder test that expects nothing more to happen writes a marker after everything it did and waits for
// it: the folder's watcher reports it after all of that, it settles after it and its job starts after theirs, so
// once it has passed, whatever came before has been handled.

#include <QList>
#include <QString>

#include <atomic>

#include "seams/engine_api.h"
#include "seams/running_jobs.h"
#include "watch/watch_records.h"

namespace zendrel::app::testing {

class MarkerEngine final : public EngineApi {
 public:
  static constexpr const char* kMarkerPrefix = "zz-marker-";

  explicit MarkerEngine(EngineApi& engine) : m_engine(engine) {}

  // Whether the file (a path or a name, as the file system's bytes) is a marker.
  [[nodiscard]] static bool isMarker(const std::string& path);
  [[nodiscard]] static bool isMarkerName(const QString& fileName) { return fileName.startsWith(kMarkerPrefix); }
  // Marker jobs ended so far. Any thread.
  [[nodiscard]] int markersPassed() const { return m_markers; }

  zendrel::Profile defaultProfile(const std::string& name) override { return m_engine.defaultProfile(name); }
  std::vector<zendrel::Profile> loadProfiles() override { return m_engine.loadProfiles(); }
  void saveProfile(const zendrel::Profile& profile) override { m_engine.saveProfile(profile); }
  void deleteProfile(const std::string& name) override { m_engine.deleteProfile(name); }
  zendrel::Format detectImageFormat(std::span<const std::uint8_t> bytes) override {
    return m_engine.detectImageFormat(bytes);
  }
  JobHandleRef makeJobHandle() override { return m_engine.makeJobHandle(); }
  void runJob(const zendrel::Job& job, std::shared_ptr<zendrel::ProgressListener> listener,
              const JobHandleRef& handle) override;
  bool historyRecord(const std::string& storePath, const std::vector<zendrel::HistoryEntry>& entries) override {
    return m_engine.historyRecord(storePath, entries);
  }
  zendrel::HistorySummary historySummary(const std::string& storePath, zendrel::HistoryPeriod period,
                                         std::int32_t utcOffsetSeconds) override {
    return m_engine.historySummary(storePath, period, utcOffsetSeconds);
  }
  zendrel::HistoryOverview historyOverview(const std::string& storePath, std::int64_t now,
                                           std::int32_t utcOffsetSeconds, std::uint32_t months) override {
    return m_engine.historyOverview(storePath, now, utcOffsetSeconds, months);
  }
  bool historyClear(const std::string& storePath) override { return m_engine.historyClear(storePath); }

 private:
  EngineApi& m_engine;
  std::atomic<int> m_markers{0};
};

// Writes a marker into `folder` (a watched one), waits until it has passed and no task of `jobs` runs, delivers what
// the tasks posted before they ended (results, batches' ends), and takes the marker away again. False when the
// marker never passed.
[[nodiscard]] bool passMarker(const MarkerEngine& engine, const RunningJobs& jobs, const QString& folder);

// Activity lines without those of markers.
[[nodiscard]] QList<WatchActivity> withoutMarkers(QList<WatchActivity> lines);

}  // namespace zendrel::app::testing
