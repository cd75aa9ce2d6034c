#include "batch/platform_route.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <functional>

#include "batch/main_view_model.h"
#include "batch/main_view_model_launch.h"
#include "batch/output_prediction.h"
#include "batch/trash_backup.h"
#include "engine.h"
#include "fakes/fake_engine.h"
#include "fakes/fake_seams.h"
#include "seams/running_jobs.h"
#include "platform/files/own_writes.h"
#include "platform/imagecodec/codec_fixtures_test.h"
#include "platform/preferences/preferences_store.h"
#include "platform/trash/trash_writer.h"

namespace zendrel::app {
namespace {

namespace fixtures = zendrel::app::testing;
using zendrel::Format;
using zendrel::OutputMode;
using Kind = PlatformRouteChoice::Kind;

constexpr double kHeicQuality = 0.9;
constexpr double kJpegQuality = 0.85;

bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds bound = std::chrono::seconds(30)) {
  const auto end = std::chrono::steady_clock::now() + bound;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QThread::msleep(1);
  }
  return true;
}

TEST(PlatformRouteChoiceTest, InputAndTargetPickTheRoute) {
  struct Case {
    bool platformInput;
    std::optional<Format> target;
    PlatformRouteChoice expected;
  };
  const Case cases[] = {
      {false, Format::heic, {Kind::codec, Format::heic}},  // any input converted to HEIC
      {true, Format::heic, {Kind::codec, Format::heic}},
      {true, std::nullopt, {Kind::codec, Format::heic}},
      {true, Format::webP, {Kind::bridge, Format::webP}},
      {true, Format::avif, {Kind::bridge, Format::avif}},
      {true, Format::jxl, {Kind::bridge, Format::jxl}},
      {true, Format::jpeg, {Kind::codec, Format::jpeg}},
      {true, Format::gif, {Kind::codec, Format::gif}},  // fails at encoding, with the route's text
      {false, Format::png, {Kind::core, Format::unknown}},
      {false, std::nullopt, {Kind::core, Format::unknown}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.platformInput << " " << (c.target ? int(*c.target) : -1));
    EXPECT_EQ(PlatformCodecRoute::routeFor(c.platformInput, c.target), c.expected);
  }
}

TEST(PlatformRouteWinnerTest, ToolSourceArrowAndQuality) {
  EXPECT_EQ(PlatformCodecRoute::winner("/p/a.heic", Format::heic, false, 0.9), QStringLiteral("ImageIO:heic:q90"));
  EXPECT_EQ(PlatformCodecRoute::winner("/p/a.HEIC", Format::jpeg, false, 0.85),
            QString::fromUtf8("ImageIO:heic\u2192jpg:q85"));
  EXPECT_EQ(PlatformCodecRoute::winner("/p/a.heif", Format::png, false, std::nullopt),
            QString::fromUtf8("ImageIO:heif\u2192png"));
  EXPECT_EQ(PlatformCodecRoute::winner("/p/a.dng", Format::heic, true, 0.9),
            QString::fromUtf8("CoreImage:raw\u2192heic:q90"));
  EXPECT_EQ(PlatformCodecRoute::winner("/p/a.heic", Format::heic, false, 0.845), QStringLiteral("ImageIO:heic:q85"));
  for (const Format format : {Format::webP, Format::gif, Format::avif, Format::jxl, Format::bmp, Format::unknown})
    EXPECT_FALSE(PlatformCodecRoute::encodingFor(format)) << int(format);
}

class PlatformRouteTest : public ::testing::Test {
 protected:
  QString path(const QString& name) const { return m_dir.filePath(name); }
  QString touch(const QString& name, const QByteArray& content = "x") {
    EXPECT_TRUE(fixtures::writeBytes(path(name), content));
    return path(name);
  }
  FileItem rowFor(const QString& file) const { return FileItem::make(QUrl::fromLocalFile(file)); }

  QTemporaryDir m_dir;
};

