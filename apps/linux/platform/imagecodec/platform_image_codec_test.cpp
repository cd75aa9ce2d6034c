/*
 * Exercises the platform codecs end to end, from fixture bytes through type tests, decoding,
 * encoding and the temporary PNG to metadata and file dates. Most tests follow one path: build a
 * small image, store it in a format, read it back through the public calls, and compare size,
 * orientation, profile and pixels, exactly for lossless formats and within a tolerance for lossy
 * ones. The HEIC thread tests go below that interface to the encoder settings and the helper
 * process. File-based tests share a fixture with its own temporary folder; derived fixtures add a
 * tagged JPEG or redirect TMPDIR, which is restored afterwards.
 */
#include "platform/imagecodec/platform_image_codec.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include "platform/files/file_ops.h"
#include "platform/imagecodec/codec_fixtures_test.h"
#include "platform/imagecodec/heif_codec.h"
#include "platform/imagecodec/image_decoder.h"
#include "test_support/stand_in_helpers.h"

namespace zendrel::app {
namespace {

FilePath at(const QString& path) { return FilePath::fromText(path); }

using testing::fakeIccProfile;
using testing::gradientImage;
using testing::heicOf;
using testing::jpegOf;
using testing::patternImage;
using testing::readBytes;
using testing::setMetadata;
using testing::writeBytes;

// The span only borrows the bytes, so the array must outlive it and stay unmodified while the span
// is in use.
std::span<const std::uint8_t> spanOf(const QByteArray& bytes) {
  return {reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())};
}

// The stored pixel at (x, y).
std::vector<std::uint8_t> pixelAt(const DecodedImage& image, std::uint32_t x, std::uint32_t y) {
  // Skips y whole rows, then x pixels of channels() samples each. With packed RGB rows, pixel (0,
  // 1) of an image 4 wide starts at byte 12.
  const auto* p = image.pixels.data() + image.rowBytes() * y + static_cast<std::size_t>(x) * image.channels();
  return {p, p + image.channels()};
}

// The largest difference of one sample; 255 when the images differ in shape.
int maxDifference(const DecodedImage& a, const DecodedImage& b) {
  // 255 is the largest difference two 8-bit samples can have, so a wrong shape fails whichever
  // tolerance a test uses; the widest here is 60.
  if (a.width != b.width || a.height != b.height || a.hasAlpha != b.hasAlpha) return 255;
  int worst = 0;
  // Stopping at the shorter buffer keeps the loop inside both, even if a buffer does not match its
  // declared shape.
  for (std::size_t i = 0; i < a.pixels.size() && i < b.pixels.size(); ++i)
    worst = std::max(worst, std::abs(int(a.pixels[i]) - int(b.pixels[i])));
  return worst;
}

// Each test gets a new fixture object and so a new folder, which lets tests reuse file names
// without meeting each other's files.
class PlatformImageCodecTest : public ::testing::Test {
 protected:
  QString path(const QString& name) const { return m_dir.filePath(name); }
  QString write(const QString& name, const QByteArray& bytes) {
    // EXPECT rather than ASSERT, since an ASSERT returns without a value and so cannot stand in a
    // function that returns one. A failed write marks the test as failed, but the path is still
    // returned.
    EXPECT_TRUE(writeBytes(path(name), bytes));
    return path(name);
  }

