/*
 * Takes files into a batch window and carries them through an asynchronous chain of checks before
 * any run starts. URLs are expanded and sorted against the listed rows, the output and collision
 * policy are settled, and launch then passes through the overwrite warning, source folder access
 * and the Trash backup before dispatchLaunch splits the rows over three routes. The steps can wait
 * on prompts or background work, so continuations hold a QPointer to the model and rows are looked
 * up again before they run. Two pieces of state outlive a launch: the folder access held for
 * output and the paths registered as the app's own writes, which are released as rows finish.
 */
#include <QCoreApplication>
#include "batch/main_view_model_launch.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

#include "batch/intake.h"
#include "batch/main_view_model.h"
#include "batch/output_prediction.h"
#include "batch/platform_route.h"
#include "batch/route_split.h"
#include "batch/source_folder_access.h"
#include "batch/service_provider.h"
#include "batch/temp_folder_route.h"
#include "batch/trash_backup.h"
#include "platform/files/own_writes.h"
#include "platform/logging/log.h"
#include "platform/preferences/preferences_store.h"
#include "output/output_settings.h"
#include "output/preference_choices.h"
#include "platform/trash/trash_writer.h"
#include "seams/pickers.h"
#include "seams/prompter.h"

namespace zendrel::app {

namespace {

QList<QUuid> idsOf(const QList<FileItem>& rows) {
  QList<QUuid> ids;
  ids.reserve(rows.size());
  for (const FileItem& row : rows) ids << row.id;
  return ids;
}

}  // namespace

// Subscribes to the row list so that write registrations end when rows finish or leave. The
// lambdas capture this but their context object is the item model, so the connections are kept and
// cut by hand in the destructor.
BatchLaunchChain::BatchLaunchChain(MainViewModel& model, const TrashWriter& trash, Hooks hooks)
    : m_model(model),
      m_trash(trash),
      m_hooks(std::move(hooks)),
      m_guard(model.services().preferences, model.services().prompter) {
  // dispatchLaunch calls this hook without testing it, so an empty one must be filled here. The
  // default drops the separate format argument and hands over the output mode, which already
  // carries the target.
  if (!m_hooks.launchPlatform) {
    m_hooks.launchPlatform = [](MainViewModel& owner, const QList<FileItem>& rows, const zendrel::OutputMode& output,
                                std::optional<zendrel::Format>, zendrel::CollisionPolicy collision,
                                const zendrel::Profile& profile) {
      PlatformCodecRoute::launch(owner, rows, output, collision, profile);
    };
  }
  FileItemListModel* items = model.items();
  // Handles the changed range row by row. The extra bound against the current row count keeps an
  // index from a larger range from reading past the end of the list.
  const auto rowsChanged = [this](const QModelIndex& top, const QModelIndex& bottom) {
    if (m_writing.isEmpty()) return;
    for (int i = top.row(); i <= bottom.row() && i < m_model.rows().size(); ++i) {
      const FileItem& row = m_model.rows().at(i);
      if (!row.isOpen()) releaseWrites(row.id, row.outputPath);
    }
  };
  // Removal and reset leave no row to look at, so the whole registration table is compared with
  // the list instead.
  const auto listChanged = [this] { releaseFinishedWrites(); };
  m_connections << QObject::connect(items, &QAbstractItemModel::dataChanged, items, rowsChanged)
                << QObject::connect(items, &QAbstractItemModel::rowsRemoved, items, listChanged)
                << QObject::connect(items, &QAbstractItemModel::modelReset, items, listChanged);
}

BatchLaunchChain::~BatchLaunchChain() {
  for (const QMetaObject::Connection& connection : m_connections) QObject::disconnect(connection);
  // The runs end before their next row: they cannot report to a model that is gone. Quitting waits for them
  // through the job registry; closing a window does not.
  for (const auto& run : m_runs) run->requestStop();
  // Whatever is still registered gets its matching end here, since no list signal will reach this
  // object any more.
  for (const QStringList& paths : std::as_const(m_writing))
    for (const QString& path : paths) m_model.services().ownWrites.end(path);
}

// Asks all runs to stop first, so they wind down side by side, then waits for them against one
// shared deadline. With a bound of 500 ms, a first run that takes 300 ms leaves 200 ms for the
// second. Returns true if every wait succeeded, which includes having no runs.
bool BatchLaunchChain::stopRuns(std::chrono::milliseconds bound) {
  for (const auto& run : m_runs) run->requestStop();
  const auto deadline = std::chrono::steady_clock::now() + bound;
  bool allEnded = true;
  for (const auto& run : m_runs) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    // A deadline already passed becomes a wait of zero, not a negative one. The wait stands left
    // of && so that it still happens after an earlier run has timed out.
    allEnded = run->wait(std::max(left, std::chrono::milliseconds(0))) && allEnded;
  }
  return allEnded;
}

