/*
 * Judges image sizes before anything is decoded, and turns pixels upright by moving the buffer
 * into a raster image and the turned result back.
 */
#include "platform/imagecodec/decoded_image.h"

#include <utility>

#include "raster/raster.h"

namespace zendrel::app {

namespace raster = zendrel_core::raster;

bool dimensionsAcceptable(std::uint64_t width, std::uint64_t height, unsigned bytesPerPixel) noexcept {
  if (width == 0 || height == 0 || width > kMaxImageSide || height > kMaxImageSide) return false;
  // Both sides are at most 65,535 here, so their product stays below 2^32 and multiplying by the
  // pixel size cannot wrap.
  return width * height * bytesPerPixel <= kDecodedLimit;
}

bool applyOrientation(DecodedImage& image) {
  if (image.orientation < 2 || image.orientation > 8) {
    image.orientation = 1;
    return true;
  }
  raster::Image stored;
  stored.width = image.width;
  stored.height = image.height;
  stored.kind = image.hasAlpha ? raster::PixelKind::RGBA8 : raster::PixelKind::RGB8;
  stored.pixels = std::move(image.pixels);
  auto upright = raster::orient(stored, image.orientation, zendrel_core::CancelFlag::never());
  if (!upright) {
    // Puts the moved-out pixels back, as width, height and orientation still describe them.
    image.pixels = std::move(stored.pixels);
    return false;
  }
  image.width = upright->width;
  image.height = upright->height;
  image.pixels = std::move(upright->pixels);
  image.orientation = 1;
  return true;
}

}  // namespace zendrel::app
