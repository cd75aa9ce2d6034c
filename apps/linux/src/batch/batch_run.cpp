#include "batch/batch_run.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>

#include <algorithm>
#include <utility>

#include "batch/collision_settlement.h"
#include "batch/intake.h"
#include "batch/output_prediction.h"
#include "batch/overwrite_guard.h"
#include "batch/platform_route.h"
#include "batch/route_split.h"
#include "batch/source_folder_access.h"
#include "history/history_recorder.h"
#include "output/output_settings.h"
#include "output/preference_choices.h"
#include "output/preference_keys.h"
#include "platform/files/file_ops.h"
#include "platform/files/native_path.h"
#include "platform/files/own_writes.h"
#include "platform/logging/log.h"
#include "platform/preferences/preferences_store.h"
#include "seams/progress_bridge.h"
#include "seams/prompter.h"

namespace zendrel::app {

namespace {

using Policy = zendrel::CollisionPolicy;
using Mode = zendrel::OutputMode::Case;

QList<QUuid> idsOf(const QList<FileItem>& rows) {
  QList<QUuid> ids;
  ids.reserve(rows.size());
  for (const FileItem& row : rows) ids << row.id;
  return ids;
}

// Posts its run's taskEnded() when destroyed: the task's work holds it, so the run learns of the end whether the
// work ran or was dropped unrun, and only after every post the work made.
class TaskEndNotice {
 public:
  explicit TaskEndNotice(std::function<void()> post) : m_post(std::move(post)) {}
  TaskEndNotice(const TaskEndNotice&) = delete;
  TaskEndNotice& operator=(const TaskEndNotice&) = delete;
  ~TaskEndNotice() { m_post(); }

