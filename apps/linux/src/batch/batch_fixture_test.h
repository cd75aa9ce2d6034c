#pragma once
// The main window's model as the program builds it (batch runs, the output settings, the Trash, the history), over
// the fakes of the seams and a private folder: the Trash, the preferences and the history live inside the test's
// own temporary folder.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>

#include "batch/main_view_model.h"
#include "batch/service_provider.h"
#include "batch/source_folder_access.h"
#include "fakes/batch_kit.h"
#include "fakes/fake_engine.h"
#include "fakes/fake_seams.h"
#include "fakes/scoped_env.h"
#include "history/history_recorder.h"
#include "output/output_settings.h"
#include "platform/bookmarks/bookmark_store.h"
#include "platform/files/file_names.h"
#include "platform/files/own_writes.h"
#include "platform/preferences/preferences_store.h"
#include "platform/trash/trash_writer.h"
#include "seams/grouped_delivery.h"
#include "seams/running_jobs.h"

namespace zendrel::app::testing {

class BatchFixture : public ::testing::Test {
 protected:
  void TearDown() override {
    engine.release();
    EXPECT_TRUE(kit.cancelAndWait());
  }

  void makeModel() { kit.makeModel(); }

  QString path(const QString& name) const { return m_dir.filePath(QStringLiteral("files/") + name); }
  FilePath file(const QString& name, int size = 1000) const {
    QDir().mkpath(QFileInfo(path(name)).dir().path());
    QFile out(path(name));
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QByteArray(size, 'x'));
    return FilePath::fromText(path(name));
  }
  QString trashFiles() const { return trash->homeTrash() + QStringLiteral("/files"); }
  QStringList trashed() const { return QDir(trashFiles()).entryList(QDir::Files | QDir::Hidden); }

  // A drop whose files were already expanded (the expansion's own road is tested apart).
  void drop(const QList<FilePath>& paths) { model->intake(ServiceProvider::expand(paths)); }

  // The engine writes its "-min" copies, folder outputs and in-place results, half the size of the source.
  void engineWritesOutputs() {
    engine.jobScript = [](const zendrel::Job& job, const std::string& source) {
      const QString input = QString::fromStdString(source);
      const QFileInfo info(input);
      const auto size = static_cast<std::uint64_t>(info.size());
      QString written;
      using Case = zendrel::OutputMode::Case;
      if (job.output.kind() == Case::copyWithSuffix)
        written = info.dir().filePath(suffixedName(info.fileName(), QString::fromStdString(job.output.text())));
      else if (job.output.kind() == Case::intoFolder)
        written = QDir(QString::fromStdString(job.output.text())).filePath(info.fileName());
      else if (job.output.kind() == Case::inPlace)
        written = input;
      else if (job.output.kind() == Case::convertTo)
        written = info.dir().filePath(pathStem(info.fileName()) + QLatin1Char('.') +
                                      formatFileExtension(job.output.target()));
      if (!written.isEmpty()) {
        QFile out(written);
        if (out.open(QIODevice::WriteOnly)) out.write(QByteArray(static_cast<int>(size / 2), 'm'));
      }
      return zendrel::FileResult(source, size, size / 2, "pngopt", std::nullopt);
    };
  }

  std::vector<zendrel::Job> jobs() {
    std::lock_guard lock(engine.mutex());
    return engine.jobs;
  }
  bool waitForJobs(std::size_t count) {
    return waitUntil([this, count] {
      std::lock_guard lock(engine.mutex());
      return engine.jobs.size() >= count && engine.runningJobs == 0;
    });
  }
  // The window's batch ended and every task of it is over (the runs have recorded what they wrote). A command's
  // first steps run off the UI thread (its collisions are counted there), so the window may still show the batch
  // before as done: every task ends first.
  bool waitForEnd() {
    return waitForQuiet() && waitUntil([this] { return model->allDone() && !model->isRunning(); });
  }
  // The window's batch runs: its rows have gone to their routes (or their Trash copies are being made).
  bool waitForRunning() {
    return waitUntil([this] { return model->isRunning(); });
  }
  // Every task is over and every run has ended (an ending run may hand the runner its last work: wait again).
  bool waitForQuiet() { return testing::waitForQuiet(running, model.get()); }
  std::vector<zendrel::HistoryEntry> recorded() {
    history->waitForWrites();
    std::lock_guard lock(engine.mutex());
    return engine.history;
  }
  static QStringList jobPaths(const zendrel::Job& job) {
    QStringList out;
    for (const std::string& p : job.paths) out << QFileInfo(QString::fromStdString(p)).fileName();
    return out;
  }
  QList<FileStatus> statuses() const {
    QList<FileStatus> out;
    for (const FileItem& row : model->rows()) out << row.status;
    return out;
  }
  FileStatus statusOf(int row) const { return model->rows().at(row).status; }

  struct ManualClock {
    std::chrono::steady_clock::time_point now{std::chrono::steady_clock::time_point{} + std::chrono::hours(1)};
  };

  FakeEngine engine;
  ManualClock clock;

 private:
  QTemporaryDir m_dir;
  ScopedEnv m_dataHome{"XDG_DATA_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("data")))};

 protected:
  BatchKit kit{engine, BatchKitOptions{m_dir.path(), /*history=*/true, [this] { return clock.now; }}};
  // The kit's parts under the names the tests use.
  FakePrompter& prompter = kit.prompter;
  FakePickers& pickers = kit.pickers;
  FakeWorkspace& workspace = kit.workspace;
  RunningJobs& running = kit.running;
  OwnWrites& ownWrites = kit.ownWrites;
  int& activations = kit.activations;
  std::unique_ptr<PreferencesStore>& preferences = kit.preferences;
  std::unique_ptr<BookmarkStore>& bookmarks = kit.bookmarks;
  std::unique_ptr<OutputSettings>& settings = kit.settings;
  std::unique_ptr<SourceFolderAccess>& sourceAccess = kit.sourceAccess;
  std::unique_ptr<TrashWriter>& trash = kit.trash;
  std::unique_ptr<SavingsHistory>& history = kit.history;
  std::unique_ptr<MainViewModel>& model = kit.model;
};

}  // namespace zendrel::app::testing