// Binds the hooks to the real settings and stores. Settings, source access and preferences are
// held through QPointer and may go away first; the bookmark store is captured by plain reference
// and must outlive the hooks.
BatchLaunchChain::Hooks BatchLaunchChain::productionHooks(OutputSettings& outputSettings, BookmarkStore& bookmarks,
                                                         SourceFolderAccess& sourceAccess,
                                                         PreferencesStore& preferences) {
  Hooks hooks;
  QPointer<OutputSettings> settings(&outputSettings);
  hooks.storedFolder = [settings]() -> std::optional<QString> {
    return settings ? settings->folderPath() : std::nullopt;
  };
  hooks.beginFolderAccess = [settings]() -> std::optional<FolderAccess> {
    return settings ? settings->beginFolderAccess() : std::nullopt;
  };
  hooks.stopFolderAccess = [&bookmarks](const FolderAccess& access) { bookmarks.stopAccess(access); };
  QPointer<SourceFolderAccess> access(&sourceAccess);
  // When the access object is gone the continuation still runs at once; otherwise the launch
  // waiting on it would never go on.
  hooks.ensureSourceAccess = [access](const QList<QUrl>& sources, std::function<void()> then) {
    if (access)
      access->ensureAccess(sources, std::move(then));
    else
      then();
  };
  QPointer<PreferencesStore> store(&preferences);
  // An empty result means that no fixed policy is stored, and appendResolved then puts the
  // question to the user. "Ask" and a vanished store both end that way.
  hooks.storedCollisionPolicy = [store]() -> std::optional<zendrel::CollisionPolicy> {
    if (!store) return std::nullopt;
    switch (storedCollisionPref(*store)) {
      case CollisionPref::Replace:
        return zendrel::CollisionPolicy::overwrite;
      case CollisionPref::KeepBoth:
        return zendrel::CollisionPolicy::keepBoth;
      case CollisionPref::Ask:
        break;
    }
    return std::nullopt;
  };
  // Overwrites just the metadata and date settings of the profile; its other values stay as the
  // caller chose them.
  hooks.applyStoredOutputOptions = [store](zendrel::Profile& profile) {
    if (!store) return;
    profile.global.metadata = metadataPolicy(OutputSettings::storedMetadata(*store));
    profile.global.preserveDates = OutputSettings::storedPreserveDates(*store);
  };
  return hooks;
}

// ---- Intake ----------------------------------------------------------------------------------------------------

void BatchLaunchChain::append(const QList<QUrl>& urls) { intake(urls, std::nullopt); }

// The picker answers later, so the model is checked again then. A cancelled or empty selection
// changes nothing.
void BatchLaunchChain::openPanel() {
  QPointer<MainViewModel> model(&m_model);
  m_model.pickers().openImages(&m_model, [model](const QList<QUrl>& urls) {
    if (model && !urls.isEmpty()) model->append(urls);
  });
}

