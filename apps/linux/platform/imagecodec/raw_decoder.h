#pragma once
// Camera RAW files through LibRaw: demosaiced with LibRaw's defaults (camera white balance), converted to 8-bit
// sRGB and turned by the file's own flip, so the pixels come back upright with orientation 1.
//
// RAW files are untrusted input for a large C library: the sizes LibRaw reads from the file are checked against
// the decoded limit before the sensor data is unpacked.

#include <cstdint>
#include <optional>
#include <span>

#include "platform/imagecodec/decoded_image.h"

namespace zendrel::app {

[[nodiscard]] std::optional<DecodedImage> decodeRawImage(std::span<const std::uint8_t> bytes);

}  // namespace zendrel::app
