#pragma once
// One batch of the main window, from the request that started it to its completion, in one object: the intake of
// the request's files (a first batch, or new files and files processed again added to a listed batch), the output
// it resolves to, the collisions and their settlement, the overwrite question, write access to the source folders,
// the Trash copies, the split between the engine, the platform codecs and the temporary folder, the three routes,
// cancellation, the rows' progress and the savings record. MainViewModel keeps the window (its list, totals and
// commands) and is told what happened through BatchWindow.
//
// The road of a batch, in batch_run.cpp and in this order:
//   intake() / convert() / recompress()  the request: rows listed, added or reset
//   resolveOutput()                      the output, from the request's own choice (an unusable folder falls back)
//   settle()                             collisions counted and settled (the stored choice, or the question)
//   launch()                             one leg per group of rows: the overwrite question
//   performLaunch()                      write access to the source folders; the Trash copies, off the UI thread
//   dispatch()                           the route split; startEngine(), startPlatform(), startTempFolder()
//   fileStarted() / fileDone()           each result on the UI thread: its row, stamp, tally and lease
//   finishIfOver()                       the savings recorded, unused Trash copies withdrawn; the run ends
//
// Rules a reader might get wrong:
// - A request carries its own output choice from the edge to its last write: nothing here reads the window's
//   choice later, so a batch writes what was asked when it was asked, whatever the window shows meanwhile.
// - A cancelled run (Cancel, a batch that replaces it, its rows all gone from the list, the window closing) stops
//   its routes before their next file and never touches a row again. The files still running finish, and what they
//   wrote is recorded when the last of them has ended: a batch never writes unseen and unrecorded.
// - The run shows as running from its Trash copies on, so Cancel reaches it while they are made.
// - Work off the UI thread goes through the runner; every worker posts to the run's grouped delivery, which lives
//   as long as the run, until its last task has ended, so no post finds it gone. The run deletes itself when it is
//   over. Results arrive in groups, at most once per frame, each group one change for the window's observers.
// - Rows change only while the run is live and only while they are open (queued or compressing); the list's row
//   state machine (queued -> compressing -> done, skipped or error) is driven from fileStarted() and fileDone().
//
// Main thread only.

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QUuid>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "batch/batch_row.h"
#include "batch/file_item.h"
#include "batch/job_recipe.h"
#include "batch/service_provider.h"
#include "batch/temp_folder_route.h"
#include "batch/trash_backup.h"
#include "history/savings_tally.h"
#include "mirror_types.h"
#include "output/output_choice.h"
#include "platform/bookmarks/bookmark_store.h"
#include "platform/trash/trash_writer.h"
#include "seams/engine_api.h"
#include "seams/grouped_delivery.h"
#include "seams/running_jobs.h"

namespace zendrel::app {

class BatchRun;
class OutputSettings;
class OwnWrites;
class PreferencesStore;
class Prompter;
class SavingsHistory;
class SourceFolderAccess;

// What every run of one window shares with the others; the window keeps it.
struct WindowBatchState {
  // Output paths promised to rows of running batches (keep-both); never picked as free names. Emptied when a batch
  // over the whole list starts.
  QSet<QString> reservedOutputs;
  // Fingerprints of outputs the window's batches wrote, by path; a file still matching is not a collision when its
  // row is processed again. Emptied by Clear.
  QHash<QString, OutputStamp> ownOutputStamps;
  // The overwrite question was accepted while this window lived.
  bool overwriteWarnedThisSession = false;
  // The output folder opened for the batches, reused while it is the chosen one and still there.
  std::optional<FolderAccess> folderAccess;
};

// What a run needs of the window that shows its rows (MainViewModel). Main thread only.
class BatchWindow {
 public:
  virtual ~BatchWindow() = default;

