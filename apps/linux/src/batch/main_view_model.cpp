/*
 * Turns window commands into BatchRun objects and turns what they report back into rows, totals
 * and view state. A command builds a run and passes it to begin(), which records it in m_runs and
 * starts it; the run then calls back through rowsAdded(), rowsChanged(), launchCancelled() and
 * runChanged(). m_holders decides whose word on a row counts, so a report from a run that lost the
 * row is dropped. Order matters in the callbacks: rows change hands before their former run is
 * told, and running is switched off before the output folder's access is ended.
 */
#include "batch/main_view_model.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QMetaObject>
#include <QScopedValueRollback>
#include <QVariantAnimation>
#include <QVariantMap>

#include <algorithm>
#include <cmath>
#include <utility>

#include "batch/output_resolver.h"
#include "batch/winner_description.h"
#include "output/output_settings.h"
#include "output/preference_keys.h"
#include "platform/bookmarks/bookmark_store.h"
#include "platform/desktop/desktop_services.h"
#include "platform/format/text_format.h"
#include "platform/logging/log.h"
#include "platform/preferences/preferences_store.h"
#include "seams/engine_api.h"
#include "seams/engine_formats.h"
#include "seams/pickers.h"
#include "seams/prompter.h"
#include "seams/workspace.h"

namespace zendrel::app {

namespace {

constexpr int kCountUpMilliseconds = 450;

}  // namespace

// The callback given to OutputResolver reads m_isRunning, which is declared before m_outputs and
// so already holds its default when the resolver is built. The list, the animation and the
// resolver are children of this object and are deleted with it.
MainViewModel::MainViewModel(const MainViewModelServices& services, QObject* parent)
    : QObject(parent),
      m_services(services),
      m_items(new FileItemListModel(this)),
      m_percentAnimation(new QVariantAnimation(this)),
      m_outputs(new OutputResolver(
          services.outputSettings, services.bookmarks, [this] { return m_isRunning; }, this)),
      m_overwriteGuard(services.preferences, services.prompter) {
  connect(m_outputs, &OutputResolver::noticeChanged, this, &MainViewModel::outputNoticeChanged);
  // The list's signal passes through publishTotals(), which drops repeats, instead of being
  // forwarded directly.
  connect(m_items, &FileItemListModel::totalsChanged, this, [this] { publishTotals(); });
  // The summary texts are computed from these three sources together, so a change in one of them
  // has to refresh the texts.
  for (auto changed :
       {&MainViewModel::totalsChanged, &MainViewModel::displayedPercentChanged, &MainViewModel::isRunningChanged})
    connect(this, changed, this, &MainViewModel::summaryChanged);
  // The row count is part of the summary figures but has its own signal, so adding a queued row
  // refreshes the texts even when the byte totals stay the same.
  connect(m_items, &FileItemListModel::countChanged, this, &MainViewModel::summaryChanged);
  // A batch whose rows have all left the list writes nothing more.
  connect(m_items, &QAbstractItemModel::rowsRemoved, this, [this] { retireOrphanedRuns(); });
  // A model reset emits no rowsRemoved, so replacing the whole list needs its own connection.
  connect(m_items, &QAbstractItemModel::modelReset, this, [this] { retireOrphanedRuns(); });

  m_percentAnimation->setDuration(kCountUpMilliseconds);
  m_percentAnimation->setEasingCurve(QEasingCurve::OutCubic);
  // The animation runs on doubles and the shown figure is the rounded value: 41.6 shows as 42.
  // Frames that round to the figure already shown emit nothing, because the setter ignores an
  // equal value.
  connect(m_percentAnimation, &QVariantAnimation::valueChanged, this,
          [this](const QVariant& value) { setDisplayedPercentValue(static_cast<int>(std::lround(value.toDouble()))); });

  // With the presets in place first, reloadProfiles() has a selected name to look for, that of
  // entry 0, and finds it again wherever it stands in the full list.
  m_profiles = VellProfile::presets(m_services.engine);
  reloadProfiles();
  // Runs after the full list is built, since the stored default is looked up by name in
  // m_profiles.
  applyDefaultsFromPreferences();
  // The window follows every later change of the shared destination.
  if (m_services.outputSettings != nullptr) {
    connect(m_services.outputSettings, &OutputSettings::destinationChanged, this,
            [this] { setOutputChoice(m_services.outputSettings->destination()); });
  }
}

// Detaches the live runs while the members they work with still exist. The loop walks a copy of
// m_runs, so a change to the list during detach() cannot disturb it; a run that is already deleted
// reads as null and is skipped.
MainViewModel::~MainViewModel() {
  for (const QPointer<BatchRun>& run : QList<QPointer<BatchRun>>(m_runs))
    if (run) run->detach();
  m_runs.clear();
}

// ---- Published state ----

void MainViewModel::setSelection(const QStringList& ids) {
  // Duplicates are dropped and the first occurrence keeps its place: a, b, a becomes a, b. Order
  // counts in the comparison below, so the same ids in another order are published as a change.
  QStringList unique;
  for (const QString& id : ids)
    if (!unique.contains(id)) unique << id;
  if (unique == m_selection) return;
  m_selection = unique;
  emit selectionChanged();
}

QVariantList MainViewModel::profiles() const { return profileListForQml(m_profiles); }

// The index must be valid here: reloadProfiles() never leaves it below 0, but the list itself must
// hold at least one profile.
QString MainViewModel::selectedProfileName() const { return m_profiles.at(m_selectedProfile).name; }

void MainViewModel::setSelectedProfileName(const QString& name) {
  const int index = indexOfProfileNamed(m_profiles, name);
  if (index < 0 || index == m_selectedProfile) return;
  m_selectedProfile = index;
  emit selectedProfileChanged();
}

const zendrel::Profile& MainViewModel::selectedProfile() const { return m_profiles.at(m_selectedProfile).core; }

void MainViewModel::setOutputText(const QString& text) {
  if (const std::optional<OutputChoice> choice = outputChoiceFromText(text)) setOutputChoice(*choice);
}

// An in-place request only masks m_output; the chosen value stays underneath and shows again once
// m_inPlaceShown falls.
OutputChoice MainViewModel::outputChoice() const { return m_inPlaceShown ? OutputChoice::Overwrite : m_output; }

// A choice of the user (or of the shared settings) also ends the "overwrite" an in-place request showed.
void MainViewModel::setOutputChoice(OutputChoice choice) {
  // Read before either field changes, so the signal compares what the window showed with what it
  // shows now. Picking Overwrite while an in-place request already shows it changes m_output and
  // the flag but emits nothing.
  const OutputChoice shown = outputChoice();
  m_output = choice;
  m_inPlaceShown = false;
  if (outputChoice() != shown) emit outputChanged();
}

// Drops the temporary "overwrite" once no run routed in place is still live. One such run that is
// neither cancelled nor over is enough to keep it. Call it after anything that cancels or ends
// runs.
void MainViewModel::refreshOutputShown() {
  if (!m_inPlaceShown) return;
  for (const QPointer<BatchRun>& run : m_runs)
    if (run && run->routedInPlace() && !run->isCancelled() && !run->isOver()) return;
  m_inPlaceShown = false;
  if (m_output != OutputChoice::Overwrite) emit outputChanged();
}

void MainViewModel::setShowOutputPanel(bool show) {
  if (show == m_showOutputPanel) return;
  m_showOutputPanel = show;
  emit showOutputPanelChanged();
}

void MainViewModel::setDragging(bool dragging) {
  if (dragging == m_isDragging) return;
  m_isDragging = dragging;
  emit isDraggingChanged();
}

void MainViewModel::setDragCount(int count) {
  // A negative count leaves the last one standing.
  if (count < 0 || count == m_dragCount) return;
  m_dragCount = count;
  emit dragCountChanged();
}

void MainViewModel::setView(AppView view) {
  if (view == m_view) return;
  m_view = view;
  emit viewChanged();
}

void MainViewModel::setRunning(bool running) {
  if (running == m_isRunning) return;
  m_isRunning = running;
  emit isRunningChanged();
}

void MainViewModel::setAllDone(bool done) {
  if (done == m_allDone) return;
  m_allDone = done;
  emit allDoneChanged();
}

QString MainViewModel::outputNotice() const { return m_outputs->notice(); }

QString MainViewModel::acceptedFormatsText() const {
  using zendrel::Format;
  QStringList names;
  for (const Format format :
       {Format::jpeg, Format::png, Format::gif, Format::webP, Format::svg, Format::avif, Format::heic, Format::jxl})
    names << formatDisplay(format);
  return names.join(QStringLiteral(" \u00B7 "));
}

void MainViewModel::setDisplayedPercentValue(int value) {
  if (value == m_displayedPercent) return;
  m_displayedPercent = value;
  emit displayedPercentChanged();
}

void MainViewModel::resetDisplayedPercent() {
  // Stopped first, or the next animation frame would write its own value over the 0.
  m_percentAnimation->stop();
  setDisplayedPercentValue(0);
}

// ---- Totals ----

int MainViewModel::totalPercent() const {
  const quint64 before = totalBytesBefore();
  const quint64 after = totalBytesAfter();
  // The byte counts are unsigned, so a batch that grew, say from 100 to 120, would wrap to a huge
  // number if subtracted. It counts as 0 saved here, and totalGrownPercent() reports the growth.
  return roundedPercent(after < before ? before - after : 0, before);
}

int MainViewModel::totalGrownPercent() const { return grownPercent(totalBytesBefore(), totalBytesAfter()); }

QString MainViewModel::dragTitle() const {
  if (m_dragCount == 1) return QCoreApplication::translate("Zendrel", "Drop 1 image to compress");
  if (m_dragCount <= 0) return QCoreApplication::translate("Zendrel", "Drop images to compress");
  return dragSpokenTitle();
}

QString MainViewModel::dragSpokenTitle() const {
  //: Title over the window while files are dragged onto it; %n is the number of items.
  return QCoreApplication::translate("Zendrel", "Drop %n images to compress", nullptr, m_dragCount);
}

SummaryFigures MainViewModel::summaryFigures() const {
  return {.before = totalBytesBefore(),
          .after = totalBytesAfter(),
          .totalPercent = totalPercent(),
          .grownPercent = totalGrownPercent(),
          .displayedPercent = displayedPercent(),
          .doneCount = doneCount(),
          .rowCount = m_items->count(),
          .revealFolderCount = revealFolderCount(),
          .isRunning = isRunning()};
}

void MainViewModel::publishTotals() {
  // Compares the whole set of figures, so a change in the finished count or the folders is
  // published even when the bytes are equal.
  const RowTotals::Figures now = m_items->totals().figures();
  if (now == m_publishedTotals) return;
  m_publishedTotals = now;
  emit totalsChanged();
}

// Moves the shown percentage to the current total. The animation starts from the figure on screen,
// not from 0: with 20 shown and a new total of 35 it counts from 20 to 35, and a target that moves
// on the way restarts it from wherever it has got to.
void MainViewModel::countUpTotal() {
  const int target = totalPercent();
  const bool counting = m_percentAnimation->state() == QAbstractAnimation::Running;
  // Results arrive many times a second in a large batch, mostly without moving the rounded figure: a count-up
  // restarted at each of them would never end and would redraw the bar at every frame.
  if (counting && m_percentAnimation->endValue().toDouble() == static_cast<double>(target)) return;
  m_percentAnimation->stop();
  if (m_services.workspace.reduceMotion() || target == m_displayedPercent) {
    setDisplayedPercentValue(target);
    return;
  }
  m_percentAnimation->setStartValue(static_cast<double>(m_displayedPercent));
  m_percentAnimation->setEndValue(static_cast<double>(target));
  m_percentAnimation->start();
}

// ---- Rows ----

std::optional<OutputStamp> MainViewModel::ownOutput(const FilePath& path) const {
  const auto held = m_ownOutputs.constFind(path);
  if (held == m_ownOutputs.constEnd()) return std::nullopt;
  return *held;
}

// Asks the runs themselves and not m_holders, because a row that changed hands can still be tied
// up by the run that had it before.
bool MainViewModel::fileInWork(const QUuid& row) const {
  return std::any_of(m_runs.begin(), m_runs.end(),
                     [&row](const QPointer<BatchRun>& run) { return run && run->cannotLetGo(row); });
}

// The returned pointers are not owned and nothing clears them when a run is deleted, so use them
// at once and don't store them.
QList<BatchRun*> MainViewModel::writingElsewhere(const BatchRun& asking, const QList<QUuid>& rows) const {
  QList<BatchRun*> writing;
  for (const QPointer<BatchRun>& run : m_runs) {
    if (!run || run == &asking) continue;
    if (std::any_of(rows.begin(), rows.end(), [&run](const QUuid& id) { return run->mayStillWrite(id); }))
      writing << run;
  }
  return writing;
}

bool MainViewModel::outputFolderOpen() const { return m_outputs->folderOpen(); }

// m_runs can still contain deleted or finished runs until they are pruned, so its size is not the
// answer.
int MainViewModel::liveBatchCount() const {
  return static_cast<int>(
      std::count_if(m_runs.begin(), m_runs.end(), [](const QPointer<BatchRun>& run) { return run && !run->isOver(); }));
}

QSet<QUuid> MainViewModel::parseIds(const QStringList& ids) {
  QSet<QUuid> parsed;
  for (const QString& text : ids) {
    const QUuid id(text);
    // Text that is no valid id parses to a null QUuid and is left out; repeated ids merge in the
    // set.
    if (!id.isNull()) parsed.insert(id);
  }
  return parsed;
}

// ---- Profiles ----

void MainViewModel::reloadProfiles() {
  // The selection is carried over by name, since the rebuilt list may place the profile elsewhere.
  // If the name is gone the lookup gives a negative index, and max() falls back to entry 0.
  const QString selected = m_profiles.isEmpty() ? QString() : selectedProfileName();
  m_profiles = buildProfileList(m_services.engine);
  m_selectedProfile = std::max(0, indexOfProfileNamed(m_profiles, selected));
  emit profilesChanged();
  // Emitted even when the name is the same, because the entry under it was rebuilt and whether it
  // is lossy is read through this signal too.
  emit selectedProfileChanged();
}

QVariantList MainViewModel::recompressProfiles() const {
  return profileListForQml(buildProfileList(m_services.engine));
}

void MainViewModel::applyDefaultsFromPreferences() {
  if (const std::optional<QString> name = storedDefaultProfileName(m_services.preferences)) {
    const int index = indexOfProfileNamed(m_profiles, *name);
    // A stored name that no listed profile has leaves the current selection alone.
    if (index >= 0 && index != m_selectedProfile) {
      m_selectedProfile = index;
      emit selectedProfileChanged();
    }
  }
  setOutputChoice(storedDestination());
}

OutputChoice MainViewModel::storedDestination() const {
  if (m_services.outputSettings != nullptr) return m_services.outputSettings->destination();
  return OutputSettings::storedDestination(m_services.preferences);
}

// ---- Commands for QML ----

void MainViewModel::append(const QList<FilePath>& paths) {
  // The request takes the output the window shows now, not when its folder walk ends.
  const OutputChoice choice = outputChoice();
  // Expansion finishes later, so the output choice travels in the callback. The profile is not
  // captured: intake() reads the one selected when the expansion ends.
  ServiceProvider::expandLater(m_services.jobs, paths, this,
                               [this, choice](const ImageFiles& files) { intake(files, choice); });
}

void MainViewModel::intake(const ImageFiles& files, std::optional<OutputChoice> choice) {
  if (files.isEmpty()) return;
  begin(BatchRun::intake(runServices(), *this, files, choice.value_or(outputChoice()), selectedProfile(), false));
}

void MainViewModel::openPanel() {
  m_services.pickers.openImages(this, [this](const QList<FilePath>& paths) {
    if (!paths.isEmpty()) append(paths);
  });
}

void MainViewModel::ingestFromService(const ImageFiles& files, bool overwriteInPlace) {
  qCInfo(zrIngest, "modelo: ingestFromService con %lld URL(s), lista actual %lld", static_cast<long long>(files.size()),
         static_cast<long long>(rows().size()));
  // The window comes forward even when the request turns out to hold no files.
  if (m_services.activateMainWindow) m_services.activateMainWindow();
  if (files.isEmpty()) return;
  // The flag goes up before the run begins, so the window already shows "overwrite" when the first
  // rows appear.
  if (overwriteInPlace && !m_inPlaceShown) {
    const OutputChoice shown = outputChoice();
    m_inPlaceShown = true;
    if (shown != OutputChoice::Overwrite) emit outputChanged();
  }
  // A copy request takes m_output, not outputChoice(), so an in-place request still live cannot
  // turn it into an overwrite. With Folder chosen and "overwrite" shown for another request, it
  // gets Folder.
  begin(BatchRun::intake(runServices(), *this, files, overwriteInPlace ? OutputChoice::Overwrite : m_output,
                         selectedProfile(), overwriteInPlace));
}

void MainViewModel::convertTo(int format) {
  // The range check comes before the cast, and relies on jpeg and svg being the first and last
  // image formats in the enum. Keep that in mind when adding a format.
  if (format < static_cast<int>(zendrel::Format::jpeg) || format > static_cast<int>(zendrel::Format::svg)) return;
  convert(static_cast<zendrel::Format>(format));
}

void MainViewModel::convert(zendrel::Format target) {
  if (rows().isEmpty()) return;
  begin(BatchRun::convert(runServices(), *this, target, outputChoice(), selectedProfile()));
}

void MainViewModel::recompress(const QString& rowId, const QString& profileName) {
  const QUuid id(rowId);
  if (id.isNull()) return;
  // Built afresh like the menu's own list, so a profile that m_profiles does not hold yet is still
  // found.
  const QList<VellProfile> listed = buildProfileList(m_services.engine);
  const int index = indexOfProfileNamed(listed, profileName);
  if (index >= 0) recompress(id, listed.at(index).core);
}

void MainViewModel::recompress(const QUuid& rowId, const zendrel::Profile& profile) {
  if (!m_items->find(rowId)) return;
  begin(BatchRun::recompress(runServices(), *this, rowId, profile, outputChoice()));
}

void MainViewModel::recompressRows(const QStringList& rowIds, const QString& profileName) {
  if (m_isRunning) return;
  // Done once, ahead of the loop: retiring inside it would make each row's run cancel the one
  // begun just before. The running check is likewise made only at the start, since the first run
  // may set the window running while the rest are still to begin.
  retireRuns(nullptr);
  for (const QString& id : rowIds) recompress(id, profileName);
}

void MainViewModel::removeItems(const QStringList& ids) { removeItems(parseIds(ids)); }

void MainViewModel::revealSelected(const QStringList& ids) { revealSelected(parseIds(ids)); }

void MainViewModel::cancelRow(const QString& rowId) {
  if (const std::optional<FileItem> listed = m_items->find(QUuid(rowId))) cancelRow(*listed);
}

bool MainViewModel::canCancel(const QStringList& ids) const {
  return std::any_of(ids.cbegin(), ids.cend(), [this](const QString& id) {
    const std::optional<FileItem> listed = m_items->find(QUuid(id));
    return listed && listed->isOpen();
  });
}

void MainViewModel::cancelRows(const QStringList& ids) {
  for (const QString& id : ids) cancelRow(id);
}

// ---- Cancellation and row commands ----

// Each run cancels the rows it holds and tells the window.
void MainViewModel::cancel() {
  // The runs are cancelled with completion suppressed, so nothing else switches running off; that
  // is left to this method, and allDone is not raised.
  if (!m_isRunning) return;
  retireRuns(nullptr);
  setRunning(false);
}

void MainViewModel::cancelRow(const FileItem& listed) {
  // The whole item is compared, not just its id. An unlisted row gives an empty optional, which
  // also differs, so both a stale copy and an unknown row end here.
  if (m_items->find(listed.id) != listed || !listed.isOpen()) return;
  if (BatchRun* run = m_holders.value(listed.id)) run->cancelRows({listed.id});
}

// Not running does not mean no runs: a request that is still counting collisions or waiting for an
// answer is cancelled here. The runs are retired while their rows are still listed, and only then
// are the list, the holders and the output stamps emptied.
void MainViewModel::clear() {
  if (m_isRunning) return;
  retireRuns(nullptr);
  m_items->replaceAll({});
  m_holders.clear();
  setSelection({});
  m_ownOutputs.clear();
  setView(AppView::Empty);
  setRunning(false);
  setAllDone(false);
  resetDisplayedPercent();
  m_outputs->clearNotice();
  endFolderAccess();
}

void MainViewModel::removeItems(const QSet<QUuid>& ids) {
  if (ids.isEmpty()) return;
  // The rows leave the list before their runs are told, so whatever those runs then report about
  // them is ignored by rowsChanged().
  m_items->removeIf([&ids](const FileItem& item) { return ids.contains(item.id); });
  release({ids.begin(), ids.end()}, nullptr);
  QStringList kept;
  for (const QString& id : m_selection)
    if (!ids.contains(QUuid(id))) kept << id;
  setSelection(kept);
  if (!rows().isEmpty()) {
    countUpTotal();
    // Removing the last open row can finish the batch: with two rows done and one compressing,
    // taking out the third leaves none open, and no run would report that.
    checkCompletion();
    return;
  }
  setSelection({});
  setView(AppView::Empty);
  setRunning(false);
  setAllDone(false);
  resetDisplayedPercent();
}

Alert MainViewModel::revealFailedAlert(const QList<FilePath>& paths) {
  Alert alert;
  alert.title = QCoreApplication::translate("Zendrel", "No file manager answered");
  QStringList folders;
  for (const FilePath& folder : DesktopServices::foldersOf(paths)) folders << folder.text();
  //: After Show in File Manager found nothing to show the files with; %1 is their folders, one per line.
  alert.message = QCoreApplication::translate("Zendrel", "The files are in:\n%1").arg(folders.join(u'\n'));
  return alert;
}

void MainViewModel::reveal(const QList<FilePath>& paths) {
  if (paths.isEmpty()) return;
  // A reveal that showed nothing says so, and where the files are, instead of doing nothing.
  m_services.workspace.reveal(paths, [self = QPointer<MainViewModel>(this), paths](bool revealed) {
    // The answer can arrive after the window has closed, so the model is held weakly and checked
    // first.
    if (!self || revealed) return;
    self->m_services.prompter.ask(revealFailedAlert(paths), self, [](AlertAnswer) {});
  });
}

void MainViewModel::revealSelected(const QSet<QUuid>& ids) {
  QList<FilePath> paths;
  for (const FileItem& item : m_items->itemsWith(ids)) paths << item.output.value_or(item.source);
  reveal(paths);
}

void MainViewModel::revealInFinder() {
  // Works only when the results lie in exactly one folder; with none or several it does nothing. A
  // done row without an output path is shown by its source, while other rows without an output are
  // left out.
  if (revealFolderCount() != 1) return;
  QList<FilePath> paths;
  for (const FileItem& item : rows()) {
    if (item.output)
      paths << *item.output;
    else if (item.status == FileStatus::Done)
      paths << item.source;
  }
  reveal(paths);
}

// ---- The window's runs ----

BatchRun::Services MainViewModel::runServices() {
  // m_outputs and m_overwriteGuard belong to this model and go with it; the destructor detaches
  // the runs before that happens.
  return BatchRun::Services{.engine = m_services.engine,
                            .prompter = m_services.prompter,
                            .preferences = m_services.preferences,
                            .jobs = m_services.jobs,
                            .ownWrites = m_services.ownWrites,
                            .outputs = *m_outputs,
                            .overwriteGuard = m_overwriteGuard,
                            .reservations = m_reservations,
                            .history = m_services.history,
                            .sourceAccess = m_services.sourceAccess,
                            .trash = m_services.trash};
}

void MainViewModel::begin(BatchRun* run) {
  m_runs.removeAll(QPointer<BatchRun>());
  // Listed before it starts, because start() can call back at once. A new in-place run that
  // replaces the list triggers refreshOutputShown(), which must find it in m_runs or the
  // "overwrite" display would drop straight away.
  m_runs << run;
  run->start();
}

void MainViewModel::retireRuns(const BatchRun* keep) {
  {
    // The rows the runs cancel now end no batch: the caller decides what the window shows next.
    const QScopedValueRollback retiring(m_retiring, true);
    // Walks a copy, since a cancelled run may report its end from inside cancel(), and
    // runChanged() then removes it from m_runs.
    for (const QPointer<BatchRun>& run : QList<QPointer<BatchRun>>(m_runs))
      if (run && run != keep) run->cancel();
  }
  refreshOutputShown();
}

void MainViewModel::retireOrphanedRuns() {
  QSet<QUuid> listed;
  for (const FileItem& item : rows()) listed.insert(item.id);
  for (const QPointer<BatchRun>& run : QList<QPointer<BatchRun>>(m_runs))
    if (run && run->lostAllRows(listed)) run->cancel();
  refreshOutputShown();
}

// ---- What the runs tell the window ----

void MainViewModel::rowsAdded(BatchRun& run, const QList<FileItem>& added, Listing how) {
  switch (how) {
    case Listing::newList:
      // Older runs are cancelled first, while their rows are still listed and held. After that the
      // list and the holders are replaced, and the new run becomes the only holder.
      retireRuns(&run);
      m_outputs->clearNotice();
      m_items->replaceAll(added);
      m_holders.clear();
      hold(run, added);
      setSelection({});
      setView(AppView::Results);
      setAllDone(false);
      resetDisplayedPercent();
      return;
    case Listing::appended:
      // Earlier runs go on and keep their rows; the new ones join them and the displayed total is
      // not restarted.
      m_items->append(added);
      hold(run, added);
      showResults(false);
      return;
    case Listing::again: {
      // The fresh rows are shown before release() tells the former holders, whose closing reports
      // then no longer count.
      m_items->update(added);
      QList<QUuid> ids;
      for (const FileItem& row : added) ids << row.id;
      release(ids, &run);
      showResults(false);
      return;
    }
    case Listing::againAll:
      retireRuns(&run);
      m_items->update(added);
      // Holders are simply overwritten, without release(), because the other runs were cancelled
      // just above.
      hold(run, added);
      showResults(true);
      return;
  }
}

void MainViewModel::hold(BatchRun& run, const QList<FileItem>& rows) {
  for (const FileItem& row : rows) m_holders.insert(row.id, &run);
}

// Groups the rows by the run that held them, so each run gets one cancelRows() call: with a and b
// held by one run and c by another, two calls are made. An id given twice does no harm, as the
// second pass finds the taker or nobody.
void MainViewModel::release(const QList<QUuid>& ids, BatchRun* taker) {
  QHash<BatchRun*, QSet<QUuid>> held;
  for (const QUuid& id : ids) {
    const QPointer<BatchRun> run = m_holders.take(id);
    if (run && run != taker) held[run].insert(id);
    if (taker) m_holders.insert(id, taker);
  }
  // Told after the rows changed hands: what the runs say of them now is no longer shown.
  for (auto it = held.cbegin(); it != held.cend(); ++it) it.key()->cancelRows(it.value());
}

// Only the run that holds a row changes it; what it tells replaces the listed row.
void MainViewModel::rowsChanged(BatchRun& run, const QList<RowChange>& changes) {
  QList<FileItem> shown;
  QHash<QUuid, qsizetype> shownAt;
  bool finished = false;
  for (const RowChange& change : changes) {
    const FileItem& row = change.row;
    // Drops reports from a run that no longer holds the row, and reports on rows that have left
    // the list.
    if (m_holders.value(row.id) != &run || m_items->indexOf(row.id) < 0) continue;
    if (!row.isOpen() && row.status != FileStatus::Cancelled) {
      finished = true;
      if (row.output) {
        // A new stamp replaces the one kept for that path. Without one the old entry is removed,
        // so ownOutput() cannot answer with a stamp from an earlier write.
        if (change.stamp)
          m_ownOutputs.insert(*row.output, *change.stamp);
        else
          m_ownOutputs.remove(*row.output);
      }
    }
    // Several changes to one row collapse into the latest, at the place of the first: A
    // compressing, B, A done reaches the list as A done, B, in a single update.
    if (const qsizetype at = shownAt.value(row.id, -1); at >= 0) {
      shown[at] = row;
    } else {
      shownAt.insert(row.id, shown.size());
      shown << row;
    }
  }
  m_items->update(shown);
  if (finished) countUpTotal();
  // During retireRuns() the cancelled rows may leave none open, which would look like a finished
  // batch; the flag prevents that.
  if (!m_retiring) checkCompletion();
}

void MainViewModel::launchCancelled(BatchRun& run, const QList<RowChange>& cancelled, bool emptyOnCancel) {
  if (emptyOnCancel) {
    // The first batch of an empty window vanishes when the list holds only its rows and none of them has run.
    QSet<QUuid> given;
    for (const RowChange& change : cancelled) given.insert(change.row.id);
    // One older or already processed row is enough to keep the list: two queued rows beside a done
    // one are marked cancelled instead of vanishing.
    const bool untouched = std::all_of(rows().begin(), rows().end(), [&given](const FileItem& row) {
      return row.status == FileStatus::Queued && given.contains(row.id);
    });
    if (untouched) {
      resetToEmpty();
      return;
    }
  }
  rowsChanged(run, cancelled);
}

void MainViewModel::runChanged(BatchRun& run, RunEvent event) {
  switch (event) {
    case RunEvent::started:
      setRunning(true);
      setAllDone(false);
      return;
    case RunEvent::backedOut: resetToEmpty(); return;
    case RunEvent::ended:
      // Taken off the list first, so refreshOutputShown() below no longer counts it. The list does
      // not own its runs, so removing the entry leaves `run` usable for the check that follows.
      m_runs.removeAll(QPointer<BatchRun>(&run));
      m_runs.removeAll(QPointer<BatchRun>());
      // A batch that was cancelled leaves the folder open for the next one.
      if (!run.isCancelled()) endFolderAccess();
      refreshOutputShown();
      return;
  }
}

void MainViewModel::showResults(bool restartTotal) {
  setView(AppView::Results);
  setAllDone(false);
  if (restartTotal) resetDisplayedPercent();
}

// Unlike clear(), this keeps the output stamps and the output notice, and it does not check
// whether a batch is running.
void MainViewModel::resetToEmpty() {
  m_items->replaceAll({});
  m_holders.clear();
  setSelection({});
  setView(AppView::Empty);
  setRunning(false);
  setAllDone(false);
  resetDisplayedPercent();
  endFolderAccess();
}

void MainViewModel::checkCompletion() {
  // allDone doubles as a latch: once raised, later reports do not complete the batch again until a
  // new start or new rows lower it.
  if (rows().isEmpty() || m_allDone || m_items->totals().open() > 0) return;
  // Must come before endFolderAccess(): the resolver asks m_isRunning through its callback, and
  // would still see a running batch.
  setRunning(false);
  setAllDone(true);
  countUpTotal();
  endFolderAccess();
}

void MainViewModel::endFolderAccess() { m_outputs->endAccess(); }

}  // namespace zendrel::app
