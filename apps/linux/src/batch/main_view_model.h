#pragma once
// The main window's model: its rows and their states, the totals, the profile and output choices, and the commands
// that start, cancel and clear batches. It lives on the main thread. Each batch is a BatchRun (batch_run.h), which
// owns it from the request to its completion and keeps the books of its rows; the model lists the rows, is told
// what happened through BatchWindow's notices, and keeps what the window's batches share: the output folder it
// keeps open (OutputResolver), the overwrite question it asks once (OverwriteGuard), the names its batches promised
// (OutputReservations) and the stamps of the outputs they wrote.
//
// Rules a reader might get wrong:
// - A request takes the output choice the window shows when it arrives and keeps it (a Services request its own:
//   a copy request never runs in place, an in-place one always does); a later change of the window's choice never
//   reaches a batch that has started.
// - While an in-place Services request is live, the window shows "overwrite" (and a drop then runs in place too);
//   the chosen output returns by itself when that request is over or the user picks an output.
// - A new first batch, Convert, "Recompress with", Cancel and Clear cancel every run of the window but the new one:
//   nothing of an older batch changes a row again. A request that takes listed rows again takes them from the run
//   that held them (as removing rows does), so a row is in one batch at a time and a file is never worked on by two
//   (batch_run.h). A run whose rows have all left the list is cancelled too; closing the window cancels its runs. A
//   cancelled run still records what its running files wrote.
// - Only runs change rows: C++ reads the list (items()), QML binds to it.
// - A request lists its rows at once, then counts its collisions off the UI thread: until its first question or its
//   start, its rows show queued and the window is not running (Cancel has nothing to stop yet; Clear ends it).

#include <QtQml/qqmlregistration.h>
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

#include <functional>
#include <optional>

#include "batch/batch_run.h"
#include "batch/file_item.h"
#include "batch/file_item_list_model.h"
#include "batch/output_reservations.h"
#include "batch/overwrite_guard.h"
#include "batch/service_provider.h"
#include "batch/summary_text.h"
#include "mirror_types.h"
#include "output/output_choice.h"
#include "platform/format/text_format.h"
#include "profiles/vell_profile.h"
#include "seams/prompter.h"

class QVariantAnimation;

namespace zendrel::app {

class BookmarkStore;
class EngineApi;
class OutputResolver;
class OutputSettings;
class OwnWrites;
class Pickers;
class PreferencesStore;
class Prompter;
class RunningJobs;
class SavingsHistory;
class SourceFolderAccess;
class TrashWriter;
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
  // The shared output settings, whose destination the window's output choice follows and whose folder a batch
  // writes into; none: the stored destination, and no folder is ever usable.
  OutputSettings* outputSettings = nullptr;
  // Write access to the sources' folders (sandboxed runs only); none: never needed.
  SourceFolderAccess* sourceAccess = nullptr;
  // Ends the output folder's access when no batch needs it; none: nothing to end.
  BookmarkStore* bookmarks = nullptr;
  // The trash originals are copied into before a batch replaces them; none: no copies are made.
  const TrashWriter* trash = nullptr;
  // Brings the main window forward for a routed batch.
  std::function<void()> activateMainWindow = {};
};

class MainViewModel : public QObject, public BatchWindow {
  Q_OBJECT
  QML_ELEMENT
  QML_UNCREATABLE("Made by the application for its main window")

