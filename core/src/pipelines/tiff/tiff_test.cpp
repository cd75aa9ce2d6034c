#include "pipelines/tiff/tiff.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <tiffio.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "raster/raster.h"
#include "raster/tiff_fixture.h"
#include "test_support/test_files.h"

namespace zendrel_core::pipelines::tiff {
namespace {

using raster::PixelKind;
using raster::testing::pattern;
using raster::testing::TiffSpec;
using raster::testing::write_tiff;

// What a reader sees in a TIFF's first directory.
struct Layout {
  std::uint16_t compression = 0, predictor = 0, bits = 0, spp = 0, photometric = 0, orientation = 0;
  std::uint16_t extra = 0xFFFF;
  bool single = false, little_endian = false;
};

Layout layout_of(const Bytes& bytes) {
  char name[] = "/tmp/zendrel-tiff-test-XXXXXX";
  const int fd = mkstemp(name);
  EXPECT_GE(fd, 0);
  EXPECT_EQ(write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  close(fd);
  Layout l;
  if (TIFF* tif = TIFFOpen(name, "r")) {
    TIFFGetField(tif, TIFFTAG_COMPRESSION, &l.compression);
    TIFFGetFieldDefaulted(tif, TIFFTAG_PREDICTOR, &l.predictor);
    TIFFGetField(tif, TIFFTAG_BITSPERSAMPLE, &l.bits);
    TIFFGetField(tif, TIFFTAG_SAMPLESPERPIXEL, &l.spp);
    TIFFGetField(tif, TIFFTAG_PHOTOMETRIC, &l.photometric);
    TIFFGetField(tif, TIFFTAG_ORIENTATION, &l.orientation);
    std::uint16_t count = 0;
    std::uint16_t* types = nullptr;
    if (TIFFGetField(tif, TIFFTAG_EXTRASAMPLES, &count, &types) && count) l.extra = types[0];
    l.single = TIFFLastDirectory(tif);
    l.little_endian = !TIFFIsBigEndian(tif);
    TIFFClose(tif);
  }
  std::remove(name);
  return l;
}

TiffSpec spec_of(std::uint16_t bits, std::uint16_t spp, std::uint16_t photometric) {
  TiffSpec s;
  s.width = 19;
  s.height = 11;
  s.bits = bits;
  s.spp = spp;
  s.photometric = photometric;
  if (spp == 2 || spp == 4) s.extra = EXTRASAMPLE_UNASSALPHA;
  return s;
}

Bytes samples_for(const TiffSpec& s) {
  return pattern((static_cast<std::size_t>(s.width) * s.spp * s.bits + 7) / 8 * s.height, s.bits * 31u + s.spp);
}

TEST(TiffPipeline, LosslessForEveryAcceptedLayout) {
  struct Case {
    const char* name;
    TiffSpec spec;
    PixelKind written;  // the kind the candidate stores
    std::uint16_t spp, photometric;
  };
  std::vector<Case> cases = {
      {"gray 8", spec_of(8, 1, PHOTOMETRIC_MINISBLACK), PixelKind::L8, 1, PHOTOMETRIC_MINISBLACK},
      {"gray 16", spec_of(16, 1, PHOTOMETRIC_MINISBLACK), PixelKind::L16, 1, PHOTOMETRIC_MINISBLACK},
      {"rgb 8", spec_of(8, 3, PHOTOMETRIC_RGB), PixelKind::RGB8, 3, PHOTOMETRIC_RGB},
      {"rgb 16", spec_of(16, 3, PHOTOMETRIC_RGB), PixelKind::RGB16, 3, PHOTOMETRIC_RGB},
      {"rgba 8", spec_of(8, 4, PHOTOMETRIC_RGB), PixelKind::RGBA8, 4, PHOTOMETRIC_RGB},
      {"rgba 16", spec_of(16, 4, PHOTOMETRIC_RGB), PixelKind::RGBA16, 4, PHOTOMETRIC_RGB},
  };
  Case c = {"rgba 8 associated", spec_of(8, 4, PHOTOMETRIC_RGB), PixelKind::RGBA8, 4, PHOTOMETRIC_RGB};
  c.spec.extra = EXTRASAMPLE_ASSOCALPHA;
  cases.push_back(c);
  // A fourth sample of unspecified meaning (a saved selection, say) must not become transparency.
  c = {"rgb 8 with an unspecified extra sample", spec_of(8, 4, PHOTOMETRIC_RGB), PixelKind::RGBA8, 4, PHOTOMETRIC_RGB};
  c.spec.extra = EXTRASAMPLE_UNSPECIFIED;
  cases.push_back(c);
  c = {"rgb 16 big-endian lzw predictor", spec_of(16, 3, PHOTOMETRIC_RGB), PixelKind::RGB16, 3, PHOTOMETRIC_RGB};
  c.spec.big_endian = true;
  c.spec.compression = COMPRESSION_LZW;
  c.spec.predictor = PREDICTOR_HORIZONTAL;
  cases.push_back(c);
  c = {"rgb 8 planar tiled", spec_of(8, 3, PHOTOMETRIC_RGB), PixelKind::RGB8, 3, PHOTOMETRIC_RGB};
  c.spec.planar = PLANARCONFIG_SEPARATE;
  c.spec.tile = 16;
  cases.push_back(c);
  c = {"bilevel", spec_of(1, 1, PHOTOMETRIC_MINISWHITE), PixelKind::L8, 1, PHOTOMETRIC_MINISBLACK};
  c.spec.compression = COMPRESSION_CCITTFAX4;
  cases.push_back(c);
  c = {"palette 8", spec_of(8, 1, PHOTOMETRIC_PALETTE), PixelKind::RGB8, 3, PHOTOMETRIC_RGB};
  c.spec.colormap.resize(3 * 256);
  for (std::size_t i = 0; i < c.spec.colormap.size(); ++i)
    c.spec.colormap[i] = static_cast<std::uint16_t>((i * 37 % 256) * 257);
  cases.push_back(c);
  c = {"palette 4 deep map", spec_of(4, 1, PHOTOMETRIC_PALETTE), PixelKind::RGB16, 3, PHOTOMETRIC_RGB};
  c.spec.colormap.resize(3 * 16);
  for (std::size_t i = 0; i < c.spec.colormap.size(); ++i) c.spec.colormap[i] = static_cast<std::uint16_t>(i * 1021);
  cases.push_back(c);

  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const Bytes source = write_tiff(k.spec, samples_for(k.spec));
    auto expected = raster::decode(source);
    ASSERT_TRUE(expected.ok()) << expected.error().text();
    EXPECT_EQ(expected->kind, k.written);
    auto list = candidates(source, CancelFlag::never());
    ASSERT_TRUE(list.ok()) << list.error().text();
    ASSERT_EQ(list->size(), 1u);
    EXPECT_EQ((*list)[0].name, "tiff:deflate");
    auto back = raster::decode((*list)[0].bytes);
    ASSERT_TRUE(back.ok()) << back.error().text();
    EXPECT_TRUE(*back == *expected) << "pixels differ";
    const Layout l = layout_of((*list)[0].bytes);
    EXPECT_EQ(l.compression, COMPRESSION_ADOBE_DEFLATE);
    EXPECT_EQ(l.predictor, PREDICTOR_HORIZONTAL);
    EXPECT_EQ(l.bits, raster::sample_bytes(k.written) * 8);
    EXPECT_EQ(l.spp, k.spp);
    EXPECT_EQ(l.photometric, k.photometric);
    EXPECT_TRUE(l.single);
    EXPECT_TRUE(l.little_endian);
    if (k.spec.extra != 0xFFFF) {
      EXPECT_EQ(l.extra, k.spec.extra);
    }
  }
}

TEST(TiffPipeline, GrayAlphaAndFloatGiveNoCandidate) {
  for (TiffSpec spec : {spec_of(8, 2, PHOTOMETRIC_MINISBLACK), spec_of(16, 2, PHOTOMETRIC_MINISBLACK),
                        spec_of(32, 3, PHOTOMETRIC_RGB)}) {
    SCOPED_TRACE(std::to_string(spec.bits) + " bits, " + std::to_string(spec.spp) + " samples");
    if (spec.bits == 32) spec.sample_format = SAMPLEFORMAT_IEEEFP;
    Bytes samples(static_cast<std::size_t>(spec.width) * spec.height * spec.spp * spec.bits / 8, 0);
    auto list = candidates(write_tiff(spec, samples), CancelFlag::never());
    ASSERT_TRUE(list.ok()) << list.error().text();
    EXPECT_TRUE(list->empty());
  }
}

// A cancel at any look of the pipeline, before its decode or between the strips it compresses, ends it with the
// cancel's own error; a run that looked gives what one that did not gives.
TEST(TiffPipeline, ACancelAtAnyLookStopsIt) {
  // Under the size that is decoded and encoded on a thread of its own, so that the looks are the same every run.
  auto image = raster::make_image(200, 300, raster::PixelKind::RGB8).value();
  for (std::size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = static_cast<std::uint8_t>((i * 7) ^ (i >> 9));
  const Bytes tiff = raster::encode_tiff(image, {}, CancelFlag::never()).value();
  ScriptedCancel counting;
  const auto whole = candidates(tiff, counting.flag());
  ASSERT_TRUE(whole.ok()) << whole.error().text();
  ASSERT_EQ(whole->size(), 1u);
  EXPECT_EQ(whole->front().bytes, candidates(tiff, CancelFlag::never()).value().front().bytes);
  const std::uint64_t looks = counting.looks();
  ASSERT_GE(looks, 2u);
  for (const std::uint64_t at : {std::uint64_t{1}, looks}) {
    SCOPED_TRACE(at);
    ScriptedCancel script(at);
    const auto out = candidates(tiff, script.flag());
    ASSERT_FALSE(out.ok());
    EXPECT_EQ(out.error().kind, ErrorKind::Interrupted);
  }
}

// Orientation, colour profile and physical size say how to show the pixels; dropping them would turn or
// recolour the picture, so the candidate keeps them.
TEST(TiffPipeline, KeepsOrientationProfileAndResolution) {
  TiffSpec spec = spec_of(8, 3, PHOTOMETRIC_RGB);
  spec.orientation = ORIENTATION_LEFTBOT;
  spec.icc = pattern(300, 5);
  std::memcpy(spec.icc.data() + 16, "RGB ", 4);
  spec.resolution = 240;
  auto list = candidates(write_tiff(spec, samples_for(spec)), CancelFlag::never());
  ASSERT_TRUE(list.ok());
  ASSERT_EQ(list->size(), 1u);
  auto tags = raster::read_tiff_tags((*list)[0].bytes);
  ASSERT_TRUE(tags.has_value());
  EXPECT_EQ(tags->orientation, ORIENTATION_LEFTBOT);
  EXPECT_EQ(tags->icc_profile, spec.icc);
  EXPECT_EQ(tags->x_resolution, 240.0f);
  EXPECT_EQ(tags->y_resolution, 240.0f);
  EXPECT_EQ(tags->resolution_unit, RESUNIT_INCH);

  if (std::system("command -v tiffinfo >/dev/null 2>&1") != 0) GTEST_SKIP() << "tiffinfo not installed";
  // A folder of this run's own: another run of the suite may be at the same test.
  const zendrel_test::TempDir dir("zendrel-tiff-tags");
  ASSERT_TRUE(dir.ok());
  const std::string path = dir.file("tags.tif");
  {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>((*list)[0].bytes.data()),
              static_cast<std::streamsize>((*list)[0].bytes.size()));
  }
  std::string info;
  if (FILE* pipe = popen(("tiffinfo " + path + " 2>&1").c_str(), "r")) {
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) info += buffer;
    pclose(pipe);
  }
  EXPECT_NE(info.find("Compression Scheme: AdobeDeflate"), std::string::npos) << info;
  EXPECT_NE(info.find("Predictor: horizontal differencing"), std::string::npos) << info;
  EXPECT_NE(info.find("ICC Profile: <present>, 300 bytes"), std::string::npos) << info;
  EXPECT_NE(info.find("Orientation: row 0 lhs, col 0 bottom"), std::string::npos) << info;
  EXPECT_NE(info.find("Resolution: 240, 240 pixels/inch"), std::string::npos) << info;
}

// An ICC profile of the header's length with the given colour space.
Bytes profile(const char* space) {
  Bytes icc = pattern(200, 9);
  std::memcpy(icc.data() + 16, space, 4);
  return icc;
}

TEST(TiffPipeline, ProfileOnlyGoesAlongWhenItDescribesThePixels) {
  struct Case {
    const char* name;
    TiffSpec spec;
    const char* space;
    bool kept;
  };
  TiffSpec palette = spec_of(8, 1, PHOTOMETRIC_PALETTE);
  palette.colormap.assign(3 * 256, 0);
  const Case cases[] = {
      {"rgb with an RGB profile", spec_of(8, 3, PHOTOMETRIC_RGB), "RGB ", true},
      {"gray with a gray profile", spec_of(16, 1, PHOTOMETRIC_MINISBLACK), "GRAY", true},
      {"gray with an RGB profile", spec_of(8, 1, PHOTOMETRIC_MINISBLACK), "RGB ", false},
      // A palette reaches the candidate as RGB: a gray profile would no longer fit it.
      {"palette with a gray profile", palette, "GRAY", false},
  };
  for (Case c : cases) {
    SCOPED_TRACE(c.name);
    c.spec.icc = profile(c.space);
    auto list = candidates(write_tiff(c.spec, samples_for(c.spec)), CancelFlag::never());
    ASSERT_TRUE(list.ok()) << list.error().text();
    ASSERT_EQ(list->size(), 1u);
    auto tags = raster::read_tiff_tags((*list)[0].bytes);
    ASSERT_TRUE(tags.has_value());
    EXPECT_EQ(tags->icc_profile.has_value(), c.kept);
  }
}

// Layouts the decoder can only hand over narrowed or converted (through libtiff's RGBA reader): a smaller
// rewrite of those pixels would replace the file's own data, so none is offered even though they decode.
TEST(TiffPipeline, LossyDecodesGiveNoCandidate) {
  struct Case {
    const char* name;
    TiffSpec spec;
  };
  TiffSpec int16 = spec_of(16, 1, PHOTOMETRIC_MINISBLACK);
  int16.sample_format = SAMPLEFORMAT_INT;
  TiffSpec int8 = spec_of(8, 1, PHOTOMETRIC_MINISBLACK);
  int8.sample_format = SAMPLEFORMAT_INT;
  TiffSpec cmyk = spec_of(8, 4, PHOTOMETRIC_SEPARATED);
  cmyk.extra = 0xFFFF;
  TiffSpec lab = spec_of(8, 3, PHOTOMETRIC_CIELAB);
  TiffSpec two_extra = spec_of(16, 5, PHOTOMETRIC_RGB);
  two_extra.extra = EXTRASAMPLE_UNASSALPHA;
  TiffSpec palette_alpha = spec_of(8, 2, PHOTOMETRIC_PALETTE);
  palette_alpha.extra = EXTRASAMPLE_UNASSALPHA;
  palette_alpha.colormap.resize(3 * 256);
  for (std::size_t i = 0; i < palette_alpha.colormap.size(); ++i)
    palette_alpha.colormap[i] = static_cast<std::uint16_t>((i * 37 % 256) * 257);
  const Case cases[] = {
      {"signed 16-bit gray", int16},
      {"signed 8-bit gray", int8},
      {"cmyk", cmyk},
      {"lab", lab},
      {"rgb 16 with two extra samples", two_extra},
      {"palette with unassociated alpha", palette_alpha},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Bytes source = write_tiff(c.spec, samples_for(c.spec));
    ASSERT_TRUE(raster::decode(source).ok());
    EXPECT_FALSE(raster::tiff_decode_is_lossless(source));
    auto list = candidates(source, CancelFlag::never());
    ASSERT_TRUE(list.ok()) << list.error().text();
    EXPECT_TRUE(list->empty());
  }
}

// JPEG-compressed YCbCr goes through the RGBA reader too; its RGB form is what any reader shows, so it is
// still rewritten.
TEST(TiffPipeline, JpegCompressedYcbcrStillGetsACandidate) {
  char name[] = "/tmp/zendrel-tiff-ycbcr-XXXXXX";
  const int fd = mkstemp(name);
  ASSERT_GE(fd, 0);
  close(fd);
  constexpr std::uint32_t side = 32;
  if (TIFF* tif = TIFFOpen(name, "w")) {
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, side);
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, side);
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 8);
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 3);
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tif, TIFFTAG_COMPRESSION, COMPRESSION_JPEG);
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_YCBCR);
    TIFFSetField(tif, TIFFTAG_JPEGCOLORMODE, JPEGCOLORMODE_RGB);
    TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, 16);
    const Bytes rgb = pattern(side * 3, 4);
    for (std::uint32_t y = 0; y < side; ++y) TIFFWriteScanline(tif, const_cast<std::uint8_t*>(rgb.data()), y, 0);
    TIFFClose(tif);
  }
  std::ifstream in(name, std::ios::binary);
  const Bytes source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::remove(name);
  ASSERT_FALSE(source.empty());
  auto decoded = raster::decode(source);
  ASSERT_TRUE(decoded.ok()) << decoded.error().text();
  EXPECT_TRUE(raster::tiff_decode_is_lossless(source));
  auto list = candidates(source, CancelFlag::never());
  ASSERT_TRUE(list.ok()) << list.error().text();
  ASSERT_EQ(list->size(), 1u);
  auto back = raster::decode((*list)[0].bytes);
  ASSERT_TRUE(back.ok());
  EXPECT_TRUE(*back == *decoded);
}

