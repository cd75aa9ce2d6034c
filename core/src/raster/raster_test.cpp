/*
 * Exercises the raster layer from three sides: round trips through its own encoders and decoders,
 * comparison with other software (the convert tool, libspng, TurboJPEG), and small files assembled
 * here byte by byte or through giflib and the TIFF fixture. Inputs mostly come from make(), go
 * through an encoder or a transform, and are compared with the source or with values worked out by
 * hand. Tests that need convert skip themselves when it is absent and exchange files with it in
 * the test temp directory. The last tests deal with cancelling; the earlier ones pass
 * CancelFlag::never() wherever a flag is asked for.
 */
#include "raster/raster.h"

#include <gif_lib.h>
#include <gtest/gtest.h>
#include <spng.h>
#include <turbojpeg.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "raster/tiff_fixture.h"
#include "test_support/cancel_looks.h"

namespace zendrel_core::raster {
namespace {

using testing::pattern;
using testing::TiffSpec;
using testing::write_tiff;

// Fills a tightly packed image with pattern bytes chosen by seed; premultiplied stays false. The
// width is widened to size_t before multiplying, so the byte count is not worked out in 32 bits.
// No decoded limit applies here, unlike in make_image().
Image make(std::uint32_t w, std::uint32_t h, PixelKind kind, std::uint32_t seed = 7) {
  Image image;
  image.width = w;
  image.height = h;
  image.kind = kind;
  image.pixels = pattern(static_cast<std::size_t>(w) * h * pixel_bytes(kind), seed);
  if (is_float(kind)) {  // keep floats finite and in range
    for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
      // The first byte of each group of four is read before the float overwrites all four: a byte
      // of 51 becomes 0.2. Raw pattern bytes taken as floats could be NaN, which no comparison
      // within a tolerance accepts.
      const float v = static_cast<float>(image.pixels[i]) / 255.0f;
      std::memcpy(image.pixels.data() + i, &v, 4);
    }
  }
  return image;
}

// Has to list every PixelKind by hand; a kind added to the enum but not here is skipped by the
// TIFF round trip and by the orientation, resize and conversion tests.
const PixelKind kAllKinds[] = {PixelKind::L8,     PixelKind::LA8,    PixelKind::RGB8,  PixelKind::RGBA8,
                               PixelKind::L16,    PixelKind::LA16,   PixelKind::RGB16, PixelKind::RGBA16,
                               PixelKind::RGB32F, PixelKind::RGBA32F};

// Asks the shell whether the command can be found; it does not run the tool. The name goes into
// the command line unquoted, so pass a plain word.
bool have_tool(const char* name) {
  return std::system((std::string("command -v ") + name + " >/dev/null 2>&1").c_str()) == 0;
}

// The process id keeps test processes that run at the same time out of each other's files. Within
// one process only the suffix tells files apart, so two files in use together need different
// suffixes, such as "-src.png" and "-out.png". Removing the file is left to the caller.
std::string temp_path(const std::string& suffix) {
  return ::testing::TempDir() + "zendrel-raster-" + std::to_string(::getpid()) + suffix;
}

void write_file(const std::string& path, const Bytes& bytes) {
  // Binary mode keeps newline bytes inside the image data as they are. The stream closes when the
  // function returns, so a command started afterwards finds the data written out.
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Collects what the command writes to standard output. The exit status is dropped and a pipe that
// cannot be opened gives an empty buffer, so callers must check the size before they index into
// the result.
Bytes run_capture(const std::string& command) {
  Bytes out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    std::uint8_t buffer[4096];
    std::size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.insert(out.end(), buffer, buffer + n);
    pclose(pipe);
  }
  return out;
}

// Our decoder's 8-bit RGBA pixels of path differ from ImageMagick's by at most tolerance per sample.
void expect_decodes_like_imagemagick(const std::string& path, int tolerance) {
  // The rgba: format is raw interleaved samples with no header, so byte i here and byte i of an
  // RGBA8 image are the same sample.
  const Bytes seen = run_capture("convert " + path + " -depth 8 rgba:- 2>/dev/null");
  std::ifstream in(path, std::ios::binary);
  const Bytes file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto image = decode(file);
  ASSERT_TRUE(image.ok()) << image.error().text();
  // decode() may give gray, RGB or 16-bit pixels depending on the file; bringing them to RGBA8
  // makes one comparison fit all of them, with alpha 255 where the file had none.
  auto rgba = convert(*image, PixelKind::RGBA8, CancelFlag::never());
  ASSERT_TRUE(rgba.ok());
  // A failed command leaves seen empty, and the loop below would then compare nothing and report a
  // worst difference of 0. An ASSERT in this helper ends only the helper; the calling test goes on
  // with its next case.
  ASSERT_EQ(seen.size(), rgba->pixels.size());
  int worst = 0;
  for (std::size_t i = 0; i < seen.size(); ++i) worst = std::max(worst, std::abs(int(seen[i]) - int(rgba->pixels[i])));
  EXPECT_LE(worst, tolerance);
}

// ---- encoders and decoders round-trip every kind they store --------------------------------------------------

TEST(RasterRoundTrip, EveryEncoderGivesBackItsPixels) {
  struct Case {
    const char* codec;
    // A plain function pointer is enough because the lambdas below capture nothing. Each one fixes
    // the options and the flag, so encoders with different parameter lists fit one table.
    result<Bytes> (*encode)(const Image&);
    std::vector<PixelKind> kinds;
  };
  // A codec is listed only with kinds that come back as the same kind. BMP leaves out L8 and LA8,
  // which it can write but which decode as RGB8 and RGBA8; JPEG is missing altogether because its
  // samples change on the way.
  const Case cases[] = {
      {"png",
       [](const Image& i) { return encode_png(i, CancelFlag::never()); },
       {PixelKind::L8, PixelKind::LA8, PixelKind::RGB8, PixelKind::RGBA8, PixelKind::L16, PixelKind::LA16,
        PixelKind::RGB16, PixelKind::RGBA16}},
      {"tiff", [](const Image& i) { return encode_tiff(i, {}, CancelFlag::never()); },
       std::vector<PixelKind>(std::begin(kAllKinds), std::end(kAllKinds))},
      {"tiff-deflate",
       [](const Image& i) {
         return encode_tiff(i, TiffEncodeOptions{TiffCompression::Deflate, 9, true, {}}, CancelFlag::never());
       },
       std::vector<PixelKind>(std::begin(kAllKinds), std::end(kAllKinds))},
      {"bmp", [](const Image& i) { return encode_bmp(i, CancelFlag::never()); }, {PixelKind::RGB8, PixelKind::RGBA8}},
      {"ico",
       [](const Image& i) { return encode_ico(i, CancelFlag::never()); },
       {PixelKind::L8, PixelKind::RGB8, PixelKind::RGBA8, PixelKind::RGBA16}},
  };
  for (const Case& c : cases) {
    for (PixelKind kind : c.kinds) {
      SCOPED_TRACE(std::string(c.codec) + " " + kind_name(kind));
      // The odd width makes row padding matter: an RGB8 row is 13 * 3 = 39 bytes, which BMP pads
      // to 40, so padding not added or not stripped would shift every later row. Unequal sides
      // reveal a swap of width and height.
      const Image image = make(13, 7, kind);
      auto bytes = c.encode(image);
      ASSERT_TRUE(bytes.ok()) << bytes.error().text();
      auto back = decode(*bytes);
      ASSERT_TRUE(back.ok()) << back.error().text();
      EXPECT_EQ(back->kind, kind);
      EXPECT_EQ(back->width, 13u);
      EXPECT_EQ(back->height, 7u);
      EXPECT_TRUE(back->pixels == image.pixels);
    }
  }
}

TEST(RasterRoundTrip, AssociatedAlphaStaysAssociatedInTiff) {
  Image image = make(5, 4, PixelKind::RGBA16);
  // Two things have to survive separately: the flag, which travels as the meaning of the extra
  // sample, and the samples themselves. A decoder that divided by alpha would change the samples;
  // an encoder that always wrote unassociated alpha would lose the flag.
  image.premultiplied = true;
  auto bytes = encode_tiff(image, {}, CancelFlag::never());
  ASSERT_TRUE(bytes.ok());
  auto back = decode(*bytes);
  ASSERT_TRUE(back.ok());
  EXPECT_TRUE(back->premultiplied);
  EXPECT_TRUE(back->pixels == image.pixels);
}

TEST(RasterRoundTrip, EncodersRefuseKindsTheyCannotStore) {
  EXPECT_FALSE(encode_png(make(2, 2, PixelKind::RGB32F), CancelFlag::never()).ok());
  EXPECT_FALSE(encode_bmp(make(2, 2, PixelKind::RGB16), CancelFlag::never()).ok());
  EXPECT_FALSE(encode_jpeg(make(2, 2, PixelKind::RGBA8), {}, CancelFlag::never()).ok());
  // 257 is one past the longest side an icon may have, while 256 in the next check is the last one
  // allowed. The boundary deserves a test of its own because an icon directory has a single byte
  // per side and writes 256 as 0.
  EXPECT_FALSE(encode_ico(make(257, 1, PixelKind::RGBA8), CancelFlag::never()).ok());
  EXPECT_TRUE(encode_ico(make(256, 256, PixelKind::RGBA8), CancelFlag::never()).ok());
}

// Our encoders must be readable by other software, not just by our own decoders (which could share a
// mistake such as a byte order).
TEST(RasterRoundTrip, OtherSoftwareReadsOurFiles) {
  if (!have_tool("convert")) GTEST_SKIP() << "ImageMagick not installed";
  Image image = make(3, 2, PixelKind::RGBA16);
  // The two bytes of 0x1234 and of 0xABCD differ, so a wrong byte order cannot go unnoticed:
  // swapped samples would put 0x34 first in the output below. The copy stores them in host order,
  // as 16-bit kinds require.
  const std::uint16_t first[4] = {0x1234, 0xABCD, 0x0001, 0xFFFF};
  std::memcpy(image.pixels.data(), first, 8);
  struct Case {
    const char* suffix;
    result<Bytes> bytes;
  };
  Case cases[] = {
      {".png", encode_png(image, CancelFlag::never())},
      {".tiff", encode_tiff(image, {}, CancelFlag::never())},
      {".tif", encode_tiff(image, TiffEncodeOptions{TiffCompression::Deflate, 9, true, {}}, CancelFlag::never())}};
  for (Case& c : cases) {
    SCOPED_TRACE(c.suffix);
    ASSERT_TRUE(c.bytes.ok());
    const std::string path = temp_path(c.suffix);
    write_file(path, *c.bytes);
    const Bytes rgba = run_capture("convert " + path + " -depth 16 -endian MSB rgba:- 2>/dev/null");
    // Removed before the checks that follow, since a failing ASSERT leaves the test at once and
    // would leave the file behind.
    std::remove(path.c_str());
    // Three by two pixels of four 16-bit samples make 48 bytes. The check also guards the indexing
    // below against an empty capture.
    ASSERT_EQ(rgba.size(), 3u * 2 * 8);
    // Asked for big-endian raw output.
    EXPECT_EQ(rgba[0], 0x12);
    EXPECT_EQ(rgba[1], 0x34);
    EXPECT_EQ(rgba[2], 0xAB);
    EXPECT_EQ(rgba[3], 0xCD);
    EXPECT_EQ(rgba[7], 0xFF);
  }
  // A BMP with alpha: the 32-bit V4 file keeps transparency for other readers too.
  Image rgba8 = make(2, 2, PixelKind::RGBA8);
  // Bytes 3 and 7 are the alpha of the first two pixels, one fully transparent and one about half.
  // A reader that did not find the alpha mask would report both as 255.
  rgba8.pixels[3] = 0;
  rgba8.pixels[7] = 128;
  auto bmp = encode_bmp(rgba8, CancelFlag::never());
  ASSERT_TRUE(bmp.ok());
  // File header, version-4 header and 2 * 2 * 4 bytes of pixels, 138 in all. There is no palette,
  // and 32-bit rows need no padding because their length is always a multiple of 4.
  ASSERT_EQ(bmp->size(), 14u + 108 + 16);
  const std::string path = temp_path(".bmp");
  write_file(path, *bmp);
  const Bytes seen = run_capture("convert " + path + " rgba:- 2>/dev/null");
  std::remove(path.c_str());
  ASSERT_EQ(seen.size(), 16u);
  EXPECT_TRUE(Bytes(seen.begin(), seen.end()) == rgba8.pixels);
}

// PNG layouts as another program writes them (low bit depths, palettes and colour keys with transparency,
// interlacing), read back as that program reads them.
TEST(RasterPng, ReadsWhatImageMagickWrites) {
  if (!have_tool("convert")) GTEST_SKIP() << "ImageMagick not installed";
  Image source = make(11, 6, PixelKind::RGB8);
  for (std::size_t i = 0; i < 9; ++i) source.pixels[i] = 0;  // three black pixels to key out
  auto png = encode_png(source, CancelFlag::never());
  ASSERT_TRUE(png.ok());
  const std::string src = temp_path("-src.png"), out = temp_path("-out.png");
  write_file(src, *png);
  struct Case {
    // Must end in a format prefix such as "PNG8:", because the output path is appended to it
    // without a space. Anything that changes the picture, such as the reduction to 7 colours,
    // comes before that prefix.
    const char* options;
    int tolerance;  // 16 to 8 bits may round either way
  };
  const Case cases[] = {
      {"-colorspace gray -depth 1 PNG8:", 0},
      {"-colorspace gray -depth 2 png:", 0},
      {"-colorspace gray -depth 16 PNG48:", 1},
      {"-colors 7 -transparent black PNG8:", 0},
      {"-transparent black PNG24:", 0},
      {"-interlace PNG PNG24:", 0},
      {"-colorspace gray -transparent black -define png:color-type=0 png:", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options);
    ASSERT_EQ(0, std::system(("convert " + src + " " + c.options + out + " 2>/dev/null").c_str()));
    // The reference is the tool's own reading of the file it has just written, not the source
    // picture. Colours lost in the reduction or in the turn to gray therefore do not count as
    // differences.
    expect_decodes_like_imagemagick(out, c.tolerance);
  }
  std::remove(src.c_str());
  std::remove(out.c_str());
}

// ---- the decoded-size limit ----------------------------------------------------------------------------------

std::uint32_t crc32_of(const std::uint8_t* p, std::size_t n) {
  // The bitwise form of the CRC that PNG puts after each chunk: the register starts with all bits
  // set and is inverted at the end. Zero bytes of input give 0.
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < n; ++i) {
    crc ^= p[i];
    // 0u - (crc & 1) is all ones when the lowest bit is set and zero otherwise, so the polynomial
    // is mixed in only for a set bit, without a branch. Both halves of the expression use the
    // value from before the shift.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
  }
  return ~crc;
}

