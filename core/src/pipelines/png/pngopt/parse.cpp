/*
 * Reads a PNG file into its stored raster and expands that raster to RGBA. decode walks the
 * chunks, checks their structure and CRCs, joins the IDAT data and keeps the ancillary chunks,
 * then inflates the data and undoes the row filters, pass by pass when the image is interlaced.
 * to_pixels takes the resulting RawImage and picks 8 or 16 bits a sample for the whole image.
 * Palette indices are checked only there, so a successful decode does not yet prove that they are
 * in range. Failures come back as errors, and a raised cancel flag ends either function early.
 */
#include "pipelines/png/pngopt/parse.h"

#include <libdeflate.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <optional>

#include "thread_pool/abandonable.h"

namespace zendrel_core::pngopt {
namespace {

// Rows converted between two looks at the cancel flag: a few milliseconds on the widest photograph.
constexpr std::uint32_t rows_between_looks = 64;

constexpr std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

// The bytes are widened to unsigned 32 bits before the shift; as plain int, a first byte of 0x80
// or more would be shifted into the sign bit.
std::uint32_t be32(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

Error bad(std::string text) { return make_error(std::move(text), ErrorKind::InvalidData); }

// Works on the raw header bytes, before the cast to ColorType, so that only values the enum names
// get through. Depths below 8 exist only for the single-channel types, which the bit-level code
// further down relies on.
bool valid_combination(std::uint8_t color, std::uint8_t depth) {
  switch (color) {
    case 0: return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case 3: return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case 2:
    case 4:
    case 6: return depth == 8 || depth == 16;
    default: return false;
  }
}

// These names begin with a lower-case letter, so they pass decode's check for critical chunks and
// have to be dropped by name. What remains is the still image held in IDAT.
bool is_animation_chunk(const Chunk& chunk) { return chunk.is("acTL") || chunk.is("fcTL") || chunk.is("fdAT"); }

// One interlace pass: the position of its first pixel and the distance between its pixels in the
// full image.
struct Pass {
  std::uint32_t x0, y0, dx, dy;
};
// The order is part of the format: the passes lie one after another in the inflated data, and
// deinterlace finds each by adding up the sizes of those before it.
constexpr Pass adam7[7] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                           {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};

// Rounds up, since a partly covered step still holds a pixel: size 10, start 4, step 8 gives (6 +
// 7) / 8 = 1. The test for size > start keeps the unsigned subtraction from wrapping when the pass
// has no pixel.
std::uint64_t pass_extent(std::uint32_t size, std::uint32_t start, std::uint32_t step) {
  return size > start ? (static_cast<std::uint64_t>(size) - start + step - 1) / step : 0;
}

// Rows end on a whole byte: 10 pixels of 1 bit take 2 bytes.
std::uint64_t row_bytes_for(std::uint64_t width, unsigned bits_per_pixel) { return (width * bits_per_pixel + 7) / 8; }

// Bytes the inflated image data must have.
std::uint64_t inflated_size(const RawImage& image, bool interlaced) {
  const unsigned bpp = channels(image.color) * image.depth;
  if (!interlaced) return static_cast<std::uint64_t>(image.height) * (row_bytes_for(image.width, bpp) + 1);
  std::uint64_t total = 0;
  // A pass without columns or rows has no filter bytes either, so it adds nothing. A 1 x 1 image
  // has data in the first pass only.
  for (const Pass& pass : adam7) {
    const std::uint64_t w = pass_extent(image.width, pass.x0, pass.dx);
    const std::uint64_t h = pass_extent(image.height, pass.y0, pass.dy);
    if (w != 0 && h != 0) total += h * (row_bytes_for(w, bpp) + 1);
  }
  return total;
}

// Samples are packed from the high bit down: index 1 at depth 2 starts at bit 2 and is shifted
// right by 4. The depth must divide 8, so that a sample never crosses into the next byte.
unsigned read_bits(const std::uint8_t* row, std::size_t index, unsigned depth) {
  const std::size_t bit = index * depth;
  return (row[bit / 8] >> (8 - depth - bit % 8)) & ((1u << depth) - 1);
}

// Replaces only the bits of one sample. Pixels sharing a byte can come from different interlace
// passes, so the others must survive the write.
void write_bits(std::uint8_t* row, std::size_t index, unsigned depth, unsigned value) {
  const std::size_t bit = index * depth;
  const unsigned shift = 8 - depth - static_cast<unsigned>(bit % 8);
  const unsigned mask = ((1u << depth) - 1) << shift;
  row[bit / 8] = static_cast<std::uint8_t>((row[bit / 8] & ~mask) | ((value << shift) & mask));
}

// Each pass is filtered as a small image of its own, with its own row length, so it is unfiltered
// into a scratch buffer first and its pixels are then scattered over the full raster. The span
// must hold exactly inflated_size() bytes, because the offsets are not checked here; decode
// compares the sizes before the call.
status deinterlace(std::span<const std::uint8_t> inflated, RawImage& image) {
  const unsigned bpp = channels(image.color) * image.depth;
  const std::size_t stride = image.filter_stride();
  const std::size_t full_row = image.row_bytes();
  // Zero filling also gives the unused bits at the end of each packed row a fixed value, as
  // write_bits never touches them.
  image.data.assign(full_row * image.height, 0);
  std::size_t offset = 0;
  Bytes pass_data;
  for (const Pass& pass : adam7) {
    const std::uint64_t w = pass_extent(image.width, pass.x0, pass.dx);
    const std::uint64_t h = pass_extent(image.height, pass.y0, pass.dy);
    // Must skip the same passes as inflated_size, or every later offset would be wrong.
    if (w == 0 || h == 0) continue;
    const std::size_t rb = row_bytes_for(w, bpp);
    const std::size_t size = h * (rb + 1);
    pass_data.resize(rb * h);
    if (!unfilter(inflated.subspan(offset, size), rb, stride, static_cast<std::uint32_t>(h), pass_data.data())) {
      return bad("invalid filter type in image data");
    }
    offset += size;
    for (std::uint64_t py = 0; py < h; ++py) {
      const std::uint8_t* src = pass_data.data() + py * rb;
      std::uint8_t* dst = image.data.data() + (pass.y0 + py * pass.dy) * full_row;
      for (std::uint64_t px = 0; px < w; ++px) {
        // In the fourth pass (x0 = 2, dx = 4) the pixel px = 1 lands in column 6.
        const std::uint64_t x = pass.x0 + px * pass.dx;
        // From 8 bits up a pixel is a whole number of bytes and can be copied. Below that there is
        // one channel, so bits per pixel equals the sample depth.
        if (bpp >= 8) {
          std::memcpy(dst + x * (bpp / 8), src + px * (bpp / 8), bpp / 8);
        } else {
          write_bits(dst, x, bpp, read_bits(src, px, bpp));
        }
      }
    }
  }
  return {};
}

}  // namespace

// Reverses filter_row. Reads height * (rb + 1) bytes and writes height * rb. Prediction uses bytes
// already restored in out, so rows and bytes must be handled in order. On an unknown filter type
// it returns false and leaves the rows before it written.
bool unfilter(std::span<const std::uint8_t> filtered, std::size_t rb, std::size_t stride, std::uint32_t height,
              std::uint8_t* out) {
  // No row above the first one: its upper neighbours count as zero. As deinterlace makes one call
  // per pass, no pass predicts from another.
  const std::uint8_t* prev = nullptr;
  for (std::uint32_t y = 0; y < height; ++y) {
    const std::uint8_t* in = filtered.data() + static_cast<std::size_t>(y) * (rb + 1);
    std::uint8_t* row = out + static_cast<std::size_t>(y) * rb;
    const std::uint8_t type = in[0];
    ++in;
    switch (type) {
      case 0: std::memcpy(row, in, rb); break;
      case 1:
        for (std::size_t i = 0; i < rb; ++i)
          row[i] = static_cast<std::uint8_t>(in[i] + (i >= stride ? row[i - stride] : 0));
        break;
      case 2:
        for (std::size_t i = 0; i < rb; ++i) row[i] = static_cast<std::uint8_t>(in[i] + (prev ? prev[i] : 0));
        break;
      case 3:
        for (std::size_t i = 0; i < rb; ++i) {
          const unsigned a = i >= stride ? row[i - stride] : 0;
          const unsigned b = prev ? prev[i] : 0;
          row[i] = static_cast<std::uint8_t>(in[i] + ((a + b) >> 1));
        }
        break;
      case 4:
        for (std::size_t i = 0; i < rb; ++i) {
          // Signed arithmetic is needed because the estimate can leave the byte range: a = 0, b =
          // 0, c = 200 gives -200.
          const int a = i >= stride ? row[i - stride] : 0;
          const int b = prev ? prev[i] : 0;
          const int c = (prev && i >= stride) ? prev[i - stride] : 0;
          const int p = a + b - c;
          const int pa = p > a ? p - a : a - p;
          const int pb = p > b ? p - b : b - p;
          const int pc = p > c ? p - c : c - p;
          const int pred = (pa <= pb && pa <= pc) ? a : (pb <= pc ? b : c);
          row[i] = static_cast<std::uint8_t>(in[i] + pred);
        }
        break;
      default: return false;
    }
    prev = row;
  }
  return true;
}

// Structural checks happen while walking the chunks; whatever depends on several chunks (tRNS, the
// expected data size) waits until the loop is done.
result<Decoded> decode(std::span<const std::uint8_t> png, const CancelFlag& cancel) {
  if (png.size() < 8 || std::memcmp(png.data(), signature, 8) != 0) return bad("not a PNG file");
  Decoded out;
  RawImage& image = out.image;
  bool have_header = false;
  bool have_plte = false;
  bool seen_idat = false;
  bool idat_ended = false;
  bool have_end = false;
  std::vector<std::uint8_t> trns;
  std::size_t offset = 8;
  while (offset < png.size()) {
    // The smallest chunk has 12 bytes: length, type and CRC of 4 bytes each.
    if (png.size() - offset < 12) return bad("truncated chunk");
    const std::uint32_t length = be32(png.data() + offset);
    if (length > 0x7FFFFFFFu) return bad("invalid chunk length");
    // Compares with what is left instead of adding to the offset, so a huge length cannot overflow
    // the sum. The check above guarantees that the subtraction does not wrap.
    if (png.size() - offset - 12 < length) return bad("truncated chunk");
    const std::uint8_t* type = png.data() + offset + 4;
    const std::uint8_t* data = type + 4;
    // Comes before the chunk's name is used in any error text, so that text holds letters only.
    for (int i = 0; i < 4; ++i) {
      const std::uint8_t c = type[i];
      if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return bad("invalid chunk type");
    }
    Chunk chunk;
    std::memcpy(chunk.type.data(), type, 4);
    const std::uint32_t crc = be32(data + length);
    // The CRC covers type and data but not the length field; the two are adjacent, so one call
    // takes both.
    if (libdeflate_crc32(0, type, length + 4) != crc) return bad("CRC mismatch in " + chunk.name() + " chunk");
    // Advances before the chunk is handled, so each continue below already stands at the next one.
    offset += 12 + static_cast<std::size_t>(length);

    if (!have_header) {
      if (!chunk.is("IHDR")) return bad("first chunk is not IHDR");
      if (length != 13) return bad("invalid IHDR");
      image.width = be32(data);
      image.height = be32(data + 4);
      image.depth = data[8];
      if (image.width == 0 || image.height == 0 || image.width > 0x7FFFFFFFu || image.height > 0x7FFFFFFFu) {
        return bad("invalid image dimensions");
      }
      if (!valid_combination(data[9], data[8])) return bad("invalid colour type or bit depth");
      if (data[10] != 0 || data[11] != 0 || data[12] > 1) return bad("invalid IHDR");
      image.color = static_cast<ColorType>(data[9]);
      out.interlaced = data[12] == 1;
      have_header = true;
      continue;
    }
    // Ends the walk; bytes behind IEND are not looked at.
    if (chunk.is("IEND")) {
      have_end = true;
      break;
    }
    // The zlib stream may be split between chunks at any byte, so the pieces are joined and
    // inflated together later.
    if (chunk.is("IDAT")) {
      if (idat_ended) return bad("IDAT chunks are not consecutive");
      seen_idat = true;
      out.idat.insert(out.idat.end(), data, data + length);
      continue;
    }
    // Reached only by other chunk types, so the first one after image data closes the run: IDAT,
    // tEXt, IDAT is refused at the second IDAT.
    if (seen_idat) idat_ended = true;
    if (chunk.is("IHDR")) return bad("more than one IHDR");
    if (chunk.is("PLTE")) {
      if (have_plte) return bad("more than one PLTE");
      if (seen_idat) return bad("PLTE after image data");
      if (image.color == ColorType::Gray || image.color == ColorType::GrayAlpha) return bad("PLTE in a grey image");
      const std::size_t entries = length / 3;
      if (length % 3 != 0 || entries == 0 || entries > 256) return bad("invalid PLTE");
      have_plte = true;
      // A palette is only a suggestion for truecolour images; it is not kept.
      if (image.color != ColorType::Palette) continue;
      // At depth 2, for example, at most 4 entries can be addressed.
      if (entries > (std::size_t{1} << image.depth)) return bad("PLTE has more entries than the bit depth allows");
      image.palette.resize(entries);
      // Entries start opaque; a tRNS chunk may lower their alpha after the loop.
      for (std::size_t i = 0; i < entries; ++i) image.palette[i] = {data[3 * i], data[3 * i + 1], data[3 * i + 2], 255};
      continue;
    }
    // Bit 0x20 is the lower-case bit of the first letter, and a capital there marks a chunk the
    // image cannot be understood without. The critical chunks handled here have been dealt with
    // above.
    if (!(type[0] & 0x20)) return bad("unknown critical chunk " + chunk.name());
    // Kept raw because its meaning depends on the colour type and the finished palette. A repeated
    // chunk replaces the earlier one; one after image data is ignored.
    if (chunk.is("tRNS")) {
      if (seen_idat) continue;
      trns.assign(data, data + length);
      continue;
    }
    chunk.data.assign(data, data + length);
    if (is_animation_chunk(chunk)) continue;
    // Without a PLTE, everything ahead of the image data is marked BeforePlte.
    chunk.place =
        seen_idat ? Chunk::Place::AfterIdat : (have_plte ? Chunk::Place::BeforeIdat : Chunk::Place::BeforePlte);
    out.ancillary.push_back(std::move(chunk));
  }
  if (!have_header) return bad("missing IHDR");
  if (!seen_idat) return bad("missing image data");
  (void)have_end;  // a file cut after its last IDAT still holds the whole image; the inflate decides
  if (image.color == ColorType::Palette && image.palette.empty()) return bad("missing PLTE");

  if (!trns.empty()) {
    switch (image.color) {
      case ColorType::Palette:
        // Fewer values than palette entries is fine: the remaining entries stay opaque.
        if (trns.size() > image.palette.size()) return bad("invalid tRNS");
        for (std::size_t i = 0; i < trns.size(); ++i) image.palette[i][3] = trns[i];
        break;
      case ColorType::Gray:
        if (trns.size() != 2) return bad("invalid tRNS");
        // The key is stored as 16 bits, high byte first, whatever the depth: bytes 1 and 2 make
        // 258.
        image.key = std::array<std::uint16_t, 3>{static_cast<std::uint16_t>((trns[0] << 8) | trns[1]), 0, 0};
        break;
      case ColorType::Rgb:
        if (trns.size() != 6) return bad("invalid tRNS");
        image.key = std::array<std::uint16_t, 3>{static_cast<std::uint16_t>((trns[0] << 8) | trns[1]),
                                                 static_cast<std::uint16_t>((trns[2] << 8) | trns[3]),
                                                 static_cast<std::uint16_t>((trns[4] << 8) | trns[5])};
        break;
      default: break;  // meaningless beside an alpha channel: ignored
    }
  }

  const std::uint64_t expected = inflated_size(image, out.interlaced);
  if (expected > decoded_limit_bytes) return bad("image too large to decode");
  // Deflate cannot expand data by more than about 1032:1; anything shorter is truncated without inflating it.
  if (static_cast<std::uint64_t>(out.idat.size()) * 1100 + 1024 < expected) return bad("image data truncated");

  // One libdeflate call inflates a photograph's tens of megabytes: from a megabyte of compressed data on, it runs
  // where a cancel need not wait for it.
  struct Inflated {
    libdeflate_result rc = LIBDEFLATE_BAD_DATA;
    std::size_t actual = 0;
    Bytes data;
    bool out_of_memory = false;
  };
  // Captures only a copy of the size and gets the compressed bytes as an argument, so it holds no
  // reference to the locals of decode. Running out of memory is reported through the flag in the
  // result.
  const auto inflate = [expected](std::span<const std::uint8_t> idat) {
    Inflated result;
    std::unique_ptr<libdeflate_decompressor, void (*)(libdeflate_decompressor*)> inflater(
        libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    try {
      result.data.resize(expected);
    } catch (const std::bad_alloc&) {
      result.out_of_memory = true;
      return result;
    }
    if (!inflater) {
      result.out_of_memory = true;
      return result;
    }
    result.rc = libdeflate_zlib_decompress(inflater.get(), idat.data(), idat.size(), result.data.data(),
                                           result.data.size(), &result.actual);
    return result;
  };
  constexpr std::size_t inflates_long = 1u << 20;
  std::optional<Inflated> done;
  try {
    done = thread_pool::read_abandonable<Inflated>(out.idat, inflates_long, cancel, inflate);
  } catch (const std::bad_alloc&) {
    return make_error("out of memory decoding the image", ErrorKind::OutOfMemory);
  }
  // No result means the wait was given up on a cancel.
  if (!done) return cancelled_error();
  if (done->out_of_memory) return make_error("out of memory decoding the image", ErrorKind::OutOfMemory);
  const libdeflate_result rc = done->rc;
  // With a pointer for the actual size, libdeflate reports a short stream as success with a
  // smaller count, so the count has to be compared too.
  if (rc == LIBDEFLATE_SHORT_OUTPUT || (rc == LIBDEFLATE_SUCCESS && done->actual != expected)) {
    return bad("image data truncated");
  }
  if (rc == LIBDEFLATE_INSUFFICIENT_SPACE) return bad("image data longer than the image");
  if (rc != LIBDEFLATE_SUCCESS) return bad("invalid compressed image data");
  const Bytes inflated = std::move(done->data);
  // Last look at the flag: neither unfilter nor deinterlace checks it.
  if (cancel.raised()) return cancelled_error();

  if (out.interlaced) {
    if (auto st = deinterlace(inflated, image); !st) return st.error();
  } else {
    image.data.resize(image.row_bytes() * image.height);
    if (!unfilter(inflated, image.row_bytes(), image.filter_stride(), image.height, image.data.data())) {
      return bad("invalid filter type in image data");
    }
  }
  return out;
}

// Expands any storage format to straight RGBA. Gray is copied to three channels, a missing alpha
// becomes opaque, and pixels equal to the transparent key get alpha 0 but keep their colour.
result<Pixels> to_pixels(const RawImage& image, const CancelFlag& cancel) {
  Pixels px;
  px.width = image.width;
  px.height = image.height;
  const std::size_t n = px.count();
  const std::size_t rb = image.row_bytes();
  const unsigned ch = channels(image.color);
  const std::uint32_t w = image.width;

  bool sixteen = false;
  if (image.depth == 16) {
    // A 16-bit sample whose two bytes are equal is an 8-bit value times 257 (0xABAB = 0xAB * 257)
    // and loses nothing in 8 bits. A single sample such as 0x1234 keeps the whole image at 16.
    for (std::size_t i = 0; i + 1 < image.data.size() && !sixteen; i += 2) sixteen = image.data[i] != image.data[i + 1];
  }
  const std::uint64_t bytes = static_cast<std::uint64_t>(n) * (sixteen ? 8 : 4);
  if (bytes > decoded_limit_bytes) return make_error("image too large to decode", ErrorKind::InvalidData);
  try {
    if (sixteen) {
      px.rgba16.resize(n * 4);
    } else {
      px.rgba8.resize(n * 4);
    }
  } catch (const std::bad_alloc&) {
    return make_error("out of memory decoding the image", ErrorKind::OutOfMemory);
  }
  px.sixteen = sixteen;

  if (sixteen) {
    for (std::uint32_t y = 0; y < image.height; ++y) {
      if (y % rows_between_looks == 0 && cancel.raised()) return cancelled_error();
      const std::uint8_t* row = image.data.data() + y * rb;
      std::uint16_t* o = px.rgba16.data() + static_cast<std::size_t>(y) * w * 4;
      for (std::uint32_t x = 0; x < w; ++x, o += 4) {
        std::uint16_t s[4];
        for (unsigned c = 0; c < ch; ++c)
          s[c] = static_cast<std::uint16_t>((row[(x * ch + c) * 2] << 8) | row[(x * ch + c) * 2 + 1]);
        switch (image.color) {
          case ColorType::Gray:
            o[0] = o[1] = o[2] = s[0];
            o[3] = (image.key && (*image.key)[0] == s[0]) ? 0 : 65535;
            break;
          case ColorType::GrayAlpha:
            o[0] = o[1] = o[2] = s[0];
            o[3] = s[1];
            break;
          case ColorType::Rgb:
            o[0] = s[0];
            o[1] = s[1];
            o[2] = s[2];
            o[3] = (image.key && (*image.key)[0] == s[0] && (*image.key)[1] == s[1] && (*image.key)[2] == s[2]) ? 0
                                                                                                                : 65535;
            break;
          // Only Rgba gets here: valid_combination allows no palette at depth 16.
          default:
            o[0] = s[0];
            o[1] = s[1];
            o[2] = s[2];
            o[3] = s[3];
            break;
        }
      }
    }
    return px;
  }

  const unsigned depth = image.depth;
  // Highest sample value, with 16-bit samples counted as 8 since only their high byte is read.
  // Scaling by 255 / max is exact for each depth: 2 at depth 2 becomes 2 * 255 / 3 = 170.
  const unsigned max = (1u << std::min(depth, 8u)) - 1;
  for (std::uint32_t y = 0; y < image.height; ++y) {
    if (y % rows_between_looks == 0 && cancel.raised()) return cancelled_error();
    const std::uint8_t* row = image.data.data() + y * rb;
    std::uint8_t* o = px.rgba8.data() + static_cast<std::size_t>(y) * w * 4;
    for (std::uint32_t x = 0; x < w; ++x, o += 4) {
      // Samples and the key in file units (16-bit samples are reducible here: high byte = low byte).
      unsigned s[4] = {0, 0, 0, 0};
      if (depth < 8) {
        s[0] = read_bits(row, x, depth);
      } else {
        // Step 2 picks the high byte of each 16-bit sample.
        const unsigned step = depth / 8;
        for (unsigned c = 0; c < ch; ++c) s[c] = row[(x * ch + c) * step];
      }
      // Compares in file units, before gray is scaled. At depth 16 the byte is widened again: 0x12
      // matches the key 0x1212, while a key of 0x1234 matches no pixel here.
      auto key_matches = [&](unsigned c, unsigned v) {
        const unsigned k = (*image.key)[c];
        return depth == 16 ? k == v * 257 : k == v;
      };
      switch (image.color) {
        case ColorType::Gray: {
          const auto v = static_cast<std::uint8_t>(s[0] * 255 / max);
          o[0] = o[1] = o[2] = v;
          o[3] = (image.key && key_matches(0, s[0])) ? 0 : 255;
          break;
        }
        case ColorType::Palette: {
          // A palette may be shorter than the depth allows: with 3 entries at depth 2, index 3 is
          // refused here instead of reading past the end.
          if (s[0] >= image.palette.size()) return make_error("palette index out of range", ErrorKind::InvalidData);
          const Rgba& e = image.palette[s[0]];
          o[0] = e[0];
          o[1] = e[1];
          o[2] = e[2];
          o[3] = e[3];
          break;
        }
        case ColorType::GrayAlpha:
          o[0] = o[1] = o[2] = static_cast<std::uint8_t>(s[0]);
          o[3] = static_cast<std::uint8_t>(s[1]);
          break;
        case ColorType::Rgb:
          o[0] = static_cast<std::uint8_t>(s[0]);
          o[1] = static_cast<std::uint8_t>(s[1]);
          o[2] = static_cast<std::uint8_t>(s[2]);
          o[3] = (image.key && key_matches(0, s[0]) && key_matches(1, s[1]) && key_matches(2, s[2])) ? 0 : 255;
          break;
        case ColorType::Rgba:
          o[0] = static_cast<std::uint8_t>(s[0]);
          o[1] = static_cast<std::uint8_t>(s[1]);
          o[2] = static_cast<std::uint8_t>(s[2]);
          o[3] = static_cast<std::uint8_t>(s[3]);
          break;
      }
    }
  }
  return px;
}

}  // namespace zendrel_core::pngopt
