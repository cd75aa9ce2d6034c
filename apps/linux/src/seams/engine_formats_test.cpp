#include "seams/engine_formats.h"

#include <gtest/gtest.h>

namespace zendrel::app {
namespace {

TEST(EngineFormat, DisplayNamesAndOutputExtensions) {
  struct Case {
    zendrel::Format format;
    const char* display;
    const char* extension;
  };
  const Case cases[] = {
      {zendrel::Format::jpeg, "JPEG", "jpg"},   {zendrel::Format::png, "PNG", "png"},
      {zendrel::Format::gif, "GIF", "gif"},     {zendrel::Format::webP, "WebP", "webp"},
      {zendrel::Format::avif, "AVIF", "avif"},  {zendrel::Format::heic, "HEIC", "heic"},
      {zendrel::Format::jxl, "JPEG XL", "jxl"}, {zendrel::Format::tiff, "TIFF", "tiff"},
      {zendrel::Format::bmp, "BMP", "bmp"},     {zendrel::Format::ico, "ICO", "ico"},
      {zendrel::Format::svg, "SVG", "svg"},     {zendrel::Format::raw, "RAW", "raw"},
      {zendrel::Format::unknown, "IMG", "img"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.display);
    EXPECT_EQ(formatDisplay(c.format), QLatin1String(c.display));
    EXPECT_EQ(formatFileExtension(c.format), QLatin1String(c.extension));
  }
}

}  // namespace
}  // namespace zendrel::app
