#include "pipelines/png/png.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <new>

#include "metadata/metadata.h"
#include "pipelines/png/pngopt/deflate.h"
#include "pipelines/png/pngopt/pngopt.h"
#include "pipelines/png/pngopt/write.h"

namespace zendrel_core::pipelines::png {
namespace {

// PNG integers are big-endian: bytes 00 00 01 02 give 258. There is no range check here, so
// callers first make sure that at + 3 lies inside the span.
std::uint32_t be32(std::span<const std::uint8_t> b, std::size_t at) {
  return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) | b[at + 3];
}

// `at` is the start of the chunk, where its length field sits, so the type is four bytes further
// on. Reading it needs eight bytes from `at`, which the walking loops test before each call.
bool type_is(std::span<const std::uint8_t> b, std::size_t at, const char* type) {
  return std::memcmp(b.data() + at + 4, type, 4) == 0;
}

bool is_copyright_text(std::span<const std::uint8_t> chunk_data) {
  static constexpr char keyword[] = "copyright";
  if (chunk_data.empty()) return false;
  std::size_t length = 0;
  while (length < chunk_data.size() && chunk_data[length] != 0) ++length;
  if (length != 9) return false;
  for (std::size_t i = 0; i < 9; ++i) {
    std::uint8_t c = chunk_data[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<std::uint8_t>(c - 'A' + 'a');
    if (c != static_cast<std::uint8_t>(keyword[i])) return false;
  }
  return true;
}

// Every tEXt, iTXt and zTXt chunk keyed "copyright" (any case), whole, in file order.
std::vector<Bytes> copyright_chunks(std::span<const std::uint8_t> png) {
  std::vector<Bytes> out;
  const std::uint64_t n = png.size();
  if (n <= 15) return out;
  std::uint64_t p = 8;
  while (p + 8 <= n) {
    const auto at = static_cast<std::size_t>(p);
    // Positions are kept in 64 bits, so a length field as large as 0xFFFFFFFF cannot wrap the sum
    // below. The 12 covers the length, type and CRC fields: a chunk at 8 with 3 data bytes ends at
    // 23.
    const std::uint64_t length = be32(png, at);
    const std::uint64_t end = p + length + 12;
    if (end > n) break;
    if (type_is(png, at, "IEND")) break;
    if ((type_is(png, at, "tEXt") || type_is(png, at, "iTXt") || type_is(png, at, "zTXt")) &&
        is_copyright_text(png.subspan(at + 8, static_cast<std::size_t>(length)))) {
      out.emplace_back(png.begin() + static_cast<std::ptrdiff_t>(p), png.begin() + static_cast<std::ptrdiff_t>(end));
    }
    p = end;
  }
  return out;
}

// Step failures of the quantised candidate, with the text that surfaces when it is the only outcome.
result<Bytes> quantized_candidate(std::span<const std::uint8_t> data, std::span<const std::uint8_t> original,
                                  const LossyOptions& lossy, const PngLosslessOpts& opts, const CancelFlag& cancel,
                                  bool& suitable) {
  // `suitable` separates "declined" from "failed": an image with partial alpha returns an empty
  // success value with this set to false, and the caller must then ignore the bytes.
  suitable = true;
  auto decoded = pngopt::decode_rgba8(data, cancel);
  if (!decoded) return with_context("could not decode PNG", decoded.error());
  const std::size_t count = static_cast<std::size_t>(decoded->width) * decoded->height;
  const Bytes& rgba = decoded->rgba;

  bool two_level = false;
  // The palette gets at most one transparent entry, so just alpha 0 and 255 can be represented. A
  // single pixel with alpha 1 to 254 ends the attempt.
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t a = rgba[i * 4 + 3];
    if (a == 0) {
      two_level = true;
    } else if (a != 255) {
      suitable = false;
      return Bytes{};
    }
  }

  Bytes rgb(count * 3);
  for (std::size_t i = 0; i < count; ++i) std::memcpy(rgb.data() + i * 3, rgba.data() + i * 4, 3);
  std::uint16_t colors = lossy.png_colors;
  // Indices are one byte wide, so one of the 256 values is set aside for the transparent entry: a
  // request for 256 colours becomes 255.
  if (two_level) colors = std::min<std::uint16_t>(colors, 255);
  if (cancel.raised()) return cancelled_error();
  auto quantized = quantize_rgb(rgb, decoded->width, decoded->height, colors, lossy.png_dithering, cancel);
  if (!quantized) return quantized.error();
  if (cancel.raised()) return cancelled_error();
  // The quantiser is done with the RGB copy, so it is released before the encoder and optimiser
  // allocate their own buffers.
  rgb = Bytes{};

  std::optional<Bytes> transparency;
  if (two_level) {
    // Must be read before the palette grows, because the old count is the index of the appended
    // entry. With 255 colours the transparent black lands at index 255, and its tRNS data is 255
    // opaque values followed by a 0.
    const std::size_t n = quantized->colors();
    quantized->palette.insert(quantized->palette.end(), {0, 0, 0});
    transparency = Bytes(n, 255);
    transparency->push_back(0);
    for (std::size_t i = 0; i < count; ++i) {
      if (rgba[i * 4 + 3] == 0) quantized->indices[i] = static_cast<std::uint8_t>(n);
    }
  }
  std::optional<std::span<const std::uint8_t>> trns;
  if (transparency) trns = std::span<const std::uint8_t>(*transparency);
  auto indexed = encode_indexed(decoded->width, decoded->height, quantized->palette, trns, quantized->indices);
  if (!indexed) return indexed.error();
  Bytes restored = restore_color_chunks(*indexed, original, opts.strip, opts.metadata);
  // restore_color_chunks returns its input unchanged under KeepAll, so the chunks are not inserted
  // twice.
  if (opts.metadata == config::MetadataPolicy::KeepAll) {
    // The quantised image is built from pixels, so it has none of the source's chunks: its colours still mean
    // what the source's colour chunks say.
    restored = metadata::png_insert_after_ihdr(restored, metadata::png_color_chunks(original));
  }
  return optimize_lossless(restored, opts, cancel);
}

}  // namespace