  // Created with the fixture, before SetUp runs, and deleted with its contents when the fixture is
  // destroyed.
  QTemporaryDir m_dir;
};

TEST_F(PlatformImageCodecTest, TypeTestsGoByExtensionThenByContentForUnknownExtensions) {
  const QByteArray heic = heicOf(patternImage(4, 4));
  ASSERT_FALSE(heic.isEmpty());
  QByteArray png;
  {
    const QString pngPath = path("source.png");
    ASSERT_TRUE(testing::writePng(pngPath, patternImage(4, 4)));
    png = readBytes(pngPath);
  }
  // The explicit length of 12 keeps the embedded zero bytes; without it the array would end at the
  // first one, after three characters. The padding brings the content to 52 bytes.
  const QByteArray cr2Head = QByteArray("II*\0\x10\0\0\0CR\x02\0", 12) + QByteArray(40, '\0');
  struct Case {
    const char* name;
    QByteArray content;
    bool heic;
    bool raw;
  };
  // Name and content disagree on purpose in several rows, so each shows which of the two decided.
  // An empty "shot.nef" still counts as RAW, because its extension settles it without any bytes,
  // while ".heic" holding a PNG is not HEIC, because that name has no extension.
  const Case cases[] = {
      {"photo.HEIF", png, true, false},  // the extension decides, in any case, whatever the content
      {"photo.heic", heic, true, false},
      {"shot.DNG", png, false, true},
      {"shot.nef", QByteArray(), false, true},
      {"picture.jpg", heic, false, false},   // a known other type is never tested by content
      {"noextension", heic, true, false},    // no extension: the content decides
      {"camera.xyz", cr2Head, false, true},  // an unknown extension: the content decides
      {"plain", png, false, false},
      // Names split as the engine splits them: a leading dot starts no extension, a trailing one ends an empty one.
      {".heic", png, false, false},
      {".dng", heic, true, false},
      {"trailing.", heic, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString file = write(QString::fromLatin1(c.name), c.content);
    EXPECT_EQ(PlatformImageCodec::isHeic(at(file)), c.heic);
    EXPECT_EQ(PlatformImageCodec::isRaw(at(file)), c.raw);
  }
  // Without an extension and without a readable file, both tests fail.
  EXPECT_FALSE(PlatformImageCodec::isHeic(at(path("missing"))));
  EXPECT_FALSE(PlatformImageCodec::isRaw(at(path("missing"))));
}

// libheif's lossless mode codes YCbCr losslessly; its RGB conversion rounds by at most one step per sample.
constexpr int kLosslessHeicRounding = 2;

TEST_F(PlatformImageCodecTest, LosslessHeicDecodesToTheSamePixelsWithItsIccProfile) {
  for (const bool alpha : {false, true}) {
    SCOPED_TRACE(alpha ? "RGBA" : "RGB");
    DecodedImage source = patternImage(6, 5, alpha);
    source.iccProfile = fakeIccProfile();
    const QString file = write(alpha ? "alpha.heic" : "plain.heic", heicOf(source));
    const auto decoded = PlatformImageCodec::decodeImage(at(file));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 6u);
    EXPECT_EQ(decoded->height, 5u);
    EXPECT_EQ(decoded->hasAlpha, alpha);
    EXPECT_EQ(decoded->orientation, 1);
    // The comparison also covers alpha: a changed hasAlpha gives 255, far above the two steps
    // allowed.
    EXPECT_LE(maxDifference(*decoded, source), kLosslessHeicRounding);
    EXPECT_EQ(decoded->iccProfile, source.iccProfile);
  }
}

TEST_F(PlatformImageCodecTest, HeicRotationBoxesAreAppliedByTheDecoder) {
  const DecodedImage source = patternImage(4, 2);
  const QString file = write("turned.heic", heicOf(source, true, heif_orientation_rotate_90_cw));
  const auto decoded = PlatformImageCodec::decodeImage(at(file));
  ASSERT_TRUE(decoded);
  // The pixels arrive already turned, so the orientation must be 1. Reporting 6 as well would make
  // `encode` turn them a second time.
  EXPECT_EQ(decoded->orientation, 1);
  ASSERT_EQ(decoded->width, 2u);
  ASSERT_EQ(decoded->height, 4u);
  // Turned clockwise: the stored bottom-left pixel is shown top-left, the stored top-left one top-right.
  DecodedImage expected = source;
  // The reference is turned by applyOrientation, not by libheif, so the two ways of turning check
  // each other. Orientation 6 means a quarter turn clockwise, which makes 4 by 2 into 2 by 4.
  expected.orientation = 6;
  ASSERT_TRUE(applyOrientation(expected));
  // These exact checks pin the direction of the reference itself before the decoded image is
  // measured against it. A turn the other way would have the right size but would put other pixels
  // in the top row.
  EXPECT_EQ(pixelAt(expected, 0, 0), pixelAt(source, 0, 1));
  EXPECT_EQ(pixelAt(expected, 1, 0), pixelAt(source, 0, 0));
  EXPECT_LE(maxDifference(*decoded, expected), kLosslessHeicRounding);
}

TEST_F(PlatformImageCodecTest, ExifOrientationIsReportedAndOnlyValuesOneToEightCount) {
  const DecodedImage source = patternImage(8, 4);
  struct Case {
    const char* name;
    const char* stored;
    std::uint16_t reported;
  };
  // "9" is a stored value outside 1..8 and must be reported as 1, the same as a file with no
  // orientation at all.
  const Case cases[] = {{"six.jpg", "6", 6}, {"nine.jpg", "9", 1}, {"none.jpg", nullptr, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString file = write(QString::fromLatin1(c.name), jpegOf(source, 95));
    // A null value leaves the JPEG as it was encoded, without writing an orientation entry.
    if (c.stored != nullptr) {
      ASSERT_TRUE(setMetadata(file, {{"Exif.Image.Orientation", c.stored}}));
    }
    const auto decoded = PlatformImageCodec::decodeImage(at(file));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->orientation, c.reported);
    EXPECT_EQ(decoded->width, 8u);  // reported, not applied
    EXPECT_EQ(decoded->height, 4u);
  }
}

TEST_F(PlatformImageCodecTest, OtherSourcesDecodeByContentAndSvgDoesNot) {
  const DecodedImage source = patternImage(5, 3, true);
  ASSERT_TRUE(testing::writePng(path("image.png"), source));
  const auto png = PlatformImageCodec::decodeImage(at(path("image.png")));
  ASSERT_TRUE(png);
  // PNG is lossless, so the samples must match exactly, alpha included.
  EXPECT_EQ(png->pixels, source.pixels);
  // Content wins over a misleading extension for the formats the route converts from.
  const QString misnamed = write("really-a-png.jpg", readBytes(path("image.png")));
  ASSERT_TRUE(PlatformImageCodec::decodeImage(at(misnamed)));

  // Five pixels take 15 bytes in a 24-bit BMP, which pads each row to 16. Padding left in the
  // decoded rows would break the exact comparison below.
  QImage qimage = testing::qimageOf(patternImage(5, 3));
  ASSERT_TRUE(qimage.save(path("image.bmp"), "BMP"));
  const auto bmp = PlatformImageCodec::decodeImage(at(path("image.bmp")));
  ASSERT_TRUE(bmp);
  EXPECT_EQ(bmp->pixels, patternImage(5, 3).pixels);

  // SVG is well-formed input but not a raster image, and the route must refuse it rather than
  // render it.
  const QString svg = write("drawing.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"4\" height=\"4\"/>");
  EXPECT_FALSE(PlatformImageCodec::decodeImage(at(svg)));
}

TEST_F(PlatformImageCodecTest, SiblingFormatsDecodeLosslesslyWithTheirOwnTransformsApplied) {
  const DecodedImage source = patternImage(6, 4, true);
  // The stored pixels as they are shown: turned back by the EXIF orientation that means the same turn.
  const auto shown = [&](std::uint16_t orientation) {
    // Works on a copy, so `source` stays unturned for the other cases. For orientation 8 or 6 the
    // 6 by 4 image comes back as 4 by 6.
    DecodedImage image = source;
    image.orientation = orientation;
    EXPECT_TRUE(applyOrientation(image));
    return image;
  };
  struct Case {
    const char* name;
    QByteArray bytes;
    DecodedImage expected;
  };
  // AVIF and JPEG XL keep the turn in their own container or header, not in EXIF. A quarter turn
  // anti-clockwise corresponds to EXIF orientation 8 and a clockwise one to 6, hence the two
  // different references.
  const Case cases[] = {
      {"webp", testing::webpOf(source), source},
      {"avif", testing::avifOf(source), source},
      {"avif turned a quarter anti-clockwise", testing::avifOf(source, 1), shown(8)},
      {"jxl", testing::jxlOf(source), source},
      {"jxl with orientation 6", testing::jxlOf(source, JXL_ORIENT_ROTATE_90_CW), shown(6)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(c.bytes.isEmpty());
    // The ".img" name says nothing about the format, so the decoder has to be picked from the
    // bytes.
    const auto decoded = PlatformImageCodec::decodeImage(at(write(QStringLiteral("sibling.img"), c.bytes)));
    ASSERT_TRUE(decoded);
    // The format's own turn is already in the pixels, so it must not be reported again.
    EXPECT_EQ(decoded->orientation, 1);
    EXPECT_EQ(decoded->width, c.expected.width);
    EXPECT_EQ(decoded->height, c.expected.height);
    EXPECT_EQ(decoded->pixels, c.expected.pixels);
  }
}

TEST_F(PlatformImageCodecTest, EachEncodingWritesUprightPixelsAndTheIccProfile) {
  // Stored as 16 by 8 with orientation 6, so each output must be 8 by 16. A missed turn therefore
  // shows in the size as well as in the pixels.
  DecodedImage stored = gradientImage(16, 8);
  stored.orientation = 6;
  stored.iccProfile = fakeIccProfile(300);
  struct Case {
    ImageEncoding encoding;
    const char* name;
    int tolerance;  // lossy encoders at quality 1.0 stay close, lossless ones exact
  };
  const Case cases[] = {{ImageEncoding::heic, "out.heic", 40},
                        {ImageEncoding::jpeg, "out.jpg", 60},
                        {ImageEncoding::png, "out.png", 0},
                        {ImageEncoding::tiff, "out.tiff", 0}};
  // Turned once here as the common reference, while `encode` gets the unturned `stored` each time
  // and has to do the turning itself.
  DecodedImage upright = stored;
  ASSERT_TRUE(applyOrientation(upright));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto bytes = PlatformImageCodec::encode(stored, c.encoding, 1.0, ImageMetadata());
    ASSERT_TRUE(bytes);
    // Decodes straight from memory, so no file name can influence which decoder is chosen.
    const auto decoded = decodeImageBytes(spanOf(*bytes));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 8u);
    EXPECT_EQ(decoded->height, 16u);
    EXPECT_EQ(decoded->orientation, 1);
    EXPECT_EQ(decoded->iccProfile, stored.iccProfile);
    EXPECT_LE(maxDifference(*decoded, upright), c.tolerance);
  }
}