  Q_PROPERTY(AppView view READ view NOTIFY viewChanged FINAL)
  Q_PROPERTY(zendrel::app::FileItemListModel* items READ itemsForQml CONSTANT FINAL)
  Q_PROPERTY(QStringList selection READ selection WRITE setSelection NOTIFY selectionChanged FINAL)
  Q_PROPERTY(QVariantList profiles READ profiles NOTIFY profilesChanged FINAL)
  Q_PROPERTY(QString selectedProfileName READ selectedProfileName WRITE setSelectedProfileName NOTIFY
                 selectedProfileChanged FINAL)
  // Whether the selected profile encodes lossily (profileIsLossy), for the empty state's first pill.
  Q_PROPERTY(bool selectedProfileIsLossy READ selectedProfileIsLossy NOTIFY selectedProfileChanged FINAL)
  Q_PROPERTY(QString output READ outputText WRITE setOutputText NOTIFY outputChanged FINAL)
  Q_PROPERTY(bool showOutputPanel READ showOutputPanel WRITE setShowOutputPanel NOTIFY showOutputPanelChanged FINAL)
  Q_PROPERTY(bool isDragging READ isDragging WRITE setDragging NOTIFY isDraggingChanged FINAL)
  Q_PROPERTY(int dragCount READ dragCount WRITE setDragCount NOTIFY dragCountChanged FINAL)
  // The drag overlay's title: "Drop 3 images to compress", "Drop 1 image to compress", "Drop images to compress"
  // for 0 or less; and its spoken form, counted whatever the count.
  Q_PROPERTY(QString dragTitle READ dragTitle NOTIFY dragCountChanged FINAL)
  Q_PROPERTY(QString dragSpokenTitle READ dragSpokenTitle NOTIFY dragCountChanged FINAL)
  Q_PROPERTY(bool isRunning READ isRunning NOTIFY isRunningChanged FINAL)
  Q_PROPERTY(bool allDone READ allDone NOTIFY allDoneChanged FINAL)
  Q_PROPERTY(QString outputNotice READ outputNotice NOTIFY outputNoticeChanged FINAL)
  // The formats a drop takes, as the empty window lists them: "JPEG · PNG · … · JPEG XL".
  Q_PROPERTY(QString acceptedFormatsText READ acceptedFormatsText CONSTANT FINAL)
  // Sizes as doubles: QML numbers carry 64-bit counts exactly up to 2^53 bytes.
  Q_PROPERTY(double totalBytesBefore READ totalBytesBeforeValue NOTIFY totalsChanged FINAL)
  Q_PROPERTY(double totalBytesAfter READ totalBytesAfterValue NOTIFY totalsChanged FINAL)
  Q_PROPERTY(int totalPercent READ totalPercent NOTIFY totalsChanged FINAL)
  Q_PROPERTY(int totalGrownPercent READ totalGrownPercent NOTIFY totalsChanged FINAL)
  Q_PROPERTY(int displayedPercent READ displayedPercent NOTIFY displayedPercentChanged FINAL)
  Q_PROPERTY(int doneCount READ doneCount NOTIFY totalsChanged FINAL)
  Q_PROPERTY(int revealFolderCount READ revealFolderCount NOTIFY totalsChanged FINAL)
  // The summary bar's texts (summary_text.h), from the totals, the counted-up percent, the rows and the run.
  Q_PROPERTY(QString totalBytesBeforeText READ totalBytesBeforeText NOTIFY totalsChanged FINAL)
  Q_PROPERTY(QString totalBytesAfterText READ totalBytesAfterText NOTIFY totalsChanged FINAL)
  Q_PROPERTY(QString summaryCaption READ summaryCaption NOTIFY summaryChanged FINAL)
  Q_PROPERTY(QString summaryPercentText READ summaryPercentText NOTIFY summaryChanged FINAL)
  Q_PROPERTY(QString summaryDeltaText READ summaryDeltaText NOTIFY summaryChanged FINAL)
  Q_PROPERTY(QString summaryCountText READ summaryCountText NOTIFY summaryChanged FINAL)
  Q_PROPERTY(QString summaryClearHelp READ summaryClearHelp NOTIFY summaryChanged FINAL)
  Q_PROPERTY(QString summaryRevealHelp READ summaryRevealHelp NOTIFY summaryChanged FINAL)
  Q_PROPERTY(QString summarySpokenText READ summarySpokenText NOTIFY summaryChanged FINAL)

