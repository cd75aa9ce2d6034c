#pragma once
// The raster layer: typed pixel buffers, decoders and encoders for the still-image formats the engine reads
// itself, orientation transforms, pixel-kind conversion and Lanczos3 resampling.
//
// Every function is stateless and safe to call from several threads at once. Nothing throws: failures,
// allocation failures included, come back as an Error whose text names what went wrong (callers put their
// own step in front, e.g. "could not decode TIFF: {}").
//
// The steps that take long on a photograph take the batch's cancel flag: the encoders and the resampler look at
// it every few rows or strips, a large decode runs where a cancel need not wait for it (decode_unless_cancelled);
// a raised flag ends them with cancelled_error(). A flag never raised changes nothing in the bytes.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "config/config.h"
#include "util/bytes.h"
#include "util/cancel_flag.h"
#include "util/result.h"

namespace zendrel_core::raster {

using ByteView = std::span<const std::uint8_t>;

// Decoders refuse an image whose pixel buffer (width x height x bytes per pixel) would exceed the decoded limit
// (decoded_limit_bytes), before allocating it. The resampler and the converters apply it to the images they
// create too.

// Samples are interleaved in the order the name gives; 16-bit and float samples are stored in host byte order.
// 8- and 16-bit samples are unsigned and use their whole range; float samples are nominally 0..1.
enum class PixelKind { L8, LA8, RGB8, RGBA8, L16, LA16, RGB16, RGBA16, RGB32F, RGBA32F };

[[nodiscard]] constexpr unsigned channels(PixelKind kind) noexcept {
  switch (kind) {
    case PixelKind::L8:
    case PixelKind::L16: return 1;
    case PixelKind::LA8:
    case PixelKind::LA16: return 2;
    case PixelKind::RGB8:
    case PixelKind::RGB16:
    case PixelKind::RGB32F: return 3;
    case PixelKind::RGBA8:
    case PixelKind::RGBA16:
    case PixelKind::RGBA32F: return 4;
  }
  return 0;
}

// Bytes of one sample: 1, 2 or 4.
[[nodiscard]] constexpr unsigned sample_bytes(PixelKind kind) noexcept {
  switch (kind) {
    case PixelKind::L8:
    case PixelKind::LA8:
    case PixelKind::RGB8:
    case PixelKind::RGBA8: return 1;
    case PixelKind::L16:
    case PixelKind::LA16:
    case PixelKind::RGB16:
    case PixelKind::RGBA16: return 2;
    case PixelKind::RGB32F:
    case PixelKind::RGBA32F: return 4;
  }
  return 0;
}

[[nodiscard]] constexpr unsigned pixel_bytes(PixelKind kind) noexcept { return channels(kind) * sample_bytes(kind); }
[[nodiscard]] constexpr bool has_alpha(PixelKind kind) noexcept { return channels(kind) % 2 == 0; }
[[nodiscard]] constexpr bool is_float(PixelKind kind) noexcept { return sample_bytes(kind) == 4; }
[[nodiscard]] constexpr bool is_gray(PixelKind kind) noexcept { return channels(kind) <= 2; }

// "L8", "RGBA16", ...: for messages.
[[nodiscard]] const char* kind_name(PixelKind kind) noexcept;

// An image in memory: rows top-down, no padding between rows or pixels.
struct Image {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  PixelKind kind = PixelKind::RGBA8;
  // True when colour samples are already multiplied by alpha (a TIFF with associated alpha). Encoders that
  // can say so (TIFF) keep it; convert() to another kind undoes it.
  bool premultiplied = false;
  Bytes pixels;