// PNG stores its integers with the high byte first: 60000, which is 0xEA60, is appended as 00 00
// EA 60.
void put_be32(Bytes& out, std::uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<std::uint8_t>(v >> s));
}

TEST(RasterLimit, HugeDimensionsAreRefusedBeforeAllocating) {
  // A PNG header for 60000 x 60000 RGBA and nothing else: 14.4 GB if anyone allocated it.
  Bytes png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  // The chunk type sits in the same buffer as the data because the CRC covers both. The length
  // written further down is 13, for the data alone: two sides of 4 bytes and five single bytes.
  Bytes ihdr = {'I', 'H', 'D', 'R'};
  put_be32(ihdr, 60000);
  put_be32(ihdr, 60000);
  // Bit depth 8 and colour type 6 (RGBA), then the standard compression and filter methods and no
  // interlacing.
  ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});
  put_be32(png, 13);
  png.insert(png.end(), ihdr.begin(), ihdr.end());
  // The checksum has to be right, or the decoder could refuse the header as damaged and never
  // reach the size check. Looking for "limit" in the message below confirms that the size was the
  // reason.
  put_be32(png, crc32_of(ihdr.data(), ihdr.size()));
  auto image = decode(png);
  ASSERT_FALSE(image.ok());
  EXPECT_NE(image.error().text().find("limit"), std::string::npos) << image.error().text();

  // The same check for every codec, with a small limit on small real files.
  const Image small = make(64, 64, PixelKind::RGBA8);
  for (const auto& bytes : {encode_png(small, CancelFlag::never()), encode_tiff(small, {}, CancelFlag::never()),
                            encode_bmp(small, CancelFlag::never()), encode_ico(small, CancelFlag::never())}) {
    ASSERT_TRUE(bytes.ok());
    EXPECT_TRUE(decode(*bytes).ok());
    // The pixels take 64 * 64 * 4 = 16,384 bytes and the limit is one byte less. The same file has
    // just decoded under the default limit, so the limit alone accounts for the refusal.
    auto refused = decode(*bytes, 64 * 64 * 4 - 1);
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.error().kind, ErrorKind::OutOfMemory);
  }
  // 100,000 x 100,000 pixels of 16 bytes are 160 GB, and the resize below asks for 6.4 GB. Neither
  // number fits in 32 bits, so a size that wrapped around in a narrow type could slip under the
  // limit.
  EXPECT_FALSE(make_image(100000, 100000, PixelKind::RGBA32F).ok());
  EXPECT_FALSE(resize(small, 40000, 40000, decoded_limit_bytes, CancelFlag::never()).ok());
}

// ---- orientation ---------------------------------------------------------------------------------------------