 public:
  enum class AppView { Empty, Results };
  Q_ENUM(AppView)

  explicit MainViewModel(const MainViewModelServices& services, QObject* parent = nullptr);
  // Closing the window cancels its batches; their running files still finish and are recorded.
  ~MainViewModel() override;

  // ---- Published state ----
  [[nodiscard]] AppView view() const { return m_view; }
  [[nodiscard]] const FileItemListModel* items() const { return m_items; }
  [[nodiscard]] QStringList selection() const { return m_selection; }
  void setSelection(const QStringList& ids);
  [[nodiscard]] QVariantList profiles() const;
  [[nodiscard]] QString selectedProfileName() const;
  [[nodiscard]] bool selectedProfileIsLossy() const { return profileIsLossy(selectedProfile()); }
  // A name no listed profile has is ignored.
  void setSelectedProfileName(const QString& name);
  // What the window shows: "overwrite" while an in-place Services request is live, else the chosen output.
  [[nodiscard]] QString outputText() const { return outputChoiceText(outputChoice()); }
  // "keepCopy", "overwrite" or "folder"; any other text is ignored.
  void setOutputText(const QString& text);
  [[nodiscard]] bool showOutputPanel() const { return m_showOutputPanel; }
  void setShowOutputPanel(bool show);
  [[nodiscard]] bool isDragging() const { return m_isDragging; }
  void setDragging(bool dragging);
  [[nodiscard]] int dragCount() const { return m_dragCount; }
  [[nodiscard]] QString dragTitle() const;
  [[nodiscard]] QString dragSpokenTitle() const;
  void setDragCount(int count);
  [[nodiscard]] bool isRunning() const { return m_isRunning; }
  [[nodiscard]] bool allDone() const { return m_allDone; }
  [[nodiscard]] QString outputNotice() const;
  [[nodiscard]] QString acceptedFormatsText() const;
  [[nodiscard]] int displayedPercent() const { return m_displayedPercent; }

  // ---- Totals, kept by the rows' list as rows change (row_totals.h) ----
  // Rows done, skipped or failed (not cancelled, not open).
  [[nodiscard]] int doneCount() const { return m_items->totals().finished(); }
  // Over the rows that are done only.
  [[nodiscard]] quint64 totalBytesBefore() const { return m_items->totals().bytesBefore(); }
  [[nodiscard]] quint64 totalBytesAfter() const { return m_items->totals().bytesAfter(); }
  [[nodiscard]] double totalBytesBeforeValue() const { return static_cast<double>(totalBytesBefore()); }
  [[nodiscard]] double totalBytesAfterValue() const { return static_cast<double>(totalBytesAfter()); }
  [[nodiscard]] int totalPercent() const;
  [[nodiscard]] int totalGrownPercent() const;
  // The folders of the rows' outputs (of the sources of done rows without an output path).
  [[nodiscard]] QSet<FilePath> revealFolders() const { return m_items->totals().folders(); }
  [[nodiscard]] int revealFolderCount() const { return m_items->totals().folderCount(); }
  [[nodiscard]] QString totalBytesBeforeText() const { return byteText(totalBytesBefore()); }
  [[nodiscard]] QString totalBytesAfterText() const { return byteText(totalBytesAfter()); }
  [[nodiscard]] QString summaryCaption() const { return zendrel::app::summaryCaption(summaryFigures()); }
  [[nodiscard]] QString summaryPercentText() const { return zendrel::app::summaryPercentText(summaryFigures()); }
  [[nodiscard]] QString summaryDeltaText() const { return zendrel::app::summaryDeltaText(summaryFigures()); }
  [[nodiscard]] QString summaryCountText() const { return zendrel::app::summaryCountText(summaryFigures()); }
  [[nodiscard]] QString summaryClearHelp() const { return zendrel::app::summaryClearHelp(summaryFigures()); }
  [[nodiscard]] QString summaryRevealHelp() const { return zendrel::app::summaryRevealHelp(summaryFigures()); }
  [[nodiscard]] QString summarySpokenText() const { return zendrel::app::summarySpokenText(summaryFigures()); }

