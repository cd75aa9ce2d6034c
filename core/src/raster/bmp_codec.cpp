// BMP and ICO, read and written by us: BMP headers from the 12-byte core header to the 124-byte version 5;
// 1, 4, 8, 16, 24 and 32 bits a pixel; uncompressed, RLE8, RLE4 and bit fields; icons whose entries hold a
// BMP (with its AND mask) or a PNG.

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>
#include <vector>

#include "raster/internal.h"
#include "raster/raster.h"

namespace zendrel_core::raster::detail {
namespace {

// Values of the header's compression field. Codes not listed here, such as 4 and 5, end in the
// unsupported error of decode_dib.
constexpr std::uint32_t kRgb = 0, kRle8 = 1, kRle4 = 2, kBitfields = 3, kAlphaBitfields = 6;

// One colour channel of a bit-field pixel, scaled to 8 bits.
struct Channel {
  std::uint32_t mask = 0;
  unsigned shift = 0;
  unsigned bits = 0;

  // The mask 0x7C00 gives shift 10 and 5 bits. Only the lowest unbroken run of ones counts;
  // further ones above a gap are ignored. A zero mask leaves bits at 0, which get() takes as
  // "channel absent".
  explicit Channel(std::uint32_t m = 0) : mask(m) {
    if (mask) {
      shift = static_cast<unsigned>(std::countr_zero(mask));
      bits = static_cast<unsigned>(std::countr_one(mask >> shift));
    }
  }
  // Returns absent for a channel without a mask: 0 for colours and 255 for alpha at the call in
  // decode_dib. The shift binds tighter than the &, so the final mask cuts off bits above a gap.
  // At 32 bits a shift by the full width would be undefined, hence the separate constant.
  [[nodiscard]] std::uint8_t get(std::uint32_t pixel, std::uint8_t absent) const noexcept {
    if (!bits) return absent;
    const std::uint32_t v = (pixel & mask) >> shift & ((bits >= 32) ? 0xFFFFFFFFu : ((1u << bits) - 1));
    // Wide channels keep their top 8 bits: 1023 of 10 bits becomes 1023 >> 2 = 255.
    if (bits >= 8) return static_cast<std::uint8_t>(v >> (bits - 8));
    const std::uint32_t max = (1u << bits) - 1;
    // Narrow channels are stretched with rounding so that the maximum reaches 255: for 5 bits, 31
    // gives 255 and 16 gives (4080 + 15) / 31 = 132.
    return static_cast<std::uint8_t>((v * 255 + max / 2) / max);
  }
};

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
};

// Reads a DIB (info header, optional masks, palette, pixels). `pixels_at` is the pixel data's offset within
// `data` when a file header gave it; icons have none and carry an AND mask after the colour pixels.
result<Image> decode_dib(ByteView data, std::optional<std::size_t> pixels_at, bool icon, std::uint64_t limit) {
  const std::size_t size = data.size();
  const std::uint8_t* p = data.data();
  if (size < 12) return invalid("BMP header is truncated");
  const std::uint32_t header = le32(p);
  // Every later header read is guarded by the declared header size, and this check ties that size
  // to the data, so those reads stay inside it.
  if (header < 12 || header > size) return invalid("BMP header is truncated");
  std::int64_t width = 0, height = 0;
  unsigned bpp = 0;
  std::uint32_t compression = kRgb, colours_used = 0;
  std::uint32_t masks[4] = {0, 0, 0, 0};
  std::size_t cursor = header;
  unsigned palette_entry = 4;
  // The core header has 16-bit dimensions and three-byte palette entries, and no compression
  // field, so the pixels count as uncompressed.
  if (header == 12) {
    width = le16(p + 4);
    height = static_cast<std::int16_t>(le16(p + 6));
    bpp = le16(p + 10);
    palette_entry = 3;
  } else {
    if (header < 16) return invalid("BMP header is truncated");
    width = static_cast<std::int32_t>(le32(p + 4));
    height = static_cast<std::int32_t>(le32(p + 8));
    bpp = le16(p + 14);
    if (header >= 20) compression = le32(p + 16);
    if (header >= 36) colours_used = le32(p + 32);
    // In the 64-byte header codes from 3 on mean other methods than in the Windows headers, and
    // the bytes at 40 are not masks. The masks read below have no effect for it, because only
    // codes under 3 get through.
    if (header == 64 && compression >= 3)
      return make_error("OS/2 BMP compression is not supported", ErrorKind::Unsupported);
    if (header >= 52) {
      masks[0] = le32(p + 40);
      masks[1] = le32(p + 44);
      masks[2] = le32(p + 48);
    }
    if (header >= 56) masks[3] = le32(p + 52);
    // With a 40-byte header the masks follow it instead of being part of it, so the cursor moves
    // past them to where the palette or an icon's pixels begin.
    if (header == 40 && (compression == kBitfields || compression == kAlphaBitfields)) {
      const std::size_t count = compression == kAlphaBitfields ? 4 : 3;
      if (size < cursor + 4 * count) return invalid("BMP bit masks are truncated");
      for (std::size_t i = 0; i < count; ++i) masks[i] = le32(p + cursor + 4 * i);
      cursor += 4 * count;
    }
  }
  // A 32 by 32 icon states a height of 64. A height of 1 becomes 0 and is refused below.
  if (icon) height /= 2;  // the AND mask's rows are counted too
  const bool top_down = height < 0;
  // Height is held in 64 bits, so negating the smallest 32-bit value does not overflow.
  if (top_down) height = -height;
  if (width <= 0 || height <= 0) return invalid("BMP has no pixels");
  if (top_down && (compression == kRle8 || compression == kRle4)) return invalid("a top-down BMP cannot be RLE coded");

  switch (compression) {
    case kRgb:
      if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32)
        return make_error("BMP with " + std::to_string(bpp) + " bits a pixel is not supported", ErrorKind::Unsupported);
      break;
    case kRle8:
      if (bpp != 8) return invalid("RLE8 BMP must have 8 bits a pixel");
      break;
    case kRle4:
      if (bpp != 4) return invalid("RLE4 BMP must have 4 bits a pixel");
      break;
    case kBitfields:
    case kAlphaBitfields:
      if (bpp != 16 && bpp != 32) return invalid("bit-field BMP must have 16 or 32 bits a pixel");
      break;
    default:
      return make_error("BMP compression " + std::to_string(compression) + " is not supported", ErrorKind::Unsupported);
  }
  // Uncompressed 16-bit pixels have a fixed layout of five bits per colour. Setting it as masks
  // lets them share the bit-field path.
  if (compression == kRgb && bpp == 16) {
    masks[0] = 0x7C00;
    masks[1] = 0x03E0;
    masks[2] = 0x001F;
    masks[3] = 0;
  }
  const bool bitfields =
      compression == kBitfields || compression == kAlphaBitfields || (compression == kRgb && bpp == 16);
  // A larger header may carry an alpha mask although the pixels are not bit fields. Dropping it
  // keeps such a file an opaque RGB8 image.
  if (!bitfields) masks[3] = 0;
  const bool alpha = icon || masks[3] != 0;

