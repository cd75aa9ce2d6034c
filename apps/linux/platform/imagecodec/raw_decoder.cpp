#include "platform/imagecodec/raw_decoder.h"

#include <libraw.h>

#include <cstring>
#include <exception>
#include <memory>

namespace zendrel::app {

namespace {

struct MemImageClear {
  void operator()(libraw_processed_image_t* image) const { LibRaw::dcraw_clear_mem(image); }
};

// LibRaw works on a 16-bit, four-sample copy of the sensor area (iwidth x iheight) after unpacking the raw
// samples (raw_width x raw_height, up to four 16-bit samples each); both must fit the decoded limit, and the
// developed image must be a sane size.
bool declaredSizesAcceptable(const libraw_image_sizes_t& sizes) {
  constexpr unsigned kWorkingPixelBytes = 8;
  if (!dimensionsAcceptable(sizes.width, sizes.height, 3)) return false;
  if (!dimensionsAcceptable(sizes.raw_width, sizes.raw_height, kWorkingPixelBytes)) return false;
  return dimensionsAcceptable(sizes.iwidth, sizes.iheight, kWorkingPixelBytes);
}

}  // namespace

std::optional<DecodedImage> decodeRawImage(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) return std::nullopt;
  try {
    auto raw = std::make_unique<LibRaw>(LIBRAW_OPTIONS_NONE);
    libraw_output_params_t& params = raw->imgdata.params;
    params.output_bps = 8;
    params.output_color = 1;  // sRGB
    params.use_camera_wb = 1;
    params.user_flip = -1;  // the file's own orientation
    // LibRaw only reads the buffer, but its interface is not const.
    if (raw->open_buffer(const_cast<std::uint8_t*>(bytes.data()), bytes.size()) != LIBRAW_SUCCESS) return std::nullopt;
    if (!declaredSizesAcceptable(raw->imgdata.sizes)) return std::nullopt;
    if (raw->unpack() != LIBRAW_SUCCESS) return std::nullopt;
    if (raw->dcraw_process() != LIBRAW_SUCCESS) return std::nullopt;

    int error = LIBRAW_SUCCESS;
    std::unique_ptr<libraw_processed_image_t, MemImageClear> developed(raw->dcraw_make_mem_image(&error));
    if (!developed || error != LIBRAW_SUCCESS) return std::nullopt;
    if (developed->type != LIBRAW_IMAGE_BITMAP || developed->bits != 8 ||
        (developed->colors != 3 && developed->colors != 1))
      return std::nullopt;
    if (!dimensionsAcceptable(developed->width, developed->height, 3)) return std::nullopt;
    const std::size_t pixels = static_cast<std::size_t>(developed->width) * developed->height;
    if (developed->data_size != pixels * developed->colors) return std::nullopt;

    DecodedImage out;
    out.width = developed->width;
    out.height = developed->height;
    out.hasAlpha = false;
    out.pixels.resize(pixels * 3);
    if (developed->colors == 3) {
      std::memcpy(out.pixels.data(), developed->data, pixels * 3);
    } else {
      for (std::size_t i = 0; i < pixels; ++i) std::memset(out.pixels.data() + i * 3, developed->data[i], 3);
    }
    return out;
  } catch (const std::exception&) {
    // Allocation failures of our own copies; LibRaw reports its own as return codes.
    return std::nullopt;
  }
}

}  // namespace zendrel::app
