// The application's prediction of an output name against what the real engine writes, for the names where the two
// could part: a trailing dot, a leading dot, several dots, no extension. A prediction that differs from the file
// the engine writes would record the wrong output, count the wrong collision and claim someone else's file.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <mutex>

#include "batch/output_prediction.h"
#include "output/output_choice.h"
#include "seams/bridge_engine.h"

namespace zendrel::app {
namespace {

class LastResult final : public zendrel::ProgressListener {
 public:
  void onFileStart(const std::string&) override {}
  void onFileDone(const zendrel::FileResult& result) override {
    std::lock_guard lock(m_lock);
    m_error = result.error.value_or(std::string());
  }
  void onAllDone(const zendrel::BatchSummary&) override {}
  std::string error() {
    std::lock_guard lock(m_lock);
    return m_error;
  }

 private:
  std::mutex m_lock;
  std::string m_error;
};

// A PNG stored without compression, which the engine always makes smaller.
void writePng(const QString& path) {
  QImage image(24, 16, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgb(x * 9 % 256, y * 13 % 256, 70));
  ASSERT_TRUE(image.save(path, "PNG", 100));
}

QStringList namesIn(const QString& folder) { return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

TEST(OutputNamesAgainstTheEngine, ThePredictionIsTheFileTheEngineWrites) {
  BridgeEngine engine;
  const zendrel::Profile profile = engine.defaultProfile("Lossless");
  const zendrel::OutputMode convertToJpeg = zendrel::OutputMode::convertTo(zendrel::Format::jpeg);
  const struct {
    const char* name;
    bool copyTaken;  // a file of the plain "-min" name is there already (keep-both numbers the copy)
    zendrel::OutputMode mode;
  } cases[] = {
      {"a.", false, keepCopyMode()},
      {"a.", true, keepCopyMode()},
      {".hidden", false, keepCopyMode()},
      {"a.b.c", false, keepCopyMode()},
      {"noext", false, keepCopyMode()},
      {"noext", true, keepCopyMode()},
      {"a..png", false, keepCopyMode()},
      {"plain.png", true, keepCopyMode()},
      {"a.", false, convertToJpeg},
      {".hidden", false, convertToJpeg},
      {"a.b.c", false, convertToJpeg},
      {"a..png", false, convertToJpeg},
      // The extension of each converted format is the engine's.
      {"photo.png", false, zendrel::OutputMode::convertTo(zendrel::Format::tiff)},
      {"photo.png", false, zendrel::OutputMode::convertTo(zendrel::Format::webP)},
      {"photo.png", false, zendrel::OutputMode::convertTo(zendrel::Format::bmp)},
      {"a.", false, zendrel::OutputMode::convertTo(zendrel::Format::gif)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.copyTaken ? " (copy taken)" : "") +
                 (c.mode.kind() == zendrel::OutputMode::Case::convertTo ? " converted" : " copied"));
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString source = dir.filePath(QString::fromLatin1(c.name));
    writePng(source);
    const FileItem row = FileItem::make(FilePath::fromText(source), 0);
    if (c.copyTaken) {
      QFile taken(suffixedCandidate(row)->text());
      ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
      taken.write("someone else's");
    }
    QSet<FilePath> taken;
    const FilePath predicted = expectedEngineOutput(row.source, c.mode, zendrel::CollisionPolicy::keepBoth, taken);
    const QStringList before = namesIn(dir.path());

    auto result = std::make_shared<LastResult>();
    engine.runJob(zendrel::Job({source.toStdString()}, profile, c.mode, 1u, zendrel::CollisionPolicy::keepBoth), result,
                  engine.makeJobHandle());
    ASSERT_EQ(result->error(), "");

    QStringList written = namesIn(dir.path());
    for (const QString& name : before) written.removeOne(name);
    ASSERT_EQ(written.size(), 1) << written.join(u' ').toStdString();
    EXPECT_EQ(dir.filePath(written.front()).toStdString(), predicted.text().toStdString());
  }
}

}  // namespace
}  // namespace zendrel::app
