#pragma once
// One batch of the main window, from the request that started it to its completion, in one object: the intake of
// the request's files (a first batch, or new files and files processed again added to a listed batch), the output
// it resolves to, the collisions and their settlement, the overwrite question, write access to the source folders,
// the Trash copies, the split between the engine, the platform codecs and the temporary folder, the three routes,
// cancellation, the rows' progress and the savings record. The run keeps one record per row it took (BatchRow); the
// window (MainViewModel) lists the rows and is told what happened through BatchWindow's notices.
//
// The road of a batch, in batch_run.cpp and in this order:
//   intake() / convert() / recompress()  the request: rows listed, added or taken again
//   resolveOutput()                      the output, from the request's own choice (an unusable folder falls back)
//   survey()                             collisions counted (and sizes read again) off the UI thread
//   settle()                             collisions settled (the stored choice, or the question)
//   launch()                             one leg per group of rows: the overwrite question
//   performLaunch()                      files another batch may still write waited for; the Trash copies, off
//                                        the UI thread
//   dispatch()                           the route split and the outputs named, off the UI thread (planRoutes())
//   startRoutes()                        the engine, the platform codecs and the temporary folder start
//   fileStarted() / fileDone()           each result on the UI thread: its record, and the row the window shows
//   finishIfOver()                       the savings recorded, unused Trash copies withdrawn; the run ends
//
// Rules a reader might get wrong:
// - A request carries its own output choice and profile from the edge to its last write: nothing here reads the
//   window's choice later, so a batch writes what was asked when it was asked, whatever the window shows meanwhile.
// - The run is the only writer of the rows it holds: it marks them started, finished or cancelled and tells the
//   window, which applies what it is told. The window's list is read only where a request takes its rows.
// - A row is in one batch at a time. A request that takes listed rows takes them from the batch that held them,
//   which closes them and never starts their files where it can still help it. A file a batch cannot let go (it
//   started it, or the engine holds it in a job that still runs) is left to that batch by a drop, as a row being
//   compressed is; any other request waits, before it touches the file, until no other batch may still write it.
// - A cancelled run (Cancel, a batch that replaces it, its rows all gone from the list, the window closing) marks
//   its open rows cancelled, stops its routes before their next file and never changes a row again. The files still
//   running finish, and what they wrote is recorded when the last of them has ended: a batch never writes unseen and
//   unrecorded. Cancelling some rows (cancelRows) does the same for those rows alone.
// - The run shows as running from its Trash copies on, so Cancel reaches it while they are made.
// - Work off the UI thread goes through the runner; every worker posts to the run's grouped delivery, which lives
//   as long as the run, until its last task has ended, so no post finds it gone. The run deletes itself when it is
//   over. Results arrive in groups, at most once per frame, and each group reaches the window as one notice.
// - A row changes only while it is open (queued or compressing): once the run cancelled it, its record goes on
//   alone. Once another batch took the row again, the window no longer applies what this run tells of it.
//
// Main thread only.

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUuid>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "batch/batch_row.h"
#include "batch/collision_settlement.h"
#include "batch/file_item.h"
#include "batch/service_provider.h"
#include "batch/temp_folder_route.h"
#include "batch/trash_backup.h"
#include "mirror_types.h"
#include "output/output_choice.h"
#include "platform/trash/trash_writer.h"
#include "seams/engine_api.h"
#include "seams/grouped_delivery.h"
#include "seams/running_jobs.h"

