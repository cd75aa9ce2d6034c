#include "pipelines/png/pngopt/deflate.h"

#include <libdeflate.h>
#include <zopfli/deflate.h>
#include <zopfli/util.h>
#include <zopfli/zopfli.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <new>

namespace zendrel_core::pngopt {

namespace {

struct FreeCompressor {
  void operator()(libdeflate_compressor* c) const noexcept { libdeflate_free_compressor(c); }
};

libdeflate_compressor* compressor_for(int level) {
  thread_local std::array<std::unique_ptr<libdeflate_compressor, FreeCompressor>, 13> cache;
  level = std::clamp(level, 1, 12);
  auto& slot = cache[static_cast<std::size_t>(level)];
  if (!slot) slot.reset(libdeflate_alloc_compressor(level));
  return slot.get();
}

}  // namespace

std::size_t deflate_size(std::span<const std::uint8_t> data, int level, Bytes& scratch) {
  libdeflate_compressor* compressor = compressor_for(level);
  if (!compressor) return 0;
  try {
    const std::size_t bound = libdeflate_zlib_compress_bound(compressor, data.size());
    if (scratch.size() < bound) scratch.resize(bound);
  } catch (const std::bad_alloc&) {
    return 0;
  }
  return libdeflate_zlib_compress(compressor, data.data(), data.size(), scratch.data(), scratch.size());
}

Bytes deflate_zlib(std::span<const std::uint8_t> data, int level) {
  Bytes out;
  const std::size_t size = deflate_size(data, level, out);
  out.resize(size);
  return out;
}

Bytes zopfli_zlib(std::span<const std::uint8_t> data, int iterations, const RunControl& control) {
  ZopfliOptions options;
  ZopfliInitOptions(&options);
  options.numiterations = iterations;
  options.blocksplitting = 1;
  options.blocksplittingmax = 15;
  // ZopfliZlibCompress's stream, block by block: its header (deflate, 32K window, strongest level), ZopfliDeflate's
  // loop over master blocks, each a final one only at the end, then the Adler-32 of the data. Zopfli grows `out`
  // itself (its append macro's doubling), so the header goes in the same way.
  unsigned char* out = nullptr;
  std::size_t size = 0;
  std::unique_ptr<unsigned char*, void (*)(unsigned char**)> owned(&out, [](unsigned char** p) { std::free(*p); });
  ZOPFLI_APPEND_DATA(static_cast<unsigned char>(0x78), &out, &size);
  ZOPFLI_APPEND_DATA(static_cast<unsigned char>(0xDA), &out, &size);
  unsigned char bit_pointer = 0;
  std::size_t at = 0;
  do {
    if (!control.start_compressing()) return {};
    const bool last = at + ZOPFLI_MASTER_BLOCK_SIZE >= data.size();
    const std::size_t end = last ? data.size() : at + ZOPFLI_MASTER_BLOCK_SIZE;
    ZopfliDeflatePart(&options, 2, last ? 1 : 0, data.data(), at, end, &bit_pointer, &out, &size);
    at = end;
  } while (at < data.size());
  if (!out) return {};
  const std::uint32_t adler = libdeflate_adler32(1, data.data(), data.size());
  Bytes stream(out, out + size);
  for (int shift = 24; shift >= 0; shift -= 8) stream.push_back(static_cast<std::uint8_t>(adler >> shift));
  return stream;
}

}  // namespace zendrel_core::pngopt