  [[nodiscard]] virtual const QList<FileItem>& rows() const = 0;
  [[nodiscard]] virtual std::optional<FileItem> row(const QUuid& id) const = 0;
  // The listed rows whose source is `path`, in list order.
  [[nodiscard]] virtual QList<QUuid> rowIdsWithPath(const QString& path) const = 0;
  virtual void appendRow(const FileItem& row) = 0;
  // Writes the row over the listed row with its id; nothing when it is not listed.
  virtual void updateRow(const FileItem& row) = 0;
  // A batch over the whole list begins with `by`: the generation advances and every other run of the window is
  // cancelled. With `rows`, the list becomes them (a first batch: nothing selected, no notice).
  virtual void beginWholeListBatch(BatchRun& by, std::optional<QList<FileItem>> rows) = 0;
  // The results view, allDone false; the displayed total from 0 when asked.
  virtual void showResults(bool restartTotal) = 0;
  virtual void setOutputNotice(const QString& notice) = 0;
  // isRunning true, allDone false.
  virtual void batchStarted() = 0;
  // Back to the empty window (a first batch backed out of).
  virtual void backOutToEmpty() = 0;
  // A row reached its final state: totals count up and the batch ends when nothing is open any more.
  virtual void rowFinished() = 0;
  // Row changes between these two calls reach the window's observers together at the end: one change of the
  // totals, one count-up and one completion check for a whole group of results. The calls nest.
  virtual void beginRowUpdates() = 0;
  virtual void endRowUpdates() = 0;
  virtual void checkCompletion() = 0;
  // Ends the output folder's access, unless a batch runs.
  virtual void endFolderAccess() = 0;
  [[nodiscard]] virtual WindowBatchState& batchState() = 0;
  [[nodiscard]] virtual const zendrel::Profile& selectedProfile() const = 0;
  // The run is over; it deletes itself after this.
  virtual void runEnded(BatchRun& run) = 0;
};

class BatchRun final : public QObject {
  Q_OBJECT

 public:
  // What runs use of the program; all outlive every run.
  struct Services {
    EngineApi& engine;
    Prompter& prompter;
    PreferencesStore& preferences;
    RunningJobs& jobs;
    OwnWrites& ownWrites;
    SavingsHistory* history = nullptr;           // none: nothing is recorded
    OutputSettings* outputSettings = nullptr;    // none: no output folder can be used
    SourceFolderAccess* sourceAccess = nullptr;  // none: source folders need no grant
    const TrashWriter* trash = nullptr;          // none: no Trash copies (tests of other parts)
  };

  // The three kinds of batch. Each makes a run that does nothing until start(); the run deletes itself when over.
  //
  // The intake of a request: its files and the output it asked for. `routedInPlace`: a Services request that asked
  // to replace the originals (the window shows "overwrite" while it lives).
  static BatchRun* intake(const Services& services, BatchWindow& window, const ImageFiles& files, OutputChoice choice,
                          bool routedInPlace);
  // Converts every listed row to `target`; `choice` is the window's, which decides the conversion's folder.
  static BatchRun* convert(const Services& services, BatchWindow& window, zendrel::Format target, OutputChoice choice);
  // Runs one listed row again with `profile`.
  static BatchRun* recompress(const Services& services, BatchWindow& window, const QUuid& row,
                              const zendrel::Profile& profile, OutputChoice choice);

  // Takes the first step; everything after follows from answers and results.
  void start();
  // Stops the run (see the banner). Calling it again does nothing.
  void cancel();
  // The window is going: the run is cancelled and never calls it again.
  void detach();

  [[nodiscard]] bool isCancelled() const { return m_cancelled; }
  [[nodiscard]] bool isOver() const { return m_over; }
  [[nodiscard]] bool routedInPlace() const { return m_routedInPlace; }
  // Whether the run has rows, none of which is among `listed`.
  [[nodiscard]] bool lostAllRows(const QSet<QUuid>& listed) const;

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

  BatchRun(const Services& services, BatchWindow& window, OutputChoice choice, bool routedInPlace);

