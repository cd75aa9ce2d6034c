#pragma once
// Recognises an image's format from its first bytes; the file name plays no part.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "config/config.h"

namespace zendrel_core {
namespace format {

using ByteView = std::span<const std::uint8_t>;

// Never fails, never allocates; returns only Jpeg, Png, Gif, WebP, Avif, Jxl, Tiff, Bmp, Ico, Svg or Unknown.
[[nodiscard]] Format detect(ByteView bytes) noexcept;
[[nodiscard]] bool is_tiff(ByteView bytes) noexcept;
[[nodiscard]] bool is_svg(ByteView bytes) noexcept;

// The word engine messages use for a format: "Jpeg", "Png", ..., "Unknown".
[[nodiscard]] std::string_view display_name(Format format) noexcept;

}  // namespace format

// The library's public name for format::detect.
[[nodiscard]] Format detect_format(format::ByteView bytes) noexcept;
// Takes the buffer over, detects, releases it.
[[nodiscard]] Format detect_image_format(std::vector<std::uint8_t> bytes) noexcept;

}  // namespace zendrel_core
