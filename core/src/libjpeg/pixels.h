#pragma once
// 8-bit pixels to and from JPEG through libjpeg's own interface, so that a cancel reaches the work: libjpeg reports
// its progress for every few rows (libjpeg.h), where TurboJPEG's one-call functions go seconds on a photograph
// without a word. The bytes and the pixels are exactly those of the one-call functions with the same settings:
// compress() gives tjCompress2's with the accurate DCT, decompress_rgb() tjDecompress2's with its scan limit.

#include <cstdint>
#include <span>

#include "util/bytes.h"
#include "util/cancel_flag.h"
#include "util/result.h"

namespace zendrel_core::libjpeg {

// A baseline JPEG of `pixels` (width × height × 3 bytes of RGB, or × 1 of gray when `subsampling` is TJSAMP_GRAY;
// rows top-down) at `quality` (1..100) with `subsampling` (TJSAMP_444, TJSAMP_422, TJSAMP_420 or TJSAMP_GRAY),
// standard Huffman tables and a JFIF segment. Errors carry libjpeg's own text (a side beyond 65,500 pixels is one);
// a raised `cancel` gives cancelled_error().
[[nodiscard]] result<Bytes> compress(std::span<const std::uint8_t> pixels, std::uint32_t width, std::uint32_t height,
                                     int quality, int subsampling, const CancelFlag& cancel);

// Decodes `jpeg`, whose size is width × height as its header gives it, into `rgb` (width × height × 3 bytes).
// Fails on any decoder warning (damaged data among them) and on more than max_scans progressive scans, with
// libjpeg's text behind "TurboJPEG error: "; a raised `cancel` gives cancelled_error().
[[nodiscard]] status decompress_rgb(std::span<const std::uint8_t> jpeg, std::uint32_t width, std::uint32_t height,
                                    std::span<std::uint8_t> rgb, const CancelFlag& cancel);

}  // namespace zendrel_core::libjpeg
