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
#include "fakes/fake_engine.h"
#include "fakes/fake_seams.h"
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

inline bool waitUntil(const std::function<bool()>& done,
                      std::chrono::milliseconds bound = std::chrono::milliseconds(10000)) {
  const auto end = std::chrono::steady_clock::now() + bound;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QThread::msleep(1);
  }
  return true;
}

// Lets every event already posted be delivered, and the runs that ended go. Results reach a run in groups a frame
// apart, so this lasts a few frames.
inline void drain() {
  const auto end = std::chrono::steady_clock::now() + 3 * GroupedDelivery::kFrame;
  for (int i = 0; i < 20 || std::chrono::steady_clock::now() < end; ++i) {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (i >= 20) QThread::msleep(1);
  }
}

class BatchFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_dir.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("data"))));
    workspace.reduceMotionValue = true;
    preferences = std::make_unique<PreferencesStore>(m_dir.filePath(QStringLiteral("config/preferences.json")));
    bookmarks = std::make_unique<BookmarkStore>(*preferences);
    settings = std::make_unique<OutputSettings>(*preferences, *bookmarks, pickers);
    sourceAccess = std::make_unique<SourceFolderAccess>(*bookmarks, pickers);
    trash = std::make_unique<TrashWriter>(m_dir.filePath(QStringLiteral("data/Trash")));
    history = std::make_unique<SavingsHistory>(engine, *preferences, running);
    makeModel();
  }

  void TearDown() override {
    engine.release();
    EXPECT_TRUE(running.cancelAllAndWait(std::chrono::seconds(10)));
    drain();
    model.reset();
    drain();
    history.reset();
    qunsetenv("XDG_DATA_HOME");
  }

  void makeModel() {
    model.reset();
    drain();
    model = std::make_unique<MainViewModel>(MainViewModelServices{
        engine, prompter, pickers, workspace, *preferences, running, ownWrites, history.get(), settings.get(),
        sourceAccess.get(), bookmarks.get(), trash.get(), [this] { ++activations; }});
  }

  QString path(const QString& name) const { return m_dir.filePath(QStringLiteral("files/") + name); }
  QUrl file(const QString& name, int size = 1000) const {
    QDir().mkpath(QFileInfo(path(name)).dir().path());
    QFile out(path(name));
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(QByteArray(size, 'x'));
    return QUrl::fromLocalFile(path(name));
  }
  QString trashFiles() const { return trash->homeTrash() + QStringLiteral("/files"); }
  QStringList trashed() const { return QDir(trashFiles()).entryList(QDir::Files | QDir::Hidden); }

  // A drop whose files were already expanded (the expansion's own road is tested apart).
  void drop(const QList<QUrl>& urls) { model->intake(ServiceProvider::expand(urls)); }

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
  // The window's batch ended and every task of it is over (the runs have recorded what they wrote).
  bool waitForEnd() {
    return waitUntil([this] { return model->allDone() && !model->isRunning(); }) && waitForQuiet();
  }
  // Every task is over and every run has ended (an ending run may hand the runner its last work: wait again).
  bool waitForQuiet() {
    for (int round = 0; round < 10; ++round) {
      if (!waitUntil([this] { return running.count() == 0; })) return false;
      drain();
      if (running.count() == 0) return true;
    }
    return false;
  }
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
  FakePrompter prompter;
  FakePickers pickers;
  FakeWorkspace workspace;
  RunningJobs running;
  ManualClock clock;
  OwnWrites ownWrites{[this] { return clock.now; }};
  int activations = 0;
  std::unique_ptr<PreferencesStore> preferences;
  std::unique_ptr<BookmarkStore> bookmarks;
  std::unique_ptr<OutputSettings> settings;
  std::unique_ptr<SourceFolderAccess> sourceAccess;
  std::unique_ptr<TrashWriter> trash;
  std::unique_ptr<SavingsHistory> history;
  std::unique_ptr<MainViewModel> model;

 private:
  QTemporaryDir m_dir;
};

}  // namespace zendrel::app::testing
