#include "batch/batch_run.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QPointer>

#include <algorithm>
#include <utility>

#include "batch/collision_settlement.h"
#include "batch/file_item_list_model.h"
#include "batch/intake.h"
#include "batch/output_prediction.h"
#include "batch/output_reservations.h"
#include "batch/output_resolver.h"
#include "batch/overwrite_guard.h"
#include "batch/platform_route.h"
#include "batch/route_split.h"
#include "batch/source_folder_access.h"
#include "history/history_recorder.h"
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

BatchRun::BatchRun(const Services& services, BatchWindow& window, OutputChoice choice, const zendrel::Profile& profile,
                   bool routedInPlace)
    : m_services(services), m_window(&window), m_choice(choice), m_profile(profile), m_routedInPlace(routedInPlace) {
  connect(&m_results, &GroupedDelivery::groupStarting, this, [this] { m_inGroup = true; });
  connect(&m_results, &GroupedDelivery::groupEnded, this, [this] {
    m_inGroup = false;
    flushChanges();
  });
}

BatchRun* BatchRun::intake(const Services& services, BatchWindow& window, const ImageFiles& files, OutputChoice choice,
                           const zendrel::Profile& profile, bool routedInPlace) {
  auto* run = new BatchRun(services, window, choice, profile, routedInPlace);
  run->m_firstStep = [run, files](const Step& step) { run->startIntake(files, step); };
  return run;
}

BatchRun* BatchRun::convert(const Services& services, BatchWindow& window, zendrel::Format target, OutputChoice choice,
                            const zendrel::Profile& profile) {
  auto* run = new BatchRun(services, window, choice, profile, false);
  run->m_firstStep = [run, target](const Step& step) { run->startConvert(target, step); };
  return run;
}

BatchRun* BatchRun::recompress(const Services& services, BatchWindow& window, const QUuid& row,
                               const zendrel::Profile& profile, OutputChoice choice) {
  auto* run = new BatchRun(services, window, choice, profile, false);
  run->m_firstStep = [run, row](const Step& step) { run->startRecompress(row, step); };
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
  if (m_window->listed().items().isEmpty()) {
    startFirstBatch(files, step);
    return;
  }
  const IntakeSort sorted = Intake::sort(files.files(), m_window->listed().items());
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
  for (const ImageFile& file : files.files()) rows << FileItem::make(file.url, file.bytes);
  list(rows, Listing::newList);
  const ResolvedOutput resolved = resolveOutput();
  const int collisions = CollisionSettlement::count(CollisionSettlement::candidates(rows, resolved, std::nullopt), {});
  settle(collisions, CollisionSettlement::kindFor(resolved), step, [this, resolved](std::optional<Policy> policy) {
    if (!proceeding()) return;
    if (!policy) {
      tell(RunEvent::backedOut);
      return;
    }
    launch(Leg{.rows = m_rows.ids(),
               .output = resolved.outputMode(),
               .collision = *policy,
               .resetState = true,
               .profile = m_profile,
               .emptyOnCancel = true});
  });
}

// Files added to a listed batch: new rows, and listed rows the user wants processed again, as two groups.
void BatchRun::addToList(const QList<ImageFile>& freshFiles, const QList<QUrl>& reprocessUrls, const Step& step) {
  QList<QUuid> againIds;
  QSet<QUuid> picked;
  for (const QUrl& url : reprocessUrls) {
    for (const QUuid& id : m_window->listed().idsWithPath(url.toLocalFile())) {
      const std::optional<FileItem> row = listedRow(id);
      if (!row || row->status == FileStatus::Compressing) continue;
      if (!picked.contains(id)) {
        picked.insert(id);
        againIds << id;
      }
      break;
    }
  }
  QList<FileItem> fresh;
  fresh.reserve(freshFiles.size());
  for (const ImageFile& file : freshFiles) fresh << FileItem::make(file.url, file.bytes);
  const QList<FileItem> again = listedRows(againIds);
  if (again.isEmpty() && fresh.isEmpty()) return;
  list(fresh, Listing::appended);

  const ResolvedOutput resolved = resolveOutput();
  QHash<QString, OutputStamp> held;
  for (const FileItem& row : again)
    if (row.outputPath)
      if (const std::optional<OutputStamp> stamp = m_window->ownOutput(*row.outputPath))
        held.insert(*row.outputPath, *stamp);
  const QSet<QString> own = Intake::ownOutputs(again, held);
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
  QList<FileItem> again;
  for (const QUuid& id : againIds) {
    std::optional<FileItem> row = listedRow(id);
    if (!row || row->status == FileStatus::Compressing) continue;
    row->reset(FileItem::fileSize(row->url));
    again << *row;
  }
  QList<QUuid> fresh;
  for (const QUuid& id : newIds)
    if (m_window->listed().indexOf(id) >= 0) fresh << id;

  const zendrel::OutputMode mode = resolved.outputMode();
  if (!again.isEmpty()) {
    list(again, Listing::again);
    launch(Leg{.rows = idsOf(again), .output = mode, .collision = againPolicy, .profile = m_profile});
  }
  if (!fresh.isEmpty()) launch(Leg{.rows = fresh, .output = mode, .collision = newPolicy, .profile = m_profile});
}

