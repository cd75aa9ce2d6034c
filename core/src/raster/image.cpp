/*
 * Holds the codec-independent part of the raster layer: allocating pixel buffers under a byte
 * limit, picking a decoder from a file's first bytes, and converting between pixel kinds. decode
 * sniffs the codec and hands over to decode_as, which calls the matching decoder and turns a
 * failed allocation into an error; decode_unless_cancelled wraps both for callers that may give
 * up. make_image builds on reserved_image, and that on checked_size, so the limit is tested before
 * memory is taken. convert sends pixels through load and store as normalised floats, unless the
 * samples can be copied as they are.
 */
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "raster/internal.h"
#include "raster/raster.h"
#include "thread_pool/abandonable.h"

namespace zendrel_core::raster {

const char* kind_name(PixelKind kind) noexcept {
  switch (kind) {
    case PixelKind::L8: return "L8";
    case PixelKind::LA8: return "LA8";
    case PixelKind::RGB8: return "RGB8";
    case PixelKind::RGBA8: return "RGBA8";
    case PixelKind::L16: return "L16";
    case PixelKind::LA16: return "LA16";
    case PixelKind::RGB16: return "RGB16";
    case PixelKind::RGBA16: return "RGBA16";
    case PixelKind::RGB32F: return "RGB32F";
    case PixelKind::RGBA32F: return "RGBA32F";
  }
  return "?";
}

namespace detail {

result<std::uint64_t> checked_size(std::uint64_t width, std::uint64_t height, PixelKind kind, std::uint64_t limit) {
  // width and height are at most 2^32 each, so the product can overflow only through the pixel size.
  const std::uint64_t pixels = width * height;
  const std::uint64_t per_pixel = pixel_bytes(kind);
  // Dividing the limit, instead of multiplying the pixel count, keeps the comparison free of
  // overflow. With a limit of 1000 bytes and RGB8, 1000 / 3 = 333: 333 pixels pass as 999 bytes
  // and 334 are refused. A zero width or height passes with size 0.
  if ((height != 0 && pixels / height != width) || pixels > limit / per_pixel) {
    return make_error("image of " + std::to_string(width) + "x" + std::to_string(height) + " " + kind_name(kind) +
                          " pixels exceeds the decoding limit of " + std::to_string(limit) + " bytes",
                      ErrorKind::OutOfMemory);
  }
  return pixels * per_pixel;
}

// Sets the dimensions but leaves `pixels` empty, so rows must not be touched until make_image or
// detail::fill_rows has grown the buffer.
result<Image> reserved_image(std::uint32_t width, std::uint32_t height, PixelKind kind, std::uint64_t limit) {
  auto size = checked_size(width, height, kind, limit);
  if (!size) return std::move(size).error();
  Image image;
  image.width = width;
  image.height = height;
  image.kind = kind;
  try {
    image.pixels.reserve(static_cast<std::size_t>(*size));
  } catch (const std::bad_alloc&) {
    return out_of_memory();
  }
  return image;
}

}  // namespace detail

result<Image> make_image(std::uint32_t width, std::uint32_t height, PixelKind kind, std::uint64_t limit) {
  auto image = detail::reserved_image(width, height, kind, limit);
  // Growing the buffer zero-fills it; decode_gif counts on that for the parts of its canvas it
  // never paints.
  if (image) image->pixels.resize(image->row_bytes() * height);  // within the reserved capacity
  return image;
}

// The length is checked before the bytes, so empty or short input matches nothing. No signature is
// a prefix of another, so the order of the tests does not affect the answer.
std::optional<Codec> sniff(ByteView b) noexcept {
  auto starts = [&](std::initializer_list<std::uint8_t> magic) {
    return b.size() >= magic.size() && std::equal(magic.begin(), magic.end(), b.begin());
  };
  if (starts({0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A})) return Codec::Png;
  if (starts({0xFF, 0xD8, 0xFF})) return Codec::Jpeg;
  if (starts({'G', 'I', 'F', '8', '7', 'a'}) || starts({'G', 'I', 'F', '8', '9', 'a'})) return Codec::Gif;
  // 42 marks classic TIFF and 43 BigTIFF, each in little-endian (II) and big-endian (MM) form.
  if (starts({'I', 'I', 42, 0}) || starts({'M', 'M', 0, 42}) || starts({'I', 'I', 43, 0}) || starts({'M', 'M', 0, 43}))
    return Codec::Tiff;
  if (starts({'B', 'M'})) return Codec::Bmp;
  // Type 1 is an icon and type 2 a cursor; both go to the ICO decoder.
  if (starts({0, 0, 1, 0}) || starts({0, 0, 2, 0})) return Codec::Ico;
  return std::nullopt;
}

std::optional<Codec> codec_for(Format format) noexcept {
  switch (format) {
    case Format::Png: return Codec::Png;
    case Format::Jpeg: return Codec::Jpeg;
    case Format::Gif: return Codec::Gif;
    case Format::Tiff: return Codec::Tiff;
    case Format::Bmp: return Codec::Bmp;
    case Format::Ico: return Codec::Ico;
    default: return std::nullopt;
  }
}

result<Image> decode_as(ByteView bytes, Codec codec, std::uint64_t limit) {
  // Decoders allocate through C libraries and std containers; a failed allocation must stay a file error.
  try {
    switch (codec) {
      case Codec::Png: return detail::decode_png(bytes, limit);
      case Codec::Jpeg: return detail::decode_jpeg(bytes, limit);
      case Codec::Gif: return detail::decode_gif(bytes, limit);
      case Codec::Tiff: return detail::decode_tiff(bytes, limit);
      case Codec::Bmp: return detail::decode_bmp(bytes, limit);
      case Codec::Ico: return detail::decode_ico(bytes, limit);
    }
  } catch (const std::bad_alloc&) {
    return detail::out_of_memory();
  }
  // Reached only when `codec` holds a value outside the cases above.
  return make_error("unknown codec");
}

result<Image> decode(ByteView bytes, std::uint64_t limit) {
  const auto codec = sniff(bytes);
  if (!codec) return make_error("the format could not be determined", ErrorKind::Unsupported);
  return decode_as(bytes, *codec, limit);
}

// Decodes with the given codec, or sniffs when there is none, under the default size limit. An
// empty answer from read_abandonable is reported as a cancellation; otherwise the decoder's own
// result, image or error, is passed on.
result<Image> decode_unless_cancelled(ByteView bytes, std::optional<Codec> codec, const CancelFlag& cancel) {
  // Below this a decode is over in a few milliseconds, and a thread and a copy would cost more than they save.
  constexpr std::size_t decodes_long = 256u << 10;
  // decode_as already handles its own allocation failures; this catches those raised around it,
  // such as while setting up the thread or the copy.
  try {
    auto decoded = thread_pool::read_abandonable<result<Image>>(bytes, decodes_long, cancel, [codec](ByteView input) {
      return codec ? decode_as(input, *codec) : decode(input);
    });
    if (!decoded) return cancelled_error();
    return std::move(*decoded);
  } catch (const std::bad_alloc&) {
    return detail::out_of_memory();
  }
}

// ---- conversion ---------------------------------------------------------------------------------------------

namespace {

// One pixel as normalised RGBA floats.
struct Rgba {
  float r, g, b, a;
};

// Reads one pixel of any kind as straight RGBA in 0..1. Gray is repeated in all three colours and
// a missing alpha becomes 1. Wider samples go through memcpy because `p` is only a byte pointer.
Rgba load(const Image& image, const std::uint8_t* p) noexcept {
  const PixelKind kind = image.kind;
  const unsigned ch = channels(kind);
  float v[4] = {0, 0, 0, 1};
  for (unsigned c = 0; c < ch; ++c) {
    switch (sample_bytes(kind)) {
      case 1: v[c] = static_cast<float>(p[c]) / 255.0f; break;
      case 2: {
        std::uint16_t s;
        std::memcpy(&s, p + 2 * c, 2);
        v[c] = static_cast<float>(s) / 65535.0f;
        break;
      }
      default: {
        float f;
        std::memcpy(&f, p + 4 * c, 4);
        // NaN is caught first because clamp would let it through, and store could not round it to
        // an integer. Values above 1 are cut to 1.
        v[c] = std::isnan(f) ? 0.0f : std::clamp(f, 0.0f, 1.0f);
        break;
      }
    }
  }
  Rgba out{};
  if (is_gray(kind)) {
    out = {v[0], v[0], v[0], ch == 2 ? v[1] : 1.0f};
  } else {
    out = {v[0], v[1], v[2], ch == 4 ? v[3] : 1.0f};
  }
  // Divides the alpha back out: an 8-bit colour of 64 under alpha 128 becomes 0.5. The min catches
  // colours stored larger than their alpha, and at alpha 0 no colour can be recovered, so black is
  // used.
  if (image.premultiplied && has_alpha(kind)) {
    if (out.a > 0) {
      out.r = std::min(1.0f, out.r / out.a);
      out.g = std::min(1.0f, out.g / out.a);
      out.b = std::min(1.0f, out.b / out.a);
    } else {
      out.r = out.g = out.b = 0;
    }
  }
  return out;
}

// Writes one pixel, the reverse of load, and expects values in 0..1, since rounding does not
// clamp. Kinds without alpha simply drop px.a; nothing is blended over a background.
void store(PixelKind kind, const Rgba& px, std::uint8_t* p) noexcept {
  const unsigned ch = channels(kind);
  float v[4];
  if (is_gray(kind)) {
    // Neutral pixels skip the weighted sum, whose float rounding could shift a gray value that
    // should come through unchanged.
    const bool colour = px.r != px.g || px.g != px.b;
    v[0] = colour ? 0.299f * px.r + 0.587f * px.g + 0.114f * px.b : px.r;
    v[1] = px.a;
  } else {
    v[0] = px.r;
    v[1] = px.g;
    v[2] = px.b;
    v[3] = px.a;
  }
  for (unsigned c = 0; c < ch; ++c) {
    switch (sample_bytes(kind)) {
      // Rounds to nearest, with halves going up: 0.5 * 255 = 127.5 is stored as 128.
      case 1: p[c] = static_cast<std::uint8_t>(std::lround(v[c] * 255.0f)); break;
      case 2: {
        const auto s = static_cast<std::uint16_t>(std::lround(v[c] * 65535.0f));
        std::memcpy(p + 2 * c, &s, 2);
        break;
      }
      default: std::memcpy(p + 4 * c, &v[c], 4); break;
    }
  }
}

}  // namespace

result<Image> convert(const Image& image, PixelKind kind, const CancelFlag& cancel) {
  // A premultiplied image does not take this shortcut even when the kind stays the same.
  // encode_png relies on that to get straight alpha from a same-kind conversion.
  if (image.kind == kind && !(image.premultiplied && has_alpha(kind))) {
    try {
      return Image(image);
    } catch (const std::bad_alloc&) {
      return detail::out_of_memory();
    }
  }
  auto made = detail::reserved_image(image.width, image.height, kind, decoded_limit_bytes);
  if (!made) return made;
  const std::size_t in_px = pixel_bytes(image.kind);
  const std::size_t out_px = pixel_bytes(kind);
  // Direct copying needs 8-bit samples on both sides, no alpha to divide out and no luma to
  // compute. RGB8 to L8 or premultiplied RGBA8 to RGB8 therefore goes through load and store.
  const bool straight = !(image.premultiplied && has_alpha(image.kind));
  const bool copies =
      straight && sample_bytes(image.kind) == 1 && sample_bytes(kind) == 1 && !(is_gray(kind) && !is_gray(image.kind));
  const bool gray_in = is_gray(image.kind), alpha_in = has_alpha(image.kind), alpha_out = has_alpha(kind);
  const unsigned colour_out = is_gray(kind) ? 1 : 3;
  // Rows are produced from the top because the buffer grows along with them. When the flag is
  // raised, the partly filled image is discarded and only the error is returned.
  status filled = detail::fill_rows(*made, cancel, [&](std::uint32_t y, std::uint8_t* dst) {
    const std::uint8_t* src = image.row(y);
    for (std::uint32_t x = 0; x < image.width; ++x, src += in_px, dst += out_px) {
      if (copies) {
        // 8-bit to 8-bit without luma: samples are only copied, replicated or given opaque alpha.
        for (unsigned c = 0; c < colour_out; ++c) dst[c] = src[gray_in ? 0 : c];
        // Alpha is the last byte of an input pixel. LA8 (100, 50) becomes RGBA8 (100, 100, 100,
        // 50), while L8 (100) gets alpha 255.
        if (alpha_out) dst[colour_out] = alpha_in ? src[in_px - 1] : 255;
      } else {
        store(kind, load(image, src), dst);
      }
    }
  });
  if (!filled) return filled.error();
  return made;
}

}  // namespace zendrel_core::raster
