/*
 * Checks how a row gets its route, its winner text, its output name and its written file when the
 * platform codec has a part in it. The first tests call the choosing functions directly; later
 * ones run single items through processItem against a fake engine, and the last ones drive whole
 * batches through the model. Images are made on the spot in temporary folders, so a test depends
 * on which files it has put there before it asks for a name. The winner strings carry the quality
 * and the source extension, which makes them the main evidence of the path a file took.
 */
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
#include <sys/wait.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "batch/batch_fixture_test.h"
#include "batch/job_recipe.h"
#include "batch/output_prediction.h"
#include "batch/row_text.h"
#include "batch/trash_backup.h"
#include "engine.h"
#include "output/preference_choices.h"
#include "output/preference_keys.h"
#include "platform/files/file_ops.h"
#include "platform/imagecodec/codec_fixtures_test.h"

namespace zendrel::app {
namespace {

namespace fixtures = zendrel::app::testing;
using zendrel::Format;
using zendrel::OutputMode;
using Kind = PlatformRouteChoice::Kind;

// Both constants are fractions handed to processItem, and the winners spell them as q90 and q85.
// Changing one here means changing the expected strings of the tests below.
constexpr double kHeicQuality = 0.9;
constexpr double kJpegQuality = 0.85;

// Without a conversion the target is empty: a platform input is then encoded again as HEIC, while
// other inputs stay with the core route and carry Format::unknown. For an input that is not a
// platform one, HEIC is the one target listed here that takes it away from the core.
TEST(PlatformRouteChoiceTest, InputAndTargetPickTheRoute) {
  struct Case {
    bool platformInput;
    std::optional<Format> target;
    PlatformRouteChoice expected;
  };
  const Case cases[] = {
      {false, Format::heic, {Kind::codec, Format::heic}},  // any input converted to HEIC
      {true, Format::heic, {Kind::codec, Format::heic}},   {true, std::nullopt, {Kind::codec, Format::heic}},
      {true, Format::webP, {Kind::bridge, Format::webP}},  {true, Format::avif, {Kind::bridge, Format::avif}},
      {true, Format::jxl, {Kind::bridge, Format::jxl}},    {true, Format::jpeg, {Kind::codec, Format::jpeg}},
      {true, Format::gif, {Kind::codec, Format::gif}},  // fails at encoding, with the route's text
      {false, Format::png, {Kind::core, Format::unknown}}, {false, std::nullopt, {Kind::core, Format::unknown}},
  };
  for (const Case& c : cases) {
    // The trace prints the target as its enum number, or -1 when the case has none.
    SCOPED_TRACE(::testing::Message() << c.platformInput << " " << (c.target ? int(*c.target) : -1));
    EXPECT_EQ(PlatformCodecRoute::routeFor(c.platformInput, c.target), c.expected);
  }
}

// The text is built as tool, source, target and quality. The arrow part appears when the source
// extension differs from the target's, so heic to heic has none but heif to png does, and the q
// part is left out when no quality is given.
TEST(PlatformRouteWinnerTest, ToolSourceArrowAndQuality) {
  EXPECT_EQ(PlatformCodecRoute::winner(FilePath("/p/a.heic"), Format::heic, false, 0.9),
            QStringLiteral("ImageIO:heic:q90"));
  // The upper-case extension is expected in lower case, and the JPEG target is spelled jpg.
  EXPECT_EQ(PlatformCodecRoute::winner(FilePath("/p/a.HEIC"), Format::jpeg, false, 0.85),
            QString::fromUtf8("ImageIO:heic\u2192jpg:q85"));
  EXPECT_EQ(PlatformCodecRoute::winner(FilePath("/p/a.heif"), Format::png, false, std::nullopt),
            QString::fromUtf8("ImageIO:heif\u2192png"));
  // The raw flag changes two parts at once: the tool becomes CoreImage, and the source is named
  // raw instead of dng.
  EXPECT_EQ(PlatformCodecRoute::winner(FilePath("/p/a.dng"), Format::heic, true, 0.9),
            QString::fromUtf8("CoreImage:raw\u2192heic:q90"));
  // 0.845 is 84.5 percent and must come out as q85; cutting off the fraction would give q84.
  EXPECT_EQ(PlatformCodecRoute::winner(FilePath("/p/a.heic"), Format::heic, false, 0.845),
            QStringLiteral("ImageIO:heic:q85"));
  // No encoding may exist for these formats. WebP, AVIF and JXL are the ones routeFor sends over
  // the bridge for platform inputs, while GIF is sent to the codec and fails there because this
  // lookup is empty.
  for (const Format format : {Format::webP, Format::gif, Format::avif, Format::jxl, Format::bmp, Format::unknown})
    EXPECT_FALSE(PlatformCodecRoute::encodingFor(format)) << int(format);
}

// Gives each test a temporary folder of its own, which is deleted with the fixture. Files left
// behind by one test therefore cannot take a name in another.
class PlatformRouteTest : public ::testing::Test {
 protected:
  FilePath path(const QString& name) const { return FilePath::fromText(m_dir.filePath(name)); }
  // The default content is a single byte, enough where a test asks about names or existence. Tests
  // that decode the file have to pass real image bytes. A failed write is reported but does not
  // stop the test.
  FilePath touch(const QString& name, const QByteArray& content = "x") {
    EXPECT_TRUE(fixtures::writeBytes(path(name).text(), content));
    return path(name);
  }
  FileItem rowFor(const FilePath& file) const { return FileItem::make(file, 0); }