  std::vector<Rgb> palette;
  if (bpp <= 8) {
    // Zero stands for the full palette of the depth, for example 16 entries at 4 bits.
    std::size_t count = colours_used ? colours_used : (1u << bpp);
    count = std::min<std::size_t>(count, 256);
    // The palette may not run into the pixels. With the cursor at 40 and pixels at 1064 there is
    // room for 1024 bytes, or 256 four-byte entries; a smaller gap shortens the palette instead of
    // failing.
    const std::size_t room = (pixels_at && *pixels_at > cursor ? *pixels_at : size) - std::min(cursor, size);
    count = std::min(count, room / palette_entry);
    palette.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
      const std::uint8_t* e = p + cursor + i * palette_entry;
      palette[i] = {e[2], e[1], e[0]};
    }
    // In an icon the pixels start right after the palette; in a BMP file the stated offset decides
    // and the cursor is no longer needed.
    if (!pixels_at) cursor += count * palette_entry;
  }
  const std::size_t start = pixels_at ? *pixels_at : cursor;
  if (start > size) return invalid("BMP pixel data lies past the end of the file");

  const auto w = static_cast<std::uint32_t>(width);
  const auto h = static_cast<std::uint32_t>(height);
  // Rows are padded to whole 32-bit words: 5 pixels at 24 bits are 120 bits, rounded up to 16
  // bytes. The product with the height still fits 64 bits, as the stride is below 2^33 and there
  // are at most 2^31 rows.
  const std::uint64_t stride = (static_cast<std::uint64_t>(w) * bpp + 31) / 32 * 4;
  const bool rle = compression == kRle8 || compression == kRle4;
  // Uncompressed rows that are not in the file are refused before the image is allocated.
  if (!rle && stride * h > size - start) return invalid("BMP pixel data is truncated");
  auto image = make_image(w, h, alpha ? PixelKind::RGBA8 : PixelKind::RGB8, limit);
  if (!image) return image;
  const unsigned out_px = alpha ? 4 : 3;
  // Takes the row as counted in the file and flips it for bottom-up images: with 4 rows, file row
  // 0 lands in image row 3.
  auto put = [&](std::uint32_t x, std::uint32_t file_row, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                 std::uint8_t a) {
    const std::uint32_t y = top_down ? file_row : h - 1 - file_row;
    std::uint8_t* o = image->row(y) + static_cast<std::size_t>(x) * out_px;
    o[0] = r;
    o[1] = g;
    o[2] = b;
    if (alpha) o[3] = a;
  };
  // An index beyond a shortened palette draws black rather than reading outside it.
  auto put_index = [&](std::uint32_t x, std::uint32_t row, unsigned index) {
    const Rgb c = index < palette.size() ? palette[index] : Rgb{};
    put(x, row, c.r, c.g, c.b, 255);
  };

  const std::uint8_t* px = p + start;
  const std::size_t avail = size - start;

  if (rle) {
    // Pixels the stream skips stay black.
    std::size_t i = 0;
    std::uint32_t x = 0, row = 0;
    const bool four = compression == kRle4;
    // Each step needs a pair of bytes. A stream that ends early is not an error; what has been
    // drawn so far is kept.
    while (i + 1 < avail && row < h) {
      const unsigned n = px[i], v = px[i + 1];
      i += 2;
      if (n > 0) {
        // A run of n pixels. In RLE4 the two halves of v alternate, high one first: n = 5 with v =
        // 0x4A draws 4, A, 4, A, 4. Pixels past the right edge are dropped.
        for (unsigned k = 0; k < n && x < w; ++k, ++x) put_index(x, row, four ? ((k & 1) ? (v & 15) : (v >> 4)) : v);
      } else if (v == 0) {
        x = 0;
        ++row;
      } else if (v == 1) {
        break;
      } else if (v == 2) {
        if (i + 1 >= avail) break;
        // A jump can leave the image on either side; the loop conditions on x and row keep
        // anything from being drawn there.
        x += px[i];
        row += px[i + 1];
        i += 2;
      } else {
        const std::size_t bytes = four ? (v + 1) / 2 : v;
        if (i + bytes > avail) break;
        for (unsigned k = 0; k < v && x < w; ++k, ++x)
          put_index(x, row, four ? ((k & 1) ? (px[i + k / 2] & 15) : (px[i + k / 2] >> 4)) : px[i + k]);
        // Literal runs are padded to an even length: 5 RLE4 pixels take 3 bytes and advance by 4.
        // The position is advanced from the byte count, not from the pixels drawn, so a clipped
        // run does not put the stream out of step.
        i += (bytes + 1) & ~std::size_t{1};
      }
    }
  } else {
    const Channel ch[4] = {Channel(masks[0]), Channel(masks[1]), Channel(masks[2]), Channel(masks[3])};
    for (std::uint32_t row = 0; row < h; ++row) {
      const std::uint8_t* r = px + stride * row;
      for (std::uint32_t x = 0; x < w; ++x) {
        switch (bpp) {
          // The leftmost pixel sits in the highest bit; the 4-bit case likewise takes the high
          // half first.
          case 1: put_index(x, row, (r[x / 8] >> (7 - x % 8)) & 1); break;
          case 4: put_index(x, row, (x & 1) ? (r[x / 2] & 15) : (r[x / 2] >> 4)); break;
          case 8: put_index(x, row, r[x]); break;
          case 24: put(x, row, r[3 * x + 2], r[3 * x + 1], r[3 * x], 255); break;
          case 16:
          case 32: {
            if (bitfields) {
              const std::uint32_t v = bpp == 16 ? le16(r + 2 * x) : le32(r + 4 * x);
              put(x, row, ch[0].get(v, 0), ch[1].get(v, 0), ch[2].get(v, 0), ch[3].get(v, 255));
            } else {  // 32-bit BI_RGB: the fourth byte is alpha only in icons
              const std::uint8_t* q = r + 4 * x;
              put(x, row, q[2], q[1], q[0], icon ? q[3] : 255);
            }
            break;
          }
          default: break;
        }
      }
    }
  }

  if (alpha) {
    bool any_alpha = false;
    for (std::size_t i = 3; i < image->pixels.size(); i += 4) any_alpha = any_alpha || image->pixels[i] != 0;
    // An icon's mask is used below 32 bits, where pixels carry no alpha, and at 32 bits only when
    // all alpha bytes are zero. Otherwise the pixels' own alpha stands.
    if (icon && (bpp < 32 || !any_alpha) && compression != kRle8 && compression != kRle4) {
      // The AND mask: one bit a pixel, set where the icon is transparent; absent means opaque.
      const std::uint64_t mask_stride = (static_cast<std::uint64_t>(w) + 31) / 32 * 4;
      const std::uint64_t mask_at = stride * h;
      // A missing or cut-off mask counts as absent as a whole, which makes every pixel opaque.
      const bool present = mask_at + mask_stride * h <= avail;
      for (std::uint32_t row = 0; row < h; ++row) {
        // Mask rows run in the same direction as the colour rows, so they need the same flip.
        const std::uint32_t y = top_down ? row : h - 1 - row;
        std::uint8_t* o = image->row(y);
        for (std::uint32_t x = 0; x < w; ++x) {
          const bool clear = present && ((px[mask_at + mask_stride * row + x / 8] >> (7 - x % 8)) & 1);
          o[4 * x + 3] = clear ? 0 : 255;
        }
      }
    } else if (!any_alpha) {
      // An alpha mask over all-zero alpha: writers that fill the mask with nothing mean opaque.
      for (std::size_t i = 3; i < image->pixels.size(); i += 4) image->pixels[i] = 255;
    }
  }
  return image;
}

}  // namespace

