/*
 * Turns a format label into its pair of tile colours: the label is resolved to an engine format,
 * the table is searched for it, and the hex texts found become QColor values. A label without a
 * format, or a format without an entry, ends at the grey pair.
 */
#include "batch/format_tint.h"

#include <array>
#include <string_view>

#include "seams/engine_formats.h"

namespace zendrel::app {

namespace {

struct Tint {
  zendrel::Format format;
  std::string_view first;
  std::string_view second;
};

// In the order of the application's format tags; "IMG" (unknown) and anything else fall back to the grey pair.
constexpr std::array<Tint, 12> kTints{{
    {zendrel::Format::jpeg, "#5B8DEF", "#9C5BEF"},
    {zendrel::Format::png, "#22B07D", "#3FC9A6"},
    {zendrel::Format::gif, "#6E7BF2", "#A65BEF"},
    {zendrel::Format::webP, "#C95B8E", "#EF5B5B"},
    {zendrel::Format::avif, "#5BB0EF", "#5B6EEF"},
    {zendrel::Format::heic, "#EF9C5B", "#EF5B5B"},
    {zendrel::Format::jxl, "#5BEFC9", "#22B07D"},
    {zendrel::Format::svg, "#E2A23B", "#E8730C"},
    {zendrel::Format::tiff, "#9AA0AA", "#C2C7CF"},
    {zendrel::Format::bmp, "#9AA0AA", "#C2C7CF"},
    {zendrel::Format::ico, "#9AA0AA", "#C2C7CF"},
    {zendrel::Format::raw, "#3B4252", "#5E6B7E"},
}};

// The length is passed along because a string_view doesn't promise a terminating null.
QColor color(std::string_view hex) { return QColor(QLatin1String(hex.data(), static_cast<qsizetype>(hex.size()))); }

}  // namespace

std::pair<QColor, QColor> formatTint(const QString& formatLabel) {
  const std::optional<zendrel::Format> format = formatOfLabel(formatLabel);
  for (const Tint& tint : kTints) {
    // An empty optional equals no format, so an unknown label runs through the whole loop to the
    // fallback.
    if (format == tint.format) return {color(tint.first), color(tint.second)};
  }
  return {color("#9AA0AA"), color("#C2C7CF")};
}

}  // namespace zendrel::app
