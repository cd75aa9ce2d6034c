#pragma once
// Lossless re-coding of a JPEG on its DCT coefficients with libjpeg: the coefficients are read once and written
// twice, with optimised Huffman tables and as a progressive JPEG, copying no marker of the source.

#include <cstdint>
#include <span>
#include <vector>

#include "util/cancel_flag.h"
#include "util/result.h"

namespace zendrel_core::pipelines::jpeg {

struct LosslessRecodings {
  result<std::vector<std::uint8_t>> optimized;
  result<std::vector<std::uint8_t>> progressive;
};

// Fails both when the source cannot be read whole: not a JPEG, damaged entropy-coded data, more than 500
// progressive scans, or coefficients beyond the decoded limit. A raised `cancel` (looked at for every row of blocks
// read or written) fails what it stops with cancelled_error().
// With `spare_cores` the two writes run side by side (same bytes).
[[nodiscard]] LosslessRecodings recode_lossless(std::span<const std::uint8_t> jpeg, bool spare_cores,
                                                const CancelFlag& cancel);

// The progressive recoding alone, as recode_lossless gives it.
[[nodiscard]] result<std::vector<std::uint8_t>> recode_progressive(std::span<const std::uint8_t> jpeg,
                                                                   const CancelFlag& cancel);

}  // namespace zendrel_core::pipelines::jpeg
