#pragma once
// The one owner of the watched folders: their stored list, one folder watcher per enabled folder, their states and
// activity logs, and the road of every watched file from the watcher's batch to the engine and the savings history.
//
// Made once by the composition root, which hands it to the tray and provides it to QML (zendrel::qml::provide), where
// the watch folders pane reads it as the singleton WatchFolderManager. Main thread only: watcher batches and job
// callbacks hop to it before they touch anything.
//
// The road of a watched file: a watcher batch -> handleEvents (the folder must still be listed and enabled) ->
// shouldConsider (not hidden below the folder, an existing non-directory with a known extension, not one of our own
// "-min" outputs in a keep-copy folder, not a path this process is writing) -> a settle task that polls the file's
// signature every 350 ms until two polls agree on a non-empty file (given up after 12 polls) -> process (unless the
// file is unchanged since it was last processed, or is our own write by now) -> a single-file engine job made by the
// batches' recipe (batch/job_recipe.h) on the runner's watched-file lane -> didFinish (activity line, state, one
// history record).
//
// Each settled file is a job of its own, as files settle one by one (each with its activity line, its history
// record and its own retry when it changed under the job). Each job reads the profiles file afresh, so a profile
// edited by hand is what the next file runs with; the preferences are the store's, in memory.
//
// Rules a reader might get wrong:
// - Our own writes. A "-min" copy is ours from the job's start until 8 s after it ends. In place, the source becomes
//   ours only once the job has replaced it (its result says so), never at the start: a writer that pauses mid-file
//   (a download, a network copy) fails the job on the half-written file, and its last writes must still be seen.
//   The replaced file's signature is remembered as processed too, so a late report of the rename is no new file.
// - A job that failed on a file that has changed since the job began looks at the file again.
// - A signature is size, modification time, change time, inode and device: `cp -p` or `rsync -t` of another image
//   with the same size and date over a processed file still changes the change time (and rsync the inode).
// - A folder whose watcher could not watch its tree (the watch limit, a permission) shows "Not watched" with the
//   reason, and does not count among the folders watched. So does a folder gone from its path ("The folder no
//   longer exists."), or one whose path is a symbolic link now (a link is never a folder the user chose: through it
//   the files of another folder would be replaced), until a folder is at that path again: its watcher waits for one
//   and watches it. A settled file is not processed while a link is at its folder's path.
// - Watched files are carried by their paths' bytes, from the watcher to the engine, and everything that queues or
//   remembers a file (the settle timers, the processed signatures, the own-writes registry) keys it by those bytes:
//   a name that is not valid UTF-8 is processed like any other, and its twin spelt with U+FFFD (another file, which
//   reads the same as text) is neither hidden by it nor taken for it. Only the activity line shows the name as text.

#include <QtQml/qqmlregistration.h>
#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUuid>
#include <QVariantList>

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "mirror_types.h"
#include "platform/watcher/folder_watcher.h"
#include "profiles/vell_profile.h"
#include "qml_provided.h"
#include "seams/running_jobs.h"
#include "watch/watch_records.h"

class QTimer;

namespace zendrel::app {

class BookmarkStore;
class EngineApi;
class OwnWrites;
class Pickers;
class PreferencesStore;
class SavingsHistory;
class WatchFolderListModel;

class WatchFolderManager : public QObject, public zendrel::qml::ProvidedSingleton<WatchFolderManager> {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

  Q_PROPERTY(zendrel::app::WatchFolderListModel* folders READ folderModel CONSTANT FINAL)
  Q_PROPERTY(int folderCount READ folderCount NOTIFY foldersChanged FINAL)
  Q_PROPERTY(int enabledCount READ enabledCount NOTIFY foldersChanged FINAL)
  Q_PROPERTY(int processingCount READ processingCount NOTIFY statesChanged FINAL)
  Q_PROPERTY(int watcherCount READ watcherCount NOTIFY watchersChanged FINAL)

 public:
  struct Services {
    PreferencesStore& preferences;
    BookmarkStore& bookmarks;
    EngineApi& engine;
    OwnWrites& ownWrites;
    SavingsHistory& history;
    Pickers& pickers;
    RunningJobs& jobs;
  };

  // Loads the stored folders and starts watching the enabled ones.
  explicit WatchFolderManager(Services services, QObject* parent = nullptr);
  ~WatchFolderManager() override;

  static constexpr std::chrono::milliseconds kSettlePollInterval{350};
  static constexpr int kSettleMaxPolls = 12;
  static constexpr int kMaxActivityPerFolder = 12;
  static constexpr double kWatcherLatencySeconds = 0.5;
  // How long a processed file's signature is remembered: a batch that reports it again unchanged (inotify reports the
  // end of a write after its last change) does not start a second job.
  static constexpr std::chrono::seconds kProcessedMemory{60};
  // How many watched-file jobs run at once: half the cores, at least 1 and at most 4.
  [[nodiscard]] static int jobThreads();

