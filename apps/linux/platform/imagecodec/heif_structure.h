#pragma once
// Sizes a HEIF file declares outside the boxes libheif checks. libheif holds the image size boxes (ispe) to its
// limit, but allocates what other places say: the HEVC decoder a picture of the size in each sequence parameter
// set (hvcC), and the grid and overlay items a canvas of their own output size. A hostile file can set those to
// anything, so they are read here, before libheif decodes.

#include <cstdint>
#include <span>

namespace zendrel::app {

// True when every HEVC configuration among the item properties, and every grid and overlay item, declares a
// picture that passes dimensionsAcceptable (4 bytes a pixel). Boxes that do not fit, and grid or overlay data
// that cannot be found or read, are refused.
[[nodiscard]] bool declaredPicturesAcceptable(std::span<const std::uint8_t> file);

}  // namespace zendrel::app
