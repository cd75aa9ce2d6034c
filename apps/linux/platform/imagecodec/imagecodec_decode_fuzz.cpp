// libFuzzer entry: decoding by content (HEIF, AVIF, JPEG XL, WebP and the raster formats) must turn any bytes
// into an image or a refusal, within the decoded limit; small results are turned upright as the encoders do.

#include <cstddef>
#include <cstdint>

#include "platform/imagecodec/fuzz_checks.h"
#include "platform/imagecodec/image_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto image = zendrel::app::decodeImageBytes(std::span<const std::uint8_t>(data, size));
  if (!image) return 0;
  zendrel::app::checkDecoded(*image);
  if (image->pixels.size() <= (1u << 20)) {
    if (!zendrel::app::applyOrientation(*image)) std::abort();
    zendrel::app::checkDecoded(*image);
  }
  return 0;
}
