// The optimiser's entry points.

#include "pipelines/png/pngopt/pngopt.h"

#include <new>

#include "pipelines/png/pngopt/evaluate.h"
#include "pipelines/png/pngopt/parse.h"

namespace zendrel_core::pngopt {

result<Bytes> optimize(std::span<const std::uint8_t> png, const Options& options, const CancelFlag& cancel) {
  // Empty hooks leave the run unobserved and its image unaltered.
  return optimize_with_hooks(png, options, cancel, {});
}

result<Rgba8Image> decode_rgba8(std::span<const std::uint8_t> png, const CancelFlag& cancel) {
  try {
    auto decoded = decode(png, cancel);
    if (!decoded) return decoded.error();
    auto pixels = to_pixels(decoded->image, cancel);
    if (!pixels) return pixels.error();
    Rgba8Image out;
    out.width = pixels->width;
    out.height = pixels->height;
    if (!pixels->sixteen) {
      out.rgba = std::move(pixels->rgba8);
    } else {
      out.rgba.resize(pixels->rgba16.size());
      for (std::size_t i = 0; i < out.rgba.size(); ++i) {
        // As 65535 is 255 * 257, dividing by 257 maps the full range onto 0 to 255, and adding 128
        // first rounds to the nearest: 0xFF7F (65407) gives 65535 / 257 = 255, and 65535 itself
        // still gives 255.
        out.rgba[i] = static_cast<std::uint8_t>((pixels->rgba16[i] + 128u) / 257u);
      }
    }
    return out;
  } catch (const std::bad_alloc&) {
    // A failed allocation while decoding, converting or resizing becomes an error result; other
    // exceptions pass to the caller.
    return make_error("out of memory decoding the image", ErrorKind::OutOfMemory);
  }
}

}  // namespace zendrel_core::pngopt