bool is_animated(std::span<const std::uint8_t> png) {
  if (png.size() < 16) return false;
  std::uint64_t offset = 8;
  const std::uint64_t n = png.size();
  while (offset + 8 <= n) {
    const auto at = static_cast<std::size_t>(offset);
    if (type_is(png, at, "acTL")) return true;
    if (type_is(png, at, "IDAT")) return false;
    const std::uint64_t length = be32(png, at);
    // Besides this chunk's 12 bytes of framing, the next chunk's 8-byte header has to fit. An IHDR
    // at 8 with 13 data bytes puts the next chunk at 33, which needs a file of at least 41 bytes.
    if (offset + length + 20 > n) return false;
    offset += length + 12;
  }
  return false;
}

result<Bytes> optimize_lossless(std::span<const std::uint8_t> png, const PngLosslessOpts& options,
                                const CancelFlag& cancel) {
  pngopt::Options o;
  o.preset = std::min<std::uint8_t>(options.preset, pngopt::max_preset);
  // KeepAll is tested first, so it wins over StripPolicy::All. In the last branch colour chunks
  // stay even when the metadata policy is StripAll.
  if (options.metadata == config::MetadataPolicy::KeepAll) {
    o.chunks = pngopt::ChunkRule::KeepAll;
  } else if (options.strip == config::StripPolicy::All) {
    o.chunks = pngopt::ChunkRule::StripAll;
  } else {
    o.chunks = pngopt::ChunkRule::KeepColor;
  }
  o.optimize_alpha = true;
  o.zopfli = options.zopfli;
  auto out = pngopt::optimize(png, o, cancel);
  if (!out) return with_context("pngopt failed", out.error());
  return std::move(out).value();
}

result<quantizer::Quantized> quantize_rgb(std::span<const std::uint8_t> rgb, std::uint32_t width, std::uint32_t height,
                                          std::uint16_t colors, float dithering, const CancelFlag& cancel) {
  const std::uint64_t pixels = static_cast<std::uint64_t>(width) * height;
  // The product is formed in 64 bits, so 65536 × 65536 = 4294967296 is seen as one over the limit
  // instead of wrapping to 0.
  if (pixels > std::numeric_limits<std::uint32_t>::max()) {
    return make_error("image not suitable for quantization: image has too many pixels", ErrorKind::InvalidInput);
  }
  auto out = quantizer::quantize(rgb, width, height, colors, dithering, cancel);
  // A cancellation is passed on without the added context, so it does not read as an unsuitable
  // image.
  if (!out && out.error().kind == ErrorKind::Interrupted) return out;
  if (!out) return with_context("image not suitable for quantization", out.error());
  return out;
}

