#include <gif_lib.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "convert/convert.h"
#include "orchestrator/convert_file.h"
#include "raster/raster.h"
#include "test_support/test_files.h"

namespace zendrel_core::orchestrator {
namespace {

namespace fs = std::filesystem;

class ConvertFile : public testing::Test {
 protected:
  std::string path(const std::string& name) const { return m_dir.file(name); }

  FileResult convert(const std::string& name, const Bytes& data, Format source, Format target) {
    const std::string p = path(name);
    zendrel_test::write_bytes(p, data);
    return convert_file(p, data, data.size(), source, target, 60, 10, std::nullopt, CancelFlag::never());
  }

  static Bytes read(const std::string& p) { return zendrel_test::read_bytes(p); }

  zendrel_test::TempDir m_dir{"zendrel-convert"};
};

raster::Image rgba(std::uint32_t width, std::uint32_t height) {
  auto image = raster::make_image(width, height, raster::PixelKind::RGBA8).value();
  for (std::size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = static_cast<std::uint8_t>(i * 31 + 3);
  return image;
}

Bytes png_of(std::uint32_t width, std::uint32_t height) {
  return raster::encode_png(rgba(width, height), CancelFlag::never()).value();
}

// A JPEG carrying an EXIF APP1 segment with the given orientation.
Bytes jpeg_with_orientation(std::uint32_t width, std::uint32_t height, std::uint8_t orientation) {
  auto rgb = raster::convert(rgba(width, height), raster::PixelKind::RGB8, CancelFlag::never()).value();
  Bytes jpeg = raster::encode_jpeg(rgb, {}, CancelFlag::never()).value();
  const Bytes app1 = {0xFF, 0xE1, 0x00, 0x22, 'E', 'x', 'i', 'f', 0, 0, 'I',         'I', 0x2A, 0, 8, 0, 0, 0,
                      1,    0,    0x12, 0x01, 3,   0,   1,   0,   0, 0, orientation, 0,   0,    0, 0, 0, 0, 0};
  jpeg.insert(jpeg.begin() + 2, app1.begin(), app1.end());
  return jpeg;
}

// A GIF of `frames` 8 x 8 frames (two-colour table, every frame a different pattern).
Bytes gif_of(int frames) {
  Bytes out;
  int error = 0;
  GifFileType* gif = EGifOpen(
      &out,
      [](GifFileType* g, const GifByteType* data, int n) {
        auto* bytes = static_cast<Bytes*>(g->UserData);
        bytes->insert(bytes->end(), data, data + n);
        return n;
      },
      &error);
  GifColorType colours[2] = {{0, 0, 0}, {255, 255, 255}};
  ColorMapObject* map = GifMakeMapObject(2, colours);
  EGifSetGifVersion(gif, true);
  EGifPutScreenDesc(gif, 8, 8, 1, 0, map);
  GifFreeMapObject(map);
  for (int f = 0; f < frames; ++f) {
    EGifPutImageDesc(gif, 0, 0, 8, 8, false, nullptr);
    for (int y = 0; y < 8; ++y) {
      GifPixelType line[8];
      for (int x = 0; x < 8; ++x) line[x] = static_cast<GifPixelType>((x + y + f) % 2);
      EGifPutLine(gif, line, 8);
    }
  }
  EGifCloseFile(gif, &error);
  return out;
}

TEST_F(ConvertFile, WritesBesideTheSourceUnderTheTargetExtension) {
  const Bytes jpeg = jpeg_with_orientation(8, 8, 1);
  const FileResult result = convert("photo.jpeg", jpeg, Format::Jpeg, Format::Jpeg);
  EXPECT_EQ(result.winner, "convert:jpeg");
  EXPECT_FALSE(result.error.has_value());
  EXPECT_TRUE(fs::exists(path("photo.jpg")));
  EXPECT_EQ(read(path("photo.jpeg")), jpeg);
  EXPECT_EQ(result.bytes_after, fs::file_size(path("photo.jpg")));

  const FileResult refused = convert("photo.jpg", jpeg, Format::Jpeg, Format::Jpeg);
  EXPECT_EQ(refused.error, "conversion would overwrite the source file; use --out-dir or a different target format");
  EXPECT_EQ(refused.winner, "");
  EXPECT_EQ(refused.bytes_before, jpeg.size());
  EXPECT_EQ(refused.bytes_after, jpeg.size());
}

TEST_F(ConvertFile, AppliesJpegOrientationToThePixels) {
  const FileResult result = convert("turned.jpg", jpeg_with_orientation(16, 8, 6), Format::Jpeg, Format::Png);
  ASSERT_FALSE(result.error.has_value()) << *result.error;
  const auto image = raster::decode(read(path("turned.png"))).value();
  EXPECT_EQ(image.width, 8u);
  EXPECT_EQ(image.height, 16u);
}

TEST_F(ConvertFile, EveryTargetKeepsAlphaWhereItCan) {
  const Bytes png = png_of(16, 16);
  for (Format target :
       {Format::Png, Format::WebP, Format::Tiff, Format::Bmp, Format::Ico, Format::Avif, Format::Gif, Format::Jpeg}) {
    SCOPED_TRACE(static_cast<int>(target));
    const FileResult result = convert("icon", png, Format::Png, target);
    EXPECT_FALSE(result.error.has_value()) << result.error.value_or("");
    EXPECT_GT(result.bytes_after, 0u);
  }
  // Lossless targets decoded by our own raster layer give back the very pixels.
  for (const char* name : {"icon.tiff", "icon.bmp", "icon.ico"}) {
    SCOPED_TRACE(name);
    const auto image = raster::decode(read(path(name))).value();
    EXPECT_EQ(raster::convert(image, raster::PixelKind::RGBA8, CancelFlag::never()).value().pixels,
              rgba(16, 16).pixels);
  }
}

TEST_F(ConvertFile, RefusalsCarryTheirTexts) {
  struct Case {
    const char* name;
    Bytes data;
    Format source, target;
    std::string error;
  };
  Bytes apng = png_of(4, 4);
  // An acTL chunk before the first IDAT makes it animated.
  const Bytes actl = {0, 0, 0, 8, 'a', 'c', 'T', 'L', 0, 0, 0, 1, 0, 0, 0, 0, 0x00, 0x00, 0x00, 0x00};
  apng.insert(apng.begin() + 33, actl.begin(), actl.end());
  // RIFF/WEBP with an animation chunk after its VP8X header, and one whose image chunk libwebp cannot read.
  const Bytes animated_webp = {'R', 'I', 'F', 'F', 36, 0, 0, 0, 'W', 'E', 'B', 'P', 'V', 'P', '8',
                               'X', 10,  0,   0,   0,  2, 0, 0, 0,   3,   0,   0,   3,   0,   0,
                               'A', 'N', 'I', 'M', 6,  0, 0, 0, 0,   0,   0,   0,   0,   0};
  const Bytes damaged_webp = {'R', 'I', 'F', 'F', 16, 0, 0, 0, 'W',  'E', 'B', 'P',
                              'V', 'P', '8', 'L', 4,  0, 0, 0, 0x2F, 0,   0,   0};
  const Case cases[] = {
      {"w.webp", animated_webp, Format::WebP, Format::Png,
       "animated WebP conversion is not supported yet (would drop frames)"},
      {"x.webp", damaged_webp, Format::WebP, Format::Png, "could not decode WebP"},
      {"h.heic", Bytes{0, 0, 0, 24, 'f', 't', 'y', 'p', 'h', 'e', 'i', 'c'}, Format::Heic, Format::Png,
       "conversion source not supported: Heic"},
      {"wide.png", png_of(65501, 1), Format::Png, Format::Jpeg,
       "turbojpeg failed: TurboJPEG error: Maximum supported image dimension is 65500 pixels"},
      {"long.png", png_of(1, 70000), Format::Png, Format::Gif, "image size 1x70000 not valid for GIF"},
      {"a.svg", Bytes{'<', 's', 'v', 'g', '/', '>'}, Format::Svg, Format::Png, "conversion source not supported: Svg"},
      {"b.png", png_of(4, 4), Format::Png, Format::Heic, "conversion target not supported: Heic"},
      {"c.png", png_of(300, 200), Format::Png, Format::Ico, "ICO supports images up to 256x256 only (got 300x200)"},
      {"d.png", png_of(256, 257), Format::Png, Format::Ico, "ICO supports images up to 256x256 only (got 256x257)"},
      {"e.png", apng, Format::Png, Format::Jpeg, "animated Png conversion is not supported yet (would drop frames)"},
      {"f.png", Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 1, 2}, Format::Png, Format::Jpeg, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const FileResult result = convert(c.name, c.data, c.source, c.target);
    ASSERT_TRUE(result.error.has_value());
    if (c.error.empty()) {
      EXPECT_EQ(result.error->rfind("could not decode image: ", 0), 0u) << *result.error;
    } else {
      EXPECT_EQ(*result.error, c.error);
    }
    EXPECT_EQ(result.winner, "");
    EXPECT_EQ(result.bytes_before, c.data.size());
  }
  EXPECT_TRUE(convert("g.png", png_of(256, 256), Format::Png, Format::Ico).winner == "convert:ico");
}

// A lossless WebP of one colour, `width` x `height`, written bit by bit: no transform, no colour cache and five
// one-symbol prefix codes, so each pixel costs no bits and the file stays 30 bytes whatever the size.
Bytes solid_lossless_webp(std::uint32_t width, std::uint32_t height, bool alpha) {
  Bytes vp8l = {0x2F};
  std::uint64_t bits = 0;
  int count = 0;
  const auto put = [&](std::uint64_t value, int n) {
    bits |= value << count;
    count += n;
    while (count >= 8) {
      vp8l.push_back(static_cast<std::uint8_t>(bits));
      bits >>= 8;
      count -= 8;
    }
  };
  put(width - 1, 14);
  put(height - 1, 14);
  put(alpha ? 1 : 0, 1);
  put(0, 3);  // version
  put(0, 1);  // no transform
  put(0, 1);  // no colour cache
  put(0, 1);  // one prefix code group
  for (int code = 0; code < 5; ++code) {
    put(1, 1);  // simple code
    put(0, 1);  // one symbol
    if (code == 3) {
      put(1, 1);  // an 8-bit symbol: opaque alpha
      put(255, 8);
    } else {
      put(0, 1);  // a 1-bit symbol: zero
      put(0, 1);
    }
  }
  if (count > 0) put(0, 8 - count);
  if (vp8l.size() % 2 != 0) vp8l.push_back(0);
  const auto le32 = [](Bytes& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  Bytes file = {'R', 'I', 'F', 'F'};
  le32(file, static_cast<std::uint32_t>(4 + 8 + vp8l.size()));
  file.insert(file.end(), {'W', 'E', 'B', 'P', 'V', 'P', '8', 'L'});
  le32(file, static_cast<std::uint32_t>(vp8l.size()));
  file.insert(file.end(), vp8l.begin(), vp8l.end());
  return file;
}

// A few header bytes may declare more pixels than the decoded limit allows: the conversion refuses them at
// its decode step, from the header, instead of decoding gigabytes for a later step to refuse.
TEST_F(ConvertFile, WebpBeyondTheDecodedLimitIsRefusedAtDecoding) {
  const FileResult small = convert("small.webp", solid_lossless_webp(16, 16, false), Format::WebP, Format::Png);
  EXPECT_EQ(small.winner, "convert:png") << small.error.value_or("");
  struct Case {
    std::uint32_t width;
    std::uint32_t height;
    bool alpha;
  };
  // 16383 x 16383 is 805 MB as RGB; 11586 x 11586 fits as RGB (403 MB) but not once widened to RGBA (537 MB).
  for (const Case c : {Case{16383, 16383, false}, Case{16383, 16383, true}, Case{11586, 11586, false}}) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << (c.alpha ? " with alpha" : ""));
    const Bytes file = solid_lossless_webp(c.width, c.height, c.alpha);
    EXPECT_EQ(file.size(), 30u);
    const FileResult result = convert("huge.webp", file, Format::WebP, Format::Png);
    EXPECT_EQ(result.error, "could not decode WebP");
  }
}

TEST_F(ConvertFile, AvifQualityAndSpeedAreClampedToTheEncodersRanges) {
  const raster::Image image = rgba(8, 8);
  const convert::RgbaImage working{8, 8, image.pixels};
  const Bytes png = raster::encode_png(image, CancelFlag::never()).value();
  struct Case {
    std::uint8_t quality, speed;
    int encoded_quality, encoded_speed;
  };
  const Case cases[] = {{0, 0, 1, 1}, {150, 200, 100, 10}, {100, 10, 100, 10}, {1, 1, 1, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << int{c.quality} << "/" << int{c.speed});
    const std::string p = path("clamp.png");
    std::ofstream(p, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    const FileResult result = convert_file(p, png, png.size(), Format::Png, Format::Avif, c.quality, c.speed,
                                           std::nullopt, CancelFlag::never());
    ASSERT_FALSE(result.error.has_value()) << *result.error;
    EXPECT_EQ(read(path("clamp.avif")),
              convert::encode_avif(working, c.encoded_quality, c.encoded_speed, CancelFlag::never()).value());
  }
}

TEST_F(ConvertFile, OnlyAReadableSecondGifFrameMakesAnAnimation) {
  const Bytes one = gif_of(1);
  const Bytes two = gif_of(2);
  // The second frame's image data cut short (no trailer, no block terminator, part of the data gone): the
  // probe cannot read it, so the decoder decides and the first frame is converted.
  const Bytes damaged(two.begin(), two.end() - 4);
  struct Case {
    const char* name;
    const Bytes& data;
    std::optional<std::string> error;
  };
  const Case cases[] = {
      {"one.gif", one, std::nullopt},
      {"two.gif", two, "animated Gif conversion is not supported yet (would drop frames)"},
      {"damaged.gif", damaged, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const FileResult result = convert(c.name, c.data, Format::Gif, Format::Png);
    EXPECT_EQ(result.error, c.error);
    if (!c.error) {
      EXPECT_EQ(result.winner, "convert:png");
      const auto image = raster::decode(read(path(std::string(c.name, std::strlen(c.name) - 3) + "png"))).value();
      EXPECT_EQ(image.width, 8u);
    }
  }
}

// A cancel at any look of a conversion, from its decoding (and the turn of a JPEG by its orientation) through its
// encoder to the last look of the write, ends it cancelled with nothing written: the source stays as it was and no
// output, not even a temporary, appears.
TEST_F(ConvertFile, ACancelAtAnyLookEndsTheConversionWithNothingWritten) {
  const Bytes png = png_of(96, 64);
  const Bytes turned = jpeg_with_orientation(96, 64, 6);
  struct Case {
    const char* source;
    const Bytes& data;
    Format format;
    Format target;
    const char* output;
  };
  // The PNG target would replace its own source: it converts a copy under another name.
  const Case cases[] = {{"picture.png", png, Format::Png, Format::Jpeg, "picture.jpg"},
                        {"picture.png", png, Format::Png, Format::Gif, "picture.gif"},
                        {"picture.png", png, Format::Png, Format::WebP, "picture.webp"},
                        {"picture.png", png, Format::Png, Format::Avif, "picture.avif"},
                        {"picture.png", png, Format::Png, Format::Tiff, "picture.tiff"},
                        {"picture.png", png, Format::Png, Format::Bmp, "picture.bmp"},
                        {"picture.png", png, Format::Png, Format::Ico, "picture.ico"},
                        {"picture.png.gif", png, Format::Png, Format::Png, "picture.png.png"},
                        {"turned.jpg", turned, Format::Jpeg, Format::Tiff, "turned.tiff"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.output);
    const std::string from = path(c.source);
    zendrel_test::write_bytes(from, c.data);
    const std::string written = path(c.output);
    const auto run = [&](const CancelFlag& cancel) {
      return convert_file(from, c.data, c.data.size(), c.format, c.target, 60, 10, std::nullopt, cancel);
    };
    ScriptedCancel counting;
    const FileResult whole = run(counting.flag());
    ASSERT_FALSE(whole.error.has_value()) << *whole.error;
    ASSERT_TRUE(fs::exists(written));
    fs::remove(written);
    const std::uint64_t looks = counting.looks();
    ASSERT_GE(looks, 3u) << "decoding, encoding and writing each look at least once";
    for (const std::uint64_t at : {std::uint64_t{1}, looks / 2, looks}) {
      SCOPED_TRACE(at);
      ScriptedCancel script(at);
      EXPECT_EQ(run(script.flag()), cancelled(from));
      EXPECT_FALSE(fs::exists(written));
      EXPECT_EQ(read(from), c.data);
    }
    fs::remove(from);
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir.path()), fs::directory_iterator()), 0)
        << "a temporary file was left";
  }
}

}  // namespace
}  // namespace zendrel_core::orchestrator
