#include "batch/main_view_model.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QMetaObject>
#include <QVariantAnimation>
#include <QVariantMap>

#include <condition_variable>
#include <mutex>
#include <thread>

#include <algorithm>
#include <cmath>
#include <map>
#include <limits>

#include "batch/output_prediction.h"
#include "batch/progress_bridge.h"
#include "batch/winner_description.h"
#include "history/history_recorder.h"
#include "output/output_settings.h"
#include "platform/desktop/desktop_services.h"
#include "platform/files/own_writes.h"
#include "platform/format/text_format.h"
#include "platform/logging/log.h"
#include "platform/preferences/preferences_store.h"
#include "seams/engine_api.h"
#include "seams/prompter.h"
#include "seams/workspace.h"

namespace zendrel::app {

struct MainViewModel::ThreadCount {
  std::mutex lock;
  std::condition_variable changed;
  int running = 0;
};

namespace {

constexpr int kCountUpMilliseconds = 450;
const QString kDefaultProfileKey = QStringLiteral("zr.pref.general.defaultProfile");
const QString kThreadBudgetKey = QStringLiteral("zr.pref.adv.threadBudget");

QString folderOf(const QString& path) { return QFileInfo(path).absolutePath(); }

// The format text the savings history shows for a row.
QString historyFormat(UIFormat format) {
  const QString label = uiFormatLabel(format).toLower();
  return label == QLatin1String("img") ? QStringLiteral("other") : label;
}

}  // namespace

MainViewModel::MainViewModel(const MainViewModelServices& services, QObject* parent)
    : QObject(parent),
      m_services(services),
      m_launch(std::make_unique<DirectLaunch>(*this)),
      m_items(new FileItemListModel(this)),
      m_percentAnimation(new QVariantAnimation(this)),
      m_threads(std::make_shared<ThreadCount>()) {
  const auto rowsChanged = [this] { emit totalsChanged(); };
  connect(m_items, &QAbstractItemModel::dataChanged, this, rowsChanged);
  connect(m_items, &QAbstractItemModel::rowsInserted, this, rowsChanged);
  connect(m_items, &QAbstractItemModel::rowsRemoved, this, rowsChanged);
  connect(m_items, &QAbstractItemModel::modelReset, this, rowsChanged);

  m_percentAnimation->setDuration(kCountUpMilliseconds);
  m_percentAnimation->setEasingCurve(QEasingCurve::OutCubic);
  connect(m_percentAnimation, &QVariantAnimation::valueChanged, this,
          [this](const QVariant& value) { setDisplayedPercentValue(static_cast<int>(std::lround(value.toDouble()))); });

  m_profiles = VellProfile::presets(m_services.engine);
  reloadProfiles();
  applyDefaultsFromPreferences();
  // The window follows every later change of the shared destination.
  if (m_services.outputSettings != nullptr) {
    connect(m_services.outputSettings, &OutputSettings::destinationChanged, this,
            [this] { setOutputChoice(m_services.outputSettings->destination()); });
  }
}

namespace {

// Stand-ins for a model made without services: nothing stored, nothing registered. Never destroyed, so batch
// threads of such a model may still use them at exit.
MainViewModelServices standInServices(EngineApi& engine, Prompter& prompter, Pickers& pickers, Workspace& workspace) {
  static auto* preferences = new PreferencesStore(QString());
  static auto* jobs = new RunningJobs();
  static auto* ownWrites = new OwnWrites();
  return MainViewModelServices{engine, prompter, pickers, workspace, *preferences, *jobs, *ownWrites, nullptr};
}

}  // namespace

MainViewModel::MainViewModel(EngineApi& engine, Prompter& prompter, Pickers& pickers, Workspace& workspace,
                             QObject* parent)
    : MainViewModel(standInServices(engine, prompter, pickers, workspace), parent) {
  m_joinThreadsOnDestruction = true;
}

MainViewModel::~MainViewModel() {
  if (!m_joinThreadsOnDestruction) return;
  std::unique_lock lock(m_threads->lock);
  m_threads->changed.wait(lock, [this] { return m_threads->running == 0; });
}

// ---- Published state ----

void MainViewModel::setSelection(const QStringList& ids) {
  QStringList unique;
  for (const QString& id : ids)
    if (!unique.contains(id)) unique << id;
  if (unique == m_selection) return;
  m_selection = unique;
  emit selectionChanged();
}

QVariantList MainViewModel::profiles() const { return profileListForQml(m_profiles); }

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

void MainViewModel::setOutputChoice(OutputChoice choice) {
  if (choice == m_output) return;
  m_output = choice;
  emit outputChanged();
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

void MainViewModel::setOutputNotice(const QString& notice) {
  if (notice == m_outputNotice) return;
  m_outputNotice = notice;
  emit outputNoticeChanged();
}

void MainViewModel::setDisplayedPercentValue(int value) {
  if (value == m_displayedPercent) return;
  m_displayedPercent = value;
  emit displayedPercentChanged();
}

void MainViewModel::resetDisplayedPercent() {
  m_percentAnimation->stop();
  setDisplayedPercentValue(0);
}

// ---- Totals ----

int MainViewModel::doneCount() const {
  int count = 0;
  for (const FileItem& item : rows())
    if (item.status == FileStatus::Done || item.status == FileStatus::Skipped || item.status == FileStatus::Error)
      ++count;
  return count;
}

quint64 MainViewModel::totalBytesBefore() const {
  quint64 sum = 0;
  for (const FileItem& item : rows())
    if (item.status == FileStatus::Done) sum += item.bytesBefore;
  return sum;
}

quint64 MainViewModel::totalBytesAfter() const {
  quint64 sum = 0;
  for (const FileItem& item : rows())
    if (item.status == FileStatus::Done) sum += item.bytesAfter;
  return sum;
}

int MainViewModel::totalPercent() const {
  const quint64 before = totalBytesBefore();
  const quint64 after = totalBytesAfter();
  return roundedPercent(after < before ? before - after : 0, before);
}

int MainViewModel::totalGrownPercent() const { return grownPercent(totalBytesBefore(), totalBytesAfter()); }

QSet<QString> MainViewModel::revealFolders() const {
  QSet<QString> folders;
  for (const FileItem& item : rows()) {
    if (item.outputPath)
      folders.insert(folderOf(*item.outputPath));
    else if (item.status == FileStatus::Done)
      folders.insert(folderOf(item.path()));
  }
  return folders;
}

void MainViewModel::countUpTotal() {
  const int target = totalPercent();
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

std::optional<FileItem> MainViewModel::row(const QUuid& id) const {
  const int at = m_items->indexOf(id);
  if (at < 0) return std::nullopt;
  return rows().at(at);
}

void MainViewModel::replaceRows(QList<FileItem> rows) { m_items->replaceAll(std::move(rows)); }

void MainViewModel::appendRow(const FileItem& row) { m_items->append(row); }

void MainViewModel::updateRow(const FileItem& row) { m_items->update(m_items->indexOf(row.id), row); }

QList<FileItem> MainViewModel::itemsFor(const QSet<QUuid>& ids) const {
  QList<FileItem> found;
  for (const FileItem& item : rows())
    if (ids.contains(item.id)) found << item;
  return found;
}

QSet<QUuid> MainViewModel::parseIds(const QStringList& ids) {
  QSet<QUuid> parsed;
  for (const QString& text : ids) {
    const QUuid id(text);
    if (!id.isNull()) parsed.insert(id);
  }
  return parsed;
}

int MainViewModel::rowForPath(const QString& path) const {
  int any = -1;
  for (int i = 0; i < rows().size(); ++i) {
    const FileItem& item = rows().at(i);
    if (item.path() != path) continue;
    if (item.isOpen()) return i;
    if (any < 0) any = i;
  }
  return any;
}

// ---- Profiles ----

void MainViewModel::reloadProfiles() {
  const QString selected = m_profiles.isEmpty() ? QString() : selectedProfileName();
  m_profiles = buildProfileList(m_services.engine);
  m_selectedProfile = std::max(0, indexOfProfileNamed(m_profiles, selected));
  emit profilesChanged();
  emit selectedProfileChanged();
}

QVariantList MainViewModel::recompressProfiles() const { return profileListForQml(buildProfileList(m_services.engine)); }

void MainViewModel::applyDefaultsFromPreferences() {
  if (const std::optional<QString> name = m_services.preferences.stringValue(kDefaultProfileKey)) {
    const int index = indexOfProfileNamed(m_profiles, *name);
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

std::optional<quint32> MainViewModel::threadBudget() const {
  const qint64 stored = m_services.preferences.intValue(kThreadBudgetKey).value_or(0);
  if (stored < 1) return std::nullopt;
  // A budget beyond 32 bits cannot mean more threads than the largest 32-bit count.
  return static_cast<quint32>(std::min<qint64>(stored, std::numeric_limits<quint32>::max()));
}

// ---- Commands for QML ----

void MainViewModel::append(const QList<QUrl>& urls) {
  QList<QUrl> files;
  for (const QUrl& url : urls)
    if (url.isLocalFile()) files << url;
  if (!files.isEmpty()) m_launch->append(files);
}

void MainViewModel::openPanel() { m_launch->openPanel(); }

void MainViewModel::ingestFromService(const QList<QUrl>& urls, bool overwriteInPlace) {
  QList<QUrl> files;
  for (const QUrl& url : urls)
    if (url.isLocalFile()) files << url;
  m_launch->ingestFromService(files, overwriteInPlace);
}

void MainViewModel::convertTo(int format) {
  if (format < static_cast<int>(zendrel::Format::jpeg) || format > static_cast<int>(zendrel::Format::svg)) return;
  convert(static_cast<zendrel::Format>(format));
}

void MainViewModel::recompress(const QString& rowId, const QString& profileName) {
  const QUuid id(rowId);
  if (id.isNull()) return;
  const QList<VellProfile> listed = buildProfileList(m_services.engine);
  const int index = indexOfProfileNamed(listed, profileName);
  if (index >= 0) recompress(id, listed.at(index).core);
}

void MainViewModel::recompressRows(const QStringList& rowIds, const QString& profileName) {
  if (m_isRunning) return;
  advanceBatchGeneration();
  for (const QString& id : rowIds) recompress(id, profileName);
}

void MainViewModel::removeItems(const QStringList& ids) { removeItems(parseIds(ids)); }

void MainViewModel::revealSelected(const QStringList& ids) { revealSelected(parseIds(ids)); }

void MainViewModel::cancelRow(const QString& rowId) {
  if (const std::optional<FileItem> listed = row(QUuid(rowId))) cancelRow(*listed);
}

// ---- Batch commands ----

void MainViewModel::setLaunchChain(std::unique_ptr<LaunchChain> chain) {
  if (chain) m_launch = std::move(chain);
}

void MainViewModel::startJob() {
  m_records.convertExtension.reset();
  const ResolvedOutput resolved = m_launch->resolveBatchOutput();
  const int collisions = m_launch->existingOutputs(rows(), resolved, std::nullopt, {});
  const zendrel::OutputMode mode = resolved.outputMode();
  const CollisionKind kind = resolved.choice == OutputChoice::Folder ? CollisionKind::Folder : CollisionKind::Suffix;
  QPointer<MainViewModel> self(this);
  m_launch->settleCollisions(collisions, kind, [self, mode](std::optional<zendrel::CollisionPolicy> policy) {
    if (!self) return;
    if (!policy) {
      self->resetToEmpty();
      return;
    }
    self->m_launch->launch(self->rows(), mode, *policy, true, std::nullopt, true);
  });
}

void MainViewModel::convert(zendrel::Format target) {
  if (rows().isEmpty()) return;
  const ResolvedOutput resolved = m_launch->resolveBatchOutput();
  const std::optional<QString> convertFolder =
      resolved.choice == OutputChoice::Folder ? resolved.folder : std::nullopt;
  const ResolvedOutput conversion{resolved.choice, convertFolder};
  const int collisions = m_launch->existingOutputs(rows(), conversion, target, {});
  QPointer<MainViewModel> self(this);
  m_launch->settleCollisions(
      collisions, CollisionKind::Conversion,
      [self, target, convertFolder, collisions](std::optional<zendrel::CollisionPolicy> policy) {
        if (!self) return;
        if (!policy) {
          self->m_launch->endFolderAccess();
          return;
        }
        self->advanceBatchGeneration();
        self->m_records.convertExtension = formatFileExtension(target);
        self->m_records.convertFolder = convertFolder;
        for (int i = 0; i < self->rows().size(); ++i) {
          FileItem item = self->rows().at(i);
          item.reset();
          self->m_items->update(i, item);
        }
        self->setView(AppView::Results);
        self->setAllDone(false);
        self->resetDisplayedPercent();
        const zendrel::CollisionPolicy effective = collisions == 0 ? zendrel::CollisionPolicy::overwrite : *policy;
        self->m_launch->launch(self->rows(), zendrel::OutputMode::convertTo(target), effective, true, std::nullopt,
                               false);
      });
}

void MainViewModel::recompress(const QUuid& rowId, const zendrel::Profile& profile) {
  const std::optional<FileItem> listed = row(rowId);
  if (!listed) return;
  m_records.convertExtension.reset();
  const ResolvedOutput resolved = m_launch->resolveBatchOutput();
  const int collisions = m_launch->existingOutputs({*listed}, resolved, std::nullopt, {});
  const CollisionKind kind = resolved.choice == OutputChoice::Folder ? CollisionKind::Folder : CollisionKind::Suffix;
  const zendrel::OutputMode mode = resolved.outputMode();
  QPointer<MainViewModel> self(this);
  m_launch->settleCollisions(collisions, kind,
                             [self, rowId, profile, mode](std::optional<zendrel::CollisionPolicy> policy) {
                               if (!self || !policy) return;
                               std::optional<FileItem> again = self->row(rowId);
                               if (!again) return;
                               again->reset();
                               again->recompressProfileName = QString::fromStdString(profile.name);
                               self->updateRow(*again);
                               self->m_launch->launch({*self->row(rowId)}, mode, *policy, false, profile, false);
                             });
}

void MainViewModel::resetToEmpty() {
  replaceRows({});
  setSelection({});
  setView(AppView::Empty);
  setRunning(false);
  setAllDone(false);
  resetDisplayedPercent();
  m_launch->endFolderAccess();
}

// ---- Cancellation and row commands ----

void MainViewModel::cancel() {
  if (!m_isRunning) return;
  m_jobHandles.cancel(m_batchGeneration);
  advanceBatchGeneration();
  for (int i = 0; i < rows().size(); ++i) {
    FileItem item = rows().at(i);
    if (!item.isOpen()) continue;
    item.status = FileStatus::Cancelled;
    m_items->update(i, item);
  }
  setRunning(false);
  flushHistory();
  restoreOutputAfterBatch();
}

void MainViewModel::cancelRow(const FileItem& listed) {
  for (int i = 0; i < rows().size(); ++i) {
    if (!(rows().at(i) == listed)) continue;
    if (listed.isOpen()) {
      FileItem item = listed;
      item.status = FileStatus::Cancelled;
      m_items->update(i, item);
      checkCompletion();
    }
    return;
  }
}

void MainViewModel::clear() {
  if (m_isRunning) return;
  m_jobHandles.cancel(m_batchGeneration);
  advanceBatchGeneration();
  flushHistory();
  replaceRows({});
  setSelection({});
  m_records.ownOutputStamps.clear();
  setView(AppView::Empty);
  setRunning(false);
  setAllDone(false);
  resetDisplayedPercent();
  setOutputNotice(QString());
  restoreOutputAfterBatch();
  m_launch->endFolderAccess();
}

void MainViewModel::removeItems(const QSet<QUuid>& ids) {
  if (ids.isEmpty()) return;
  m_items->removeIf([&ids](const FileItem& item) { return ids.contains(item.id); });
  QStringList kept;
  for (const QString& id : m_selection)
    if (!ids.contains(QUuid(id))) kept << id;
  setSelection(kept);
  if (!rows().isEmpty()) {
    countUpTotal();
    checkCompletion();
    return;
  }
  setSelection({});
  setView(AppView::Empty);
  setRunning(false);
  setAllDone(false);
  resetDisplayedPercent();
}

Alert MainViewModel::revealFailedAlert(const QStringList& paths) {
  Alert alert;
  alert.title = QCoreApplication::translate("Zendrel", "No file manager answered");
  //: After Show in File Manager found nothing to show the files with; %1 is their folders, one per line.
  alert.message = QCoreApplication::translate("Zendrel", "The files are in:\n%1")
                      .arg(DesktopServices::foldersOf(paths).join(u'\n'));
  return alert;
}

void MainViewModel::reveal(const QStringList& paths) {
  if (paths.isEmpty()) return;
  // A reveal that showed nothing says so, and where the files are, instead of doing nothing.
  m_services.workspace.reveal(paths, [self = QPointer<MainViewModel>(this), paths](bool revealed) {
    if (!self || revealed) return;
    self->m_services.prompter.ask(revealFailedAlert(paths), self, [](AlertAnswer) {});
  });
}

void MainViewModel::revealSelected(const QSet<QUuid>& ids) {
  QStringList paths;
  for (const FileItem& item : itemsFor(ids)) paths << item.outputPath.value_or(item.path());
  reveal(paths);
}

void MainViewModel::revealInFinder() {
  if (revealFolders().size() != 1) return;
  QStringList paths;
  for (const FileItem& item : rows()) {
    if (item.outputPath)
      paths << *item.outputPath;
    else if (item.status == FileStatus::Done)
      paths << item.path();
  }
  reveal(paths);
}

// ---- The engine route and the row state machine ----

void MainViewModel::runOnBatchThread(std::function<void()> cancel, std::function<void()> work) {
  RunningJobs::Ticket ticket = m_services.jobs.add(std::move(cancel));
  {
    std::lock_guard lock(m_threads->lock);
    ++m_threads->running;
  }
  std::thread([ticket = std::move(ticket), threads = m_threads, work = std::move(work)]() mutable {
    RunningJobs::Ticket held = std::move(ticket);
    std::function<void()> body = std::move(work);
    body();
    body = nullptr;  // what the work holds goes before the job counts as ended
    {
      std::lock_guard lock(threads->lock);
      --threads->running;
    }
    threads->changed.notify_all();
  }).detach();
}

bool MainViewModel::cancelAndWait(std::chrono::milliseconds bound) {
  m_jobHandles.cancelAll();
  cancel();
  std::unique_lock lock(m_threads->lock);
  return m_threads->changed.wait_for(lock, bound, [this] { return m_threads->running == 0; });
}

void MainViewModel::runOnBatchThread(std::function<void()> work) { runOnBatchThread([] {}, std::move(work)); }

namespace {

// The outputs an engine batch is writing, marked as the program's own from launch until each file's result (or the
// batch's end) arrives. Called on the engine's workers.
class PendingOwnWrites {
 public:
  explicit PendingOwnWrites(OwnWrites& registry) : m_registry(registry) {}

  void begin(const std::string& source, const QString& output) {
    m_registry.begin(output);
    std::lock_guard lock(m_lock);
    m_pending.emplace(source, output);
  }
  void end(const std::string& source) {
    QString output;
    {
      std::lock_guard lock(m_lock);
      const auto it = m_pending.find(source);
      if (it == m_pending.end()) return;
      output = it->second;
      m_pending.erase(it);
    }
    m_registry.end(output);
  }
  void endAll() {
    std::multimap<std::string, QString> rest;
    {
      std::lock_guard lock(m_lock);
      rest.swap(m_pending);
    }
    for (const auto& [source, output] : rest) m_registry.end(output);
  }

 private:
  OwnWrites& m_registry;
  std::mutex m_lock;
  std::multimap<std::string, QString> m_pending;
};

}  // namespace

void MainViewModel::launchCore(const QList<FileItem>& batch, const zendrel::OutputMode& output,
                               zendrel::CollisionPolicy collision, const zendrel::Profile& profile) {
  const int gen = m_batchGeneration;
  auto ownWrites = std::make_shared<PendingOwnWrites>(m_services.ownWrites);
  std::vector<std::string> paths;
  paths.reserve(static_cast<std::size_t>(batch.size()));
  QSet<QString> taken = m_records.reservedOutputs;
  for (const FileItem& item : batch) {
    const std::string source = item.path().toStdString();
    const QString expected = expectedEngineOutput(item, output, collision, taken);
    paths.push_back(source);
    m_records.outputPaths.insert(item.id, expected);
    ownWrites->begin(source, expected);
  }
  const zendrel::Job job(std::move(paths), profile, output, threadBudget(), collision);

  QPointer<MainViewModel> self(this);
  // Each callback hops to the main thread; the model (which may be gone by then: closing its window does not stop
  // the batch) and the generation are looked at there, when the call is delivered, never on the worker.
  const auto deliver = [self, gen](auto step) {
    if (QCoreApplication* app = QCoreApplication::instance())
      QMetaObject::invokeMethod(
          app,
          [self, gen, step = std::move(step)] {
            if (self && self->m_batchGeneration == gen) step(*self);
          },
          Qt::QueuedConnection);
  };
  auto bridge = std::make_shared<ProgressBridge>(
      [deliver](const std::string& path) {
        deliver([path = QString::fromStdString(path)](MainViewModel& model) { model.markStart(path); });
      },
      [deliver, ownWrites](const zendrel::FileResult& result) {
        ownWrites->end(result.path);
        deliver([result](MainViewModel& model) { model.markDone(result); });
      },
      [deliver](const zendrel::BatchSummary&) { deliver([](MainViewModel& model) { model.checkCompletion(); }); });

  const JobHandleRef handle = m_services.engine.makeJobHandle();
  m_jobHandles.adopt(handle, gen);
  EngineApi& engine = m_services.engine;
  runOnBatchThread([handle] { handle->cancel(); },
                   [&engine, job, bridge, handle, ownWrites] {
                     engine.runJob(job, bridge, handle);
                     ownWrites->endAll();
                   });
}

void MainViewModel::markStart(const QString& path) {
  const int at = rowForPath(path);
  if (at < 0) return;
  FileItem item = rows().at(at);
  if (!item.isOpen()) return;
  item.status = FileStatus::Compressing;
  m_items->update(at, item);
}

void MainViewModel::markDone(const zendrel::FileResult& result) {
  const int at = rowForPath(QString::fromStdString(result.path));
  if (at < 0) return;
  FileItem item = rows().at(at);
  if (!item.isOpen()) return;
  item.bytesBefore = result.bytesBefore;
  item.bytesAfter = result.bytesAfter;
  item.winner = QString::fromStdString(result.winner);
  const bool failed = result.error && !result.error->empty();
  if (failed) {
    item.status = FileStatus::Error;
    item.errorMessage = QString::fromStdString(*result.error);
  } else if (item.bytesAfter == 0 ||
             (item.bytesAfter >= item.bytesBefore && !WinnerDescription::isConversion(item.winner))) {
    item.status = FileStatus::Skipped;
  } else {
    item.status = FileStatus::Done;
    item.outputPath = m_records.outputPaths.contains(item.id) ? m_records.outputPaths.value(item.id)
                                                              : resolveOutputPath(item.url);
  }
  m_items->update(at, item);

  if (item.outputPath) {
    if (const std::optional<OutputStamp> stamp = OutputStamp::of(*item.outputPath))
      m_records.ownOutputStamps.insert(*item.outputPath, *stamp);
    else
      m_records.ownOutputStamps.remove(*item.outputPath);
  }
  const bool counted = (item.status == FileStatus::Done || item.status == FileStatus::Skipped) && !failed &&
                       result.winner != "cancelled" && result.bytesBefore > 0;
  if (counted) m_historyTally.add(historyFormat(item.uiFormat), result.bytesBefore, result.bytesAfter);
  countUpTotal();
  checkCompletion();
}

QString MainViewModel::resolveOutputPath(const QUrl& url) const {
  const QFileInfo info(url.toLocalFile());
  const QString folder = info.absolutePath();
  const QString name = info.fileName();
  const QString stem = pathStem(name);
  const QString extension = pathExtension(name);
  if (m_records.convertExtension) return folder + QLatin1Char('/') + stem + QLatin1Char('.') + *m_records.convertExtension;
  if (m_output == OutputChoice::Overwrite || m_output == OutputChoice::Folder) return url.toLocalFile();
  return folder + QLatin1Char('/') + stem + QStringLiteral("-min") +
         (extension.isEmpty() ? QString() : QLatin1Char('.') + extension);
}

void MainViewModel::checkCompletion() {
  if (rows().isEmpty() || m_allDone) return;
  for (const FileItem& item : rows())
    if (item.isOpen()) return;
  setRunning(false);
  setAllDone(true);
  flushHistory();
  countUpTotal();
  restoreOutputAfterBatch();
  m_launch->endFolderAccess();
}

void MainViewModel::restoreOutputAfterBatch() {
  if (!m_records.outputToRestoreAfterBatch) return;
  m_records.outputToRestoreAfterBatch.reset();
  setOutputChoice(storedDestination());
}

void MainViewModel::flushHistory() {
  if (m_historyTally.isEmpty()) return;
  if (m_services.history != nullptr) m_services.history->record(m_historyTally, QDateTime::currentDateTimeUtc());
  m_historyTally = SavingsTally();
}

}  // namespace zendrel::app
