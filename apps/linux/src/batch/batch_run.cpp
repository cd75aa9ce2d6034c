#include "batch/batch_run.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QPointer>

#include <algorithm>
#include <mutex>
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

// Every run of this process not yet destroyed, for a program leaving in a hurry (UI thread only).
std::vector<BatchRun*>& liveRuns() {
  static std::vector<BatchRun*> runs;
  return runs;
}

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

// The outputs an engine job writes, by source, in row order. A result takes the next output of its source, as the
// run gives each result to the next row of its source still waiting for one, and the stamp of what it wrote is
// taken here, on the engine's thread; results are posted in the order they took their outputs.
class BatchRun::EngineOutputs {
 public:
  void add(const FilePath& source, const FilePath& output) { m_outputs[source].append(output); }

  void finished(const zendrel::FileResult& result,
                const std::function<void(const zendrel::FileResult&, std::optional<OutputStamp>)>& post) {
    std::lock_guard lock(m_lock);
    std::optional<FilePath> output;
    if (auto queued = m_outputs.find(FilePath::fromEngine(result.path));
        queued != m_outputs.end() && !queued->empty()) {
      output = queued->takeFirst();
    }
    post(result, output && JobRecipe::outcome(result) == JobOutcome::wrote ? OutputStamp::of(*output) : std::nullopt);
  }

 private:
  std::mutex m_lock;
  QHash<FilePath, QList<FilePath>> m_outputs;
};

// A row of a route with the output it is named, held as the program's own write.
struct BatchRun::NamedRow {
  QUuid row;
  FilePath source;  // as the route reports its result
  FilePath output;
  OwnWriteLease lease;
};

// The engine's part of a leg: one batch over its rows, each written where the engine will write it (the source of
// each named row at the same place in `sources`, as the engine is given it).
struct BatchRun::EnginePlan {
  std::vector<NamedRow> named;
  std::vector<std::string> sources;
};

// The part of a route that works one file after the other.
struct BatchRun::OneAfterAnother {
  std::vector<NamedRow> named;
  QList<OneByOne> items;
  void add(NamedRow one, RouteItem item) {
    items.append({.item = std::move(item), .output = one.output, .handle = {}});
    named.push_back(std::move(one));
  }
};

// What the runner found for a leg's routes.
struct BatchRun::RoutePlan {
  EnginePlan engine;
  OneAfterAnother platform;
  OneAfterAnother tempFolder;
};

// ---- The request -------------------------------------------------------------------------------------------------

BatchRun::BatchRun(const Services& services, BatchWindow& window, OutputChoice choice, const zendrel::Profile& profile,
                   bool routedInPlace)
    : m_services(services), m_window(&window), m_choice(choice), m_profile(profile), m_routedInPlace(routedInPlace) {
  connect(&m_results, &GroupedDelivery::groupStarting, this, [this] { m_inGroup = true; });
  connect(&m_results, &GroupedDelivery::groupEnded, this, [this] {
    m_inGroup = false;
    flushChanges();
  });
  liveRuns().push_back(this);
}

BatchRun::~BatchRun() { std::erase(liveRuns(), this); }

bool BatchRun::resultsOnTheirWay() {
  return std::any_of(liveRuns().begin(), liveRuns().end(),
                     [](const BatchRun* run) { return !run->m_over && run->m_results.hasWaiting(); });
}

BatchRun* BatchRun::intake(const Services& services, BatchWindow& window, const ImageFiles& files, OutputChoice choice,
                           const zendrel::Profile& profile, bool routedInPlace) {
  auto* run = new BatchRun(services, window, choice, profile, routedInPlace);
  run->m_firstStep = [run, files] { run->startIntake(files); };
  return run;
}

BatchRun* BatchRun::convert(const Services& services, BatchWindow& window, zendrel::Format target, OutputChoice choice,
                            const zendrel::Profile& profile) {
  auto* run = new BatchRun(services, window, choice, profile, false);
  run->m_firstStep = [run, target] { run->startConvert(target); };
  return run;
}

