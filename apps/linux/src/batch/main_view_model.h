#pragma once
// The main window's model: the rows of the current batch and their states, the totals, the profile and output
// choices, and the commands that start, cancel and clear batches. It lives on the main thread; engine batches run
// on threads of their own, registered with RunningJobs so quitting can cancel them and wait; every callback hops
// back here, where the batch generation is compared: work of an older generation (after Cancel, Clear, a new first
// batch, Convert) changes nothing. Worker threads never touch the model: a callback carries a QPointer that is
// read on the main thread only. Closing the window (destroying the model) does not stop a running batch: its files
// are still written, and its callbacks find no model.
//
// Three layers:
// - QML sees the properties and Q_INVOKABLEs below (names as the views bind them).
// - The batch API (public, not invokable) is for the launch chain and the routes: rows, state setters, the
//   bookkeeping of a batch, and the row state machine markStart / markDone / checkCompletion, which every route
//   must use to move rows.
// - LaunchChain (launch_chain.h) is the front half of a batch, installed by the composition root.
//
// How a batch runs: a command (startJob, convert, recompress) resolves the output and settles collisions through
// the chain, then calls LaunchChain::launch(rows, mode, policy, ...). The chain warns, backs up and splits the rows
// between the routes; the engine route is launchCore(rows, mode, policy, profile), which records each row's output
// path from that mode, registers the batch's cancellation handle under the current generation, marks the outputs
// as the program's own writes and runs the engine on a thread of its own. Routes of the chain that run work off the
// main thread use runOnBatchThread() so Quit can cancel and wait for them.

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QUuid>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include "batch/file_item.h"
#include "batch/file_item_list_model.h"
#include "batch/job_handle_registry.h"
#include "batch/launch_chain.h"
#include "batch/output_choice.h"
#include "history/savings_tally.h"
#include "mirror_types.h"
#include "profiles/vell_profile.h"
#include "seams/prompter.h"
#include "seams/running_jobs.h"

class QVariantAnimation;

namespace zendrel::app {

class EngineApi;
class OutputSettings;
class OwnWrites;
class Pickers;
class PreferencesStore;
class Prompter;
class SavingsHistory;
class Workspace;

// What the model works with, all owned by the composition root and outliving the model.
struct MainViewModelServices {
  EngineApi& engine;
  Prompter& prompter;
  Pickers& pickers;
  Workspace& workspace;
  PreferencesStore& preferences;
  RunningJobs& jobs;
  OwnWrites& ownWrites;
  // Where finished batches record their savings; none records nothing.
  SavingsHistory* history = nullptr;
  // The shared output settings, whose destination the window's output choice follows; none: the stored one.
  OutputSettings* outputSettings = nullptr;
};

// What the model keeps about the batches it ran, beyond the rows. Main thread only.
struct BatchRecords {
  // The extension of the running conversion's target; none outside a conversion.
  std::optional<QString> convertExtension;
  // The folder the latest conversion writes into; none for beside the sources.
  std::optional<QString> convertFolder;
  // Each row's output path, recorded when its batch starts from that batch's own mode.
  QHash<QUuid, QString> outputPaths;
  // Output paths promised to rows of the running batch (keep-both); never picked as free names.
  QSet<QString> reservedOutputs;
  // Fingerprints of outputs the model wrote, by path; a file still matching is not a collision when reprocessed.
  QHash<QString, OutputStamp> ownOutputStamps;
  // Set while a routed in-place request has switched the output choice; the stored choice returns afterwards.
  std::optional<OutputChoice> outputToRestoreAfterBatch;
  bool overwriteWarnedThisSession = false;
};

class MainViewModel : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by the application for its main window")