namespace zendrel::app {

class BatchRun;
class FileItemListModel;
class OutputReservations;
class OutputResolver;
class OverwriteGuard;
class OwnWrites;
class PreferencesStore;
class Prompter;
class SavingsHistory;
class SourceFolderAccess;

// How rows a run hands its window join the list.
enum class Listing {
  newList,   // a first batch: the list becomes them (nothing selected, no notice, the total from 0)
  appended,  // new rows after the listed ones (maybe none: the run adds to the listed batch)
  again,     // listed rows taken back to queued, to run again
  againAll,  // every listed row taken back to queued (a conversion): the total from 0
};

// A row the run moved on (started, finished, or backed out of before it ran), and, when it finished with an output,
// the stamp of that output as written.
struct RowChange {
  FileItem row;
  std::optional<OutputStamp> stamp;
};

enum class RunEvent {
  started,    // the batch runs (Cancel reaches it)
  backedOut,  // the first batch of an empty window was backed out of: the list empties
  ended,      // the run is over; it deletes itself after this
};

// The window that lists a run's rows (MainViewModel): what a run reads of it, and what it is told. Main thread only.
class BatchWindow {
 public:
  virtual ~BatchWindow() = default;

  // The rows the window lists now.
  [[nodiscard]] virtual const FileItemListModel& listed() const = 0;
  // The stamp of an output the window's batches wrote at `path` and that nobody has seen changed (none when they
  // wrote nothing there, or Clear forgot it).
  [[nodiscard]] virtual std::optional<OutputStamp> ownOutput(const FilePath& path) const = 0;
  // Whether a batch of the window works on the row's file and cannot let it go (BatchRun::cannotLetGo).
  [[nodiscard]] virtual bool fileInWork(const QUuid& row) const = 0;
  // The window's batches other than `run` that may still write the file of one of `rows` (BatchRun::mayStillWrite).
  [[nodiscard]] virtual QList<BatchRun*> writingElsewhere(const BatchRun& run, const QList<QUuid>& rows) const = 0;

  // Notices. A first batch or a conversion takes the whole list: every other run of the window ends. The run that
  // adds or takes rows holds them from then on.
  virtual void rowsAdded(BatchRun& run, const QList<FileItem>& rows, Listing how) = 0;
  // Rows the run holds moved on (maybe none): each replaces the listed row, then the window looks whether its batch
  // is over.
  virtual void rowsChanged(BatchRun& run, const QList<RowChange>& changes) = 0;
  // A launch was backed out of before it ran: `cancelled` are the rows it cancelled. A launch that asked for it
  // (`emptyOnCancel`) empties the window instead, when the list holds nothing else and nothing of it has run.
  virtual void launchCancelled(BatchRun& run, const QList<RowChange>& cancelled, bool emptyOnCancel) = 0;
  virtual void runChanged(BatchRun& run, RunEvent event) = 0;
};

class BatchRun final : public QObject {
  Q_OBJECT

 public:
  // What runs use of the program and of their window; all outlive every run of the window.
  struct Services {
    EngineApi& engine;
    Prompter& prompter;
    PreferencesStore& preferences;
    RunningJobs& jobs;
    OwnWrites& ownWrites;
    // The window's: where its batches write, the overwrite question it asks once, the names its batches promised.
    OutputResolver& outputs;
    OverwriteGuard& overwriteGuard;
    // Shared: the run's tasks name outputs with it, and may outlive the window.
    std::shared_ptr<OutputReservations> reservations;
    SavingsHistory* history = nullptr;           // none: nothing is recorded
    SourceFolderAccess* sourceAccess = nullptr;  // none: source folders need no grant
    const TrashWriter* trash = nullptr;          // none: no Trash copies (tests of other parts)
  };

  // The three kinds of batch. Each makes a run that does nothing until start(); the run deletes itself when over.
  // `profile` is the profile the request runs (the window's selected one when the request came, for the first two).
  //
  // The intake of a request: its files and the output it asked for. `routedInPlace`: a Services request that asked
  // to replace the originals (the window shows "overwrite" while it lives).
  static BatchRun* intake(const Services& services, BatchWindow& window, const ImageFiles& files, OutputChoice choice,
                          const zendrel::Profile& profile, bool routedInPlace);
  // Converts every listed row to `target`; `choice` is the window's, which decides the conversion's folder.
  static BatchRun* convert(const Services& services, BatchWindow& window, zendrel::Format target, OutputChoice choice,
                           const zendrel::Profile& profile);
  // Runs one listed row again with `profile`.
  static BatchRun* recompress(const Services& services, BatchWindow& window, const QUuid& row,
                              const zendrel::Profile& profile, OutputChoice choice);

