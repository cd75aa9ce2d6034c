/*
 * Checks the ICO pipeline end to end on icon files assembled byte by byte in memory. A synthetic
 * image is stored as a PNG or as a BMP entry, wrapped in an icon directory and handed to
 * candidates(). The tests then inspect the returned bytes or the error. Because the layout is
 * built here, they can rely on fixed positions: the directory entry starts at byte 6 and a lone
 * image at byte 22.
 */
#include "pipelines/ico/ico.h"

#include <gtest/gtest.h>

#include <cstring>

#include "raster/raster.h"
#include "test_support/cancel_looks.h"

namespace zendrel_core::pipelines::ico {
namespace {

// Even pixels are fully transparent yet keep their colour, so an exact comparison also notices
// colour lost under zero alpha. Channels wrap at 256: pixel 100 is (100, 44, 188, 0).
raster::Image gradient(std::uint32_t side) {
  raster::Image image;
  image.width = image.height = side;
  image.kind = raster::PixelKind::RGBA8;
  for (std::uint32_t i = 0; i < side * side; ++i)
    image.pixels.insert(image.pixels.end(),
                        {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i * 3),
                         static_cast<std::uint8_t>(i * 7), static_cast<std::uint8_t>(i % 2 ? 255 : 0)});
  return image;
}

// An icon file with the given entries: (width byte, height byte, image data).
Bytes icon(const std::vector<Bytes>& images, std::uint8_t side = 32) {
  Bytes out = {0, 0, 1, 0, static_cast<std::uint8_t>(images.size()), 0};
  // Image data follows the 6-byte header and one 16-byte entry per image: two images put the first
  // at 38.
  std::size_t offset = 6 + 16 * images.size();
  for (const Bytes& data : images) {
    out.insert(out.end(), {side, side, 0, 0, 1, 0, 32, 0});
    for (int s = 0; s < 32; s += 8) out.push_back(static_cast<std::uint8_t>(data.size() >> s));
    for (int s = 0; s < 32; s += 8) out.push_back(static_cast<std::uint8_t>(offset >> s));
    offset += data.size();
  }
  for (const Bytes& data : images) out.insert(out.end(), data.begin(), data.end());
  return out;
}

// A 32-bit BMP entry (BGRA rows bottom-up, then an all-opaque AND mask).
Bytes bmp_entry(const raster::Image& image) {
  Bytes dib;
  auto put32 = [&](std::uint32_t v) {
    for (int s = 0; s < 32; s += 8) dib.push_back(static_cast<std::uint8_t>(v >> s));
  };
  put32(40);
  put32(image.width);
  // An icon's DIB height counts the colour rows and the mask rows together, so 32 becomes 64.
  put32(image.height * 2);
  dib.insert(dib.end(), {1, 0, 32, 0});
  // These 24 zero bytes complete the 40-byte header announced above.
  for (int i = 0; i < 6; ++i) put32(0);
  for (std::uint32_t y = image.height; y-- > 0;)
    for (std::uint32_t x = 0; x < image.width; ++x) {
      const std::uint8_t* p = image.row(y) + 4 * x;
      dib.insert(dib.end(), {p[2], p[1], p[0], p[3]});
    }
  // Mask rows hold one bit per pixel, padded to 4 bytes: width 32 takes 4 bytes, 33 would take 8.
  dib.insert(dib.end(), static_cast<std::size_t>((image.width + 31) / 32 * 4) * image.height, 0);
  return dib;
}

TEST(IcoPipeline, SingleImageBecomesOnePngEntry) {
  const raster::Image image = gradient(32);
  auto png = raster::encode_png(image, CancelFlag::never());
  ASSERT_TRUE(png.ok());
  struct Case {
    const char* name;
    Bytes file;
  };
  const Case cases[] = {{"png entry", icon({*png})}, {"bmp entry", icon({bmp_entry(image)})}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto list = candidates(c.file, CancelFlag::never());
    ASSERT_TRUE(list.ok()) << list.error().text();
    ASSERT_EQ(list->size(), 1u);
    EXPECT_EQ((*list)[0].name, "ico:reencode");
    const Bytes& out = (*list)[0].bytes;
    // 22 bytes of header and entry, then the 8-byte PNG signature.
    ASSERT_GT(out.size(), 22u + 8);
    EXPECT_EQ(out[4], 1);   // one entry
    EXPECT_EQ(out[6], 32);  // its width
    EXPECT_EQ(0, std::memcmp(out.data() + 22, "\x89PNG", 4));
    auto back = raster::decode(out);
    ASSERT_TRUE(back.ok());
    EXPECT_TRUE(back->pixels == image.pixels);
  }
}

TEST(IcoPipeline, SeveralImagesOrTooShortGiveNoCandidate) {
  auto png = raster::encode_png(gradient(16), CancelFlag::never());
  ASSERT_TRUE(png.ok());
  // The first file is turned away by its image count, the other two by length, before the count
  // bytes are read.
  for (const Bytes& file : {icon({*png, *png}), Bytes{0, 0, 1, 0, 1}, Bytes{}}) {
    auto list = candidates(file, CancelFlag::never());
    ASSERT_TRUE(list.ok());
    EXPECT_TRUE(list->empty());
  }
}

TEST(IcoPipeline, DamagedSingleImageFailsWithTheDecodeError) {
  auto png = raster::encode_png(gradient(16), CancelFlag::never());
  ASSERT_TRUE(png.ok());
  Bytes damaged = icon({*png});
  // Skips the 8-byte signature, the chunk length and the chunk type, so the data still starts like
  // a PNG.
  for (std::size_t i = 22 + 16; i < damaged.size(); ++i) damaged[i] = 0x33;  // IHDR onwards
  Bytes past_end = icon({*png});
  past_end[18] = 0xFF;  // offset 0xFF000016
  for (const Bytes& file : {damaged, past_end}) {
    auto list = candidates(file, CancelFlag::never());
    ASSERT_FALSE(list.ok());
    // rfind with position 0 tests only for a prefix, which ties the failure to the decode step.
    EXPECT_EQ(list.error().text().rfind("could not decode ICO: ", 0), 0u) << list.error().text();
  }
}

// The decode and the encoder look at the flag: a cancel at the first, a middle or the last look ends the pipeline
// with the cancel's own error, and a run that looked gives the candidate of one that did not.
TEST(IcoPipeline, ACancelAtAnyLookStopsIt) {
  const Bytes file = icon({bmp_entry(gradient(64))}, 64);
  const auto calm = candidates(file, CancelFlag::never());
  ASSERT_TRUE(calm.ok()) << calm.error().text();
  const auto whole = zendrel_test::expect_a_cancel_at_any_look_stops(
      [&](const CancelFlag& cancel) { return candidates(file, cancel); });
  ASSERT_TRUE(whole.ok());
  ASSERT_EQ(whole->size(), 1u);
  EXPECT_EQ((*whole)[0].bytes, (*calm)[0].bytes);
}

}  // namespace
}  // namespace zendrel_core::pipelines::ico