TEST_F(PlatformRouteTest, OutputNamesOfTheRoute) {
  ASSERT_TRUE(QDir(m_dir.path()).mkdir("out"));
  const QString out = path("out");
  touch("name.heic");
  touch("name-min.heic");
  touch("k.heif");
  touch("IMG.HEIC");
  touch("out/IMG.HEIC");
  touch("photo.heic");
  touch("photo.png");
  const auto keepBoth = zendrel::CollisionPolicy::keepBoth;
  const auto overwrite = zendrel::CollisionPolicy::overwrite;
  struct Case {
    const char* name;
    QString source;
    Format format;
    OutputMode mode;
    zendrel::CollisionPolicy collision;
    QString expected;
  };
  const Case cases[] = {
      {"HEIC copy", path("photo.heic"), Format::heic, OutputMode::copyWithSuffix("-min"), overwrite,
       path("photo-min.heic")},
      {"HEIC copy, any suffix text", path("photo.heic"), Format::heic, OutputMode::copyWithSuffix("-small"),
       overwrite, path("photo-min.heic")},
      {"HEIF copy is the .heic beside it", path("k.heif"), Format::heic, OutputMode::copyWithSuffix("-min"),
       overwrite, path("k.heic")},
      {"keep both numbers a taken copy", path("name.heic"), Format::heic, OutputMode::copyWithSuffix("-min"),
       keepBoth, path("name-min1.heic")},
      {"HEIC in place", path("photo.heic"), Format::heic, OutputMode::inPlace(), keepBoth, path("photo.heic")},
      {"HEIF in place", path("k.heif"), Format::heic, OutputMode::inPlace(), overwrite, path("k.heic")},
      {"into its own folder: a -min copy, never numbered", path("name.heic"), Format::heic,
       OutputMode::intoFolder(m_dir.path().toStdString()), keepBoth, path("name-min.heic")},
      {"into a folder keeps the name's case", path("IMG.HEIC"), Format::heic,
       OutputMode::intoFolder(out.toStdString()), overwrite, out + "/IMG.HEIC"},
      {"into a folder, keep both", path("IMG.HEIC"), Format::heic, OutputMode::intoFolder(out.toStdString()),
       keepBoth, out + "/IMG1.HEIC"},
      {"HEIF into a folder", path("k.heif"), Format::heic, OutputMode::intoFolder(out.toStdString()), overwrite,
       out + "/k.heic"},
      {"conversion beside the source", path("photo.heic"), Format::png, OutputMode::convertTo(Format::png),
       overwrite, path("photo.png")},
      {"conversion, keep both", path("photo.heic"), Format::png, OutputMode::convertTo(Format::png), keepBoth,
       path("photo1.png")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QSet<QString> reserved;
    EXPECT_EQ(PlatformCodecRoute::outputPath(rowFor(c.source), c.format, c.mode, std::nullopt, c.collision, reserved),
              c.expected);
  }

  // A name handed out in this batch is taken for the next row.
  QSet<QString> reserved;
  const FileItem row = rowFor(path("name.heic"));
  const auto copy = OutputMode::copyWithSuffix("-min");
  EXPECT_EQ(PlatformCodecRoute::outputPath(row, Format::heic, copy, std::nullopt, keepBoth, reserved),
            path("name-min1.heic"));
  EXPECT_EQ(PlatformCodecRoute::outputPath(row, Format::heic, copy, std::nullopt, keepBoth, reserved),
            path("name-min2.heic"));
  // A conversion folder, when set, takes the output.
  EXPECT_EQ(PlatformCodecRoute::outputPath(rowFor(path("photo.heic")), Format::jpeg,
                                           OutputMode::convertTo(Format::jpeg), out, overwrite, reserved),
            out + "/photo.jpg");
}

// The collision count predicts platform rows with the batch model's predictions: they must name what the route
// writes, or an output the route replaces goes uncounted and without a backup.
TEST_F(PlatformRouteTest, PredictionsNameWhatTheRouteWrites) {
  ASSERT_TRUE(QDir(m_dir.path()).mkdir("out"));
  const QString out = path("out");
  for (const QString& name : {QStringLiteral("a.heic"), QStringLiteral("B.HEIF"), QStringLiteral("c.HEIC")}) {
    SCOPED_TRACE(name.toStdString());
    const FileItem row = rowFor(touch(name));
    ASSERT_NE(platformInput(row.url), PlatformInput::None);
    EXPECT_EQ(PlatformCodecRoute::outputCandidate(row, Format::heic, OutputMode::copyWithSuffix("-min"), {}).path,
              suffixedCandidate(row));
    EXPECT_EQ(PlatformCodecRoute::outputCandidate(row, Format::heic, OutputMode::intoFolder(out.toStdString()), {})
                  .path,
              folderCandidate(row, out));
    for (const Format target : {Format::heic, Format::png, Format::jpeg, Format::webP}) {
      EXPECT_EQ(PlatformCodecRoute::outputCandidate(row, target, OutputMode::convertTo(target), out).path,
                conversionCandidate(row, target, out));
    }
  }
  ASSERT_TRUE(fixtures::writeDng(path("shot.dng"), 32, 24));
  const FileItem raw = rowFor(path("shot.dng"));
  EXPECT_EQ(PlatformCodecRoute::outputCandidate(raw, Format::heic, OutputMode::copyWithSuffix("-min"), {}).path,
            suffixedCandidate(raw));

  // Under "overwrite" the Trash backup must find every existing file the route replaces, in every mode.
  const FileItem heif = rowFor(path("B.HEIF"));
  const FileItem heic = rowFor(path("a.heic"));
  const OutputMode modes[] = {OutputMode::inPlace(), OutputMode::copyWithSuffix("-min"),
                              OutputMode::intoFolder(out.toStdString()),
                              OutputMode::intoFolder(m_dir.path().toStdString())};
  for (const OutputMode& mode : modes) {
    for (const FileItem& row : {heif, heic, raw}) {
      SCOPED_TRACE(row.displayName.toStdString() + " " + std::to_string(int(mode.kind())) + " " + mode.text());
      const QString replaced = PlatformCodecRoute::outputCandidate(row, Format::heic, mode, {}).path;
      if (replaced == row.path()) continue;  // in place: the source, backed up as such
      ASSERT_TRUE(fixtures::writeBytes(replaced, "existing"));
      EXPECT_TRUE(TrashBackup::doomedFiles({row}, mode, zendrel::CollisionPolicy::overwrite, {}).contains(replaced));
      QFile::remove(replaced);
    }
  }
}

// Files made with libheif, TurboJPEG, libtiff and Exiv2 run through processItem, as the batch thread runs them.
class PlatformItemTest : public PlatformRouteTest {
 protected:
  zendrel::FileResult process(const QString& source, const QString& output, PlatformRouteChoice route,
                              bool isRaw = false, bool inPlace = false,
                              CarriedMetadata metadata = CarriedMetadata::keepAll) {
    return PlatformCodecRoute::processItem(engine, PlatformWorkItem{source, output, route, isRaw, inPlace}, metadata,
                                           kHeicQuality, kJpegQuality, profile);
  }

  fixtures::FakeEngine engine;
  zendrel::Profile profile = zendrel::defaultProfile("Test");
};

TEST_F(PlatformItemTest, TheRouteEdgeList) {
  const QByteArray lossless = fixtures::heicOf(fixtures::gradientImage(96, 64));
  const QByteArray small = fixtures::heicOf(fixtures::gradientImage(96, 64), false, heif_orientation_normal, 10);
  touch("h.heic", lossless);
  touch("k.heif", small);
  touch("tiny.heic", small);
  touch("photo.jpg", fixtures::jpegOf(fixtures::gradientImage(96, 64)));
  ASSERT_TRUE(fixtures::writeDng(path("shot.dng"), 64, 48));
  ASSERT_TRUE(fixtures::writePlainTiff(path("fake.nef"), 16, 16));
  const std::string arrow = "\u2192";
  struct Case {
    const char* name;
    QString source;
    QString output;
    PlatformRouteChoice route;
    bool isRaw;
    std::string winner;
    std::optional<std::string> error;
    bool written;
  };
  const Case cases[] = {
      {"HEIC copy is smaller", path("h.heic"), path("h-min.heic"), {Kind::codec, Format::heic}, false,
       "ImageIO:heic:q90", std::nullopt, true},
      {"HEIC not smaller: nothing written", path("tiny.heic"), path("tiny-min.heic"), {Kind::codec, Format::heic},
       false, "ImageIO:heic:q90", std::nullopt, false},
      {"HEIF gives name.heic even when larger", path("k.heif"), path("k.heic"), {Kind::codec, Format::heic}, false,
       "ImageIO:heif" + arrow + "heic:q90", std::nullopt, true},
      {"HEIC to PNG", path("h.heic"), path("h.png"), {Kind::codec, Format::png}, false,
       "ImageIO:heic" + arrow + "png", std::nullopt, true},
      {"HEIC to TIFF", path("h.heic"), path("h.tiff"), {Kind::codec, Format::tiff}, false,
       "ImageIO:heic" + arrow + "tiff", std::nullopt, true},
      {"HEIC to JPEG", path("h.heic"), path("h.jpg"), {Kind::codec, Format::jpeg}, false,
       "ImageIO:heic" + arrow + "jpg:q85", std::nullopt, true},
      {"HEIC to GIF", path("h.heic"), path("h.gif"), {Kind::codec, Format::gif}, false, "",
       "Could not encode the image.", false},
      {"JPEG to HEIC", path("photo.jpg"), path("photo.heic"), {Kind::codec, Format::heic}, false,
       "ImageIO:jpg" + arrow + "heic:q90", std::nullopt, true},
      {"RAW to HEIC", path("shot.dng"), path("shot.heic"), {Kind::codec, Format::heic}, true,
       "CoreImage:raw" + arrow + "heic:q90", std::nullopt, true},
      {"RAW that is a TIFF", path("fake.nef"), path("fake.heic"), {Kind::codec, Format::heic}, true, "",
       "Could not read this RAW file.", false},
      {"output folder missing", path("h.heic"), path("missing/h.png"), {Kind::codec, Format::png}, false, "",
       "Could not write the converted image.", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const quint64 before = PlatformImageCodec::fileSize(c.source);
    const zendrel::FileResult result = process(c.source, c.output, c.route, c.isRaw);
    EXPECT_EQ(result.path, c.source.toStdString());
    EXPECT_EQ(result.bytesBefore, before);
    EXPECT_EQ(result.winner, c.winner);
    EXPECT_EQ(result.error, c.error);
    EXPECT_EQ(QFileInfo::exists(c.output), c.written);
    if (c.written) {
      EXPECT_EQ(result.bytesAfter, PlatformImageCodec::fileSize(c.output));
    } else {
      EXPECT_EQ(result.bytesAfter, c.error ? 0u : before);
    }
  }
  // The copy of the lossless HEIC is smaller and of the same size in pixels.
  const auto copy = PlatformImageCodec::decodeImage(path("h-min.heic"));
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->width, 96u);
  EXPECT_EQ(copy->height, 64u);
  EXPECT_LT(PlatformImageCodec::fileSize(path("h-min.heic")), PlatformImageCodec::fileSize(path("h.heic")));
}

TEST_F(PlatformItemTest, AConversionNeverReplacesItsOwnSource) {
  const QByteArray heic = fixtures::heicOf(fixtures::gradientImage(32, 32));
  const QString source = touch("same.heic", heic);
  const zendrel::FileResult result = process(source, source, {Kind::codec, Format::heic});
  EXPECT_EQ(result.error,
            std::optional<std::string>("conversion would overwrite the source file; use --out-dir or a different "
                                       "target format"));
  EXPECT_EQ(result.bytesAfter, 0u);
  EXPECT_EQ(fixtures::readBytes(source), heic);
}

TEST_F(PlatformItemTest, InPlaceReplacesTheSourceAndKeepsItsDates) {
  profile.global.preserveDates = true;
  const QString source = touch("inplace.heic", fixtures::heicOf(fixtures::gradientImage(96, 64)));
  const timespec times[2] = {{1'100'000'000, 0}, {1'300'000'000, 250'000'000}};
  ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(source).constData(), times, 0), 0);
  const quint64 before = PlatformImageCodec::fileSize(source);

  const zendrel::FileResult result = process(source, source, {Kind::codec, Format::heic}, false, true);
  ASSERT_EQ(result.error, std::nullopt);
  EXPECT_LT(result.bytesAfter, before);
  EXPECT_EQ(PlatformImageCodec::fileSize(source), result.bytesAfter);
  const auto dates = PlatformImageCodec::readDates(source);
  ASSERT_TRUE(dates);
  EXPECT_EQ(dates->modified.tv_sec, 1'300'000'000);
  EXPECT_EQ(dates->modified.tv_nsec, 250'000'000);
  EXPECT_EQ(dates->accessed.tv_sec, 1'100'000'000);
  // Nothing but the file itself in the folder: the staging file was renamed over it.
  EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"inplace.heic"});
}

