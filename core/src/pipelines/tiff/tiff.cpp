#include "pipelines/tiff/tiff.h"

#include <utility>

namespace zendrel_core::pipelines::tiff {

bool is_multipage(std::span<const std::uint8_t> bytes) { return raster::tiff_has_second_directory(bytes); }

result<std::optional<Bytes>> encode_deflate(const raster::Image& image, const raster::TiffTags& tags) {
  using raster::PixelKind;
  switch (image.kind) {
    case PixelKind::L8:
    case PixelKind::RGB8:
    case PixelKind::RGBA8:
    case PixelKind::L16:
    case PixelKind::RGB16:
    case PixelKind::RGBA16: break;
    case PixelKind::LA8:
    case PixelKind::LA16:
    case PixelKind::RGB32F:
    case PixelKind::RGBA32F: return std::optional<Bytes>{};
  }
  raster::TiffEncodeOptions options;
  options.compression = raster::TiffCompression::Deflate;
  options.deflate_level = 9;
  options.predictor = true;
  options.tags = tags;
  auto encoded = raster::encode_tiff(image, options);
  if (!encoded) return with_context("TIFF encode failed", encoded.error());
  return std::optional<Bytes>(std::move(encoded).value());
}

Candidates candidates(std::span<const std::uint8_t> working) {
  if (is_multipage(working)) return std::vector<Candidate>{};
  auto image = raster::decode(working);
  if (!image) return with_context("could not decode TIFF", image.error());
  // How the pixels are meant to be shown (orientation, colour profile, physical size) stays with them;
  // associated alpha stays associated through Image::premultiplied.
  const raster::TiffTags tags = raster::read_tiff_tags(working).value_or(raster::TiffTags{});
  auto encoded = encode_deflate(*image, tags);
  if (!encoded) return std::move(encoded).error();
  if (!encoded->has_value()) return std::vector<Candidate>{};
  std::vector<Candidate> list;
  list.push_back(Candidate{"tiff:deflate", std::move(**encoded)});
  return list;
}

}  // namespace zendrel_core::pipelines::tiff
