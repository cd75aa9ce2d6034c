/*
 * Decodes a finished PNG row by row with libspng and compares it with the expected canonical
 * pixels at 16 bits per sample, stopping at the first difference. Decoder refusals and differing
 * pixels give the same mismatch error; failing to create the decoder is reported as out of memory.
 */
#include "pipelines/png/pngopt/verify.h"

#include <spng.h>

#include <memory>
#include <vector>

namespace zendrel_core::pngopt {

status verify_pixels(std::span<const std::uint8_t> png, const Pixels& expected, bool ignore_transparent_colors) {
  const auto mismatch = [] { return make_error("optimised image does not match the source pixels", ErrorKind::Other); };
  std::unique_ptr<spng_ctx, void (*)(spng_ctx*)> ctx(spng_ctx_new(0), spng_ctx_free);
  if (!ctx) return make_error("out of memory checking the result", ErrorKind::OutOfMemory);
  if (spng_set_png_buffer(ctx.get(), png.data(), png.size()) != 0) return mismatch();
  spng_set_image_limits(ctx.get(), 0x7FFFFFFF, 0x7FFFFFFF);
  spng_set_chunk_limits(ctx.get(), 0x7FFFFFFF, static_cast<std::size_t>(-1));
  spng_ihdr ihdr{};
  if (spng_get_ihdr(ctx.get(), &ihdr) != 0) return mismatch();
  // An interlaced file is refused even if its pixels agree, since the loop below counts rows from
  // top to bottom.
  if (ihdr.width != expected.width || ihdr.height != expected.height || ihdr.interlace_method != 0) return mismatch();
  // Progressive mode takes no output buffer, so one row is held in memory instead of a whole
  // RGBA16 image.
  if (spng_decode_image(ctx.get(), nullptr, 0, SPNG_FMT_RGBA16, SPNG_DECODE_TRNS | SPNG_DECODE_PROGRESSIVE) != 0) {
    return mismatch();
  }
  const std::size_t w = expected.width;
  std::vector<std::uint16_t> row(w * 4);
  for (std::uint32_t y = 0; y < expected.height; ++y) {
    const int rc = spng_decode_row(ctx.get(), row.data(), row.size() * sizeof(std::uint16_t));
    // libspng reports the end of the image along with the last row, so SPNG_EOI is success there
    // and a failure earlier.
    if (rc != 0 && !(rc == SPNG_EOI && y + 1 == expected.height)) return mismatch();
    for (std::size_t x = 0; x < w; ++x) {
      const std::size_t i = (static_cast<std::size_t>(y) * w + x) * 4;
      std::uint16_t want[4];
      for (int c = 0; c < 4; ++c) {
        // Multiplying by 257 repeats the byte, 0x80 becoming 0x8080, so 0 and 255 map to 0 and
        // 65535.
        want[c] = expected.sixteen ? expected.rgba16[i + c] : static_cast<std::uint16_t>(expected.rgba8[i + c] * 257);
      }
      const std::uint16_t* got = row.data() + x * 4;
      if (got[3] != want[3]) return mismatch();
      if (want[3] == 0 && ignore_transparent_colors) continue;
      if (got[0] != want[0] || got[1] != want[1] || got[2] != want[2]) return mismatch();
    }
  }
  return {};
}

}  // namespace zendrel_core::pngopt
