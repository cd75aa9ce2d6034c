/*
 * Reads and writes PNG through libspng. decode_png uses the header and the transparency chunk to
 * choose a pixel kind and the libspng format that matches it, tests the size limit and the amount
 * of compressed data before allocating, then decodes in one call. encode_png refuses float pixels,
 * undoes premultiplied alpha and feeds the rows one at a time, so the cancel flag can be looked at
 * in between. The libspng context sits in a SpngPtr, which frees it on early returns too.
 */
#include <spng.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "raster/internal.h"
#include "raster/raster.h"

namespace zendrel_core::raster {
namespace {

struct SpngFree {
  void operator()(spng_ctx* ctx) const noexcept { spng_ctx_free(ctx); }
};
using SpngPtr = std::unique_ptr<spng_ctx, SpngFree>;

Error spng_error(int code) { return detail::invalid(spng_strerror(code)); }

// Rows compressed between two looks at the cancel flag: a few milliseconds of work on the widest photograph.
constexpr std::uint32_t rows_between_looks = 16;

// Sum of the IDAT chunk lengths, walking the chunk list without checking CRCs.
std::uint64_t idat_bytes(ByteView bytes) {
  std::uint64_t total = 0;
  // Starts behind the 8-byte signature. A chunk has 12 bytes around its data: length, type and
  // CRC. An IHDR of length 13 therefore moves `at` from 8 to 33.
  for (std::size_t at = 8; at + 12 <= bytes.size();) {
    const std::uint8_t* p = bytes.data() + at;
    const std::uint64_t length = (std::uint64_t{p[0]} << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
    if (std::memcmp(p + 4, "IDAT", 4) == 0) total += length;
    if (std::memcmp(p + 4, "IEND", 4) == 0) break;
    // An oversized length is capped at the buffer size, which is still enough to end the loop at
    // its next test.
    at += static_cast<std::size_t>(std::min<std::uint64_t>(length + 12, bytes.size()));
  }
  return total;
}

}  // namespace

namespace detail {

result<Image> decode_png(ByteView bytes, std::uint64_t limit) {
  SpngPtr ctx(spng_ctx_new(0));
  if (!ctx) return out_of_memory();
  // Ancillary chunks are not used here; keep what the library caches for them small.
  spng_set_chunk_limits(ctx.get(), 16u << 20, 64u << 20);
  // libspng reads from this memory without copying it, so `bytes` has to stay valid until the
  // decode is over.
  if (int rc = spng_set_png_buffer(ctx.get(), bytes.data(), bytes.size())) return spng_error(rc);
  spng_ihdr ihdr{};
  if (int rc = spng_get_ihdr(ctx.get(), &ihdr)) return spng_error(rc);
  spng_trns trns{};
  // A nonzero code, as for a file without the chunk, is not an error here; the image is then
  // decoded without the extra transparency.
  const bool has_trns = spng_get_trns(ctx.get(), &trns) == 0;

  // SPNG_FMT_PNG keeps the file's own channels, with 16-bit samples in host byte order. The cases
  // below replace it where samples must be widened, a palette looked up or alpha added.
  int fmt = SPNG_FMT_PNG;
  int flags = 0;
  PixelKind kind = PixelKind::RGBA8;
  const bool deep = ihdr.bit_depth == 16;
  switch (ihdr.color_type) {
    case SPNG_COLOR_TYPE_GRAYSCALE:
      if (deep) {
        kind = has_trns ? PixelKind::LA16 : PixelKind::L16;
        fmt = has_trns ? SPNG_FMT_GA16 : SPNG_FMT_PNG;
      } else {
        // The G8 and GA8 formats also widen 1-, 2- and 4-bit gray to whole bytes.
        kind = has_trns ? PixelKind::LA8 : PixelKind::L8;
        fmt = has_trns ? SPNG_FMT_GA8 : SPNG_FMT_G8;
      }
      break;
    case SPNG_COLOR_TYPE_GRAYSCALE_ALPHA: kind = deep ? PixelKind::LA16 : PixelKind::LA8; break;
    case SPNG_COLOR_TYPE_TRUECOLOR:
      if (has_trns) {
        kind = deep ? PixelKind::RGBA16 : PixelKind::RGBA8;
        fmt = deep ? SPNG_FMT_RGBA16 : SPNG_FMT_RGBA8;
      } else {
        kind = deep ? PixelKind::RGB16 : PixelKind::RGB8;
      }
      break;
    case SPNG_COLOR_TYPE_INDEXED:
      // Palette entries are expanded to colours; for this type the transparency chunk holds an
      // alpha for palette entries, so RGBA8 is needed to keep it.
      kind = has_trns ? PixelKind::RGBA8 : PixelKind::RGB8;
      fmt = has_trns ? SPNG_FMT_RGBA8 : SPNG_FMT_RGB8;
      break;
    case SPNG_COLOR_TYPE_TRUECOLOR_ALPHA: kind = deep ? PixelKind::RGBA16 : PixelKind::RGBA8; break;
    default: return invalid("PNG has an unknown colour type");
  }
  // Without this flag libspng would leave the chunk unapplied and the added alpha channel would be
  // opaque throughout.
  if (has_trns) flags |= SPNG_DECODE_TRNS;

  if (auto size = checked_size(ihdr.width, ihdr.height, kind, limit); !size) return std::move(size).error();
  // Deflate expands at most about 1032:1, so a few bytes of image data cannot fill a huge image: refuse it
  // before allocating the pixels.
  const std::uint64_t stored_bits = std::uint64_t{ihdr.width} * ihdr.height * ihdr.bit_depth *
                                    (ihdr.color_type == 2   ? 3
                                     : ihdr.color_type == 4 ? 2
                                     : ihdr.color_type == 6 ? 4
                                                            : 1);
  // Counts bits as stored in the file, not as decoded. A 10000x10000 8-bit truecolour image holds
  // 300,000,000 bytes, so it needs roughly 290,700 bytes of IDAT data to pass.
  if (idat_bytes(bytes) * 1032 + 1024 < stored_bits / 8) return invalid("PNG image data is truncated");
  auto image = make_image(ihdr.width, ihdr.height, kind, limit);
  if (!image) return image;
  std::size_t needed = 0;
  if (int rc = spng_decoded_image_size(ctx.get(), fmt, &needed)) return spng_error(rc);
  // `kind` sized the buffer and `fmt` decides how much libspng writes; this proves that the two
  // agree before any pixel is written.
  if (needed != image->pixels.size()) return invalid("PNG decoder gave an unexpected image size");
  if (int rc = spng_decode_image(ctx.get(), image->pixels.data(), needed, fmt, flags)) return spng_error(rc);
  return image;
}

}  // namespace detail

// The header is derived from the pixel kind: channels give the colour type and sample size the bit
// depth, so RGBA16 is stored as 16-bit truecolour with alpha.
result<Bytes> encode_png(const Image& image, const CancelFlag& cancel) {
  if (is_float(image.kind)) return detail::unsupported_kind("PNG", image.kind);
  if (image.width == 0 || image.height == 0) return make_error("PNG cannot store an empty image");
  SpngPtr ctx(spng_ctx_new(SPNG_CTX_ENCODER));
  if (!ctx) return detail::out_of_memory();
  // Lets libspng collect the output in a buffer of its own, which is fetched once the last row is
  // in.
  if (int rc = spng_set_option(ctx.get(), SPNG_ENCODE_TO_BUFFER, 1)) return spng_error(rc);
  spng_ihdr ihdr{};
  ihdr.width = image.width;
  ihdr.height = image.height;
  ihdr.bit_depth = static_cast<std::uint8_t>(sample_bytes(image.kind) * 8);
  switch (channels(image.kind)) {
    case 1: ihdr.color_type = SPNG_COLOR_TYPE_GRAYSCALE; break;
    case 2: ihdr.color_type = SPNG_COLOR_TYPE_GRAYSCALE_ALPHA; break;
    case 3: ihdr.color_type = SPNG_COLOR_TYPE_TRUECOLOR; break;
    default: ihdr.color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA; break;
  }
  if (int rc = spng_set_ihdr(ctx.get(), &ihdr)) return spng_error(rc);
  const Image* source = &image;
  // Owns the converted pixels when a conversion is needed. `source` then points into it, so it
  // must live until the rows are encoded.
  result<Image> straight = Image{};
  if (image.premultiplied && has_alpha(image.kind)) {
    // PNG alpha is always unassociated.
    straight = convert(image, image.kind, cancel);
    if (!straight) return std::move(straight).error();
    source = &*straight;
  }
  // Row by row, the same stream as one call makes: a photograph's rows take seconds to compress together.
  if (int rc = spng_encode_image(ctx.get(), nullptr, 0, SPNG_FMT_PNG, SPNG_ENCODE_PROGRESSIVE | SPNG_ENCODE_FINALIZE))
    return spng_error(rc);
  const std::size_t row_bytes = source->row_bytes();
  for (std::uint32_t y = 0; y < source->height; ++y) {
    if (y % rows_between_looks == 0 && cancel.raised()) return cancelled_error();
    const int rc = spng_encode_row(ctx.get(), source->row(y), row_bytes);
    // SPNG_EOI is the normal answer to the last row, not a failure.
    if (rc != 0 && rc != SPNG_EOI) return spng_error(rc);
  }
  std::size_t length = 0;
  int rc = 0;
  // Ownership of the malloc'ed buffer passes to this function. Freeing the context no longer
  // releases it, so `owned` does, also when the copy into Bytes runs out of memory.
  void* data = spng_get_png_buffer(ctx.get(), &length, &rc);
  if (!data) return spng_error(rc);
  std::unique_ptr<void, decltype(&free)> owned(data, &free);
  try {
    const auto* p = static_cast<const std::uint8_t*>(data);
    return Bytes(p, p + length);
  } catch (const std::bad_alloc&) {
    return detail::out_of_memory();
  }
}

}  // namespace zendrel_core::raster