// Serves requests from outside the window, either in place or as a copy, without losing the output
// choice the user had made there.
void BatchLaunchChain::ingestFromService(const QList<QUrl>& urls, bool overwriteInPlace) {
  qCInfo(zrIngest, "modelo: ingestFromService con %lld URL(s), lista actual %lld", static_cast<long long>(urls.size()),
         static_cast<long long>(m_model.rows().size()));
  if (m_hooks.activateMainWindow) m_hooks.activateMainWindow();
  BatchRecords& records = m_model.records();
  std::optional<OutputChoice> choice;
  if (overwriteInPlace) {
    // Saved once only. With KeepCopy chosen, a first in-place request stores KeepCopy and switches
    // to Overwrite; a second one must not store that Overwrite as if the user had picked it. A
    // later copy request then gets KeepCopy as its override, while the window's own choice is left
    // alone.
    if (!records.outputToRestoreAfterBatch) records.outputToRestoreAfterBatch = m_model.outputChoice();
    m_model.setOutputChoice(OutputChoice::Overwrite);
  } else if (records.outputToRestoreAfterBatch) {
    // The window shows "overwrite" only because an in-place request asked for it: this request asked for a copy.
    choice = *records.outputToRestoreAfterBatch;
  }
  intake(urls, choice);
}

// With no rows listed the URLs start a new batch; otherwise they join the current one. URLs that
// match listed rows need the user's consent before they are processed again.
void BatchLaunchChain::intake(const QList<QUrl>& urls, std::optional<OutputChoice> choice) {
  const QList<QUrl> expanded = ServiceProvider::expand(urls);
  if (expanded.isEmpty()) return;
  if (m_model.rows().isEmpty()) {
    ingest(expanded, choice);
    return;
  }
  const IntakeSort sorted = Intake::sort(expanded, m_model.rows());
  if (sorted.reprocess.isEmpty()) {
    appendResolved(sorted.fresh, {}, choice);
    return;
  }
  QPointer<MainViewModel> model(&m_model);
  m_model.services().prompter.ask(Intake::reprocessAlert(static_cast<int>(sorted.reprocess.size())), &m_model,
                         [this, model, sorted, choice](AlertAnswer answer) {
                           if (!model) return;
                           // Button 0 accepts the reprocessing. Any other answer drops just the
                           // repeated files, and the new ones are still added.
                           appendResolved(sorted.fresh, answer.button == 0 ? sorted.reprocess : QList<QUrl>(),
                                          choice);
                         });
}

// Replaces the whole list and starts a job on it, unlike appendResolved, which keeps the rows
// already there.
void BatchLaunchChain::ingest(const QList<QUrl>& urls, std::optional<OutputChoice> choice) {
  const QList<QUrl> expanded = ServiceProvider::expand(urls);
  if (expanded.isEmpty()) return;
  // Advanced before the rows are replaced, so runs from the earlier batch see a different
  // generation and their validity hook turns false.
  m_model.advanceBatchGeneration();
  m_model.setOutputNotice(QString());
  QList<FileItem> rows;
  rows.reserve(expanded.size());
  for (const QUrl& url : expanded) rows << FileItem::make(url);
  m_model.replaceRows(rows);
  m_model.setSelection({});
  m_model.setView(MainViewModel::AppView::Results);
  m_model.setAllDone(false);
  m_model.resetDisplayedPercent();
  // The override holds just for the startJob call, where resolveBatchOutput can pick it up. Left
  // set, it would also steer later launches that should follow the window's choice.
  m_choiceOverride = choice;
  m_model.startJob();
  m_choiceOverride.reset();
}

