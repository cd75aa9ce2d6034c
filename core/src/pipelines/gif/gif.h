#pragma once
// The gif pipeline: candidate encodings of one file, in a fixed order (earlier wins ties).
//
// A GIF is decoded into its frames as stored (palette indices, not composited); the candidates re-encode them
// unchanged, with the smallest global palette that holds every used entry, with unchanged pixels made
// transparent from frame to frame, and (when lossy is asked) a still re-quantised to a new palette.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "pipelines/candidate.h"
#include "util/cancel_flag.h"

namespace zendrel_core::pipelines::gif {

enum class Disposal : std::uint8_t { Any = 0, Keep = 1, Background = 2, Previous = 3 };

// The loop setting: forever, or a finite count (0 when the file has no loop extension).
struct Repetition {
  bool infinite = false;
  std::uint16_t count = 0;

  friend bool operator==(const Repetition&, const Repetition&) = default;
};

struct Frame {
  std::optional<Bytes> local_palette;  // RGB triplets
  Bytes pixels;                        // width × height palette indices, row order (never interlaced)
  std::optional<std::uint8_t> transparent;
  std::uint16_t delay = 0;  // hundredths of a second
  std::uint16_t top = 0;
  std::uint16_t left = 0;
  std::uint16_t width = 0;
  std::uint16_t height = 0;
  bool user_input = false;
  bool interlaced = false;  // always false after decoding: rows come back in plain order
  Disposal disposal = Disposal::Any;
};

struct DecodedGif {
  std::optional<std::uint8_t> background;  // the screen's background index, absent when outside the global palette
  std::vector<Frame> frames;
  std::optional<Bytes> global_palette;  // RGB triplets
  Repetition repetition;
  std::uint16_t screen_width = 0;
  std::uint16_t screen_height = 0;
};

// Limits of the decoder: no frame above 50,000,000 pixels, all frames together (pixels, palettes and per-frame
// records) at most the decoded limit. Decoding stops once `frames` frames are read.
struct DecodeLimits {
  std::uint64_t frame_pixels = 50'000'000;
  std::uint64_t total_bytes = decoded_limit_bytes;
  std::size_t frames = SIZE_MAX;
};

// Decodes every frame. Errors: "could not decode GIF: {}" (header or global table), "GIF frame error: {}"
// (anything after it, including "GIF frame error: memory limit exceeded").
[[nodiscard]] result<DecodedGif> decode(std::span<const std::uint8_t> data, const DecodeLimits& limits = {});

// Writes a GIF89a file: screen, optional global table, the loop extension, every frame, the trailer.
// Errors: "GIF encode init: {}", "GIF set_repeat: {}", "GIF write_frame: {}"; cancelled_error() once `cancel` is
// seen raised (it is looked at while each frame's image data is coded).
[[nodiscard]] result<Bytes> encode(const std::vector<Frame>& frames, std::uint16_t screen_width,
                                   std::uint16_t screen_height, const std::optional<Bytes>& global_palette,
                                   const Repetition& repetition, const CancelFlag& cancel);

// Appends black entries until the palette holds the smallest power of two >= max(n, 2) entries (at most 256).
void pad_to_power_of_two(Bytes& palette, std::size_t entries);

// The re-quantised still, or nothing when the file is not a single opaque frame with a usable palette.
[[nodiscard]] result<std::optional<Bytes>> quantized_single_frame(const DecodedGif& gif, std::uint16_t colors,
                                                                  const CancelFlag& cancel);

// A raised `cancel` is seen between the candidates and while each is coded; the pipeline then fails with
// cancelled_error().
[[nodiscard]] Candidates candidates(std::span<const std::uint8_t> working, const std::optional<LossyOptions>& lossy,
                                    const CancelFlag& cancel);

}  // namespace zendrel_core::pipelines::gif