TEST_F(PlatformImageCodecTest, EncodersDropAlphaOnlyWhereTheFormatHasNone) {
  const DecodedImage source = patternImage(4, 4, true);
  // The quality of 0.9 matters only to HEIC in this list; PNG and TIFF ignore it.
  for (const ImageEncoding encoding : {ImageEncoding::heic, ImageEncoding::png, ImageEncoding::tiff}) {
    const auto bytes = PlatformImageCodec::encode(source, encoding, 0.9, ImageMetadata());
    ASSERT_TRUE(bytes);
    const auto decoded = decodeImageBytes(spanOf(*bytes));
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(decoded->hasAlpha) << static_cast<int>(encoding);
  }
  const auto jpeg = PlatformImageCodec::encode(source, ImageEncoding::jpeg, 0.9, ImageMetadata());
  ASSERT_TRUE(jpeg);
  EXPECT_FALSE(decodeImageBytes(spanOf(*jpeg))->hasAlpha);
}

TEST_F(PlatformImageCodecTest, LossyQualityFollowsTheGivenFraction) {
  const DecodedImage source = gradientImage(64, 64);
  for (const ImageEncoding encoding : {ImageEncoding::heic, ImageEncoding::jpeg}) {
    SCOPED_TRACE(static_cast<int>(encoding));
    const auto low = PlatformImageCodec::encode(source, encoding, 0.2, ImageMetadata());
    const auto high = PlatformImageCodec::encode(source, encoding, 0.95, ImageMetadata());
    ASSERT_TRUE(low && high);
    // Only the order of the sizes is checked, because exact byte counts depend on the encoder
    // library. Equal sizes fail too, which catches a quality that is ignored.
    EXPECT_LT(low->size(), high->size());
  }
}

