#include "shell/tray_icon.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>

#include "shell/logo_icon.h"

namespace zendrel::app {
namespace {

// WCAG's relative luminance and contrast ratio.
double luminance(const QColor& colour) {
  const auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}
double contrast(const QColor& a, const QColor& b) {
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The panel's colour is the desktop's: the mark must stand out from light and dark panels alike.
TEST(TrayMark, ReadsOnLightAndDarkPanels) {
  const QIcon icon = trayMarkIcon();
  ASSERT_FALSE(icon.isNull());
  for (const int size : {16, 22, 24, 32}) {
    SCOPED_TRACE(size);
    const QImage image = icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const QColor pixel = image.pixelColor(x, y);
        if (pixel.alpha() < 250) continue;
        ++opaque;
        for (const char* panel : {"#ffffff", "#f6f5f4", "#000000", "#242424", "#303030"}) {
          EXPECT_GE(contrast(pixel, QColor(QLatin1String(panel))), 3.0) << panel << " " << pixel.name().toStdString();
        }
      }
    }
    EXPECT_GT(opaque, size * size / 5);  // the gem fills a good part of the square
  }
}

TEST(TrayStatusLine, FollowsEnabledThenProcessingThenWatcherCounts) {
  struct Case {
    WatchCounts counts;
    const char* line;
  };
  const Case cases[] = {
      // Nothing switched on wins over any other count.
      {{0, 2, 3}, "No watch folders enabled"},
      {{3, 2, 3}, "Watching 3 · processing 2…"},
      {{1, 0, 1}, "Watching 1 folder"},
      // An enabled folder whose watcher is not running.
      {{1, 0, 0}, "Watching 0 folders"},
      {{3, 0, 3}, "Watching 3 folders"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(trayStatusLine(c.counts), QString::fromUtf8(c.line));
  }
}

}  // namespace
}  // namespace zendrel::app