BatchRun* BatchRun::recompress(const Services& services, BatchWindow& window, const QUuid& row,
                               const zendrel::Profile& profile, OutputChoice choice) {
  auto* run = new BatchRun(services, window, choice, profile, false);
  run->m_firstStep = [run, row] { run->startRecompress(row); };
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
  // The first stretch, on the UI thread; what follows waits in steps and tasks of its own.
  const Step first = beginStep();
  std::exchange(m_firstStep, nullptr)();
}

void BatchRun::startIntake(const ImageFiles& files) {
  if (files.isEmpty()) return;
  if (m_window->listed().items().isEmpty()) {
    startFirstBatch(files);
    return;
  }
  const IntakeSort sorted = Intake::sort(files.files(), m_window->listed().items(),
                                         [this](const FileItem& row) { return leftToItsBatch(row); });
  if (sorted.reprocess.isEmpty()) {
    addToList(sorted.fresh, {});
    return;
  }
  m_services.prompter.ask(Intake::reprocessAlert(static_cast<int>(sorted.reprocess.size())), this,
                          [this, sorted, step = beginStep()](AlertAnswer answer) {
                            if (proceeding())
                              addToList(sorted.fresh, answer.button == 0 ? sorted.reprocess : QList<FilePath>());
                          });
}

// A first batch: the list becomes the request's files and all of them run as one batch.
void BatchRun::startFirstBatch(const ImageFiles& files) {
  QList<FileItem> rows;
  rows.reserve(files.size());
  for (const ImageFile& file : files.files()) rows << FileItem::make(file.path, file.bytes);
  list(rows, Listing::newList);
  const ResolvedOutput resolved = resolveOutput();
  survey({{.rows = rows}}, resolved, std::nullopt, [this, resolved](const CollisionSurvey& found) {
    settle(found.collisions.value(0), CollisionSettlement::kindFor(resolved),
           [this, resolved](std::optional<Policy> policy) {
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
  });
}

// Files added to a listed batch: new rows, and listed rows the user wants processed again, as two groups.
void BatchRun::addToList(const QList<ImageFile>& freshFiles, const QList<FilePath>& reprocessPaths) {
  QList<QUuid> againIds;
  QSet<QUuid> picked;
  for (const FilePath& path : reprocessPaths) {
    for (const QUuid& id : m_window->listed().idsWithPath(path)) {
      const std::optional<FileItem> row = m_window->listed().find(id);
      if (!row || leftToItsBatch(*row)) continue;
      if (!picked.contains(id)) {
        picked.insert(id);
        againIds << id;
      }
      break;
    }
  }
  QList<FileItem> fresh;
  fresh.reserve(freshFiles.size());
  for (const ImageFile& file : freshFiles) fresh << FileItem::make(file.path, file.bytes);
  const QList<FileItem> again = m_window->listed().itemsWith(picked);
  if (again.isEmpty() && fresh.isEmpty()) return;
  list(fresh, Listing::appended);

  const ResolvedOutput resolved = resolveOutput();
  QHash<FilePath, OutputStamp> held;
  for (const FileItem& row : again)
    if (row.output)
      if (const std::optional<OutputStamp> stamp = m_window->ownOutput(*row.output)) held.insert(*row.output, *stamp);
  const QList<QUuid> newIds = idsOf(fresh);
  survey({{.rows = again, .ownOutputs = held, .measure = true}, {.rows = fresh}}, resolved, std::nullopt,
         [this, againIds, newIds, resolved](const CollisionSurvey& found) {
           const int againCollisions = found.collisions.value(0);
           const int newCollisions = found.collisions.value(1);
           settle(againCollisions + newCollisions, CollisionSettlement::kindFor(resolved),
                  [this, againIds, newIds, resolved, sizes = found.sizes, againCollisions,
                   newCollisions](std::optional<Policy> policy) {
                    if (!policy) {
                      cancelLaunch(newIds, false);
                      return;
                    }
                    const auto forGroup = [&](int groupCollisions) {
                      return groupCollisions > 0 ? *policy : Policy::overwrite;
                    };
                    launchGroups(againIds, newIds, resolved, forGroup(againCollisions), forGroup(newCollisions), sizes);
                  });
         });
}

void BatchRun::launchGroups(const QList<QUuid>& againIds, const QList<QUuid>& newIds, const ResolvedOutput& resolved,
                            Policy againPolicy, Policy newPolicy, const QHash<QUuid, quint64>& sizes) {
  QList<FileItem> again;
  for (const QUuid& id : againIds) {
    std::optional<FileItem> row = m_window->listed().find(id);
    if (!row || leftToItsBatch(*row)) continue;
    row->reset(sizes.value(id, row->bytesBefore));
    again << *row;
  }
  const QList<QUuid> fresh = queuedIds(newIds);

  const zendrel::OutputMode mode = resolved.outputMode();
  if (!again.isEmpty()) {
    list(again, Listing::again);
    launch(Leg{.rows = idsOf(again), .output = mode, .collision = againPolicy, .profile = m_profile});
  }
  if (!fresh.isEmpty()) launch(Leg{.rows = fresh, .output = mode, .collision = newPolicy, .profile = m_profile});
}

void BatchRun::startConvert(zendrel::Format target) {
  const QList<FileItem>& listed = m_window->listed().items();
  if (listed.isEmpty()) return;
  const ResolvedOutput resolved = resolveOutput();
  survey({{.rows = listed, .measure = true}}, resolved, target,
         [this, target, folder = resolved.folder](const CollisionSurvey& found) {
           const int collisions = found.collisions.value(0) + found.ownSources.value(0).total();
           settle(
               found.collisions.value(0), CollisionKind::Conversion,
               [this, target, folder, collisions, sizes = found.sizes](std::optional<Policy> policy) {
                 if (!policy) return;
                 m_convertFolder = folder;
                 // Rows listed since the survey keep the size their intake read.
                 QList<FileItem> rows = m_window->listed().items();
                 for (FileItem& row : rows) row.reset(sizes.value(row.id, row.bytesBefore));
                 list(rows, Listing::againAll);
                 const Policy effective = collisions == 0 ? Policy::overwrite : *policy;
                 launch(Leg{.rows = idsOf(rows),
                            .output = zendrel::OutputMode::convertTo(target),
                            .collision = effective,
                            .resetState = true,
                            .profile = m_profile});
               },
               found.ownSources.value(0));
         });
}

void BatchRun::startRecompress(const QUuid& id) {
  const std::optional<FileItem> listed = m_window->listed().find(id);
  if (!listed) return;
  const ResolvedOutput resolved = resolveOutput();
  survey({{.rows = {*listed}, .measure = true}}, resolved, std::nullopt,
         [this, id, resolved](const CollisionSurvey& found) {
           settle(
               found.collisions.value(0), CollisionSettlement::kindFor(resolved),
               [this, id, resolved, sizes = found.sizes](std::optional<Policy> policy) {
                 std::optional<FileItem> row = policy ? m_window->listed().find(id) : std::nullopt;
                 if (!row) return;
                 row->reset(sizes.value(id, row->bytesBefore));
                 row->recompressProfileName = QString::fromStdString(m_profile.name);
                 list({*row}, Listing::again);
                 launch(Leg{.rows = {id}, .output = resolved.outputMode(), .collision = *policy, .profile = m_profile});
               });
         });
}

// ---- Output and collisions ---------------------------------------------------------------------------------------

ResolvedOutput BatchRun::resolveOutput() { return m_services.outputs.resolve(m_choice); }

void BatchRun::settle(int collisions, CollisionKind kind, std::function<void(std::optional<Policy>)> done,
                      const OwnSourceConversions& ownSources) {
  CollisionSettlement::settle(
      collisions, kind,
      [this]() -> std::optional<Policy> {
        switch (storedCollisionPref(m_services.preferences)) {
          case CollisionPref::Replace: return Policy::overwrite;
          case CollisionPref::KeepBoth: return Policy::keepBoth;
          case CollisionPref::Ask: break;
        }
        return std::nullopt;
      },
      m_services.prompter, this,
      [this, step = beginStep(), done = std::move(done)](std::optional<Policy> policy) {
        if (proceeding()) done(policy);
      },
      ownSources);
}

void BatchRun::survey(QList<SurveyGroup> groups, const ResolvedOutput& resolved,
                      std::optional<zendrel::Format> convertTarget, std::function<void(const CollisionSurvey&)> then) {
  startTask([this, groups = std::move(groups), resolved, convertTarget, then = std::move(then), stop = m_stop] {
    CollisionSurvey found = CollisionSettlement::survey(groups, resolved, convertTarget, stop.get());
    postResult([this, then, found = std::move(found)] {
      if (proceeding()) then(found);
    });
  });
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
    // Only a sandboxed run needs grants for its source folders: the sources are gathered for it alone.
    QList<FilePath> sources;
    if (besideSources && SourceFolderAccess::isSandboxed())
      for (const FileItem& row : queuedRows(leg.rows)) sources << row.source;
    auto then = [this, leg, step] {
      if (proceeding()) performLaunch(leg);
    };
    if (m_services.sourceAccess)
      m_services.sourceAccess->ensureAccess(sources, std::move(then));
    else
      then();
  });
}