void BatchRun::startConvert(zendrel::Format target, const Step& step) {
  const QList<FileItem>& listed = m_window->listed().items();
  if (listed.isEmpty()) return;
  const ResolvedOutput resolved = resolveOutput();
  const std::optional<QString> folder = resolved.choice == OutputChoice::Folder ? resolved.folder : std::nullopt;
  const int collisions = CollisionSettlement::count(
      CollisionSettlement::candidates(listed, ResolvedOutput{resolved.choice, folder}, target), {});
  settle(collisions, CollisionKind::Conversion, step, [this, target, folder, collisions](std::optional<Policy> policy) {
    if (!proceeding() || !policy) return;
    m_convertFolder = folder;
    QList<FileItem> rows = m_window->listed().items();
    for (FileItem& row : rows) row.reset(FileItem::fileSize(row.url));
    list(rows, Listing::againAll);
    const Policy effective = collisions == 0 ? Policy::overwrite : *policy;
    launch(Leg{.rows = idsOf(rows),
               .output = zendrel::OutputMode::convertTo(target),
               .collision = effective,
               .resetState = true,
               .profile = m_profile});
  });
}

void BatchRun::startRecompress(const QUuid& id, const Step& step) {
  const std::optional<FileItem> listed = listedRow(id);
  if (!listed) return;
  const ResolvedOutput resolved = resolveOutput();
  const int collisions =
      CollisionSettlement::count(CollisionSettlement::candidates({*listed}, resolved, std::nullopt), {});
  settle(collisions, CollisionSettlement::kindFor(resolved), step, [this, id, resolved](std::optional<Policy> policy) {
    std::optional<FileItem> row = proceeding() && policy ? listedRow(id) : std::nullopt;
    if (!row) return;
    row->reset(FileItem::fileSize(row->url));
    row->recompressProfileName = QString::fromStdString(m_profile.name);
    list({*row}, Listing::again);
    launch(Leg{.rows = {id}, .output = resolved.outputMode(), .collision = *policy, .profile = m_profile});
  });
}

// ---- Output and collisions ---------------------------------------------------------------------------------------

