#include "orchestrator/convert_file.h"

#include <algorithm>

#include "atomic_file/atomic_file.h"
#include "convert/convert.h"
#include "format/format.h"
#include "metadata/metadata.h"
#include "orchestrator/placement.h"
#include "pipelines/jpeg/jpeg.h"
#include "pipelines/png/pngopt/pngopt.h"
#include "pipelines/webp/webp.h"
#include "raster/raster.h"
#include "thread_pool/abandonable.h"

namespace zendrel_core::orchestrator {
namespace {

struct Target {
  const char* extension;
  const char* winner;
};

std::optional<Target> target_of(Format format) {
  switch (format) {
    case Format::Jpeg: return Target{"jpg", "convert:jpeg"};
    case Format::Png: return Target{"png", "convert:png"};
    case Format::Gif: return Target{"gif", "convert:gif"};
    case Format::WebP: return Target{"webp", "convert:webp"};
    case Format::Avif: return Target{"avif", "convert:avif"};
    case Format::Tiff: return Target{"tiff", "convert:tiff"};
    case Format::Bmp: return Target{"bmp", "convert:bmp"};
    case Format::Ico: return Target{"ico", "convert:ico"};
    default: return std::nullopt;
  }
}

result<convert::RgbaImage> decode_webp(std::span<const std::uint8_t> data, const CancelFlag& cancel) {
  // A large file is decoded where a cancel need not wait for it, as raster::decode_unless_cancelled does for the
  // other formats.
  constexpr std::size_t decodes_long = 256u << 10;
  auto outcome = thread_pool::read_abandonable<result<pipelines::webp::DecodedWebp>>(
      data, decodes_long, cancel, [](std::span<const std::uint8_t> input) {
        return pipelines::webp::decode(input, pipelines::webp::WebpChannels::Rgba);
      });
  if (!outcome) return cancelled_error();
  auto decoded = std::move(*outcome);
  if (!decoded.ok()) return std::move(decoded).error();
  return convert::RgbaImage{static_cast<std::uint32_t>(decoded->width), static_cast<std::uint32_t>(decoded->height),
                            std::move(decoded->pixels)};
}

result<Bytes> encode_png_target(const convert::RgbaImage& image, const CancelFlag& cancel) {
  raster::Image rgba{image.width, image.height, raster::PixelKind::RGBA8, false, image.pixels};
  auto png = raster::encode_png(rgba, cancel);
  if (!png.ok()) return make_error("PNG data: " + png.error().text());
  pngopt::Options options;
  options.preset = 6;
  auto optimised = pngopt::optimize(*png, options, cancel);
  if (!optimised.ok()) return make_error("pngopt failed: " + optimised.error().text());
  return std::move(optimised).value();
}

// Takes the working image over: a photograph's pixels are not copied once more on the way to the encoder.
result<Bytes> encode_raster_target(convert::RgbaImage working, Format target, const CancelFlag& cancel) {
  if (target == Format::Ico &&
      (working.width < 1 || working.width > 256 || working.height < 1 || working.height > 256)) {
    return make_error("ICO supports images up to 256x256 only (got " + std::to_string(working.width) + "x" +
                      std::to_string(working.height) + ")");
  }
  auto dynamic = convert::rgba_to_dynamic(std::move(working.pixels), working.width, working.height);
  if (!dynamic.ok()) return dynamic.error();
  const raster::Image image{dynamic->width, dynamic->height, raster::PixelKind::RGBA8, false,
                            std::move(dynamic->pixels)};
  switch (target) {
    case Format::Tiff: {
      auto out = raster::encode_tiff(image, raster::TiffEncodeOptions{}, cancel);
      if (!out.ok()) return make_error("TIFF encode failed: " + out.error().text());
      return out;
    }
    case Format::Bmp: {
      auto out = raster::encode_bmp(image, cancel);
      if (!out.ok()) return make_error("BMP encode failed: " + out.error().text());
      return out;
    }
    default: {
      auto out = raster::encode_ico(image, cancel);
      if (!out.ok()) return make_error("ICO encode failed: " + out.error().text());
      return out;
    }
  }
}

result<Bytes> encode_for(convert::RgbaImage working, Format target, int avif_quality, int avif_speed,
                         const CancelFlag& cancel) {
  switch (target) {
    case Format::Jpeg: return convert::encode_jpeg(working, cancel);
    case Format::Png: return encode_png_target(working, cancel);
    case Format::Gif: return convert::encode_gif(working, cancel);
    case Format::WebP: return convert::encode_webp_lossless(working, cancel);
    case Format::Avif: return convert::encode_avif(working, avif_quality, avif_speed, cancel);
    default: return encode_raster_target(std::move(working), target, cancel);
  }
}

// Admission, decoding and orientation: the 8-bit RGBA working image of the source. A raised cancel flag ends it
// between its steps and inside the long ones (the caller looks at the flag before it uses what comes back).
result<convert::RgbaImage> working_image(std::span<const std::uint8_t> data, Format source, const CancelFlag& cancel) {
  if (auto refusal = convert::animated_source_refusal(data, source)) return make_error(std::move(*refusal));
  switch (source) {
    case Format::WebP: return decode_webp(data, cancel);
    case Format::Gif:
    case Format::Png:
    case Format::Jpeg:
    case Format::Tiff:
    case Format::Bmp:
    case Format::Ico: break;
    default: return make_error("conversion source not supported: " + std::string(format::display_name(source)));
  }
  auto decoded = raster::decode_unless_cancelled(data, std::nullopt, cancel);
  if (cancel.raised()) return cancelled_error();
  if (!decoded.ok()) return make_error("could not decode image: " + decoded.error().text());
  raster::Image image = std::move(decoded).value();
  if (source == Format::Jpeg) {
    const auto orientation = metadata::jpeg_exif_orientation(data);
    if (orientation && *orientation >= 2) {
      auto turned = pipelines::jpeg::apply_orientation(std::move(image), *orientation, cancel);
      if (!turned.ok()) return make_error("could not decode image: " + turned.error().text());
      image = std::move(turned).value();
    }
  }
  if (cancel.raised()) return cancelled_error();
  auto rgba = raster::convert(image, raster::PixelKind::RGBA8, cancel);
  if (!rgba.ok()) return make_error("could not decode image: " + rgba.error().text());
  return convert::RgbaImage{rgba->width, rgba->height, std::move(rgba->pixels)};
}

}  // namespace

FileResult convert_file(const std::string& path, std::span<const std::uint8_t> data, std::uint64_t size_read,
                        Format source, Format target, std::uint8_t avif_quality, std::uint8_t avif_speed,
                        const std::optional<SourceTimes>& times, const CancelFlag& cancel) {
  const int speed = avif_speed == 0 ? 1 : std::min<int>(avif_speed, 10);
  const int quality = std::clamp<int>(avif_quality, 1, 100);

  // After each step a raised flag wins over what the step gave: a step may stop early at a cancel, and what it
  // returns then, error or image, is not this file's result.
  auto working = working_image(data, source, cancel);
  if (cancel.raised()) return cancelled(path);
  if (!working.ok()) return failure(path, size_read, working.error().text());

  const auto spec = target_of(target);
  if (!spec) {
    return failure(path, size_read, "conversion target not supported: " + std::string(format::display_name(target)));
  }
  auto encoded = encode_for(std::move(working).value(), target, quality, speed, cancel);
  if (cancel.raised()) return cancelled(path);
  if (!encoded.ok()) return failure(path, size_read, encoded.error().text());

  const std::string output = convert::output_path_for(path, spec->extension);
  if (same_file(path, output)) {
    return failure(path, size_read,
                   "conversion would overwrite the source file; use --out-dir or a different target format");
  }
  // The last look, right before the write: a file whose cancel came before it writes nothing.
  if (cancel.raised()) return cancelled(path);
  const status written = atomic_file::atomic_write(output, *encoded, cancel, times, path);
  if (!written.ok()) {
    if (cancel.raised()) return cancelled(path);
    return failure(path, size_read, "could not write: " + written.error().text());
  }
  return FileResult{path, size_read, encoded->size(), spec->winner, std::nullopt};
}

}  // namespace zendrel_core::orchestrator