TEST(RasterOrientation, EightExifCasesForEveryKind) {
  // A 2 x 3 image whose pixel values are 0..5 in reading order, and what each orientation shows.
  struct Case {
    std::uint16_t orientation;
    std::uint32_t width;
    // Entry i is the source index of the pixel shown at output position i.
    std::vector<int> order;
  };
  // Orientation 6 as an example: the source rows are 0 1, 2 3 and 4 5. Turned a quarter clockwise,
  // the left column read from the bottom becomes the top row, 4 2 0, and the right column becomes
  // 5 3 1, in an image 3 wide. Orientations 5 to 8 swap the sides; 9 lies outside the defined
  // range and has to copy like 1.
  const Case cases[] = {
      {1, 2, {0, 1, 2, 3, 4, 5}}, {2, 2, {1, 0, 3, 2, 5, 4}}, {3, 2, {5, 4, 3, 2, 1, 0}},
      {4, 2, {4, 5, 2, 3, 0, 1}}, {5, 3, {0, 2, 4, 1, 3, 5}}, {6, 3, {4, 2, 0, 5, 3, 1}},
      {7, 3, {5, 3, 1, 4, 2, 0}}, {8, 3, {1, 3, 5, 0, 2, 4}}, {9, 2, {0, 1, 2, 3, 4, 5}},
  };
  // Pixels range from 1 byte (L8) to 16 bytes (RGBA32F), so a transform that moved a fixed number
  // of bytes would fail for some kinds.
  for (PixelKind kind : kAllKinds) {
    const Image image = make(2, 3, kind, 99);
    const std::size_t px = pixel_bytes(kind);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(kind_name(kind)) + " orientation " + std::to_string(c.orientation));
      auto out = orient(image, c.orientation, CancelFlag::never());
      ASSERT_TRUE(out.ok());
      EXPECT_EQ(out->width, c.width);
      // The image has six pixels in either position, so the height follows from the width: 3 for a
      // width of 2, and 2 for a width of 3.
      EXPECT_EQ(out->height, 6 / c.width);
      EXPECT_EQ(out->kind, kind);
      for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(0, std::memcmp(out->pixels.data() + i * px, image.pixels.data() + c.order[i] * px, px)) << i;
    }
  }
}

// ---- resampling ----------------------------------------------------------------------------------------------

TEST(RasterResize, KeepsKindAndFlatAreasForEveryKind) {
  for (PixelKind kind : kAllKinds) {
    SCOPED_TRACE(kind_name(kind));
    // A single pixel supplies the flat colour. Taking it from make() keeps the samples of float
    // kinds finite.
    Image flat = make(1, 1, kind, 3);
    const Bytes one = flat.pixels;
    auto image = make_image(37, 23, kind);
    ASSERT_TRUE(image.ok());
    for (std::size_t i = 0; i < image->pixels.size(); i += one.size())
      std::memcpy(image->pixels.data() + i, one.data(), one.size());
    // Shrinking on both axes, enlarging on both, and collapsing to a single pixel. The first two
    // ratios are not whole numbers, so the filter meets the source pixels at changing offsets.
    for (auto [w, h] : {std::pair{10u, 6u}, std::pair{80u, 50u}, std::pair{1u, 1u}}) {
      auto out = resize(*image, w, h, decoded_limit_bytes, CancelFlag::never());
      ASSERT_TRUE(out.ok());
      EXPECT_EQ(out->kind, kind);
      ASSERT_EQ(out->width, w);
      ASSERT_EQ(out->height, h);
      for (std::size_t i = 0; i < out->pixels.size(); i += one.size()) {
        if (is_float(kind)) {
          for (unsigned c = 0; c < channels(kind); ++c) {
            float a, b;
            std::memcpy(&a, out->pixels.data() + i + 4 * c, 4);
            std::memcpy(&b, one.data() + 4 * c, 4);
            ASSERT_NEAR(a, b, 1e-5);
          }
        } else {
          // Integer kinds have to match exactly. That holds only when the filter weights add up to
          // 1 for every output pixel, also at the borders where the window is cut off: weights
          // adding up to 0.99 would turn 200 into 198.
          ASSERT_EQ(0, std::memcmp(out->pixels.data() + i, one.data(), one.size())) << i;
        }
      }
    }
  }
}

TEST(RasterResize, SameSizeCopiesAndShrinkingDoesNotAlias) {
  const Image image = make(9, 9, PixelKind::RGB16);
  auto same = resize(image, 9, 9, decoded_limit_bytes, CancelFlag::never());
  ASSERT_TRUE(same.ok());
  // Compares the whole Image, so the size, the kind and the premultiplied flag have to match as
  // well as the pixels.
  EXPECT_TRUE(*same == image);

  // One-pixel stripes: point-sampling a filter of fixed width would keep stripes; a filter widened to the
  // shrink factor averages them to mid gray.
  auto stripes = make_image(64, 8, PixelKind::L8);
  ASSERT_TRUE(stripes.ok());
  for (std::uint32_t y = 0; y < 8; ++y)
    for (std::uint32_t x = 0; x < 64; ++x) stripes->row(y)[x] = (x % 2) ? 255 : 0;
  // The width shrinks by 4, which stretches the radius of 3 to 12 source pixels on each side.
  // Output column 3 is centred on source position 14 and reaches from 2 to 26, inside the 64
  // columns; column 2 is centred on 10 and would start at -2. On the right the last full window is
  // that of column 12, reaching from 38 to 62, hence the range 3 to 12 below.
  auto small = resize(*stripes, 16, 2, decoded_limit_bytes, CancelFlag::never());
  ASSERT_TRUE(small.ok());
  // Columns near the edges see a clipped window; the middle ones see the whole stretched kernel.
  for (std::uint32_t y = 0; y < 2; ++y)
    for (std::uint32_t x = 3; x < 13; ++x) EXPECT_NEAR(small->row(y)[x], 128, 1) << x;
}

TEST(RasterResize, TransparentPixelsDoNotBleedColour) {
  // Opaque red beside fully transparent green: every visible result pixel stays pure red.
  auto image = make_image(8, 2, PixelKind::RGBA8);
  ASSERT_TRUE(image.ok());
  for (std::uint32_t y = 0; y < 2; ++y)
    for (std::uint32_t x = 0; x < 8; ++x) {
      std::uint8_t* p = image->row(y) + 4 * x;
      if (x < 4) {
        p[0] = 255, p[3] = 255;
      } else {
        // Only green is set; make_image() zeroed the buffer, so alpha stays 0 and this colour must
        // have no influence.
        p[1] = 255;
      }
    }
  // Eight columns into five gives 1.6 source pixels per column, so the middle one spans 3.2 to 4.8
  // and straddles the border between red and green. A plain average without alpha weights would
  // mix green into it.
  auto out = resize(*image, 5, 2, decoded_limit_bytes, CancelFlag::never());
  ASSERT_TRUE(out.ok());
  for (std::size_t i = 0; i < out->pixels.size(); i += 4) {
    // Where alpha is 0 there is no visible colour to check.
    if (out->pixels[i + 3] == 0) continue;
    EXPECT_EQ(out->pixels[i + 1], 0) << i;
    EXPECT_EQ(out->pixels[i], 255) << i;
  }
}

// ---- conversion ----------------------------------------------------------------------------------------------

TEST(RasterConvert, WidensNarrowsAndUnpremultiplies) {
  Image gray = make(3, 1, PixelKind::L8);
  gray.pixels = {0, 128, 255};
  auto rgba16 = convert(gray, PixelKind::RGBA16, CancelFlag::never());
  ASSERT_TRUE(rgba16.ok());
  std::uint16_t px[4];
  // An RGBA16 pixel is 8 bytes, so offset 8 is the second pixel, the gray 128. It must have become
  // 128 * 257 = 32,896 in all three colours, and the added alpha is the 16-bit maximum.
  std::memcpy(px, rgba16->pixels.data() + 8, 8);
  EXPECT_EQ(px[0], 128 * 257);
  EXPECT_EQ(px[2], 128 * 257);
  EXPECT_EQ(px[3], 65535);
  // With R, G and B equal, the luma is that same value, so the way back through the gray
  // conversion has to restore the bytes exactly.
  auto back = convert(*rgba16, PixelKind::L8, CancelFlag::never());
  ASSERT_TRUE(back.ok());
  EXPECT_TRUE(back->pixels == gray.pixels);

  // RGBA8 to every kind and back keeps colour (where the kind has colour) and alpha (where it has alpha).
  const Image source = make(5, 3, PixelKind::RGBA8, 11);
  for (PixelKind via : kAllKinds) {
    SCOPED_TRACE(kind_name(via));
    auto there = convert(source, via, CancelFlag::never());
    ASSERT_TRUE(there.ok());
    auto round = convert(*there, PixelKind::RGBA8, CancelFlag::never());
    ASSERT_TRUE(round.ok());
    for (std::size_t i = 0; i < source.pixels.size(); i += 4) {
      // A kind without alpha drops it on the way there, and the way back adds opaque alpha, hence
      // 255.
      const int alpha = has_alpha(via) ? source.pixels[i + 3] : 255;
      EXPECT_EQ(round->pixels[i + 3], alpha);
      // Gray kinds keep only the luma, from which the colour cannot be recovered. The skip comes
      // after the alpha check, so LA8 and LA16 are still tested for keeping alpha.
      if (is_gray(via)) continue;
      for (int c = 0; c < 3; ++c) EXPECT_EQ(round->pixels[i + c], source.pixels[i + c]);
    }
  }

  Image pre = make(1, 1, PixelKind::RGBA8);
  // Dividing by alpha gives 64 * 255 / 128 = 127.5, rounded to 128, and 32 * 255 / 128 = 63.75,
  // rounded to 64. Source and target kind are the same on purpose: convert() must not take its
  // plain copy path while the premultiplied flag is set.
  pre.pixels = {64, 32, 0, 128};
  pre.premultiplied = true;
  auto straight = convert(pre, PixelKind::RGBA8, CancelFlag::never());
  ASSERT_TRUE(straight.ok());
  EXPECT_FALSE(straight->premultiplied);
  EXPECT_EQ(straight->pixels, (Bytes{128, 64, 0, 128}));
}

