#include "pipelines/png/pngopt/deflate.h"

#include <libdeflate.h>
#include <zopfli/deflate.h>
#include <zopfli/util.h>
#include <zopfli/zopfli.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "thread_pool/abandonable.h"
#include "thread_pool/helper_process.h"

namespace zendrel_core::pngopt {

namespace {

struct FreeCompressor {
  void operator()(libdeflate_compressor* c) const noexcept { libdeflate_free_compressor(c); }
};
using CompressorPtr = std::unique_ptr<libdeflate_compressor, FreeCompressor>;

// Compressors set up and idle, by level. Setting one up costs more than compressing an icon, and the strongest
// levels' tables are some 9 MB whose every page a new one touches afresh; the compressions run on the pool's
// threads and on the short-lived threads of abandonable calls alike. So a compressor is lent to one call at a time
// and put back, to be taken by whichever thread compresses next; the idle ones go when a batch ends. Never
// destroyed: an abandoned call may put one back while the program ends.
class CompressorShelf {
 public:
  static CompressorShelf& instance() {
    static auto* const shelf = new CompressorShelf;
    return *shelf;
  }
  CompressorPtr take(int level) {
    {
      const std::lock_guard lock(m_mutex);
      auto& idle = m_idle[static_cast<std::size_t>(level)];
      if (!idle.empty()) {
        CompressorPtr taken = std::move(idle.back());
        idle.pop_back();
        return taken;
      }
    }
    return CompressorPtr(libdeflate_alloc_compressor(level));
  }
  void put_back(int level, CompressorPtr compressor) {
    const std::lock_guard lock(m_mutex);
    m_idle[static_cast<std::size_t>(level)].push_back(std::move(compressor));
  }
  void release_idle() {
    std::array<std::vector<CompressorPtr>, 13> idle;
    {
      const std::lock_guard lock(m_mutex);
      idle.swap(m_idle);
    }
    // Freed here, outside the lock.
  }

 private:
  std::mutex m_mutex;
  std::array<std::vector<CompressorPtr>, 13> m_idle;
};

// A compressor at `level` (1 to 12) for the length of one call; get() is null when none could be set up.
class LentCompressor {
 public:
  explicit LentCompressor(int level)
      : m_level(std::clamp(level, 1, 12)), m_compressor(CompressorShelf::instance().take(m_level)) {}
  ~LentCompressor() {
    if (m_compressor) CompressorShelf::instance().put_back(m_level, std::move(m_compressor));
  }
  LentCompressor(const LentCompressor&) = delete;
  LentCompressor& operator=(const LentCompressor&) = delete;
  [[nodiscard]] libdeflate_compressor* get() const { return m_compressor.get(); }

