/*
 * Assembles a PNG around an already compressed zlib stream: signature, IHDR, kept chunks, PLTE and
 * tRNS, more kept chunks, IDAT, trailing chunks and IEND. Each piece goes through append_chunk,
 * which frames it with length and CRC. table_chunk_bytes predicts the size of the PLTE and tRNS
 * that write_png emits, so the two must change together.
 */
#include "pipelines/png/pngopt/write.h"

#include <libdeflate.h>

#include <algorithm>

namespace zendrel_core::pngopt {
namespace {

constexpr std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

void put32(Bytes& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v >> 24));
  out.push_back(static_cast<std::uint8_t>(v >> 16));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
  out.push_back(static_cast<std::uint8_t>(v));
}

// Chunks the format requires before PLTE, whatever their place in the source.
bool belongs_before_plte(const Chunk& chunk) {
  return chunk.is("iCCP") || chunk.is("sRGB") || chunk.is("gAMA") || chunk.is("cHRM") || chunk.is("cICP") ||
         chunk.is("sBIT") || chunk.is("mDCv") || chunk.is("cLLi");
}

// Chunks the format requires after PLTE.
bool belongs_after_plte(const Chunk& chunk) { return chunk.is("bKGD") || chunk.is("hIST"); }

}  // namespace

// Reads exactly four characters from type. The CRC is taken over type and data once both are in
// out.
void append_chunk(Bytes& out, const char* type, std::span<const std::uint8_t> data) {
  put32(out, static_cast<std::uint32_t>(data.size()));
  const std::size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  put32(out, libdeflate_crc32(0, out.data() + start, data.size() + 4));
}

std::size_t table_chunk_bytes(const RawImage& image) {
  std::size_t bytes = 0;
  if (image.color == ColorType::Palette) {
    // 16 palette entries of which 4 need a tRNS byte cost 12 + 48 + 12 + 4 = 76 bytes.
    bytes += 12 + image.palette.size() * 3;
    if (const std::size_t t = image.trns_entries(); t != 0) bytes += 12 + t;
  } else if (image.key) {
    bytes += 12 + (image.color == ColorType::Gray ? 2 : 6);
  }
  return bytes;
}

Bytes write_png(const RawImage& image, std::span<const std::uint8_t> zlib_data, const std::vector<Chunk>& ancillary) {
  Bytes out(signature, signature + 8);
  out.reserve(zlib_data.size() + 1024);
  Bytes header;
  put32(header, image.width);
  put32(header, image.height);
  header.push_back(image.depth);
  header.push_back(static_cast<std::uint8_t>(image.color));
  // Compression, filter and interlace methods; the last 0 means that zlib_data must hold rows that
  // are not interlaced.
  header.push_back(0);
  header.push_back(0);
  header.push_back(0);
  append_chunk(out, "IHDR", header);

  auto write_group = [&](auto&& wanted) {
    for (const Chunk& chunk : ancillary) {
      if (wanted(chunk)) append_chunk(out, chunk.name().c_str(), chunk.data);
    }
  };
  // The type outranks the recorded place, so an iCCP is moved up here wherever it stood. The three
  // group conditions exclude one another, which keeps a chunk from being written twice, and source
  // order survives within a group.
  write_group([](const Chunk& c) {
    return belongs_before_plte(c) || (c.place == Chunk::Place::BeforePlte && !belongs_after_plte(c));
  });
  if (image.color == ColorType::Palette) {
    Bytes plte;
    for (const Rgba& e : image.palette) plte.insert(plte.end(), e.begin(), e.begin() + 3);
    append_chunk(out, "PLTE", plte);
    Bytes trns;
    // tRNS may be shorter than the palette; entries past its end are opaque.
    for (std::size_t i = 0, n = image.trns_entries(); i < n; ++i) trns.push_back(image.palette[i][3]);
    if (!trns.empty()) append_chunk(out, "tRNS", trns);
  } else if (image.key) {
    Bytes trns;
    const unsigned samples = image.color == ColorType::Gray ? 1 : 3;
    for (unsigned c = 0; c < samples; ++c) {
      // Key samples take two bytes, high byte first, even at low bit depths.
      trns.push_back(static_cast<std::uint8_t>((*image.key)[c] >> 8));
      trns.push_back(static_cast<std::uint8_t>((*image.key)[c]));
    }
    append_chunk(out, "tRNS", trns);
  }
  write_group([](const Chunk& c) {
    return !belongs_before_plte(c) &&
           (c.place == Chunk::Place::BeforeIdat || (c.place == Chunk::Place::BeforePlte && belongs_after_plte(c)));
  });
  // The largest length PNG allows for one chunk; longer streams continue in further IDAT chunks.
  // The do-while writes one IDAT even for an empty stream.
  constexpr std::size_t max_chunk = 0x7FFFFFFF;
  std::size_t offset = 0;
  do {
    const std::size_t n = std::min(max_chunk, zlib_data.size() - offset);
    append_chunk(out, "IDAT", zlib_data.subspan(offset, n));
    offset += n;
  } while (offset < zlib_data.size());
  write_group([](const Chunk& c) { return !belongs_before_plte(c) && c.place == Chunk::Place::AfterIdat; });
  append_chunk(out, "IEND", {});
  return out;
}

}  // namespace zendrel_core::pngopt