// ---- JPEG ----------------------------------------------------------------------------------------------------

TEST(RasterJpeg, DefaultsAreQuality95Full444WithPlainJfif) {
  Image image = make(16, 16, PixelKind::RGB8);
  auto bytes = encode_jpeg(image, {}, CancelFlag::never());
  ASSERT_TRUE(bytes.ok()) << bytes.error().text();
  // JFIF APP0: version, density unit 0 and a 1:1 aspect.
  ASSERT_GT(bytes->size(), 20u);
  // The file starts with the 2-byte start marker, the 2-byte APP0 marker and a 2-byte length,
  // which puts the identifier at offset 6. Two version bytes follow it, then the density unit at
  // 13 and two 16-bit densities with the high byte first, so their low bytes are at 15 and 17.
  EXPECT_EQ(0, std::memcmp(bytes->data() + 6, "JFIF\0", 5));
  EXPECT_EQ((*bytes)[13], 0);
  EXPECT_EQ((*bytes)[15], 1);
  EXPECT_EQ((*bytes)[17], 1);
  // The first luminance quantiser entry of the standard table, 16, scaled for quality 95: (16*10+50)/100 = 2.
  for (std::size_t i = 2; i + 5 < bytes->size(); ++i) {
    if ((*bytes)[i] == 0xFF && (*bytes)[i + 1] == 0xDB) {
      // The marker is followed by a 2-byte length and one byte for precision and table number, so
      // the first entry lies 5 bytes after the start of the marker. The search stops at the first
      // table, the luminance one.
      EXPECT_EQ((*bytes)[i + 5], 2);
      break;
    }
  }
  // The subsampling is read with TurboJPEG directly because an Image does not record it; our own
  // decoder could not tell 4:4:4 from 4:2:0.
  tjhandle handle = tjInitDecompress();
  int w = 0, h = 0, subsamp = -1, cs = -1;
  ASSERT_EQ(0, tjDecompressHeader3(handle, bytes->data(), bytes->size(), &w, &h, &subsamp, &cs));
  tjDestroy(handle);
  EXPECT_EQ(subsamp, TJSAMP_444);
  auto decoded = decode(*bytes);
  ASSERT_TRUE(decoded.ok());
  EXPECT_EQ(decoded->kind, PixelKind::RGB8);
  int worst = 0;
  for (std::size_t i = 0; i < image.pixels.size(); ++i)
    worst = std::max(worst, std::abs(int(image.pixels[i]) - int(decoded->pixels[i])));
  EXPECT_LT(worst, 40);  // noise is the hardest case for JPEG; this only guards against garbage

  Image gray = make(8, 8, PixelKind::L8);
  // A grayscale JPEG has no colour planes to subsample, so asking for S420 has to be accepted and
  // still give an L8 image back.
  auto gray_jpeg = encode_jpeg(gray, JpegEncodeOptions{80, JpegEncodeOptions::Subsampling::S420}, CancelFlag::never());
  ASSERT_TRUE(gray_jpeg.ok());
  auto gray_back = decode(*gray_jpeg);
  ASSERT_TRUE(gray_back.ok());
  EXPECT_EQ(gray_back->kind, PixelKind::L8);
  // 0 and 101 are the nearest values outside the allowed range. The empty braces give the enum its
  // zero value, S444, so only the quality is wrong.
  EXPECT_FALSE(encode_jpeg(image, JpegEncodeOptions{0, {}}, CancelFlag::never()).ok());
  EXPECT_FALSE(encode_jpeg(image, JpegEncodeOptions{101, {}}, CancelFlag::never()).ok());
}

TEST(RasterJpeg, TruncatedAndGarbageInputFailCleanly) {
  auto bytes = encode_jpeg(make(32, 32, PixelKind::RGB8), {}, CancelFlag::never());
  ASSERT_TRUE(bytes.ok());
  // Three bytes stop just after the start marker, 20 bytes are the start marker plus the complete
  // 18-byte JFIF segment with no tables or frame behind it, and the last cut keeps half of the
  // file.
  for (std::size_t cut : {std::size_t{3}, std::size_t{20}, bytes->size() / 2}) {
    SCOPED_TRACE(cut);
    const Bytes part(bytes->begin(), bytes->begin() + static_cast<std::ptrdiff_t>(cut));
    auto image = decode(part);  // a truncated scan may decode with gray filler; it must not crash
    if (image.ok()) {
      // Should the decoder accept the cut file, the image must at least have the size stated in
      // the header.
      EXPECT_EQ(image->width, 32u);
    }
  }
  EXPECT_FALSE(decode(Bytes{0xFF, 0xD8, 0xFF, 0x00, 0x00}).ok());
}

// ---- GIF -----------------------------------------------------------------------------------------------------

struct GifWriter {
  Bytes out;
  // The output callback for giflib: UserData is the pointer given to EGifOpen, and the return
  // value tells the library how many bytes were taken, where fewer than length would count as a
  // write error. The GifWriter has to stay in place until the file is closed.
  static int write(GifFileType* gif, const GifByteType* data, int length) {
    auto* self = static_cast<GifWriter*>(gif->UserData);
    self->out.insert(self->out.end(), data, data + length);
    return length;
  }
};

// A GIF with a 4-colour global palette and one frame at (left, top) of the given size, pixel i = i % 4.
Bytes make_gif(int screen_w, int screen_h, int left, int top, int w, int h, int transparent, bool interlace) {
  GifWriter writer;
  int error = 0;
  GifFileType* gif = EGifOpen(&writer, &GifWriter::write, &error);
  GifColorType colours[4] = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
  ColorMapObject* map = GifMakeMapObject(4, colours);
  EGifPutScreenDesc(gif, screen_w, screen_h, 2, 0, map);
  // A negative index means no transparency, and then no extension is written at all. A graphics
  // control extension applies to the image that follows it, so it has to come before the image
  // descriptor.
  if (transparent >= 0) {
    GraphicsControlBlock gcb{0, false, 0, transparent};
    GifByteType ext[4];
    EGifGCBToExtension(&gcb, ext);
    EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, ext);
  }
  EGifPutImageDesc(gif, left, top, w, h, interlace, nullptr);
  // Rows are written in file order; for an interlaced frame that is pass order.
  std::vector<int> order;
  // The four passes of GIF interlacing: every eighth row from 0, every eighth from 4, every fourth
  // from 2, every second from 1. For the 9 rows used below the order is 0 8 4 2 6 1 3 5 7.
  if (interlace) {
    for (int y = 0; y < h; y += 8) order.push_back(y);
    for (int y = 4; y < h; y += 8) order.push_back(y);
    for (int y = 2; y < h; y += 4) order.push_back(y);
    for (int y = 1; y < h; y += 2) order.push_back(y);
  } else {
    for (int y = 0; y < h; ++y) order.push_back(y);
  }
  std::vector<GifPixelType> line(static_cast<std::size_t>(w));
  for (int y : order) {
    // The value depends on the row's place in the picture and not on when it is written, so
    // interlaced and plain files show the same image. At width 5 each row starts one colour
    // further on than the row above, which makes misplaced rows visible; at a width divisible by 4
    // all rows would be alike.
    for (int x = 0; x < w; ++x) line[static_cast<std::size_t>(x)] = static_cast<GifPixelType>((y * w + x) % 4);
    EGifPutLine(gif, line.data(), w);
  }
  // Closing writes the end of the file through the callback, so the collected bytes are complete
  // only after this call.
  EGifCloseFile(gif, &error);
  GifFreeMapObject(map);
  return writer.out;
}

