/*
 * Turns a tally of finished conversions into history entries and has the engine append, sum up or
 * remove them in a file. A write travels from the caller's thread to a job lane of width one, and
 * its outcome comes back as a queued call that emits didChange. The task handles kept in m_writes
 * let the destructor wait for writes under way. The engine is held by reference and used inside
 * the job, so it must outlive the writes.
 */
#include "history/history_recorder.h"

#include <QDir>
#include <QMetaObject>
#include <QPointer>
#include <QTimeZone>
#include <QTimer>

#include <vector>

#include "output/preference_keys.h"
#include "platform/files/user_folders.h"
#include "platform/logging/log.h"
#include "platform/preferences/preferences_store.h"

namespace zendrel::app {

SavingsHistory::SavingsHistory(EngineApi& engine, PreferencesStore& preferences, RunningJobs& jobs, QObject* parent)
    : QObject(parent),
      m_engine(engine),
      m_preferences(preferences),
      m_jobs(jobs),
      m_writers(jobs.lane(1, RunningJobs::OnQuit::finish)) {}

SavingsHistory::~SavingsHistory() { waitForWrites(); }

bool SavingsHistory::isEnabled() const { return storedHistoryEnabled(m_preferences); }

std::optional<QString> SavingsHistory::storePath() {
  const std::optional<QString> folder = files::appDataFolder();
  if (!folder) return std::nullopt;
  return *folder + QStringLiteral("/history.jsonl");
}

qint64 SavingsHistory::unixSeconds(const QDateTime& at) { return at.toMSecsSinceEpoch() / 1000; }

void SavingsHistory::record(const SavingsTally& tally, const QDateTime& at) {
  if (tally.isEmpty() || !isEnabled()) return;
  const std::optional<QString> path = storePath();
  if (!path) return;
  // Taken once before the loop so that all formats of a tally share one second: 1,700,000,000,900
  // ms becomes 1,700,000,000.
  const qint64 timestamp = unixSeconds(at);
  std::vector<zendrel::HistoryEntry> entries;
  for (const SavingsTally::Row& row : tally.sortedRows())
    entries.emplace_back(timestamp, row.format.toStdString(), row.files, row.bytesBefore, row.bytesAfter);

  QPointer<SavingsHistory> self(this);
  EngineApi& engine = m_engine;
  // The job owns its path and entries, so the caller's tally may go away as soon as record()
  // returns.
  auto write = [self, &engine, file = path->toStdString(), entries = std::move(entries)] {
    if (!engine.historyRecord(file, entries))
      qCCritical(zrIngest).noquote() << QStringLiteral("no se pudo grabar el historial de ahorro");
    // The object outlives its writes (its destructor waits), so the queued call always has a receiver.
    QMetaObject::invokeMethod(
        self.data(),
        [self] {
          if (self) emit self->didChange();
        },
        Qt::QueuedConnection);
  };
  if (m_jobs.shuttingDown()) {
    write();
    return;
  }
  // Finished handles are dropped here so that the list does not grow with every tally; unfinished
  // ones must stay for waitForWrites().
  std::erase_if(m_writes, [](const RunningJobs::Task& task) { return task.isFinished(); });
  m_writes.push_back(m_jobs.run(m_writers, std::move(write)));
}

std::optional<zendrel::HistoryOverview> SavingsHistory::overview(const QDateTime& now, quint32 months) {
  const std::optional<QString> path = storePath();
  if (!path) return std::nullopt;
  const qint32 offset = QTimeZone::systemTimeZone().offsetFromUtc(now);
  return m_engine.historyOverview(path->toStdString(), unixSeconds(now), offset, months);
}

bool SavingsHistory::clear() {
  const std::optional<QString> path = storePath();
  if (!path) return true;
  const bool removed = m_engine.historyClear(path->toStdString());
  // With this object as context, the timer does not fire once the object is destroyed.
  QTimer::singleShot(0, this, [this] { emit didChange(); });
  return removed;
}

void SavingsHistory::waitForWrites() {
  for (const RunningJobs::Task& task : m_writes) task.wait(std::chrono::minutes(1));
  m_writes.clear();
}

}  // namespace zendrel::app
