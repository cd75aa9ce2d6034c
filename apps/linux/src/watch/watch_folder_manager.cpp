#include "watch/watch_folder_manager.h"
#include <QCoreApplication>

#include <QFile>
#include <QFileInfo>
#include <QQmlEngine>
#include <QTimer>
#include <QVariantMap>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <thread>

#include "batch/file_item.h"
#include "batch/job_recipe.h"
#include "batch/temp_folder_route.h"
#include "history/history_recorder.h"
#include "history/savings_tally.h"
#include "output/output_choice.h"
#include "output/preference_keys.h"
#include "platform/bookmarks/bookmark_codec.h"
#include "platform/bookmarks/bookmark_store.h"
#include "platform/files/file_names.h"
#include "platform/files/file_ops.h"
#include "platform/files/file_path.h"
#include "platform/files/native_path.h"
#include "platform/files/own_writes.h"
#include "platform/preferences/preferences_store.h"
#include "platform/watcher/folder_watcher.h"
#include "seams/engine_api.h"
#include "seams/pickers.h"
#include "seams/progress_bridge.h"
#include "seams/running_jobs.h"
#include "watch/watch_detail.h"
#include "watch/watch_folder_list_model.h"
#include "watch/watch_folder_store.h"

namespace zendrel::app {

namespace {

QUuid uuidFromText(const QString& text) { return QUuid::fromString(text); }

// Whether a name below the watched folder starts with a dot: staging files, the engine's temporary files, and
// whatever the user keeps hidden are never processed.
bool hasHiddenComponent(const QByteArray& path, const QByteArray& root) {
  QByteArray below = path;
  if (!root.isEmpty() && path.startsWith(root) &&
      (root.endsWith('/') || path.size() == root.size() || path.at(root.size()) == '/'))
    below = path.mid(root.size());
  for (const QByteArray& component : below.split('/'))
    if (component.startsWith('.')) return true;
  return false;
}

// Whether a job's result says it wrote a smaller file (in place: over its source).
bool wroteResult(const zendrel::FileResult& result) { return JobRecipe::outcome(result) == JobOutcome::wrote; }

}  // namespace

int WatchFolderManager::jobThreads() {
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(cores / 2, 1, 4);
}

WatchFolderManager::WatchFolderManager(Services services, QObject* parent)
    : QObject(parent),
      m_services(services),
      m_model(new WatchFolderListModel(*this, this)),
      m_jobLane(m_services.jobs.lane(jobThreads(), RunningJobs::OnQuit::drop)) {
  m_folders = WatchFolderStore::load(m_services.preferences);
  syncWatchers();
}

WatchFolderManager::~WatchFolderManager() {
  // Watchers and job threads call back into this object: they end before it does.
  for (auto& [id, watcher] : m_watchers) watcher->stop();
  // Jobs not yet begun are dropped; running ones are cancelled and waited for.
  for (const RunningJobs::Task& task : m_jobTasks) task.cancel();
  for (const RunningJobs::Task& task : m_jobTasks) task.wait(std::chrono::minutes(1));
  for (auto it = m_access.cbegin(); it != m_access.cend(); ++it)
    m_services.bookmarks.stopAccess(FolderAccess{it->path, it->didStart});
}

const WatchedFolder* WatchFolderManager::folder(const QUuid& id) const {
  for (const WatchedFolder& folder : m_folders)
    if (folder.id == id) return &folder;
  return nullptr;
}

WatchedFolder* WatchFolderManager::folder(const QUuid& id) {
  for (WatchedFolder& folder : m_folders)
    if (folder.id == id) return &folder;
  return nullptr;
}

WatchFolderState WatchFolderManager::state(const QUuid& id) const {
  return m_states.value(id, WatchFolderState::idle());
}

int WatchFolderManager::enabledCount() const {
  return static_cast<int>(
      std::count_if(m_folders.begin(), m_folders.end(), [](const WatchedFolder& folder) { return folder.isEnabled; }));
}

int WatchFolderManager::processingCount() const {
  return static_cast<int>(std::count_if(m_states.begin(), m_states.end(), [](const WatchFolderState& state) {
    return state.kind() == WatchFolderState::Kind::processing;
  }));
}

bool WatchFolderManager::isWatching(const QUuid& id) const {
  const auto found = m_watchers.find(id);
  return found != m_watchers.end() && found->second->status() == FolderWatcher::Status::Watching;
}

QList<VellProfile> WatchFolderManager::availableProfiles() const { return buildProfileList(m_services.engine); }

VellProfile WatchFolderManager::profileNamed(const QString& name) const {
  // Read for every file: the profiles file may have been edited by hand since the last one.
  const QList<VellProfile> profiles = availableProfiles();
  const int index = indexOfProfileNamed(profiles, name);
  return profiles.at(index >= 0 ? index : 0);
}

std::optional<std::uint32_t> WatchFolderManager::threadBudget() const {
  return zendrel::app::threadBudget(m_services.preferences);
}

void WatchFolderManager::save() { WatchFolderStore::save(m_services.preferences, m_folders); }

void WatchFolderManager::folderChanged(const QUuid& id) {
  for (int row = 0; row < m_folders.size(); ++row)
    if (m_folders[row].id == id) m_model->changed(row);
}

void WatchFolderManager::setState(const QUuid& id, const WatchFolderState& state) {
  const auto found = m_states.constFind(id);
  if (found != m_states.cend() && *found == state) return;
  m_states.insert(id, state);
  folderChanged(id);
  emit statesChanged();
}

void WatchFolderManager::removeState(const QUuid& id) {
  if (m_states.remove(id) == 0) return;
  folderChanged(id);
  emit statesChanged();
}

// ---- watchers

void WatchFolderManager::syncWatchers() {
  const int watchersBefore = watcherCount();
  const QList<WatchedFolder> listed = m_folders;
  for (const WatchedFolder& folder : listed) {
    const bool watched = m_watchers.count(folder.id) != 0;
    if (watched && !folder.isEnabled) {
      stopWatcher(folder.id);
      setState(folder.id, WatchFolderState::idle());
    } else if (!watched && folder.isEnabled) {
      startWatcher(folder);
    } else if (!watched) {
      setState(folder.id, WatchFolderState::idle());
    }
  }
  const QList<QUuid> stateIds = m_states.keys();
  for (const QUuid& id : stateIds)
    if (!folder(id)) removeState(id);
  if (watcherCount() != watchersBefore) emit watchersChanged();
}

void WatchFolderManager::startWatcher(const WatchedFolder& watched) {
  const std::optional<BookmarkAccess> access = m_services.bookmarks.startAccess(watched.bookmark);
  if (!access) {
    setState(watched.id, WatchFolderState::error(QStringLiteral("Cannot access folder")));
    return;
  }
  // Not for a link at the path: what it leads to is not the folder (the watcher waits for a folder there).
  if (access->refreshed && !files::isSymbolicLink(access->path)) {
    if (WatchedFolder* listed = folder(watched.id)) {
      listed->bookmark = *access->refreshed;
      save();
    }
  }
  m_access.insert(watched.id, Access{access->path, access->didStart});
  const QUuid id = watched.id;
  const quint64 ticket = ++m_nextWatcherTicket;
  m_watcherTickets.insert(id, ticket);
  // News of the watcher's thread, applied here unless it came from an earlier watcher of the folder.
  const auto whileCurrent = [this, id, ticket](std::function<void()> apply) {
    QMetaObject::invokeMethod(
        this,
        [this, id, ticket, apply = std::move(apply)] {
          if (m_watcherTickets.value(id) == ticket) apply();
        },
        Qt::QueuedConnection);
  };
  auto watcher = std::make_unique<FolderWatcher>(
      access->path, kWatcherLatencySeconds,
      [this, id](const QList<QByteArray>& paths) {
        // On the watcher's thread: hand the batch over and return. A batch still queued when this object goes is
        // dropped with it.
        QMetaObject::invokeMethod(
            this, [this, id, paths] { handleEvents(id, paths); }, Qt::QueuedConnection);
      },
      [this, id, whileCurrent](int error) { whileCurrent([this, id, error] { handleWatchFailure(id, error); }); },
      [this, id, whileCurrent](FolderWatcher::Presence presence) {
        whileCurrent([this, id, presence] { handleFolderPresence(id, presence); });
      });
  watcher->start();
  m_watchers[id] = std::move(watcher);
  setState(id, WatchFolderState::watching());
}

void WatchFolderManager::handleWatchFailure(const QUuid& folderId, int error) {
  if (m_watchers.count(folderId) == 0) return;
  const bool counted = !m_watchFailures.contains(folderId);
  m_watchFailures.insert(folderId, error);
  setState(folderId, WatchFolderState::notWatched(watchFailureText(error)));
  if (counted) emit watchersChanged();
}

void WatchFolderManager::handleFolderPresence(const QUuid& folderId, FolderWatcher::Presence presence) {
  // A folder gone from its path is not watched until one is there again; its watcher waits for that. A link there
  // is said as the system says it of a name opened without following links.
  if (presence != FolderWatcher::Presence::Folder) {
    handleWatchFailure(folderId, presence == FolderWatcher::Presence::Link ? ELOOP : ENOENT);
    return;
  }
  if (m_watchers.count(folderId) == 0 || m_watchFailures.remove(folderId) == 0) return;
  setState(folderId, WatchFolderState::watching());
  emit watchersChanged();
}

QString WatchFolderManager::watchFailureText(int error) {
  switch (error) {
    case ENOSPC:
      //: Why a watched folder is not watched: the kernel's per-user limit of inotify watches is used up.
      return QCoreApplication::translate(
          "Zendrel", "The system's limit of watched folders is reached (fs.inotify.max_user_watches).");
    case EMFILE:
      //: Why a watched folder is not watched: the kernel's per-user limit of inotify instances is used up.
      return QCoreApplication::translate("Zendrel",
                                         "Too many programs are watching folders (fs.inotify.max_user_instances).");
    case EACCES:
    case EPERM:
      //: Why a watched folder is not watched.
      return QCoreApplication::translate("Zendrel", "No permission to read this folder.");
    case ENOENT:
    case ENOTDIR:
      //: Why a watched folder is not watched.
      return QCoreApplication::translate("Zendrel", "The folder no longer exists.");
    case ELOOP:
      //: Why a watched folder is not watched: a symbolic link is at the folder's path.
      return QCoreApplication::translate("Zendrel", "The path is a link, not a folder: links are not watched.");
    default:
      //: Why a watched folder is not watched; %1 is the system's error message.
      return QCoreApplication::translate("Zendrel", "The folder cannot be watched: %1")
          .arg(QString::fromLocal8Bit(std::strerror(error)));
  }
}

void WatchFolderManager::stopWatcher(const QUuid& id) {
  if (const auto found = m_watchers.find(id); found != m_watchers.end()) {
    found->second->stop();
    m_watchers.erase(found);
  }
  m_watcherTickets.remove(id);
  m_watchFailures.remove(id);
  if (const auto found = m_access.constFind(id); found != m_access.cend()) {
    m_services.bookmarks.stopAccess(FolderAccess{found->path, found->didStart});
    m_access.erase(found);
  }
}

// ---- commands

void WatchFolderManager::addFolder(const FilePath& path) {
  for (const WatchedFolder& folder : m_folders)
    if (folder.displayPath == path) return;
  const std::optional<QByteArray> bookmark = makeBookmark(path);
  if (!bookmark) return;
  const QString profileName =
      storedDefaultProfileName(m_services.preferences).value_or(VellProfile::presetNames().front());
  const int row = folderCount();
  m_model->beginInsertRows({}, row, row);
  m_folders.append(WatchedFolder{QUuid::createUuid(), *bookmark, path, profileName, WatchOutputMode::keepCopy, true});
  m_model->endInsertRows();
  save();
  emit foldersChanged();
  syncWatchers();
}

void WatchFolderManager::removeFolder(const QUuid& id) {
  const int watchersBefore = watcherCount();
  stopWatcher(id);
  for (int row = static_cast<int>(m_folders.size()) - 1; row >= 0; --row) {
    if (m_folders[row].id != id) continue;
    m_model->beginRemoveRows({}, row, row);
    m_folders.removeAt(row);
    m_model->endRemoveRows();
  }
  if (m_states.remove(id) != 0) emit statesChanged();
  if (m_activity.remove(id) != 0) emit activityChanged(id);
  save();
  emit foldersChanged();
  if (watcherCount() != watchersBefore) emit watchersChanged();
}

void WatchFolderManager::setEnabled(const QUuid& id, bool enabled) {
  WatchedFolder* listed = folder(id);
  if (!listed) return;
  listed->isEnabled = enabled;
  save();
  folderChanged(id);
  emit foldersChanged();
  syncWatchers();
}

void WatchFolderManager::setProfile(const QUuid& id, const QString& name) {
  WatchedFolder* listed = folder(id);
  if (!listed) return;
  listed->profileName = name;
  save();
  folderChanged(id);
  emit foldersChanged();
}

void WatchFolderManager::setOutput(const QUuid& id, WatchOutputMode mode) {
  WatchedFolder* listed = folder(id);
  if (!listed) return;
  listed->output = mode;
  save();
  folderChanged(id);
  emit foldersChanged();
}

void WatchFolderManager::removeFolder(const QString& id) { removeFolder(uuidFromText(id)); }

void WatchFolderManager::setEnabled(const QString& id, bool enabled) { setEnabled(uuidFromText(id), enabled); }

void WatchFolderManager::setProfile(const QString& id, const QString& name) { setProfile(uuidFromText(id), name); }

void WatchFolderManager::setOutput(const QString& id, const QString& rawMode) {
  if (const auto mode = watchOutputModeFromRawValue(rawMode)) setOutput(uuidFromText(id), *mode);
}

QVariantList WatchFolderManager::profileOptions() const {
  QVariantList options;
  for (const VellProfile& profile : availableProfiles())
    options.append(QVariantMap{{QStringLiteral("name"), profile.name},
                               {QStringLiteral("displayName"), VellProfile::displayName(profile.name)}});
  return options;
}

QVariantList WatchFolderManager::outputOptions() const {
  QVariantList options;
  for (const WatchOutputMode mode : {WatchOutputMode::keepCopy, WatchOutputMode::overwrite})
    options.append(QVariantMap{{QStringLiteral("value"), watchOutputModeRawValue(mode)},
                               {QStringLiteral("label"), watchOutputModeLabel(mode)}});
  return options;
}

void WatchFolderManager::chooseFolder() {
  FolderRequest request;
  request.message = QCoreApplication::translate("Zendrel", "Choose a folder to watch for new images");
  //: The button of the folder chooser that starts watching the chosen folder.
  request.prompt = QCoreApplication::translate("Zendrel", "Watch");
  request.canCreateFolders = true;
  m_services.pickers.chooseFolder(request, this, [this](std::optional<FilePath> path) {
    if (path && !path->isEmpty()) addFolder(*path);
  });
}

// ---- watched files

void WatchFolderManager::handleEvents(const QUuid& folderId, const QList<QByteArray>& paths) {
  const WatchedFolder* listed = folder(folderId);
  if (!listed || !listed->isEnabled) return;
  const WatchedFolder current = *listed;
  const auto now = std::chrono::steady_clock::now();
  m_processed.removeIf([now](const auto& entry) { return now - entry.value().at >= kProcessedMemory; });
  for (const QByteArray& path : paths)
    if (shouldConsider(path, current)) scheduleSettle(path, folderId);
}

bool WatchFolderManager::shouldConsider(const QByteArray& path, const WatchedFolder& watched) const {
  const auto access = m_access.constFind(watched.id);
  if (hasHiddenComponent(path, (access != m_access.cend() ? access->path : watched.displayPath).bytes())) return false;
  struct stat info {};
  if (::stat(path.constData(), &info) != 0 || S_ISDIR(info.st_mode)) return false;
  if (!hasAcceptedExtension(FilePath(path))) return false;
  // The name's text only for its "-min" stem, which is ASCII in every name we write.
  const QString stem = QFile::decodeName(files::stemOf(files::nameOf(path)));
  if (watched.output == WatchOutputMode::keepCopy && WatchOutputName::isOwnOutput(stem, kCopySuffix)) return false;
  return !m_services.ownWrites.isOwnWrite(path);
}

WatchFolderManager::Signature WatchFolderManager::fileSignature(const QByteArray& path) {
  struct stat info {};
  if (::stat(path.constData(), &info) != 0) return {};
  return {static_cast<quint64>(info.st_size),
          static_cast<qint64>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec,
          static_cast<qint64>(info.st_ctim.tv_sec) * 1'000'000'000 + info.st_ctim.tv_nsec,
          static_cast<quint64>(info.st_ino), static_cast<quint64>(info.st_dev)};
}

void WatchFolderManager::scheduleSettle(const QByteArray& path, const QUuid& folderId) {
  cancelSettle(path);
  SettleTask task;
  task.folderId = folderId;
  task.previous = fileSignature(path);
  task.timer = new QTimer(this);
  task.timer->setInterval(kSettlePollInterval);
  connect(task.timer, &QTimer::timeout, this, [this, path] { pollSettle(path); });
  task.timer->start();
  m_settleTasks.insert(path, task);
}

void WatchFolderManager::cancelSettle(const QByteArray& path) {
  const auto found = m_settleTasks.find(path);
  if (found == m_settleTasks.end()) return;
  found->timer->stop();
  found->timer->deleteLater();
  m_settleTasks.erase(found);
}

void WatchFolderManager::pollSettle(const QByteArray& path) {
  const auto found = m_settleTasks.find(path);
  if (found == m_settleTasks.end()) return;
  const Signature current = fileSignature(path);
  if (current.size != 0 && current == found->previous) {
    const QUuid folderId = found->folderId;
    cancelSettle(path);
    // A late report of a write that was already processed: nothing changed since. Our own replacement of the
    // file may have become known while it settled.
    const auto processed = m_processed.constFind(path);
    if (processed != m_processed.cend() && processed->signature == current) return;
    if (m_services.ownWrites.isOwnWrite(path)) return;
    if (process(path, folderId, current))
      m_processed.insert(path, Processed{current, std::chrono::steady_clock::now()});
    return;
  }
  if (found->unsettledPolls == kSettleMaxPolls - 1) {
    cancelSettle(path);
    return;
  }
  ++found->unsettledPolls;
  found->previous = current;
}

bool WatchFolderManager::process(const QByteArray& path, const QUuid& folderId, const Signature& settled) {
  const WatchedFolder* listed = folder(folderId);
  if (!listed || !listed->isEnabled) return false;
  const WatchedFolder watched = *listed;
  // A file that settled while a link took the folder's place would be another folder's file by now; the watcher's
  // news of the link may still be on its way.
  const auto access = m_access.constFind(folderId);
  if (files::isSymbolicLink(access != m_access.cend() ? access->path : watched.displayPath)) return false;
  setState(folderId, WatchFolderState::processing());

  // The job by the batches' own recipe: the folder's profile with the stored output options and keep-both. A "-min"
  // copy is ours from now until 8 s after the job ends, however long it runs. In place, the source becomes ours only
  // when the job has replaced it: until then, every write to it is the user's.
  const bool inPlace = watched.output == WatchOutputMode::overwrite;
  const zendrel::OutputMode mode = inPlace ? zendrel::OutputMode::inPlace() : keepCopyMode();
  const zendrel::CollisionPolicy collision = zendrel::CollisionPolicy::keepBoth;
  const zendrel::Profile profile = JobRecipe::profile(profileNamed(watched.profileName).core, m_services.preferences);
  // Quitting cancels the job through its handle and waits for it.
  const JobHandleRef handle = m_services.engine.makeJobHandle();
  std::function<void(const std::shared_ptr<ProgressBridge>&)> run;
  // The copy being written, ours until the job is gone (run or dropped).
  std::shared_ptr<void> writing;
  const FilePath source(path);
  if (source.isText()) {
    QSet<FilePath> taken;
    const FilePath output = JobRecipe::predictedOutput(source, mode, collision, taken);
    if (!inPlace)
      writing = std::make_shared<OwnWriteLease>(JobRecipe::lease(m_services.ownWrites, source, output, mode));
    run = [this, job = JobRecipe::job({source.engineText()}, profile, mode, collision, m_services.preferences), handle](
              const std::shared_ptr<ProgressBridge>& listener) { m_services.engine.runJob(job, listener, handle); };
  } else {
    // A path the engine cannot be given (its name, or a folder of it, is not text): staged under a text name, its
    // result placed by the name's bytes, as a batch does it. Staged by a copy: a link would change the file's
    // signature, and its next report would look like a new file.
    FileItem row;
    row.source = source;
    QSet<FilePath> reserved;
    const TempFolderRoute::Work work =
        TempFolderRoute::nameOutputs({row}, mode, std::nullopt, collision, reserved).constFirst();
    // Held by its bytes: as text it would be its twin spelt with U+FFFD, another file.
    if (!inPlace)
      writing = std::make_shared<OwnWriteLease>(JobRecipe::lease(m_services.ownWrites, source, work.destination, mode));
    run = [this, work, mode, profile, handle](const std::shared_ptr<ProgressBridge>& listener) {
      const zendrel::FileResult result =
          TempFolderRoute::runOne(m_services.engine, work, mode, profile, TempFolderRoute::Staging::Copy, handle);
      listener->onFileDone(result);
      listener->onAllDone(zendrel::BatchSummary(1, result.bytesBefore, result.bytesAfter));
    };
  }

  std::erase_if(m_jobTasks, [](const RunningJobs::Task& task) { return task.isFinished(); });
  m_jobTasks.push_back(m_services.jobs.run(
      m_jobLane,
      [this, run = std::move(run), folderId, path, settled, inPlace, writing] {
        // On a job thread. This object outlives every job (its destructor waits for them); results still queued
        // when it goes are dropped with it.
        auto listener = std::make_shared<ProgressBridge>(
            [](const std::string&) {},
            [this, folderId, path, settled, inPlace](const zendrel::FileResult& result) {
              // The replacement is on disk now: its echo must not start a second job.
              if (inPlace && wroteResult(result)) {
                m_services.ownWrites.begin(path);
                m_services.ownWrites.end(path);
              }
              QMetaObject::invokeMethod(
                  this,
                  [this, folderId, path, settled, inPlace, result] {
                    didFinish(folderId, path, settled, inPlace, result);
                  },
                  Qt::QueuedConnection);
            },
            [this, folderId](const zendrel::BatchSummary&) {
              QMetaObject::invokeMethod(
                  this, [this, folderId] { batchEnded(folderId); }, Qt::QueuedConnection);
            });
        run(listener);
      },
      [handle] { handle->cancel(); }));
  return true;
}

void WatchFolderManager::didFinish(const QUuid& folderId, const QByteArray& path, const Signature& settled,
                                   bool inPlace, const zendrel::FileResult& result) {
  const bool failed = JobRecipe::outcome(result) == JobOutcome::failed;
  if (failed && folder(folderId)) setState(folderId, WatchFolderState::error(QString::fromStdString(*result.error)));
  appendActivity(folderId, WatchActivity{QUuid::createUuid(), QDateTime::currentDateTime(),
                                         QFile::decodeName(files::nameOf(path)), watchDetailText(result)});

  const Signature now = fileSignature(path);
  if (inPlace && wroteResult(result)) {
    // The file as the job left it: a report of it after the 8 s of our own write is still no new file.
    m_processed.insert(path, Processed{now, std::chrono::steady_clock::now()});
  } else if (failed && now.size != 0 && !(now == settled) && !m_settleTasks.contains(path)) {
    // The job read the file while something was still writing it: the file as it is now gets its own turn.
    const WatchedFolder* listed = folder(folderId);
    if (listed && listed->isEnabled && shouldConsider(path, *listed)) scheduleSettle(path, folderId);
  }

  if (!JobRecipe::counts(result)) return;
  const QString sourceName = QFileInfo(QFile::decodeName(QByteArray::fromStdString(result.path))).fileName();
  SavingsTally tally;
  tally.add(JobRecipe::historyFormat(sourceName), result.bytesBefore, result.bytesAfter);
  m_services.history.record(tally, QDateTime::currentDateTime());
}

void WatchFolderManager::batchEnded(const QUuid& folderId) {
  // Only a folder that is still watched goes back to watching: one switched off meanwhile stays paused, one
  // removed stays gone, one whose watcher failed stays not watched.
  if (m_watchers.count(folderId) == 0) return;
  if (const auto failure = m_watchFailures.constFind(folderId); failure != m_watchFailures.cend()) {
    setState(folderId, WatchFolderState::notWatched(watchFailureText(*failure)));
    return;
  }
  if (state(folderId).kind() == WatchFolderState::Kind::error) return;
  setState(folderId, WatchFolderState::watching());
}

void WatchFolderManager::appendActivity(const QUuid& id, const WatchActivity& line) {
  QList<WatchActivity>& lines = m_activity[id];
  lines.prepend(line);
  if (lines.size() > kMaxActivityPerFolder) lines.resize(kMaxActivityPerFolder);
  folderChanged(id);
  emit activityChanged(id);
}

}  // namespace zendrel::app