  // Takes the first step; everything after follows from answers and results.
  void start();
  // Stops the run (see the banner). Calling it again does nothing.
  void cancel();
  // Cancels the open rows among `ids` that the run holds, and tells the window. Their files never start where that
  // can still be helped: a route working one file after the other passes over them, and an engine job left without
  // an open row is cancelled. A file already running finishes and is recorded, its row staying cancelled. When no
  // row of the run is open any more, the run is cancelled. Also how a run lets go of rows another batch took.
  void cancelRows(const QSet<QUuid>& ids);
  // The window is going: the run is cancelled and never calls it again.
  void detach();
  // The program is leaving while runs may still have files running (a window's, or one whose window has closed),
  // or wait for an answer: every run not over is cancelled (an open question counts as answered Cancel), what has
  // finished is recorded now, and the Trash copies nobody needs are withdrawn, on this thread: those of files not
  // replaced, and those of files no route started, which none will start now. Called before the program waits for
  // the files still running, so that a kill during the wait leaves no copy of a file never started; and again when
  // the wait is cut short, for what finished meanwhile. A started file keeps its copy: its write may be landing as
  // the program ends, and a spare copy in the Trash loses nothing where a withdrawn one could lose the original.
  // Nothing is recorded or withdrawn twice, so a run's own end may follow.
  static void recordBeforeExit();
  // Whether results of a run not yet over wait to reach its window (they come in groups a frame apart).
  [[nodiscard]] static bool resultsOnTheirWay();

  ~BatchRun() override;

  [[nodiscard]] bool isCancelled() const { return m_cancelled; }
  [[nodiscard]] bool isOver() const { return m_over; }
  [[nodiscard]] bool routedInPlace() const { return m_routedInPlace; }
  // Whether the run may still write the row's file: a route has it and its result has not arrived, whether or not
  // the row is still open.
  [[nodiscard]] bool mayStillWrite(const QUuid& row) const;
  // Whether the run works on the row's file and closing the row would not stop that: the route started the file, or
  // the engine holds it in a job that still runs (the engine cannot pass one file over).
  [[nodiscard]] bool cannotLetGo(const QUuid& row) const;
  // Whether the run has rows, none of which is among `listed`.
  [[nodiscard]] bool lostAllRows(const QSet<QUuid>& listed) const { return m_rows.noneAmong(listed); }

 signals:
  // A result of one of its files arrived, or the run is over: a batch waiting for its files looks again.
  void filesSettled();

 private:
  // One group of rows launched together: the rows, how they are written, and what backing out does. Written with
  // designated initialisers, so every flag says what it is.
  struct Leg {
    QList<QUuid> rows;
    zendrel::OutputMode output = keepCopyMode();
    zendrel::CollisionPolicy collision = zendrel::CollisionPolicy::overwrite;
    bool resetState = false;  // a batch over the whole list: promised names are forgotten
    zendrel::Profile profile;
    bool emptyOnCancel = false;
  };

  // A stretch of the run on the UI thread, or a wait in it for an answer (a question, a grant): the run is not over
  // while a step is held. Copies share the step; it ends when the last copy goes, whether the continuation holding
  // it ran or was dropped unrun (as a task's end is reported by its TaskEndNotice). Work off the UI thread is no
  // step: it counts as a task until its last result has arrived.
  class Step {
   public:
    Step() = default;

   private:
    friend class BatchRun;
    struct End;
    explicit Step(std::shared_ptr<End> end) : m_end(std::move(end)) {}
    std::shared_ptr<End> m_end;
  };

  BatchRun(const Services& services, BatchWindow& window, OutputChoice choice, const zendrel::Profile& profile,
           bool routedInPlace);

  [[nodiscard]] Step beginStep();
  void stepEnded();

