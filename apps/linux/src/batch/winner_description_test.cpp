/*
 * Checks the caption, conversion and format-name functions against tables of inputs and expected
 * results. Each test declares its own Case struct, fills a constant array and loops over it, so
 * covering one more input means adding one row. Rows share no state, and their order does not
 * matter. Failed expectations do not stop the loop, and the scoped trace puts the row's input into
 * the failure message.
 */
#include "batch/winner_description.h"

#include <gtest/gtest.h>

namespace zendrel::app {
namespace {

// Some rows fit two captions and so pin which one wins: "ImageIO:png→jpg:q85" has both an arrow
// and a readable quality, and the conversion is expected, not "Quality 85". Likewise
// "jpegtran:progressive" must keep its longer caption beside the plain "Lossless" of
// "jpegtran:optimize". The last row pins the fallback for a text that no rule knows.
TEST(WinnerDescription, CaptionOfEveryWinnerText) {
  struct Case {
    const char* winner;
    const char* caption;
  };
  const Case cases[] = {
      {"", ""},
      {"original", ""},
      {"cancelled", ""},
      {"ignored", "Optimized"},
      {"pngopt", "Lossless"},
      {"jpegtran:optimize", "Lossless"},
      {"libwebp:lossless", "Lossless"},
      {"tiff:deflate", "Lossless"},
      {"gif:reencode", "Lossless"},
      {"gif:min-palette", "Lossless"},
      {"gif:inter-frame", "Lossless"},
      {"ico:reencode", "Lossless"},
      {"svgnorm", "Lossless"},
      {"jpegtran:progressive", "Lossless \u00b7 progressive"},
      {"quantizer+pngopt", "Fewer colors"},
      {"quantizer+gif", "Fewer colors"},
      {"resized", "Resized"},
      {"libjpeg-turbo:q82", "Quality 82"},
      {"libjpeg-turbo:q10", "Quality 10"},
      {"libjpeg-turbo:q100", "Quality 100"},
      {"libwebp:lossy:q80", "Quality 80"},
      {"convert:jpeg", "Converted to JPEG"},
      {"convert:png", "Converted to PNG"},
      {"convert:gif", "Converted to GIF"},
      {"convert:webp", "Converted to WebP"},
      {"convert:avif", "Converted to AVIF"},
      {"convert:tiff", "Converted to TIFF"},
      {"convert:bmp", "Converted to BMP"},
      {"convert:ico", "Converted to ICO"},
      {"ImageIO:heic:q80", "Quality 80"},
      {"ImageIO:heic", "Re-encoded"},
      {"ImageIO:png\u2192jpg:q85", "Converted to JPEG"},
      {"ImageIO:png\u2192heic", "Converted to HEIC"},
      {"ImageIO:heif\u2192heic:q90", "Converted to HEIC"},
      {"CoreImage:raw\u2192heic:q90", "Converted to HEIC"},
      {"CoreImage:raw\u2192jpg", "Converted to JPEG"},
      {"something-new", "Optimized"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.winner);
    // The tables hold an arrow and a middle dot, so both sides are decoded as UTF-8; Latin-1 would
    // turn each of their bytes into a separate character.
    EXPECT_EQ(WinnerDescription::describe(QString::fromUtf8(c.winner)), QString::fromUtf8(c.caption));
  }
}

// When the quality piece cannot be read, the caption depends on what precedes it:
// "ImageIO:heic:q101" falls back to "Re-encoded", but "tool:q101" to "Optimized". The sign rows
// show that the range applies to the value and not the spelling: "q-0" is 0 and accepted, "q-5" is
// below the range.
TEST(WinnerDescription, EdgesOfTheQualityPieceAndTheFamilies) {
  struct Case {
    const char* winner;
    const char* caption;
  };
  const Case cases[] = {
      {"ImageIO:heic:q101", "Re-encoded"},
      {"ImageIO:heic:qx", "Re-encoded"},
      {"tool:q101", "Optimized"},
      {"tool:qx", "Optimized"},
      {"tool:q0", "Quality 0"},
      {"tool:q+80", "Quality 80"},
      {"tool:q-5", "Optimized"},
      {"tool:q-0", "Quality 0"},
      {"tool:q", "Optimized"},
      {"tool:Q80", "Optimized"},
      {"tool: q80", "Optimized"},
      {"tool:q80 ", "Optimized"},
      {"tool:q+-8", "Optimized"},
      {"tool:q0080", "Quality 80"},
      {"tool:q99999999999999999999999", "Optimized"},  // never overflows
      {"tool:q\u0668\u0660", "Optimized"},             // digits other than ASCII do not read
      {"q55", "Quality 55"},
      {"tool:q55::", "Quality 55"},  // empty pieces dropped
      {":::", "Optimized"},
      {"convert:", "Converted to "},
      {"convert:webp:q80", "Converted to WebP"},
      {"convert:raw", "Converted to RAW"},
      {"a\u2192b\u2192Png", "Converted to PNG"},  // after the last arrow
      {"\u2192", "Converted to "},
      {" convert:png", "Optimized"},  // describe does not trim
      {"Original", "Optimized"},
      {"Cancelled", "Optimized"},
      {"PNGOPT", "Optimized"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.winner);
    EXPECT_EQ(WinnerDescription::describe(QString::fromUtf8(c.winner)), QString::fromUtf8(c.caption));
  }
}

// The newline row is false because the newline survives trimming, so the text no longer begins
// with "convert:". The bare "convert" row shows that the colon is part of the prefix.
TEST(WinnerDescription, IsConversionTrimsSpacesAndTabsOnly) {
  struct Case {
    const char* winner;
    bool conversion;
  };
  const Case cases[] = {
      {"convert:png", true},    {" \tconvert:png\t ", true}, {"ImageIO:heif\u2192heic:q90", true}, {"convert", false},
      {"\nconvert:png", false}, {"Convert:png", false},      {"libwebp:lossless", false},          {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.winner);
    EXPECT_EQ(WinnerDescription::isConversion(QString::fromUtf8(c.winner)), c.conversion);
  }
}

// Unlike winner texts, format words match in any case: "jpg" and "JPG" both give "JPEG". The "Raw"
// and "x-y" rows take the upper-casing fallback, and empty text stays empty.
TEST(WinnerDescription, FormatNames) {
  struct Case {
    const char* text;
    const char* name;
  };
  const Case cases[] = {
      {"png", "PNG"},   {"jpg", "JPEG"},    {"JPG", "JPEG"},  {"jpeg", "JPEG"}, {"webp", "WebP"}, {"gif", "GIF"},
      {"avif", "AVIF"}, {"heic", "HEIC"},   {"heif", "HEIC"}, {"tif", "TIFF"},  {"tiff", "TIFF"}, {"bmp", "BMP"},
      {"ico", "ICO"},   {"jxl", "JPEG XL"}, {"svg", "SVG"},   {"Raw", "RAW"},   {"", ""},         {"x-y", "X-Y"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(WinnerDescription::formatName(QString::fromUtf8(c.text)), QString::fromUtf8(c.name));
  }
}

}  // namespace
}  // namespace zendrel::app