// Adds new rows, finds the rows to run again, and settles one collision question for both groups
// before launching them. Reprocessed rows are not reset yet, so cancelling the question leaves
// their earlier results as they were.
void BatchLaunchChain::appendResolved(const QList<QUrl>& newUrls, const QList<QUrl>& reprocessUrls,
                                      std::optional<OutputChoice> choice) {
  QList<QUuid> againIds;
  for (const QUrl& url : reprocessUrls) {
    const QString path = url.toLocalFile();
    for (const FileItem& row : m_model.rows()) {
      // A row that is being compressed is passed over, so a file in progress is not launched a
      // second time. The first other row with the path is taken, and a URL given twice adds its id
      // once.
      if (row.path() != path || row.status == FileStatus::Compressing) continue;
      if (!againIds.contains(row.id)) againIds << row.id;
      break;
    }
  }
  QList<FileItem> fresh;
  for (const QUrl& url : newUrls) {
    const FileItem row = FileItem::make(url);
    m_model.appendRow(row);
    fresh << row;
  }
  const QList<FileItem> again = m_model.itemsFor(QSet<QUuid>(againIds.begin(), againIds.end()));
  if (again.isEmpty() && fresh.isEmpty()) return;
  m_model.setView(MainViewModel::AppView::Results);
  m_model.setAllDone(false);

  m_choiceOverride = choice;
  const ResolvedOutput resolved = resolveBatchOutput();
  m_choiceOverride.reset();
  // Outputs that the app itself made for the reprocessed rows are left out of their count, so
  // running a file again does not ask about its own earlier result. New rows get no such
  // exemption.
  const QSet<QString> own = Intake::ownOutputs(again, m_model.records().ownOutputStamps);
  const int againCollisions = existingOutputs(again, resolved, std::nullopt, own);
  const int newCollisions = existingOutputs(fresh, resolved, std::nullopt, {});
  const QList<QUuid> newIds = idsOf(fresh);

  using Policy = zendrel::CollisionPolicy;
  if (againCollisions + newCollisions == 0) {
    launchGroups(againIds, newIds, resolved, Policy::overwrite, Policy::overwrite);
    return;
  }
  const std::optional<Policy> stored = m_hooks.storedCollisionPolicy ? m_hooks.storedCollisionPolicy() : std::nullopt;
  // The policy applies to a group that has collisions; the other group gets overwrite. With 0
  // collisions among reprocessed rows, 2 among new ones and keepBoth chosen, the new rows keep
  // both files while the reprocessed rows replace their own earlier outputs.
  const auto forGroup = [](Policy policy, int groupCollisions) {
    return groupCollisions > 0 ? policy : Policy::overwrite;
  };
  if (stored) {
    launchGroups(againIds, newIds, resolved, forGroup(*stored, againCollisions), forGroup(*stored, newCollisions));
    return;
  }
  const CollisionKind kind = resolved.choice == OutputChoice::Folder ? CollisionKind::Folder : CollisionKind::Suffix;
  QPointer<MainViewModel> model(&m_model);
  // One prompt covers the sum of both groups. The callback carries ids for launching, because rows
  // may change or vanish while it is open; the copied new rows serve to mark them cancelled if no
  // policy comes back.
  m_model.services().prompter.ask(
      CollisionSettlement::collisionAlert(againCollisions + newCollisions, kind), &m_model,
      [this, model, againIds, newIds, resolved, againCollisions, newCollisions, fresh, forGroup](AlertAnswer answer) {
        if (!model) return;
        const std::optional<Policy> policy = CollisionSettlement::policyFromAnswer(answer);
        if (!policy) {
          cancelLaunch(fresh, false);
          return;
        }
        launchGroups(againIds, newIds, resolved, forGroup(*policy, againCollisions),
                     forGroup(*policy, newCollisions));
      });
}

