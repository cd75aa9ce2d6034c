/*
 * Filters a PNG's ancillary chunks by rule, reads the colour space out of an embedded ICC profile,
 * and fits chunks to a changed storage format. A background colour crosses formats in two steps:
 * it is decoded from the source's form into 16-bit RGB, then encoded for the target only if that
 * loses nothing. A failure in either step yields nullopt, and the chunk is then left out rather
 * than approximated. The functions share no state.
 */
#include "pipelines/png/pngopt/chunks.h"

#include <libdeflate.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace zendrel_core::pngopt {
namespace {

bool is_color_chunk(const Chunk& c) {
  return c.is("iCCP") || c.is("sRGB") || c.is("gAMA") || c.is("cHRM") || c.is("cICP");
}

// The background colour as 16-bit RGB, from a bKGD of source.
std::optional<std::array<std::uint32_t, 3>> background(const Chunk& chunk, const RawImage& source) {
  const Bytes& d = chunk.data;
  const std::uint32_t max = (1u << source.depth) - 1;
  // Scaling is exact because 1, 3, 15 and 255 all divide 65535: a 4-bit 5 becomes 5 * 65535 / 15 =
  // 21845.
  auto to16 = [&](std::uint32_t v) -> std::uint32_t { return source.depth == 16 ? v : v * 65535 / max; };
  switch (source.color) {
    case ColorType::Palette:
      // The index is checked against the palette here, so the lookups below stay in range.
      if (d.size() != 1 || d[0] >= source.palette.size()) return std::nullopt;
      return std::array<std::uint32_t, 3>{source.palette[d[0]][0] * 257u, source.palette[d[0]][1] * 257u,
                                          source.palette[d[0]][2] * 257u};
    case ColorType::Gray:
    case ColorType::GrayAlpha: {
      if (d.size() != 2) return std::nullopt;
      const std::uint32_t v = (std::uint32_t{d[0]} << 8) | d[1];
      // Samples take two bytes at every depth, so at depth 8 the bytes 01 00 (256) exceed max and
      // are rejected.
      if (v > max) return std::nullopt;
      return std::array<std::uint32_t, 3>{to16(v), to16(v), to16(v)};
    }
    default: {
      if (d.size() != 6) return std::nullopt;
      std::array<std::uint32_t, 3> out{};
      for (int c = 0; c < 3; ++c) {
        const std::uint32_t v = (std::uint32_t{d[2 * c]} << 8) | d[2 * c + 1];
        if (v > max) return std::nullopt;
        out[c] = to16(v);
      }
      return out;
    }
  }
}

// Reverses background() for the target's format, giving nullopt when the colour has no exact form
// there. From 16-bit 21845, a 2-bit grey target has step 21845 and stores 1; 26214 (a 4-bit 6)
// leaves a remainder and is refused.
std::optional<Bytes> background_for(const std::array<std::uint32_t, 3>& rgb16, const RawImage& target) {
  const std::uint32_t max = (1u << target.depth) - 1;
  const std::uint32_t step = target.depth == 16 ? 1 : 65535 / max;
  auto sample = [&](std::uint32_t v16) -> std::optional<std::uint32_t> {
    if (v16 % step != 0) return std::nullopt;
    return v16 / step;
  };
  Bytes out;
  switch (target.color) {
    case ColorType::Palette: {
      // Palette entries are 8-bit and widen by 257, so a channel that is not a multiple of 257 can
      // match none of them.
      if (rgb16[0] % 257 || rgb16[1] % 257 || rgb16[2] % 257) return std::nullopt;
      for (std::size_t i = 0; i < target.palette.size(); ++i) {
        const Rgba& e = target.palette[i];
        // Alpha is not compared, and among entries of equal colour the lowest index wins.
        if (e[0] * 257u == rgb16[0] && e[1] * 257u == rgb16[1] && e[2] * 257u == rgb16[2]) {
          return Bytes{static_cast<std::uint8_t>(i)};
        }
      }
      return std::nullopt;
    }
    case ColorType::Gray:
    case ColorType::GrayAlpha: {
      // A grey target holds one sample, so only a colour with three equal channels fits.
      if (rgb16[0] != rgb16[1] || rgb16[1] != rgb16[2]) return std::nullopt;
      const auto v = sample(rgb16[0]);
      if (!v) return std::nullopt;
      return Bytes{static_cast<std::uint8_t>(*v >> 8), static_cast<std::uint8_t>(*v)};
    }
    default:
      for (int c = 0; c < 3; ++c) {
        const auto v = sample(rgb16[c]);
        if (!v) return std::nullopt;
        out.push_back(static_cast<std::uint8_t>(*v >> 8));
        out.push_back(static_cast<std::uint8_t>(*v));
      }
      return out;
  }
}

}  // namespace