// The Trash copies: the files about to be replaced found and copied off the UI thread, while the batch shows as
// running, so that Cancel reaches them. Not before another batch of the window is done with the files: what it still
// writes would land between the copy and this batch's write, or race it.
void BatchRun::performLaunch(const Leg& leg) {
  if (const QList<BatchRun*> writing = m_window->writingElsewhere(*this, queuedIds(leg.rows)); !writing.isEmpty()) {
    waitForEarlierWrites(writing, leg);
    return;
  }
  if (!m_services.trash || !storedBackupOriginalsToTrash(m_services.preferences) || !mayReplaceFiles(leg)) {
    dispatch(leg);
    return;
  }
  const QList<FileItem> rows = queuedRows(leg.rows);
  if (rows.isEmpty()) return;
  tell(RunEvent::started);
  const TrashWriter& trash = *m_services.trash;
  startTask([this, &trash, rows, leg, convertFolder = m_convertFolder, stop = m_stop] {
    const QList<DoomedFile> doomed = TrashBackup::doomedFiles(rows, leg.output, leg.collision, convertFolder);
    TrashBackupOutcome outcome = TrashBackup::backup(trash, doomed, stop.get());
    // A stopped run replaces none of these files: the copies go at once, before the program may end.
    if (*stop) TrashBackup::withdraw(std::exchange(outcome.entries, {}));
    postResult([this, leg, total = static_cast<int>(doomed.size()), outcome = std::move(outcome)] {
      backupDone(leg, total, outcome);
    });
  });
}