// The fake engine's conversion of the temporary PNG: writes <stem>.<ext> beside it, as the engine does.
fixtures::FakeEngine::Script convertingScript(const std::string& extension, const std::string& winner) {
  return [extension, winner](const std::string& png) {
    const std::filesystem::path produced = std::filesystem::path(png).replace_extension(extension);
    QFile out(QString::fromStdString(produced.string()));
    out.open(QIODevice::WriteOnly);
    out.write(QByteArray(123, 'w'));
    out.close();
    return zendrel::FileResult(png, std::filesystem::file_size(png), 123, winner, std::nullopt);
  };
}

TEST_F(PlatformItemTest, BridgeConvertsTheTemporaryPngWithTheEngine) {
  const QByteArray tmpBefore = qgetenv("TMPDIR");
  QTemporaryDir tmp;
  qputenv("TMPDIR", QFile::encodeName(tmp.path()));
  const QString source = touch("b.heic", fixtures::heicOf(fixtures::gradientImage(32, 32)));
  struct Case {
    const char* name;
    fixtures::FakeEngine::Script script;
    std::string winner;
    std::optional<std::string> error;
  };
  const Case cases[] = {
      {"engine converts", convertingScript(".webp", "convert:webp"), "ImageIO:heic\u2192convert:webp", std::nullopt},
      {"engine refuses",
       [](const std::string& png) {
         return zendrel::FileResult(png, 10, 10, "", std::string("conversion target not supported: JPEG XL"));
       },
       "", "conversion target not supported: JPEG XL"},
      {"engine writes nothing",
       [](const std::string& png) { return zendrel::FileResult(png, 10, 5, "convert:webp", std::nullopt); }, "",
       "Conversion failed."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine.script = c.script;
    QFile::remove(path("b.webp"));
    const zendrel::FileResult result = process(source, path("b.webp"), {Kind::bridge, Format::webP});
    EXPECT_EQ(result.winner, c.winner);
    EXPECT_EQ(result.error, c.error);
    EXPECT_EQ(QFileInfo::exists(path("b.webp")), !c.error.has_value());
    if (!c.error) {
      EXPECT_EQ(result.bytesAfter, 123u);
    }
    // The engine got the PNG and a conversion to the target; the PNG's folder is gone.
    std::lock_guard lock(engine.mutex());
    ASSERT_FALSE(engine.jobs.empty());
    const zendrel::Job& job = engine.jobs.back();
    ASSERT_EQ(job.paths.size(), 1u);
    EXPECT_TRUE(QString::fromStdString(job.paths[0]).endsWith(QLatin1String("/b.png")));
    EXPECT_EQ(job.output.kind(), OutputMode::Case::convertTo);
    EXPECT_EQ(job.output.target(), Format::webP);
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
  }
  // A source that cannot be decoded never reaches the engine.
  const std::size_t jobs = engine.jobs.size();
  const zendrel::FileResult broken =
      process(touch("broken.heic", "not an image"), path("broken.webp"), {Kind::bridge, Format::webP});
  EXPECT_EQ(broken.error, std::optional<std::string>("Could not read the image."));
  EXPECT_EQ(engine.jobs.size(), jobs);
  if (tmpBefore.isNull())
    qunsetenv("TMPDIR");
  else
    qputenv("TMPDIR", tmpBefore);
}

class PlatformBatchTest : public PlatformRouteTest {
 protected:
  void SetUp() override {
    workspace.reduceMotionValue = true;
    preferences = std::make_unique<PreferencesStore>(path("config/preferences.json"));
    model = std::make_unique<MainViewModel>(
        MainViewModelServices{engine, prompter, pickers, workspace, *preferences, jobs, ownWrites, nullptr});
  }
  void TearDown() override {
    EXPECT_TRUE(jobs.cancelAllAndWait(std::chrono::seconds(30)));
    model.reset();
  }

  void list(const QStringList& files) {
    QList<FileItem> rows;
    for (const QString& file : files) rows << FileItem::make(QUrl::fromLocalFile(file));
    model->replaceRows(rows);
  }
  void run(const OutputMode& mode, zendrel::CollisionPolicy collision, const zendrel::Profile& profile) {
    model->setRunning(true);
    model->setAllDone(false);
    PlatformCodecRoute::launch(*model, model->rows(), mode, collision, profile);
  }

  fixtures::FakeEngine engine;
  fixtures::FakePrompter prompter;
  fixtures::FakePickers pickers;
  fixtures::FakeWorkspace workspace;
  std::unique_ptr<PreferencesStore> preferences;
  RunningJobs jobs;
  OwnWrites ownWrites;
  std::unique_ptr<MainViewModel> model;
};

TEST_F(PlatformBatchTest, RowsFinishThroughTheModelWithTheProfilesQualities) {
  const QString heic = touch("h.heic", fixtures::heicOf(fixtures::gradientImage(96, 64)));
  const QString jpeg = touch("j.jpg", fixtures::jpegOf(fixtures::gradientImage(96, 64)));
  const QString png = path("p.png");
  ASSERT_TRUE(fixtures::writePng(png, fixtures::patternImage(8, 8, true)));
  list({heic, jpeg, png});
  zendrel::Profile profile = zendrel::defaultProfile("Test");
  profile.formats.heic.quality = 0;  // the route's default, 0.9
  run(OutputMode::convertTo(Format::heic), zendrel::CollisionPolicy::overwrite, profile);
  ASSERT_TRUE(waitUntil([&] { return model->allDone(); }));

  const QList<FileItem>& rows = model->rows();
  // Converting a HEIC to HEIC beside itself would replace it: refused as the engine refuses it.
  EXPECT_EQ(rows.at(0).status, FileStatus::Error);
  EXPECT_EQ(rows.at(0).errorMessage,
            QStringLiteral("conversion would overwrite the source file; use --out-dir or a different target format"));
  EXPECT_EQ(rows.at(1).status, FileStatus::Done);
  EXPECT_EQ(rows.at(1).winner, QString::fromUtf8("ImageIO:jpg\u2192heic:q90"));
  EXPECT_EQ(rows.at(1).outputPath, path("j.heic"));
  EXPECT_TRUE(QFileInfo::exists(path("j.heic")));
  EXPECT_EQ(rows.at(2).status, FileStatus::Done);
  EXPECT_EQ(rows.at(2).winner, QString::fromUtf8("ImageIO:png\u2192heic:q90"));
  const auto converted = PlatformImageCodec::decodeImage(path("p.heic"));
  ASSERT_TRUE(converted);
  EXPECT_TRUE(converted->hasAlpha);
  EXPECT_EQ(model->records().outputPaths.value(rows.at(1).id), path("j.heic"));
}

TEST_F(PlatformBatchTest, JpegQualityOfTheProfileNamesTheWinner) {
  list({touch("h.heic", fixtures::heicOf(fixtures::gradientImage(64, 64)))});
  zendrel::Profile profile = zendrel::defaultProfile("Test");
  profile.formats.jpeg.quality = 80;
  run(OutputMode::convertTo(Format::jpeg), zendrel::CollisionPolicy::keepBoth, profile);
  ASSERT_TRUE(waitUntil([&] { return model->allDone(); }));
  EXPECT_EQ(model->rows().at(0).status, FileStatus::Done);
  EXPECT_EQ(model->rows().at(0).winner, QString::fromUtf8("ImageIO:heic\u2192jpg:q80"));
  EXPECT_EQ(model->rows().at(0).outputPath, path("h.jpg"));
}

TEST_F(PlatformBatchTest, CancelStopsBeforeTheNextFile) {
  QStringList files;
  for (int i = 0; i < 4; ++i)
    files << touch(QStringLiteral("c%1.heic").arg(i), fixtures::heicOf(fixtures::gradientImage(256, 256)));
  list(files);
  run(OutputMode::copyWithSuffix("-min"), zendrel::CollisionPolicy::overwrite, zendrel::defaultProfile("Test"));
  model->cancel();
  ASSERT_TRUE(jobs.cancelAllAndWait(std::chrono::seconds(30)));
  for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
  for (const FileItem& row : model->rows()) EXPECT_EQ(row.status, FileStatus::Cancelled);
  // The file being encoded when Cancel came may be written; none after it is started.
  for (int i = 1; i < 4; ++i) EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("c%1-min.heic").arg(i)))) << i;
}