TEST(TiffPipeline, MultipageIsLeftAloneWithoutDecoding) {
  TiffSpec spec = spec_of(8, 3, PHOTOMETRIC_RGB);
  spec.pages = 2;
  spec.compression = COMPRESSION_ADOBE_DEFLATE;
  Bytes file = write_tiff(spec, samples_for(spec));
  EXPECT_TRUE(is_multipage(file));
  // Wreck the first page's compressed data: a decode would fail, so an empty list proves none happened.
  for (std::size_t i = 8; i < 40 && i < file.size(); ++i) file[i] ^= 0x5A;
  auto list = candidates(file, CancelFlag::never());
  ASSERT_TRUE(list.ok()) << list.error().text();
  EXPECT_TRUE(list->empty());
}

TEST(TiffPipeline, BrokenInputGivesTheDecodeError) {
  const Bytes cases[] = {
      {'I', 'I', 42, 0, 8, 0, 0, 0, 0xFF, 0xFF},  // a directory that claims 65535 entries
      {'I', 'I', 42, 0, 0xFF, 0xFF, 0xFF, 0x0F},  // a first directory past the end
      {'M', 'M', 0, 42},                          // header only
  };
  for (const Bytes& bytes : cases) {
    EXPECT_FALSE(is_multipage(bytes));
    auto list = candidates(bytes, CancelFlag::never());
    ASSERT_FALSE(list.ok());
    EXPECT_EQ(list.error().text().rfind("could not decode TIFF: ", 0), 0u) << list.error().text();
  }
}