result<Image> decode_bmp(ByteView bytes, std::uint64_t limit) {
  // 18 bytes cover the 14-byte file header and the size field of the header behind it.
  if (bytes.size() < 18 || bytes[0] != 'B' || bytes[1] != 'M') return invalid("not a BMP file");
  const std::uint32_t pixels_at = le32(bytes.data() + 10);
  if (pixels_at < 14 || pixels_at > bytes.size()) return invalid("BMP pixel data lies past the end of the file");
  // The file header is cut off, so the pixel offset is moved back by the same 14 bytes: 54 becomes
  // 40.
  return decode_dib(bytes.subspan(14), pixels_at - 14, false, limit);
}

result<Image> decode_ico(ByteView bytes, std::uint64_t limit) {
  if (bytes.size() < 6 || le16(bytes.data()) != 0 || (le16(bytes.data() + 2) != 1 && le16(bytes.data() + 2) != 2))
    return invalid("not an ICO file");
  const std::size_t count = le16(bytes.data() + 4);
  if (count == 0) return invalid("ICO holds no image");
  if (6 + 16 * count > bytes.size()) return invalid("ICO directory is truncated");
  // The largest entry, then the deepest, among those that lie inside the file.
  std::optional<std::size_t> best;
  std::uint64_t best_area = 0;
  unsigned best_bpp = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t* e = bytes.data() + 6 + 16 * i;
    const std::uint64_t size = le32(e + 8), offset = le32(e + 12);
    // Data may not overlap the directory either: with 2 entries it starts at 38 or later. Both
    // numbers are held in 64 bits, so their sum cannot wrap round.
    if (size == 0 || offset + size > bytes.size() || offset < 6 + 16 * count) continue;
    // A size byte of 0 stands for 256, as 256 does not fit in a byte.
    const std::uint64_t area = static_cast<std::uint64_t>(e[0] ? e[0] : 256) * (e[1] ? e[1] : 256);
    const unsigned bpp = le16(e + 6);
    // With equal area and depth the earlier entry wins.
    if (!best || area > best_area || (area == best_area && bpp > best_bpp)) {
      best = i;
      best_area = area;
      best_bpp = bpp;
    }
  }
  if (!best) return invalid("ICO entry points past the end of the file");
  const std::uint8_t* e = bytes.data() + 6 + 16 * *best;
  const ByteView data = bytes.subspan(le32(e + 12), le32(e + 8));
  if (sniff(data) == Codec::Png) return decode_png(data, limit);
  return decode_dib(data, std::nullopt, true, limit);
}

}  // namespace zendrel_core::raster::detail