// Whether a leg replaces any file but the new copies it writes (doomedFiles() finds which, off the UI thread): in
// place it does; with "overwrite", a conversion may, and so may a platform route's HEIC output of a file whose
// extension is HEIC, RAW or unknown (judged by its content).
bool BatchRun::mayReplaceFiles(const Leg& leg) const {
  if (leg.output.kind() == Mode::inPlace) return true;
  if (leg.collision != Policy::overwrite) return false;
  if (leg.output.kind() == Mode::convertTo) return true;
  return std::any_of(leg.rows.begin(), leg.rows.end(), [this](const QUuid& id) {
    const BatchRow* row = m_rows.find(id);
    const UIFormat format = row ? row->item.uiFormat : UIFormat::Unknown;
    return format == UIFormat::Heic || format == UIFormat::Raw || format == UIFormat::Unknown;
  });
}

void BatchRun::backupDone(const Leg& leg, int total, const TrashBackupOutcome& outcome) {
  for (qsizetype i = 0; i < outcome.entries.size(); ++i)
    if (BatchRow* row = m_rows.find(outcome.madeFor.at(i))) row->trashCopies << outcome.entries.at(i);
  if (!proceeding()) return;
  if (outcome.failed == 0) {
    dispatch(leg);
    return;
  }
  const int failed = outcome.failed;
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

void BatchRun::waitForEarlierWrites(const QList<BatchRun*>& writing, const Leg& leg) {
  // Shown as running while it waits, so that Cancel reaches it.
  tell(RunEvent::started);
  const auto connection = static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::UniqueConnection);
  for (BatchRun* other : writing)
    connect(other, &BatchRun::filesSettled, this, &BatchRun::earlierWritesSettled, connection);
  m_waiting.push_back({leg, beginStep()});
}

void BatchRun::earlierWritesSettled() {
  // Each leg looks again; one still waiting takes a new step before the old one ends.
  const std::vector<Waiting> waiting = std::exchange(m_waiting, {});
  if (!proceeding()) return;
  for (const Waiting& one : waiting) performLaunch(one.leg);
}