// The whole road: a routed request through the launch chain, its route split and this route.
TEST_F(PlatformBatchTest, AServicesRequestRunsHeicAndHeifThroughTheChain) {
  TrashWriter trash(path("data/Trash"));
  // The chain's own platform hook: this route.
  model->setLaunchChain(std::make_unique<BatchLaunchChain>(*model, trash, BatchLaunchChain::Hooks{}));

  const QString heic = touch("h.heic", fixtures::heicOf(fixtures::gradientImage(120, 80)));
  const QString heif = touch("k.heif", fixtures::heicOf(fixtures::gradientImage(120, 80)));
  model->ingestFromService({QUrl::fromLocalFile(heic), QUrl::fromLocalFile(heif)}, false);
  ASSERT_TRUE(waitUntil([&] { return model->allDone(); }));
  {
    std::lock_guard lock(engine.mutex());
    EXPECT_TRUE(engine.jobs.empty()) << "nothing reaches the engine";
  }
  ASSERT_EQ(model->rows().size(), 2);
  for (const FileItem& row : model->rows()) EXPECT_EQ(row.status, FileStatus::Done) << row.displayName.toStdString();
  EXPECT_EQ(model->rows().at(0).outputPath, path("h-min.heic"));
  EXPECT_EQ(model->rows().at(1).outputPath, path("k.heic"));
  EXPECT_LT(PlatformImageCodec::fileSize(path("h-min.heic")), PlatformImageCodec::fileSize(heic));
  const auto copy = PlatformImageCodec::decodeImage(path("h-min.heic"));
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->width, 120u);
  EXPECT_EQ(copy->height, 80u);
  EXPECT_TRUE(PlatformImageCodec::decodeImage(path("k.heic")));
}

}  // namespace
}  // namespace zendrel::app