namespace zendrel_core::raster {

result<Bytes> encode_bmp(const Image& image, const CancelFlag& cancel) {
  const PixelKind kind = image.kind;
  if (kind != PixelKind::L8 && kind != PixelKind::RGB8 && kind != PixelKind::RGBA8 && kind != PixelKind::LA8)
    return detail::unsupported_kind("BMP", kind);
  // The header's dimensions are signed 32-bit, and a height above this limit would read back as
  // negative, meaning top-down.
  if (image.width == 0 || image.height == 0 || image.width > 0x7FFFFFFF || image.height > 0x7FFFFFFF)
    return make_error("BMP cannot store an empty image");
  const Image* src = &image;
  // Declared outside the block because src may point into it until the last row is written.
  result<Image> widened = Image{};
  if (kind == PixelKind::LA8 || (image.premultiplied && has_alpha(kind))) {
    widened = convert(image, PixelKind::RGBA8, cancel);
    if (!widened) return std::move(widened).error();
    src = &*widened;
  }
  const bool gray = src->kind == PixelKind::L8;
  const bool alpha = src->kind == PixelKind::RGBA8;
  const unsigned bpp = gray ? 8 : alpha ? 32 : 24;
  const std::uint32_t header = alpha ? 108 : 40;
  const std::uint32_t palette = gray ? 256 * 4 : 0;
  const std::uint64_t stride = (static_cast<std::uint64_t>(src->width) * bpp + 31) / 32 * 4;
  const std::uint64_t pixels = stride * src->height;
  // 54 for RGB, 122 with alpha and 1078 for gray, whose 256 palette entries take 1024 bytes.
  const std::uint64_t offset = 14 + header + palette;
  // The header stores the file size in 32 bits, so larger results are refused before memory is
  // reserved.
  if (offset + pixels > 0xFFFFFFFFu) return make_error("image too large for BMP", ErrorKind::InvalidInput);
  Bytes out;
  try {
    out.reserve(static_cast<std::size_t>(offset + pixels));
    out.push_back('B');
    out.push_back('M');
    detail::put32(out, static_cast<std::uint32_t>(offset + pixels));
    detail::put32(out, 0);
    detail::put32(out, static_cast<std::uint32_t>(offset));
    detail::put32(out, header);
    detail::put32(out, src->width);
    detail::put32(out, src->height);  // positive: rows bottom-up
    detail::put16(out, 1);
    detail::put16(out, static_cast<std::uint16_t>(bpp));
    detail::put32(out, alpha ? 3 : 0);  // BI_BITFIELDS carries the alpha mask
    detail::put32(out, static_cast<std::uint32_t>(pixels));
    detail::put32(out, 2835);  // 72 dpi
    detail::put32(out, 2835);
    detail::put32(out, gray ? 256 : 0);
    detail::put32(out, 0);
    if (alpha) {
      detail::put32(out, 0x00FF0000);
      detail::put32(out, 0x0000FF00);
      detail::put32(out, 0x000000FF);
      detail::put32(out, 0xFF000000);
      detail::put32(out, 0x73524742);     // 'sRGB'
      out.insert(out.end(), 36 + 12, 0);  // endpoints and gamma, unused for sRGB
    }
    if (gray) {
      // BMP has no gray kind, so each index maps to the gray of the same value and the pixel bytes
      // can be written as they are.
      for (unsigned i = 0; i < 256; ++i) {
        const auto v = static_cast<std::uint8_t>(i);
        out.insert(out.end(), {v, v, v, 0});
      }
    }
    // Bytes to fill each row up to the stride, for example 16 - 15 = 1 for 5 RGB pixels.
    const std::size_t pad = static_cast<std::size_t>(stride) - static_cast<std::size_t>(src->width) * bpp / 8;
    // The test comes before the decrement, so the unsigned counter visits row 0 and then stops.
    for (std::uint32_t y = src->height; y-- > 0;) {
      if (y % detail::rows_between_looks == 0 && cancel.raised()) return cancelled_error();
      const std::uint8_t* r = src->row(y);
      for (std::uint32_t x = 0; x < src->width; ++x) {
        if (gray) {
          out.push_back(r[x]);
        } else if (alpha) {
          out.insert(out.end(), {r[4 * x + 2], r[4 * x + 1], r[4 * x], r[4 * x + 3]});
        } else {
          out.insert(out.end(), {r[3 * x + 2], r[3 * x + 1], r[3 * x]});
        }
      }
      out.insert(out.end(), pad, 0);
    }
  } catch (const std::bad_alloc&) {
    return detail::out_of_memory();
  }
  return out;
}

result<Bytes> encode_ico(const Image& image, const CancelFlag& cancel) {
  // The directory has one byte for each dimension, with 0 standing for 256, so nothing larger can
  // be stated.
  if (image.width == 0 || image.height == 0 || image.width > 256 || image.height > 256)
    return make_error(
        "ICO cannot store an image of " + std::to_string(image.width) + "x" + std::to_string(image.height),
        ErrorKind::InvalidInput);
  // The picture is stored as a complete PNG, so transparency needs no AND mask, and decode_ico
  // hands such an entry to decode_png.
  auto png = encode_png(image, cancel);
  if (!png) return png;
  // 22 is the 6-byte header plus one 16-byte entry. It is also the offset written below, where the
  // PNG begins.
  if (png->size() > 0xFFFFFFFFu - 22) return make_error("image too large for ICO", ErrorKind::InvalidInput);
  Bytes out;
  try {
    out.reserve(22 + png->size());
    detail::put16(out, 0);
    detail::put16(out, 1);  // icon
    detail::put16(out, 1);  // one entry
    out.push_back(static_cast<std::uint8_t>(image.width == 256 ? 0 : image.width));
    out.push_back(static_cast<std::uint8_t>(image.height == 256 ? 0 : image.height));
    out.push_back(0);  // no palette
    out.push_back(0);
    detail::put16(out, 1);  // planes
    detail::put16(out, static_cast<std::uint16_t>(pixel_bytes(image.kind) * 8));
    detail::put32(out, static_cast<std::uint32_t>(png->size()));
    detail::put32(out, 22);
    out.insert(out.end(), png->begin(), png->end());
  } catch (const std::bad_alloc&) {
    return detail::out_of_memory();
  }
  return out;
}

}  // namespace zendrel_core::raster