// Pixels no encoder gets through quickly.
DecodedImage noiseImage(std::uint32_t width, std::uint32_t height) {
  DecodedImage image;
  image.width = width;
  image.height = height;
  image.pixels.resize(image.rowBytes() * height);
  // A fixed seed gives the same pixels on each run, so the encoding's workload does not vary
  // between runs.
  std::uint32_t state = 12345;
  for (std::uint8_t& sample : image.pixels) {
    // Unsigned arithmetic wraps modulo 2^32 by definition, which this generator relies on. The
    // next line takes the top byte because the low bits of such a sequence repeat after short
    // cycles.
    state = state * 1664525u + 1013904223u;
    sample = static_cast<std::uint8_t>(state >> 24);
  }
  return image;
}

// The batch's thread budget sizes x265's worker pool; without one the pool gets every CPU the encoding's thread
// may run on, and never more (x265 itself would take every CPU of the machine).
TEST(HeicThreads, TheBudgetSizesTheEncodersPool) {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  // A pid of 0 means the calling thread. Its mask, not the machine's CPU count, gives the number
  // expected without a budget, so the test also holds in a container or under taskset.
  ASSERT_EQ(::sched_getaffinity(0, sizeof allowed, &allowed), 0);
  struct Case {
    const char* name;
    std::optional<std::uint32_t> budget;
    int threads;
  };
  // A budget of 0 must act like no budget, not as a pool of zero threads.
  const Case cases[] = {{"one", 1u, 1},
                        {"three", 3u, 3},
                        {"automatic", std::nullopt, CPU_COUNT(&allowed)},
                        {"zero is automatic", 0u, CPU_COUNT(&allowed)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(heicEncoderThreads(c.budget), c.threads);
    const auto settings = heicThreadSettings(heicEncoderThreads(c.budget));
    // Looks for the exact key and value pair, in whatever position, so other settings may be added
    // without breaking the test.
    EXPECT_NE(std::find(settings.begin(), settings.end(),
                        std::pair<std::string, std::string>("x265:pools", std::to_string(c.threads))),
              settings.end());
  }
  // A thread allowed one CPU gets a pool of one when there is no budget.
  int pinned = 0;
  // Affinity belongs to a thread, so the pinning is done on a thread of its own and the test's
  // thread keeps its full mask. Reading `pinned` after join() is free of a race.
  std::thread([&] {
    cpu_set_t one;
    CPU_ZERO(&one);
    // Starts from the first CPU in the allowed set, because asking for one outside it can be
    // refused. The search ends because the mask of a running thread is never empty.
    int first = 0;
    while (!CPU_ISSET(first, &allowed)) ++first;
    CPU_SET(first, &one);
    // If the pinning is refused, `pinned` stays 0 and the check after the join fails instead of
    // passing unproved.
    if (::sched_setaffinity(0, sizeof one, &one) == 0) pinned = heicEncoderThreads(std::nullopt);
  }).join();
  EXPECT_EQ(pinned, 1);
}

// x265 takes those settings (an encoding fails on one it refuses), and they change no byte: the same file with
// every budget, in the helper process that large images go to and in this one.
TEST(HeicThreads, EveryBudgetGivesTheSameFileInAHelperAndHere) {
  const DecodedImage image = gradientImage(320, 240);
  // The reference is encoded in this process with a budget of 2, a value the loop does not use, so
  // each pass compares a different thread count as well as a different process.
  const auto here = encodeHeic(image, 80, {}, {}, 2);
  ASSERT_TRUE(here);
  for (const std::optional<std::uint32_t> budget :
       {std::optional<std::uint32_t>(1u), std::optional<std::uint32_t>(3u), std::optional<std::uint32_t>()}) {
    // A trace of 0 stands for no budget.
    SCOPED_TRACE(budget.value_or(0));
    // The stop always answers false, so a missing result can only mean that the encoding failed.
    const auto helped = encodeHeicStoppable(image, 80, {}, {}, budget, [] { return false; });
    ASSERT_TRUE(helped);
    EXPECT_EQ(*helped, *here);
  }
}

// A helper's answer is checked before it is used: an empty one, bytes that are not HEIC, a HEIC of another size, or a
// helper killed from outside give no encoding at all, never those bytes. A right answer goes through, so the check
// is not refusing everything.
TEST(HeicThreads, AnAnswerThatIsNotTheImageGivesNoEncoding) {
  zendrel_test::StandIns standIns({"zendrel-heif-encoder"});
  if (standIns.ran_in_copy()) return;
  const DecodedImage image = gradientImage(320, 240);
  // A complete, decodable HEIC whose only fault is its 32 by 24 size, so it gets past a check that
  // looks only at the format.
  const auto otherSize = encodeHeic(gradientImage(32, 24), 80, {}, {}, 1);
  const auto right = encodeHeic(image, 80, {}, {}, 1);
  ASSERT_TRUE(otherSize && right);
  // Repeats four bytes until 5000 are reached, so this answer is refused for its content and not
  // for being empty.
  std::string data;
  while (data.size() < 5'000) data += "data";
  const auto bytesOf = [](const QByteArray& bytes) {
    return std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size()));
  };
  // The answers are stored as functions because each must be set up just before its own encoding.
  // They capture by reference, which holds because they run only while these locals are alive.
  const std::pair<const char*, std::function<void()>> answers[] = {
      {"empty", [&] { standIns.answer(""); }},
      {"data", [&] { standIns.answer(data); }},
      {"another size", [&] { standIns.answer(bytesOf(*otherSize)); }},
      {"killed", [&] { standIns.killed(); }},
  };
  for (const auto& [name, give] : answers) {
    SCOPED_TRACE(name);
    // Must come before the encoding, which starts the helper that gives this answer.
    give();
    const auto out = encodeHeicStoppable(image, 80, {}, {}, 1u, [] { return false; });
    // The message is evaluated only when the check fails, and then `out` holds a value, so reading
    // its size there is valid.
    EXPECT_FALSE(out) << out->size() << " bytes taken from a bad answer";
  }
  standIns.answer(bytesOf(*right));
  const auto out = encodeHeicStoppable(image, 80, {}, {}, 1u, [] { return false; });
  ASSERT_TRUE(out);
  // Equality shows that the helper's own bytes are handed on unchanged.
  EXPECT_EQ(*out, *right);
}

