#pragma once
// The application's side of the savings history, which the engine owns: records a tally as history entries,
// reads the overview for the history sheet, clears the history, and announces each change.
//
// Rules a reader would get wrong:
// - record() never blocks its caller on the file: it builds the entries (one per format, all with one timestamp)
//   and hands the write to the program's runner, one write at a time; didChange follows on this object's thread
//   once the write is done, whether it succeeded or not. Writes are never dropped, not even when quitting: once
//   the runner refuses work, record() writes on the caller's thread. The destructor waits for writes under way.
// - clear() removes the file at once but announces it only after the event loop turns, never inside the call.
// - The switch "zr.pref.history.enabled" and the file's location are read afresh at every call; a switch holding
//   anything but a bool counts as on.
// - The file is history.jsonl in the application's data folder (files::appDataFolder()), the folder the engine
//   keeps its profiles in.

#include <QDateTime>
#include <QObject>
#include <QString>

#include <optional>
#include <vector>

#include "history/savings_tally.h"
#include "seams/engine_api.h"
#include "seams/running_jobs.h"

namespace zendrel::app {

class PreferencesStore;

class SavingsHistory : public QObject {
  Q_OBJECT

 public:
  SavingsHistory(EngineApi& engine, PreferencesStore& preferences, RunningJobs& jobs, QObject* parent = nullptr);
  ~SavingsHistory() override;

  [[nodiscard]] bool isEnabled() const;
  // nullopt when no home folder can be found.
  [[nodiscard]] static std::optional<QString> storePath();

  // Nothing happens for an empty tally, with recording switched off, or without a location.
  void record(const SavingsTally& tally, const QDateTime& at);
  // nullopt only without a location. The local offset is the one in force at `now`.
  [[nodiscard]] std::optional<zendrel::HistoryOverview> overview(const QDateTime& now, quint32 months);
  // True when no history file remains.
  bool clear();

  // Blocks until every write handed off so far has finished (the change announcements still need the event loop).
  void waitForWrites();

  // Whole seconds since 1970 UTC, truncated toward zero (a moment before 1970 goes to the later second).
  [[nodiscard]] static qint64 unixSeconds(const QDateTime& at);

 signals:
  void didChange();

 private:
  EngineApi& m_engine;
  PreferencesStore& m_preferences;
  RunningJobs& m_jobs;
  RunningJobs::Lane m_writers;
  std::vector<RunningJobs::Task> m_writes;
};

}  // namespace zendrel::app