// Backing out: the rows still queued become cancelled; the window empties instead when the command asked for that
// and nothing of its list has run.
void BatchRun::cancelLaunch(const QList<QUuid>& ids, bool emptyOnCancel) {
  const QList<RowChange> cancelled = closeRows(ids);
  flushChanges();
  // Told even when none was left queued: the window then looks whether its batch is over.
  if (m_window) m_window->launchCancelled(*this, cancelled, emptyOnCancel);
}

// The route split: each row still queued goes to exactly one route. The routes' outputs are named, and held as the
// program's own writes, off the UI thread; the routes start when that is done.
void BatchRun::dispatch(const Leg& leg) {
  const QList<FileItem> current = queuedRows(leg.rows);
  if (current.isEmpty()) {
    // Everything was cancelled while the copies were made: the window looks whether its batch is over.
    m_window->rowsChanged(*this, {});
    return;
  }
  const zendrel::Profile profile = JobRecipe::profile(leg.profile, m_services.preferences);
  tell(RunEvent::started);
  if (leg.resetState) m_services.reservations->clear();
  startTask([this, current, output = leg.output, collision = leg.collision, profile, convertFolder = m_convertFolder] {
    auto plan = std::make_shared<RoutePlan>(planRoutes(current, output, collision, convertFolder, profile));
    postResult([this, plan, output, collision, profile] { startRoutes(*plan, output, collision, profile); });
  });
}

// ---- The routes ----------------------------------------------------------------------------------------------------

// Runner: the split, then each route's outputs named. The whole leg is named inside one use of the reservations, so
// that a free name it picks is promised before another batch of the window looks for one.
BatchRun::RoutePlan BatchRun::planRoutes(const QList<FileItem>& rows, const zendrel::OutputMode& output,
                                         Policy collision, const std::optional<FilePath>& convertFolder,
                                         const zendrel::Profile& profile) const {
  return m_services.reservations->use([&](OutputReservations::Names& reserved) {
    const RouteSplit split = splitRoutes(rows, output, collision, convertFolder);
    if (collision == Policy::keepBoth) {
      for (const FileItem& row : split.engine)
        if (const auto predicted = split.predicted.constFind(row.id); predicted != split.predicted.constEnd())
          reserved.insert(*predicted);
    }
    RoutePlan plan;
    plan.engine = planEngine(split.engine, output, collision, reserved);
    plan.platform = planPlatform(split.platform, output, collision, convertFolder, profile, reserved);
    plan.tempFolder = planTempFolder(split.tempFolder, output, collision, convertFolder, profile, reserved);
    return plan;
  });
}

BatchRun::NamedRow BatchRun::named(const QUuid& row, const FilePath& source, const FilePath& output,
                                   const zendrel::OutputMode& mode) const {
  return {row, source, output, JobRecipe::lease(m_services.ownWrites, source, output, mode)};
}

// The engine: one batch over all its rows, each written where the engine will write it. The engine is handed text:
// the split gives it only rows whose paths are text.
BatchRun::EnginePlan BatchRun::planEngine(const QList<FileItem>& rows, const zendrel::OutputMode& output,
                                          Policy collision, const QSet<FilePath>& reserved) const {
  EnginePlan engine;
  QSet<FilePath> taken = reserved;
  for (const FileItem& row : rows) {
    const FilePath expected = JobRecipe::predictedOutput(row.source, output, collision, taken);
    engine.named.push_back(named(row.id, row.source, expected, output));
    engine.sources.push_back(row.source.engineText());
  }
  return engine;
}

// The platform codecs, one file after the other.
BatchRun::OneAfterAnother BatchRun::planPlatform(const QList<FileItem>& rows, const zendrel::OutputMode& output,
                                                 Policy collision, const std::optional<FilePath>& convertFolder,
                                                 const zendrel::Profile& profile, QSet<FilePath>& reserved) const {
  OneAfterAnother platform;
  if (rows.isEmpty()) return platform;
  QHash<QUuid, FilePath> outputs;
  const QList<RouteItem> items =
      PlatformCodecRoute::items(m_services.engine, rows, output, convertFolder, collision, profile,
                                threadBudget(m_services.preferences), reserved, outputs);
  for (qsizetype i = 0; i < items.size(); ++i) {
    const QUuid& row = rows.at(i).id;
    platform.add(named(row, items.at(i).source, outputs.value(row), output), items.at(i));
  }
  return platform;
}