// A cancel while a large HEIC encoding runs in its helper ends the encoding at once: nothing comes back, and the
// helper is killed and waited for, so no process of it is left.
TEST(HeicThreads, AStopWhileTheHelperEncodesLeavesNoProcessBehind) {
  // Counts the calls of the stop: the first two let the work go on and the third, made while the
  // helper runs, ends it.
  int looks = 0;
  // Looks: the encoder's own before it starts, the helper's before its start, then one after its first wait.
  const auto bytes = PlatformImageCodec::encode(noiseImage(1024, 1024), ImageEncoding::heic, 0.9, ImageMetadata(),
                                                EncodeLimits{2u, [&looks] { return ++looks >= 3; }});
  EXPECT_FALSE(bytes);
  // Guards against a false pass: an encoding that failed early would also give nothing, but with
  // fewer than three looks.
  EXPECT_GE(looks, 3) << "the encoding never waited for a helper";
  siginfo_t child{};
  // ECHILD means this process has no children at all. A helper still running, or ended but not
  // waited for, would make waitid return 0 instead. WNOHANG keeps the check from blocking and
  // WNOWAIT leaves a found child's status in place. The check covers all children, so no earlier
  // test may leave one either.
  EXPECT_TRUE(::waitid(P_ALL, 0, &child, WEXITED | WNOHANG | WNOWAIT) < 0 && errno == ECHILD)
      << "a helper outlived its stop";
}

// A JPEG carrying what each policy may keep: Exif Artist, Copyright, Make and orientation 6, an IPTC By-line
// without a Copyright Notice, and an XMP title.
class MetadataPolicyTest : public PlatformImageCodecTest {
 protected:
  void SetUp() override {
    m_source = write("tagged.jpg", jpegOf(patternImage(8, 4)));
    ASSERT_TRUE(setMetadata(m_source, {{"Exif.Image.Artist", "Ann Example"},
                                       {"Exif.Image.Copyright", "(c) Ann"},
                                       {"Exif.Image.Make", "Camera Maker"},
                                       {"Exif.Image.Orientation", "6"},
                                       {"Exif.Photo.ExposureTime", "1/100"},
                                       {"Iptc.Application2.Byline", "Ann B"},
                                       {"Xmp.dc.title", "Harbour"}}));
  }

  QString m_source;
};

TEST_F(MetadataPolicyTest, EachPolicyPicksItsEntries) {
  struct Case {
    CarriedMetadata policy;
    QStringList keys;
  };
  // Orientation is missing even from the keepAll row: the encoder turns the pixels and writes 1
  // itself, so carrying the source's 6 would turn the image again in a viewer.
  const Case cases[] = {
      {CarriedMetadata::stripAll, {}},
      {CarriedMetadata::keepColor, {}},
      {CarriedMetadata::keepCopyright, {"Exif.Image.Artist", "Exif.Image.Copyright", "Iptc.Application2.Byline"}},
      {CarriedMetadata::keepAll,
       {"Exif.Image.Artist", "Exif.Image.Copyright", "Exif.Image.Make", "Exif.Photo.ExposureTime",
        "Iptc.Application2.Byline", "Xmp.dc.title"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.policy));
    QStringList keys = PlatformImageCodec::metadataProps(c.policy, at(m_source)).keys();
    // An entry the fixture did not set, which can accompany IPTC text to name its encoding. It is
    // left out of the comparison whether present or not.
    keys.removeAll(QStringLiteral("Iptc.Envelope.CharacterSet"));
    // Both lists are sorted because the order in which entries are listed is not part of what is
    // tested.
    keys.sort();
    QStringList expected = c.keys;
    expected.sort();
    EXPECT_EQ(keys, expected);
  }
  // A source that cannot be read gives empty metadata rather than a failure, so the caller can
  // still write the image.
  EXPECT_TRUE(PlatformImageCodec::metadataProps(CarriedMetadata::keepAll, at(path("missing.jpg"))).isEmpty());
}