  QTemporaryDir m_dir;
};

// Collisions are judged against the files on disk and the reserved names together, so the folder
// is filled before the table is built.
TEST_F(PlatformRouteTest, OutputNamesOfTheRoute) {
  ASSERT_TRUE(QDir(m_dir.path()).mkdir("out"));
  const FilePath out = path("out");
  // Three of these files exist to be in the way: name-min.heic blocks the copy of name.heic,
  // out/IMG.HEIC blocks the same name in the folder, and photo.png blocks the PNG conversion.
  // Under overwrite the blocked name is returned as it is; under keepBoth a number goes before the
  // extension.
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
    FilePath source;
    Format format;
    OutputMode mode;
    zendrel::CollisionPolicy collision;
    FilePath expected;
  };
  // The suffix text of the mode has no effect on these rows: "-small" still gives photo-min.heic.
  // In place ignores the collision policy too, so photo.heic stays photo.heic under keepBoth. A
  // row sent into its own folder would land on itself, which is why a -min name is expected there.
  const Case cases[] = {
      {"HEIC copy", path("photo.heic"), Format::heic, OutputMode::copyWithSuffix("-min"), overwrite,
       path("photo-min.heic")},
      {"HEIC copy, any suffix text", path("photo.heic"), Format::heic, OutputMode::copyWithSuffix("-small"), overwrite,
       path("photo-min.heic")},
      {"HEIF copy is the .heic beside it", path("k.heif"), Format::heic, OutputMode::copyWithSuffix("-min"), overwrite,
       path("k.heic")},
      {"keep both numbers a taken copy", path("name.heic"), Format::heic, OutputMode::copyWithSuffix("-min"), keepBoth,
       path("name-min1.heic")},
      {"HEIC in place", path("photo.heic"), Format::heic, OutputMode::inPlace(), keepBoth, path("photo.heic")},
      {"HEIF in place", path("k.heif"), Format::heic, OutputMode::inPlace(), overwrite, path("k.heic")},
      {"into its own folder: a -min copy, numbered when taken", path("name.heic"), Format::heic,
       OutputMode::intoFolder(m_dir.path().toStdString()), keepBoth, path("name-min1.heic")},
      {"into its own folder, replacing", path("name.heic"), Format::heic,
       OutputMode::intoFolder(m_dir.path().toStdString()), overwrite, path("name-min.heic")},
      {"into a folder keeps the name's case", path("IMG.HEIC"), Format::heic,
       OutputMode::intoFolder(out.bytes().toStdString()), overwrite, out.child("IMG.HEIC")},
      {"into a folder, keep both", path("IMG.HEIC"), Format::heic, OutputMode::intoFolder(out.bytes().toStdString()),
       keepBoth, out.child("IMG1.HEIC")},
      {"HEIF into a folder", path("k.heif"), Format::heic, OutputMode::intoFolder(out.bytes().toStdString()), overwrite,
       out.child("k.heic")},
      {"conversion beside the source", path("photo.heic"), Format::png, OutputMode::convertTo(Format::png), overwrite,
       path("photo.png")},
      {"conversion, keep both", path("photo.heic"), Format::png, OutputMode::convertTo(Format::png), keepBoth,
       path("photo1.png")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts with an empty set. With a shared one, the second case that expects
    // name-min1.heic would be given name-min2.heic.
    QSet<FilePath> reserved;
    EXPECT_EQ(PlatformCodecRoute::outputPath(rowFor(c.source), c.format, c.mode, std::nullopt, c.collision, reserved),
              c.expected);
  }

  // A name handed out in this batch is taken for the next row.
  QSet<FilePath> reserved;
  const FileItem row = rowFor(path("name.heic"));
  const auto copy = OutputMode::copyWithSuffix("-min");
  EXPECT_EQ(PlatformCodecRoute::outputPath(row, Format::heic, copy, std::nullopt, keepBoth, reserved),
            path("name-min1.heic"));
  // No file is written between the two calls, so the reserved set alone makes the second one move
  // on: name-min.heic is on disk, name-min1.heic was handed out just now, and name-min2.heic is
  // the next free name.
  EXPECT_EQ(PlatformCodecRoute::outputPath(row, Format::heic, copy, std::nullopt, keepBoth, reserved),
            path("name-min2.heic"));
  // A conversion folder, when set, takes the output.
  EXPECT_EQ(PlatformCodecRoute::outputPath(rowFor(path("photo.heic")), Format::jpeg,
                                           OutputMode::convertTo(Format::jpeg), out, overwrite, reserved),
            out.child("photo.jpg"));
}

// The collision count predicts platform rows with the batch model's predictions: they must name what the route
// writes, or an output the route replaces goes uncounted and without a backup.
TEST_F(PlatformRouteTest, PredictionsNameWhatTheRouteWrites) {
  ASSERT_TRUE(QDir(m_dir.path()).mkdir("out"));
  const FilePath out = path("out");
  // The names mix both extensions and both letter cases because the output name depends on them: a
  // HEIF copy becomes name.heic without a suffix, and a folder output keeps the case of IMG.HEIC.
  for (const QString& name : {QStringLiteral("a.heic"), QStringLiteral("B.HEIF"), QStringLiteral("c.HEIC")}) {
    SCOPED_TRACE(name.toStdString());
    const FileItem row = rowFor(touch(name));
    // The comparisons below say something about platform rows only if the row is one. These files
    // hold one byte, so for such names the extension has to be enough.
    ASSERT_NE(platformInput(row.source), PlatformInput::None);
    EXPECT_EQ(PlatformCodecRoute::outputCandidate(row, Format::heic, OutputMode::copyWithSuffix("-min"), {}).path,
              suffixedCandidate(row));
    // The second folder is the one the sources lie in, where both sides have to switch to the -min
    // name instead of naming the source.
    for (const FilePath& folder : {out, FilePath::fromText(m_dir.path())}) {
      EXPECT_EQ(PlatformCodecRoute::outputCandidate(row, Format::heic,
                                                    OutputMode::intoFolder(folder.bytes().toStdString()), {})
                    .path,
                folderCandidate(row, folder));
    }
    // The targets cover both kinds of route, the codec for HEIC, PNG and JPEG and the bridge for
    // WebP, since the output name must not depend on which of them does the work.
    for (const Format target : {Format::heic, Format::png, Format::jpeg, Format::webP}) {
      EXPECT_EQ(PlatformCodecRoute::outputCandidate(row, target, OutputMode::convertTo(target), out).path,
                conversionCandidate(row, target, out));
    }
  }
  ASSERT_TRUE(fixtures::writeDng(path("shot.dng").text(), 32, 24));
  const FileItem raw = rowFor(path("shot.dng"));
  EXPECT_EQ(PlatformCodecRoute::outputCandidate(raw, Format::heic, OutputMode::copyWithSuffix("-min"), {}).path,
            suffixedCandidate(raw));

  // Under "overwrite" the Trash backup must find every existing file the route replaces, in every mode.
  const FileItem heif = rowFor(path("B.HEIF"));
  const FileItem heic = rowFor(path("a.heic"));
  // The last mode points at the sources' own folder, so a HEIC row there is expected to replace
  // its -min copy and not itself.
  const OutputMode modes[] = {OutputMode::inPlace(), OutputMode::copyWithSuffix("-min"),
                              OutputMode::intoFolder(out.bytes().toStdString()),
                              OutputMode::intoFolder(m_dir.path().toStdString())};
  for (const OutputMode& mode : modes) {
    for (const FileItem& row : {heif, heic, raw}) {
      SCOPED_TRACE(row.displayName.toStdString() + " " + std::to_string(int(mode.kind())) + " " + mode.text());
      const FilePath replaced = PlatformCodecRoute::outputCandidate(row, Format::heic, mode, {}).path;
      if (replaced == row.source) continue;  // in place: the source, backed up as such
      // The file is created right before the check and removed at the end of the round. Several
      // modes lead to the same name, and a file left over from one of them could take part in the
      // next check.
      ASSERT_TRUE(fixtures::writeBytes(replaced.text(), "existing"));
      const QList<DoomedFile> doomed = TrashBackup::doomedFiles({row}, mode, zendrel::CollisionPolicy::overwrite, {});
      EXPECT_TRUE(
          std::any_of(doomed.begin(), doomed.end(), [&](const DoomedFile& file) { return file.path == replaced; }));
      // In-place rows get this far when the output has another name than the source, as with
      // B.HEIF, which becomes B.heic. The in-place prediction has to give that same name.
      if (mode.kind() == OutputMode::Case::inPlace) {
        EXPECT_EQ(inPlaceCandidate(row), replaced);
      }
      QFile::remove(replaced.text());
    }
  }
}

// Files made with libheif, TurboJPEG, libtiff and Exiv2 run through processItem, as the batch thread runs them.
class PlatformItemTest : public PlatformRouteTest {
 protected:
  // Runs one item with the fixture's engine and profile, without a cancel handle. The item's
  // conversion flag keeps its default here; tests that need it build the PlatformWorkItem
  // themselves and call processItem directly.
  zendrel::FileResult process(const FilePath& source, const FilePath& output, PlatformRouteChoice route,
                              bool isRaw = false, bool inPlace = false,
                              CarriedMetadata metadata = CarriedMetadata::keepAll) {
    return PlatformCodecRoute::processItem(engine, PlatformWorkItem{source, output, route, isRaw, inPlace, 2u},
                                           metadata, kHeicQuality, kJpegQuality, profile);
  }