// A classic TIFF written by hand: one directory of LONG/SHORT entries, then the arrays it points at.
// Processor time used so far by this process and the helper processes it has waited for.
double processor_seconds() {
  double seconds = 0;
  for (const int who : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
    rusage usage{};
    ::getrusage(who, &usage);
    for (const timeval& part : {usage.ru_utime, usage.ru_stime})
      seconds += static_cast<double>(part.tv_sec) + static_cast<double>(part.tv_usec) / 1e6;
  }
  return seconds;
}

Bytes handmade_tiff(std::uint32_t width, std::uint32_t height, std::uint32_t strips) {
  Bytes out = {'I', 'I', 42, 0, 8, 0, 0, 0};
  auto put16 = [&](std::uint16_t v) {
    out.insert(out.end(), {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8)});
  };
  auto put32 = [&](std::uint32_t v) {
    put16(static_cast<std::uint16_t>(v)), put16(static_cast<std::uint16_t>(v >> 16));
  };
  const std::uint16_t entries = 9;
  const std::uint32_t arrays = 8 + 2 + entries * 12 + 4;
  const std::uint32_t offsets_at = arrays, counts_at = arrays + 4 * strips, data_at = counts_at + 4 * strips;
  put16(entries);
  auto entry = [&](std::uint16_t tag, std::uint16_t type, std::uint32_t count, std::uint32_t value) {
    put16(tag);
    put16(type);
    put32(count);
    put32(value);
  };
  entry(256, 4, 1, width);
  entry(257, 4, 1, height);
  entry(258, 3, 1, 8);
  entry(259, 3, 1, 1);
  entry(262, 3, 1, 1);
  entry(273, 4, strips, strips == 1 ? data_at : offsets_at);
  entry(277, 3, 1, 1);
  entry(278, 4, 1, (height + strips - 1) / strips);
  entry(279, 4, strips, strips == 1 ? 1 : counts_at);
  put32(0);
  if (strips > 1) {
    for (std::uint32_t i = 0; i < strips; ++i) put32(data_at);
    for (std::uint32_t i = 0; i < strips; ++i) put32(1);
  }
  out.push_back(0x80);
  return out;
}

TEST(TiffPipeline, HostileFilesEndQuickly) {
  // A million one-row strips that all share one byte: a 1 x 1,000,000 image, read in bounded time. The time is the
  // processor time the reading took, which a busy machine does not stretch as it stretches the time on the clock.
  const double start = processor_seconds();
  auto strips = candidates(handmade_tiff(1, 1'000'000, 1'000'000), CancelFlag::never());
  EXPECT_LT(processor_seconds() - start, 30.0);
  if (strips.ok()) {
    ASSERT_EQ(strips->size(), 1u);
    auto back = raster::decode((*strips)[0].bytes);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back->height, 1'000'000u);
  }
  // 1,000,000 x 1,000,000 pixels claimed by a few bytes: refused before any allocation.
  auto huge = candidates(handmade_tiff(1'000'000, 1'000'000, 1), CancelFlag::never());
  ASSERT_FALSE(huge.ok());
  EXPECT_EQ(huge.error().text().rfind("could not decode TIFF: ", 0), 0u);
}

}  // namespace
}  // namespace zendrel_core::pipelines::tiff