TEST_F(MetadataPolicyTest, KeptMetadataIsWrittenIntoEveryEncodingWithOrientationOne) {
  const auto decoded = PlatformImageCodec::decodeImage(at(m_source));
  ASSERT_TRUE(decoded);
  ASSERT_EQ(decoded->orientation, 6);
  const ImageMetadata kept = PlatformImageCodec::metadataProps(CarriedMetadata::keepAll, at(m_source));
  // A turned copy serves as the reference, while `decoded` keeps its orientation of 6 for the
  // encoder to apply.
  DecodedImage upright = *decoded;
  ASSERT_TRUE(applyOrientation(upright));
  for (const ImageEncoding encoding :
       {ImageEncoding::heic, ImageEncoding::jpeg, ImageEncoding::png, ImageEncoding::tiff}) {
    SCOPED_TRACE(static_cast<int>(encoding));
    const auto bytes = PlatformImageCodec::encode(*decoded, encoding, 0.9, kept);
    ASSERT_TRUE(bytes);
    const auto written = ImageMetadata::readFromMemory(spanOf(*bytes));
    ASSERT_TRUE(written);
    EXPECT_EQ(written->value("Exif.Image.Artist"), QStringLiteral("Ann Example"));
    EXPECT_EQ(written->value("Exif.Photo.ExposureTime"), QStringLiteral("1/100"));
    EXPECT_EQ(written->orientation(), 1);
    // An XMP title is a set of texts by language, so its value may include a language tag around
    // the word; hence a search and not an equality.
    EXPECT_TRUE(written->value("Xmp.dc.title").value_or(QString()).contains(QLatin1String("Harbour")));
    const auto again = decodeImageBytes(spanOf(*bytes));
    ASSERT_TRUE(again);
    EXPECT_EQ(again->width, 4u);  // turned once, by the encoder, and never again by a reader
    EXPECT_EQ(again->orientation, 1);
    // Rewriting a TIFF or PNG for its metadata leaves its pixels alone.
    if (encoding == ImageEncoding::png || encoding == ImageEncoding::tiff) {
      EXPECT_EQ(again->pixels, upright.pixels);
    }
  }
}

TEST_F(MetadataPolicyTest, StripAllWritesNoMetadataButKeepsTheIccProfile) {
  auto decoded = PlatformImageCodec::decodeImage(at(m_source));
  ASSERT_TRUE(decoded);
  // The profile is set on the decoded image because it travels with the pixels, not with the
  // carried metadata. That is why stripping the metadata must leave it in place.
  decoded->iccProfile = fakeIccProfile();
  const auto bytes = PlatformImageCodec::encode(
      *decoded, ImageEncoding::jpeg, 0.9, PlatformImageCodec::metadataProps(CarriedMetadata::stripAll, at(m_source)));
  ASSERT_TRUE(bytes);
  const auto written = ImageMetadata::readFromMemory(spanOf(*bytes));
  ASSERT_TRUE(written);
  // isEmpty does not count the ICC profile: it is true here although the next line finds one.
  EXPECT_TRUE(written->isEmpty());
  EXPECT_EQ(written->iccProfile(), decoded->iccProfile);
}

TEST_F(PlatformImageCodecTest, CameraRawDevelopsUprightThroughLibRaw) {
  struct Case {
    const char* name;
    std::uint16_t orientation;
    std::uint32_t width, height;
  };
  // Orientation 6 swaps the sides of the 64 by 48 frame. The developed image must already be
  // upright and report 1, or a later step would turn it again.
  const Case cases[] = {{"plain.dng", 1, 64, 48}, {"portrait.dng", 6, 48, 64}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(testing::writeDng(path(c.name), 64, 48, c.orientation));
    ASSERT_TRUE(PlatformImageCodec::isRaw(at(path(c.name))));
    const auto developed = PlatformImageCodec::decodeRaw(at(path(c.name)));
    ASSERT_TRUE(developed);
    EXPECT_EQ(developed->width, c.width);
    EXPECT_EQ(developed->height, c.height);
    EXPECT_EQ(developed->orientation, 1);
    EXPECT_FALSE(developed->hasAlpha);
    // Three 8-bit samples per pixel without row padding: 64 * 48 * 3 = 9216 bytes for both cases.
    EXPECT_EQ(developed->pixels.size(), std::size_t{c.width} * c.height * 3);
  }
}

// A HEIC whose ispe boxes (the declared sizes) are all rewritten.
QByteArray withDeclaredSize(QByteArray heic, std::uint32_t width, std::uint32_t height) {
  auto put = [&](qsizetype offset, std::uint32_t value) {
    // Writes the value big-endian, as HEIF stores it: 100000 becomes the bytes 00 01 86 a0.
    for (int i = 0; i < 4; ++i) heic[offset + i] = static_cast<char>((value >> (24 - 8 * i)) & 0xff);
  };
  // Overwrites in place without changing the length, so box sizes and offsets stay valid and the
  // declared dimensions are what the decoder has to reject. The array was passed by value, so the
  // caller's copy is untouched.
  for (qsizetype at = heic.indexOf("ispe"); at >= 0; at = heic.indexOf("ispe", at + 4)) {
    put(at + 8, width);  // after the type, a version and flags word
    put(at + 12, height);
  }
  return heic;
}