result<Bytes> encode_indexed(std::uint32_t width, std::uint32_t height, std::span<const std::uint8_t> palette,
                             std::optional<std::span<const std::uint8_t>> transparency,
                             std::span<const std::uint8_t> indices) {
  const std::size_t entries = palette.size() / 3;
  if (width == 0 || height == 0 || width > 0x7FFFFFFFu || height > 0x7FFFFFFFu) {
    return make_error("indexed PNG: header: invalid image dimensions", ErrorKind::InvalidInput);
  }
  if (palette.size() % 3 != 0 || entries == 0 || entries > 256) {
    return make_error("indexed PNG: header: invalid palette size", ErrorKind::InvalidInput);
  }
  // Fewer transparency entries than colours are allowed; the colours beyond them are given alpha
  // 255 below.
  if (transparency && transparency->size() > entries) {
    return make_error("indexed PNG: header: more transparency entries than palette entries", ErrorKind::InvalidInput);
  }
  if (indices.size() != static_cast<std::uint64_t>(width) * height) {
    return make_error("indexed PNG: data: index count does not match the image size", ErrorKind::InvalidInput);
  }
  for (std::uint8_t index : indices) {
    if (index >= entries) return make_error("indexed PNG: data: palette index out of range", ErrorKind::InvalidInput);
  }
  pngopt::RawImage image;
  image.width = width;
  image.height = height;
  image.color = pngopt::ColorType::Palette;
  image.depth = 8;
  image.palette.resize(entries);
  for (std::size_t i = 0; i < entries; ++i) {
    const std::uint8_t alpha = (transparency && i < transparency->size()) ? (*transparency)[i] : 255;
    image.palette[i] = {palette[i * 3], palette[i * 3 + 1], palette[i * 3 + 2], alpha};
  }
  // Filter type 0 on every row; the optimiser re-codes the data anyway.
  Bytes filtered;
  // Each row takes one filter byte plus its indices: a 3 × 2 image needs 8 bytes. Since width is
  // at most 0x7FFFFFFF, width + 1 cannot wrap.
  filtered.reserve(static_cast<std::size_t>(height) * (width + 1));
  for (std::uint32_t y = 0; y < height; ++y) {
    filtered.push_back(0);
    const auto row = indices.subspan(static_cast<std::size_t>(y) * width, width);
    filtered.insert(filtered.end(), row.begin(), row.end());
  }
  const Bytes zlib = pngopt::deflate_zlib(filtered, 1);
  // Even a zlib stream of no data has a header and a checksum, so an empty buffer can only mean
  // failure.
  if (zlib.empty()) return make_error("indexed PNG: finish: out of memory", ErrorKind::OutOfMemory);
  return pngopt::write_png(image, zlib, {});
}

Bytes restore_color_chunks(std::span<const std::uint8_t> png, std::span<const std::uint8_t> original,
                           config::StripPolicy strip, config::MetadataPolicy metadata) {
  if (metadata == config::MetadataPolicy::KeepAll || strip == config::StripPolicy::All) {
    return Bytes(png.begin(), png.end());
  }
  return metadata::png_insert_after_ihdr(png, metadata::png_color_chunks(original));
}

Candidates candidates(std::span<const std::uint8_t> data, std::span<const std::uint8_t> original,
                      const std::optional<LossyOptions>& lossy, const PngLosslessOpts& opts, const CancelFlag& cancel) {
  std::vector<Candidate> list;
  // An animated file is a success with no candidates, not an error.
  if (is_animated(data)) return list;

  auto lossless = optimize_lossless(data, opts, cancel);
  // Tested before the result is looked at, so a run stopped by `cancel` is not reported as an
  // ordinary optimiser failure.
  if (cancel.raised()) return cancelled_error();
  if (lossless) {
    list.push_back({"pngopt", std::move(lossless).value()});
  } else if (!lossy) {
    // With lossy options a lossless failure is not final. If the quantised step fails as well, its
    // error is the one returned.
    return std::move(lossless).error();
  }

  if (lossy) {
    bool suitable = true;
    result<Bytes> quantized = Bytes{};
    try {
      quantized = quantized_candidate(data, original, *lossy, opts, cancel, suitable);
    } catch (const std::bad_alloc&) {
      // The quantised version is optional: running out of memory building it must not cost the lossless one.
      if (list.empty()) throw;
      // `quantized` still holds its initial empty success value here, so this flag is what keeps
      // an empty candidate out of the list.
      suitable = false;
    }
    if (!quantized) {
      if (list.empty()) return std::move(quantized).error();
    } else if (suitable) {
      list.push_back({"quantizer+pngopt", std::move(quantized).value()});
    }
  }
  if (cancel.raised()) return cancelled_error();
  // Reached when the lossless run failed and the quantised version was declined for partial alpha.
  if (list.empty()) return make_error("could not optimize PNG");

  if (opts.metadata != config::MetadataPolicy::KeepAll && opts.strip != config::StripPolicy::All) {
    std::vector<Bytes> chunks = metadata::png_color_chunks(original);
    if (opts.metadata == config::MetadataPolicy::KeepCopyright) {
      for (Bytes& chunk : copyright_chunks(original)) chunks.push_back(std::move(chunk));
    }
    if (!chunks.empty()) {
      for (Candidate& candidate : list) candidate.bytes = metadata::png_insert_after_ihdr(candidate.bytes, chunks);
    }
  }
  return list;
}

}  // namespace zendrel_core::pipelines::png
