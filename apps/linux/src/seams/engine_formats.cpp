/*
 * Answers every question about format names from one constant table. Going from a format to a name
 * finds its row and reads one column; going from a name to a format scans the rows and compares
 * columns. The row for unknown serves the first direction as the fallback and is skipped in the
 * second, so "IMG" can be shown but never read back as a format.
 */
#include "seams/engine_formats.h"

#include <array>
#include <string_view>

namespace zendrel::app {

namespace {

struct FormatNames {
  zendrel::Format format;
  std::string_view display;
  std::string_view label;
  std::string_view extension;
  // Must be lower case like the extension, because formatNamed() lowers only the word it is given.
  std::string_view otherWord;  // empty: none
};

// The unknown row must stay last, since namesOf() falls back to the last row. A new format also
// needs the array's size raised.
constexpr std::array<FormatNames, 13> kNames{{
    {zendrel::Format::jpeg, "JPEG", "JPEG", "jpg", "jpeg"},
    {zendrel::Format::png, "PNG", "PNG", "png", ""},
    {zendrel::Format::gif, "GIF", "GIF", "gif", ""},
    {zendrel::Format::webP, "WebP", "WebP", "webp", ""},
    {zendrel::Format::avif, "AVIF", "AVIF", "avif", ""},
    {zendrel::Format::heic, "HEIC", "HEIC", "heic", "heif"},
    {zendrel::Format::jxl, "JPEG XL", "JXL", "jxl", ""},
    {zendrel::Format::tiff, "TIFF", "TIFF", "tiff", "tif"},
    {zendrel::Format::bmp, "BMP", "BMP", "bmp", ""},
    {zendrel::Format::ico, "ICO", "ICO", "ico", ""},
    {zendrel::Format::svg, "SVG", "SVG", "svg", ""},
    {zendrel::Format::raw, "RAW", "RAW", "raw", ""},
    {zendrel::Format::unknown, "IMG", "IMG", "img", ""},
}};

const FormatNames& namesOf(zendrel::Format format) {
  for (const FormatNames& names : kNames)
    if (names.format == format) return names;
  return kNames.back();
}

QString text(std::string_view name) { return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())); }

// The check for an empty word matters: without it an empty input would equal the empty otherWord
// of the PNG row and be taken for PNG.
bool same(const QString& lower, std::string_view word) {
  return !word.empty() && lower == QLatin1String(word.data(), static_cast<qsizetype>(word.size()));
}

}  // namespace

QString formatDisplay(zendrel::Format format) { return text(namesOf(format).display); }

QString formatLabel(zendrel::Format format) { return text(namesOf(format).label); }

QString formatFileExtension(zendrel::Format format) { return text(namesOf(format).extension); }

std::optional<zendrel::Format> formatNamed(const QString& word) {
  const QString lower = word.toLower();
  for (const FormatNames& names : kNames) {
    if (names.format == zendrel::Format::unknown) continue;
    if (same(lower, names.extension) || same(lower, names.otherWord)) return names.format;
  }
  return std::nullopt;
}

// Compares the label as it stands, without lowering it: "JXL" gives jxl, while "jxl" and the
// display name "JPEG XL" give nothing.
std::optional<zendrel::Format> formatOfLabel(const QString& label) {
  for (const FormatNames& names : kNames) {
    if (names.format == zendrel::Format::unknown) continue;
    if (label == QLatin1String(names.label.data(), static_cast<qsizetype>(names.label.size()))) return names.format;
  }
  return std::nullopt;
}

}  // namespace zendrel::app