  Q_PROPERTY(AppView view READ view NOTIFY viewChanged FINAL)
  Q_PROPERTY(zendrel::app::FileItemListModel* items READ items CONSTANT FINAL)
  Q_PROPERTY(QStringList selection READ selection WRITE setSelection NOTIFY selectionChanged FINAL)
  Q_PROPERTY(QVariantList profiles READ profiles NOTIFY profilesChanged FINAL)
  Q_PROPERTY(QString selectedProfileName READ selectedProfileName WRITE setSelectedProfileName NOTIFY
                 selectedProfileChanged FINAL)
  Q_PROPERTY(QString output READ outputText WRITE setOutputText NOTIFY outputChanged FINAL)
  Q_PROPERTY(bool showOutputPanel READ showOutputPanel WRITE setShowOutputPanel NOTIFY showOutputPanelChanged FINAL)
  Q_PROPERTY(bool isDragging READ isDragging WRITE setDragging NOTIFY isDraggingChanged FINAL)
  Q_PROPERTY(int dragCount READ dragCount WRITE setDragCount NOTIFY dragCountChanged FINAL)
  Q_PROPERTY(bool isRunning READ isRunning NOTIFY isRunningChanged FINAL)
  Q_PROPERTY(bool allDone READ allDone NOTIFY allDoneChanged FINAL)
  Q_PROPERTY(QString outputNotice READ outputNotice NOTIFY outputNoticeChanged FINAL)
  // Sizes as doubles: QML numbers carry 64-bit counts exactly up to 2^53 bytes.
  Q_PROPERTY(double totalBytesBefore READ totalBytesBeforeValue NOTIFY totalsChanged FINAL)
  Q_PROPERTY(double totalBytesAfter READ totalBytesAfterValue NOTIFY totalsChanged FINAL)
  Q_PROPERTY(int totalPercent READ totalPercent NOTIFY totalsChanged FINAL)
  Q_PROPERTY(int totalGrownPercent READ totalGrownPercent NOTIFY totalsChanged FINAL)
  Q_PROPERTY(int displayedPercent READ displayedPercent NOTIFY displayedPercentChanged FINAL)
  Q_PROPERTY(int doneCount READ doneCount NOTIFY totalsChanged FINAL)
  Q_PROPERTY(int revealFolderCount READ revealFolderCount NOTIFY totalsChanged FINAL)

 public:
  enum class AppView { Empty, Results };
  Q_ENUM(AppView)

  explicit MainViewModel(const MainViewModelServices& services, QObject* parent = nullptr);
  // A model without stored preferences (defaults throughout), quit registration, own-write tracking or history:
  // for tests of the parts that need none of them. As no registry waits for its batch threads, its destructor does.
  MainViewModel(EngineApi& engine, Prompter& prompter, Pickers& pickers, Workspace& workspace,
                QObject* parent = nullptr);
  ~MainViewModel() override;

  // ---- Published state ----
  [[nodiscard]] AppView view() const { return m_view; }
  [[nodiscard]] FileItemListModel* items() const { return m_items; }
  [[nodiscard]] QStringList selection() const { return m_selection; }
  void setSelection(const QStringList& ids);
  [[nodiscard]] QVariantList profiles() const;
  [[nodiscard]] QString selectedProfileName() const;
  // A name no listed profile has is ignored.
  void setSelectedProfileName(const QString& name);
  [[nodiscard]] QString outputText() const { return outputChoiceText(m_output); }
  // "keepCopy", "overwrite" or "folder"; any other text is ignored.
  void setOutputText(const QString& text);
  [[nodiscard]] bool showOutputPanel() const { return m_showOutputPanel; }
  void setShowOutputPanel(bool show);
  [[nodiscard]] bool isDragging() const { return m_isDragging; }
  void setDragging(bool dragging);
  [[nodiscard]] int dragCount() const { return m_dragCount; }
  void setDragCount(int count);
  [[nodiscard]] bool isRunning() const { return m_isRunning; }
  [[nodiscard]] bool allDone() const { return m_allDone; }
  [[nodiscard]] QString outputNotice() const { return m_outputNotice; }
  [[nodiscard]] int displayedPercent() const { return m_displayedPercent; }

