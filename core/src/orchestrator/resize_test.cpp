/*
 * Runs the resize step on small images generated in memory and checks the result by decoding it
 * again. Most inputs come from one byte pattern encoded through the raster encoders, so sizes,
 * pixel kinds and pixels can be compared with known values. The expected sizes follow from the
 * ratio rule in fit_size, applied after any turn.
 */
#include <gtest/gtest.h>
#include <turbojpeg.h>

#include "orchestrator/resize.h"
#include "raster/raster.h"
#include "raster/tiff_fixture.h"

namespace zendrel_core::orchestrator {
namespace {

raster::Image pattern(std::uint32_t width, std::uint32_t height, raster::PixelKind kind) {
  auto image = raster::make_image(width, height, kind).value();
  // The byte value wraps modulo 256 and varies from byte to byte, so shifted or swapped pixels
  // would show up in a comparison.
  for (std::size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = static_cast<std::uint8_t>(i * 13 + 7);
  return image;
}

Bytes png_of(std::uint32_t width, std::uint32_t height, raster::PixelKind kind = raster::PixelKind::RGB8) {
  return raster::encode_png(pattern(width, height, kind), CancelFlag::never()).value();
}

raster::Image decoded(const std::optional<Bytes>& bytes) {
  EXPECT_TRUE(bytes.has_value());
  return raster::decode(*bytes).value();
}

TEST(FitSize, RoundsHalvesAwayFromZeroAndKeepsAtLeastOnePixel) {
  struct Case {
    std::uint32_t w, h, max_w, max_h;
    FittedSize expected;
  };
  // For 5x3 in 2x2 the ratio is 0.4, giving 2 and 1.2, which rounds to 1. For 1x100000 in 10x10
  // the width would round to 0 and is raised to 1. The 1000x1000 case grows to 2000, because
  // fit_size itself knows nothing of no_upscale.
  const Case cases[] = {
      {999, 333, 500, 500, {500, 167}},       {5, 3, 2, 2, {2, 1}},
      {3000, 1, 2000, 2000, {2000, 1}},       {1, 3001, 2000, 2000, {1, 2000}},
      {4000, 3000, 2000, 2000, {2000, 1500}}, {1000, 1000, 2000, 2000, {2000, 2000}},
      {2000, 1000, 2000, 2000, {2000, 1000}}, {3000, 4000, 2000, 2000, {1500, 2000}},
      {1, 100000, 10, 10, {1, 10}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " in " << c.max_w << "x" << c.max_h);
    EXPECT_EQ(fit_size(c.w, c.h, c.max_w, c.max_h), c.expected);
  }
}

// The cases in order: a zero bound, an image that already fits with upscaling off, two formats
// this step does not handle, and a PNG cut off inside its signature that cannot be decoded.
TEST(MaybeResize, GivesNoResultWhenNothingIsToBeDone) {
  const Bytes small_png = png_of(10, 10);
  EXPECT_FALSE(maybe_resize(small_png, Format::Png, {0, 2000, true}, std::nullopt, CancelFlag::never()));
  EXPECT_FALSE(maybe_resize(small_png, Format::Png, {2000, 2000, true}, std::nullopt, CancelFlag::never()));
  EXPECT_FALSE(maybe_resize(small_png, Format::Gif, {5, 5, true}, std::nullopt, CancelFlag::never()));
  EXPECT_FALSE(maybe_resize(small_png, Format::WebP, {5, 5, true}, std::nullopt, CancelFlag::never()));
  EXPECT_FALSE(maybe_resize(Bytes{0x89, 'P', 'N', 'G'}, Format::Png, {5, 5, true}, std::nullopt, CancelFlag::never()));
}

TEST(MaybeResize, ShrinksAndEnlargesKeepingThePixelKind) {
  // 40x20 in 10x10 has the ratio 0.25 and becomes 10x5. The 16-bit RGBA input shows that no
  // channel or depth is lost on the way.
  const auto shrunk = decoded(maybe_resize(png_of(40, 20, raster::PixelKind::RGBA16), Format::Png, {10, 10, true},
                                           std::nullopt, CancelFlag::never()));
  EXPECT_EQ(shrunk.width, 10u);
  EXPECT_EQ(shrunk.height, 5u);
  EXPECT_EQ(shrunk.kind, raster::PixelKind::RGBA16);

  // The ratios are 2 and 3; the smaller one wins, so the result is 20x20 and does not fill the
  // height of 30.
  const auto enlarged =
      decoded(maybe_resize(png_of(10, 10), Format::Png, {20, 30, false}, std::nullopt, CancelFlag::never()));
  EXPECT_EQ(enlarged.width, 20u);
  EXPECT_EQ(enlarged.height, 20u);

  // Exactly the bounds with upscaling allowed: re-encoded with unchanged pixels.
  const auto source = pattern(12, 8, raster::PixelKind::RGB8);
  const auto same = decoded(maybe_resize(raster::encode_png(source, CancelFlag::never()).value(), Format::Png,
                                         {12, 8, false}, std::nullopt, CancelFlag::never()));
  // PNG is lossless, so equal pixels show that no resampling took place.
  EXPECT_EQ(same.pixels, source.pixels);
}

TEST(MaybeResize, PendingOrientationIsAppliedBeforeFitting) {
  const Bytes jpeg = raster::encode_jpeg(pattern(40, 30, raster::PixelKind::RGB8), {}, CancelFlag::never()).value();
  // Orientation 6 is a quarter turn, so 40x30 becomes 30x40. The ratio is then 20/40 and the
  // result 15x20.
  const auto rotated = decoded(maybe_resize(jpeg, Format::Jpeg, {20, 20, true}, std::uint16_t{6}, CancelFlag::never()));
  EXPECT_EQ(rotated.width, 15u);
  EXPECT_EQ(rotated.height, 20u);
  // Already fits: rotated and re-encoded at its size.
  const auto upright =
      decoded(maybe_resize(jpeg, Format::Jpeg, {100, 100, true}, std::uint16_t{6}, CancelFlag::never()));
  EXPECT_EQ(upright.width, 30u);
  EXPECT_EQ(upright.height, 40u);
}

TEST(MaybeResize, AResizedTiffShowsItsStoredOrientationInThePixels) {
  raster::TiffEncodeOptions options;
  options.tags.orientation = 6;
  const Bytes tiff =
      raster::encode_tiff(pattern(40, 20, raster::PixelKind::RGB8), options, CancelFlag::never()).value();
  const auto resized = decoded(maybe_resize(tiff, Format::Tiff, {10, 10, true}, std::nullopt, CancelFlag::never()));
  EXPECT_EQ(resized.width, 5u);  // turned upright (20 x 40), then fitted
  EXPECT_EQ(resized.height, 10u);
  // The double negation passes when the orientation tag is absent or 1. A leftover 6 would make
  // viewers turn the already upright pixels once more.
  EXPECT_FALSE(
      raster::read_tiff_tags(*maybe_resize(tiff, Format::Tiff, {10, 10, true}, std::nullopt, CancelFlag::never()))
          ->orientation.value_or(1) != 1);
}

// The target would have 1.6e19 pixels, and at three bytes each the size no longer fits in 64 bits,
// so it has to be refused rather than wrap round to a small number.
TEST(MaybeResize, AnEnlargementBeyondTheDecodedLimitGivesNoResult) {
  EXPECT_FALSE(
      maybe_resize(png_of(2, 2), Format::Png, {4000000000u, 4000000000u, false}, std::nullopt, CancelFlag::never()));
}

TEST(MaybeResize, MultiFrameFilesAreNeverFlattened) {
  // An acTL chunk before the first IDAT makes a PNG animated.
  Bytes apng = png_of(40, 40);
  // The chunk is a length of 8, the type, a frame count of 1, a play count of 0 and the four-byte
  // CRC field.
  const Bytes actl = {0, 0, 0, 8, 'a', 'c', 'T', 'L', 0, 0, 0, 1, 0, 0, 0, 0, 0x00, 0x00, 0x00, 0x00};
  // Offset 33 is the end of IHDR: 8 signature bytes, then a chunk of 4 length, 4 type, 13 data and
  // 4 CRC bytes.
  apng.insert(apng.begin() + 33, actl.begin(), actl.end());
  EXPECT_FALSE(maybe_resize(apng, Format::Png, {10, 10, true}, std::nullopt, CancelFlag::never()));

  raster::testing::TiffSpec spec;
  spec.width = 40;
  spec.height = 40;
  spec.rows_per_strip = 40;
  spec.pages = 2;
  const Bytes two_pages = raster::testing::write_tiff(spec, raster::testing::pattern(40 * 40));
  EXPECT_FALSE(maybe_resize(two_pages, Format::Tiff, {10, 10, true}, std::nullopt, CancelFlag::never()));
  // The same file with one page is resized, so the page count alone caused the refusal above.
  spec.pages = 1;
  const Bytes one_page = raster::testing::write_tiff(spec, raster::testing::pattern(40 * 40));
  const auto shrunk = decoded(maybe_resize(one_page, Format::Tiff, {10, 10, true}, std::nullopt, CancelFlag::never()));
  EXPECT_EQ(shrunk.width, 10u);
  EXPECT_EQ(shrunk.kind, raster::PixelKind::L8);
}

TEST(EncodeResized, JpegIsRgbAtQuality95WithoutSubsampling) {
  // A grey source comes back as three channels, fully sampled, with the quality-95 tables.
  const auto jpeg = encode_resized(pattern(24, 16, raster::PixelKind::L8), Format::Jpeg, CancelFlag::never());
  ASSERT_TRUE(jpeg.has_value());
  tjhandle handle = tjInitDecompress();
  int width = 0, height = 0, subsamp = -1, colorspace = -1;
  ASSERT_EQ(tjDecompressHeader3(handle, jpeg->data(), static_cast<unsigned long>(jpeg->size()), &width, &height,
                                &subsamp, &colorspace),
            0);
  tjDestroy(handle);
  EXPECT_EQ(width, 24);
  EXPECT_EQ(subsamp, TJSAMP_444);
  EXPECT_EQ(colorspace, TJCS_YCbCr);
  // The first luminance entry of the example table is 16: (16 * 10 + 50) div 100 = 2 at quality 95.
  const Bytes dqt = {0xFF, 0xDB};
  const auto at = std::search(jpeg->begin(), jpeg->end(), dqt.begin(), dqt.end());
  ASSERT_NE(at, jpeg->end());
  // After the two marker bytes come two length bytes and one byte for precision and table number,
  // so the first table entry sits at offset 5.
  EXPECT_EQ(*(at + 5), 2);

  EXPECT_FALSE(encode_resized(pattern(4, 4, raster::PixelKind::RGB8), Format::Gif, CancelFlag::never()));
  // The encoder has no BMP form for this pixel kind, and its error becomes an empty result.
  EXPECT_FALSE(encode_resized(pattern(4, 4, raster::PixelKind::RGBA16), Format::Bmp, CancelFlag::never()));
  // 70000 is over the 65535 limit for a JPEG side.
  EXPECT_FALSE(encode_resized(pattern(70000, 1, raster::PixelKind::L8), Format::Jpeg, CancelFlag::never()));
}

}  // namespace
}  // namespace zendrel_core::orchestrator