TEST(RasterGif, FirstFrameWithTransparencyInterlaceAndOffset) {
  struct Case {
    const char* name;
    int screen_w, screen_h, left, top, w, h, transparent;
    bool interlace;
    PixelKind kind;
  };
  // RGBA8 is expected as soon as some screen pixel can stay uncovered or transparent. In the last
  // case a 5 x 9 frame at (2, 1) meets a 4 x 5 screen: only columns 2 and 3 and rows 1 to 4 show,
  // yet the decoder has to read past the hidden rows because interlacing stores visible ones after
  // them.
  const Case cases[] = {
      {"opaque", 5, 9, 0, 0, 5, 9, -1, false, PixelKind::RGB8},
      {"interlaced", 5, 9, 0, 0, 5, 9, -1, true, PixelKind::RGB8},
      {"transparent index", 5, 9, 0, 0, 5, 9, 2, false, PixelKind::RGBA8},
      {"offset frame", 8, 12, 2, 1, 5, 9, -1, false, PixelKind::RGBA8},
      {"frame clipped to the screen", 4, 5, 2, 1, 5, 9, -1, true, PixelKind::RGBA8},
  };
  const std::uint8_t colours[4][3] = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto image = decode(make_gif(c.screen_w, c.screen_h, c.left, c.top, c.w, c.h, c.transparent, c.interlace));
    ASSERT_TRUE(image.ok()) << image.error().text();
    EXPECT_EQ(image->kind, c.kind);
    ASSERT_EQ(image->width, static_cast<std::uint32_t>(c.screen_w));
    ASSERT_EQ(image->height, static_cast<std::uint32_t>(c.screen_h));
    const unsigned px = pixel_bytes(image->kind);
    for (int y = 0; y < c.screen_h; ++y)
      for (int x = 0; x < c.screen_w; ++x) {
        const std::uint8_t* p = image->row(static_cast<std::uint32_t>(y)) + static_cast<std::size_t>(x) * px;
        const int fx = x - c.left, fy = y - c.top;
        const bool inside = fx >= 0 && fy >= 0 && fx < c.w && fy < c.h;
        // Counts in frame coordinates with the full frame width, also when part of the frame is
        // cut off, because make_gif() numbered the pixels that way.
        const int index = inside ? (fy * c.w + fx) % 4 : -1;
        // Inside the frame the index is 0 to 3, so a transparent value of -1 matches nothing
        // there. The alpha byte read next exists only in RGBA8; the two RGB8 cases never get here,
        // since their frame covers the screen and has no transparent index.
        if (!inside || index == c.transparent) {
          ASSERT_EQ(p[3], 0) << x << "," << y;
        } else {
          ASSERT_EQ(0, std::memcmp(p, colours[index], 3)) << x << "," << y;
          if (px == 4) {
            ASSERT_EQ(p[3], 255);
          }
        }
      }
  }
}

// ---- BMP and ICO ---------------------------------------------------------------------------------------------

// A BMP file around a DIB body: 40-byte header, palette, pixels.
Bytes bmp_file(std::int32_t w, std::int32_t h, std::uint16_t bpp, std::uint32_t compression, const Bytes& palette,
               const Bytes& pixels, const Bytes& masks = {}) {
  Bytes out = {'B', 'M'};
  auto put32 = [&](std::uint32_t v) {
    for (int s = 0; s < 32; s += 8) out.push_back(static_cast<std::uint8_t>(v >> s));
  };
  auto put16 = [&](std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
  };
  // Where the pixels begin: after both headers, the bit-field masks and the palette. With the 12
  // mask bytes of the 565 case that is 66, with the 16-byte palette 70.
  const std::uint32_t offset = 14 + 40 + static_cast<std::uint32_t>(masks.size() + palette.size());
  put32(offset + static_cast<std::uint32_t>(pixels.size()));
  put32(0);
  put32(offset);
  put32(40);
  put32(static_cast<std::uint32_t>(w));
  // A negative height marks rows stored from the top down. The cast keeps its two's complement
  // bits, so -2 is written as FE FF FF FF.
  put32(static_cast<std::uint32_t>(h));
  put16(1);
  put16(bpp);
  put32(compression);
  put32(static_cast<std::uint32_t>(pixels.size()));
  put32(2835);
  put32(2835);
  // Palette entries are 4 bytes, so 16 bytes announce 4 colours. A reader has to use this count
  // and not assume 256 entries at 8 bits, or it would take pixel data for colours.
  put32(static_cast<std::uint32_t>(palette.size() / 4));
  put32(0);
  out.insert(out.end(), masks.begin(), masks.end());
  out.insert(out.end(), palette.begin(), palette.end());
  out.insert(out.end(), pixels.begin(), pixels.end());
  return out;
}

