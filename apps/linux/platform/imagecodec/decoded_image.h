#pragma once
// Pixels as the platform codecs pass them around: 8-bit RGB or RGBA, rows top-down without padding, with the
// orientation the file asks for and the source's ICC profile.
//
// The orientation is reported, not applied: `orientation` says how the stored pixels must be turned to be shown
// upright (EXIF values 1..8). Encoders write pixels as they are, so callers turn them upright first
// (`applyOrientation`) and write orientation 1; a viewer would otherwise turn the picture twice.

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace zendrel::app {

// Decoders refuse an image whose decoded buffer would exceed this many bytes, and check it against the sizes a
// file declares before they decode anything (the engine's limit, so both routes refuse the same images).
inline constexpr std::uint64_t kDecodedLimit = 536'870'912;
// Sides above this are refused as absurd whatever the buffer size: no encoder we write to takes them.
inline constexpr std::uint32_t kMaxImageSide = 65'535;

struct DecodedImage {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  bool hasAlpha = false;
  std::vector<std::uint8_t> pixels;  // width x height x channels() bytes
  std::uint16_t orientation = 1;     // EXIF orientation 1..8 of the stored pixels
  QByteArray iccProfile;             // empty when the source has none

  [[nodiscard]] unsigned channels() const noexcept { return hasAlpha ? 4 : 3; }
  [[nodiscard]] std::size_t rowBytes() const noexcept { return static_cast<std::size_t>(width) * channels(); }
};

// True when a width x height image of `bytesPerPixel` is worth decoding: both sides 1..kMaxImageSide and the
// buffer within kDecodedLimit.
[[nodiscard]] bool dimensionsAcceptable(std::uint64_t width, std::uint64_t height, unsigned bytesPerPixel) noexcept;

// The image turned upright by its orientation (1 and values outside 2..8 leave it as it is); the result reports
// orientation 1. False when memory runs out.
[[nodiscard]] bool applyOrientation(DecodedImage& image);

}  // namespace zendrel::app