ResolvedOutput BatchRun::resolveOutput() { return m_services.outputs.resolve(m_choice); }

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
  m_services.overwriteGuard.confirm(leg.output, this, [this, leg, step = beginStep()](bool goOn) {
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
  tell(RunEvent::started);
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
  const QList<FileItem>& listed = m_window->listed().items();
  const bool allQueued =
      std::all_of(listed.begin(), listed.end(), [](const FileItem& row) { return row.status == FileStatus::Queued; });
  if (allQueued && emptyOnCancel && given.size() == listed.size()) {
    tell(RunEvent::backedOut);
    return;
  }
  flushChanges();
  QList<RowChange> cancelled;
  for (const FileItem& row : listed) {
    if (!given.contains(row.id) || row.status != FileStatus::Queued) continue;
    if (BatchRow* record = m_rows.find(row.id)) {
      record->item.status = FileStatus::Cancelled;
      cancelled.append({record->item, std::nullopt});
    }
  }
  // Told even when none was left queued: the window then looks whether its batch is over.
  m_window->rowsChanged(*this, cancelled);
}

// The route split: each row still listed and queued goes to exactly one route.
void BatchRun::dispatch(const Leg& leg) {
  QList<FileItem> current;
  for (const FileItem& row : listedRows(leg.rows))
    if (row.status == FileStatus::Queued) current << row;
  if (current.isEmpty()) {
    // Everything was cancelled while the copies were made: the window looks whether its batch is over.
    m_window->rowsChanged(*this, {});
    return;
  }
  const zendrel::Profile profile = JobRecipe::profile(leg.profile, m_services.preferences);
  tell(RunEvent::started);
  if (leg.resetState) m_services.reservations.clear();

  const RouteSplit split = splitRoutes(current, leg.output, leg.collision, m_convertFolder.value_or(QString()));
  if (leg.collision == Policy::keepBoth) {
    m_services.reservations.use([&split](OutputReservations::Names& names) {
      for (const FileItem& row : split.engine)
        if (const auto predicted = split.predicted.constFind(row.id); predicted != split.predicted.constEnd())
          names.paths.insert(*predicted);
    });
  }
  if (!split.engine.isEmpty()) startEngine(split.engine, leg.output, leg.collision, profile);
  if (!split.platform.isEmpty()) startPlatform(split.platform, leg.output, leg.collision, profile);
  if (!split.tempFolder.isEmpty()) startTempFolder(split.tempFolder, leg.output, leg.collision, profile);
}

// ---- The routes ----------------------------------------------------------------------------------------------------

// One engine batch over all its rows. Each callback hops to the run; the run decides there what it still means.
void BatchRun::startEngine(const QList<FileItem>& rows, const zendrel::OutputMode& output, Policy collision,
                           const zendrel::Profile& profile) {
  QSet<QString> taken = m_services.reservations.use([](OutputReservations::Names& names) { return names.paths; });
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
  QList<RouteItem> items = m_services.reservations.use([&](OutputReservations::Names& names) {
    return PlatformCodecRoute::items(m_services.engine, rows, output, m_convertFolder, collision, profile, names.paths,
                                     outputs);
  });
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
    const QByteArray destination = m_services.reservations.use([&](OutputReservations::Names& names) {
      return TempFolderRoute::nativeDestination(row, output, convertFolder, collision, names.native);
    });
    nameOutput(row.id, QFile::decodeName(destination), output);
    items.append({row.path(), [&engine, source = row.nativePath(), destination, output, profile,
                               reported = row.path().toStdString()] {
                    return TempFolderRoute::runUnderTextName(engine, source, destination, output, profile, reported);
                  }});
  }
  QHash<QString, QString> outputs;
  const QList<TempFolderRoute::Work> work = m_services.reservations.use([&](OutputReservations::Names& names) {
    return TempFolderRoute::nameOutputs(named, target, convertFolder, intoFolder, collision, names.paths, outputs);
  });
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
  record->item.status = FileStatus::Compressing;
  changed(*record);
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
  if (proceeding()) changed(*record, output ? OutputStamp::of(*output) : std::nullopt);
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
  if (m_window) tell(RunEvent::ended);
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

// ---- Helpers -------------------------------------------------------------------------------------------------------

std::optional<FileItem> BatchRun::listedRow(const QUuid& id) const {
  const FileItemListModel& listed = m_window->listed();
  const int at = listed.indexOf(id);
  if (at < 0) return std::nullopt;
  return listed.items().at(at);
}

QList<FileItem> BatchRun::listedRows(const QList<QUuid>& ids) const {
  const QSet<QUuid> wanted(ids.begin(), ids.end());
  QList<FileItem> found;
  for (const FileItem& row : m_window->listed().items())
    if (wanted.contains(row.id)) found << row;
  return found;
}

void BatchRun::list(const QList<FileItem>& rows, Listing how) {
  for (const FileItem& row : rows) m_rows.take(row);
  m_window->rowsAdded(*this, rows, how);
}

void BatchRun::changed(const BatchRow& row, std::optional<OutputStamp> stamp) {
  m_changes.append({row.item, std::move(stamp)});
  if (!m_inGroup) flushChanges();
}

void BatchRun::flushChanges() {
  if (m_changes.isEmpty()) return;
  const QList<RowChange> changes = std::exchange(m_changes, {});
  // A window that went meanwhile detached the run from its destructor and wants nothing more.
  if (m_window) m_window->rowsChanged(*this, changes);
}

void BatchRun::tell(RunEvent event) {
  flushChanges();
  if (m_window) m_window->runChanged(*this, event);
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