TEST_F(PlatformImageCodecTest, BadInputIsADecodingFailureNotACrash) {
  const QByteArray heic = heicOf(patternImage(16, 16));
  QByteArray png;
  ASSERT_TRUE(testing::writePng(path("p.png"), patternImage(4, 4)));
  png = readBytes(path("p.png"));
  // A valid TIFF with a RAW extension but no camera data: LibRaw has to refuse it, and no other
  // decoder may step in.
  ASSERT_TRUE(testing::writePlainTiff(path("tiff.nef"), 8, 8));
  ::mkfifo(QFile::encodeName(path("pipe.heic")).constData(), 0600);

  struct Case {
    const char* name;
    QByteArray content;  // null: the file is already there
    bool raw;
    const char* text;
  };
  // The huge case declares 10^10 pixels, about 30 GB at three bytes each, so it must be refused
  // and not allocated. The pipe has to be turned away as something other than a regular file,
  // since reading it would wait for a writer that never comes.
  const Case cases[] = {
      {"truncated.heic", heic.left(heic.size() / 2), false, "Could not read the image."},
      {"png-inside.heic", png, false, "Could not read the image."},
      {"huge.heic", withDeclaredSize(heic, 100000, 100000), false, "Could not read the image."},
      {"zero.heic", withDeclaredSize(heic, 0, 16), false, "Could not read the image."},
      {"empty.heic", QByteArray(""), false, "Could not read the image."},
      {"pipe.heic", QByteArray(), false, "Could not read the image."},
      {"tiff.nef", QByteArray(), true, "Could not read this RAW file."},
      {"heic-inside.cr2", heic, true, "Could not read this RAW file."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString file = path(QString::fromLatin1(c.name));
    // Null and empty differ here: QByteArray("") is empty but not null, so "empty.heic" is written
    // with no bytes, while a default QByteArray skips the write. Writing to the pipe would block,
    // as nothing reads from it.
    if (!c.content.isNull()) {
      ASSERT_TRUE(writeBytes(file, c.content));
    }
    if (c.raw) {
      EXPECT_FALSE(PlatformImageCodec::decodeRaw(at(file)));
    } else {
      EXPECT_FALSE(PlatformImageCodec::decodeImage(at(file)));
    }
    // The bridge must report the same failure in words, and the RAW flag decides which of the two
    // texts is shown.
    const auto bridged = PlatformImageCodec::decodeToTemporaryPng(at(file), c.raw);
    ASSERT_TRUE(std::holds_alternative<CodecFailure>(bridged));
    EXPECT_EQ(std::get<CodecFailure>(bridged).text(), QString::fromLatin1(c.text));
  }
}

// Points TMPDIR at a private folder, so the bridge folders these tests leave behind are deleted
// with the fixture. The variable belongs to the whole process, so it has to be put back after each
// test.
class TemporaryPngTest : public PlatformImageCodecTest {
 protected:
  void SetUp() override {
    m_oldTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(m_tmp.path()));
  }
  void TearDown() override {
    // A null value means TMPDIR was not set, so it is removed again; a variable that was set but
    // empty gives an empty, non-null array and is restored as such.
    if (m_oldTmp.isNull())
      qunsetenv("TMPDIR");
    else
      qputenv("TMPDIR", m_oldTmp);
  }

  // Created before SetUp changes TMPDIR, like the base fixture's folder, so neither is placed
  // inside the other.
  QTemporaryDir m_tmp;
  QByteArray m_oldTmp;
};

TEST_F(TemporaryPngTest, WritesAnUprightPngWithTheIccProfileIntoAFreshBridgeFolder) {
  DecodedImage source = patternImage(8, 4);
  // Two dots in the name check that only the last extension is replaced, giving
  // "holiday.photo.png".
  const QString file = write("holiday.photo.jpg", jpegOf(source, 100));
  ASSERT_TRUE(setMetadata(file, {{"Exif.Image.Orientation", "6"}}));

  const auto made = PlatformImageCodec::decodeToTemporaryPng(at(file), false);
  ASSERT_TRUE(std::holds_alternative<TemporaryPng>(made));
  const TemporaryPng& png = std::get<TemporaryPng>(made);
  EXPECT_EQ(QFileInfo(png.folder.text()).absolutePath(), QFileInfo(m_tmp.path()).absoluteFilePath());
  // Eight, three times four, and twelve upper-case hexadecimal digits, with no braces around the
  // UUID.
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^ZendrelBridge-[0-9A-F]{8}(-[0-9A-F]{4}){3}-[0-9A-F]{12}$"))
                  .match(QFileInfo(png.folder.text()).fileName())
                  .hasMatch());
  EXPECT_EQ(png.path, png.folder.child("holiday.photo.png"));
  const auto decoded = PlatformImageCodec::decodeImage(png.path);
  ASSERT_TRUE(decoded);
  // The 8 by 4 source with orientation 6 becomes 4 by 8 in the PNG, and the PNG reports 1, so the
  // engine gets pixels that need no further turn.
  EXPECT_EQ(decoded->width, 4u);
  EXPECT_EQ(decoded->height, 8u);
  EXPECT_EQ(decoded->orientation, 1);

  const auto second = PlatformImageCodec::decodeToTemporaryPng(at(file), false);
  ASSERT_TRUE(std::holds_alternative<TemporaryPng>(second));
  // The same input twice gives two folders, so conversions of files with the same name cannot
  // overwrite each other's PNG.
  EXPECT_NE(std::get<TemporaryPng>(second).folder, png.folder);
}