  // The request.
  void startIntake(const ImageFiles& files);
  void startFirstBatch(const ImageFiles& files);
  void addToList(const QList<ImageFile>& fresh, const QList<FilePath>& reprocess);
  // `sizes`: the rows' sizes read again by the survey.
  void launchGroups(const QList<QUuid>& againIds, const QList<QUuid>& newIds, const ResolvedOutput& resolved,
                    zendrel::CollisionPolicy againPolicy, zendrel::CollisionPolicy newPolicy,
                    const QHash<QUuid, quint64>& sizes);
  void startConvert(zendrel::Format target);
  void startRecompress(const QUuid& id);

  // Output and collisions.
  ResolvedOutput resolveOutput();
  // The collisions of the groups (and the sizes to read again) counted on the runner; `then` gets them on the UI
  // thread while the run proceeds.
  void survey(QList<SurveyGroup> groups, const ResolvedOutput& resolved, std::optional<zendrel::Format> convertTarget,
              std::function<void(const CollisionSurvey&)> then);
  // `done` gets the policy, or nullopt for Cancel, while the run proceeds. `ownSources`: conversions onto their own
  // source, which need settling as collisions do.
  void settle(int collisions, CollisionKind kind, std::function<void(std::optional<zendrel::CollisionPolicy>)> done,
              const OwnSourceConversions& ownSources = {});

  // A leg's road.
  void launch(Leg leg);
  void performLaunch(const Leg& leg);
  [[nodiscard]] bool mayReplaceFiles(const Leg& leg) const;
  void backupDone(const Leg& leg, int total, const TrashBackupOutcome& outcome);
  void cancelLaunch(const QList<QUuid>& ids, bool emptyOnCancel);
  // The leg waits, as a step of the run, until none of `writing` may still write a file of its rows; then it goes on
  // from performLaunch().
  void waitForEarlierWrites(const QList<BatchRun*>& writing, const Leg& leg);
  void earlierWritesSettled();
  void dispatch(const Leg& leg);

  // The routes.
  class EngineOutputs;
  // A file of a route that works one file after the other, the output it writes, and the handle that cancels its
  // work: the route passes over a file whose row was cancelled before its turn (its result says so), and a running
  // one stops its engine run.
  struct OneByOne {
    RouteItem item;
    FilePath output;
    JobHandleRef handle;
  };
  struct RoutePlan;
  struct NamedRow;
  struct EnginePlan;
  struct OneAfterAnother;
  // On the runner: the split and the outputs of each route, held as the program's own writes.
  [[nodiscard]] RoutePlan planRoutes(const QList<FileItem>& rows, const zendrel::OutputMode& output,
                                     zendrel::CollisionPolicy collision, const std::optional<FilePath>& convertFolder,
                                     const zendrel::Profile& profile) const;
  // Each route's part of the plan, from the rows the split gave it; the names a route picks are reserved.
  [[nodiscard]] EnginePlan planEngine(const QList<FileItem>& rows, const zendrel::OutputMode& output,
                                      zendrel::CollisionPolicy collision, const QSet<FilePath>& reserved) const;
  [[nodiscard]] OneAfterAnother planPlatform(const QList<FileItem>& rows, const zendrel::OutputMode& output,
                                             zendrel::CollisionPolicy collision,
                                             const std::optional<FilePath>& convertFolder,
                                             const zendrel::Profile& profile, QSet<FilePath>& reserved) const;
  [[nodiscard]] OneAfterAnother planTempFolder(const QList<FileItem>& rows, const zendrel::OutputMode& output,
                                               zendrel::CollisionPolicy collision,
                                               const std::optional<FilePath>& convertFolder,
                                               const zendrel::Profile& profile, QSet<FilePath>& reserved) const;
  // A row named with its output, which it holds as the program's own write.
  [[nodiscard]] NamedRow named(const QUuid& row, const FilePath& source, const FilePath& output,
                               const zendrel::OutputMode& mode) const;
  void startRoutes(RoutePlan& plan, const zendrel::OutputMode& output, zendrel::CollisionPolicy collision,
                   const zendrel::Profile& profile);
  // The record of a row a route now has, when the row is still open: its output, lease and handle.
  [[nodiscard]] bool hand(NamedRow& one, JobHandleRef handle, bool shared);
  void startEngine(zendrel::Job job, std::shared_ptr<EngineOutputs> outputs, JobHandleRef handle);
  // Works through `items` one after the other on the runner, reporting each file's start and result.
  void startOneByOne(QList<OneByOne> items);
  // A task of the run; cancelling it sets the run's stop flag, which `work` looks at, unless `cancel` says more.
  void startTask(std::function<void()> work);
  void startTask(std::function<void()> work, std::function<void()> cancel);