  [[nodiscard]] const QList<WatchedFolder>& folders() const { return m_folders; }
  // idle when the folder has no entry.
  [[nodiscard]] WatchFolderState state(const QUuid& id) const;
  [[nodiscard]] bool hasState(const QUuid& id) const { return m_states.contains(id); }
  // Newest first, at most 12.
  [[nodiscard]] QList<WatchActivity> activity(const QUuid& id) const { return m_activity.value(id); }
  [[nodiscard]] int folderCount() const { return static_cast<int>(m_folders.size()); }
  [[nodiscard]] int enabledCount() const;
  [[nodiscard]] int processingCount() const;
  // The folders actually watched: a watcher that could not watch its tree does not count.
  [[nodiscard]] int watcherCount() const { return static_cast<int>(m_watchers.size() - m_watchFailures.size()); }
  // Whether the folder's watcher has its watches in place (they are put in place off the main thread).
  [[nodiscard]] bool isWatching(const QUuid& id) const;
  // The presets, then the stored profiles whose names are not a preset's; read afresh.
  [[nodiscard]] QList<VellProfile> availableProfiles() const;
  [[nodiscard]] std::optional<std::uint32_t> threadBudget() const;

  // Adds a folder the user chose; nothing when its path is listed already or no bookmark can be made of it.
  void addFolder(const FilePath& path);
  void removeFolder(const QUuid& id);
  void setEnabled(const QUuid& id, bool enabled);
  void setProfile(const QUuid& id, const QString& name);
  void setOutput(const QUuid& id, WatchOutputMode mode);
  void syncWatchers();

  // For QML: folders by the text form of their id, modes by raw value.
  Q_INVOKABLE void removeFolder(const QString& id);
  Q_INVOKABLE void setEnabled(const QString& id, bool enabled);
  Q_INVOKABLE void setProfile(const QString& id, const QString& name);
  Q_INVOKABLE void setOutput(const QString& id, const QString& rawMode);
  // The profile menu: [{name, displayName}] of the available profiles, read afresh.
  Q_INVOKABLE QVariantList profileOptions() const;
  // The output menu: [{value, label}] of the two modes.
  Q_INVOKABLE QVariantList outputOptions() const;
  // Asks for a folder (the folder chooser) and adds the one chosen.
  Q_INVOKABLE void chooseFolder();

  WatchFolderListModel* folderModel() const { return m_model; }

  // Watcher batches arrive here (on the main thread), as the file system's bytes; public so that tests can feed
  // paths directly.
  void handleEvents(const QUuid& folderId, const QList<QByteArray>& paths);
  // A folder's watcher could not watch its tree (`error` is the system's error number); public for the same reason.
  void handleWatchFailure(const QUuid& folderId, int error);
  // A folder's watcher found no folder at its path (nothing, a file or a link), or one there again.
  void handleFolderPresence(const QUuid& folderId, FolderWatcher::Presence presence);
  // What the pane says about a folder that is not watched, for the system's error number.
  static QString watchFailureText(int error);

 signals:
  void foldersChanged();
  void statesChanged();
  void activityChanged(const QUuid& id);
  void watchersChanged();

 private:
  struct Access {
    FilePath path;
    bool didStart = false;
  };
  struct Signature {
    quint64 size = 0;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0;
    quint64 inode = 0;
    quint64 device = 0;
    bool operator==(const Signature&) const = default;
  };
  struct Processed {
    Signature signature;
    std::chrono::steady_clock::time_point at;
  };
  struct SettleTask {
    QUuid folderId;
    Signature previous;
    int unsettledPolls = 0;
    QTimer* timer = nullptr;
  };

  const WatchedFolder* folder(const QUuid& id) const;
  WatchedFolder* folder(const QUuid& id);
  void save();
  void setState(const QUuid& id, const WatchFolderState& state);
  void removeState(const QUuid& id);
  void startWatcher(const WatchedFolder& folder);
  void stopWatcher(const QUuid& id);
  void folderChanged(const QUuid& id);

  bool shouldConsider(const QByteArray& path, const WatchedFolder& folder) const;
  void scheduleSettle(const QByteArray& path, const QUuid& folderId);
  void pollSettle(const QByteArray& path);
  void cancelSettle(const QByteArray& path);
  // False when the folder is gone or switched off, and nothing was started. `settled` is the file's signature the
  // job starts from.
  bool process(const QByteArray& path, const QUuid& folderId, const Signature& settled);
  // The first available profile of exactly that name; the first preset when none.
  VellProfile profileNamed(const QString& name) const;
  void didFinish(const QUuid& folderId, const QByteArray& path, const Signature& settled, bool inPlace,
                 const zendrel::FileResult& result);
  void batchEnded(const QUuid& folderId);
  void appendActivity(const QUuid& id, const WatchActivity& line);
  static Signature fileSignature(const QByteArray& path);

  Services m_services;
  QList<WatchedFolder> m_folders;
  QHash<QUuid, WatchFolderState> m_states;
  QHash<QUuid, QList<WatchActivity>> m_activity;
  std::map<QUuid, std::unique_ptr<FolderWatcher>> m_watchers;
  // Which start of a folder's watcher is current, so that a failure reported by an earlier one is dropped.
  QHash<QUuid, quint64> m_watcherTickets;
  quint64 m_nextWatcherTicket = 0;
  // The system's error number of each folder whose watcher failed (only folders with a watcher).
  QHash<QUuid, int> m_watchFailures;
  QHash<QUuid, Access> m_access;
  QHash<QByteArray, SettleTask> m_settleTasks;
  QHash<QByteArray, Processed> m_processed;
  WatchFolderListModel* m_model = nullptr;
  // Watched-file jobs run a few at a time: a folder that receives ten thousand files queues ten thousand jobs, not
  // ten thousand threads.
  RunningJobs::Lane m_jobLane;
  std::vector<RunningJobs::Task> m_jobTasks;
};

}  // namespace zendrel::app
