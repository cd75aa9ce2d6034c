/*
 * Names the format tabs and converts between a profile's stored fields and the numbers the
 * editor's controls work with. The functions hold no state, and each takes all it needs as
 * arguments. Reading and writing are not exact inverses: several stored values can share one
 * segment, so writing back what is shown may change the field. Segment numbers without a meaning
 * of their own fall to a fixed choice instead of failing.
 */
#include "profiles/profile_format.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "seams/engine_formats.h"

namespace zendrel::app {

// profileFormatFromRawValue searches this list, so a format left out here could not be parsed even
// if it had a label.
QList<ProfileFormat> allProfileFormats() {
  return {ProfileFormat::Png,  ProfileFormat::Jpeg, ProfileFormat::Webp,
          ProfileFormat::Avif, ProfileFormat::Gif,  ProfileFormat::Svg};
}

QString rawValue(ProfileFormat format) {
  switch (format) {
    case ProfileFormat::Png: return formatDisplay(zendrel::Format::png);
    case ProfileFormat::Jpeg: return formatDisplay(zendrel::Format::jpeg);
    case ProfileFormat::Webp: return formatDisplay(zendrel::Format::webP);
    case ProfileFormat::Avif: return formatDisplay(zendrel::Format::avif);
    case ProfileFormat::Gif: return formatDisplay(zendrel::Format::gif);
    case ProfileFormat::Svg: return formatDisplay(zendrel::Format::svg);
  }
  // Reached only by a value that is none of the enumerators. The switch has no default, which lets
  // compilers warn when a new format lacks a label.
  return {};
}

std::optional<ProfileFormat> profileFormatFromRawValue(const QString& text) {
  for (ProfileFormat format : allProfileFormats()) {
    if (rawValue(format) == text) return format;
  }
  return std::nullopt;
}

namespace ProfileMapping {

int actionSegment(zendrel::FormatAction action) { return action == zendrel::FormatAction::ignore ? 1 : 0; }

// Since a stored convert shows as segment 0, writing that segment back stores optimize.
zendrel::FormatAction actionFromSegment(int segment) {
  return segment == 1 ? zendrel::FormatAction::ignore : zendrel::FormatAction::optimize;
}

int modeSegment(bool lossy) { return lossy ? 1 : 0; }

bool lossyFromSegment(int segment) { return segment == 1; }

int colorsControlValue(std::uint16_t colors) { return colors; }

// Clamped while still an int: -1 becomes 2, whereas casting it first would wrap to 65535 and clamp
// to 256.
std::uint16_t colorsFromControl(int value) { return static_cast<std::uint16_t>(std::clamp(value, 2, 256)); }

double ditheringControlValue(float dithering) { return static_cast<double>(dithering); }

float ditheringFromControl(double value) { return static_cast<float>(value); }

QString ditheringText(float dithering) {
  const double percent = std::round(static_cast<double>(dithering) * 100.0);  // std::round: halves away from zero
  // 2^63 itself has no int64 form; everything below it in magnitude does.
  constexpr double limit = 9223372036854775808.0;
  // The two bounds differ because -2^63 does fit in an int64. The test must precede the cast,
  // which is undefined for NaN and for values out of range.
  if (!std::isfinite(percent) || percent >= limit || percent < -limit) return QStringLiteral("—");
  return QString::number(static_cast<qint64>(percent)) + u'%';
}

double qualityControlValue(std::uint8_t quality) { return quality; }

std::uint8_t qualityFromControl(double value) {
  // NaN would pass through both round and clamp, and casting it to an integer is undefined.
  if (std::isnan(value)) return 0;
  // Clamping happens in double, so even 1e300 is brought down to 100 before the cast.
  return static_cast<std::uint8_t>(std::clamp(std::round(value), 0.0, 100.0));
}

QString qualityText(std::uint8_t quality) { return QString::number(quality); }

int subsamplingSegment(zendrel::ChromaSubsampling subsampling) {
  switch (subsampling) {
    case zendrel::ChromaSubsampling::s444: return 0;
    case zendrel::ChromaSubsampling::s422: return 1;
    case zendrel::ChromaSubsampling::s420: return 2;
  }
  return 2;
}

zendrel::ChromaSubsampling subsamplingFromSegment(int segment) {
  if (segment == 0) return zendrel::ChromaSubsampling::s444;
  if (segment == 1) return zendrel::ChromaSubsampling::s422;
  return zendrel::ChromaSubsampling::s420;
}

// Folds the whole byte range into three segments. A stored 3 shows as segment 1 and becomes 4 if
// that segment is written back.
int webpMethodSegment(std::uint8_t method) {
  if (method < 2) return 0;
  if (method < 6) return 1;
  return 2;
}

std::uint8_t webpMethodFromSegment(int segment) {
  if (segment == 0) return 0;
  if (segment == 1) return 4;
  return 6;
}

bool detailEnabled(const zendrel::Profile& profile, ProfileFormat format, bool editable) {
  if (!editable) return false;
  const auto& f = profile.formats;
  const auto notSkipped = [](zendrel::FormatAction action) { return action != zendrel::FormatAction::ignore; };
  switch (format) {
    case ProfileFormat::Png: return notSkipped(f.png.action) && f.png.lossy;
    case ProfileFormat::Jpeg: return notSkipped(f.jpeg.action) && f.jpeg.lossy;
    case ProfileFormat::Webp: return notSkipped(f.webp.action) && f.webp.lossy;
    case ProfileFormat::Gif: return notSkipped(f.gif.action) && f.gif.lossy;
    // The lossy flag is left out on purpose of the rule: an AVIF profile with lossy false still
    // has its detail rows enabled.
    case ProfileFormat::Avif: return notSkipped(f.avif.action);
    case ProfileFormat::Svg: return false;
  }
  return false;
}

bool pngSkipped(const zendrel::Profile& profile) { return profile.formats.png.action == zendrel::FormatAction::ignore; }

// ProfilesViewModel::addProfile sets these same three flags, so a new profile carries the mark
// from the start.
bool usesLossyEncoding(const zendrel::Profile& profile) {
  return profile.formats.png.lossy || profile.formats.jpeg.lossy || profile.formats.webp.lossy;
}

}  // namespace ProfileMapping

}  // namespace zendrel::app