  // Results, on the UI thread. `stamp`: of the output a file that wrote one wrote, taken where it was written.
  // What the run makes of a file it passed over.
  [[nodiscard]] static zendrel::FileResult passedOver(const FilePath& source);
  void fileStarted(const FilePath& path);
  void fileDone(const zendrel::FileResult& result, const std::optional<OutputStamp>& stamp);
  void taskEnded();
  void finishIfOver();
  // Records the savings not recorded yet and withdraws the Trash copies nobody needs (see BatchRows), off this
  // thread unless `now`.
  void recordAndWithdraw(BatchRows::Waiting waiting, bool now);

  // Rows taken into the run and listed by the window as `how` says.
  void list(const QList<FileItem>& rows, Listing how);
  // The records of `ids` in the order given, those the run holds and that are still queued.
  [[nodiscard]] QList<FileItem> queuedRows(const QList<QUuid>& ids) const;
  // The ids among `ids` of the rows the run holds that are still queued, in the order given.
  [[nodiscard]] QList<QUuid> queuedIds(const QList<QUuid>& ids) const;
  // Whether a listed row is left to the batch that works on its file: a request never takes it.
  [[nodiscard]] bool leftToItsBatch(const FileItem& row) const;
  // The open rows among `ids` become cancelled; returns their changes (not told yet). A route working one file after
  // the other passes over their files, or stops the one running.
  [[nodiscard]] QList<RowChange> closeRows(const QList<QUuid>& ids);
  // A change of a row for the window: with the group of results being delivered, else at once.
  void changed(const BatchRow& row, std::optional<OutputStamp> stamp = std::nullopt);
  void flushChanges();
  // Changes told to the window at once (after those a group of results holds).
  void tellChanges(const QList<RowChange>& changes);
  void tell(RunEvent event);

  [[nodiscard]] bool proceeding() const { return m_window != nullptr && !m_cancelled; }
  // From a worker thread: `call` runs on the UI thread with the run's other results, in order.
  void postResult(std::function<void()> call);
  // The output of a done row that its route did not name: from its group's own mode.
  [[nodiscard]] static FilePath fallbackOutput(const BatchRow& row);

  Services m_services;
  BatchWindow* m_window;
  std::function<void()> m_firstStep;
  const OutputChoice m_choice;
  const zendrel::Profile m_profile;
  const bool m_routedInPlace;
  // A conversion's folder; none beside the sources.
  std::optional<FilePath> m_convertFolder;
  // Every row the run took, with all it notes about it.
  BatchRows m_rows;

  GroupedDelivery m_results;
  // Changes made while a group of results is delivered, told to the window together when it ends.
  bool m_inGroup = false;
  QList<RowChange> m_changes;
  // The handles of the run's engine jobs (each row notes the job that has it).
  std::vector<JobHandleRef> m_engineJobs;
  // Legs waiting for files another batch may still write, each holding its step.
  struct Waiting {
    Leg leg;
    Step step;
  };
  std::vector<Waiting> m_waiting;
  std::vector<RunningJobs::Task> m_tasks;
  std::shared_ptr<std::atomic<bool>> m_stop = std::make_shared<std::atomic<bool>>(false);
  int m_liveTasks = 0;
  int m_pendingSteps = 0;
  bool m_cancelled = false;
  bool m_over = false;
};

}  // namespace zendrel::app