// Reads the rows afresh by id, since a prompt may have passed in between. Ids no longer listed are
// skipped, as are reprocessed rows that have meanwhile begun compressing.
void BatchLaunchChain::launchGroups(const QList<QUuid>& againIds, const QList<QUuid>& newIds,
                                    const ResolvedOutput& resolved, zendrel::CollisionPolicy againPolicy,
                                    zendrel::CollisionPolicy newPolicy) {
  QList<FileItem> again;
  for (const QUuid& id : againIds) {
    std::optional<FileItem> row = m_model.row(id);
    if (!row || row->status == FileStatus::Compressing) continue;
    // The reset has to reach the model before launch, because dispatchLaunch takes just those rows
    // that the model lists as Queued.
    row->reset();
    m_model.updateRow(*row);
    again << *row;
  }
  QList<FileItem> fresh;
  for (const QUuid& id : newIds)
    if (const std::optional<FileItem> row = m_model.row(id)) fresh << *row;

  const zendrel::OutputMode mode = resolved.outputMode();
  if (!again.isEmpty()) {
    m_model.setAllDone(false);
    // The groups are launched separately because each has its own collision policy. The platform
    // state is not reset, so recorded paths and reserved names from rows already in the batch
    // survive.
    launch(again, mode, againPolicy, false, std::nullopt, false);
  }
  if (!fresh.isEmpty()) launch(fresh, mode, newPolicy, false, std::nullopt, false);
  // Nothing will run, so folder access that resolveBatchOutput may have opened is given back here.
  if (again.isEmpty() && fresh.isEmpty()) endFolderAccess();
}

// ---- Output resolution and collisions --------------------------------------------------------------------------

ResolvedOutput BatchLaunchChain::resolveBatchOutput() {
  // Cleared first, so a notice from an earlier fallback does not linger when this resolution
  // succeeds.
  m_model.setOutputNotice(QString());
  const OutputChoice choice = m_choiceOverride.value_or(m_model.outputChoice());
  if (choice != OutputChoice::Folder) return {choice, std::nullopt};

  const std::optional<QString> stored = m_hooks.storedFolder ? m_hooks.storedFolder() : std::nullopt;
  // Access already held is reused if it still points to the stored folder and that folder exists.
  // Both paths are cleaned first, so "/out/" and "/out" count as the same.
  if (m_folderAccess && stored && QDir::cleanPath(m_folderAccess->path) == QDir::cleanPath(*stored) &&
      QFileInfo::exists(m_folderAccess->path))
    return {OutputChoice::Folder, m_folderAccess->path};

  endFolderAccess();
  if (m_hooks.beginFolderAccess) {
    if (std::optional<FolderAccess> access = m_hooks.beginFolderAccess()) {
      m_folderAccess = access;
      return {OutputChoice::Folder, access->path};
    }
  }
  qCCritical(zrIngest, "carpeta de salida no disponible: se guarda una copia -min");
  // An unavailable folder does not stop the batch: the choice falls back to KeepCopy for this
  // launch, and the notice tells the user where the files go.
  m_model.setOutputNotice(QCoreApplication::translate("Zendrel", "The output folder isn’t available. Saving a copy next to each original instead."));
  return {OutputChoice::KeepCopy, std::nullopt};
}

int BatchLaunchChain::existingOutputs(const QList<FileItem>& rows, const ResolvedOutput& resolved,
                                      std::optional<zendrel::Format> convertTarget, const QSet<QString>& ignoring) {
  return CollisionSettlement::count(CollisionSettlement::candidates(rows, resolved, convertTarget), ignoring);
}

void BatchLaunchChain::settleCollisions(int count, CollisionKind kind,
                                        std::function<void(std::optional<zendrel::CollisionPolicy>)> done) {
  CollisionSettlement::settle(count, kind, m_hooks.storedCollisionPolicy, m_model.services().prompter, &m_model,
                              std::move(done));
}

void BatchLaunchChain::endFolderAccess() {
  // While a batch is running the folder may still be written to, so the call does nothing then. It
  // also does nothing when no access is held, so repeated calls do no harm.
  if (m_model.isRunning() || !m_folderAccess) return;
  if (m_hooks.stopFolderAccess) m_hooks.stopFolderAccess(*m_folderAccess);
  m_folderAccess.reset();
}

// ---- The launch chain ------------------------------------------------------------------------------------------