// The temporary folder, one file after the other; its results name their sources by their bytes, so that a twin
// spelt with U+FFFD in the same batch is another source.
BatchRun::OneAfterAnother BatchRun::planTempFolder(const QList<FileItem>& rows, const zendrel::OutputMode& output,
                                                   Policy collision, const std::optional<FilePath>& convertFolder,
                                                   const zendrel::Profile& profile, QSet<FilePath>& reserved) const {
  OneAfterAnother tempFolder;
  if (rows.isEmpty()) return tempFolder;
  const QList<TempFolderRoute::Work> work =
      TempFolderRoute::nameOutputs(rows, output, convertFolder, collision, reserved);
  const QList<RouteItem> items = TempFolderRoute::items(m_services.engine, work, output, profile);
  for (qsizetype i = 0; i < work.size(); ++i)
    tempFolder.add(named(work.at(i).row, items.at(i).source, work.at(i).destination, output), items.at(i));
  return tempFolder;
}

// UI thread: the outputs noted in the rows' records, then the routes start. A row closed while the routes were
// planned (cancelled, or taken by another batch) never reaches its route.
void BatchRun::startRoutes(RoutePlan& plan, const zendrel::OutputMode& output, Policy collision,
                           const zendrel::Profile& profile) {
  if (!proceeding()) return;
  EnginePlan& engine = plan.engine;
  if (!engine.named.empty()) {
    const JobHandleRef handle = m_services.engine.makeJobHandle();
    auto outputs = std::make_shared<EngineOutputs>();
    std::vector<std::string> sources;
    for (std::size_t i = 0; i < engine.named.size(); ++i) {
      NamedRow& one = engine.named[i];
      if (!hand(one, handle, true)) continue;
      outputs->add(one.source, one.output);
      sources.push_back(std::move(engine.sources[i]));
    }
    if (!sources.empty())
      startEngine(JobRecipe::job(std::move(sources), profile, output, collision, m_services.preferences), outputs,
                  handle);
  }
  for (OneAfterAnother* route : {&plan.platform, &plan.tempFolder}) {
    QList<OneByOne> items;
    for (qsizetype i = 0; i < route->items.size(); ++i) {
      OneByOne& item = route->items[i];
      item.handle = m_services.engine.makeJobHandle();
      if (hand(route->named.at(static_cast<std::size_t>(i)), item.handle, false)) items << std::move(item);
    }
    if (!items.isEmpty()) startOneByOne(std::move(items));
  }
}

bool BatchRun::hand(NamedRow& one, JobHandleRef handle, bool shared) {
  BatchRow* row = m_rows.find(one.row);
  if (!row || !row->item.isOpen()) return false;
  row->output = one.output;
  row->lease = std::move(one.lease);
  row->handle = std::move(handle);
  row->handleShared = shared;
  m_rows.expectResult(one.row, one.source);
  return true;
}

// One engine batch over all its rows. Each callback hops to the run; the run decides there what it still means.
void BatchRun::startEngine(zendrel::Job job, std::shared_ptr<EngineOutputs> outputs, JobHandleRef handle) {
  auto bridge = std::make_shared<ProgressBridge>(
      [this](const std::string& path) { postResult([this, path = FilePath::fromEngine(path)] { fileStarted(path); }); },
      [this, outputs](const zendrel::FileResult& result) {
        outputs->finished(result, [this](const zendrel::FileResult& done, std::optional<OutputStamp> stamp) {
          postResult([this, done, stamp] { fileDone(done, stamp); });
        });
      },
      [](const zendrel::BatchSummary&) {});
  EngineApi& engine = m_services.engine;
  m_engineJobs.push_back(handle);
  startTask([&engine, job = std::move(job), bridge, handle] { engine.runJob(job, bridge, handle); },
            [handle] { handle->cancel(); });
}

