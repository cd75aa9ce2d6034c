#include "pipelines/png/pngopt/deflate.h"

#include <libdeflate.h>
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

Bytes zopfli_zlib(std::span<const std::uint8_t> data, int iterations) {
  ZopfliOptions options;
  ZopfliInitOptions(&options);
  options.numiterations = iterations;
  options.blocksplitting = 1;
  options.blocksplittingmax = 15;
  unsigned char* out = nullptr;
  std::size_t size = 0;
  ZopfliCompress(&options, ZOPFLI_FORMAT_ZLIB, data.data(), data.size(), &out, &size);
  std::unique_ptr<unsigned char, void (*)(void*)> owned(out, std::free);
  if (!out) return {};
  return Bytes(out, out + size);
}

}  // namespace zendrel_core::pngopt
