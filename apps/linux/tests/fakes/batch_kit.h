#pragma once
// Test helper: the batch model (MainViewModel) with the services a launch hands it, over the fakes of the dialog
// and desktop seams and stores in a test's own folder, for any engine (the FakeEngine, or the real one through the
// bridge). Also the two waits the batch tests share.
//
// Rules a reader would get wrong:
// - The kit does not own the engine: a fake engine that holds its files back must be released before the kit
//   goes, or the cancelled runs wait for it.
// - Savings history is recorded only with BatchKitOptions::history, and then under $XDG_DATA_HOME: a test that
//   asks for it points XDG_DATA_HOME into its own folder first.
// - Going, the kit cancels every run, waits for their threads and lets the posted events settle before the model
//   goes (a result delivered to a model that is gone would be a use after free).

#include <QString>

#include <chrono>
#include <functional>
#include <memory>

#include "batch/main_view_model.h"
#include "batch/source_folder_access.h"
#include "fakes/fake_seams.h"
#include "history/history_recorder.h"
#include "output/output_settings.h"
#include "platform/bookmarks/bookmark_store.h"
#include "platform/files/own_writes.h"
#include "platform/preferences/preferences_store.h"
#include "platform/trash/trash_writer.h"
#include "seams/running_jobs.h"
#include "test_support/sync_points.h"

namespace zendrel::app::testing {

// Runs the event loop until `done` holds; false when `bound` passed first.
bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds bound = zendrel_test::kPatience);

// Every task of `jobs` is over and every batch of `model` (when there is one) has ended, with what they posted
// delivered (an ending batch may hand the runner its last work: it waits again then). False when that did not come.
bool waitForQuiet(const RunningJobs& jobs, const MainViewModel* model);

// Lets every event already posted be delivered, and the runs that ended go: results reach a run in groups a frame
// apart, so this lasts until no run has results on their way (however many groups a busy machine takes for them).
// It does not wait for work still running: a result posted after it returns is the caller's to wait for.
void drain();

struct BatchKitOptions {
  // The folder the preferences (config/preferences.json) and the trash (data/Trash) live in.
  QString folder;
  bool history = false;
  // The clock of the own-writes registry; none: the steady clock.
  OwnWrites::Clock clock = {};
};

class BatchKit {
 public:
  BatchKit(EngineApi& engine, const BatchKitOptions& options);
  ~BatchKit();
  BatchKit(const BatchKit&) = delete;
  BatchKit& operator=(const BatchKit&) = delete;

  // A new model over the same services (the previous one goes first).
  void makeModel();
  // Cancels every run and waits for it; false when one did not end in time.
  bool cancelAndWait();

  EngineApi& engine;
  FakePrompter prompter;
  FakePickers pickers;
  FakeWorkspace workspace;
  RunningJobs running;
  OwnWrites ownWrites;
  int activations = 0;
  std::unique_ptr<PreferencesStore> preferences;
  std::unique_ptr<BookmarkStore> bookmarks;
  std::unique_ptr<OutputSettings> settings;
  std::unique_ptr<SourceFolderAccess> sourceAccess;
  std::unique_ptr<TrashWriter> trash;
  std::unique_ptr<SavingsHistory> history;
  std::unique_ptr<MainViewModel> model;
};

}  // namespace zendrel::app::testing