std::vector<Chunk> apply_chunk_rule(std::vector<Chunk> chunks, ChunkRule rule) {
  switch (rule) {
    case ChunkRule::KeepAll: return chunks;
    case ChunkRule::StripAll: return {};
    case ChunkRule::KeepColor:
      chunks.erase(std::remove_if(chunks.begin(), chunks.end(), [](const Chunk& c) { return !is_color_chunk(c); }),
                   chunks.end());
      return chunks;
  }
  return chunks;
}

// The first iCCP chunk alone decides the answer. None means there is no such chunk; one that
// cannot be read gives Other.
IccSpace icc_space(const std::vector<Chunk>& chunks) {
  for (const Chunk& chunk : chunks) {
    if (!chunk.is("iCCP")) continue;
    const Bytes& d = chunk.data;
    const auto zero = std::find(d.begin(), d.end(), std::uint8_t{0});
    if (zero == d.end() || d.end() - zero < 2) return IccSpace::Other;
    // Skips the zero that ends the profile name and the compression method byte after it; the zlib
    // stream starts there.
    const std::size_t start = static_cast<std::size_t>(zero - d.begin()) + 2;
    std::unique_ptr<libdeflate_decompressor, void (*)(libdeflate_decompressor*)> inflater(
        libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    if (!inflater) return IccSpace::Other;
    // Profiles are small; a bounded buffer keeps a hostile chunk from growing without end.
    for (std::size_t cap = 1 << 16; cap <= (std::size_t{1} << 26); cap <<= 2) {
      Bytes profile(cap);
      std::size_t actual = 0;
      const auto rc = libdeflate_zlib_decompress(inflater.get(), d.data() + start, d.size() - start, profile.data(),
                                                 profile.size(), &actual);
      // Each retry inflates from the beginning into a buffer four times larger, from 64 KiB up to
      // 64 MiB.
      if (rc == LIBDEFLATE_INSUFFICIENT_SPACE) continue;
      // The colour space signature occupies bytes 16 to 19, so a shorter profile cannot be
      // compared.
      if (rc != LIBDEFLATE_SUCCESS || actual < 20) return IccSpace::Other;
      if (std::memcmp(profile.data() + 16, "GRAY", 4) == 0) return IccSpace::Gray;
      if (std::memcmp(profile.data() + 16, "RGB ", 4) == 0) return IccSpace::Rgb;
      return IccSpace::Other;
    }
    return IccSpace::Other;
  }
  return IccSpace::None;
}

std::vector<Chunk> adapt_chunks(const std::vector<Chunk>& chunks, const RawImage& source, const RawImage& target) {
  const bool same = source.same_format(target);
  std::vector<Chunk> out;
  for (const Chunk& chunk : chunks) {
    if (same) {
      out.push_back(chunk);
      continue;
    }
    if (chunk.is("bKGD")) {
      const auto rgb = background(chunk, source);
      if (!rgb) continue;
      auto data = background_for(*rgb, target);
      if (!data) continue;
      // Copying the chunk first keeps its other fields; just the data is replaced.
      Chunk adapted = chunk;
      adapted.data = std::move(*data);
      out.push_back(std::move(adapted));
      continue;
    }
    // Significant bits and the palette histogram describe the old samples and entries only.
    if (chunk.is("sBIT") || chunk.is("hIST")) continue;
    out.push_back(chunk);
  }
  return out;
}

}  // namespace zendrel_core::pngopt