  [[nodiscard]] std::size_t row_bytes() const noexcept { return static_cast<std::size_t>(width) * pixel_bytes(kind); }
  [[nodiscard]] std::uint8_t* row(std::uint32_t y) noexcept { return pixels.data() + row_bytes() * y; }
  [[nodiscard]] const std::uint8_t* row(std::uint32_t y) const noexcept { return pixels.data() + row_bytes() * y; }
  bool operator==(const Image&) const = default;
};

// A zero-filled image, or an error when it would exceed `limit` bytes or memory runs out.
[[nodiscard]] result<Image> make_image(std::uint32_t width, std::uint32_t height, PixelKind kind,
                                       std::uint64_t limit = decoded_limit_bytes);

// ---- decoding ---------------------------------------------------------------------------------------------

// The formats this layer decodes by itself; anything else is refused.
enum class Codec { Png, Jpeg, Gif, Tiff, Bmp, Ico };

// Recognises the codec from the first bytes; nullopt when none matches.
[[nodiscard]] std::optional<Codec> sniff(ByteView bytes) noexcept;

// Decodes the format found by sniff(). No EXIF or TIFF orientation is applied, no gamma or colour profile;
// a PNG gives its still image, a GIF its first frame, an ICO its largest entry. Pixel kinds produced:
//   PNG  gray/gray+alpha/RGB/RGBA at 8 or 16 bits (bit depths below 8 are widened to 8; a palette becomes
//        RGB8, or RGBA8 with transparency; a tRNS colour key adds alpha)
//   JPEG L8 or RGB8 (CMYK is converted to RGB8)
//   GIF  RGB8, or RGBA8 when the first frame has a transparent index or does not cover the logical screen
//   TIFF what the file stores for 1-16-bit gray/RGB (+alpha), palette (as RGB8 or RGB16), 32-bit float RGB(A);
//        other layouts (YCbCr, CMYK, Lab, ...) through libtiff's RGBA reader as RGB8/RGBA8
//   BMP  RGB8, or RGBA8 when the file has an alpha mask; ICO entries as BMP or PNG, always RGBA8 for BMP data
[[nodiscard]] result<Image> decode(ByteView bytes, std::uint64_t limit = decoded_limit_bytes);
// Decodes as the given codec without looking at the content first.
[[nodiscard]] result<Image> decode_as(ByteView bytes, Codec codec, std::uint64_t limit = decoded_limit_bytes);
// decode() (decode_as() when a codec is given) that a cancel does not wait for: a large file is decoded from a copy
// on a thread of its own (thread_pool/abandonable.h), abandoned at a raised flag, which gives cancelled_error().
[[nodiscard]] result<Image> decode_unless_cancelled(ByteView bytes, std::optional<Codec> codec,
                                                    const CancelFlag& cancel);
// The codec for one of the engine's formats: Png, Jpeg, Gif, Tiff, Bmp, Ico; nullopt for the rest.
[[nodiscard]] std::optional<Codec> codec_for(Format format) noexcept;

// ---- TIFF specifics -----------------------------------------------------------------------------------------

// Tags that say how to show or print the pixels; a TIFF rewrite carries them over.
struct TiffTags {
  std::optional<std::uint16_t> orientation;      // 274
  std::optional<Bytes> icc_profile;              // 34675
  std::optional<float> x_resolution;             // 282
  std::optional<float> y_resolution;             // 283
  std::optional<std::uint16_t> resolution_unit;  // 296
  // 338, the first extra sample's meaning. Only "unspecified" (0) is carried over by the encoder: alpha's
  // association follows Image::premultiplied.
  std::optional<std::uint16_t> extra_sample;
};

// Reads the tags above from the first directory; nullopt when libtiff cannot open the bytes.
[[nodiscard]] std::optional<TiffTags> read_tiff_tags(ByteView bytes);
// True when libtiff opens the bytes and the first directory links to another one.
[[nodiscard]] bool tiff_has_second_directory(ByteView bytes);
// True when decode() gives the first directory's samples without loss: no narrower samples, no other
// colour model, no dropped extra sample, alpha as associated or not as the file has it. False when libtiff
// cannot open the bytes.
[[nodiscard]] bool tiff_decode_is_lossless(ByteView bytes);

enum class TiffCompression { None, Deflate };

struct TiffEncodeOptions {
  TiffCompression compression = TiffCompression::None;
  int deflate_level = 9;   // 1..9 (libtiff's ZIP quality)
  bool predictor = false;  // horizontal differencing (2) for integer samples, floating point (3) for float
  TiffTags tags;           // written when present; resolution defaults to 72 dpi when absent
};

// A little-endian classic TIFF with one directory. Every pixel kind is written (gray+alpha and RGBA with an
// extra sample that is associated alpha when the image is premultiplied, unassociated otherwise, or of
// unspecified meaning when the tags say so and the image is not premultiplied).
// `cancel` is looked at before every strip.
[[nodiscard]] result<Bytes> encode_tiff(const Image& image, const TiffEncodeOptions& options, const CancelFlag& cancel);

// ---- other encoders ---------------------------------------------------------------------------------------

// A non-interlaced PNG in the image's own layout (L, LA, RGB, RGBA at 8 or 16 bits); float kinds are refused.
[[nodiscard]] result<Bytes> encode_png(const Image& image, const CancelFlag& cancel);

struct JpegEncodeOptions {
  int quality = 95;  // 1..100; anything else is refused
  enum class Subsampling { S444, S422, S420 } subsampling = Subsampling::S444;
};
// Baseline JPEG with standard Huffman tables and a JFIF segment (1:1, no density unit), no EXIF or ICC.
// L8 is written as grayscale, RGB8 as colour; other kinds are refused (convert() them first). Sides above
// 65,535 are refused. `cancel` is looked at every few rows.
[[nodiscard]] result<Bytes> encode_jpeg(const Image& image, const JpegEncodeOptions& options, const CancelFlag& cancel);

// BMP: L8 as 8-bit with a gray palette, RGB8 as 24-bit (40-byte header), RGBA8 and LA8 as 32-bit with a
// 108-byte version-4 header carrying the alpha mask. Other kinds are refused.
[[nodiscard]] result<Bytes> encode_bmp(const Image& image, const CancelFlag& cancel);

// An icon with one entry whose image data is a PNG of the image in its own kind; sides must be 1..256. `cancel`
// goes to the PNG encoder.
[[nodiscard]] result<Bytes> encode_ico(const Image& image, const CancelFlag& cancel);

// ---- pixel operations -------------------------------------------------------------------------------------

// Converts to another kind: gray is copied to R, G and B; colour becomes gray by Rec. 601 luma; 8 <-> 16 bits
// scale by 257; float is clamped to 0..1; added alpha is opaque; removed alpha is dropped (not flattened).
// A premultiplied image comes back with straight alpha (even for its own kind); otherwise converting to the
// same kind copies. A result beyond decoded_limit_bytes is refused. `cancel` is looked at every few rows.
[[nodiscard]] result<Image> convert(const Image& image, PixelKind kind, const CancelFlag& cancel);

// RGB bytes of straight RGBA8 composited over opaque white; trailing bytes short of a pixel are ignored. The one
// rule for dropping alpha where a format has none (JPEG conversions, the platform codec's JPEG and HEIC outputs).
[[nodiscard]] Bytes flatten_on_white(std::span<const std::uint8_t> rgba);
// The same for a batch's work: `cancel` is looked at every quarter of a million pixels (cancelled_error() then), and
// memory for the result that cannot be had is an error rather than an exception.
[[nodiscard]] result<Bytes> flatten_on_white(std::span<const std::uint8_t> rgba, const CancelFlag& cancel);

// Orientation transforms; all keep the kind and work for every kind.
[[nodiscard]] result<Image> flip_horizontal(const Image& image);
[[nodiscard]] result<Image> flip_vertical(const Image& image);
[[nodiscard]] result<Image> rotate90(const Image& image);  // clockwise
[[nodiscard]] result<Image> rotate180(const Image& image);
[[nodiscard]] result<Image> rotate270(const Image& image);   // clockwise (90 counter-clockwise)
[[nodiscard]] result<Image> transpose(const Image& image);   // mirror over the top-left/bottom-right diagonal
[[nodiscard]] result<Image> transverse(const Image& image);  // mirror over the top-right/bottom-left diagonal
// The transform that shows an image stored with EXIF/TIFF orientation 1..8 upright; 1 and values outside
// 2..8 copy the image unchanged. `cancel` is looked at every few rows.
[[nodiscard]] result<Image> orient(const Image& image, std::uint16_t orientation, const CancelFlag& cancel);

// Resamples to exactly width x height with a Lanczos3 filter (radius 3); when shrinking by a factor r the
// filter is stretched by 1/r so every source pixel contributes. Colour is weighted by alpha so transparent
// pixels do not bleed. The kind stays the same; the same size copies the pixels unchanged. The result and the
// intermediate buffer are both held to `limit`.
[[nodiscard]] result<Image> resize(const Image& image, std::uint32_t width, std::uint32_t height, std::uint64_t limit,
                                   const CancelFlag& cancel);

}  // namespace zendrel_core::raster
