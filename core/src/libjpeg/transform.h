#pragma once
// Exact lossless JPEG transforms on DCT coefficients (TurboJPEG), and the memory bound that guards them.

#include <cstdint>
#include <span>
#include <vector>

#include "util/bytes.h"
#include "util/cancel_flag.h"
#include "util/result.h"

namespace zendrel_core::libjpeg {

// A JPEG's frame as libjpeg reads it: size, and the bytes of DCT coefficients a lossless re-coding holds in
// memory (every component padded to whole MCUs, 128 bytes a block).
struct JpegFrame {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  std::uint64_t coefficient_bytes = 0;
  // Progressive, or sequential with components in separate scans: decoding then buffers every coefficient.
  bool multi_scan = false;
};
[[nodiscard]] result<JpegFrame> read_jpeg_frame(std::span<const std::uint8_t> jpeg);

// Refuses a re-coding that would hold `copies` sets of the frame's coefficients beyond the decoded limit.
[[nodiscard]] status check_coefficient_budget(const JpegFrame& frame, std::uint64_t copies);

// The JPEG turned upright for its EXIF orientation 2..8 by an exact lossless transform on its DCT coefficients
// (TurboJPEG's TJXOPT_PERFECT with no markers copied, byte for byte, but through libjpeg so that `cancel` is looked
// at for every row of blocks read, turned or written). Fails when the image size does not allow the exact
// transform, when the data is damaged (any decoder warning), or when its coefficients would exceed the decoded
// limit; the caller then keeps the original and its orientation tag. cancelled_error() once `cancel` is seen raised.
[[nodiscard]] result<std::vector<std::uint8_t>> orient_jpeg(std::span<const std::uint8_t> jpeg,
                                                            std::uint16_t orientation, const CancelFlag& cancel);

}  // namespace zendrel_core::libjpeg
