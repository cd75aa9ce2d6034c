#pragma once
// GIF's variable-width LZW, written by us so that the code size and the moment of each table reset can be
// chosen per frame (giflib always resets as soon as its table fills and always uses the table's bit depth).

#include <cstdint>
#include <span>

#include "pipelines/candidate.h"
#include "util/cancel_flag.h"

namespace zendrel_core::pipelines::gif {

// What the encoder does once all 4,096 codes are taken.
enum class TableFull : std::uint8_t {
  Reset,     // emit a clear code and start a new table (what every encoder does)
  Keep,      // keep coding with the full table until the end of the frame
  Adaptive,  // keep the full table while the rate since the last clear keeps improving, reset once it does not
};

// How the pixels are cut into strings of the table.
enum class Parse : std::uint8_t {
  Greedy,     // always the longest string the table holds
  LookAhead,  // a slightly shorter string when the next one then reaches further
};

// The packed code stream of `pixels` (least significant bit first; a clear code first, the end code last),
// without the sub-block framing. Every pixel must be below 2^min_code_size; min_code_size is 2 to 8. Empty when
// `cancel` was seen raised (a look every few tens of thousands of pixels).
[[nodiscard]] Bytes lzw_compress(std::span<const std::uint8_t> pixels, int min_code_size, TableFull full, Parse parse,
                                 const CancelFlag& cancel);

// The smallest code stream of these pixels over the table strategies and parses, at the smallest code size that holds
// every pixel (never below 2). No codes when `cancel` was seen raised.
struct LzwData {
  int min_code_size = 2;
  Bytes codes;
};
[[nodiscard]] LzwData lzw_best(std::span<const std::uint8_t> pixels, const CancelFlag& cancel);

}  // namespace zendrel_core::pipelines::gif