  // ---- Totals, worked out from the rows at every read ----
  // Rows done, skipped or failed (not cancelled, not open).
  [[nodiscard]] int doneCount() const;
  // Over the rows that are done only.
  [[nodiscard]] quint64 totalBytesBefore() const;
  [[nodiscard]] quint64 totalBytesAfter() const;
  [[nodiscard]] double totalBytesBeforeValue() const { return static_cast<double>(totalBytesBefore()); }
  [[nodiscard]] double totalBytesAfterValue() const { return static_cast<double>(totalBytesAfter()); }
  [[nodiscard]] int totalPercent() const;
  [[nodiscard]] int totalGrownPercent() const;
  // The folders of the rows' outputs (of the sources of done rows without an output path).
  [[nodiscard]] QSet<QString> revealFolders() const;
  [[nodiscard]] int revealFolderCount() const { return static_cast<int>(revealFolders().size()); }

  // ---- Commands for QML ----
  // Files and folders from a drop or a routed request; only local files are taken.
  Q_INVOKABLE void append(const QList<QUrl>& urls);
  Q_INVOKABLE void openPanel();
  Q_INVOKABLE void ingestFromService(const QList<QUrl>& urls, bool overwriteInPlace);
  // The engine Format's case number; targets that are not image formats (raw, unknown) are refused.
  Q_INVOKABLE void convertTo(int format);
  // One row again with a listed profile (by name); nothing for an unknown row or profile.
  Q_INVOKABLE void recompress(const QString& rowId, const QString& profileName);
  // The "Recompress with" menu: only while no batch runs; advances the generation once, then recompresses each row.
  Q_INVOKABLE void recompressRows(const QStringList& rowIds, const QString& profileName);
  // The profiles "Recompress with" offers, built afresh: [{id, name, displayName}] (names shown through
  // displayName, localised for the presets).
  Q_INVOKABLE QVariantList recompressProfiles() const;
  Q_INVOKABLE void removeItems(const QStringList& ids);
  Q_INVOKABLE void revealSelected(const QStringList& ids);
  Q_INVOKABLE void revealInFinder();
  Q_INVOKABLE void cancelRow(const QString& rowId);
  Q_INVOKABLE void cancel();
  Q_INVOKABLE void clear();
  Q_INVOKABLE void reloadProfiles();

  // ---- Batch API (main thread) ----
  void setLaunchChain(std::unique_ptr<LaunchChain> chain);
  [[nodiscard]] LaunchChain& launchChain() { return *m_launch; }
  [[nodiscard]] const MainViewModelServices& services() const { return m_services; }
  [[nodiscard]] EngineApi& engine() { return m_services.engine; }
  [[nodiscard]] Prompter& prompter() { return m_services.prompter; }
  [[nodiscard]] Pickers& pickers() { return m_services.pickers; }
  [[nodiscard]] Workspace& workspace() { return m_services.workspace; }

  [[nodiscard]] const QList<FileItem>& rows() const { return m_items->items(); }
  [[nodiscard]] std::optional<FileItem> row(const QUuid& id) const;
  void replaceRows(QList<FileItem> rows);
  void appendRow(const FileItem& row);
  // Writes the row over the listed row with its id; nothing when it is not listed.
  void updateRow(const FileItem& row);
  [[nodiscard]] QList<FileItem> itemsFor(const QSet<QUuid>& ids) const;

  void setView(AppView view);
  void setRunning(bool running);
  void setAllDone(bool done);
  void setOutputNotice(const QString& notice);
  [[nodiscard]] OutputChoice outputChoice() const { return m_output; }
  void setOutputChoice(OutputChoice choice);
  [[nodiscard]] const zendrel::Profile& selectedProfile() const;
  // Sets displayedPercent at once (0 when a list starts or empties).
  void resetDisplayedPercent();