void BatchLaunchChain::launch(const QList<FileItem>& rows, const zendrel::OutputMode& output,
                              zendrel::CollisionPolicy collision, bool resetPlatformState,
                              const std::optional<zendrel::Profile>& profile, bool emptyOnCancel) {
  if (rows.isEmpty()) return;
  // The profile is fixed before the first prompt, so changing the selection while a question is
  // open does not alter this launch.
  const zendrel::Profile fixed = profile.value_or(m_model.selectedProfile());
  QPointer<MainViewModel> model(&m_model);
  m_guard.confirm(
      output, m_model.records().overwriteWarnedThisSession, &m_model,
      [model] {
        if (model) model->records().overwriteWarnedThisSession = true;
      },
      [this, model, rows, output, collision, resetPlatformState, fixed, emptyOnCancel](bool goOn) {
        if (!model) return;
        if (!goOn) {
          cancelLaunch(rows, emptyOnCancel);
          return;
        }
        QList<QUrl> sources;
        // Source folders need access when the result lands next to the original. That covers
        // suffixed copies, in-place output, and conversion without a chosen folder; with a convert
        // folder set, the source list stays empty.
        const bool besideSources =
            output.kind() == zendrel::OutputMode::Case::copyWithSuffix ||
            output.kind() == zendrel::OutputMode::Case::inPlace ||
            (output.kind() == zendrel::OutputMode::Case::convertTo && !m_model.records().convertFolder);
        if (besideSources)
          for (const FileItem& row : rows) sources << row.url;
        // Access may be granted much later, so the model is tested once more before the launch
        // goes on.
        auto then = [this, model, rows, output, collision, resetPlatformState, fixed, emptyOnCancel] {
          if (model) performLaunch(rows, output, collision, resetPlatformState, fixed, emptyOnCancel);
        };
        if (m_hooks.ensureSourceAccess)
          m_hooks.ensureSourceAccess(sources, std::move(then));
        else
          then();
      });
}

void BatchLaunchChain::performLaunch(const QList<FileItem>& rows, const zendrel::OutputMode& output,
                                     zendrel::CollisionPolicy collision, bool resetPlatformState,
                                     const zendrel::Profile& profile, bool emptyOnCancel) {
  if (rows.isEmpty()) return;
  const QString convertFolder = output.kind() == zendrel::OutputMode::Case::convertTo
                                    ? m_model.records().convertFolder.value_or(QString())
                                    : QString();
  // Works out which existing files this output and policy would destroy. The backup gets them
  // before dispatchLaunch starts any writing, as afterwards the old contents could be gone.
  const QStringList doomed = TrashBackup::doomedFiles(rows, output, collision, convertFolder);
  QPointer<MainViewModel> model(&m_model);
  TrashBackup::run(m_model.services().preferences, m_trash, m_model.services().prompter, &m_model.services().jobs, doomed, &m_model,
                   [this, model, rows, output, collision, resetPlatformState, profile, emptyOnCancel](bool goOn) {
                     if (!model) return;
                     if (goOn)
                       dispatchLaunch(rows, output, collision, resetPlatformState, profile);
                     else
                       cancelLaunch(rows, emptyOnCancel);
                   });
}

// Undoes a launch the user declined. If the caller allows it and the launch covered the whole,
// still queued list, the window returns to empty; otherwise the declined rows are marked. With 3
// rows listed and 2 declined, those 2 become Cancelled and the third is untouched.
void BatchLaunchChain::cancelLaunch(const QList<FileItem>& rows, bool emptyOnCancel) {
  const QList<QUuid> idList = idsOf(rows);
  const QSet<QUuid> ids(idList.begin(), idList.end());
  bool allQueued = true;
  for (const FileItem& row : m_model.rows()) allQueued = allQueued && row.status == FileStatus::Queued;
  if (allQueued && emptyOnCancel && ids.size() == m_model.rows().size()) {
    m_model.resetToEmpty();
    return;
  }
  for (qsizetype i = 0; i < m_model.rows().size(); ++i) {
    FileItem row = m_model.rows().at(i);
    // Rows that already ran or are running keep their status, even when they belong to the
    // declined launch.
    if (!ids.contains(row.id) || row.status != FileStatus::Queued) continue;
    row.status = FileStatus::Cancelled;
    m_model.updateRow(row);
  }
  // Completion is checked before folder access is released, because endFolderAccess does nothing
  // while the model still counts as running.
  m_model.checkCompletion();
  endFolderAccess();
}

