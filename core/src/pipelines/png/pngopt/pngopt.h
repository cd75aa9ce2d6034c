#pragma once
// pngopt: the lossless PNG optimiser. It reads any valid PNG (every colour type and bit depth, interlaced or
// not), finds the smallest storage format that holds exactly the same pixels, tries filter strategies and
// compresses the best with libdeflate's strongest level (or Zopfli), and checks the result by decoding it
// with an independent decoder before returning it.
//
// Presets trade time for size (every preset ends with a level-12 libdeflate encoding of the winner):
//   0  the likelier of the palette and truecolour forms; one filter chosen by rule (none for palettes and
//      depths below 8, minimum-sum otherwise); no trials.
//   1  the likelier form; filters none and minimum-sum, trials at level 4.
//   2  every form (truecolour/grey and palette); filters none, minimum-sum and entropy; trials at level 5.
//   3  palettes in two orders (luma, first appearance); the fixed filters none/sub/up/paeth plus minimum-sum,
//      entropy and bigrams; trials at level 6.
//   4  three palette orders (+ frequency), a second transparent-colour variant for images with alpha, all five
//      fixed filters and the three heuristics; trials at level 8; the best two re-encoded at level 12.
//   5  as 4, with the source's palette order and the brute-force filter (images up to 2 MB of raw data).
//   6  (Max) as 5, trials at level 9, the best three re-encoded at level 12.
// From preset 2 on, images over 256 KB of raw data first screen their forms (usual filter, level 5) and keep
// those within 12.5% of the best; over 4 MB, trials run at level 8 at most and only the best gets level 12.
// Zopfli (15 iterations) re-encodes the winner when asked; the smaller of it and level 12 is kept.
// The source's own image data is kept when it is not interlaced and still smaller than every re-encoding.
//
// A raised cancel flag is seen between every two steps, by every trial before it starts, between rows of the
// filters and between Zopfli's blocks (of 1,000,000 input bytes); the run then fails with cancelled_error().
// Neither a libdeflate call nor a Zopfli block can be stopped, and on a photograph one takes seconds: those that
// can take long run in a helper process that a cancel kills (deflate.h), so nothing of them goes on after it.

#include <cstdint>
#include <span>

#include "pipelines/png/pngopt/image.h"
#include "util/cancel_flag.h"
#include "util/result.h"

namespace zendrel_core::pngopt {

enum class ChunkRule {
  KeepAll,    // every ancillary chunk is kept (adapted or dropped only where a reduction invalidates it)
  StripAll,   // every ancillary chunk is removed
  KeepColor,  // only iCCP, sRGB, gAMA, cHRM and cICP are kept
};

inline constexpr std::uint8_t max_preset = 6;

struct Options {
  std::uint8_t preset = 2;  // 0 to 6; larger values count as 6
  bool zopfli = false;
  ChunkRule chunks = ChunkRule::KeepColor;
  bool optimize_alpha = true;  // colours of fully transparent pixels may change
};

// `cancel` is the batch's: once raised, the run stops at its next look and fails.
[[nodiscard]] result<Bytes> optimize(std::span<const std::uint8_t> png, const Options& options,
                                     const CancelFlag& cancel);

struct Rgba8Image {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  Bytes rgba;  // width * height * 4
};

// The PNG's pixels as 8-bit RGBA (16-bit samples rounded), under the decoded-size limit; cancelled_error() once
// `cancel` is seen raised (decode() and to_pixels() look at it).
[[nodiscard]] result<Rgba8Image> decode_rgba8(std::span<const std::uint8_t> png, const CancelFlag& cancel);

}  // namespace zendrel_core::pngopt