  [[nodiscard]] Step beginStep();
  void stepEnded();

  // The request.
  void startIntake(const ImageFiles& files, const Step& step);
  void startFirstBatch(const ImageFiles& files, const Step& step);
  void addToList(const QList<ImageFile>& fresh, const QList<QUrl>& reprocess, const Step& step);
  void launchGroups(const QList<QUuid>& againIds, const QList<QUuid>& newIds, const ResolvedOutput& resolved,
                    zendrel::CollisionPolicy againPolicy, zendrel::CollisionPolicy newPolicy);
  void startConvert(zendrel::Format target, const Step& step);
  void startRecompress(const QUuid& id, const zendrel::Profile& profile, const Step& step);

  // Output and collisions.
  ResolvedOutput resolveOutput();
  [[nodiscard]] std::optional<zendrel::CollisionPolicy> storedCollisionPolicy() const;
  // `done` runs within `step`, with the policy, or nullopt for Cancel.
  void settle(int collisions, CollisionKind kind, const Step& step,
              std::function<void(std::optional<zendrel::CollisionPolicy>)> done);

  // A leg's road.
  void launch(Leg leg);
  void performLaunch(const Leg& leg);
  void backupDone(const Leg& leg, const QList<QUuid>& doomedRows, int total, const TrashBackupOutcome& outcome);
  void cancelLaunch(const QList<QUuid>& ids, bool emptyOnCancel);
  void dispatch(const Leg& leg);

  // The routes.
  void startEngine(const QList<FileItem>& rows, const zendrel::OutputMode& output, zendrel::CollisionPolicy collision,
                   const zendrel::Profile& profile);
  void startPlatform(const QList<FileItem>& rows, const zendrel::OutputMode& output, zendrel::CollisionPolicy collision,
                     const zendrel::Profile& profile);
  void startTempFolder(const QList<FileItem>& rows, const zendrel::OutputMode& output,
                       zendrel::CollisionPolicy collision, const zendrel::Profile& profile);
  // Works through `items` one after the other on the runner, reporting each file's start and result.
  void startOneByOne(QList<RouteItem> items);
  void startTask(std::function<void()> work, std::function<void()> cancel);

  // Results, on the UI thread.
  void fileStarted(const QString& path);
  void fileDone(const zendrel::FileResult& result);
  void taskEnded();
  void finishIfOver();

  [[nodiscard]] bool proceeding() const { return m_window != nullptr && !m_cancelled; }
  [[nodiscard]] QList<FileItem> listedRows(const QList<QUuid>& ids) const;
  // From a worker thread: `call` runs on the UI thread with the run's other results, in order.
  void postResult(std::function<void()> call);
  // The output of a done row that its route did not name: from its group's own mode.
  [[nodiscard]] static QString fallbackOutput(const BatchRow& row);
  // A route named the row's output: held as the program's own write (with an in-place source) until its result.
  void nameOutput(const QUuid& id, const QString& output, const zendrel::OutputMode& mode);

  Services m_services;
  BatchWindow* m_window;
  std::function<void(const Step&)> m_firstStep;
  const OutputChoice m_choice;
  const bool m_routedInPlace;
  // A conversion's folder; none beside the sources.
  std::optional<QString> m_convertFolder;
  // Every row the run took, with all it notes about it.
  BatchRows m_rows;
  // Names promised to rows whose names are not text (by their bytes).
  QSet<QByteArray> m_nativeReserved;

  GroupedDelivery m_results;
  // The window told that a group of results began, told again when it ends.
  BatchWindow* m_groupWindow = nullptr;
  std::vector<RunningJobs::Task> m_tasks;
  std::shared_ptr<std::atomic<bool>> m_stop = std::make_shared<std::atomic<bool>>(false);
  int m_liveTasks = 0;
  int m_pendingSteps = 0;
  bool m_cancelled = false;
  bool m_over = false;
};

}  // namespace zendrel::app
