// Batches through the real engine: a PNG made smaller, a file that is already optimal, a file that vanished; a
// keep-both copy beside an existing "-min" file.

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "batch/main_view_model.h"
#include "batch/service_provider.h"
#include "batch/winner_description.h"
#include "fakes/batch_kit.h"
#include "fakes/fake_seams.h"
#include "history/history_recorder.h"
#include "output/preference_choices.h"
#include "output/preference_keys.h"
#include "platform/files/own_writes.h"
#include "platform/preferences/preferences_store.h"
#include "seams/bridge_engine.h"
#include "test_support/sync_points.h"
#include "transport.h"

namespace zendrel::app {
namespace {

// A gradient written without compression: the lossless optimiser always finds a smaller file.
QImage writeGradientPng(const QString& path) {
  // 96 by 64 keeps each channel within a byte: red reaches 95 * 2 = 190, green 63 * 3 = 189.
  QImage image(96, 64, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x * 2, y * 3, 128));
  QImageWriter writer(path, "png");
  // For PNG, Qt reads the quality as a compression setting: 100 means none, and the pixels are the
  // same at any value.
  writer.setQuality(100);
  EXPECT_TRUE(writer.write(image));
  return image;
}

// The rows keep the order of the list handed to intake, so they are checked by index: 0 the PNG, 1
// the SVG, 2 the file that vanished.
TEST(EngineBatch, RowsEndDoneSkippedAndErrorAgainstTheRealEngine) {
  zendrel::ensureEngineInitialized();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // The engine's profiles and the history stay inside the test's folder.
  qputenv("ZENDREL_CONFIG_DIR", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
  qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("data"))));

  const QString png = dir.filePath(QStringLiteral("photo.png"));
  const QImage image = writeGradientPng(png);

  const QString svg = dir.filePath(QStringLiteral("dot.svg"));
  {
    // The inner scope closes the file, which flushes it to disk before the batch reads it.
    QFile out(svg);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(R"(<svg xmlns="http://www.w3.org/2000/svg" width="1" height="1"/>)");
  }
  const QString gone = dir.filePath(QStringLiteral("gone.png"));
  // A valid image, so the row can only fail because its file is missing.
  ASSERT_TRUE(QFile::copy(png, gone));

  BridgeEngine engine;
  testing::FakePrompter prompter;
  testing::FakePickers pickers;
  testing::FakeWorkspace workspace;
  workspace.reduceMotionValue = true;
  PreferencesStore preferences(dir.filePath(QStringLiteral("preferences.json")));
  RunningJobs jobs;
  OwnWrites ownWrites;
  SavingsHistory history(engine, preferences, jobs);
  // Declared after everything it is given, so it is destroyed first, while those objects still
  // exist.
  MainViewModel model(
      MainViewModelServices{engine, prompter, pickers, workspace, preferences, jobs, ownWrites, &history});

  const ImageFiles files =
      ServiceProvider::expand({FilePath::fromText(png), FilePath::fromText(svg), FilePath::fromText(gone)});
  // Between listing and intake on purpose: the file exists while the list is built and is gone
  // when the batch reads it, so its row ends in an error.
  ASSERT_TRUE(QFile::remove(gone));
  model.intake(files);
  // The batch has ended and recorded what it saved (a history write of its own).
  ASSERT_TRUE(testing::waitForQuiet(jobs, &model));
  ASSERT_TRUE(model.allDone());

  const FileItem smaller = model.rows().at(0);
  EXPECT_EQ(smaller.status, FileStatus::Done);
  EXPECT_LT(smaller.bytesAfter, smaller.bytesBefore);
  // No output preference was stored, so the result is a "-min" copy beside the source.
  const QString output = dir.filePath(QStringLiteral("photo-min.png"));
  EXPECT_EQ(smaller.output, FilePath::fromText(output));
  EXPECT_EQ(static_cast<quint64>(QFileInfo(output).size()), smaller.bytesAfter);
  EXPECT_FALSE(WinnerDescription::describe(smaller.winner).isEmpty());
  // The model remembers the file it wrote, which later keeps that file from counting as a
  // collision.
  EXPECT_TRUE(model.ownOutput(FilePath::fromText(output)).has_value());
  // Lossless: the same pixels.
  EXPECT_EQ(QImage(output).convertToFormat(QImage::Format_RGB32), image);

  const FileItem optimal = model.rows().at(1);
  EXPECT_EQ(optimal.status, FileStatus::Skipped);
  // A skipped row leaves nothing behind: no output path in the row and no copy on disk.
  EXPECT_EQ(optimal.output, std::nullopt);
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("dot-min.svg"))));

  const FileItem failed = model.rows().at(2);
  EXPECT_EQ(failed.status, FileStatus::Error);
  EXPECT_FALSE(failed.errorMessage.value_or(QString()).isEmpty());

  EXPECT_FALSE(model.isRunning());
  // Counts every row that has ended, the skipped and the failed one too.
  EXPECT_EQ(model.doneCount(), 3);
  EXPECT_GT(model.totalPercent(), 0);

  // The finished PNG was recorded in the history (the skipped SVG counts as a file that saved nothing).
  history.waitForWrites();
  const auto overview = history.overview(QDateTime::currentDateTimeUtc(), 1);
  ASSERT_TRUE(overview.has_value());
  // The PNG and the SVG; the row that failed is not recorded.
  EXPECT_EQ(overview->allTime.files, 2u);
  // A skipped file enters with its original size as its size after, here the 62 bytes of the SVG,
  // so it adds to the total without adding a saving.
  EXPECT_EQ(overview->allTime.bytesAfter, smaller.bytesAfter + optimal.bytesBefore);

  // The environment belongs to the whole process, so later tests must not find paths into a folder
  // that is deleted when this test returns.
  qunsetenv("ZENDREL_CONFIG_DIR");
  qunsetenv("XDG_DATA_HOME");
}

