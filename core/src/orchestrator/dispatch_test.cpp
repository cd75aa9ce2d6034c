/*
 * Builds small valid files in memory, one per format under test, and sends each through
 * run_pipeline twice: first with the cancel flag down, then with it raised. The encoders that make
 * the files get a flag that never fires, so only the pipeline under test can be interrupted.
 */
#include "orchestrator/dispatch.h"

#include <gtest/gtest.h>
#include <webp/encode.h>

#include <atomic>

#include "pipelines/gif/gif.h"
#include "raster/raster.h"

namespace zendrel_core::orchestrator {
namespace {

Bytes rgb_pattern(std::uint32_t width, std::uint32_t height) {
  Bytes rgb(std::size_t{width} * height * 3);
  // The shifted term keeps the pattern from repeating every 256 bytes: byte 0 is 0, while byte 256
  // is 8, because 256 * 7 = 1792 truncates to 0 and is then xored with 256 >> 5 = 8.
  for (std::size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<std::uint8_t>((i * 7) ^ (i >> 5));
  return rgb;
}

// The pattern as a 48 x 32 RGB image.
raster::Image pattern_image() {
  auto image = raster::make_image(48, 32, raster::PixelKind::RGB8).value();
  // The replacement buffer must match the image's declared size exactly: 48 * 32 * 3 = 4608 bytes.
  image.pixels = rgb_pattern(48, 32);
  return image;
}

Bytes png_file() { return raster::encode_png(pattern_image(), CancelFlag::never()).value(); }

Bytes jpeg_file() {
  return raster::encode_jpeg(pattern_image(), raster::JpegEncodeOptions{}, CancelFlag::never()).value();
}

Bytes ico_file() { return raster::encode_ico(pattern_image(), CancelFlag::never()).value(); }

Bytes tiff_file() {
  return raster::encode_tiff(pattern_image(), raster::TiffEncodeOptions{}, CancelFlag::never()).value();
}

Bytes lossless_webp_file() {
  const Bytes rgb = rgb_pattern(48, 32);
  std::uint8_t* out = nullptr;
  const std::size_t size = WebPEncodeLosslessRGB(rgb.data(), 48, 32, 48 * 3, &out);
  // libwebp allocates the output buffer, so the bytes are copied out before WebPFree releases it.
  Bytes file(out, out + size);
  WebPFree(out);
  return file;
}

Bytes gif_file() {
  pipelines::gif::Frame frame;
  frame.width = 16;
  frame.height = 16;
  frame.pixels.resize(256);
  // Indices run from 0 to 3, matching the four RGB entries of the 12-byte palette below.
  for (std::size_t i = 0; i < frame.pixels.size(); ++i) frame.pixels[i] = static_cast<std::uint8_t>(i % 4);
  const Bytes palette = {0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255};
  return pipelines::gif::encode({frame}, 16, 16, palette, {}, CancelFlag::never()).value();
}

// Every pipeline sees the batch's cancel flag: down, it gives its candidates; raised, it gives up with the cancelled
// error instead (the road then reports the file as cancelled).
TEST(Dispatch, PipelinesGiveUpOnTheBatchsCancelFlag) {
  LossyOptions lossy;
  lossy.jpeg_quality = 80;
  struct Case {
    const char* name;
    Format format;
    Bytes file;
    std::optional<LossyOptions> lossy;
  };
  const Case cases[] = {
      {"png", Format::Png, png_file(), std::nullopt},
      {"lossless webp", Format::WebP, lossless_webp_file(), std::nullopt},
      {"gif", Format::Gif, gif_file(), std::nullopt},
      {"jpeg", Format::Jpeg, jpeg_file(), std::nullopt},
      {"jpeg with its lossy candidate", Format::Jpeg, jpeg_file(), lossy},
      {"ico", Format::Ico, ico_file(), std::nullopt},
      {"tiff", Format::Tiff, tiff_file(), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(c.file.empty());
    std::atomic<bool> flag{false};
    PipelineInput input;
    // Both spans only view the bytes held by the case, which outlives the two runs.
    input.working = c.file;
    input.original = c.file;
    input.lossy = c.lossy;

    // The calm run shows that the file yields candidates, so the failure of the second run can be
    // put down to the flag.
    const auto calm = run_pipeline(c.format, input, CancelFlag(flag));
    ASSERT_TRUE(calm.has_value());
    ASSERT_TRUE(calm->ok()) << calm->error().text();
    EXPECT_FALSE(calm->value().empty());

    flag = true;
    const auto stopped = run_pipeline(c.format, input, CancelFlag(flag));
    // A cancel leaves the outer optional filled; the interruption is reported inside the
    // Candidates.
    ASSERT_TRUE(stopped.has_value());
    ASSERT_FALSE(stopped->ok());
    EXPECT_EQ(stopped->error().kind, ErrorKind::Interrupted) << stopped->error().text();
  }
}

}  // namespace
}  // namespace zendrel_core::orchestrator
