/*
 * Translates the profile's per-format settings into the option structs the pipelines take. Lossy
 * options exist only when the format's own switch is on, and just that format's fields are filled
 * in; the rest keep the defaults of LossyOptions.
 */
#include "orchestrator/options.h"

#include <algorithm>

namespace zendrel_core::orchestrator {

std::optional<LossyOptions> lossy_options(const config::FormatSettings& formats, Format format) {
  LossyOptions options;
  switch (format) {
    case Format::Png:
      if (!formats.png.lossy) return std::nullopt;
      options.png_dithering = formats.png.quantize.dithering;
      options.png_colors = formats.png.quantize.colors;
      return options;
    case Format::Gif:
      if (!formats.gif.lossy) return std::nullopt;
      options.gif_colors = formats.gif.colors;
      return options;
    case Format::Jpeg:
      if (!formats.jpeg.lossy) return std::nullopt;
      options.jpeg_quality = formats.jpeg.quality;
      options.jpeg_subsampling = formats.jpeg.chroma_subsampling;
      return options;
    case Format::WebP:
      if (!formats.webp.lossy) return std::nullopt;
      options.webp_quality = formats.webp.quality;
      // Only these two WebP values are capped, so a stored method of 9 becomes 6 and an alpha
      // quality of 150 becomes 100; the quality above passes through as stored.
      options.webp_method = std::min<std::uint8_t>(formats.webp.method, 6);
      options.webp_alpha_quality = std::min<std::uint8_t>(formats.webp.alpha_quality, 100);
      return options;
    default: return std::nullopt;
  }
}

std::uint8_t preset_of(config::OptLevel level) {
  // The cast relies on Zero to Six having the underlying values 0 to 6; Max shares the top preset.
  return level == config::OptLevel::Max ? 6 : static_cast<std::uint8_t>(level);
}

PngLosslessOpts png_lossless_opts(const config::FormatSettings& formats, config::MetadataPolicy metadata) {
  return PngLosslessOpts{formats.png.lossless.zopfli, formats.png.lossless.strip, metadata,
                         preset_of(formats.png.lossless.pngopt_level)};
}

}  // namespace zendrel_core::orchestrator
