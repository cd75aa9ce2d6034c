/*
 * Tests describe an image as packed rows in a Fixture, and encode turns it into PNG bytes by
 * running the output of filtered_data through stored_zlib and framing the parts with add_chunk.
 * reference_decode turns a PNG back into RGBA16 samples, and same_pixels compares two such
 * readings. chunk_types and chunk_data walk the chunk layout directly and do not look at CRCs. A
 * fixture is taken as it is, so rows, palette and trns must already agree with color and depth.
 */
#pragma once
// Test helpers: a tiny PNG writer that shares no code with the optimiser (stored deflate blocks, filter 0,
// optional Adam7 interlacing, arbitrary extra chunks) and a reference decoder (libspng) to RGBA16.

#include <libdeflate.h>
#include <spng.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zendrel_core::pngopt::testing {

using Bytes = std::vector<std::uint8_t>;

struct FixtureChunk {
  std::string type;
  Bytes data;
  // False puts the chunk between IHDR and PLTE, true between IDAT and IEND; encode has no slot
  // between PLTE and IDAT.
  bool after_idat = false;
};

// The defaults describe a 4 x 4 RGBA8 image, but rows starts empty: the test has to supply the 64
// bytes (4 rows of 4 * 4) before encoding, because filtered_data copies by offset without a size
// check.
struct Fixture {
  std::uint32_t width = 4;
  std::uint32_t height = 4;
  std::uint8_t color = 6;
  std::uint8_t depth = 8;
  bool interlaced = false;
  Bytes palette;  // RGB triplets
  Bytes trns;     // raw tRNS chunk data
  Bytes rows;     // packed rows, height × row_bytes, not interlaced
  std::vector<FixtureChunk> chunks;

  // Samples per pixel for the PNG colour type; a palette index counts as one sample.
  [[nodiscard]] unsigned channels() const {
    switch (color) {
      case 0:
      case 3: return 1;
      case 2: return 3;
      case 4: return 2;
      default: return 4;
    }
  }
  // Rows end on a whole byte: 5 pixels of one 2-bit sample are 10 bits, and (10 + 7) / 8 gives 2
  // bytes.
  [[nodiscard]] std::size_t row_bytes(std::uint32_t w) const { return (std::size_t{w} * channels() * depth + 7) / 8; }
};

inline void put32(Bytes& out, std::uint32_t v) {
  for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<std::uint8_t>(v >> s));
}

inline void add_chunk(Bytes& out, const std::string& type, const Bytes& data) {
  put32(out, static_cast<std::uint32_t>(data.size()));
  // Kept as an offset, not a pointer, because the inserts below may reallocate. The CRC covers
  // type and data but not the length, and the + 4 relies on type having exactly four characters.
  const std::size_t start = out.size();
  out.insert(out.end(), type.begin(), type.end());
  out.insert(out.end(), data.begin(), data.end());
  put32(out, libdeflate_crc32(0, out.data() + start, data.size() + 4));
}

// A zlib stream of stored blocks: no compression at all, so any optimiser output is smaller.
inline Bytes stored_zlib(const Bytes& data) {
  Bytes out{0x78, 0x01};
  std::size_t offset = 0;
  // A do-while, so that empty data still yields the one final block a deflate stream needs. 70000
  // bytes become a block of 65535 with flag 0 and one of 4465 with flag 1.
  do {
    const std::size_t n = std::min<std::size_t>(65535, data.size() - offset);
    out.push_back(offset + n == data.size() ? 1 : 0);
    // A stored block carries its length low byte first, followed by the ones' complement of that
    // length; 16 bits are why a block stops at 65535.
    out.push_back(static_cast<std::uint8_t>(n));
    out.push_back(static_cast<std::uint8_t>(n >> 8));
    out.push_back(static_cast<std::uint8_t>(~n));
    out.push_back(static_cast<std::uint8_t>(~n >> 8));
    out.insert(out.end(), data.begin() + static_cast<std::ptrdiff_t>(offset),
               data.begin() + static_cast<std::ptrdiff_t>(offset + n));
    offset += n;
  } while (offset < data.size());
  // The zlib trailer is the Adler-32 of the uncompressed data, high byte first, unlike the block
  // lengths.
  put32(out, libdeflate_adler32(1, data.data(), data.size()));
  return out;
}