TEST(EngineBatch, KeepBothBesideAnExistingCopyRecordsTheNumberedOutput) {
  zendrel::ensureEngineInitialized();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  qputenv("ZENDREL_CONFIG_DIR", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
  qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("data"))));
  const QString png = dir.filePath(QStringLiteral("photo.png"));
  writeGradientPng(png);
  const QString kept = dir.filePath(QStringLiteral("photo-min.png"));
  {
    QFile out(kept);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // Takes the name the batch would choose first. The text is no image, so any overwriting shows
    // in the comparison at the end.
    out.write("the user's own file");
  }

  BridgeEngine engine;
  testing::FakePrompter prompter;
  testing::FakePickers pickers;
  testing::FakeWorkspace workspace;
  workspace.reduceMotionValue = true;
  PreferencesStore preferences(dir.filePath(QStringLiteral("preferences.json")));
  RunningJobs jobs;
  OwnWrites ownWrites;
  // Stored before the batch starts, so the collision is settled without a dialog; the prompter has
  // no answer queued.
  preferences.setString(PrefKey::ifExists, rawValue(CollisionPref::KeepBoth));
  // The history is left out here; this test looks only at the files and the rows.
  MainViewModel model(MainViewModelServices{engine, prompter, pickers, workspace, preferences, jobs, ownWrites});
  model.intake(ServiceProvider::expand({FilePath::fromText(png)}));
  // The batch has ended and recorded what it saved (a history write of its own).
  ASSERT_TRUE(testing::waitForQuiet(jobs, &model));
  ASSERT_TRUE(model.allDone());

  // The number goes straight after "-min": photo-min.png is taken, so the copy becomes
  // photo-min1.png.
  const QString numbered = dir.filePath(QStringLiteral("photo-min1.png"));
  EXPECT_EQ(model.rows().at(0).status, FileStatus::Done);
  EXPECT_EQ(model.rows().at(0).output, FilePath::fromText(numbered));
  EXPECT_EQ(static_cast<quint64>(QFileInfo(numbered).size()), model.rows().at(0).bytesAfter);
  EXPECT_TRUE(model.ownOutput(FilePath::fromText(numbered)).has_value());
  // Only what the batch wrote is its own. The user's file must not be listed, or a later batch
  // would no longer count it as a collision.
  EXPECT_FALSE(model.ownOutput(FilePath::fromText(kept)).has_value());
  QFile original(kept);
  ASSERT_TRUE(original.open(QIODevice::ReadOnly));
  EXPECT_EQ(original.readAll(), QByteArray("the user's own file"));

  qunsetenv("ZENDREL_CONFIG_DIR");
  qunsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace zendrel::app
