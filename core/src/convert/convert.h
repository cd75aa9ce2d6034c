#pragma once
// Encoders of the conversion path: 8-bit RGBA pixels to each target format with fixed settings.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "config/config.h"
#include "pipelines/candidate.h"
#include "raster/raster.h"
#include "util/cancel_flag.h"
#include "util/result.h"

namespace zendrel_core::convert {

// An 8-bit RGBA image, four bytes a pixel, rows top-down without gaps.
struct RgbaImage {
  std::uint32_t width = 0;
  std::uint32_t height = 0;
  Bytes pixels;
};

// A copy of data as an RGBA image; "invalid RGBA buffer (WxH)" unless both sides are non-zero,
// width × height < 2^62 and data holds exactly 4 × width × height bytes.
[[nodiscard]] result<RgbaImage> rgba_to_dynamic(std::span<const std::uint8_t> data, std::uint32_t width,
                                                std::uint32_t height);
// The same for pixels the caller gives up: they are taken over, not copied.
[[nodiscard]] result<RgbaImage> rgba_to_dynamic(Bytes&& data, std::uint32_t width, std::uint32_t height);

// The refusal of a source whose frames a conversion would drop: "animated {} conversion is not supported yet (would
// drop frames)" with "WebP", "Gif" or "Png" for an animated WebP, a GIF whose first two frames decode, and a PNG with
// an animation control chunk before its image data; nothing for any other source. `source` is the format the
// content was detected as. The platform codec's conversions to HEIC refuse with the same rule.
[[nodiscard]] std::optional<std::string> animated_source_refusal(std::span<const std::uint8_t> data, Format source);

// RGBA composited over opaque white: the raster layer's rule, shared with the platform codec.
using raster::flatten_on_white;

// The conversion's output path: the source path with its file name's extension replaced by `extension` (or
// appended when it has none; a leading dot is no extension separator), by the shared path rules.
[[nodiscard]] std::string output_path_for(const std::string& path, const std::string& extension);

// The target encoders; error texts are the conversion's own. Each takes the batch's cancel flag and fails with
// cancelled_error() once it is seen raised: the GIF and JPEG encoders look at it as they go, the WebP and AVIF
// encoders (one library call each, seconds long on a photograph) run in a helper process that a cancel kills when
// the image is large (thread_pool/helper_process.h).
[[nodiscard]] result<Bytes> encode_jpeg(const RgbaImage& image, const CancelFlag& cancel);
[[nodiscard]] result<Bytes> encode_webp_lossless(const RgbaImage& image, const CancelFlag& cancel);
[[nodiscard]] result<Bytes> encode_avif(const RgbaImage& image, int quality, int speed, const CancelFlag& cancel);
[[nodiscard]] result<Bytes> encode_gif(const RgbaImage& image, const CancelFlag& cancel);

// The helper program's side of large AVIF encodings (thread_pool::avif_encoder_helper).
[[nodiscard]] result<Bytes> avif_in_helper(std::span<const std::string_view> arguments,
                                           std::span<const std::span<const std::uint8_t>> inputs);

}  // namespace zendrel_core::convert
