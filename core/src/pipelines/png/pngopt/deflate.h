#pragma once
// Deflate back-ends for the image data: libdeflate (levels 1-12) and Zopfli. A libdeflate compressor is lent to one
// compression at a time and kept for the next when it ends (setting one up costs more than compressing an icon),
// so concurrent trials never share one; the idle ones go at release_idle_compressors().
//
// Neither library can be stopped inside a call, and one call on a photograph takes seconds. So the calls that
// the optimiser makes on whole images take the run's cancel flag: one that can last more than about a second runs
// in a helper process (thread_pool/helper_process.h) that a cancel kills, giving its core and memory back at once;
// one from about a tenth of a second up, or a long one when no helper can be started, runs abandonably instead
// (thread_pool/abandonable.h) and ends on its own in the background (a helper's start and fresh memory would cost
// more than such a call gains). Their data is shared with that call, hence the shared_ptr. Small calls run on the
// calling thread as they always did. The bytes never depend on where a call ran.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "pipelines/png/pngopt/image.h"
#include "pipelines/png/pngopt/run_control.h"
#include "util/result.h"

namespace zendrel_core::pngopt {

// A zlib stream of data at a libdeflate level (1 to 12). Empty on allocation failure.
[[nodiscard]] Bytes deflate_zlib(std::span<const std::uint8_t> data, int level);

// Frees the compressors no compression is using: the strongest levels' are some 9 MB each, one for every
// compression that ran at once. For the end of a batch.
void release_idle_compressors();

// The size deflate_zlib would return, compressing into scratch (grown as needed); 0 on allocation failure.
[[nodiscard]] std::size_t deflate_size(std::span<const std::uint8_t> data, int level, Bytes& scratch);

// What the caller does with a stream: a trial only weighs it, a finalist's is written into the file. A helper's
// answer for a trial is checked for its form (the zlib header, the data's Adler-32 at its end); one that is
// written is inflated and compared with the data first, which on a photograph costs a tenth of its compression.
enum class StreamUse { Weighed, Written };

// deflate_zlib(*data, level) as one compression of `control`'s, or nullopt when its flag was raised before the
// compression ended (a long one is then abandoned).
[[nodiscard]] std::optional<Bytes> deflate_zlib_stoppable(std::shared_ptr<const Bytes> data, int level,
                                                          const RunControl& control, StreamUse use);

// A zlib stream of data by Zopfli with the given number of iterations, the same bytes as ZopfliCompress gives.
// The data goes through Zopfli's own blocks of ZOPFLI_MASTER_BLOCK_SIZE bytes one by one; each is a compression
// of `control`'s, long when it is more than a few kilobytes; a raised flag before or during a block ends the
// stream unfinished: empty then, as when a block could not be compressed.
[[nodiscard]] Bytes zopfli_zlib(std::shared_ptr<const Bytes> data, int iterations, const RunControl& control);

// The helper program's side of the long compressions (thread_pool::encoder_helper): each operation takes what the
// compressions above hand over.
[[nodiscard]] result<Bytes> deflate_in_helper(std::span<const std::string_view> arguments,
                                              std::span<const std::span<const std::uint8_t>> inputs);
[[nodiscard]] result<Bytes> zopfli_block_in_helper(std::span<const std::string_view> arguments,
                                                   std::span<const std::span<const std::uint8_t>> inputs);

}  // namespace zendrel_core::pngopt