  // The bridge test sets the script of this engine and reads the recorded jobs back from it.
  fixtures::FakeEngine engine;
  // A test may change the profile before it calls process, as the in-place test does with
  // preserveDates. GoogleTest builds a new fixture for each test, so the change does not reach the
  // others.
  zendrel::Profile profile = zendrel::defaultProfile("Test");
};

TEST_F(PlatformItemTest, TheRouteEdgeList) {
  // Both sources show the same picture. The first is big enough that encoding it at 0.9 makes it
  // smaller; the second, made with 10 as its last argument, is so small already that 0.9 cannot
  // beat it.
  const QByteArray lossless = fixtures::heicOf(fixtures::gradientImage(96, 64));
  const QByteArray small = fixtures::heicOf(fixtures::gradientImage(96, 64), false, heif_orientation_normal, 10);
  touch("h.heic", lossless);
  // k.heif and tiny.heic hold the same bytes, so the difference between their results comes from
  // the name alone: the larger result is kept when it gives a new .heic name and dropped when it
  // would be a copy of a HEIC.
  touch("k.heif", small);
  touch("tiny.heic", small);
  touch("photo.jpg", fixtures::jpegOf(fixtures::gradientImage(96, 64)));
  ASSERT_TRUE(fixtures::writeDng(path("shot.dng").text(), 64, 48));
  // A TIFF under a RAW extension: the item is marked as RAW, but the content has no RAW data to
  // develop, so the RAW error text is expected.
  ASSERT_TRUE(fixtures::writePlainTiff(path("fake.nef").text(), 16, 16));
  const std::string arrow = "\u2192";
  struct Case {
    const char* name;
    FilePath source;
    FilePath output;
    PlatformRouteChoice route;
    bool isRaw;
    // Empty when an error is expected. A HEIC that did not get smaller still names its winner,
    // although nothing is written.
    std::string winner;
    std::optional<std::string> error;
    bool written;
  };
  // The output names are all different and none of them exists beforehand, so a file found after a
  // case was written by that case.
  const Case cases[] = {
      {"HEIC copy is smaller",
       path("h.heic"),
       path("h-min.heic"),
       {Kind::codec, Format::heic},
       false,
       "ImageIO:heic:q90",
       std::nullopt,
       true},
      {"HEIC not smaller: nothing written",
       path("tiny.heic"),
       path("tiny-min.heic"),
       {Kind::codec, Format::heic},
       false,
       "ImageIO:heic:q90",
       std::nullopt,
       false},
      {"HEIF gives name.heic even when larger",
       path("k.heif"),
       path("k.heic"),
       {Kind::codec, Format::heic},
       false,
       "ImageIO:heif" + arrow + "heic:q90",
       std::nullopt,
       true},
      {"HEIC to PNG",
       path("h.heic"),
       path("h.png"),
       {Kind::codec, Format::png},
       false,
       "ImageIO:heic" + arrow + "png",
       std::nullopt,
       true},
      {"HEIC to TIFF",
       path("h.heic"),
       path("h.tiff"),
       {Kind::codec, Format::tiff},
       false,
       "ImageIO:heic" + arrow + "tiff",
       std::nullopt,
       true},
      {"HEIC to JPEG",
       path("h.heic"),
       path("h.jpg"),
       {Kind::codec, Format::jpeg},
       false,
       "ImageIO:heic" + arrow + "jpg:q85",
       std::nullopt,
       true},
      {"HEIC to GIF",
       path("h.heic"),
       path("h.gif"),
       {Kind::codec, Format::gif},
       false,
       "",
       "Could not encode the image.",
       false},
      {"JPEG to HEIC",
       path("photo.jpg"),
       path("photo.heic"),
       {Kind::codec, Format::heic},
       false,
       "ImageIO:jpg" + arrow + "heic:q90",
       std::nullopt,
       true},
      {"RAW to HEIC",
       path("shot.dng"),
       path("shot.heic"),
       {Kind::codec, Format::heic},
       true,
       "CoreImage:raw" + arrow + "heic:q90",
       std::nullopt,
       true},
      {"RAW that is a TIFF",
       path("fake.nef"),
       path("fake.heic"),
       {Kind::codec, Format::heic},
       true,
       "",
       "Could not read this RAW file.",
       false},
      {"output folder missing",
       path("h.heic"),
       path("missing/h.png"),
       {Kind::codec, Format::png},
       false,
       "",
       "Could not write the converted image.",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const quint64 before = files::regularFileSize(c.source);
    const zendrel::FileResult result = process(c.source, c.output, c.route, c.isRaw);
    // The result is reported under the source's path, not under the output's.
    EXPECT_EQ(result.path, c.source.bytes().toStdString());
    EXPECT_EQ(result.bytesBefore, before);
    EXPECT_EQ(result.winner, c.winner);
    EXPECT_EQ(result.error, c.error);
    EXPECT_EQ(files::itemExists(c.output), c.written);
    if (c.written) {
      EXPECT_EQ(result.bytesAfter, files::regularFileSize(c.output));
    } else {
      // Nothing written has two meanings. After an error bytesAfter is 0; when the new HEIC was
      // not smaller it equals the size before, so the row counts as finished with no saving.
      EXPECT_EQ(result.bytesAfter, c.error ? 0u : before);
    }
  }
  // The copy of the lossless HEIC is smaller and of the same size in pixels.
  const auto copy = PlatformImageCodec::decodeImage(path("h-min.heic"));
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->width, 96u);
  EXPECT_EQ(copy->height, 64u);
  EXPECT_LT(files::regularFileSize(path("h-min.heic")), files::regularFileSize(path("h.heic")));
}

// A conversion to HEIC writes one frame: an animated GIF, WebP or PNG is refused with the engine's own text for it,
// as the engine's conversions refuse it, and nothing is written; the same formats as stills convert.
TEST_F(PlatformItemTest, AnimatedSourcesAreRefusedRatherThanCutToOneFrame) {
  struct Case {
    const char* name;
    QByteArray bytes;
    // The text names the format found in the content: the APNG called .jpg is expected to be
    // refused as Png.
    std::optional<std::string> error;
  };
  const Case cases[] = {
      {"twelve-frames.gif", fixtures::gifOf(8, 6, 12),
       "animated Gif conversion is not supported yet (would drop frames)"},
      {"one-frame.gif", fixtures::gifOf(8, 6, 1), std::nullopt},
      {"three-frames.webp", fixtures::animatedWebpOf(8, 6, 3),
       "animated WebP conversion is not supported yet (would drop frames)"},
      {"lossless-still.webp", fixtures::webpOf(fixtures::patternImage(8, 6)), std::nullopt},
      {"two-frames.png", fixtures::apngOf(8, 6, 2), "animated Png conversion is not supported yet (would drop frames)"},
      // An animation named as a still is refused all the same: the content decides.
      {"three-frames-named.jpg", fixtures::apngOf(8, 6, 3),
       "animated Png conversion is not supported yet (would drop frames)"},
      {"plain-still.png", fixtures::pngOf(fixtures::patternImage(8, 6)), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FilePath source = touch(c.name, c.bytes);
    const FilePath output = source.sibling(source.stem() + ".heic");
    // For an input that is not a platform one, routeFor gives the codec with HEIC, so these files
    // go the way a real conversion does.
    PlatformWorkItem item{source, output, PlatformCodecRoute::routeFor(false, Format::heic), false, false, 2u};
    // Marks the item as a conversion, which process() has no parameter for.
    item.conversion = true;
    const zendrel::FileResult result =
        PlatformCodecRoute::processItem(engine, item, CarriedMetadata::keepAll, kHeicQuality, kJpegQuality, profile);
    EXPECT_EQ(result.error, c.error);
    // The output exists exactly when no error is expected, so a refused animation must not leave a
    // partial file either.
    EXPECT_EQ(files::itemExists(output), !c.error);
    if (c.error) {
      EXPECT_EQ(result.winner, "");
      EXPECT_EQ(result.bytesAfter, 0u);
    } else {
      // Decoding the output shows that it is a real image and not just a file with the right name;
      // its width has to match the 8 pixels of the source.
      const auto written = PlatformImageCodec::decodeImage(output);
      ASSERT_TRUE(written);
      EXPECT_EQ(written->width, 8u);
    }
    // The source must keep its bytes in both outcomes, refused or converted.
    EXPECT_EQ(fixtures::readBytes(source.text()), c.bytes);
  }
}

// A HEIC with transparency converted to JPEG is composited over white, as the engine's conversions are: the colour a
// fully transparent pixel stored never shows.
TEST_F(PlatformItemTest, TransparentPixelsBecomeWhiteInAJpeg) {
  DecodedImage image;
  image.width = 32;
  image.height = 16;
  image.hasAlpha = true;
  // Width, height and hasAlpha are set before this line because the buffer size is worked out from
  // rowBytes(), and the loop below writes 4 bytes for each pixel.
  image.pixels.resize(image.rowBytes() * image.height);
  for (std::uint32_t y = 0; y < image.height; ++y) {
    for (std::uint32_t x = 0; x < image.width; ++x) {
      std::uint8_t* p = image.pixels.data() + image.rowBytes() * y + std::size_t{x} * 4;
      // Columns 0 to 15 are fully transparent and columns 16 to 31 opaque, so a single file shows
      // both the compositing and the colours it must leave alone.
      const bool transparent = x < 16;
      p[0] = transparent ? 220 : 0;  // a red no one sees, beside an opaque blue
      p[1] = 0;
      p[2] = transparent ? 0 : 200;
      p[3] = transparent ? 0 : 255;
    }
  }
  const FilePath source = touch("clear.heic", fixtures::heicOf(image));
  const zendrel::FileResult result =
      process(source, path("clear.jpg"), PlatformCodecRoute::routeFor(true, Format::jpeg));
  // The message is evaluated only when the assertion fails, and then the error holds a value, so
  // the dereference is valid.
  ASSERT_FALSE(result.error.has_value()) << *result.error;
  const auto written = PlatformImageCodec::decodeImage(path("clear.jpg"));
  ASSERT_TRUE(written);
  // The lambda below steps 3 bytes per pixel. With an alpha channel it would read the wrong bytes,
  // so the test has to stop here.
  ASSERT_FALSE(written->hasAlpha);
  const auto pixel = [&](std::uint32_t x, std::uint32_t y) {
    const std::uint8_t* p = written->pixels.data() + written->rowBytes() * y + std::size_t{x} * 3;
    return std::array<int, 3>{p[0], p[1], p[2]};
  };
  // JPEG is lossy, so each channel may be off by up to 16: a blue of 200 passes from 184 to 216.
  // The hidden red would still be caught, because its 220 is 35 away from the 255 of white and its
  // green is 255 away.
  const auto near = [](std::array<int, 3> got, std::array<int, 3> want) {
    for (int c = 0; c < 3; ++c)
      if (std::abs(got[c] - want[c]) > 16) return false;
    return true;
  };
  // The samples keep clear of the outer rows and of the colour change at column 16: column 4 is 12
  // pixels to its left and column 26 is 10 to its right. Close to an edge, lossy coding mixes the
  // colours of both sides.
  for (std::uint32_t y = 2; y < 14; ++y) {
    EXPECT_TRUE(near(pixel(4, y), {255, 255, 255})) << "transparent, row " << y;
    EXPECT_TRUE(near(pixel(26, y), {0, 0, 200})) << "opaque, row " << y;
  }
}

// Only in-place output replaces its source: a conversion, or any other output that would be the source itself, is
// refused with the engine's own text for it, and the source stays as it was.
TEST_F(PlatformItemTest, OnlyInPlaceOutputReplacesItsOwnSource) {
  const QByteArray heic = fixtures::heicOf(fixtures::gradientImage(32, 32));
  const FilePath source = touch("same.heic", heic);
  struct Case {
    const char* name;
    bool conversion;
    const char* error;
  };
  // The two cases differ in the conversion flag alone, and that flag picks the text.
  const Case cases[] = {
      {"a conversion", true, JobRecipe::kReplacesSourceError},
      {"an output that is the source", false, JobRecipe::kOutputIsSourceError},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Source and output are the same path while the fifth field, inPlace, is false. That
    // combination is the one to be refused.
    PlatformWorkItem item{source, source, {Kind::codec, Format::heic}, false, false, 2u};
    item.conversion = c.conversion;
    const zendrel::FileResult result =
        PlatformCodecRoute::processItem(engine, item, CarriedMetadata::keepAll, kHeicQuality, kJpegQuality, profile);
    // The expected text is wrapped in a std::string so that characters are compared and not
    // pointers.
    EXPECT_EQ(result.error, std::optional<std::string>(c.error));
    EXPECT_EQ(result.bytesAfter, 0u);
    EXPECT_EQ(fixtures::readBytes(source.text()), heic);
  }
}

TEST_F(PlatformItemTest, InPlaceReplacesTheSourceAndKeepsItsDates) {
  // Has to be set before process runs, because the profile is passed along with that call.
  profile.global.preserveDates = true;
  const FilePath source = touch("inplace.heic", fixtures::heicOf(fixtures::gradientImage(96, 64)));
  // utimensat takes the access time first and the modification time second. The quarter of a
  // second in the second entry shows whether the part below one second survives as well.
  const timespec times[2] = {{1'100'000'000, 0}, {1'300'000'000, 250'000'000}};
  ASSERT_EQ(::utimensat(AT_FDCWD, source.data(), times, 0), 0);
  // Has to be read before the run, since the same path holds the new file afterwards.
  const quint64 before = files::regularFileSize(source);

  const zendrel::FileResult result = process(source, source, {Kind::codec, Format::heic}, false, true);
  ASSERT_EQ(result.error, std::nullopt);
  EXPECT_LT(result.bytesAfter, before);
  EXPECT_EQ(files::regularFileSize(source), result.bytesAfter);
  // Read the dates before anything opens the content of the new file. The access time is older
  // than the modification time here, so even a relatime mount would move it forward on a read.
  const auto dates = PlatformImageCodec::readDates(source);
  ASSERT_TRUE(dates);
  EXPECT_EQ(dates->modified.tv_sec, 1'300'000'000);
  EXPECT_EQ(dates->modified.tv_nsec, 250'000'000);
  EXPECT_EQ(dates->accessed.tv_sec, 1'100'000'000);
  // Nothing but the file itself in the folder: the staging file was renamed over it.
  EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"inplace.heic"});
}

// A handle whose cancel comes at its n-th look, wherever the work looks.
class CancelledAtLook final : public zendrel::JobHandleProtocol {
 public:
  explicit CancelledAtLook(int look) : m_look(look) {}
  // Moves the counter up to the limit, so the next look already finds the job cancelled.
  void cancel() override { m_looks = m_look; }
  // Looking is what moves the counter: with a limit of 4, three calls return false, and the fourth
  // and those after it return true. An extra call anywhere in the work brings the cancel forward.
  bool isCancelled() override { return ++m_looks >= m_look; }

 private:
  const int m_look;
  // Atomic so that looks from different threads are not lost in the count.
  std::atomic<int> m_looks{0};
};

// A cancel while x265 encodes: the row ends cancelled at once, nothing is written and no encoder process is left.
TEST_F(PlatformItemTest, ACancelDuringAHeicEncodingStopsItAndWritesNothing) {
  // The picture is large so that the encoder is still busy at the fourth look. If the encoding
  // ended earlier, there would be nothing left to stop.
  const FilePath source = touch("large.jpg", fixtures::jpegOf(fixtures::gradientImage(1024, 768)));
  const FilePath output = path("large.heic");
  // Looks: after decoding, the encoder's own before it starts, the helper's before its start, then after its
  // first wait.
  const auto handle = std::make_shared<CancelledAtLook>(4);
  // The limit of 4 follows from the looks listed above. When a look is added or removed on the way
  // to the helper's first wait, the limit has to move with it, or the cancel falls into another
  // phase.
  const zendrel::FileResult result = PlatformCodecRoute::processItem(
      engine, PlatformWorkItem{source, output, {Kind::codec, Format::heic}, false, false, 2u}, CarriedMetadata::keepAll,
      kHeicQuality, kJpegQuality, profile, handle);
  // A cancel is reported through the winner and not as an error.
  EXPECT_EQ(result.winner, "cancelled");
  EXPECT_EQ(result.error, std::nullopt);
  EXPECT_FALSE(files::itemExists(output));
  // WNOHANG returns at once and WNOWAIT leaves a finished child unreaped. The call fails with
  // ECHILD only when the process has no child at all, whether running or ended but not waited for.
  // P_ALL covers children started by anything else in this process too.
  siginfo_t child{};
  EXPECT_TRUE(::waitid(P_ALL, 0, &child, WEXITED | WNOHANG | WNOWAIT) < 0 && errno == ECHILD)
      << "the encoder's helper outlived the cancel";
}

// The fake engine's conversion of the temporary PNG: writes <stem>.<ext> beside it, as the engine does.
fixtures::FakeEngine::Script convertingScript(const std::string& extension, const std::string& winner) {
  // Extension and winner are captured by value because the script runs after this function has
  // returned.
  return [extension, winner](const std::string& png) {
    const std::filesystem::path produced = std::filesystem::path(png).replace_extension(extension);
    QFile out(QString::fromStdString(produced.string()));
    out.open(QIODevice::WriteOnly);
    // The 123 bytes match the size given in the result below, and the bridge test looks for the
    // same number in the final row.
    out.write(QByteArray(123, 'w'));
    // Closed before the result is returned, so the whole content is on disk when the caller picks
    // the file up.
    out.close();
    return zendrel::FileResult(png, std::filesystem::file_size(png), 123, winner, std::nullopt);
  };
}

TEST_F(PlatformItemTest, BridgeConvertsTheTemporaryPngWithTheEngine) {
  // Temporary folders are moved into a folder of the test's own, so anything left behind can be
  // listed. The fixture's folder was created earlier and lies outside it, which keeps the source
  // and the outputs out of that list.
  const QByteArray tmpBefore = qgetenv("TMPDIR");
  QTemporaryDir tmp;
  qputenv("TMPDIR", QFile::encodeName(tmp.path()));
  const FilePath source = touch("b.heic", fixtures::heicOf(fixtures::gradientImage(32, 32)));
  struct Case {
    const char* name;
    fixtures::FakeEngine::Script script;
    std::string winner;
    std::optional<std::string> error;
  };
  // The first winner joins the route's source part with the engine's own winner. In the last case
  // the engine reports success but writes no file, and the route has to notice that and turn it
  // into an error with an empty winner.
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
    // The first case leaves b.webp behind, and the later ones expect that it does not exist.
    QFile::remove(path("b.webp").text());
    const zendrel::FileResult result = process(source, path("b.webp"), {Kind::bridge, Format::webP});
    EXPECT_EQ(result.winner, c.winner);
    EXPECT_EQ(result.error, c.error);
    EXPECT_EQ(files::itemExists(path("b.webp")), !c.error.has_value());
    if (!c.error) {
      // The size is that of the file the script wrote, so the engine's output is what arrived at
      // the requested path.
      EXPECT_EQ(result.bytesAfter, 123u);
    }
    // The engine got the PNG and a conversion to the target; the PNG's folder is gone.
    std::lock_guard lock(engine.mutex());
    ASSERT_FALSE(engine.jobs.empty());
    const zendrel::Job& job = engine.jobs.back();
    ASSERT_EQ(job.paths.size(), 1u);
    // The temporary PNG carries the source's stem, so the file the engine writes beside it is
    // b.webp.
    EXPECT_TRUE(QString::fromStdString(job.paths[0]).endsWith(QLatin1String("/b.png")));
    EXPECT_EQ(job.output.kind(), OutputMode::Case::convertTo);
    EXPECT_EQ(job.output.target(), Format::webP);
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
  }
  // A source that cannot be decoded never reaches the engine.
  const std::size_t jobs = engine.jobs.size();
  // The source has the right extension but no image in it, so the route fails while decoding,
  // before there is a PNG to hand over.
  const zendrel::FileResult broken =
      process(touch("broken.heic", "not an image"), path("broken.webp"), {Kind::bridge, Format::webP});
  EXPECT_EQ(broken.error, std::optional<std::string>("Could not read the image."));
  EXPECT_EQ(engine.jobs.size(), jobs);
  // A null value means that the variable was not set at all, which differs from set but empty.
  // Without the restore, later tests would look for temporary files in a folder that is deleted at
  // the end of this one.
  if (tmpBefore.isNull())
    qunsetenv("TMPDIR");
  else
    qputenv("TMPDIR", tmpBefore);
}

// Platform rows through the window's batches: the road a drop, a conversion and a routed request take.
class PlatformBatchTest : public testing::BatchFixture {
 protected:
  // The name may include subfolders, which are created first. The image is square, and a larger
  // side gives the encoder more to do.
  QString heic(const QString& name, std::uint32_t side = 96) {
    const QString at = path(name);
    QDir().mkpath(QFileInfo(at).dir().path());
    EXPECT_TRUE(fixtures::writeBytes(at, fixtures::heicOf(fixtures::gradientImage(side, side))));
    return at;
  }
  // The order matters: the model reads its profiles from the engine, so the profile is stored,
  // then reloaded, and then selected by name.
  void useProfile(const zendrel::Profile& profile) {
    engine.storedProfiles = {profile};
    model->reloadProfiles();
    model->setSelectedProfileName(QString::fromStdString(profile.name));
  }
};

TEST_F(PlatformBatchTest, RowsFinishThroughTheModelWithTheProfilesQualities) {
  const QString heicFile = heic(QStringLiteral("h.heic"));
  const QString jpeg = path(QStringLiteral("j.jpg"));
  ASSERT_TRUE(fixtures::writeBytes(jpeg, fixtures::jpegOf(fixtures::gradientImage(96, 64))));
  const QString png = path(QStringLiteral("p.png"));
  // The pattern is made with transparency, which the last check of this test looks for in the
  // HEIC.
  ASSERT_TRUE(fixtures::writePng(png, fixtures::patternImage(8, 8, true)));
  zendrel::Profile profile = zendrel::defaultProfile("Test");
  profile.formats.heic.quality = 0;  // the route's default, 0.9
  useProfile(profile);
  drop({FilePath::fromText(heicFile), FilePath::fromText(jpeg), FilePath::fromText(png)});
  ASSERT_TRUE(waitForEnd());
  // h.heic collides with its own conversion: replacing is what the stored choice says, so no question waits.
  preferences->setString(PrefKey::ifExists, rawValue(CollisionPref::Replace));
  // The conversion works on the rows the drop has added, so the batch the drop started has to end
  // first.
  model->convertTo(static_cast<int>(Format::heic));
  ASSERT_TRUE(waitForEnd());

  // The rows keep the order of the drop: 0 is h.heic, 1 is j.jpg and 2 is p.png.
  const QList<FileItem>& rows = model->rows();
  // Converting a HEIC to HEIC beside itself would replace it: refused with the engine's own text for it.
  EXPECT_EQ(rows.at(0).status, FileStatus::Error);
  EXPECT_EQ(rowErrorText(rows.at(0)), QString::fromLatin1(JobRecipe::kReplacesSourceError));
  EXPECT_EQ(rows.at(1).status, FileStatus::Done);
  EXPECT_EQ(rows.at(1).winner, QString::fromUtf8("ImageIO:jpg\u2192heic:q90"));
  EXPECT_EQ(rows.at(1).output, FilePath::fromText(path(QStringLiteral("j.heic"))));
  EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("j.heic"))));
  EXPECT_EQ(rows.at(2).status, FileStatus::Done);
  EXPECT_EQ(rows.at(2).winner, QString::fromUtf8("ImageIO:png\u2192heic:q90"));
  const auto converted = PlatformImageCodec::decodeImage(FilePath::fromText(path(QStringLiteral("p.heic"))));
  ASSERT_TRUE(converted);
  EXPECT_TRUE(converted->hasAlpha);
}