TEST_F(TemporaryPngTest, CarriesTheIccProfileAndDevelopsRaw) {
  DecodedImage source = patternImage(6, 6);
  source.iccProfile = fakeIccProfile();
  const QString heic = write("tinted.heic", heicOf(source));
  const auto made = PlatformImageCodec::decodeToTemporaryPng(at(heic), false);
  ASSERT_TRUE(std::holds_alternative<TemporaryPng>(made));
  const auto decoded = PlatformImageCodec::decodeImage(std::get<TemporaryPng>(made).path);
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->iccProfile, source.iccProfile);
  // The whole tolerance is for the HEIC step; the PNG in between is lossless and adds nothing to
  // it.
  EXPECT_LE(maxDifference(*decoded, source), kLosslessHeicRounding);

  ASSERT_TRUE(testing::writeDng(path("camera.dng"), 32, 24));
  const auto raw = PlatformImageCodec::decodeToTemporaryPng(at(path("camera.dng")), true);
  ASSERT_TRUE(std::holds_alternative<TemporaryPng>(raw));
  EXPECT_EQ(std::get<TemporaryPng>(raw).path.name(), QByteArray("camera.png"));
}

// A folder that cannot be made in the temporary directory (nothing can be made in /proc, not even by root) fails with
// the system's text. A $TMPDIR that is no folder is not the temporary directory: the system's serves.
TEST_F(TemporaryPngTest, AFolderThatCannotBeMadeGivesTheSystemText) {
  const QString file = write("a.jpg", jpegOf(patternImage(4, 4)));
  // Provokes the same refusal directly to learn which error this system gives, so the expected
  // text is not tied to one errno value.
  ASSERT_NE(::mkdir("/proc/zendrel-test", 0700), 0);
  // Saved at once, because later calls may overwrite errno.
  const int cannot = errno;
  // /proc is a real folder, so it is accepted as the temporary directory and the failure comes
  // only when the bridge folder is made.
  qputenv("TMPDIR", "/proc");
  const auto made = PlatformImageCodec::decodeToTemporaryPng(at(file), false);
  ASSERT_TRUE(std::holds_alternative<CodecFailure>(made));
  const CodecFailure failure = std::get<CodecFailure>(made);
  // With no error of the route's own, text() passes on the system's words.
  EXPECT_FALSE(failure.error.has_value());
  EXPECT_EQ(failure.text(), QString::fromLocal8Bit(std::strerror(cannot)));

  for (const QString& notAFolder : {write("plain-file", "x"), path("missing")}) {
    SCOPED_TRACE(notAFolder.toStdString());
    qputenv("TMPDIR", QFile::encodeName(notAFolder));
    const auto fallback = PlatformImageCodec::decodeToTemporaryPng(at(file), false);
    ASSERT_TRUE(std::holds_alternative<TemporaryPng>(fallback));
    const TemporaryPng& png = std::get<TemporaryPng>(fallback);
    EXPECT_EQ(png.folder.folder(), FilePath("/tmp"));
    // This folder is in /tmp, outside the fixture's folders, so the test has to remove it itself.
    files::removeTree(png.folder);
  }
}

TEST_F(PlatformImageCodecTest, CopyDatesCarriesAccessAndModificationTimes) {
  const QString source = write("source.jpg", "s");
  const QString target = write("target.jpg", "t");
  // utimensat takes the access time first, then the modification time. The two differ, so swapped
  // fields would show, and both have a fraction (123 and 456 ms), so a copy cut to whole seconds
  // would fail.
  const timespec times[2] = {{1'000'000'000, 123'000'000}, {1'200'000'000, 456'000'000}};
  ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(source).constData(), times, 0), 0);

  PlatformImageCodec::copyDates(at(source), at(target));
  const auto copied = PlatformImageCodec::readDates(at(target));
  ASSERT_TRUE(copied);
  EXPECT_EQ(copied->accessed.tv_sec, 1'000'000'000);
  EXPECT_EQ(copied->accessed.tv_nsec, 123'000'000);
  EXPECT_EQ(copied->modified.tv_sec, 1'200'000'000);
  EXPECT_EQ(copied->modified.tv_nsec, 456'000'000);

  // A source that is gone changes nothing.
  const auto before = PlatformImageCodec::readDates(at(target));
  // Only the source is missing here; the target exists and must keep its dates rather than have
  // them reset to zero or to now.
  PlatformImageCodec::copyDates(at(path("gone.jpg")), at(target));
  const auto after = PlatformImageCodec::readDates(at(target));
  EXPECT_EQ(after->modified.tv_sec, before->modified.tv_sec);
  EXPECT_EQ(after->modified.tv_nsec, before->modified.tv_nsec);
}

TEST(PlatformCodecErrorTest, DescriptionsAreTheRowTexts) {
  // The full texts are compared, so changing the wording means changing it here too. The first two
  // also appear in the bad-input cases above.
  EXPECT_EQ(describe(PlatformCodecError::decodeFailed), QStringLiteral("Could not read the image."));
  EXPECT_EQ(describe(PlatformCodecError::unsupportedRaw), QStringLiteral("Could not read this RAW file."));
  EXPECT_EQ(describe(PlatformCodecError::encodeFailed), QStringLiteral("Could not encode the image."));
  EXPECT_EQ(describe(PlatformCodecError::writeFailed), QStringLiteral("Could not write the converted image."));
}

}  // namespace
}  // namespace zendrel::app
