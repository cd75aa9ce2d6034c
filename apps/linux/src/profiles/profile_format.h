#pragma once
// The formats that have a tab in the profile editor, in tab order, and the rules that map a profile's stored
// fields to the editor's controls and back. Stored values outside a control's range are shown as stored; the
// write direction clamps or maps to the field's width and range, and runs only when the user changes a control.

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

#include "mirror_types.h"

namespace zendrel::app {

enum class ProfileFormat { Png, Jpeg, Webp, Avif, Gif, Svg };

[[nodiscard]] QList<ProfileFormat> allProfileFormats();
// "PNG", "JPEG", "WebP", "AVIF", "GIF", "SVG": also the tab's label.
[[nodiscard]] QString rawValue(ProfileFormat format);
// Exactly the six labels, case-sensitive.
[[nodiscard]] std::optional<ProfileFormat> profileFormatFromRawValue(const QString& text);

namespace ProfileMapping {

// Action segments: 0 "Optimize", 1 "Skip". A stored convert shows as Optimize; the editor never stores convert.
[[nodiscard]] int actionSegment(zendrel::FormatAction action);
[[nodiscard]] zendrel::FormatAction actionFromSegment(int segment);

// Mode segments: 0 "Lossless", 1 "Lossy".
[[nodiscard]] int modeSegment(bool lossy);
[[nodiscard]] bool lossyFromSegment(int segment);

// Colours stepper (2...256, step 2).
[[nodiscard]] int colorsControlValue(std::uint16_t colors);
[[nodiscard]] std::uint16_t colorsFromControl(int value);

// Dithering slider (0...1): widened to double; written back narrowed to float, neither clamped nor rounded.
[[nodiscard]] double ditheringControlValue(float dithering);
[[nodiscard]] float ditheringFromControl(double value);
// "80%" for 0.8; a dash for a stored value that is not finite or whose percentage has no 64-bit integer form.
[[nodiscard]] QString ditheringText(float dithering);

// Quality sliders (0...100): written back rounded half away from zero, then clamped.
[[nodiscard]] double qualityControlValue(std::uint8_t quality);
[[nodiscard]] std::uint8_t qualityFromControl(double value);
[[nodiscard]] QString qualityText(std::uint8_t quality);

// Chroma subsampling segments: 0 "4:4:4", 1 "4:2:2", 2 "4:2:0".
[[nodiscard]] int subsamplingSegment(zendrel::ChromaSubsampling subsampling);
[[nodiscard]] zendrel::ChromaSubsampling subsamplingFromSegment(int segment);

// WebP effort segments: 0 "fast" (method below 2), 1 "default" (below 6), 2 "max"; written as 0, 4 and 6.
[[nodiscard]] int webpMethodSegment(std::uint8_t method);
[[nodiscard]] std::uint8_t webpMethodFromSegment(int segment);

// Whether a tab's detail rows are enabled: editable, the format not skipped, and (but for AVIF) lossy. SVG has
// none.
[[nodiscard]] bool detailEnabled(const zendrel::Profile& profile, ProfileFormat format, bool editable);
[[nodiscard]] bool pngSkipped(const zendrel::Profile& profile);
// The list's lossy mark: PNG, JPEG or WebP encoded lossily.
[[nodiscard]] bool usesLossyEncoding(const zendrel::Profile& profile);

}  // namespace ProfileMapping

}  // namespace zendrel::app