TEST_F(PlatformBatchTest, JpegQualityOfTheProfileNamesTheWinner) {
  zendrel::Profile profile = zendrel::defaultProfile("Test");
  // The profile stores whole percents while the route takes a fraction, so 80 has to reach it as
  // 0.8 to come out as q80 and not as the route's own default.
  profile.formats.jpeg.quality = 80;
  useProfile(profile);
  drop({FilePath::fromText(heic(QStringLiteral("h.heic"), 64))});
  ASSERT_TRUE(waitForEnd());
  model->convertTo(static_cast<int>(Format::jpeg));
  ASSERT_TRUE(waitForEnd());
  EXPECT_EQ(model->rows().at(0).status, FileStatus::Done);
  EXPECT_EQ(model->rows().at(0).winner, QString::fromUtf8("ImageIO:heic\u2192jpg:q80"));
  EXPECT_EQ(model->rows().at(0).output, FilePath::fromText(path(QStringLiteral("h.jpg"))));
}

TEST_F(PlatformBatchTest, CancelStopsBeforeTheNextFile) {
  QList<FilePath> files;
  // Four files of 256 by 256 pixels give the batch enough work that Cancel arrives before it is
  // through.
  for (int i = 0; i < 4; ++i) files << FilePath::fromText(heic(QStringLiteral("c%1.heic").arg(i), 256));
  drop(files);
  // Cancel has to meet a running batch, so the test waits for the start first.
  ASSERT_TRUE(waitForRunning());
  model->cancel();
  ASSERT_TRUE(waitForQuiet());
  // The file in work when Cancel came counts as cancelled as well, even if its output was written.
  for (const FileItem& row : model->rows()) EXPECT_EQ(row.status, FileStatus::Cancelled);
  // The file being encoded when Cancel came may be written; none after it is started.
  for (int i = 1; i < 4; ++i) EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("c%1-min.heic").arg(i)))) << i;
}