TEST(RasterBmp, EveryDepthAndCompression) {
  // Palette (BGRx): 0 black, 1 red, 2 green, 3 blue.
  const Bytes palette = {0, 0, 0, 0, 0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 0};
  const Bytes red = {255, 0, 0}, green = {0, 255, 0}, blue = {0, 0, 255}, black = {0, 0, 0}, white = {255, 255, 255};
  auto rgb = [](std::initializer_list<Bytes> rows) {
    Bytes out;
    for (const Bytes& r : rows) out.insert(out.end(), r.begin(), r.end());
    return out;
  };
  struct Case {
    const char* name;
    Bytes file;
    Bytes expected;  // RGB8, top row first, 3 x 2 pixels
  };
  // Stored rows start with the bottom one. In the 8 bpp file 3 0 1 0 is blue, black, red and a
  // padding byte, and 1 2 3 0 is the top row of red, green and blue.
  const Bytes expected = rgb({red, green, blue, blue, black, red});  // top row, then bottom row
  // In the run-length data a pair with a non-zero count repeats a value, while a zero count
  // introduces a command: 0 ends the line, 1 ends the picture, 2 moves by the two bytes that
  // follow, and 3 or more copies that many pixels as they stand. The RLE4 run 3, 0x30 alternates
  // its nibbles into blue, black, blue. After the line end, 0 2 2 0 moves two columns to the
  // right, so the single red pixel lands in the last column of the top row.
  const Case cases[] = {
      // Rows are stored bottom-up and padded to 4 bytes.
      {"1 bpp", bmp_file(3, 2, 1, 0, {0, 0, 0, 0, 255, 255, 255, 0}, {0b10100000, 0, 0, 0, 0b01100000, 0, 0, 0}),
       rgb({black, white, white, white, black, white})},
      {"4 bpp", bmp_file(3, 2, 4, 0, palette, {0x30, 0x10, 0, 0, 0x12, 0x30, 0, 0}), expected},
      {"8 bpp", bmp_file(3, 2, 8, 0, palette, {3, 0, 1, 0, 1, 2, 3, 0}), expected},
      {"8 bpp top-down", bmp_file(3, -2, 8, 0, palette, {1, 2, 3, 0, 3, 0, 1, 0}), expected},
      {"24 bpp",
       bmp_file(3, 2, 24, 0, {}, {255, 0, 0, 0, 0, 0, 0, 0, 255, 0, 0, 0, 0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0}),
       expected},
      {"16 bpp 565",
       bmp_file(3, 2, 16, 3, {}, {0x1F, 0, 0, 0, 0, 0xF8, 0, 0, 0, 0xF8, 0xE0, 0x07, 0x1F, 0, 0, 0},
                {0, 0xF8, 0, 0, 0xE0, 0x07, 0, 0, 0x1F, 0, 0, 0}),
       expected},
      // RLE8: the bottom row as three one-pixel runs, end of line, the top row as an absolute run, end.
      {"RLE8", bmp_file(3, 2, 8, 1, palette, {1, 3, 1, 0, 1, 1, 0, 0, 0, 3, 1, 2, 3, 0, 0, 1}), expected},
      {"RLE4", bmp_file(3, 2, 4, 2, palette, {0, 3, 0x30, 0x10, 0, 0, 0, 3, 0x12, 0x30, 0, 0, 0, 1}), expected},
      // A run of alternating nibbles, and a delta that skips pixels (left black).
      {"RLE4 run and delta", bmp_file(3, 2, 4, 2, palette, {3, 0x30, 0, 0, 0, 2, 2, 0, 1, 0x10, 0, 1}),
       rgb({black, black, red, blue, black, blue})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto image = decode(c.file);
    ASSERT_TRUE(image.ok()) << image.error().text();
    ASSERT_EQ(image->kind, PixelKind::RGB8);
    ASSERT_EQ(image->width, 3u);
    ASSERT_EQ(image->height, 2u);
    EXPECT_EQ(image->pixels, c.expected);
  }
  // Truncated pixel data and absurd sizes are errors, not reads past the end.
  EXPECT_FALSE(decode(bmp_file(3, 2, 24, 0, {}, {1, 2, 3})).ok());
  // At 3 bytes per pixel one row would already be about 6.4 GB, which does not fit in 32 bits. The
  // refusal must come from the header values, since this file holds no pixels at all.
  EXPECT_FALSE(decode(bmp_file(0x7FFFFFFF, 0x7FFFFFFF, 24, 0, {}, {})).ok());
  // 9 stands for a compression the decoder does not read; it has to refuse the file and not treat
  // the data as uncompressed.
  EXPECT_FALSE(decode(bmp_file(3, 2, 8, 9, palette, {0, 0, 0, 0})).ok());
}

// BMP files as another program writes them, in every variant it offers, read back as it reads them.
TEST(RasterBmp, ReadsWhatImageMagickWrites) {
  if (!have_tool("convert")) GTEST_SKIP() << "ImageMagick not installed";
  Image source = make(13, 7, PixelKind::RGBA8);
  // Gives the alpha a regular spread of values: 15, 35, 55 and so on, wrapping at 256. The index
  // is always odd, so i * 5 is never a multiple of 256 and no pixel is fully transparent, where a
  // writer might not keep the colour.
  for (std::size_t i = 3; i < source.pixels.size(); i += 4) source.pixels[i] = static_cast<std::uint8_t>(i * 5);
  auto png = encode_png(source, CancelFlag::never());
  ASSERT_TRUE(png.ok());
  const std::string src = temp_path("-src.png"), bmp = temp_path("-out.bmp");
  write_file(src, *png);
  // As with the PNG options, each variant ends in the format prefix that is joined directly to the
  // output path.
  const char* variants[] = {
      "-alpha off bmp3:",                // 24 bpp, 40-byte header
      "-alpha off -type palette bmp3:",  // 8 bpp palette
      "-alpha off -type palette -compress RLE bmp3:",
      "-alpha off -colors 16 -compress RLE bmp3:",
      "-alpha off -monochrome bmp3:",  // 1 bpp
      "-alpha off bmp2:",              // 12-byte OS/2 header
      "-alpha off -define bmp:subtype=RGB565 bmp:",
      "bmp:",  // 32 bpp with alpha, version-5 header
  };
  for (const char* variant : variants) {
    SCOPED_TRACE(variant);
    ASSERT_EQ(0, std::system(("convert " + src + " " + variant + bmp + " 2>/dev/null").c_str()));
    expect_decodes_like_imagemagick(bmp, 1);  // bit-field scaling may round differently by one
  }
  std::remove(src.c_str());
  std::remove(bmp.c_str());
}

TEST(RasterIco, BmpEntryUsesItsAndMaskAndBrokenEntriesFail) {
  // A 2 x 2, 24-bit BMP entry: all pixels blue, the AND mask makes the top-left pixel transparent.
  Bytes dib;
  auto put32 = [&](std::uint32_t v) {
    for (int s = 0; s < 32; s += 8) dib.push_back(static_cast<std::uint8_t>(v >> s));
  };
  put32(40);
  put32(2);
  put32(4);  // height counts the mask too
  // One plane and 24 bits per pixel, as two 16-bit numbers. The six zero fields that follow
  // complete the 40-byte header, the first of them meaning no compression.
  dib.insert(dib.end(), {1, 0, 24, 0});
  for (int i = 0; i < 6; ++i) put32(0);
  // Two blue pixels in B, G, R order are 6 bytes, and 2 bytes of padding bring the row to a
  // multiple of 4. The mask rows below are padded to 4 bytes too and also run from the bottom up,
  // with the leftmost pixel in the highest bit.
  for (int row = 0; row < 2; ++row) dib.insert(dib.end(), {255, 0, 0, 255, 0, 0, 0, 0});
  dib.insert(dib.end(), {0, 0, 0, 0});     // bottom row of the mask: opaque
  dib.insert(dib.end(), {0x80, 0, 0, 0});  // top row: first pixel transparent
  // A 6-byte icon header for one entry, then the start of its 16-byte directory record: sides of 2
  // and 2, one plane, 24 bits. The data size and the offset 22 = 6 + 16 are appended next.
  Bytes ico = {0, 0, 1, 0, 1, 0, 2, 2, 0, 0, 1, 0, 24, 0};
  for (int s = 0; s < 32; s += 8) ico.push_back(static_cast<std::uint8_t>(dib.size() >> s));
  ico.insert(ico.end(), {22, 0, 0, 0});
  ico.insert(ico.end(), dib.begin(), dib.end());
  auto image = decode(ico);
  ASSERT_TRUE(image.ok()) << image.error().text();
  EXPECT_EQ(image->kind, PixelKind::RGBA8);
  // Only the alpha of the top-left pixel changes; its blue colour stays in the samples.
  EXPECT_EQ(image->pixels, (Bytes{0, 0, 255, 0, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255}));

  Bytes past_end = ico;
  // Byte 18 is the low byte of the data offset, 12 bytes into the record that starts at 6. It now
  // says 240, while the whole file is 86 bytes: 22 of directory and 64 of bitmap.
  past_end[18] = 0xF0;  // offset far beyond the file
  auto broken = decode(past_end);
  ASSERT_FALSE(broken.ok());
  EXPECT_NE(broken.error().text().find("past the end"), std::string::npos);
  // Announces three entries, 48 bytes of directory, but ends 2 bytes into the first.
  Bytes truncated_directory = {0, 0, 1, 0, 3, 0, 16, 16};
  EXPECT_FALSE(decode(truncated_directory).ok());
}

TEST(RasterIco, PicksTheLargestEntry) {
  auto small = encode_png(make(16, 16, PixelKind::RGBA8), CancelFlag::never());
  auto large = encode_png(make(32, 32, PixelKind::RGBA8), CancelFlag::never());
  ASSERT_TRUE(small.ok() && large.ok());
  Bytes ico = {0, 0, 1, 0, 2, 0};
  auto entry = [&](std::uint8_t side, std::size_t size, std::size_t offset) {
    ico.insert(ico.end(), {side, side, 0, 0, 1, 0, 32, 0});
    for (int s = 0; s < 32; s += 8) ico.push_back(static_cast<std::uint8_t>(size >> s));
    for (int s = 0; s < 32; s += 8) ico.push_back(static_cast<std::uint8_t>(offset >> s));
  };
  // The data begins at 6 + 2 * 16 = 38, after the header and both records. The small entry comes
  // first so that a decoder simply taking the first one would fail the test.
  entry(16, small->size(), 38);
  entry(32, large->size(), 38 + small->size());
  ico.insert(ico.end(), small->begin(), small->end());
  ico.insert(ico.end(), large->begin(), large->end());
  auto image = decode(ico);
  ASSERT_TRUE(image.ok());
  EXPECT_EQ(image->width, 32u);
}

// ---- TIFF layouts ----------------------------------------------------------------------------------------------

TEST(RasterTiff, DecodesStoredSamplesOfEveryLayout) {
  struct Case {
    const char* name;
    TiffSpec spec;
    PixelKind kind;
  };
  auto spec = [](std::uint16_t bits, std::uint16_t spp, std::uint16_t photometric) {
    TiffSpec s;
    s.bits = bits;
    s.spp = spp;
    s.photometric = photometric;
    // Two or four samples mean gray or RGB with one sample more; it is declared as unassociated
    // alpha, so the decoded image must not be flagged as premultiplied.
    if (spp == 2 || spp == 4) s.extra = EXTRASAMPLE_UNASSALPHA;
    return s;
  };
  std::vector<Case> cases = {
      {"gray 8", spec(8, 1, PHOTOMETRIC_MINISBLACK), PixelKind::L8},
      {"gray 16", spec(16, 1, PHOTOMETRIC_MINISBLACK), PixelKind::L16},
      {"gray+alpha 8", spec(8, 2, PHOTOMETRIC_MINISBLACK), PixelKind::LA8},
      {"gray+alpha 16", spec(16, 2, PHOTOMETRIC_MINISBLACK), PixelKind::LA16},
      {"rgb 8", spec(8, 3, PHOTOMETRIC_RGB), PixelKind::RGB8},
      {"rgb 16", spec(16, 3, PHOTOMETRIC_RGB), PixelKind::RGB16},
      {"rgba 8", spec(8, 4, PHOTOMETRIC_RGB), PixelKind::RGBA8},
      {"rgba 16", spec(16, 4, PHOTOMETRIC_RGB), PixelKind::RGBA16},
      {"rgb float", spec(32, 3, PHOTOMETRIC_RGB), PixelKind::RGB32F},
  };
  // Refers to the float layout, the last in the list above, so this line has to run before another
  // case is added.
  cases.back().spec.sample_format = SAMPLEFORMAT_IEEEFP;
  // The variable is reused for the cases that follow. Each assignment starts from a fresh spec, so
  // compression, byte order or tiling set for one layout does not carry over to the next.
  Case c = {"rgb 16 big-endian deflate predictor", spec(16, 3, PHOTOMETRIC_RGB), PixelKind::RGB16};
  c.spec.big_endian = true;
  c.spec.compression = COMPRESSION_ADOBE_DEFLATE;
  c.spec.predictor = PREDICTOR_HORIZONTAL;
  cases.push_back(c);
  c = {"rgba 8 lzw planar", spec(8, 4, PHOTOMETRIC_RGB), PixelKind::RGBA8};
  c.spec.compression = COMPRESSION_LZW;
  c.spec.planar = PLANARCONFIG_SEPARATE;
  cases.push_back(c);
  c = {"rgb 8 packbits tiled", spec(8, 3, PHOTOMETRIC_RGB), PixelKind::RGB8};
  c.spec.compression = COMPRESSION_PACKBITS;
  // A 40 x 20 picture in 16-pixel tiles takes three tiles across and two down. The last column and
  // the last row of tiles are only partly used, so the decoder has to cut off their surplus.
  c.spec.tile = 16;
  c.spec.width = 40;
  c.spec.height = 20;
  cases.push_back(c);
  c = {"rgba 16 associated", spec(16, 4, PHOTOMETRIC_RGB), PixelKind::RGBA16};
  c.spec.extra = EXTRASAMPLE_ASSOCALPHA;
  cases.push_back(c);

  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const std::size_t row = static_cast<std::size_t>(k.spec.width) * k.spec.spp * k.spec.bits / 8;
    Bytes samples = pattern(row * k.spec.height);
    if (k.spec.sample_format == SAMPLEFORMAT_IEEEFP) {
      for (std::size_t i = 0; i < samples.size(); i += 4) {
        // Values reach 2.55, beyond the nominal range, so a decoder that clamped floats to 1 would
        // be caught.
        const float v = static_cast<float>(samples[i]) / 100.0f;
        std::memcpy(samples.data() + i, &v, 4);
      }
    }
    const Bytes file = write_tiff(k.spec, samples);
    ASSERT_FALSE(file.empty());
    auto image = decode(file);
    ASSERT_TRUE(image.ok()) << image.error().text();
    EXPECT_EQ(image->kind, k.kind);
    EXPECT_EQ(image->width, k.spec.width);
    EXPECT_EQ(image->premultiplied, k.spec.extra == EXTRASAMPLE_ASSOCALPHA);
    // The samples went in as host-order, interleaved rows, so this one comparison also covers
    // undoing the big-endian order, the separate planes, the tiles and the predictor.
    EXPECT_TRUE(image->pixels == samples);
  }
}

