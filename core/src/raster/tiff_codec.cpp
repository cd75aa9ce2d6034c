// TIFF through libtiff, entirely in memory. Layouts whose samples we can take over unchanged (gray, RGB and
// palette at 1-16 bits, float RGB, with or without alpha, in strips or tiles) are read sample by sample so
// that 16-bit data and associated alpha survive; everything else goes through libtiff's RGBA reader.

#include <tiffio.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "raster/internal.h"
#include "raster/raster.h"

namespace zendrel_core::raster {
namespace {

// The bytes libtiff reads from or writes to, and the first error it reported.
struct TiffStream {
  TiffStream() = default;
  TiffStream(const std::uint8_t* d, std::size_t n) : data(d), size(n) {}
  const std::uint8_t* data = nullptr;
  std::size_t size = 0;
  Bytes* out = nullptr;  // set when writing
  std::uint64_t pos = 0;
  std::string error;
};

tmsize_t stream_read(thandle_t handle, void* buffer, tmsize_t length) {
  auto* s = static_cast<TiffStream*>(handle);
  const std::size_t size = s->out ? s->out->size() : s->size;
  const std::uint8_t* data = s->out ? s->out->data() : s->data;
  if (length <= 0 || s->pos >= size) return 0;
  const std::size_t n = std::min<std::uint64_t>(static_cast<std::uint64_t>(length), size - s->pos);
  std::memcpy(buffer, data + s->pos, n);
  s->pos += n;
  return static_cast<tmsize_t>(n);
}

tmsize_t stream_write(thandle_t handle, void* buffer, tmsize_t length) {
  auto* s = static_cast<TiffStream*>(handle);
  if (!s->out || length < 0) return -1;
  const auto n = static_cast<std::size_t>(length);
  try {
    if (s->pos + n > s->out->size()) s->out->resize(static_cast<std::size_t>(s->pos + n));
  } catch (const std::bad_alloc&) {
    return -1;
  }
  std::memcpy(s->out->data() + s->pos, buffer, n);
  s->pos += n;
  return length;
}

toff_t stream_seek(thandle_t handle, toff_t offset, int whence) {
  auto* s = static_cast<TiffStream*>(handle);
  const std::uint64_t size = s->out ? s->out->size() : s->size;
  std::uint64_t base = 0;
  if (whence == SEEK_CUR) base = s->pos;
  if (whence == SEEK_END) base = size;
  const std::uint64_t target = base + offset;
  // A reader never needs to go past the end; a writer may leave a gap that a later write fills.
  if (!s->out && target > size) return static_cast<toff_t>(-1);
  s->pos = target;
  return s->pos;
}

int stream_close(thandle_t) { return 0; }

toff_t stream_size(thandle_t handle) {
  auto* s = static_cast<TiffStream*>(handle);
  return s->out ? s->out->size() : s->size;
}

int stream_map(thandle_t handle, void** base, toff_t* size) {
  auto* s = static_cast<TiffStream*>(handle);
  if (s->out) return 0;
  *base = const_cast<std::uint8_t*>(s->data);
  *size = s->size;
  return 1;
}

void stream_unmap(thandle_t, void*, toff_t) {}

int on_error(TIFF*, void* user, const char* module, const char* format, va_list args) {
  auto* s = static_cast<TiffStream*>(user);
  if (s->error.empty()) {
    char text[512];
    std::vsnprintf(text, sizeof text, format, args);
    s->error = (module && *module) ? std::string(module) + ": " + text : std::string(text);
  }
  return 1;
}

int on_warning(TIFF*, void*, const char*, const char*, va_list) { return 1; }

struct TiffClose {
  void operator()(TIFF* tif) const noexcept { TIFFClose(tif); }
};
using TiffPtr = std::unique_ptr<TIFF, TiffClose>;

TiffPtr open_stream(TiffStream& stream, const char* mode) {
  std::unique_ptr<TIFFOpenOptions, decltype(&TIFFOpenOptionsFree)> options(TIFFOpenOptionsAlloc(),
                                                                           &TIFFOpenOptionsFree);
  if (!options) return nullptr;
  // Bounds what libtiff allocates for one strip, tile or tag array of a hostile file.
  TIFFOpenOptionsSetMaxSingleMemAlloc(options.get(), static_cast<tmsize_t>(decoded_limit_bytes));
  TIFFOpenOptionsSetErrorHandlerExtR(options.get(), on_error, &stream);
  TIFFOpenOptionsSetWarningHandlerExtR(options.get(), on_warning, &stream);
  return TiffPtr(TIFFClientOpenExt("memory", mode, &stream, stream_read, stream_write, stream_seek, stream_close,
                                   stream_size, stream_map, stream_unmap, options.get()));
}

Error tiff_error(const TiffStream& stream, const char* fallback) {
  return detail::invalid(stream.error.empty() ? fallback : stream.error);
}

template <typename T>
bool field(TIFF* tif, ttag_t tag, T& value) {
  return TIFFGetField(tif, tag, &value) == 1;
}

// Unpacks sample s (0-based across the row) of a packed row with `bits` bits a sample.
inline std::uint32_t packed_sample(const std::uint8_t* row, std::size_t s, unsigned bits) noexcept {
  switch (bits) {
    case 8: return row[s];
    case 16: {
      std::uint16_t v;
      std::memcpy(&v, row + 2 * s, 2);
      return v;
    }
    default: {
      const std::size_t bit = s * bits;
      return (row[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
    }
  }
}

// Hands every strip or tile to `take(data, y, x, columns, rows, row_bytes, plane)`: `rows` rows of `columns`
// pixels starting at (x, y), each row `row_bytes` apart, holding the samples of `plane` (all samples when the
// file is contiguous). Only one strip or tile is held at a time.
template <typename Take>
status read_chunks(TIFF* tif, TiffStream& stream, std::uint32_t width, std::uint32_t height, unsigned planes,
                   std::uint64_t row_size, std::uint64_t limit, std::uint8_t* direct, Take take) {
  if (TIFFIsTiled(tif)) {
    std::uint32_t tw = 0, th = 0;
    if (!field(tif, TIFFTAG_TILEWIDTH, tw) || !field(tif, TIFFTAG_TILELENGTH, th) || tw == 0 || th == 0)
      return detail::invalid("TIFF tile size is missing");
    const std::uint64_t tile_row = TIFFTileRowSize64(tif);
    const std::uint64_t tile_size = TIFFTileSize64(tif);
    if (tile_size == 0 || tile_size > limit || tile_row * th > tile_size)
      return tiff_error(stream, "TIFF tile size is invalid");
    Bytes tile(static_cast<std::size_t>(tile_size));
    for (unsigned plane = 0; plane < planes; ++plane)
      for (std::uint32_t y = 0; y < height; y += th)
        for (std::uint32_t x = 0; x < width; x += tw) {
          const ttile_t index = TIFFComputeTile(tif, x, y, 0, static_cast<tsample_t>(plane));
          if (TIFFReadEncodedTile(tif, index, tile.data(), static_cast<tmsize_t>(tile_size)) < 0)
            return tiff_error(stream, "could not read a TIFF tile");
          take(tile.data(), y, x, std::min(tw, width - x), std::min(th, height - y), tile_row, plane);
        }
    return {};
  }
  std::uint32_t rows_per_strip = height;
  field(tif, TIFFTAG_ROWSPERSTRIP, rows_per_strip);
  rows_per_strip = std::clamp<std::uint32_t>(rows_per_strip, 1, height);
  const std::uint32_t strips_per_plane = (height + rows_per_strip - 1) / rows_per_strip;
  const std::uint64_t strip_size = row_size * rows_per_strip;
  if (direct) {
    // The stored rows already have the output's layout: no copy in between.
    for (std::uint32_t s = 0; s < strips_per_plane; ++s) {
      const std::uint32_t first = s * rows_per_strip;
      const std::uint32_t rows = std::min(rows_per_strip, height - first);
      if (TIFFReadEncodedStrip(tif, s, direct + first * row_size, static_cast<tmsize_t>(rows * row_size)) < 0)
        return tiff_error(stream, "could not read a TIFF strip");
    }
    return {};
  }
  if (strip_size > limit) return make_error("TIFF strip exceeds the decoding limit", ErrorKind::OutOfMemory);
  Bytes strip(static_cast<std::size_t>(strip_size));
  for (unsigned plane = 0; plane < planes; ++plane)
    for (std::uint32_t s = 0; s < strips_per_plane; ++s) {
      const std::uint32_t first = s * rows_per_strip;
      const std::uint32_t rows = std::min(rows_per_strip, height - first);
      if (TIFFReadEncodedStrip(tif, plane * strips_per_plane + s, strip.data(),
                               static_cast<tmsize_t>(rows * row_size)) < 0)
        return tiff_error(stream, "could not read a TIFF strip");
      take(strip.data(), first, 0, width, rows, row_size, plane);
    }
  return {};
}

result<Image> decode_rgba(TIFF* tif, TiffStream& stream, std::uint64_t limit) {
  char message[1024] = {};
  if (!TIFFRGBAImageOK(tif, message)) return make_error(message, ErrorKind::Unsupported);
  TIFFRGBAImage rgba{};
  if (!TIFFRGBAImageBegin(&rgba, tif, 0, message)) return detail::invalid(message);
  std::unique_ptr<TIFFRGBAImage, decltype(&TIFFRGBAImageEnd)> end(&rgba, &TIFFRGBAImageEnd);
  // Keep the stored row order: the Orientation tag travels separately and is applied by the caller.
  rgba.req_orientation = rgba.orientation;
  const bool alpha = rgba.alpha != 0;
  auto image = make_image(rgba.width, rgba.height, alpha ? PixelKind::RGBA8 : PixelKind::RGB8, limit);
  if (!image) return image;
  if (auto size = detail::checked_size(rgba.width, rgba.height, PixelKind::RGBA8, limit); !size)
    return std::move(size).error();
  std::vector<std::uint32_t> packed(static_cast<std::size_t>(rgba.width) * rgba.height);
  if (!TIFFRGBAImageGet(&rgba, packed.data(), rgba.width, rgba.height))
    return tiff_error(stream, "could not read the TIFF image");
  // With the requested orientation equal to the stored one the raster keeps the stored row order. The RGBA
  // reader always gives associated alpha.
  for (std::uint32_t y = 0; y < rgba.height; ++y) {
    const std::uint32_t* src = packed.data() + static_cast<std::size_t>(y) * rgba.width;
    std::uint8_t* dst = image->row(y);
    for (std::uint32_t x = 0; x < rgba.width; ++x) {
      const std::uint32_t v = src[x];
      *dst++ = static_cast<std::uint8_t>(TIFFGetR(v));
      *dst++ = static_cast<std::uint8_t>(TIFFGetG(v));
      *dst++ = static_cast<std::uint8_t>(TIFFGetB(v));
      if (alpha) *dst++ = static_cast<std::uint8_t>(TIFFGetA(v));
    }
  }
  image->premultiplied = alpha;
  return image;
}

// How the first directory stores its samples, and whether decode_tiff takes them over one by one (`native`)
// or leaves them to libtiff's RGBA reader.
struct SampleLayout {
  std::uint16_t bits = 1, spp = 1, format = SAMPLEFORMAT_UINT, planar = PLANARCONFIG_CONTIG, photometric = 0;
  bool associated = false;
  bool gray = false, rgb = false, palette = false;
  unsigned colour = 1;
  bool integer = false, floating = false, alpha = false, native = false;
};

SampleLayout sample_layout(TIFF* t) {
  SampleLayout l;
  TIFFGetFieldDefaulted(t, TIFFTAG_BITSPERSAMPLE, &l.bits);
  TIFFGetFieldDefaulted(t, TIFFTAG_SAMPLESPERPIXEL, &l.spp);
  TIFFGetFieldDefaulted(t, TIFFTAG_SAMPLEFORMAT, &l.format);
  TIFFGetFieldDefaulted(t, TIFFTAG_PLANARCONFIG, &l.planar);
  if (!field(t, TIFFTAG_PHOTOMETRIC, l.photometric))
    l.photometric = l.spp >= 3 ? PHOTOMETRIC_RGB : PHOTOMETRIC_MINISBLACK;
  std::uint16_t extra_count = 0;
  std::uint16_t* extra_types = nullptr;
  TIFFGetFieldDefaulted(t, TIFFTAG_EXTRASAMPLES, &extra_count, &extra_types);
  l.associated = extra_count > 0 && extra_types && extra_types[0] == EXTRASAMPLE_ASSOCALPHA;

  l.gray = l.photometric == PHOTOMETRIC_MINISBLACK || l.photometric == PHOTOMETRIC_MINISWHITE;
  l.rgb = l.photometric == PHOTOMETRIC_RGB;
  l.palette = l.photometric == PHOTOMETRIC_PALETTE;
  l.colour = l.gray || l.palette ? 1 : 3;
  l.integer = l.format == SAMPLEFORMAT_UINT || l.format == SAMPLEFORMAT_VOID;
  l.floating = l.format == SAMPLEFORMAT_IEEEFP && l.bits == 32;
  const bool native_bits = l.integer && (l.bits == 1 || l.bits == 2 || l.bits == 4 || l.bits == 8 || l.bits == 16);
  l.alpha = l.spp == l.colour + 1;
  l.native =
      (l.gray || l.rgb || l.palette) && (l.spp == l.colour || l.alpha) && (native_bits || (l.floating && !l.palette));
  if (l.palette && (l.alpha || l.bits > 8)) l.native = false;
  if (TIFFIsTiled(t) && l.bits < 8) l.native = false;  // tiles would need bit shifting across tile columns
  return l;
}

}  // namespace

namespace detail {

result<Image> decode_tiff(ByteView bytes, std::uint64_t limit) {
  TiffStream stream(bytes.data(), bytes.size());
  TiffPtr tif = open_stream(stream, "rm");
  if (!tif) return tiff_error(stream, "not a TIFF file");
  TIFF* t = tif.get();

  std::uint32_t width = 0, height = 0;
  if (!field(t, TIFFTAG_IMAGEWIDTH, width) || !field(t, TIFFTAG_IMAGELENGTH, height) || width == 0 || height == 0)
    return invalid("TIFF has no pixels");
  const SampleLayout layout = sample_layout(t);
  const std::uint16_t bits = layout.bits, spp = layout.spp, planar = layout.planar, photometric = layout.photometric;
  const bool gray = layout.gray, palette = layout.palette, floating = layout.floating, alpha = layout.alpha;
  if (!layout.native) {
    if (layout.format == SAMPLEFORMAT_IEEEFP)
      return make_error("this floating-point TIFF layout is not supported", ErrorKind::Unsupported);
    return decode_rgba(t, stream, limit);
  }

  PixelKind kind;
  if (floating) {
    kind = alpha ? PixelKind::RGBA32F : PixelKind::RGB32F;  // gray float is widened to RGB
  } else if (palette) {
    kind = PixelKind::RGB8;  // may become RGB16 below
  } else if (gray) {
    kind = bits == 16 ? (alpha ? PixelKind::LA16 : PixelKind::L16) : (alpha ? PixelKind::LA8 : PixelKind::L8);
  } else {
    kind = bits == 16 ? (alpha ? PixelKind::RGBA16 : PixelKind::RGB16) : (alpha ? PixelKind::RGBA8 : PixelKind::RGB8);
  }

  std::uint16_t *red = nullptr, *green = nullptr, *blue = nullptr;
  bool eight_bit_map = false;
  if (palette) {
    if (TIFFGetField(t, TIFFTAG_COLORMAP, &red, &green, &blue) != 1 || !red || !green || !blue)
      return invalid("palette TIFF has no colour map");
    const std::size_t entries = std::size_t{1} << bits;
    bool all_small = true, all_repeated = true, all_shifted = true;
    for (std::size_t i = 0; i < entries; ++i) {
      for (const std::uint16_t v : {red[i], green[i], blue[i]}) {
        all_small = all_small && v < 256;
        all_repeated = all_repeated && (v >> 8) == (v & 0xFF);
        all_shifted = all_shifted && (v & 0xFF) == 0;
      }
    }
    // An 8-bit colour written as v * 257 or v * 256 reads back as v; some writers store 8-bit values in the
    // 16-bit map, which libtiff's readers accept too. Only a map that really uses 16 bits gives RGB16.
    eight_bit_map = all_small && !all_repeated;
    if (!all_repeated && !all_small && !all_shifted) kind = PixelKind::RGB16;
  }

  auto image = make_image(width, height, kind, limit);
  if (!image) return image;
  image->premultiplied = alpha && layout.associated;

  const bool separate = planar == PLANARCONFIG_SEPARATE && spp > 1;
  const unsigned planes = separate ? spp : 1;
  const std::uint64_t row_size = TIFFScanlineSize64(t);
  const std::uint64_t expected = (static_cast<std::uint64_t>(width) * (separate ? 1 : spp) * bits + 7) / 8;
  if (row_size != expected) return invalid("TIFF scanline size does not match its layout");

  const unsigned out_ch = channels(kind);
  const unsigned out_sample = sample_bytes(kind);
  const std::uint32_t max = bits >= 16 ? 0xFFFF : (1u << bits) - 1;
  const bool invert = photometric == PHOTOMETRIC_MINISWHITE;
  // Writes samples [first, first + count) of each pixel from a packed run into the output.
  auto take = [&](const std::uint8_t* data, std::uint32_t y0, std::uint32_t x0, std::uint32_t columns,
                  std::uint32_t rows, std::uint64_t stride, unsigned plane) {
    const unsigned first = separate ? plane : 0;
    const unsigned count = separate ? 1 : spp;
    for (std::uint32_t r = 0; r < rows; ++r) {
      const std::uint8_t* in = data + r * stride;
      std::uint8_t* out = image->row(y0 + r) + static_cast<std::size_t>(x0) * pixel_bytes(kind);
      for (std::uint32_t x = 0; x < columns; ++x) {
        if (palette) {
          const std::uint32_t i = packed_sample(in, x, bits);
          const std::uint16_t c[3] = {red[i], green[i], blue[i]};
          if (kind == PixelKind::RGB16) {
            std::memcpy(out + static_cast<std::size_t>(x) * 6, c, 6);
          } else {
            for (int k = 0; k < 3; ++k)
              out[static_cast<std::size_t>(x) * 3 + k] = static_cast<std::uint8_t>(eight_bit_map ? c[k] : c[k] >> 8);
          }
          continue;
        }
        for (unsigned k = 0; k < count; ++k) {
          const unsigned s = first + k;
          const std::size_t at = static_cast<std::size_t>(x) * count + k;
          if (floating) {
            // Gray float is widened to RGB: the gray sample lands on R, G and B, alpha on A.
            float v;
            std::memcpy(&v, in + 4 * at, 4);
            if (gray) {
              if (s == 0) {
                for (unsigned c = 0; c < 3; ++c)
                  std::memcpy(out + (static_cast<std::size_t>(x) * out_ch + c) * 4, &v, 4);
              } else {
                std::memcpy(out + (static_cast<std::size_t>(x) * out_ch + 3) * 4, &v, 4);
              }
            } else {
              std::memcpy(out + (static_cast<std::size_t>(x) * out_ch + s) * 4, &v, 4);
            }
            continue;
          }
          std::uint32_t v = packed_sample(in, at, bits);
          if (s == 0 && invert) v = max - v;
          if (out_sample == 2) {
            const auto s16 = static_cast<std::uint16_t>(v);
            std::memcpy(out + (static_cast<std::size_t>(x) * out_ch + s) * 2, &s16, 2);
          } else {
            if (bits < 8) v = (v * 255 + max / 2) / max;
            out[static_cast<std::size_t>(x) * out_ch + s] = static_cast<std::uint8_t>(v);
          }
        }
      }
    }
  };
  const bool same_layout =
      !separate && !palette && !invert && bits >= 8 && channels(kind) == spp && row_size == image->row_bytes();
  std::uint8_t* direct = same_layout && !TIFFIsTiled(t) ? image->pixels.data() : nullptr;
  if (auto read = read_chunks(t, stream, width, height, planes, row_size, limit, direct, take); !read)
    return read.error();
  return image;
}

}  // namespace detail

std::optional<TiffTags> read_tiff_tags(ByteView bytes) {
  TiffStream stream(bytes.data(), bytes.size());
  TiffPtr tif = open_stream(stream, "rm");
  if (!tif) return std::nullopt;
  TiffTags tags;
  std::uint16_t u16 = 0;
  float f = 0;
  if (field(tif.get(), TIFFTAG_ORIENTATION, u16)) tags.orientation = u16;
  if (field(tif.get(), TIFFTAG_XRESOLUTION, f)) tags.x_resolution = f;
  if (field(tif.get(), TIFFTAG_YRESOLUTION, f)) tags.y_resolution = f;
  if (field(tif.get(), TIFFTAG_RESOLUTIONUNIT, u16)) tags.resolution_unit = u16;
  std::uint16_t extra_count = 0;
  std::uint16_t* extra_types = nullptr;
  if (TIFFGetField(tif.get(), TIFFTAG_EXTRASAMPLES, &extra_count, &extra_types) == 1 && extra_count > 0 && extra_types)
    tags.extra_sample = extra_types[0];
  std::uint32_t icc_size = 0;
  void* icc = nullptr;
  if (TIFFGetField(tif.get(), TIFFTAG_ICCPROFILE, &icc_size, &icc) == 1 && icc && icc_size > 0) {
    const auto* p = static_cast<const std::uint8_t*>(icc);
    try {
      tags.icc_profile = Bytes(p, p + icc_size);
    } catch (const std::bad_alloc&) {
      return std::nullopt;
    }
  }
  return tags;
}

bool tiff_has_second_directory(ByteView bytes) {
  TiffStream stream(bytes.data(), bytes.size());
  TiffPtr tif = open_stream(stream, "rm");
  return tif && !TIFFLastDirectory(tif.get());
}

bool tiff_decode_is_lossless(ByteView bytes) {
  TiffStream stream(bytes.data(), bytes.size());
  TiffPtr tif = open_stream(stream, "rm");
  if (!tif) return false;
  const SampleLayout l = sample_layout(tif.get());
  if (l.native) return true;
  // The RGBA reader narrows every sample to 8 bits, reads signed samples as unsigned, converts CMYK, Lab and
  // the like to RGB, drops extra samples and multiplies unassociated alpha in: only 8-bit-or-less unsigned
  // gray, palette, RGB and YCbCr without extra samples come out whole. YCbCr counts as whole: its RGB form is
  // what every reader shows.
  const bool ycbcr = l.photometric == PHOTOMETRIC_YCBCR;
  const unsigned colour = ycbcr ? 3 : l.colour;
  return l.integer && l.bits <= 8 && (l.gray || l.rgb || l.palette || ycbcr) && l.spp == colour;
}

result<Bytes> encode_tiff(const Image& image, const TiffEncodeOptions& options, const CancelFlag& cancel) {
  if (image.width == 0 || image.height == 0) return make_error("TIFF cannot store an empty image");
  const std::uint64_t row_size = image.row_bytes();
  if (row_size * image.height > 0xF0000000u)
    return make_error("image too large for a classic TIFF", ErrorKind::InvalidInput);
  Bytes out;
  TiffStream stream;
  stream.out = &out;
  {
    TiffPtr tif = open_stream(stream, "wl");
    if (!tif) return tiff_error(stream, "could not start a TIFF");
    TIFF* t = tif.get();
    const PixelKind kind = image.kind;
    const unsigned ch = channels(kind);
    bool ok = TIFFSetField(t, TIFFTAG_IMAGEWIDTH, image.width) && TIFFSetField(t, TIFFTAG_IMAGELENGTH, image.height) &&
              TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, sample_bytes(kind) * 8) &&
              TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, ch) &&
              TIFFSetField(t, TIFFTAG_SAMPLEFORMAT, is_float(kind) ? SAMPLEFORMAT_IEEEFP : SAMPLEFORMAT_UINT) &&
              TIFFSetField(t, TIFFTAG_PHOTOMETRIC, is_gray(kind) ? PHOTOMETRIC_MINISBLACK : PHOTOMETRIC_RGB) &&
              TIFFSetField(t, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    if (ok && has_alpha(kind)) {
      const bool unspecified = options.tags.extra_sample == EXTRASAMPLE_UNSPECIFIED && !image.premultiplied;
      const std::uint16_t type = image.premultiplied ? EXTRASAMPLE_ASSOCALPHA
                                 : unspecified       ? EXTRASAMPLE_UNSPECIFIED
                                                     : EXTRASAMPLE_UNASSALPHA;
      ok = TIFFSetField(t, TIFFTAG_EXTRASAMPLES, 1, &type);
    }
    std::uint64_t strip_target = 8192;
    if (ok && options.compression == TiffCompression::Deflate) {
      ok = TIFFSetField(t, TIFFTAG_COMPRESSION, COMPRESSION_ADOBE_DEFLATE) &&
           TIFFSetField(t, TIFFTAG_ZIPQUALITY, std::clamp(options.deflate_level, 1, 9));
      if (ok && options.predictor)
        ok = TIFFSetField(t, TIFFTAG_PREDICTOR, is_float(kind) ? PREDICTOR_FLOATINGPOINT : PREDICTOR_HORIZONTAL);
      // Each strip restarts the compressor; big strips compress better than the customary 8 KiB.
      strip_target = 8u << 20;
    } else if (ok) {
      ok = TIFFSetField(t, TIFFTAG_COMPRESSION, COMPRESSION_NONE);
    }
    const auto rows_per_strip = static_cast<std::uint32_t>(
        std::clamp<std::uint64_t>(strip_target / std::max<std::uint64_t>(row_size, 1), 1, image.height));
    ok = ok && TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, rows_per_strip);
    // Room for the whole file up front: the strips, the offset and size of each (an uncompressed photograph has
    // thousands of one-row strips), the tags. A buffer that had to grow would copy hundreds of megabytes at once,
    // out of the cancel flag's reach.
    const std::uint64_t strips = (image.height + rows_per_strip - 1) / rows_per_strip;
    const std::uint64_t icc = options.tags.icc_profile ? options.tags.icc_profile->size() : 0;
    try {
      out.reserve(static_cast<std::size_t>(
          (options.compression == TiffCompression::None ? row_size * image.height : row_size * image.height / 2) +
          strips * 16 + icc + 4096));
    } catch (const std::bad_alloc&) {
      return detail::out_of_memory();
    }
    const TiffTags& tags = options.tags;
    const float xres = tags.x_resolution.value_or(tags.y_resolution.value_or(72.0f));
    const float yres = tags.y_resolution.value_or(xres);
    // A unit without a resolution says nothing; with the default 72 it would claim 72 pixels a centimetre.
    const bool resolution = tags.x_resolution || tags.y_resolution;
    const std::uint16_t unit = resolution ? tags.resolution_unit.value_or(RESUNIT_INCH) : RESUNIT_INCH;
    ok = ok && TIFFSetField(t, TIFFTAG_XRESOLUTION, xres) && TIFFSetField(t, TIFFTAG_YRESOLUTION, yres) &&
         TIFFSetField(t, TIFFTAG_RESOLUTIONUNIT, unit);
    if (ok && tags.orientation) ok = TIFFSetField(t, TIFFTAG_ORIENTATION, *tags.orientation);
    if (ok && tags.icc_profile && !tags.icc_profile->empty())
      ok = TIFFSetField(t, TIFFTAG_ICCPROFILE, static_cast<std::uint32_t>(tags.icc_profile->size()),
                        tags.icc_profile->data());
    if (!ok) return tiff_error(stream, "could not set the TIFF tags");
    std::uint32_t strip = 0;
    for (std::uint32_t y = 0; y < image.height; y += rows_per_strip, ++strip) {
      if (cancel.raised()) return cancelled_error();
      const std::uint32_t rows = std::min(rows_per_strip, image.height - y);
      // libtiff's predictor works in place on the buffer it is given, so hand it a copy.
      Bytes chunk;
      try {
        chunk.assign(image.row(y), image.row(y) + row_size * rows);
      } catch (const std::bad_alloc&) {
        return detail::out_of_memory();
      }
      if (TIFFWriteEncodedStrip(t, strip, chunk.data(), static_cast<tmsize_t>(chunk.size())) < 0)
        return tiff_error(stream, "could not write a TIFF strip");
    }
    if (!TIFFWriteDirectory(t)) return tiff_error(stream, "could not write the TIFF directory");
  }
  if (!stream.error.empty()) return detail::invalid(stream.error);
  return out;
}

}  // namespace zendrel_core::raster
