// The format tile's colours by format label.
#include "batch/format_tint.h"

#include <gtest/gtest.h>

namespace zendrel::app {
namespace {

// "TIFF", "BMP" and "ICO" have table entries that hold the same grey as the fallback, while "webp"
// is grey because labels are case-sensitive: only "WebP" finds its colours.
TEST(FormatTintTest, KnownLabelsAndTheGreyFallback) {
  EXPECT_EQ(formatTint(QStringLiteral("JPEG")), std::make_pair(QColor("#5B8DEF"), QColor("#9C5BEF")));
  EXPECT_EQ(formatTint(QStringLiteral("RAW")), std::make_pair(QColor("#3B4252"), QColor("#5E6B7E")));
  const auto grey = std::make_pair(QColor("#9AA0AA"), QColor("#C2C7CF"));
  for (const char* label : {"IMG", "TIFF", "BMP", "ICO", "webp", ""}) {
    SCOPED_TRACE(label);
    EXPECT_EQ(formatTint(QLatin1String(label)), grey);
  }
}

}  // namespace
}  // namespace zendrel::app