// Pixels fill a byte from its high bits down. Index 5 at 2 bits starts at bit 10, so it is read
// from byte 1 with a shift of 8 - 2 - 2 = 4. The sample must not cross a byte boundary.
inline unsigned get_bits(const std::uint8_t* row, std::size_t index, unsigned bits) {
  const std::size_t bit = index * bits;
  return (row[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
}

inline Bytes filtered_data(const Fixture& f) {
  Bytes out;
  const unsigned bpp = f.channels() * f.depth;
  if (!f.interlaced) {
    const std::size_t rb = f.row_bytes(f.width);
    for (std::uint32_t y = 0; y < f.height; ++y) {
      out.push_back(0);
      out.insert(out.end(), f.rows.begin() + static_cast<std::ptrdiff_t>(y * rb),
                 f.rows.begin() + static_cast<std::ptrdiff_t>((y + 1) * rb));
    }
    return out;
  }
  // Adam7 passes as first x, first y, x step, y step.
  static constexpr std::uint32_t pass[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                               {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
  const std::size_t full_rb = f.row_bytes(f.width);
  for (const auto& p : pass) {
    // Rounded up, so a partial step still counts: width 5 with start 4 and step 8 gives (1 + 7) /
    // 8 = 1 column. The comparison first keeps the unsigned subtraction from wrapping when the
    // pass starts beyond the image.
    const std::uint32_t pw = f.width > p[0] ? (f.width - p[0] + p[2] - 1) / p[2] : 0;
    const std::uint32_t ph = f.height > p[1] ? (f.height - p[1] + p[3] - 1) / p[3] : 0;
    // An empty pass adds nothing to the stream, not even filter bytes.
    if (pw == 0 || ph == 0) continue;
    const std::size_t rb = f.row_bytes(pw);
    for (std::uint32_t py = 0; py < ph; ++py) {
      out.push_back(0);
      Bytes row(rb, 0);
      const std::uint8_t* src = f.rows.data() + (p[1] + py * p[3]) * full_rb;
      for (std::uint32_t px = 0; px < pw; ++px) {
        const std::size_t x = p[0] + px * p[2];
        if (bpp >= 8) {
          std::memcpy(row.data() + px * (bpp / 8), src + x * (bpp / 8), bpp / 8);
        } else {
          const std::size_t bit = px * bpp;
          // The row starts zeroed, so OR is enough to place the bits and the padding at its end
          // stays zero.
          row[bit / 8] = static_cast<std::uint8_t>(row[bit / 8] | (get_bits(src, x, bpp) << (8 - bpp - bit % 8)));
        }
      }
      out.insert(out.end(), row.begin(), row.end());
    }
  }
  return out;
}

inline Bytes encode(const Fixture& f) {
  Bytes out{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  Bytes ihdr;
  put32(ihdr, f.width);
  put32(ihdr, f.height);
  ihdr.insert(ihdr.end(), {f.depth, f.color, 0, 0, static_cast<std::uint8_t>(f.interlaced ? 1 : 0)});
  add_chunk(out, "IHDR", ihdr);
  // These land before PLTE whatever their type, so the order in the file is the order the test
  // listed them in.
  for (const auto& c : f.chunks) {
    if (!c.after_idat) add_chunk(out, c.type, c.data);
  }
  if (!f.palette.empty()) add_chunk(out, "PLTE", f.palette);
  if (!f.trns.empty()) add_chunk(out, "tRNS", f.trns);
  add_chunk(out, "IDAT", stored_zlib(filtered_data(f)));
  for (const auto& c : f.chunks) {
    if (c.after_idat) add_chunk(out, c.type, c.data);
  }
  add_chunk(out, "IEND", {});
  return out;
}

struct Reference {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  spng_ihdr ihdr{};
  std::vector<std::uint16_t> rgba;  // RGBA16, tRNS applied
};

// libspng's reading of a PNG; nullopt when it refuses the file.
inline std::optional<Reference> reference_decode(const Bytes& png) {
  std::unique_ptr<spng_ctx, void (*)(spng_ctx*)> ctx(spng_ctx_new(0), spng_ctx_free);
  if (!ctx || spng_set_png_buffer(ctx.get(), png.data(), png.size()) != 0) return std::nullopt;
  Reference ref;
  if (spng_get_ihdr(ctx.get(), &ref.ihdr) != 0) return std::nullopt;
  std::size_t size = 0;
  if (spng_decoded_image_size(ctx.get(), SPNG_FMT_RGBA16, &size) != 0) return std::nullopt;
  // The size from libspng is in bytes, while the vector counts 16-bit samples.
  ref.rgba.resize(size / 2);
  if (spng_decode_image(ctx.get(), ref.rgba.data(), size, SPNG_FMT_RGBA16, SPNG_DECODE_TRNS) != 0) return std::nullopt;
  ref.width = ref.ihdr.width;
  ref.height = ref.ihdr.height;
  return ref;
}

// Same pixels; colours of alpha-0 pixels are free unless exact_transparent.
inline bool same_pixels(const Reference& a, const Reference& b, bool exact_transparent = false) {
  // Equal sizes are checked first because the loop indexes b by the length of a.
  if (a.width != b.width || a.height != b.height || a.rgba.size() != b.rgba.size()) return false;
  for (std::size_t i = 0; i < a.rgba.size(); i += 4) {
    if (a.rgba[i + 3] != b.rgba[i + 3]) return false;
    if (a.rgba[i + 3] == 0 && !exact_transparent) continue;
    if (a.rgba[i] != b.rgba[i] || a.rgba[i + 1] != b.rgba[i + 1] || a.rgba[i + 2] != b.rgba[i + 2]) return false;
  }
  return true;
}

// The chunk types of a PNG in file order.
inline std::vector<std::string> chunk_types(const Bytes& png) {
  std::vector<std::string> out;
  std::size_t p = 8;
  // Twelve bytes are the length, type and CRC around the data. The type of a last chunk whose data
  // is cut short is still listed here, whereas chunk_data asks for the whole chunk.
  while (p + 12 <= png.size()) {
    const std::uint32_t len = (std::uint32_t{png[p]} << 24) | (std::uint32_t{png[p + 1]} << 16) |
                              (std::uint32_t{png[p + 2]} << 8) | png[p + 3];
    out.emplace_back(reinterpret_cast<const char*>(png.data() + p + 4), 4);
    p += 12 + std::size_t{len};
  }
  return out;
}

// The data of the first chunk of a type.
inline std::optional<Bytes> chunk_data(const Bytes& png, const std::string& type) {
  std::size_t p = 8;
  while (p + 12 <= png.size()) {
    const std::uint32_t len = (std::uint32_t{png[p]} << 24) | (std::uint32_t{png[p + 1]} << 16) |
                              (std::uint32_t{png[p + 2]} << 8) | png[p + 3];
    if (std::memcmp(png.data() + p + 4, type.data(), 4) == 0 && p + 12 + len <= png.size()) {
      return Bytes(png.begin() + static_cast<std::ptrdiff_t>(p + 8),
                   png.begin() + static_cast<std::ptrdiff_t>(p + 8 + len));
    }
    p += 12 + std::size_t{len};
  }
  return std::nullopt;
}

// A small deterministic generator for pixel data.
struct Lcg {
  std::uint32_t state = 12345;
  std::uint8_t next() {
    // Unsigned arithmetic wraps modulo 2^32. The top byte is returned because the low bits of such
    // a generator repeat after short periods.
    state = state * 1664525u + 1013904223u;
    return static_cast<std::uint8_t>(state >> 24);
  }
};

// An ICC profile header (enough for the colour-space field) in an iCCP chunk's data.
inline Bytes iccp_data(const char* space) {
  Bytes profile(128, 0);
  // The profile size is a big-endian 32-bit field, so 128 in its last byte states the length of
  // this header.
  profile[3] = 128;
  std::memcpy(profile.data() + 12, "mntr", 4);
  std::memcpy(profile.data() + 16, space, 4);
  std::memcpy(profile.data() + 20, "XYZ ", 4);
  // An iCCP chunk begins with a profile name, its terminating zero and a compression method byte,
  // ahead of the zlib stream.
  Bytes out{'t', 'e', 's', 't', 0, 0};
  const Bytes z = stored_zlib(profile);
  out.insert(out.end(), z.begin(), z.end());
  return out;
}

}  // namespace zendrel_core::pngopt::testing