void BatchRun::startOneByOne(QList<OneByOne> items) {
  QList<JobHandleRef> handles;
  for (const OneByOne& item : items) handles << item.handle;
  const auto work = [this, items = std::move(items), stop = m_stop] {
    for (const OneByOne& next : items) {
      // A file passed over says so: a batch that took its row waits for that, not for the whole route.
      const auto passOver = [this, &next] {
        postResult([this, path = next.item.source] { fileDone(passedOver(path), std::nullopt); });
      };
      if (*stop) return;
      if (next.handle->isCancelled()) {
        passOver();
        continue;
      }
      // Told before the last look at the flags: a file that goes on to be written is known started by the time a
      // cancel has been seen.
      postResult([this, path = next.item.source] { fileStarted(path); });
      if (*stop) return;
      if (next.handle->isCancelled()) {
        passOver();
        continue;
      }
      zendrel::FileResult result = next.item.work(next.handle);
      std::optional<OutputStamp> stamp =
          JobRecipe::outcome(result) == JobOutcome::wrote ? OutputStamp::of(next.output) : std::nullopt;
      // A file finished after a cancel was still written: it is recorded, though its row stays cancelled.
      postResult([this, result = std::move(result), stamp] { fileDone(result, stamp); });
    }
  };
  startTask(work, [stop = m_stop, handles = std::move(handles)] {
    *stop = true;
    for (const JobHandleRef& handle : handles) handle->cancel();
  });
}