 private:
  std::function<void()> m_post;
};

}  // namespace

// ---- The request -------------------------------------------------------------------------------------------------

BatchRun::BatchRun(const Services& services, BatchWindow& window, OutputChoice choice, bool routedInPlace)
    : m_services(services), m_window(&window), m_choice(choice), m_routedInPlace(routedInPlace) {
  connect(&m_results, &GroupedDelivery::groupStarting, this, [this] {
    m_groupWindow = m_window;
    if (m_groupWindow) m_groupWindow->beginRowUpdates();
  });
  connect(&m_results, &GroupedDelivery::groupEnded, this, [this] {
    // A window that went meanwhile detached the run from its destructor and wants nothing more.
    if (m_groupWindow && m_groupWindow == m_window) m_groupWindow->endRowUpdates();
    m_groupWindow = nullptr;
  });
}

BatchRun* BatchRun::intake(const Services& services, BatchWindow& window, const ImageFiles& files, OutputChoice choice,
                           bool routedInPlace) {
  auto* run = new BatchRun(services, window, choice, routedInPlace);
  run->m_firstStep = [run, files](const Step& step) { run->startIntake(files, step); };
  return run;
}

BatchRun* BatchRun::convert(const Services& services, BatchWindow& window, zendrel::Format target,
                            OutputChoice choice) {
  auto* run = new BatchRun(services, window, choice, false);
  run->m_firstStep = [run, target](const Step& step) { run->startConvert(target, step); };
  return run;
}

BatchRun* BatchRun::recompress(const Services& services, BatchWindow& window, const QUuid& row,
                               const zendrel::Profile& profile, OutputChoice choice) {
  auto* run = new BatchRun(services, window, choice, false);
  run->m_firstStep = [run, row, profile](const Step& step) { run->startRecompress(row, profile, step); };
  return run;
}

// ---- Steps -------------------------------------------------------------------------------------------------------

// Held by every copy of a step; the last copy to go ends the step. A run that is gone wants nothing.
struct BatchRun::Step::End {
  explicit End(BatchRun* owner) : run(owner) {}
  End(const End&) = delete;
  End& operator=(const End&) = delete;
  ~End() {
    if (run) run->stepEnded();
  }
  QPointer<BatchRun> run;
};

BatchRun::Step BatchRun::beginStep() {
  ++m_pendingSteps;
  return Step(std::make_shared<Step::End>(this));
}

void BatchRun::stepEnded() {
  --m_pendingSteps;
  finishIfOver();
}

void BatchRun::start() {
  if (!m_firstStep) return;
  std::exchange(m_firstStep, nullptr)(beginStep());
}

void BatchRun::startIntake(const ImageFiles& files, const Step& step) {
  if (files.isEmpty()) return;
  if (m_window->rows().isEmpty()) {
    startFirstBatch(files, step);
    return;
  }
  const IntakeSort sorted = Intake::sort(files.files(), m_window->rows());
  if (sorted.reprocess.isEmpty()) {
    addToList(sorted.fresh, {}, step);
    return;
  }
  m_services.prompter.ask(Intake::reprocessAlert(static_cast<int>(sorted.reprocess.size())), this,
                          [this, sorted, step](AlertAnswer answer) {
                            if (proceeding())
                              addToList(sorted.fresh, answer.button == 0 ? sorted.reprocess : QList<QUrl>(), step);
                          });
}

// A first batch: the list becomes the request's files and all of them run as one batch.
void BatchRun::startFirstBatch(const ImageFiles& files, const Step& step) {
  QList<FileItem> rows;
  rows.reserve(files.size());
  for (const ImageFile& file : files.files()) {
    rows << FileItem::make(file.url, file.bytes);
    m_rows.take(rows.back());
  }
  m_window->beginWholeListBatch(*this, rows);
  const ResolvedOutput resolved = resolveOutput();
  const int collisions = CollisionSettlement::count(CollisionSettlement::candidates(rows, resolved, std::nullopt), {});
  settle(collisions, CollisionSettlement::kindFor(resolved), step, [this, resolved](std::optional<Policy> policy) {
    if (!proceeding()) return;
    if (!policy) {
      m_window->backOutToEmpty();
      return;
    }
    launch(Leg{.rows = m_rows.ids(),
               .output = resolved.outputMode(),
               .collision = *policy,
               .resetState = true,
               .profile = m_window->selectedProfile(),
               .emptyOnCancel = true});
  });
}

// Files added to a listed batch: new rows, and listed rows the user wants processed again, as two groups.
void BatchRun::addToList(const QList<ImageFile>& freshFiles, const QList<QUrl>& reprocessUrls, const Step& step) {
  QList<QUuid> againIds;
  QSet<QUuid> picked;
  for (const QUrl& url : reprocessUrls) {
    for (const QUuid& id : m_window->rowIdsWithPath(url.toLocalFile())) {
      const std::optional<FileItem> row = m_window->row(id);
      if (!row || row->status == FileStatus::Compressing) continue;
      if (!picked.contains(id)) {
        picked.insert(id);
        againIds << id;
      }
      break;
    }
  }
  QList<FileItem> fresh;
  for (const ImageFile& file : freshFiles) {
    const FileItem row = FileItem::make(file.url, file.bytes);
    m_window->appendRow(row);
    m_rows.take(row);
    fresh << row;
  }
  const QList<FileItem> again = listedRows(againIds);
  if (again.isEmpty() && fresh.isEmpty()) return;
  m_window->showResults(false);

  const ResolvedOutput resolved = resolveOutput();
  const QSet<QString> own = Intake::ownOutputs(again, m_window->batchState().ownOutputStamps);
  const int againCollisions =
      CollisionSettlement::count(CollisionSettlement::candidates(again, resolved, std::nullopt), own);
  const int newCollisions =
      CollisionSettlement::count(CollisionSettlement::candidates(fresh, resolved, std::nullopt), {});
  const QList<QUuid> newIds = idsOf(fresh);
  const auto forGroup = [](Policy policy, int groupCollisions) {
    return groupCollisions > 0 ? policy : Policy::overwrite;
  };
  if (againCollisions + newCollisions == 0) {
    launchGroups(againIds, newIds, resolved, Policy::overwrite, Policy::overwrite);
    return;
  }
  if (const std::optional<Policy> stored = storedCollisionPolicy()) {
    launchGroups(againIds, newIds, resolved, forGroup(*stored, againCollisions), forGroup(*stored, newCollisions));
    return;
  }
  m_services.prompter.ask(
      CollisionSettlement::collisionAlert(againCollisions + newCollisions, CollisionSettlement::kindFor(resolved)),
      this, [this, againIds, newIds, resolved, againCollisions, newCollisions, forGroup, step](AlertAnswer answer) {
        if (!proceeding()) return;
        if (const std::optional<Policy> policy = CollisionSettlement::policyFromAnswer(answer))
          launchGroups(againIds, newIds, resolved, forGroup(*policy, againCollisions),
                       forGroup(*policy, newCollisions));
        else
          cancelLaunch(newIds, false);
      });
}

void BatchRun::launchGroups(const QList<QUuid>& againIds, const QList<QUuid>& newIds, const ResolvedOutput& resolved,
                            Policy againPolicy, Policy newPolicy) {
  QList<QUuid> again;
  for (const QUuid& id : againIds) {
    std::optional<FileItem> row = m_window->row(id);
    if (!row || row->status == FileStatus::Compressing) continue;
    row->reset(FileItem::fileSize(row->url));
    m_window->updateRow(*row);
    m_rows.take(*row);
    again << row->id;
  }
  QList<QUuid> fresh;
  for (const QUuid& id : newIds)
    if (m_window->row(id)) fresh << id;

  const zendrel::OutputMode mode = resolved.outputMode();
  if (!again.isEmpty()) {
    m_window->showResults(false);
    launch(Leg{.rows = again, .output = mode, .collision = againPolicy, .profile = m_window->selectedProfile()});
  }
  if (!fresh.isEmpty())
    launch(Leg{.rows = fresh, .output = mode, .collision = newPolicy, .profile = m_window->selectedProfile()});
  if (again.isEmpty() && fresh.isEmpty()) m_window->endFolderAccess();
}

void BatchRun::startConvert(zendrel::Format target, const Step& step) {
  if (m_window->rows().isEmpty()) return;
  const ResolvedOutput resolved = resolveOutput();
  const std::optional<QString> folder = resolved.choice == OutputChoice::Folder ? resolved.folder : std::nullopt;
  const int collisions = CollisionSettlement::count(
      CollisionSettlement::candidates(m_window->rows(), ResolvedOutput{resolved.choice, folder}, target), {});
  settle(collisions, CollisionKind::Conversion, step, [this, target, folder, collisions](std::optional<Policy> policy) {
    if (!proceeding()) return;
    if (!policy) {
      m_window->endFolderAccess();
      return;
    }
    m_window->beginWholeListBatch(*this, std::nullopt);
    m_convertFolder = folder;
    const QList<FileItem> listed = m_window->rows();
    for (FileItem row : listed) {
      row.reset(FileItem::fileSize(row.url));
      m_window->updateRow(row);
      m_rows.take(row);
    }
    m_window->showResults(true);
    const Policy effective = collisions == 0 ? Policy::overwrite : *policy;
    launch(Leg{.rows = idsOf(listed),
               .output = zendrel::OutputMode::convertTo(target),
               .collision = effective,
               .resetState = true,
               .profile = m_window->selectedProfile()});
  });
}

void BatchRun::startRecompress(const QUuid& id, const zendrel::Profile& profile, const Step& step) {
  const std::optional<FileItem> listed = m_window->row(id);
  if (!listed) return;
  const ResolvedOutput resolved = resolveOutput();
  const int collisions =
      CollisionSettlement::count(CollisionSettlement::candidates({*listed}, resolved, std::nullopt), {});
  settle(collisions, CollisionSettlement::kindFor(resolved), step,
         [this, id, profile, resolved](std::optional<Policy> policy) {
           std::optional<FileItem> row = proceeding() && policy ? m_window->row(id) : std::nullopt;
           if (!row) return;
           row->reset(FileItem::fileSize(row->url));
           row->recompressProfileName = QString::fromStdString(profile.name);
           m_window->updateRow(*row);
           m_rows.take(*row);
           launch(Leg{.rows = {id}, .output = resolved.outputMode(), .collision = *policy, .profile = profile});
         });
}

// ---- Output and collisions ---------------------------------------------------------------------------------------

ResolvedOutput BatchRun::resolveOutput() {
  m_window->setOutputNotice(QString());
  if (m_choice != OutputChoice::Folder) return {m_choice, std::nullopt};

  WindowBatchState& state = m_window->batchState();
  OutputSettings* settings = m_services.outputSettings;
  const std::optional<QString> stored = settings ? settings->folderPath() : std::nullopt;
  if (state.folderAccess && stored && QDir::cleanPath(state.folderAccess->path) == QDir::cleanPath(*stored) &&
      QFileInfo::exists(state.folderAccess->path))
    return {OutputChoice::Folder, state.folderAccess->path};

  m_window->endFolderAccess();
  if (settings) {
    if (std::optional<FolderAccess> access = settings->beginFolderAccess()) {
      state.folderAccess = access;
      return {OutputChoice::Folder, access->path};
    }
  }
  qCCritical(zrIngest, "carpeta de salida no disponible: se guarda una copia -min");
  m_window->setOutputNotice(QCoreApplication::translate(
      "Zendrel", "The output folder isn’t available. Saving a copy next to each original instead."));
  return {OutputChoice::KeepCopy, std::nullopt};
}

std::optional<Policy> BatchRun::storedCollisionPolicy() const {
  switch (storedCollisionPref(m_services.preferences)) {
    case CollisionPref::Replace: return Policy::overwrite;
    case CollisionPref::KeepBoth: return Policy::keepBoth;
    case CollisionPref::Ask: break;
  }
  return std::nullopt;
}

void BatchRun::settle(int collisions, CollisionKind kind, const Step& step,
                      std::function<void(std::optional<Policy>)> done) {
  CollisionSettlement::settle(
      collisions, kind, [this] { return storedCollisionPolicy(); }, m_services.prompter, this,
      [step, done = std::move(done)](std::optional<Policy> policy) { done(policy); });
}

// ---- A leg's road: warning, access, backup, split ----------------------------------------------------------------

void BatchRun::launch(Leg leg) {
  if (leg.rows.isEmpty()) return;
  for (const QUuid& id : leg.rows)
    if (BatchRow* row = m_rows.find(id)) row->mode = leg.output;
  OverwriteGuard guard(m_services.preferences, m_services.prompter);
  guard.confirm(
      leg.output, m_window->batchState().overwriteWarnedThisSession, this,
      [this] {
        if (m_window) m_window->batchState().overwriteWarnedThisSession = true;
      },
      [this, leg, step = beginStep()](bool goOn) {
        if (!proceeding()) return;
        if (!goOn) {
          cancelLaunch(leg.rows, leg.emptyOnCancel);
          return;
        }
        const bool besideSources = leg.output.kind() == Mode::copyWithSuffix || leg.output.kind() == Mode::inPlace ||
                                   (leg.output.kind() == Mode::convertTo && !m_convertFolder);
        QList<QUrl> sources;
        if (besideSources)
          for (const FileItem& row : listedRows(leg.rows)) sources << row.url;
        auto then = [this, leg, step] {
          if (proceeding()) performLaunch(leg);
        };
        if (m_services.sourceAccess)
          m_services.sourceAccess->ensureAccess(sources, std::move(then));
        else
          then();
      });
}

// The Trash copies: made off the UI thread while the batch shows as running, so that Cancel reaches them.
void BatchRun::performLaunch(const Leg& leg) {
  const QList<FileItem> rows = listedRows(leg.rows);
  if (rows.isEmpty()) return;
  const QList<DoomedFile> doomed =
      TrashBackup::doomedFiles(rows, leg.output, leg.collision, m_convertFolder.value_or(QString()));
  if (!m_services.trash || !storedBackupOriginalsToTrash(m_services.preferences) || doomed.isEmpty()) {
    dispatch(leg);
    return;
  }
  m_window->batchStarted();
  QStringList paths;
  QList<QUuid> owners;
  int uncopyable = 0;
  for (const DoomedFile& file : doomed) {
    if (!files::isTextPath(file.native)) {
      if (files::itemExists(file.native)) ++uncopyable;
      continue;
    }
    paths << file.path;
    owners << file.row;
  }
  const TrashWriter& trash = *m_services.trash;
  const int total = static_cast<int>(doomed.size());
  startTask(
      [this, &trash, paths, owners, total, uncopyable, leg, stop = m_stop] {
        TrashBackupOutcome outcome = TrashBackup::backup(trash, paths, stop.get());
        QList<QUuid> madeFor;
        for (const QString& path : outcome.backedUp) madeFor << owners.value(paths.indexOf(path));
        // A name that is not text cannot be carried to the Trash writer: no copy of it can be made.
        for (int i = 0; i < uncopyable; ++i) outcome.failed << QString();
        postResult([this, leg, madeFor, total, outcome] { backupDone(leg, madeFor, total, outcome); });
      },
      [stop = m_stop] { *stop = true; });
}

void BatchRun::backupDone(const Leg& leg, const QList<QUuid>& doomedRows, int total,
                          const TrashBackupOutcome& outcome) {
  for (qsizetype i = 0; i < outcome.entries.size(); ++i)
    if (BatchRow* row = m_rows.find(doomedRows.value(i))) row->trashCopies << outcome.entries.at(i);
  if (!proceeding()) return;
  if (outcome.failed.isEmpty()) {
    dispatch(leg);
    return;
  }
  const int failed = static_cast<int>(outcome.failed.size());
  qCCritical(zrIngest, "backup a Papelera incompleto: %lld de %lld", static_cast<long long>(failed),
             static_cast<long long>(total));
  m_services.prompter.ask(TrashBackup::proceedWithoutBackupAlert(failed, total), this,
                          [this, leg, step = beginStep()](AlertAnswer answer) {
                            if (!proceeding()) return;
                            if (answer.button == 1)
                              dispatch(leg);
                            else
                              cancelLaunch(leg.rows, leg.emptyOnCancel);
                          });
}

// Backing out: the first batch of an empty window vanishes when the command asked for that and nothing of the list
// has run; otherwise the rows still queued become cancelled.
void BatchRun::cancelLaunch(const QList<QUuid>& ids, bool emptyOnCancel) {
  const QSet<QUuid> given(ids.begin(), ids.end());
  bool allQueued = true;
  for (const FileItem& row : m_window->rows()) allQueued = allQueued && row.status == FileStatus::Queued;
  if (allQueued && emptyOnCancel && given.size() == m_window->rows().size()) {
    m_window->backOutToEmpty();
    return;
  }
  for (const FileItem& listed : QList<FileItem>(m_window->rows())) {
    if (!given.contains(listed.id) || listed.status != FileStatus::Queued) continue;
    FileItem row = listed;
    row.status = FileStatus::Cancelled;
    m_window->updateRow(row);
  }
  m_window->checkCompletion();
  m_window->endFolderAccess();
}

// The route split: each row still listed and queued goes to exactly one route.
void BatchRun::dispatch(const Leg& leg) {
  QList<FileItem> current;
  for (const FileItem& row : listedRows(leg.rows))
    if (row.status == FileStatus::Queued) current << row;
  if (current.isEmpty()) {
    // Everything was cancelled while the copies were made.
    m_window->checkCompletion();
    return;
  }
  const zendrel::Profile profile = JobRecipe::profile(leg.profile, m_services.preferences);
  m_window->batchStarted();
  WindowBatchState& state = m_window->batchState();
  if (leg.resetState) state.reservedOutputs.clear();

  const RouteSplit split = splitRoutes(current, leg.output, leg.collision, m_convertFolder.value_or(QString()));
  if (leg.collision == Policy::keepBoth) {
    for (const FileItem& row : split.engine)
      if (const auto predicted = split.predicted.constFind(row.id); predicted != split.predicted.constEnd())
        state.reservedOutputs.insert(*predicted);
  }
  if (!split.engine.isEmpty()) startEngine(split.engine, leg.output, leg.collision, profile);
  if (!split.platform.isEmpty()) startPlatform(split.platform, leg.output, leg.collision, profile);
  if (!split.tempFolder.isEmpty()) startTempFolder(split.tempFolder, leg.output, leg.collision, profile);
}

// ---- The routes ----------------------------------------------------------------------------------------------------

// One engine batch over all its rows. Each callback hops to the run; the run decides there what it still means.
void BatchRun::startEngine(const QList<FileItem>& rows, const zendrel::OutputMode& output, Policy collision,
                           const zendrel::Profile& profile) {
  QSet<QString> taken = m_window->batchState().reservedOutputs;
  std::vector<std::string> paths;
  paths.reserve(static_cast<std::size_t>(rows.size()));
  for (const FileItem& row : rows) {
    const QString expected = JobRecipe::predictedOutput(row.path(), output, collision, taken);
    nameOutput(row.id, expected, output);
    paths.push_back(row.path().toStdString());
  }
  const zendrel::Job job = JobRecipe::job(std::move(paths), profile, output, collision, m_services.preferences);
  auto bridge = std::make_shared<ProgressBridge>(
      [this](const std::string& path) {
        postResult([this, path = QString::fromStdString(path)] { fileStarted(path); });
      },
      [this](const zendrel::FileResult& result) { postResult([this, result] { fileDone(result); }); },
      [](const zendrel::BatchSummary&) {});
  EngineApi& engine = m_services.engine;
  const JobHandleRef handle = engine.makeJobHandle();
  startTask([&engine, job, bridge, handle] { engine.runJob(job, bridge, handle); }, [handle] { handle->cancel(); });
}

void BatchRun::startPlatform(const QList<FileItem>& rows, const zendrel::OutputMode& output, Policy collision,
                             const zendrel::Profile& profile) {
  QHash<QUuid, QString> outputs;
  QList<RouteItem> items = PlatformCodecRoute::items(m_services.engine, rows, output, m_convertFolder, collision,
                                                     profile, m_window->batchState().reservedOutputs, outputs);
  for (const FileItem& row : rows) {
    nameOutput(row.id, outputs.value(row.id), output);
  }
  startOneByOne(std::move(items));
}

void BatchRun::startTempFolder(const QList<FileItem>& rows, const zendrel::OutputMode& output, Policy collision,
                               const zendrel::Profile& profile) {
  const bool converting = output.kind() == Mode::convertTo;
  const std::optional<zendrel::Format> target = converting ? std::optional(output.target()) : std::nullopt;
  const QString convertFolder = converting ? m_convertFolder.value_or(QString()) : QString();
  const QString intoFolder = output.kind() == Mode::intoFolder ? QString::fromStdString(output.text()) : QString();
  EngineApi& engine = m_services.engine;
  QList<RouteItem> items;
  QList<TempFolderRoute::Row> named;
  for (const FileItem& row : rows) {
    if (row.nameIsText()) {
      named.append({row.id.toString(QUuid::WithoutBraces), row.path()});
      continue;
    }
    // A name the engine cannot be given: staged under a text name, its result placed by the name's bytes.
    const QByteArray destination =
        TempFolderRoute::nativeDestination(row, output, convertFolder, collision, m_nativeReserved);
    nameOutput(row.id, QFile::decodeName(destination), output);
    items.append({row.path(), [&engine, source = row.nativePath(), destination, output, profile,
                               reported = row.path().toStdString()] {
                    return TempFolderRoute::runUnderTextName(engine, source, destination, output, profile, reported);
                  }});
  }
  QHash<QString, QString> outputs;
  const QList<TempFolderRoute::Work> work = TempFolderRoute::nameOutputs(
      named, target, convertFolder, intoFolder, collision, m_window->batchState().reservedOutputs, outputs);
  for (const FileItem& row : rows) {
    const QString written = outputs.value(row.id.toString(QUuid::WithoutBraces));
    if (!written.isEmpty()) nameOutput(row.id, written, output);
  }
  const bool tempNextToSource = target && convertFolder.isEmpty();
  items += TempFolderRoute::items(engine, work, target, profile, tempNextToSource);
  if (!items.isEmpty()) startOneByOne(std::move(items));
}

void BatchRun::startOneByOne(QList<RouteItem> items) {
  startTask(
      [this, items = std::move(items), stop = m_stop] {
        for (const RouteItem& item : items) {
          if (*stop) return;
          postResult([this, path = item.path] { fileStarted(path); });
          zendrel::FileResult result = item.work();
          // A file finished after a cancel was still written: it is recorded, though its row stays cancelled.
          postResult([this, result = std::move(result)] { fileDone(result); });
        }
      },
      [stop = m_stop] { *stop = true; });
}

void BatchRun::startTask(std::function<void()> work, std::function<void()> cancel) {
  ++m_liveTasks;
  // Through the results, after every result the task posted.
  auto notice = std::make_shared<TaskEndNotice>([this] { postResult([this] { taskEnded(); }); });
  // A task cancelled from outside the run (quitting cancels every task) leaves results that must still arrive.
  RunningJobs::Task task = m_services.jobs.run([work = std::move(work), notice] { work(); },
                                               [this, cancel = std::move(cancel)] {
                                                 cancel();
                                                 m_results.deliverAtOnce();
                                               });
  std::erase_if(m_tasks, [](const RunningJobs::Task& listed) { return listed.isFinished(); });
  m_tasks.push_back(std::move(task));
  if (m_cancelled) m_tasks.back().cancel();
}

// ---- Results -------------------------------------------------------------------------------------------------------

void BatchRun::fileStarted(const QString& path) {
  if (!proceeding()) return;
  BatchRow* record = m_rows.forResult(path);
  if (!record || record->outcome) return;
  std::optional<FileItem> row = m_window->row(record->item.id);
  if (!row || !row->isOpen()) return;
  row->status = FileStatus::Compressing;
  record->item.status = FileStatus::Compressing;
  m_window->updateRow(*row);
}

void BatchRun::fileDone(const zendrel::FileResult& result) {
  if (m_over) return;
  const QString path = QString::fromStdString(result.path);
  BatchRow* record = m_rows.forResult(path);
  if (!record) return;

  const JobOutcome outcome = JobRecipe::outcome(result);
  record->outcome = outcome;
  const bool failed = outcome == JobOutcome::failed;
  const FileStatus status = failed                         ? FileStatus::Error
                            : outcome == JobOutcome::wrote ? FileStatus::Done
                                                           : FileStatus::Skipped;
  const std::optional<QString> output =
      status == FileStatus::Done ? std::optional(record->output.value_or(fallbackOutput(*record))) : std::nullopt;
  if (JobRecipe::counts(result))
    record->savings << SavingsShare{JobRecipe::historyFormat(QFileInfo(path).fileName()), result.bytesBefore,
                                    result.bytesAfter};
  record->lease.end(output);

  FileItem& item = record->item;
  item.bytesBefore = result.bytesBefore;
  item.bytesAfter = result.bytesAfter;
  item.winner = QString::fromStdString(result.winner);
  item.status = status;
  if (failed) item.errorMessage = QString::fromStdString(*result.error);
  if (output) item.outputPath = output;

  if (!proceeding()) return;
  std::optional<FileItem> row = m_window->row(item.id);
  if (!row || !row->isOpen()) return;
  row->bytesBefore = item.bytesBefore;
  row->bytesAfter = item.bytesAfter;
  row->winner = item.winner;
  row->status = status;
  if (failed) row->errorMessage = item.errorMessage;
  if (output) row->outputPath = output;
  m_window->updateRow(*row);
  if (row->outputPath) {
    QHash<QString, OutputStamp>& stamps = m_window->batchState().ownOutputStamps;
    if (const std::optional<OutputStamp> stamp = OutputStamp::of(*row->outputPath))
      stamps.insert(*row->outputPath, *stamp);
    else
      stamps.remove(*row->outputPath);
  }
  m_window->rowFinished();
}

void BatchRun::taskEnded() {
  --m_liveTasks;
  finishIfOver();
}

// The end: nothing waits for an answer and no task runs any more.
void BatchRun::finishIfOver() {
  if (m_over || m_pendingSteps > 0 || m_liveTasks > 0) return;
  m_over = true;
  const SavingsTally savings = m_rows.takeSavings();
  if (m_services.history && !savings.isEmpty()) m_services.history->record(savings, QDateTime::currentDateTimeUtc());

  const QList<TrashWriter::Result> unused = m_rows.takeUnusedCopies(true);
  if (!unused.isEmpty() && !m_services.jobs.run([unused] { TrashBackup::withdraw(unused); }).valid())
    TrashBackup::withdraw(unused);

  m_rows.endLeases();
  if (m_window) m_window->runEnded(*this);
  deleteLater();
}

void BatchRun::cancel() {
  if (m_cancelled || m_over) return;
  m_cancelled = true;
  *m_stop = true;
  // Nothing of the run shows any more: what its running files still report is only recorded, and must arrive
  // even when the program is quitting.
  m_results.deliverAtOnce();
  for (const RunningJobs::Task& task : m_tasks) task.cancel();
  // Not at once: the caller may be walking the window's runs.
  QMetaObject::invokeMethod(
      this, [this] { finishIfOver(); }, Qt::QueuedConnection);
}

void BatchRun::detach() {
  m_window = nullptr;
  cancel();
}

bool BatchRun::lostAllRows(const QSet<QUuid>& listed) const { return m_rows.noneAmong(listed); }

// ---- Helpers -------------------------------------------------------------------------------------------------------

QList<FileItem> BatchRun::listedRows(const QList<QUuid>& ids) const {
  const QSet<QUuid> wanted(ids.begin(), ids.end());
  QList<FileItem> found;
  for (const FileItem& row : m_window->rows())
    if (wanted.contains(row.id)) found << row;
  return found;
}

void BatchRun::postResult(std::function<void()> call) { m_results.post(std::move(call)); }

QString BatchRun::fallbackOutput(const BatchRow& row) {
  QSet<QString> none;
  return JobRecipe::predictedOutput(row.item.path(), row.mode, Policy::overwrite, none);
}

void BatchRun::nameOutput(const QUuid& id, const QString& output, const zendrel::OutputMode& mode) {
  BatchRow* row = m_rows.find(id);
  if (!row) return;
  row->output = output;
  row->lease = JobRecipe::lease(m_services.ownWrites, row->item.path(), output, mode);
}

}  // namespace zendrel::app