  // ---- Commands for QML ----
  // Files and folders from a drop or the open panel: expanded off the UI thread, then taken in with the output
  // the window shows now.
  void append(const QList<FilePath>& paths);
  Q_INVOKABLE void openPanel();
  // The engine Format's case number; targets that are not image formats (raw, unknown) are refused.
  Q_INVOKABLE void convertTo(int format);
  // One row again with a listed profile (by name); nothing for an unknown row or profile.
  Q_INVOKABLE void recompress(const QString& rowId, const QString& profileName);
  // The "Recompress with" menu: only while no batch runs; ends the window's earlier batches once, then recompresses
  // each row.
  Q_INVOKABLE void recompressRows(const QStringList& rowIds, const QString& profileName);
  // The profiles "Recompress with" offers, built afresh: [{id, name, displayName}] (names shown through
  // displayName, localised for the presets).
  Q_INVOKABLE QVariantList recompressProfiles() const;
  Q_INVOKABLE void removeItems(const QStringList& ids);
  Q_INVOKABLE void revealSelected(const QStringList& ids);
  Q_INVOKABLE void revealInFinder();
  Q_INVOKABLE void cancelRow(const QString& rowId);
  // Whether any of the listed rows `ids` is still open (queued or compressing): what the row menu's Cancel stops.
  Q_INVOKABLE bool canCancel(const QStringList& ids) const;
  // Cancels each of the rows `ids` that is still open; the others, and unknown ids, are left alone.
  Q_INVOKABLE void cancelRows(const QStringList& ids);
  Q_INVOKABLE void cancel();
  Q_INVOKABLE void clear();
  Q_INVOKABLE void reloadProfiles();

  // ---- For the program ----
  // A batch routed from the Services interface or a file-manager open: a copy request keeps the window's chosen
  // output (never "overwrite" shown for another request), an in-place request replaces the originals.
  void ingestFromService(const ImageFiles& files, bool overwriteInPlace);
  // The files of a drop or the open panel, expanded: they run with `choice`, the output the window showed when they
  // came, or with the one it shows now.
  void intake(const ImageFiles& files, std::optional<OutputChoice> choice = std::nullopt);
  void convert(zendrel::Format target);
  void recompress(const QUuid& rowId, const zendrel::Profile& profile);
  // Cancels the listed row equal to `row` in every field (a stale copy does nothing) while it is open.
  void cancelRow(const FileItem& row);
  void removeItems(const QSet<QUuid>& ids);
  void revealSelected(const QSet<QUuid>& ids);
  // What the user is told when nothing could show the files: that no file manager answered, and their folders.
  [[nodiscard]] static Alert revealFailedAlert(const QList<FilePath>& paths);

  [[nodiscard]] const QList<FileItem>& rows() const { return m_items->items(); }
  [[nodiscard]] OutputChoice outputChoice() const;
  void setOutputChoice(OutputChoice choice);
  [[nodiscard]] const zendrel::Profile& selectedProfile() const;
  // BatchWindow: the rows listed, and the stamps of the outputs the window's batches wrote.
  [[nodiscard]] const FileItemListModel& listed() const override { return *m_items; }
  [[nodiscard]] std::optional<OutputStamp> ownOutput(const FilePath& path) const override;
  [[nodiscard]] bool fileInWork(const QUuid& row) const override;
  [[nodiscard]] QList<BatchRun*> writingElsewhere(const BatchRun& run, const QList<QUuid>& rows) const override;
  // Whether the window keeps an output folder open for its batches.
  [[nodiscard]] bool outputFolderOpen() const;
  // Whether a batch of the window has not ended yet: a question may be open, or its results still on their way.
  [[nodiscard]] bool hasLiveBatches() const { return liveBatchCount() > 0; }
  // How many batches of the window have not ended yet.
  [[nodiscard]] int liveBatchCount() const;
  // Brings displayedPercent to totalPercent (counting up over 0.45 s unless the desktop reduces motion). A count-up
  // already on its way to that figure goes on undisturbed.
  void countUpTotal();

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
  // Any of the summary bar's texts may have changed.
  void summaryChanged();