void BatchRun::startTask(std::function<void()> work) {
  startTask(std::move(work), [stop = m_stop] { *stop = true; });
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

void BatchRun::fileStarted(const FilePath& path) {
  if (m_over) return;
  BatchRow* record = m_rows.forResult(path);
  if (!record || record->outcome) return;
  // Noted even once the row is cancelled: a file started before the cancel may still be written.
  record->started = true;
  if (!record->item.isOpen()) return;
  record->item.status = FileStatus::Compressing;
  changed(*record);
}

void BatchRun::fileDone(const zendrel::FileResult& result, const std::optional<OutputStamp>& stamp) {
  if (m_over) return;
  const FilePath path = FilePath::fromEngine(result.path);
  BatchRow* record = m_rows.forResult(path);
  if (!record) return;

  const JobOutcome outcome = JobRecipe::outcome(result);
  record->outcome = outcome;
  emit filesSettled();
  const bool failed = outcome == JobOutcome::failed;
  const FileStatus status = failed                         ? FileStatus::Error
                            : outcome == JobOutcome::wrote ? FileStatus::Done
                                                           : FileStatus::Skipped;
  const std::optional<FilePath> output =
      status == FileStatus::Done ? std::optional(record->output.value_or(fallbackOutput(*record))) : std::nullopt;
  if (JobRecipe::counts(result))
    record->savings << SavingsShare{JobRecipe::historyFormat(QFile::decodeName(path.name())), result.bytesBefore,
                                    result.bytesAfter};
  record->lease.end(output);
  // A cancelled row stays as it is: its file is only recorded.
  if (!record->item.isOpen()) return;

  FileItem& item = record->item;
  item.bytesBefore = result.bytesBefore;
  item.bytesAfter = result.bytesAfter;
  item.winner = QString::fromStdString(result.winner);
  item.status = status;
  if (failed) item.errorMessage = QString::fromStdString(*result.error);
  if (output) item.output = output;
  changed(*record, output ? stamp : std::nullopt);
}

void BatchRun::taskEnded() {
  --m_liveTasks;
  finishIfOver();
}

// The end: nothing waits for an answer and no task runs any more.
void BatchRun::finishIfOver() {
  if (m_over || m_pendingSteps > 0 || m_liveTasks > 0) return;
  m_over = true;
  recordAndWithdraw(BatchRows::Waiting::all, false);
  m_rows.endLeases();
  if (m_window) tell(RunEvent::ended);
  emit filesSettled();
  deleteLater();
}

void BatchRun::recordAndWithdraw(BatchRows::Waiting waiting, bool now) {
  const SavingsTally savings = m_rows.takeSavings();
  if (m_services.history && !savings.isEmpty()) m_services.history->record(savings, QDateTime::currentDateTimeUtc());

  const QList<TrashWriter::Result> unused = m_rows.takeUnusedCopies(waiting);
  if (unused.isEmpty()) return;
  if (now || !m_services.jobs.run([unused] { TrashBackup::withdraw(unused); }).valid()) TrashBackup::withdraw(unused);
}

void BatchRun::recordBeforeExit() {
  for (BatchRun* run : std::vector<BatchRun*>(liveRuns())) {
    if (run->m_over) continue;
    // Cancelled first, so that no route starts a file after this; then the results posted so far: each adds what
    // its file saved, tells which copies are unused, and which files started.
    run->cancel();
    run->m_results.deliverWaiting();
    if (!run->m_over) run->recordAndWithdraw(BatchRows::Waiting::unstarted, true);
  }
}

void BatchRun::cancel() {
  if (m_cancelled || m_over) return;
  const QList<RowChange> cancelled = closeRows(m_rows.ids());
  m_cancelled = true;
  *m_stop = true;
  tellChanges(cancelled);
  // Nothing of the run shows any more: what its running files still report is only recorded, and must arrive
  // even when the program is quitting.
  m_results.deliverAtOnce();
  for (const RunningJobs::Task& task : m_tasks) task.cancel();
  // Not at once: the caller may be walking the window's runs. A leg waiting for another batch's files waits no more.
  QMetaObject::invokeMethod(
      this, [this, waiting = std::exchange(m_waiting, {})] { finishIfOver(); }, Qt::QueuedConnection);
}

void BatchRun::cancelRows(const QSet<QUuid>& ids) {
  if (m_cancelled || m_over) return;
  tellChanges(closeRows({ids.begin(), ids.end()}));
  if (!m_rows.anyOpen()) {
    cancel();
    return;
  }
  for (const JobHandleRef& job : m_engineJobs)
    if (!m_rows.anyOpenOn(job)) job->cancel();
}

void BatchRun::detach() {
  m_window = nullptr;
  cancel();
}

// ---- Helpers -------------------------------------------------------------------------------------------------------

void BatchRun::list(const QList<FileItem>& rows, Listing how) {
  m_rows.reserve(rows.size());
  for (const FileItem& row : rows) m_rows.take(row);
  m_window->rowsAdded(*this, rows, how);
}

QList<FileItem> BatchRun::queuedRows(const QList<QUuid>& ids) const {
  const QList<QUuid> queued = queuedIds(ids);
  QList<FileItem> rows;
  rows.reserve(queued.size());
  for (const QUuid& id : queued) rows << m_rows.find(id)->item;
  return rows;
}

QList<QUuid> BatchRun::queuedIds(const QList<QUuid>& ids) const {
  QList<QUuid> queued;
  queued.reserve(ids.size());
  for (const QUuid& id : ids)
    if (const BatchRow* row = m_rows.find(id); row && row->item.status == FileStatus::Queued) queued << id;
  return queued;
}

bool BatchRun::leftToItsBatch(const FileItem& row) const {
  return row.status == FileStatus::Compressing || m_window->fileInWork(row.id);
}

bool BatchRun::mayStillWrite(const QUuid& row) const {
  const BatchRow* record = m_over ? nullptr : m_rows.find(row);
  return record && record->handle && !record->outcome;
}

bool BatchRun::cannotLetGo(const QUuid& row) const {
  if (!mayStillWrite(row)) return false;
  const BatchRow* record = m_rows.find(row);
  return record->started || (record->handleShared && !record->handle->isCancelled());
}

QList<RowChange> BatchRun::closeRows(const QList<QUuid>& ids) {
  QList<RowChange> closed;
  for (const QUuid& id : ids) {
    BatchRow* row = m_rows.find(id);
    if (!row || !row->item.isOpen()) continue;
    row->item.status = FileStatus::Cancelled;
    closed.append({row->item, std::nullopt});
    if (row->handle && !row->handleShared) row->handle->cancel();
  }
  return closed;
}

void BatchRun::tellChanges(const QList<RowChange>& changes) {
  if (changes.isEmpty()) return;
  flushChanges();
  if (m_window) m_window->rowsChanged(*this, changes);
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

zendrel::FileResult BatchRun::passedOver(const FilePath& source) {
  return zendrel::FileResult(source.bytes().toStdString(), 0, 0, "cancelled", std::nullopt);
}

FilePath BatchRun::fallbackOutput(const BatchRow& row) {
  QSet<FilePath> none;
  return JobRecipe::predictedOutput(row.item.source, row.mode, Policy::overwrite, none);
}

}  // namespace zendrel::app