  [[nodiscard]] int batchGeneration() const { return m_batchGeneration; }
  void advanceBatchGeneration() { ++m_batchGeneration; }
  [[nodiscard]] BatchRecords& records() { return m_records; }
  [[nodiscard]] JobHandleRegistry& jobHandles() { return m_jobHandles; }
  // Runs `work` on a thread of its own, registered with RunningJobs: quitting calls `cancel` (quick, callable from
  // the main thread while the work runs) and waits for the work to end. Everything `work` captures is released
  // before the job counts as ended.
  void runOnBatchThread(std::function<void()> cancel, std::function<void()> work);
  // The same for work that stops by itself once its generation is over (quitting only waits for it).
  void runOnBatchThread(std::function<void()> work);
  // Cancels this model's running engine batches (and its open rows) and waits at most `bound` for the threads it
  // started. True when none of them is left running.
  bool cancelAndWait(std::chrono::milliseconds bound);

  // The commands behind the QML ones.
  void startJob();
  void convert(zendrel::Format target);
  void recompress(const QUuid& rowId, const zendrel::Profile& profile);
  // Cancels the listed row equal to `row` in every field (a stale copy does nothing) while it is open.
  void cancelRow(const FileItem& row);
  void removeItems(const QSet<QUuid>& ids);
  void revealSelected(const QSet<QUuid>& ids);
  // What the user is told when nothing could show the files: that no file manager answered, and their folders.
  [[nodiscard]] static Alert revealFailedAlert(const QStringList& paths);
  // Back to the empty window: no rows, no selection, nothing running.
  void resetToEmpty();

  // The engine route: runs `rows` as one engine batch of the current generation.
  void launchCore(const QList<FileItem>& rows, const zendrel::OutputMode& output, zendrel::CollisionPolicy collision,
                  const zendrel::Profile& profile);
  // The row state machine every route moves rows through. A row that is done, skipped, failed or cancelled never
  // changes here.
  void markStart(const QString& path);
  void markDone(const zendrel::FileResult& result);
  // Ends the batch when no row is queued or compressing any more.
  void checkCompletion();
  // Brings displayedPercent to totalPercent (counting up over 0.45 s unless the desktop reduces motion).
  void countUpTotal();
  // The stored thread budget; none means automatic.
  [[nodiscard]] std::optional<quint32> threadBudget() const;
  // The output path of a done row that has none recorded.
  [[nodiscard]] QString resolveOutputPath(const QUrl& url) const;
  // After a routed in-place batch: the window returns to the stored output choice.
  void restoreOutputAfterBatch();
  // Records the tally of the rows finished so far and starts a new one.
  void flushHistory();

 signals:
  void viewChanged();
  void selectionChanged();
  void profilesChanged();
  void selectedProfileChanged();
  void outputChanged();
  void showOutputPanelChanged();
  void isDraggingChanged();
  void dragCountChanged();
  void isRunningChanged();
  void allDoneChanged();
  void outputNoticeChanged();
  void totalsChanged();
  void displayedPercentChanged();

 private:
  void applyDefaultsFromPreferences();
  void reveal(const QStringList& paths);
  [[nodiscard]] OutputChoice storedDestination() const;
  void setDisplayedPercentValue(int value);
  // The open row for a path, else the first row with it (-1 for none).
  [[nodiscard]] int rowForPath(const QString& path) const;
  [[nodiscard]] static QSet<QUuid> parseIds(const QStringList& ids);

  MainViewModelServices m_services;
  std::unique_ptr<LaunchChain> m_launch;

  AppView m_view = AppView::Empty;
  FileItemListModel* m_items;
  QStringList m_selection;
  QList<VellProfile> m_profiles;
  qsizetype m_selectedProfile = 0;
  OutputChoice m_output = OutputChoice::KeepCopy;
  bool m_showOutputPanel = false;
  bool m_isDragging = false;
  int m_dragCount = 0;
  bool m_isRunning = false;
  bool m_allDone = false;
  QString m_outputNotice;
  int m_displayedPercent = 0;
  QVariantAnimation* m_percentAnimation;

  int m_batchGeneration = 0;
  BatchRecords m_records;
  SavingsTally m_historyTally;
  JobHandleRegistry m_jobHandles;
  // The threads this model started that are still running; shared with them, as they may outlive the model.
  struct ThreadCount;
  std::shared_ptr<ThreadCount> m_threads;
  bool m_joinThreadsOnDestruction = false;
};

}  // namespace zendrel::app