// Last step of the chain, where the rows are split by route and started. The profile comes by
// value because the stored output options are written into it.
void BatchLaunchChain::dispatchLaunch(const QList<FileItem>& rows, const zendrel::OutputMode& output,
                                      zendrel::CollisionPolicy collision, bool resetPlatformState,
                                      zendrel::Profile profile) {
  // The Trash copies were made off the UI thread: run only what is still listed and waiting.
  QList<FileItem> current;
  for (const FileItem& row : rows)
    if (const std::optional<FileItem> listed = m_model.row(row.id); listed && listed->status == FileStatus::Queued)
      current << *listed;
  if (current.isEmpty()) return;

  if (m_hooks.applyStoredOutputOptions) m_hooks.applyStoredOutputOptions(profile);
  m_model.setRunning(true);
  m_model.setAllDone(false);
  BatchRecords& records = m_model.records();
  // Cleared before the routes start, since they add their own entries. A launch joining an
  // existing batch passes false, so names already taken by its rows stay reserved.
  if (resetPlatformState) {
    records.outputPaths.clear();
    records.reservedOutputs.clear();
  }
  const bool converting = output.kind() == zendrel::OutputMode::Case::convertTo;
  const std::optional<zendrel::Format> target = converting ? std::optional(output.target()) : std::nullopt;
  const QString intoFolder = output.kind() == zendrel::OutputMode::Case::intoFolder
                                 ? QString::fromStdString(output.text())
                                 : QString();
  const QString convertFolder = converting ? records.convertFolder.value_or(QString()) : QString();

  const RouteSplit split = splitRoutes(current, output, collision, convertFolder);
  // The names predicted for engine rows are reserved before the temp folder route picks its own.
  // Without this, two sources on different routes could both settle on the same free name.
  if (collision == zendrel::CollisionPolicy::keepBoth) {
    for (const FileItem& row : split.engine)
      if (const auto predicted = split.predicted.constFind(row.id); predicted != split.predicted.constEnd())
        records.reservedOutputs.insert(*predicted);
  }
  if (!split.engine.isEmpty()) m_model.launchCore(split.engine, output, collision, profile);
  if (!split.platform.isEmpty()) m_hooks.launchPlatform(m_model, split.platform, output, target, collision, profile);
  if (!split.tempFolder.isEmpty())
    launchViaTempFolder(split.tempFolder, target, convertFolder, intoFolder, collision, profile);
  // Must follow the launches, because launchViaTempFolder fills the output paths read here. Engine
  // rows are not registered at this point.
  registerWrites(split.platform + split.tempFolder, output);
}