 private:
  // The list for QML's bindings.
  [[nodiscard]] FileItemListModel* itemsForQml() const { return m_items; }
  // BatchWindow: what the runs tell the window.
  void rowsAdded(BatchRun& run, const QList<FileItem>& rows, Listing how) override;
  void rowsChanged(BatchRun& run, const QList<RowChange>& changes) override;
  void launchCancelled(BatchRun& run, const QList<RowChange>& cancelled, bool emptyOnCancel) override;
  // `run` holds `rows` from now on: only it changes them.
  void hold(BatchRun& run, const QList<FileItem>& rows);
  // The rows leave the runs that held them, which close them and never start their files where they can still help
  // it; `taker`, when given, holds them from now on.
  void release(const QList<QUuid>& ids, BatchRun* taker);
  void runChanged(BatchRun& run, RunEvent event) override;

  // The results view, allDone false; the displayed total from 0 when asked.
  void showResults(bool restartTotal);
  // The batch is over when the list holds rows and none is open any more.
  void checkCompletion();
  // Ends the output folder's access, unless a batch runs.
  void endFolderAccess();

  // Starts a run of this window.
  void begin(BatchRun* run);
  [[nodiscard]] BatchRun::Services runServices();
  // Every live run of the window but `keep` is cancelled.
  void retireRuns(const BatchRun* keep);
  // Runs whose rows have all left the list are cancelled.
  void retireOrphanedRuns();
  void refreshOutputShown();

  void setView(AppView view);
  void setRunning(bool running);
  void setAllDone(bool done);
  void resetDisplayedPercent();
  void resetToEmpty();
  void applyDefaultsFromPreferences();
  void reveal(const QList<FilePath>& paths);
  [[nodiscard]] OutputChoice storedDestination() const;
  void setDisplayedPercentValue(int value);
  // totalsChanged, when a published total differs from what was last published.
  void publishTotals();
  [[nodiscard]] SummaryFigures summaryFigures() const;
  [[nodiscard]] static QSet<QUuid> parseIds(const QStringList& ids);

  MainViewModelServices m_services;

  AppView m_view = AppView::Empty;
  FileItemListModel* m_items;
  QStringList m_selection;
  QList<VellProfile> m_profiles;
  qsizetype m_selectedProfile = 0;
  OutputChoice m_output = OutputChoice::KeepCopy;
  // "overwrite" is shown for a live in-place Services request (until it ends or the user picks an output).
  bool m_inPlaceShown = false;
  bool m_showOutputPanel = false;
  bool m_isDragging = false;
  int m_dragCount = 0;
  bool m_isRunning = false;
  bool m_allDone = false;
  int m_displayedPercent = 0;
  QVariantAnimation* m_percentAnimation;
  RowTotals::Figures m_publishedTotals;

  QList<QPointer<BatchRun>> m_runs;
  // The run that holds each listed row: the one that listed it or took it again last.
  QHash<QUuid, QPointer<BatchRun>> m_holders;
  // While the window retires its runs, the rows they cancel end no batch.
  bool m_retiring = false;
  // What the window's batches share.
  OutputResolver* m_outputs;
  OverwriteGuard m_overwriteGuard;
  std::shared_ptr<OutputReservations> m_reservations = std::make_shared<OutputReservations>();
  // The stamps of the outputs the window's batches wrote, by path; emptied by Clear.
  QHash<FilePath, OutputStamp> m_ownOutputs;
};

}  // namespace zendrel::app
