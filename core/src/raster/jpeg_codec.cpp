/*
 * Reads and writes JPEG through TurboJPEG. decode_jpeg parses the header, allocates an image of
 * that size under the limit, and decompresses gray and colour files straight into it; CMYK files
 * pass through a separate ink buffer that is then folded into RGB. encode_jpeg validates quality,
 * pixel kind and dimensions, translates the subsampling option, and leaves compression and
 * cancellation to libjpeg::compress.
 */
#include <turbojpeg.h>

#include <memory>
#include <string>

#include "libjpeg/libjpeg.h"
#include "libjpeg/pixels.h"
#include "raster/internal.h"
#include "raster/raster.h"

namespace zendrel_core::raster {
namespace {

// A fresh handle for every operation: a TurboJPEG handle carries state from one call into the next.
using TjHandle = libjpeg::Handle;

// The message belongs to the handle, so it is copied into the Error while the handle is still
// open.
Error tj_error(tjhandle handle) { return detail::invalid(tjGetErrorStr2(handle)); }

}  // namespace

namespace detail {

result<Image> decode_jpeg(ByteView bytes, std::uint64_t limit) {
  // TurboJPEG takes the length as unsigned long, which is 32 bits on Windows; the casts below
  // would cut a larger size short.
  if (bytes.size() > static_cast<unsigned long>(-1)) return invalid("JPEG too large");
  TjHandle handle(tjInitDecompress());
  // There is no handle to ask here, and null asks TurboJPEG for its global error text.
  if (!handle) return make_error(tjGetErrorStr2(nullptr));
  int width = 0, height = 0, subsamp = 0, colorspace = 0;
  if (tjDecompressHeader3(handle.get(), bytes.data(), static_cast<unsigned long>(bytes.size()), &width, &height,
                          &subsamp, &colorspace) != 0)
    return tj_error(handle.get());
  if (width <= 0 || height <= 0) return invalid("JPEG has no pixels");
  const bool gray = colorspace == TJCS_GRAY;
  const bool cmyk = colorspace == TJCS_CMYK || colorspace == TJCS_YCCK;
  const PixelKind kind = gray ? PixelKind::L8 : PixelKind::RGB8;
  auto image = make_image(static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height), kind, limit);
  if (!image) return image;
  // Progressive files with absurd scan counts take minutes to decode; refuse them.
  const int flags = TJFLAG_LIMITSCANS;
  if (cmyk) {
    Bytes ink;
    // Ink takes 4 bytes a pixel against the image's 3, so it needs its own check: 100x100 passes
    // make_image with 30,000 bytes, but under a limit of 35,000 the 40,000 bytes of ink are
    // refused here.
    if (auto size = checked_size(image->width, image->height, PixelKind::RGBA8, limit); !size)
      return std::move(size).error();
    ink.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    if (tjDecompress2(handle.get(), bytes.data(), static_cast<unsigned long>(bytes.size()), ink.data(), width, 0,
                      height, TJPF_CMYK, flags) != 0 &&
        tjGetErrorCode(handle.get()) != TJERR_WARNING)
      return tj_error(handle.get());
    // Adobe writes CMYK inverted (255 = no ink), which is what these files nearly always are.
    std::uint8_t* out = image->pixels.data();
    // Multiplies each inverted ink by the inverted black and scales back to 0..255, with 127 added
    // to round to nearest. For 200 and k = 128 this is (25,600 + 127) / 255 = 100. k = 0, full
    // black, gives 0 whatever the ink.
    for (std::size_t i = 0, n = ink.size() / 4; i < n; ++i) {
      const unsigned k = ink[4 * i + 3];
      for (int c = 0; c < 3; ++c) out[3 * i + c] = static_cast<std::uint8_t>((ink[4 * i + c] * k + 127) / 255);
    }
    return image;
  }
  // A pitch of 0 means tightly packed rows, as the pixel buffer has them. A warning means the
  // decoder carried on past damaged data, so the image is kept; other failures reject the file.
  if (tjDecompress2(handle.get(), bytes.data(), static_cast<unsigned long>(bytes.size()), image->pixels.data(), width,
                    0, height, gray ? TJPF_GRAY : TJPF_RGB, flags) != 0 &&
      tjGetErrorCode(handle.get()) != TJERR_WARNING)
    return tj_error(handle.get());
  return image;
}

}  // namespace detail

// Takes L8 and RGB8 only. Alpha and deeper samples are refused, not flattened, so the caller has
// to convert first.
result<Bytes> encode_jpeg(const Image& image, const JpegEncodeOptions& options, const CancelFlag& cancel) {
  if (options.quality < 1 || options.quality > 100)
    return make_error("JPEG quality must be 1..100, not " + std::to_string(options.quality), ErrorKind::InvalidInput);
  if (image.kind != PixelKind::L8 && image.kind != PixelKind::RGB8) return detail::unsupported_kind("JPEG", image.kind);
  // JPEG stores width and height in 16-bit fields.
  if (image.width == 0 || image.height == 0 || image.width > 65535 || image.height > 65535)
    return make_error(
        "JPEG cannot store an image of " + std::to_string(image.width) + "x" + std::to_string(image.height),
        ErrorKind::InvalidInput);
  const bool gray = image.kind == PixelKind::L8;
  // 4:4:4 stays in force when the option names neither S422 nor S420. Gray ignores the option
  // because it has no chroma to subsample.
  int subsamp = TJSAMP_444;
  if (gray) {
    subsamp = TJSAMP_GRAY;
  } else if (options.subsampling == JpegEncodeOptions::Subsampling::S422) {
    subsamp = TJSAMP_422;
  } else if (options.subsampling == JpegEncodeOptions::Subsampling::S420) {
    subsamp = TJSAMP_420;
  }
  // The accurate DCT, which TurboJPEG 2.1 would trade for the fast one below quality 96.
  try {
    auto encoded = libjpeg::compress(image.pixels, image.width, image.height, options.quality, subsamp, cancel);
    // Cancellation and lack of memory keep their kind so the caller can tell them apart; other
    // failures are passed on as invalid data with the same text.
    if (!encoded && encoded.error().kind != ErrorKind::Interrupted && encoded.error().kind != ErrorKind::OutOfMemory) {
      return detail::invalid(encoded.error().text());
    }
    return encoded;
  } catch (const std::bad_alloc&) {
    return detail::out_of_memory();
  }
}

}  // namespace zendrel_core::raster
