/*
 * Builds a batch model over fakes and real stores, and pumps the Qt event loop until its work has
 * settled. Results reach the model through posted events, so the waits run on the thread that owns
 * the loop and deliver events as they poll. The model gets raw pointers to services the kit owns,
 * which fixes the order of building and teardown.
 */
#include "fakes/batch_kit.h"

#include <QCoreApplication>
#include <QDir>
#include <QThread>

#include "batch/batch_run.h"

namespace zendrel::app::testing {

bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds bound) {
  const auto end = std::chrono::steady_clock::now() + bound;
  // The condition is tested before the clock, so it is evaluated at least once, and a result that
  // arrives with the last events still counts.
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QThread::msleep(1);
  }
  return true;
}

bool waitForQuiet(const RunningJobs& jobs, const MainViewModel* model) {
  const auto quiet = [&jobs, model] { return jobs.count() == 0 && (!model || model->liveBatchCount() == 0); };
  for (int round = 0; round < 10; ++round) {
    if (!waitUntil(quiet)) return false;
    // Delivering events can start new work, so quiet has to hold again after the drain; otherwise
    // another round begins, up to ten.
    drain();
    if (quiet()) return true;
  }
  return false;
}

void drain() {
  (void)waitUntil([] {
    QCoreApplication::sendPostedEvents();
    // A general sendPostedEvents() can leave deleteLater() objects waiting; naming the event type
    // forces their deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return !BatchRun::resultsOnTheirWay();
  });
  // One more pass for what the last deliveries posted themselves.
  QCoreApplication::sendPostedEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

BatchKit::BatchKit(EngineApi& engineApi, const BatchKitOptions& options)
    : engine(engineApi),
      ownWrites(options.clock ? options.clock : OwnWrites::Clock([] { return std::chrono::steady_clock::now(); })) {
  const QDir folder(options.folder);
  workspace.reduceMotionValue = true;
  preferences = std::make_unique<PreferencesStore>(folder.filePath(QStringLiteral("config/preferences.json")));
  bookmarks = std::make_unique<BookmarkStore>(*preferences);
  settings = std::make_unique<OutputSettings>(*preferences, *bookmarks, pickers);
  sourceAccess = std::make_unique<SourceFolderAccess>(*bookmarks, pickers);
  trash = std::make_unique<TrashWriter>(folder.filePath(QStringLiteral("data/Trash")));
  // Must come before makeModel(), which passes history.get() on; without the option the model gets
  // null.
  if (options.history) history = std::make_unique<SavingsHistory>(engine, *preferences, running);
  makeModel();
}

BatchKit::~BatchKit() {
  cancelAndWait();
  drain();
  model.reset();
  // Delivers what the model's end posted while the history it was given still exists.
  drain();
  history.reset();
}

void BatchKit::makeModel() {
  // The old model goes, and its deferred deletions run, before the new one takes the same
  // services.
  model.reset();
  drain();
  model = std::make_unique<MainViewModel>(MainViewModelServices{
      engine, prompter, pickers, workspace, *preferences, running, ownWrites, history.get(), settings.get(),
      sourceAccess.get(), bookmarks.get(), trash.get(), [this] { ++activations; }});
}

bool BatchKit::cancelAndWait() { return running.cancelAllAndWait(zendrel_test::kPatience); }

}  // namespace zendrel::app::testing
