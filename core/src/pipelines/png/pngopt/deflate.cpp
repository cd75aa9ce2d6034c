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

#include "thread_pool/abandonable.h"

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

// Bytes a millisecond a libdeflate level gets through on a photograph's image data on a busy machine (measured
// with 8 cores loaded threefold: level 1 ~30 MB/s, 4 ~10, 5 and 6 ~5, 8 and 9 ~4, 12 ~1): low, so that any call
// that could last a tenth of a second is counted long.
std::size_t bytes_per_ms(int level) {
  if (level <= 3) return 30'000;
  if (level <= 4) return 10'000;
  if (level <= 9) return 3'500;
  return 900;
}

bool can_take_long(std::size_t bytes, int level) { return bytes / bytes_per_ms(level) >= 100; }

// Zopfli's 15 iterations get through a few tens of kilobytes a second: every block beyond a few kilobytes is long.
constexpr std::size_t zopfli_long_block = 4096;

// One compression of a run: reported to the test hook as it starts, abandoned at a cancel when it is long.
template <typename T, typename Compress>
std::optional<T> one_compression(const RunControl& control, bool long_call, Compress compress) {
  if (control.stopped()) return std::nullopt;
  if (!long_call) {
    if (control.compressing) control.compressing();
    return compress();
  }
  return thread_pool::compute_abandonable<T>(control.cancel,
                                             [hook = control.compressing, compress = std::move(compress)]() mutable {
                                               if (hook) hook();
                                               return compress();
                                             });
}

// Zopfli's stream as it grows, block by block; a block that is abandoned keeps it until the block ends.
struct ZopfliStream {
  explicit ZopfliStream(std::shared_ptr<const Bytes> input) : data(std::move(input)) {}
  ZopfliStream(const ZopfliStream&) = delete;
  ZopfliStream& operator=(const ZopfliStream&) = delete;
  ~ZopfliStream() { std::free(out); }

  std::shared_ptr<const Bytes> data;
  unsigned char* out = nullptr;  // grown by Zopfli itself (its append macro's doubling)
  std::size_t size = 0;
  unsigned char bit_pointer = 0;
};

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

std::optional<Bytes> deflate_zlib_stoppable(std::shared_ptr<const Bytes> data, int level, const RunControl& control) {
  const bool long_call = can_take_long(data->size(), level);
  return one_compression<Bytes>(control, long_call, [data = std::move(data), level] {
    try {
      return deflate_zlib(*data, level);
    } catch (const std::bad_alloc&) {
      return Bytes();
    }
  });
}

Bytes zopfli_zlib(std::shared_ptr<const Bytes> data, int iterations, const RunControl& control) {
  ZopfliOptions options;
  ZopfliInitOptions(&options);
  options.numiterations = iterations;
  options.blocksplitting = 1;
  options.blocksplittingmax = 15;
  // ZopfliZlibCompress's stream, block by block: its header (deflate, 32K window, strongest level), ZopfliDeflate's
  // loop over master blocks, each a final one only at the end, then the Adler-32 of the data. Zopfli grows the
  // output itself, so the header goes in the same way.
  const auto stream = std::make_shared<ZopfliStream>(data);
  ZOPFLI_APPEND_DATA(static_cast<unsigned char>(0x78), &stream->out, &stream->size);
  ZOPFLI_APPEND_DATA(static_cast<unsigned char>(0xDA), &stream->out, &stream->size);
  const std::size_t total = data->size();
  std::size_t at = 0;
  do {
    const bool last = at + ZOPFLI_MASTER_BLOCK_SIZE >= total;
    const std::size_t end = last ? total : at + ZOPFLI_MASTER_BLOCK_SIZE;
    // Blocks run one after another, so only one thread ever touches the stream at a time.
    const auto ended = one_compression<bool>(control, end - at > zopfli_long_block, [stream, options, at, end, last] {
      ZopfliDeflatePart(&options, 2, last ? 1 : 0, stream->data->data(), at, end, &stream->bit_pointer, &stream->out,
                        &stream->size);
      return true;
    });
    if (!ended) return {};
    at = end;
  } while (at < total);
  if (!stream->out) return {};
  const std::uint32_t adler = libdeflate_adler32(1, data->data(), data->size());
  Bytes zlib(stream->out, stream->out + stream->size);
  for (int shift = 24; shift >= 0; shift -= 8) zlib.push_back(static_cast<std::uint8_t>(adler >> shift));
  return zlib;
}

}  // namespace zendrel_core::pngopt
