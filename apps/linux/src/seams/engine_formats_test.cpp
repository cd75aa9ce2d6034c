/*
 * Checks the format names in both directions: from each format to its three names, and from
 * labels, extensions and other words back to the format. The first test walks through all the
 * formats of the table, the second through spellings and words that must or must not match.
 */
#include "seams/engine_formats.h"

#include <gtest/gtest.h>

namespace zendrel::app {
namespace {

// The expected names are written out again here rather than taken from the table, so a changed
// name in the table shows up as a failure. JPEG XL is the row where display name and label differ.
TEST(EngineFormat, DisplayNamesTagsAndOutputExtensions) {
  struct Case {
    zendrel::Format format;
    const char* display;
    const char* label;
    const char* extension;
  };
  const Case cases[] = {
      {zendrel::Format::jpeg, "JPEG", "JPEG", "jpg"},  {zendrel::Format::png, "PNG", "PNG", "png"},
      {zendrel::Format::gif, "GIF", "GIF", "gif"},     {zendrel::Format::webP, "WebP", "WebP", "webp"},
      {zendrel::Format::avif, "AVIF", "AVIF", "avif"}, {zendrel::Format::heic, "HEIC", "HEIC", "heic"},
      {zendrel::Format::jxl, "JPEG XL", "JXL", "jxl"}, {zendrel::Format::tiff, "TIFF", "TIFF", "tiff"},
      {zendrel::Format::bmp, "BMP", "BMP", "bmp"},     {zendrel::Format::ico, "ICO", "ICO", "ico"},
      {zendrel::Format::svg, "SVG", "SVG", "svg"},     {zendrel::Format::raw, "RAW", "RAW", "raw"},
      {zendrel::Format::unknown, "IMG", "IMG", "img"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.display);
    EXPECT_EQ(formatDisplay(c.format), QLatin1String(c.display));
    EXPECT_EQ(formatLabel(c.format), QLatin1String(c.label));
    EXPECT_EQ(formatFileExtension(c.format), QLatin1String(c.extension));
    // Each name leads back to its format; "IMG" names none.
    EXPECT_EQ(formatOfLabel(QLatin1String(c.label)),
              c.format == zendrel::Format::unknown ? std::nullopt : std::optional(c.format));
    // The extension must be found by formatNamed() too, so a name given to a converted file can be
    // read back: tiff gives "tiff", and "tiff" gives tiff.
    EXPECT_EQ(formatNamed(QLatin1String(c.extension)),
              c.format == zendrel::Format::unknown ? std::nullopt : std::optional(c.format));
  }
}

// The three kinds of miss fail for different reasons: "Unknown" and "nef" are in no row, "img"
// stands only in the row that is skipped, and the empty word is refused before it is compared with
// empty columns.
TEST(EngineFormat, WordsThatNameAFormat) {
  struct Case {
    const char* word;
    std::optional<zendrel::Format> format;
  };
  const Case cases[] = {
      {"jpeg", zendrel::Format::jpeg}, {"JPG", zendrel::Format::jpeg}, {"heif", zendrel::Format::heic},
      {"tif", zendrel::Format::tiff},  {"Jxl", zendrel::Format::jxl},  {"WebP", zendrel::Format::webP},
      {"Svg", zendrel::Format::svg},   {"Raw", zendrel::Format::raw},  {"Unknown", std::nullopt},
      {"img", std::nullopt},           {"nef", std::nullopt},          {"", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(formatNamed(QLatin1String(c.word)), c.format);
  }
  // Labels are exact: the row's tag, never another spelling of it.
  EXPECT_EQ(formatOfLabel(QStringLiteral("jxl")), std::nullopt);
  // The display name is not accepted as a label, although both belong to the same format.
  EXPECT_EQ(formatOfLabel(QStringLiteral("JPEG XL")), std::nullopt);
}

}  // namespace
}  // namespace zendrel::app
