#include "metadata/metadata.h"

#include <gtest/gtest.h>

#include <string>

#include "libjpeg/transform.h"
#include "metadata/test_jpeg_fixture.h"

namespace zendrel_core::metadata {
namespace {

using libjpeg::orient_jpeg;

Bytes text(const std::string& s) { return Bytes(s.begin(), s.end()); }

Bytes operator+(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

void put16(Bytes& out, std::uint32_t v, bool be) {
  if (be) {
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
  } else {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
  }
}
void put32(Bytes& out, std::uint32_t v, bool be) {
  if (be) {
    put16(out, v >> 16, true);
    put16(out, v & 0xFFFF, true);
  } else {
    put16(out, v & 0xFFFF, false);
    put16(out, v >> 16, false);
  }
}

struct RawEntry {
  std::uint16_t tag;
  std::uint16_t type;
  std::uint32_t count;
  Bytes value;  // 4 bytes as stored
};

// "Exif\0\0" + a TIFF block with IFD0 at 8, then `tail` (data the entries may point into, offset 14 + 12n).
Bytes exif_payload(bool be, const std::vector<RawEntry>& entries, const Bytes& tail = {}) {
  Bytes out = text(std::string("Exif\0\0", 6));
  out = out + (be ? text("MM") : text("II"));
  put16(out, 42, be);
  put32(out, 8, be);
  put16(out, static_cast<std::uint32_t>(entries.size()), be);
  for (const auto& e : entries) {
    put16(out, e.tag, be);
    put16(out, e.type, be);
    put32(out, e.count, be);
    out = out + e.value;
  }
  put32(out, 0, be);
  return out + tail;
}

Bytes short_value(std::uint16_t v, bool be) {
  Bytes out;
  put16(out, v, be);
  return out + Bytes{0, 0};
}

Bytes segment(std::uint8_t marker, const Bytes& payload) {
  Bytes out{0xFF, marker};
  put16(out, static_cast<std::uint32_t>(payload.size() + 2), true);
  return out + payload;
}

const Bytes soi{0xFF, 0xD8};
const Bytes sos_and_eoi{0xFF, 0xDA, 0x00, 0x02, 0x12, 0x34, 0xFF, 0xD9};

Bytes jpeg_with(const std::vector<Bytes>& segments) {
  Bytes out = soi;
  for (const auto& s : segments) out = out + s;
  return out + sos_and_eoi;
}

Bytes orientation_exif(bool be, std::uint16_t value, std::uint16_t type = 3) {
  return exif_payload(be, {{0x0100, 4, 1, Bytes{0, 0, 1, 0}}, {274, type, 1, short_value(value, be)}});
}

TEST(JpegExif, PayloadIsTheFirstExifApp1) {
  const Bytes xmp = text("http://ns.adobe.com/xap/1.0/") + Bytes{0} + text("<x/>");
  const Bytes first = orientation_exif(true, 6);
  const Bytes second = orientation_exif(false, 3);
  EXPECT_EQ(jpeg_exif_payload(jpeg_with({segment(0xE1, xmp), segment(0xE1, first)})), first);
  EXPECT_EQ(jpeg_exif_payload(jpeg_with({segment(0xE1, first), segment(0xE1, second)})), first);
  // Fill bytes before a marker are walked through.
  Bytes filled = soi + Bytes{0xFF, 0xFF} + segment(0xE1, first) + sos_and_eoi;
  EXPECT_EQ(jpeg_exif_payload(filled), first);
  // Nothing after the first scan counts.
  EXPECT_FALSE(jpeg_exif_payload(soi + sos_and_eoi + segment(0xE1, first)));
  EXPECT_FALSE(jpeg_exif_payload(Bytes{0xFF, 0xD8, 0xFF}));
  EXPECT_FALSE(jpeg_exif_payload(Bytes{0x89, 'P', 'N', 'G'}));
}

TEST(JpegExif, OrientationCases) {
  struct Case {
    const char* name;
    Bytes payload;
    std::optional<std::uint16_t> expected;
  };
  const std::vector<Case> cases = {
      {"big-endian 6", orientation_exif(true, 6), 6},
      {"little-endian 6", orientation_exif(false, 6), 6},
      {"little-endian 8", orientation_exif(false, 8), 8},
      {"stored as LONG", orientation_exif(true, 6, 4), std::nullopt},
      {"value 0", orientation_exif(true, 0), std::nullopt},
      {"value 9", orientation_exif(false, 9), std::nullopt},
      {"no orientation entry", exif_payload(true, {{0x0100, 4, 1, Bytes{0, 0, 1, 0}}}), std::nullopt},
      {"no entries", exif_payload(true, {}), std::nullopt},
      {"bad byte order",
       [] {
         Bytes p = orientation_exif(true, 6);
         p[6] = 'X';
         return p;
       }(),
       std::nullopt},
      {"entry cut off",
       [] {
         Bytes p = orientation_exif(true, 6);
         p.resize(p.size() - 8);  // the orientation entry no longer fits
         return p;
       }(),
       std::nullopt},
      {"IFD offset past the end",
       [] {
         Bytes p = orientation_exif(true, 6);
         p[10] = 0x7F;
         return p;
       }(),
       std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(jpeg_exif_orientation(jpeg_with({segment(0xE1, c.payload)})), c.expected);
  }
}

TEST(TiffAscii, InlineOffsetAndRefusedTexts) {
  for (const bool be : {true, false}) {
    SCOPED_TRACE(be ? "MM" : "II");
    Bytes far_offset;
    put32(far_offset, 8 + 2 + 12 * 5 + 4, be);  // right after the IFD
    Bytes tail = text("Jane Q. Public") + Bytes{0};
    const Bytes payload = exif_payload(be,
                                       {
                                           {315, 2, 4, text("Ann") + Bytes{0}},
                                           {33432, 2, 15, far_offset},
                                           {270, 2, 4097, far_offset},
                                           {271, 2, 4, Bytes{0, 0, 0, 0}},
                                           {272, 3, 1, short_value(3, be)},
                                       },
                                       tail);
    const auto view = TiffView::from_exif_payload(payload);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->big_endian, be);
    EXPECT_EQ(view->ascii(315), text("Ann"));
    EXPECT_EQ(view->ascii(33432), text("Jane Q. Public"));
    EXPECT_FALSE(view->ascii(270)) << "count above 4096";
    EXPECT_FALSE(view->ascii(271)) << "only zero bytes";
    EXPECT_FALSE(view->ascii(272)) << "not ASCII";
    EXPECT_FALSE(view->ascii(305)) << "absent";
    const TiffView cut{view->bytes.first(view->bytes.size() - 4), be};
    EXPECT_FALSE(cut.ascii(33432)) << "text runs past the block";
  }
}

TEST(ExifBuilder, ArtistInlineCopyrightInDataArea) {
  const Bytes built = build_exif_app1({{315, text("Ann")}, {33432, text("(c) 2024 Ann")}});
  const Bytes expected = Bytes{'E', 'x', 'i', 'f', 0, 0, 'M', 'M', 0, 42, 0, 0, 0, 8, 0, 2} +
                         Bytes{0x01, 0x3B, 0, 2, 0, 0, 0, 4, 'A', 'n', 'n', 0} +
                         Bytes{0x82, 0x98, 0, 2, 0, 0, 0, 13, 0, 0, 0, 38} + Bytes{0, 0, 0, 0} + text("(c) 2024 Ann") +
                         Bytes{0};
  EXPECT_EQ(built, expected);
  const auto view = TiffView::from_exif_payload(built);
  ASSERT_TRUE(view);
  EXPECT_EQ(view->ascii(33432), text("(c) 2024 Ann"));

  const Bytes oriented = build_exif_app1({{274, std::uint16_t{6}}});
  EXPECT_EQ(jpeg_exif_orientation(jpeg_with({segment(0xE1, oriented)})), 6);
}

TEST(JpegMetadataSegments, StripAllKeepsIccAndKeptOrientation) {
  const Bytes icc1 = text(std::string("ICC_PROFILE\0\x01\x03", 14)) + Bytes(100, 1);
  const Bytes icc2 = text(std::string("ICC_PROFILE\0\x02\x03", 14)) + Bytes(100, 2);
  const Bytes icc3 = text(std::string("ICC_PROFILE\0\x03\x03", 14)) + Bytes(10, 3);
  const Bytes original = jpeg_with({segment(0xE0, text("JFIF")), segment(0xE1, orientation_exif(true, 6)),
                                    segment(0xE2, icc1), segment(0xE2, text("FPXR")), segment(0xE2, icc2),
                                    segment(0xE2, icc3), segment(0xFE, text("comment"))});
  for (const auto policy :
       {config::MetadataPolicy::StripAll, config::MetadataPolicy::KeepColor, config::MetadataPolicy::KeepCopyright}) {
    const auto segments = jpeg_metadata_segments(original, policy, std::nullopt);
    ASSERT_EQ(segments.size(), 3u);
    EXPECT_EQ(segments[0], (JpegSegment{0xE2, icc1}));
    EXPECT_EQ(segments[2], (JpegSegment{0xE2, icc3}));
  }
  const auto oriented = jpeg_metadata_segments(original, config::MetadataPolicy::StripAll, 6);
  ASSERT_EQ(oriented.size(), 4u);
  EXPECT_EQ(oriented[0], (JpegSegment{0xE1, build_exif_app1({{274, std::uint16_t{6}}})}));

  const Bytes bare = jpeg_with({segment(0xE0, text("JFIF")), segment(0xE1, orientation_exif(true, 6))});
  EXPECT_TRUE(jpeg_metadata_segments(bare, config::MetadataPolicy::StripAll, std::nullopt).empty());
}

TEST(JpegMetadataSegments, KeepCopyrightTakesArtistAndCopyright) {
  Bytes offset;
  put32(offset, 8 + 2 + 12 * 3 + 4, false);
  const Bytes exif = exif_payload(
      false, {{274, 3, 1, short_value(6, false)}, {315, 2, 4, text("Bob") + Bytes{0}}, {33432, 2, 13, offset}},
      text("Copyright Bo") + Bytes{0});
  const Bytes original = jpeg_with({segment(0xE1, exif)});
  const auto segments = jpeg_metadata_segments(original, config::MetadataPolicy::KeepCopyright, std::nullopt);
  ASSERT_EQ(segments.size(), 1u);
  EXPECT_EQ(segments[0].payload, build_exif_app1({{315, text("Bob")}, {33432, text("Copyright Bo")}}));
  // Orientation from the source is never copied: the pipeline's pixels are upright.
  EXPECT_TRUE(jpeg_metadata_segments(original, config::MetadataPolicy::KeepColor, std::nullopt).empty());
}

TEST(JpegMetadataSegments, KeepAllKeepsAppAndComInOrderAndRewritesOrientation) {
  const Bytes xmp = text("http://ns.adobe.com/xap/1.0/") + Bytes{0} + text("<x/>");
  const Bytes original =
      jpeg_with({segment(0xE0, text("JFIF")), segment(0xE1, orientation_exif(false, 6)), segment(0xE1, xmp),
                 segment(0xDB, Bytes(65, 0)), segment(0xED, text("Photoshop 3.0")), segment(0xFE, text("hi"))});
  for (const auto& [keep, expected] :
       std::vector<std::pair<std::optional<std::uint16_t>, std::uint16_t>>{{std::nullopt, 1}, {6, 6}, {3, 3}}) {
    const auto segments = jpeg_metadata_segments(original, config::MetadataPolicy::KeepAll, keep);
    ASSERT_EQ(segments.size(), 4u);
    EXPECT_EQ(segments[0].marker, 0xE1);
    EXPECT_EQ(segments[1], (JpegSegment{0xE1, xmp}));
    EXPECT_EQ(segments[2].marker, 0xED);
    EXPECT_EQ(segments[3], (JpegSegment{0xFE, text("hi")}));
    EXPECT_EQ(jpeg_exif_orientation(jpeg_with({segment(0xE1, segments[0].payload)})), expected);
  }
}

TEST(JpegInsertSegments, AfterApp0SkippingOversizedSegments) {
  const Bytes candidate = jpeg_with({segment(0xE0, text("JFIF")), segment(0xDB, Bytes(65, 0))});
  const std::vector<JpegSegment> segments = {
      {0xE2, text("first")}, {0xED, Bytes(65'534, 7)}, {0xE2, Bytes(65'533, 9)}, {0xFE, text("last")}};
  const Bytes out = jpeg_insert_segments(candidate, segments);
  const Bytes expected = soi + segment(0xE0, text("JFIF")) + segment(0xE2, text("first")) +
                         segment(0xE2, Bytes(65'533, 9)) + segment(0xFE, text("last")) + segment(0xDB, Bytes(65, 0)) +
                         sos_and_eoi;
  EXPECT_EQ(out, expected);

  // Without APP0 the segments go right after SOI; non-JPEG bytes come back unchanged.
  const Bytes no_app0 = jpeg_with({segment(0xDB, Bytes(65, 0))});
  EXPECT_EQ(jpeg_insert_segments(no_app0, {{0xFE, text("c")}}),
            soi + segment(0xFE, text("c")) + segment(0xDB, Bytes(65, 0)) + sos_and_eoi);
  EXPECT_EQ(jpeg_insert_segments(text("GIF89a"), segments), text("GIF89a"));
  EXPECT_EQ(jpeg_insert_segments(Bytes{0xFF, 0xD8, 0xFF}, segments), (Bytes{0xFF, 0xD8, 0xFF}));
}

// ---- PNG ----

Bytes chunk(const std::string& type, const Bytes& data) {
  Bytes out;
  put32(out, static_cast<std::uint32_t>(data.size()), true);
  out = out + text(type) + data;
  return out + Bytes{0xDE, 0xAD, 0xBE, 0xEF};  // CRCs are carried, never checked
}

const Bytes png_signature{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
const Bytes ihdr = chunk("IHDR", Bytes(13, 1));

Bytes png_with(const std::vector<Bytes>& chunks) {
  Bytes out = png_signature;
  for (const auto& c : chunks) out = out + c;
  return out;
}

TEST(PngColorChunks, CollectsInOrderAndDropsSrgbUnderIccp) {
  const Bytes iccp = chunk("iCCP", text("icc"));
  const Bytes srgb = chunk("sRGB", Bytes{0});
  const Bytes gama = chunk("gAMA", Bytes{0, 0, 0xB1, 0x8F});
  const Bytes chrm = chunk("cHRM", Bytes(32, 3));
  const Bytes idat = chunk("IDAT", Bytes(5, 0));
  const Bytes iend = chunk("IEND", {});
  EXPECT_EQ(png_color_chunks(png_with({ihdr, srgb, gama, iccp, idat, chrm, iend, chunk("cICP", Bytes(4, 1))})),
            (std::vector<Bytes>{gama, iccp, chrm}));
  EXPECT_EQ(png_color_chunks(png_with({ihdr, srgb, idat, gama, iend})), (std::vector<Bytes>{srgb, gama}));
  // A chunk that does not fit ends the walk; what came before it is kept.
  Bytes cut = png_with({ihdr, gama, chrm});
  cut.resize(cut.size() - 1);
  EXPECT_EQ(png_color_chunks(cut), (std::vector<Bytes>{gama}));
  EXPECT_TRUE(png_color_chunks(Bytes(15, 0)).empty());
}

TEST(PngInsertAfterIhdr, InsertsOnlyMissingTypes) {
  const Bytes iccp = chunk("iCCP", text("icc"));
  const Bytes gama = chunk("gAMA", Bytes{0, 0, 0xB1, 0x8F});
  const Bytes idat = chunk("IDAT", Bytes(5, 0));
  const Bytes iend = chunk("IEND", {});
  const Bytes with_iccp = png_with({ihdr, iccp, idat, iend});
  EXPECT_EQ(png_insert_after_ihdr(with_iccp, {chunk("iCCP", text("other"))}), with_iccp);
  EXPECT_EQ(png_insert_after_ihdr(with_iccp, {gama, Bytes(11, 0)}), png_with({ihdr, gama, iccp, idat, iend}));

  Bytes cut_ihdr = png_with({ihdr});
  cut_ihdr.resize(cut_ihdr.size() - 2);
  EXPECT_EQ(png_insert_after_ihdr(cut_ihdr, {gama}), cut_ihdr);
  const Bytes no_ihdr = png_with({idat, iend});
  EXPECT_EQ(png_insert_after_ihdr(no_ihdr, {gama}), no_ihdr);
}

// ---- robustness: every prefix of every fixture is walked without reading past its end ----

TEST(MetadataHelpers, EveryTruncationIsHandled) {
  const Bytes jpeg = jpeg_with({segment(0xE0, text("JFIF")), segment(0xE1, orientation_exif(true, 6)),
                                segment(0xE2, text(std::string("ICC_PROFILE\0\x01\x01", 14)))});
  const Bytes png = png_with({ihdr, chunk("iCCP", text("icc")), chunk("IEND", {})});
  for (std::size_t n = 0; n <= jpeg.size(); ++n) {
    const ByteView prefix(jpeg.data(), n);
    (void)jpeg_exif_orientation(prefix);
    (void)jpeg_metadata_segments(prefix, config::MetadataPolicy::KeepAll, std::nullopt);
    (void)jpeg_metadata_segments(prefix, config::MetadataPolicy::KeepCopyright, 6);
  }
  for (std::size_t n = 0; n <= png.size(); ++n) {
    const ByteView prefix(png.data(), n);
    (void)png_color_chunks(prefix);
    (void)png_insert_after_ihdr(prefix, {chunk("gAMA", Bytes(4, 0))});
  }
}

// ---- lossless orientation ----

TEST(OrientJpeg, EveryOrientationMatchesTheRotatedPixels) {
  const Bytes source = test::make_jpeg(32, 16, TJSAMP_420);
  const auto original = test::decode_jpeg(source);
  ASSERT_GT(original.width, 0);
  for (std::uint16_t orientation = 2; orientation <= 8; ++orientation) {
    SCOPED_TRACE(orientation);
    auto turned = orient_jpeg(source, orientation, CancelFlag::never());
    ASSERT_TRUE(turned) << turned.error().text();
    const auto image = test::decode_jpeg(*turned);
    const bool swaps = orientation >= 5;
    ASSERT_EQ(image.width, swaps ? 16 : 32);
    ASSERT_EQ(image.height, swaps ? 32 : 16);
    // Spot-check the DC-level colour of each corner block: the transform is exact in the DCT domain, so
    // block means follow the geometry even though pixels inside chroma blocks are re-interpolated.
    const auto luma_mean = [](const test::TestImage& img, int bx, int by) {
      long sum = 0;
      for (int y = by * 8; y < by * 8 + 8; ++y)
        for (int x = bx * 8; x < bx * 8 + 8; ++x) sum += img.pixels[(static_cast<std::size_t>(y) * img.width + x) * 3];
      return sum / 64;
    };
    // Where the source's top-left block ends up for display.
    int bx = 0;
    int by = 0;
    const int w = image.width / 8 - 1;
    const int h = image.height / 8 - 1;
    switch (orientation) {
      case 2: bx = w; break;
      case 3:
        bx = w;
        by = h;
        break;
      case 4: by = h; break;
      case 5: break;
      case 6: bx = w; break;
      case 7:
        bx = w;
        by = h;
        break;
      case 8: by = h; break;
      default: break;
    }
    EXPECT_NEAR(luma_mean(image, bx, by), luma_mean(original, 0, 0), 3);
  }
}

TEST(OrientJpeg, RefusesInexactDamagedAndOversized) {
  // 30x14 has partial MCUs: a 90° turn cannot be exact.
  EXPECT_FALSE(orient_jpeg(test::make_jpeg(30, 14, TJSAMP_420), 6, CancelFlag::never()));
  EXPECT_TRUE(orient_jpeg(test::make_jpeg(30, 16, TJSAMP_420), 4, CancelFlag::never()))
      << "whole MCU rows flip exactly";
  Bytes truncated = test::make_jpeg(64, 64, TJSAMP_444);
  truncated.resize(truncated.size() / 2);
  EXPECT_FALSE(orient_jpeg(truncated, 3, CancelFlag::never()));
  EXPECT_FALSE(orient_jpeg(test::make_jpeg(16, 16, TJSAMP_444), 1, CancelFlag::never()));

  // Headers claiming huge sizes are refused before any coefficient memory is taken.
  const auto with_size = [](std::uint16_t side) {
    Bytes jpeg = test::make_jpeg(16, 16, TJSAMP_444);
    for (std::size_t i = 2; i + 8 < jpeg.size(); ++i) {
      if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {
        jpeg[i + 5] = jpeg[i + 7] = static_cast<std::uint8_t>(side >> 8);
        jpeg[i + 6] = jpeg[i + 8] = static_cast<std::uint8_t>(side);
        break;
      }
    }
    return jpeg;
  };
  const auto refused = orient_jpeg(with_size(65000), 6, CancelFlag::never());
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().text(), "JPEG too large to transform: 65000×65000 needs 48351 MiB, limit is 512 MiB");
  EXPECT_FALSE(orient_jpeg(with_size(65535), 6, CancelFlag::never()));
}

}  // namespace
}  // namespace zendrel_core::metadata