TEST(RasterTiff, PaletteAndLowBitDepths) {
  // 4-bit palette whose map uses full 16-bit values (v * 257): RGB8.
  TiffSpec spec;
  spec.width = 4;
  spec.height = 2;
  spec.bits = 4;
  spec.photometric = PHOTOMETRIC_PALETTE;
  // A TIFF colour map holds all reds, then all greens, then all blues: 3 * 16 entries for 4 bits.
  spec.colormap.assign(48, 0);
  for (int i = 0; i < 16; ++i) {
    spec.colormap[static_cast<std::size_t>(i)] = static_cast<std::uint16_t>(i * 16 * 257);
    spec.colormap[static_cast<std::size_t>(16 + i)] = static_cast<std::uint16_t>((255 - i) * 257);
    spec.colormap[static_cast<std::size_t>(32 + i)] = static_cast<std::uint16_t>(i * 257);
  }
  // Each byte holds two pixels, the left one in the high nibble: the first row is 0 1 2 3 and the
  // second 15 14 13 12. The last pixel therefore uses entry 12, which is red 192, green 243, blue
  // 12.
  auto image = decode(write_tiff(spec, {0x01, 0x23, 0xFE, 0xDC}));
  ASSERT_TRUE(image.ok()) << image.error().text();
  ASSERT_EQ(image->kind, PixelKind::RGB8);
  const std::uint8_t last[3] = {12 * 16, 255 - 12, 12};
  EXPECT_EQ(0, std::memcmp(image->pixels.data() + 7 * 3, last, 3));

  // The same colours written as v * 256: still RGB8 with the same values.
  for (std::uint16_t& v : spec.colormap) v = static_cast<std::uint16_t>((v >> 8) << 8);
  auto shifted = decode(write_tiff(spec, {0x01, 0x23, 0xFE, 0xDC}));
  ASSERT_TRUE(shifted.ok());
  ASSERT_EQ(shifted->kind, PixelKind::RGB8);
  EXPECT_EQ(shifted->pixels, image->pixels);

  // A map with values that 8 bits cannot hold: RGB16, exact.
  spec.colormap[1] = 0x1234;
  auto deep = decode(write_tiff(spec, {0x01, 0x23, 0xFE, 0xDC}));
  ASSERT_TRUE(deep.ok());
  ASSERT_EQ(deep->kind, PixelKind::RGB16);
  std::uint16_t second[3];
  // An RGB16 pixel is 6 bytes, so this is the second pixel, the one with index 1.
  std::memcpy(second, deep->pixels.data() + 6, 6);
  EXPECT_EQ(second[0], 0x1234);

  // 1-bit, white is zero: widened to L8 with 0 -> 255.
  TiffSpec bilevel;
  bilevel.width = 8;
  bilevel.height = 1;
  bilevel.bits = 1;
  bilevel.photometric = PHOTOMETRIC_MINISWHITE;
  bilevel.compression = COMPRESSION_CCITTFAX4;
  auto bw = decode(write_tiff(bilevel, {0b10110000}));
  ASSERT_TRUE(bw.ok()) << bw.error().text();
  EXPECT_EQ(bw->pixels, (Bytes{0, 255, 0, 0, 255, 255, 255, 255}));
}

TEST(RasterTiff, GrayFloatWidensToRgb) {
  TiffSpec spec;
  spec.width = 2;
  spec.height = 1;
  spec.bits = 32;
  spec.spp = 2;
  spec.extra = EXTRASAMPLE_UNASSALPHA;
  spec.sample_format = SAMPLEFORMAT_IEEEFP;
  const float stored[4] = {0.25f, 1.0f, 1.5f, 0.5f};  // gray, alpha, gray, alpha
  Bytes samples(sizeof stored);
  std::memcpy(samples.data(), stored, sizeof stored);
  auto image = decode(write_tiff(spec, samples));
  ASSERT_TRUE(image.ok()) << image.error().text();
  // There is no gray float kind, so gray is repeated into R, G and B and the alpha is kept. The
  // stored 1.5 has to come through unclamped, and since values are only copied, they are compared
  // exactly.
  ASSERT_EQ(image->kind, PixelKind::RGBA32F);
  float px[8];
  std::memcpy(px, image->pixels.data(), sizeof px);
  const float expected[8] = {0.25f, 0.25f, 0.25f, 1.0f, 1.5f, 1.5f, 1.5f, 0.5f};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(px[i], expected[i]) << i;
}

TEST(RasterTiff, OtherLayoutsGoThroughTheRgbaReader) {
  if (!have_tool("convert")) GTEST_SKIP() << "ImageMagick not installed";
  // JPEG-compressed YCbCr is not sample-exact by nature; a smooth picture that is dark at the top and red on
  // the right shows the rows and columns came back in their stored order.
  auto source = make_image(32, 32, PixelKind::RGB8);
  ASSERT_TRUE(source.ok());
  for (std::uint32_t y = 0; y < 32; ++y)
    for (std::uint32_t x = 0; x < 32; ++x) {
      std::uint8_t* p = source->row(y) + 3 * x;
      p[0] = static_cast<std::uint8_t>(x * 8);
      p[1] = static_cast<std::uint8_t>(y * 8);
      p[2] = 128;
    }
  const std::string png_path = temp_path("-src.png"), tif_path = temp_path("-jpeg.tif");
  auto png = encode_png(*source, CancelFlag::never());
  ASSERT_TRUE(png.ok());
  write_file(png_path, *png);
  ASSERT_EQ(0,
            std::system(("convert " + png_path + " -compress jpeg -quality 95 " + tif_path + " 2>/dev/null").c_str()));
  std::ifstream in(tif_path, std::ios::binary);
  const Bytes file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::remove(png_path.c_str());
  std::remove(tif_path.c_str());
  auto image = decode(file);
  ASSERT_TRUE(image.ok()) << image.error().text();
  ASSERT_EQ(image->kind, PixelKind::RGB8);
  ASSERT_EQ(image->width, 32u);
  int worst = 0;
  for (std::size_t i = 0; i < image->pixels.size(); ++i)
    worst = std::max(worst, std::abs(int(image->pixels[i]) - int(source->pixels[i])));
  // Neighbouring pixels differ by 8 in red or in green, so 16 leaves room for the JPEG loss, while
  // a picture upside down or mirrored would be wrong by as much as 248.
  EXPECT_LE(worst, 16);
}