 private:
  int m_level;
  CompressorPtr m_compressor;
};

// Bytes a millisecond a libdeflate level gets through on a photograph's image data on a busy machine (measured
// with 8 cores loaded threefold: level 1 ~30 MB/s, 4 ~10, 5 and 6 ~5, 8 and 9 ~4, 12 ~1): low, so that no call is
// counted shorter than it can be.
std::size_t bytes_per_ms(int level) {
  if (level <= 3) return 30'000;
  if (level <= 4) return 10'000;
  if (level <= 9) return 3'500;
  return 900;
}

// How a compression runs, by how long it can take on a busy machine. A helper costs more than its start (some 10 ms
// on a busy machine) and the copies of its data: in a fresh process the compression itself went a tenth slower
// (every page its tables and output touch is touched for the first time), and calls of a few hundred milliseconds
// on the corpus's PNGs took a fifth longer in all. So only a call that may go on for more than a second, longer
// than an abandoned call may, goes to a helper; one from a tenth of a second up is abandoned at a cancel instead,
// and gives the machine back within that second.
enum class Span { Short, Middle, Long };

Span span_of(std::size_t bytes, int level) {
  const std::size_t ms = bytes / bytes_per_ms(level);
  if (ms < 100) return Span::Short;
  return ms < 1000 ? Span::Middle : Span::Long;
}

// Zopfli's 15 iterations get through a few tens of kilobytes a second: every block beyond a few kilobytes is long.
constexpr std::size_t zopfli_long_block = 4096;

// One compression of a run, reported to the test hook as it starts. A long one runs in the compression helper as
// `call` (its program filled in here; `helper_has_inputs` is told once the helper runs, with its own copy of the
// inputs), and `from_helper` reads what the helper gave; when no helper can be started it runs `compress`
// abandonably, as a middle one always does. A short one runs `compress` here. nullopt when the flag was raised
// first, or when the helper broke (recorded in the control's fault, which stops the run).
template <typename T, typename Compress, typename FromHelper>
std::optional<T> one_compression(const RunControl& control, Span span, thread_pool::HelperCall call,
                                 FromHelper from_helper, Compress compress,
                                 const std::function<void()>& helper_has_inputs = {}) {
  if (control.stopped()) return std::nullopt;
  if (span == Span::Short) {
    if (control.compressing) control.compressing(std::nullopt);
    return compress();
  }
  if (auto program = span == Span::Long ? thread_pool::helper_program(thread_pool::encoder_helper) : std::nullopt) {
    call.program = std::move(*program);
    const auto outcome = thread_pool::run_helper(
        call, [&control] { return control.stopped(); },
        [&](int helper) {
          if (helper_has_inputs) helper_has_inputs();
          if (control.compressing) control.compressing(helper);
        },
        control.helpers.get());
    switch (outcome.end) {
      case thread_pool::HelperOutcome::End::Done: return from_helper(outcome.output);
      case thread_pool::HelperOutcome::End::Stopped: return std::nullopt;
      case thread_pool::HelperOutcome::End::Failed: return T{};  // the compression ran out of memory there
      case thread_pool::HelperOutcome::End::Broken: control.fault->record(std::move(outcome.text)); return std::nullopt;
      case thread_pool::HelperOutcome::End::NotStarted: break;
    }
  }
  return thread_pool::compute_abandonable<T>(control.cancel,
                                             [hook = control.compressing, compress = std::move(compress)]() mutable {
                                               if (hook) hook(std::nullopt);
                                               return compress();
                                             });
}

constexpr std::string_view deflate_answer_is = "a valid deflate stream of the image data";

std::uint32_t zlib_trailer(std::span<const std::uint8_t> zlib) {
  const std::size_t end = zlib.size();
  return (std::uint32_t{zlib[end - 4]} << 24) | (std::uint32_t{zlib[end - 3]} << 16) |
         (std::uint32_t{zlib[end - 2]} << 8) | std::uint32_t{zlib[end - 1]};
}

// Whether `zlib` has the form of a zlib stream of data whose Adler-32 is `adler`: a deflate header with its check,
// no preset dictionary, and that sum at its end.
bool zlib_form_of(std::span<const std::uint8_t> zlib, std::uint32_t adler) {
  if (zlib.size() < 6) return false;
  const unsigned header = (unsigned{zlib[0]} << 8) | zlib[1];
  return (zlib[0] & 0x0F) == 8 && (zlib[0] >> 4) <= 7 && header % 31 == 0 && (zlib[1] & 0x20) == 0 &&
         zlib_trailer(zlib) == adler;
}

struct FreeDecompressor {
  void operator()(libdeflate_decompressor* d) const noexcept { libdeflate_free_decompressor(d); }
};

// Whether `zlib` is one whole zlib stream, nothing after it, that inflates to `size` bytes whose Adler-32 is
// `adler`: a stream of the data those were taken from, told without holding the data.
bool inflates_to(std::span<const std::uint8_t> zlib, std::size_t size, std::uint32_t adler) {
  if (!zlib_form_of(zlib, adler)) return false;
  const std::unique_ptr<libdeflate_decompressor, FreeDecompressor> decompressor(libdeflate_alloc_decompressor());
  if (!decompressor) throw std::bad_alloc();
  // libdeflate checks the stream's Adler-32 against what it inflated, and with no room for more than `size` bytes
  // and none to be left, the length too.
  const std::unique_ptr<std::uint8_t[]> out(new std::uint8_t[std::max<std::size_t>(size, 1)]);
  std::size_t read = 0;
  return libdeflate_zlib_decompress_ex(decompressor.get(), zlib.data(), zlib.size(), out.get(), size, &read, nullptr) ==
             LIBDEFLATE_SUCCESS &&
         read == zlib.size();
}

// One of Zopfli's blocks, continuing a stream whose last byte is `partial` (when `bit_pointer` says some of its
// bits are used): the block of `data` from `start` to its end, with the window before it. Gives the stream's new
// end: that byte rewritten and the bytes after it, and the new bit pointer. Empty on allocation failure.
struct ZopfliBlockEnd {
  Bytes bytes;
  unsigned char bit_pointer = 0;
};
ZopfliBlockEnd zopfli_block(int iterations, bool last, std::span<const std::uint8_t> data, std::size_t start,
                            std::uint8_t partial, unsigned char bit_pointer) {
  ZopfliOptions options;
  ZopfliInitOptions(&options);
  options.numiterations = iterations;
  options.blocksplitting = 1;
  options.blocksplittingmax = 15;
  // Zopfli grows its output itself (its append macro's doubling), so the partial byte goes in the same way.
  unsigned char* out = nullptr;
  std::size_t size = 0;
  if (bit_pointer != 0) ZOPFLI_APPEND_DATA(partial, &out, &size);
  ZopfliDeflatePart(&options, 2, last ? 1 : 0, data.data(), start, data.size(), &bit_pointer, &out, &size);
  const std::unique_ptr<unsigned char, void (*)(void*)> owned(out, std::free);
  ZopfliBlockEnd end;
  if (out == nullptr) return end;
  end.bytes.assign(out, out + size);
  end.bit_pointer = bit_pointer;
  return end;
}

}  // namespace

std::size_t deflate_size(std::span<const std::uint8_t> data, int level, Bytes& scratch) {
  const LentCompressor lent(level);
  libdeflate_compressor* compressor = lent.get();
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
  const LentCompressor lent(level);
  libdeflate_compressor* compressor = lent.get();
  if (!compressor) return {};
  // The bound is about the data's own size, and a stream is mostly a fraction of it: the buffer is left
  // uninitialised, so only the pages the stream is written to are ever touched, and the answer holds no more than
  // the stream.
  const std::size_t bound = libdeflate_zlib_compress_bound(compressor, data.size());
  const std::unique_ptr<std::uint8_t[]> scratch(new (std::nothrow) std::uint8_t[bound]);
  if (!scratch) return {};
  const std::size_t size = libdeflate_zlib_compress(compressor, data.data(), data.size(), scratch.get(), bound);
  try {
    return Bytes(scratch.get(), scratch.get() + size);
  } catch (const std::bad_alloc&) {
    return {};
  }
}

void release_idle_compressors() { CompressorShelf::instance().release_idle(); }

std::optional<Bytes> deflate_zlib_stoppable(std::shared_ptr<const Bytes> data, int level, const RunControl& control,
                                            StreamUse use) {
  const Span span = span_of(data->size(), level);
  const std::size_t size = data->size();
  const std::uint32_t adler = span == Span::Long ? libdeflate_adler32(1, data->data(), size) : 0;
  const thread_pool::HelperCall call{{},
                                     {"deflate", std::to_string(level)},
                                     {std::span<const std::uint8_t>(*data)},
                                     [size, adler, use](std::span<const std::uint8_t> zlib) {
                                       return use == StreamUse::Weighed ? zlib_form_of(zlib, adler)
                                                                        : inflates_to(zlib, size, adler);
                                     },
                                     std::string(deflate_answer_is)};
  // A photograph's filtered data is tens of megabytes, and trials run side by side: this copy goes as soon as the
  // helper has its own.
  auto held = std::make_shared<std::shared_ptr<const Bytes>>(std::move(data));
  return one_compression<Bytes>(
      control, span, call, [](const Bytes& zlib) { return zlib; },
      [held, level] {
        try {
          return deflate_zlib(**held, level);
        } catch (const std::bad_alloc&) {
          return Bytes();
        }
      },
      [&held] { held->reset(); });
}

Bytes zopfli_zlib(std::shared_ptr<const Bytes> data, int iterations, const RunControl& control) {
  // ZopfliZlibCompress's stream, block by block: its header (deflate, 32K window, strongest level), ZopfliDeflate's
  // loop over master blocks, each a final one only at the end, then the Adler-32 of the data.
  struct Stream {
    Bytes bytes{0x78, 0xDA};
    unsigned char bit_pointer = 0;
  };
  // Blocks run one after another, so only one thread ever touches the stream at a time; an abandoned block keeps
  // it until the block ends.
  const auto stream = std::make_shared<Stream>();
  const std::size_t total = data->size();
  bool from_helpers = false;
  std::size_t at = 0;
  do {
    const bool last = at + ZOPFLI_MASTER_BLOCK_SIZE >= total;
    const std::size_t end = last ? total : at + ZOPFLI_MASTER_BLOCK_SIZE;
    // The block and the window Zopfli looks back into: all of the data it reads.
    const std::size_t from = at > ZOPFLI_WINDOW_SIZE ? at - ZOPFLI_WINDOW_SIZE : 0;
    const std::span<const std::uint8_t> reads = std::span<const std::uint8_t>(*data).subspan(from, end - from);
    const std::uint8_t partial = stream->bytes.back();
    // A block's answer is checked for its form here (a bit pointer, then the stream's new end) and, with the whole
    // stream, for what it inflates to once the last block is in.
    const thread_pool::HelperCall call{
        {},
        {"zopfli-block", std::to_string(iterations), std::to_string(at - from), last ? "1" : "0",
         std::to_string(stream->bit_pointer)},
        {reads, std::span<const std::uint8_t>(&partial, 1)},
        [](std::span<const std::uint8_t> out) { return out.size() >= 2 && out.front() <= 7; },
        std::string(deflate_answer_is)};
    const auto append = [stream](const ZopfliBlockEnd& block) {
      if (block.bytes.empty()) return false;
      if (stream->bit_pointer != 0) stream->bytes.pop_back();
      stream->bytes.insert(stream->bytes.end(), block.bytes.begin(), block.bytes.end());
      stream->bit_pointer = block.bit_pointer;
      return true;
    };
    const auto ended = one_compression<bool>(
        control, end - at > zopfli_long_block ? Span::Long : Span::Short, call,
        [&append, &from_helpers](const Bytes& out) {
          // The helper's answer: the bit pointer, then the stream's new end.
          from_helpers = true;
          return append({Bytes(out.begin() + 1, out.end()), out.front()});
        },
        [data, stream, append, iterations, at, from, end, last, partial] {
          return append(zopfli_block(iterations, last, std::span<const std::uint8_t>(*data).subspan(from, end - from),
                                     at - from, partial, stream->bit_pointer));
        });
    if (!ended || !*ended) return {};
    at = end;
  } while (at < total);
  const std::uint32_t adler = libdeflate_adler32(1, data->data(), data->size());
  Bytes zlib = std::move(stream->bytes);
  for (int shift = 24; shift >= 0; shift -= 8) zlib.push_back(static_cast<std::uint8_t>(adler >> shift));
  if (from_helpers && !inflates_to(zlib, total, adler)) {
    control.fault->record("the helper's answer is not " + std::string(deflate_answer_is));
    return {};
  }
  return zlib;
}

result<Bytes> deflate_in_helper(std::span<const std::string_view> arguments,
                                std::span<const std::span<const std::uint8_t>> inputs) {
  const auto level = thread_pool::number_argument<int>(arguments, 0);
  if (!level || inputs.size() != 1) return make_error("deflate: bad call");
  Bytes zlib = deflate_zlib(inputs[0], *level);
  if (zlib.empty()) return make_error("out of memory", ErrorKind::OutOfMemory);
  return zlib;
}

result<Bytes> zopfli_block_in_helper(std::span<const std::string_view> arguments,
                                     std::span<const std::span<const std::uint8_t>> inputs) {
  const auto iterations = thread_pool::number_argument<int>(arguments, 0);
  const auto start = thread_pool::number_argument<std::size_t>(arguments, 1);
  const auto last = thread_pool::number_argument<int>(arguments, 2);
  const auto bit_pointer = thread_pool::number_argument<unsigned>(arguments, 3);
  if (!iterations || !start || !last || !bit_pointer || *bit_pointer > 7 || inputs.size() != 2 ||
      inputs[1].size() != 1 || *start > inputs[0].size()) {
    return make_error("zopfli-block: bad call");
  }
  const ZopfliBlockEnd block =
      zopfli_block(*iterations, *last != 0, inputs[0], *start, inputs[1][0], static_cast<unsigned char>(*bit_pointer));
  if (block.bytes.empty()) return make_error("out of memory", ErrorKind::OutOfMemory);
  Bytes out{block.bit_pointer};
  out.insert(out.end(), block.bytes.begin(), block.bytes.end());
  return out;
}

}  // namespace zendrel_core::pngopt
