/*
 * Decodes an image, turns it upright when asked, fits it into the configured box and encodes it in
 * the same format. maybe_resize wraps the whole chain and turns an allocation failure into an
 * empty result, just as each step inside does with its own failure. Cheap refusals by setting,
 * format and frame count come before decoding.
 */
#include "orchestrator/resize.h"

#include <cmath>
#include <new>

#include "pipelines/jpeg/jpeg.h"
#include "pipelines/png/png.h"
#include "pipelines/tiff/tiff.h"
#include "raster/raster.h"

namespace zendrel_core::orchestrator {
namespace {

// Clamping happens while the value is still a double, because converting one that is out of range
// for uint32_t is undefined behaviour.
std::uint32_t scaled(std::uint32_t side, double ratio) {
  const double value = std::round(static_cast<double>(side) * ratio);  // halves away from zero
  if (value < 1.0) return 1;
  if (value > 4294967295.0) return 4294967295u;
  return static_cast<std::uint32_t>(value);
}

}  // namespace

std::optional<Bytes> encode_resized(const raster::Image& image, Format format, const CancelFlag& cancel) {
  result<Bytes> encoded = make_error("unsupported");
  switch (format) {
    case Format::Jpeg: {
      // JPEG stores each side in 16 bits, so 65535 is the largest side it can express.
      if (image.width < 1 || image.width > 65535 || image.height < 1 || image.height > 65535) return std::nullopt;
      auto rgb = raster::convert(image, raster::PixelKind::RGB8, cancel);
      if (!rgb.ok()) return std::nullopt;
      encoded = raster::encode_jpeg(*rgb, raster::JpegEncodeOptions{95, raster::JpegEncodeOptions::Subsampling::S444},
                                    cancel);
      break;
    }
    case Format::Png: encoded = raster::encode_png(image, cancel); break;
    case Format::Tiff: {
      encoded = raster::encode_tiff(image, raster::TiffEncodeOptions{}, cancel);
      break;
    }
    case Format::Bmp: encoded = raster::encode_bmp(image, cancel); break;
    default: return std::nullopt;
  }
  if (!encoded.ok() || encoded->empty()) return std::nullopt;
  return std::move(encoded).value();
}

FittedSize fit_size(std::uint32_t width, std::uint32_t height, std::uint32_t max_w, std::uint32_t max_h) {
  if (width == max_w && height == max_h) return {width, height};
  // The smaller ratio makes both sides fit. For 999x333 in 500x500 the ratios are about 0.5005 and
  // 1.5015; the first gives 500 and 166.67, rounded to 167. Both sides must be non-zero, which
  // resize_or_nothing checks beforehand.
  const double ratio = std::min(static_cast<double>(max_w) / width, static_cast<double>(max_h) / height);
  return {scaled(width, ratio), scaled(height, ratio)};
}

namespace {

std::optional<Bytes> resize_or_nothing(std::span<const std::uint8_t> data, Format format,
                                       const config::ResizeSettings& resize,
                                       std::optional<std::uint16_t> keep_orientation, const CancelFlag& cancel) {
  // A zero on either bound switches the step off.
  if (resize.max_w == 0 || resize.max_h == 0) return std::nullopt;
  if (format != Format::Jpeg && format != Format::Png && format != Format::Tiff && format != Format::Bmp) {
    return std::nullopt;
  }
  // Encoding writes a single image, so further pages or animation frames would be lost.
  if (format == Format::Tiff && pipelines::tiff::is_multipage(data)) return std::nullopt;
  if (format == Format::Png && pipelines::png::is_animated(data)) return std::nullopt;

  const auto codec = raster::codec_for(format);
  if (!codec) return std::nullopt;
  auto decoded = raster::decode_unless_cancelled(data, *codec, cancel);
  if (!decoded.ok()) return std::nullopt;
  raster::Image image = std::move(decoded).value();

  bool oriented = false;
  // Orientation 1 already means upright, so only values from 2 up need a turn.
  if (keep_orientation && *keep_orientation >= 2) {
    auto turned = pipelines::jpeg::apply_orientation(std::move(image), *keep_orientation, cancel);
    if (!turned.ok()) return std::nullopt;
    image = std::move(turned).value();
    oriented = true;
  }
  if (format == Format::Tiff) {
    // The re-encoded TIFF carries no tags, so a stored orientation goes into the pixels; otherwise the
    // resized file would show turned.
    const auto tags = raster::read_tiff_tags(data);
    if (tags && tags->orientation && *tags->orientation >= 2 && *tags->orientation <= 8) {
      auto turned = pipelines::jpeg::apply_orientation(std::move(image), *tags->orientation, cancel);
      if (!turned.ok()) return std::nullopt;
      image = std::move(turned).value();
    }
  }
  if (image.width == 0 || image.height == 0) return std::nullopt;

  // The box is compared with the turned image, since a quarter turn swaps the sides.
  if (image.width > resize.max_w || image.height > resize.max_h || !resize.no_upscale) {
    const FittedSize target = fit_size(image.width, image.height, resize.max_w, resize.max_h);
    // At an unchanged size only the resampling is skipped; the image is still encoded again.
    if (target.width != image.width || target.height != image.height) {
      // The fitted size is held to the decoded limit too: an enlargement may not ask for unbounded memory.
      auto fitted = raster::resize(image, target.width, target.height, decoded_limit_bytes, cancel);
      if (!fitted.ok()) return std::nullopt;
      image = std::move(fitted).value();
    }
  } else if (!oriented) {
    // The image fits and was not turned on request, so there is nothing to change. A requested
    // turn falls through to encoding even at the same size. A turn made for a stored TIFF tag does
    // not count, as the untouched file still carries that tag.
    return std::nullopt;
  }
  if (cancel.raised()) return std::nullopt;
  return encode_resized(image, format, cancel);
}

}  // namespace

std::optional<Bytes> maybe_resize(std::span<const std::uint8_t> data, Format format,
                                  const config::ResizeSettings& resize, std::optional<std::uint16_t> keep_orientation,
                                  const CancelFlag& cancel) {
  // The step never fails a file: running out of memory here is one more way to give no result.
  try {
    return resize_or_nothing(data, format, resize, keep_orientation, cancel);
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

}  // namespace zendrel_core::orchestrator