TEST(RasterTiff, TagsAndDirectories) {
  TiffSpec spec;
  spec.orientation = ORIENTATION_RIGHTTOP;
  spec.icc = {1, 2, 3, 4, 5};
  spec.resolution = 300;
  const Bytes one = write_tiff(spec, pattern(40));
  auto tags = read_tiff_tags(one);
  ASSERT_TRUE(tags.has_value());
  EXPECT_EQ(tags->orientation, 6);
  EXPECT_EQ(tags->icc_profile, (Bytes{1, 2, 3, 4, 5}));
  EXPECT_EQ(tags->x_resolution, 300.0f);
  EXPECT_EQ(tags->resolution_unit, RESUNIT_INCH);
  EXPECT_FALSE(tiff_has_second_directory(one));
  spec.pages = 2;
  EXPECT_TRUE(tiff_has_second_directory(write_tiff(spec, pattern(40))));
  // The header is valid but points to a first directory at 0x7FFFFFFF, far past these 8 bytes; the
  // answer has to be false, not a read beyond the buffer.
  EXPECT_FALSE(tiff_has_second_directory(Bytes{'I', 'I', 42, 0, 0xFF, 0xFF, 0xFF, 0x7F}));
  EXPECT_FALSE(read_tiff_tags(Bytes{1, 2, 3}).has_value());

  // A unit that came without a resolution does not turn the default 72 dpi into 72 pixels a centimetre.
  auto image = make_image(2, 2, PixelKind::L8);
  ASSERT_TRUE(image.ok());
  TiffEncodeOptions options;
  options.tags.resolution_unit = RESUNIT_CENTIMETER;
  auto written = encode_tiff(*image, options, CancelFlag::never());
  ASSERT_TRUE(written.ok());
  auto back = read_tiff_tags(*written);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->x_resolution, 72.0f);
  EXPECT_EQ(back->resolution_unit, RESUNIT_INCH);
  // With a resolution given, the unit now describes a real number and is kept. Only the horizontal
  // value is set, and the check below expects the vertical one to follow it.
  options.tags.x_resolution = 40.0f;
  written = encode_tiff(*image, options, CancelFlag::never());
  ASSERT_TRUE(written.ok());
  back = read_tiff_tags(*written);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->y_resolution, 40.0f);
  EXPECT_EQ(back->resolution_unit, RESUNIT_CENTIMETER);
}

TEST(RasterDecode, SniffsAndRefusesUnknownBytes) {
  EXPECT_EQ(sniff(Bytes{'G', 'I', 'F', '8', '9', 'a'}), Codec::Gif);
  EXPECT_EQ(sniff(Bytes{'M', 'M', 0, 42}), Codec::Tiff);
  EXPECT_EQ(sniff(Bytes{0, 0, 1, 0}), Codec::Ico);
  EXPECT_FALSE(sniff(Bytes{'R', 'I', 'F', 'F'}).has_value());
  // Empty input has to be refused without a look at a first byte. The inputs after it carry a
  // format's signature and little or nothing else, so it is the missing remainder that must be
  // noticed.
  EXPECT_FALSE(decode(Bytes{}).ok());
  EXPECT_FALSE(decode(Bytes{'B', 'M'}).ok());
  EXPECT_FALSE(decode(Bytes{'I', 'I', 42, 0}).ok());
  EXPECT_FALSE(decode(Bytes{'G', 'I', 'F', '8', '9', 'a', 1}).ok());
  EXPECT_FALSE(decode(Bytes{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}).ok());
}

// The PNG encoder writes row by row so that a cancel can reach it; the stream is still exactly the one a single
// call of the library writes.
TEST(RasterCancel, ThePngWrittenRowByRowIsTheLibrarysOwnStream) {
  for (const PixelKind kind : {PixelKind::L8, PixelKind::RGB8, PixelKind::RGBA8, PixelKind::RGBA16}) {
    SCOPED_TRACE(kind_name(kind));
    const Image image = make(77, 45, kind);
    std::unique_ptr<spng_ctx, void (*)(spng_ctx*)> ctx(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
    ASSERT_EQ(spng_set_option(ctx.get(), SPNG_ENCODE_TO_BUFFER, 1), 0);
    spng_ihdr ihdr{};
    ihdr.width = image.width;
    ihdr.height = image.height;
    ihdr.bit_depth = static_cast<std::uint8_t>(sample_bytes(kind) * 8);
    // Two-channel kinds would fall through to the RGBA colour type, so the loop above must not
    // list LA8 or LA16 without a branch for them here.
    ihdr.color_type = channels(kind) == 1   ? SPNG_COLOR_TYPE_GRAYSCALE
                      : channels(kind) == 3 ? SPNG_COLOR_TYPE_TRUECOLOR
                                            : SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
    ASSERT_EQ(spng_set_ihdr(ctx.get(), &ihdr), 0);
    ASSERT_EQ(
        spng_encode_image(ctx.get(), image.pixels.data(), image.pixels.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE), 0);
    std::size_t length = 0;
    int error = 0;
    // libspng hands the finished buffer over to the caller, who has to release it with free, hence
    // the deleter.
    std::unique_ptr<void, decltype(&free)> reference(spng_get_png_buffer(ctx.get(), &length, &error), &free);
    ASSERT_NE(reference, nullptr);
    const auto* bytes = static_cast<const std::uint8_t*>(reference.get());
    // Equal bytes mean more than equal pixels: filter choice, compression settings and the way the
    // data is split into chunks must all match what the library does in one call.
    EXPECT_EQ(encode_png(image, CancelFlag::never()).value(), Bytes(bytes, bytes + length));
  }
}

// Every encoder, the resampler, the pixel-kind conversion and the turns that look at the flag stop at a cancel
// wherever it comes, and fail with the cancel's own error.
TEST(RasterCancel, EncodersAndTheResamplerStopAtACancelAtAnyLook) {
  // 300 rows, so that code looking at the flag every few rows does so several times in one run,
  // which gives a cancel different places to arrive. The icon case has its own image, since an
  // icon allows at most 256 rows.
  const Image image = make(64, 300, PixelKind::RGBA8);
  const Image rgb = make(64, 300, PixelKind::RGB8);
  // Brings functions that return an Image to the Bytes result shared by all cases, passing the
  // error on unchanged so that it can still be recognised as the cancel's.
  const auto pixels_of = [](result<Image> out) -> result<Bytes> {
    if (!out) return std::move(out).error();
    return std::move(out->pixels);
  };
  struct Case {
    const char* name;
    // Needs std::function and not a function pointer, because the lambdas capture the images
    // above. Those images have to outlive the table.
    std::function<result<Bytes>(const CancelFlag&)> run;
  };
  const Case cases[] = {
      {"png", [&](const CancelFlag& cancel) { return encode_png(image, cancel); }},
      {"bmp", [&](const CancelFlag& cancel) { return encode_bmp(image, cancel); }},
      {"tiff", [&](const CancelFlag& cancel) { return encode_tiff(image, TiffEncodeOptions{}, cancel); }},
      {"jpeg", [&](const CancelFlag& cancel) { return encode_jpeg(rgb, JpegEncodeOptions{}, cancel); }},
      {"ico", [&](const CancelFlag& cancel) { return encode_ico(make(64, 256, PixelKind::RGBA8), cancel); }},
      {"convert", [&](const CancelFlag& cancel) { return pixels_of(convert(rgb, PixelKind::RGBA8, cancel)); }},
      {"convert by luma", [&](const CancelFlag& cancel) { return pixels_of(convert(image, PixelKind::L16, cancel)); }},
      {"turn a quarter", [&](const CancelFlag& cancel) { return pixels_of(orient(image, 6, cancel)); }},
      {"flip", [&](const CancelFlag& cancel) { return pixels_of(orient(image, 4, cancel)); }},
      {"flatten", [&](const CancelFlag& cancel) { return flatten_on_white(image.pixels, cancel); }},
      {"resize",
       [&](const CancelFlag& cancel) -> result<Bytes> {
         auto out = resize(image, 20, 90, decoded_limit_bytes, cancel);
         if (!out) return std::move(out).error();
         return std::move(out->pixels);
       }},
      {"decode",
       [&](const CancelFlag& cancel) -> result<Bytes> {
         auto out = decode_unless_cancelled(encode_bmp(image, CancelFlag::never()).value(), std::nullopt, cancel);
         if (!out) return std::move(out).error();
         return std::move(out->pixels);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    (void)zendrel_test::expect_a_cancel_at_any_look_stops(c.run, 1);
  }
}

}  // namespace
}  // namespace zendrel_core::raster
