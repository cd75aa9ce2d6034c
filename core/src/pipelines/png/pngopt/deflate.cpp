#include "pipelines/png/pngopt/deflate.h"

#include <libdeflate.h>
#include <zopfli/zopfli.h>

#include <cstdlib>
#include <memory>
#include <new>

namespace zendrel_core::pngopt {

Bytes deflate_zlib(std::span<const std::uint8_t> data, int level) {
  std::unique_ptr<libdeflate_compressor, void (*)(libdeflate_compressor*)> compressor(
      libdeflate_alloc_compressor(level), libdeflate_free_compressor);
  if (!compressor) return {};
  Bytes out;
  try {
    out.resize(libdeflate_zlib_compress_bound(compressor.get(), data.size()));
  } catch (const std::bad_alloc&) {
    return {};
  }
  const std::size_t size = libdeflate_zlib_compress(compressor.get(), data.data(), data.size(), out.data(), out.size());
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
