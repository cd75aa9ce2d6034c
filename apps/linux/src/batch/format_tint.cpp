#include "batch/format_tint.h"

#include <array>
#include <string_view>

namespace zendrel::app {

namespace {

struct Tint {
  std::string_view label;
  std::string_view first;
  std::string_view second;
};

// In the order of the application's format tags; "IMG" (unknown) and anything else fall back to the grey pair.
constexpr std::array<Tint, 12> kTints{{
    {"JPEG", "#5B8DEF", "#9C5BEF"},
    {"PNG", "#22B07D", "#3FC9A6"},
    {"GIF", "#6E7BF2", "#A65BEF"},
    {"WebP", "#C95B8E", "#EF5B5B"},
    {"AVIF", "#5BB0EF", "#5B6EEF"},
    {"HEIC", "#EF9C5B", "#EF5B5B"},
    {"JXL", "#5BEFC9", "#22B07D"},
    {"SVG", "#E2A23B", "#E8730C"},
    {"TIFF", "#9AA0AA", "#C2C7CF"},
    {"BMP", "#9AA0AA", "#C2C7CF"},
    {"ICO", "#9AA0AA", "#C2C7CF"},
    {"RAW", "#3B4252", "#5E6B7E"},
}};

QColor color(std::string_view hex) { return QColor(QLatin1String(hex.data(), static_cast<qsizetype>(hex.size()))); }

}  // namespace

std::pair<QColor, QColor> formatTint(const QString& formatLabel) {
  for (const Tint& tint : kTints) {
    if (formatLabel == QLatin1String(tint.label.data(), static_cast<qsizetype>(tint.label.size())))
      return {color(tint.first), color(tint.second)};
  }
  return {color("#9AA0AA"), color("#C2C7CF")};
}

}  // namespace zendrel::app
