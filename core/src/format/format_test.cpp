/*
 * Checks detect() against a table of short byte strings and display_name() against a few of its
 * words. The table sets accepted signatures beside inputs that miss by a byte, a brand or an
 * offset. ftyp() builds boxes for the brand rows, and detect_text() turns each string into the
 * byte view that detect() takes.
 */
#include <gtest/gtest.h>

#include <string>

#include "format/format.h"

namespace zendrel_core::format {
namespace {

Format detect_text(const std::string& text) {
  return detect(ByteView(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

// The size is written as given, big-endian, and need not match the real length, which lets a row
// claim 4000 bytes for a 24-byte box. The major brand lands at offset 8, four zero bytes at 12 and
// the rest from 16.
std::string ftyp(std::uint32_t size, const std::string& major, const std::string& rest) {
  std::string box(4, '\0');
  box[0] = static_cast<char>(size >> 24);
  box[1] = static_cast<char>(size >> 16);
  box[2] = static_cast<char>(size >> 8);
  box[3] = static_cast<char>(size);
  return box + "ftyp" + major + std::string("\0\0\0\0", 4) + rest;
}

TEST(Detect, SignaturesAndTheirNearMisses) {
  using namespace std::string_literals;
  struct Case {
    std::string name;
    std::string bytes;
    Format expected;
  };
  // The s suffix keeps zero bytes that a plain literal would stop at. In the "size 16" row the
  // avif brand starts at 16, just where the box ends, so it is not scanned.
  const Case cases[] = {
      {"empty", "", Format::Unknown},
      {"single <", "<", Format::Unknown},
      {"png", "\x89PNG\r\n\x1A\n"s, Format::Png},
      {"png 7 bytes", "\x89PNG\r\n\x1A"s, Format::Unknown},
      {"jpeg exactly 3", "\xFF\xD8\xFF"s, Format::Jpeg},
      {"gif87a", "GIF87a", Format::Gif},
      {"gif89a", "GIF89a", Format::Gif},
      {"gif88a", "GIF88a", Format::Unknown},
      {"webp", "RIFF\0\0\0\0WEBPVP8 "s, Format::WebP},
      {"riff wave", "RIFF\0\0\0\0WAVEfmt "s, Format::Unknown},
      {"bare jxl", "\xFF\x0A"s, Format::Jxl},
      {"jxl container", "\0\0\0\x0CJXL \x0D\x0A\x87\x0A"s, Format::Jxl},
      {"avif major", ftyp(24, "avif", "mif1"), Format::Avif},
      {"heic brands", ftyp(24, "heic", "mif1heix"), Format::Unknown},
      {"avif at 20", ftyp(24, "heic", "mif1avif"), Format::Avif},
      {"size 16 stops scan", ftyp(16, "heic", "avif"), Format::Unknown},
      {"size 0 major only", ftyp(0, "heic", "avif"), Format::Unknown},
      {"size beyond buffer", ftyp(4000, "heic", "mif1avis"), Format::Avif},
      {"ico before failed ftyp", "\0\0\x01\0ftypheic\0\0\0\0"s, Format::Ico},
      {"tiff le", "II*\0"s, Format::Tiff},
      {"tiff be", "MM\0*"s, Format::Tiff},
      {"bigtiff le", "II+\0"s, Format::Unknown},
      {"bigtiff be", "MM\0+"s, Format::Unknown},
      {"bmp exactly 2", "BM", Format::Bmp},
      {"cursor", "\0\0\x02\0"s, Format::Unknown},
      {"svg with space", " \n\t<svg xmlns=''/>", Format::Svg},
      {"svg with bom", "\xEF\xBB\xBF<svg/>"s, Format::Svg},
      {"svg mixed case", "<?xml version='1.0'?><!-- c --><SvG>", Format::Svg},
      {"letter first", "a<svg>", Format::Unknown},
      {"vertical tab", "\x0B<svg>", Format::Unknown},
      {"html with svg", "<html><body><svg></svg>", Format::Svg},
      {"svg at 1020", "<" + std::string(1019, ' ') + "<svg", Format::Svg},
      {"svg at 1021", "<" + std::string(1020, ' ') + "<svg", Format::Unknown},
  };
  for (const auto& c : cases) {
    // Names the failing row in the output, since all rows share one EXPECT_EQ.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(detect_text(c.bytes), c.expected);
  }
}

TEST(Detect, DisplayNames) {
  EXPECT_EQ(display_name(Format::WebP), "WebP");
  EXPECT_EQ(display_name(Format::Heic), "Heic");
  EXPECT_EQ(display_name(Format::Unknown), "Unknown");
}

}  // namespace
}  // namespace zendrel_core::format