TEST_F(PlatformBatchTest, AServicesRequestRunsHeicAndHeifThroughTheRun) {
  const QString heicFile = heic(QStringLiteral("h.heic"), 120);
  // The content is the same HEIC image as in h.heic; the extension alone leads to the different
  // output name below.
  const QString heif = heic(QStringLiteral("k.heif"), 120);
  model->ingestFromService(ServiceProvider::expand({FilePath::fromText(heicFile), FilePath::fromText(heif)}), false);
  ASSERT_TRUE(waitForEnd());
  EXPECT_TRUE(jobs().empty()) << "nothing reaches the engine";
  // Stops the test before rows are read by index.
  ASSERT_EQ(model->rows().size(), 2);
  for (const FileItem& row : model->rows()) EXPECT_EQ(row.status, FileStatus::Done) << row.displayName.toStdString();
  EXPECT_EQ(model->rows().at(0).output, FilePath::fromText(path(QStringLiteral("h-min.heic"))));
  // A HEIF row is written as name.heic without the -min suffix, because that name is not its
  // source.
  EXPECT_EQ(model->rows().at(1).output, FilePath::fromText(path(QStringLiteral("k.heic"))));
  EXPECT_LT(files::regularFileSize(FilePath::fromText(path(QStringLiteral("h-min.heic")))),
            files::regularFileSize(FilePath::fromText(heicFile)));
  const auto copy = PlatformImageCodec::decodeImage(FilePath::fromText(path(QStringLiteral("h-min.heic"))));
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->width, 120u);
  EXPECT_EQ(copy->height, 120u);
  EXPECT_TRUE(PlatformImageCodec::decodeImage(FilePath::fromText(path(QStringLiteral("k.heic")))));
}

}  // namespace
}  // namespace zendrel::app