// Names all outputs up front, then starts one background run for the resulting work. Row ids
// travel as text without braces, which QUuid accepts when they are turned back.
void BatchLaunchChain::launchViaTempFolder(const QList<FileItem>& rows, std::optional<zendrel::Format> target,
                                           const QString& convertFolder, const QString& intoFolder,
                                           zendrel::CollisionPolicy collision, const zendrel::Profile& profile) {
  QList<TempFolderRoute::Row> named;
  for (const FileItem& row : rows) named.append({row.id.toString(QUuid::WithoutBraces), row.path()});
  BatchRecords& records = m_model.records();
  QHash<QString, QString> outputs;
  const QList<TempFolderRoute::Work> work = TempFolderRoute::nameOutputs(named, target, convertFolder, intoFolder,
                                                                         collision, records.reservedOutputs, outputs);
  // Recorded before the test for empty work, so named outputs are known even when there is nothing
  // to run.
  for (auto it = outputs.constBegin(); it != outputs.constEnd(); ++it) records.outputPaths.insert(QUuid(it.key()), *it);
  if (work.isEmpty()) return;

  // True for a conversion with no folder chosen, where the result belongs beside its source. A
  // convert folder, or no target at all, makes it false.
  const bool tempNextToSource = target && convertFolder.isEmpty();
  // The generation is captured by value. Once ingest begins a new batch the numbers differ, and
  // the first hook reports this run as out of date.
  const int gen = m_model.batchGeneration();
  QPointer<MainViewModel> model(&m_model);
  RouteRun::Hooks hooks{[model, gen] { return model && model->batchGeneration() == gen; },
                        [model](const QString& path) {
                          if (model) model->markStart(path);
                        },
                        [model](const zendrel::FileResult& result) {
                          if (model) model->markDone(result);
                        }};
  // Finished runs are dropped here, so the list does not grow with each launch and stopRuns has
  // fewer to visit.
  std::erase_if(m_runs, [](const std::shared_ptr<RouteRun>& run) { return run->isFinished(); });
  m_runs.push_back(RouteRun::start(&m_model, std::move(hooks),
                                   TempFolderRoute::items(m_model.services().engine, work, target, profile, tempNextToSource),
                                   &m_model.services().jobs));
}

// ---- Own writes ------------------------------------------------------------------------------------------------

void BatchLaunchChain::registerWrites(const QList<FileItem>& rows, const zendrel::OutputMode& output) {
  OwnWrites& ownWrites = m_model.services().ownWrites;
  for (const FileItem& row : rows) {
    QStringList paths;
    if (const auto recorded = m_model.records().outputPaths.constFind(row.id);
        recorded != m_model.records().outputPaths.constEnd())
      paths << *recorded;
    // In-place output writes to the source itself, so that path is registered too, unless the
    // recorded output already names it; a second begin would be redundant.
    if (output.kind() == zendrel::OutputMode::Case::inPlace && !paths.contains(row.path())) paths << row.path();
    for (const QString& path : paths) ownWrites.begin(path);
    // Appends instead of replacing, so a row registered twice keeps its earlier paths and each
    // begin still finds its end.
    m_writing[row.id] += paths;
  }
  // A row may have finished during the launch, before it was in the table, and its change signal
  // then found nothing to release. This sweep catches it.
  releaseFinishedWrites();
}

// Ends the registrations of one row and forgets them. A second call for the same id finds no entry
// and returns, so no path is ended twice.
void BatchLaunchChain::releaseWrites(const QUuid& id, const std::optional<QString>& endedWith) {
  const auto it = m_writing.find(id);
  if (it == m_writing.end()) return;
  OwnWrites& ownWrites = m_model.services().ownWrites;
  for (const QString& path : std::as_const(*it)) ownWrites.end(path);
  // The output the row ended with, when it is not a path registered at launch.
  if (endedWith && !it->contains(*endedWith)) {
    // Begin and end are called as a pair because this path was not begun at launch. It matters
    // when a row registered for one name finishes under another.
    ownWrites.begin(*endedWith);
    ownWrites.end(*endedWith);
  }
  m_writing.erase(it);
}

void BatchLaunchChain::releaseFinishedWrites() {
  if (m_writing.isEmpty()) return;
  // These are pointers into the model's row list, so nothing in the loop below may add, remove or
  // replace rows.
  QHash<QUuid, const FileItem*> listed;
  for (const FileItem& row : m_model.rows()) listed.insert(row.id, &row);
  // A copy of the keys is walked because releaseWrites erases entries from the table during the
  // loop.
  const QList<QUuid> ids = m_writing.keys();
  for (const QUuid& id : ids) {
    const FileItem* row = listed.value(id);
    // A row gone from the list has no final output to report, so just its registered paths are
    // ended. Rows still open keep their registration.
    if (!row)
      releaseWrites(id, std::nullopt);
    else if (!row->isOpen())
      releaseWrites(id, row->outputPath);
  }
}

}  // namespace zendrel::app
