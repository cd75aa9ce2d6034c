#include "pipelines/tiff/tiff.h"

#include <atomic>
#include <memory>
#include <string>
#include <utility>

#include "thread_pool/abandonable.h"

namespace zendrel_core::pipelines::tiff {

namespace {

// A profile describes one colour space (ICC header bytes 16-19). CMYK, Lab and other sources reach us as RGB
// through libtiff's RGBA reader; their profile would recolour those pixels, so only a profile of the space the
// pixels are in now goes along.
bool profile_fits(const Bytes& icc, raster::PixelKind kind) {
  if (icc.size() < 20) return false;
  const std::string space(icc.begin() + 16, icc.begin() + 20);
  return raster::is_gray(kind) ? space == "GRAY" : space == "RGB ";
}

// encode_deflate where a cancel need not wait: one strip of a photograph takes libtiff's zlib a second or more, so a
// large image is encoded on a thread of its own (thread_pool/abandonable.h). At a cancel the caller stops waiting,
// and the abandoned encoding is told to stop at its next strip through a flag of its own.
result<std::optional<Bytes>> encode_deflate_unless_cancelled(raster::Image image, const raster::TiffTags& tags,
                                                             const CancelFlag& cancel) {
  constexpr std::size_t encodes_long = 1u << 20;
  if (image.pixels.size() < encodes_long) return encode_deflate(image, tags, cancel);
  struct Encoding {
    raster::Image image;
    raster::TiffTags tags;
    std::atomic<bool> stop{false};
  };
  auto encoding = std::make_shared<Encoding>();
  encoding->image = std::move(image);
  encoding->tags = tags;
  auto out = thread_pool::compute_abandonable<result<std::optional<Bytes>>>(
      cancel, [encoding] { return encode_deflate(encoding->image, encoding->tags, CancelFlag(encoding->stop)); });
  if (!out) {
    encoding->stop = true;
    return cancelled_error();
  }
  return std::move(*out);
}

}  // namespace

bool is_multipage(std::span<const std::uint8_t> bytes) { return raster::tiff_has_second_directory(bytes); }

result<std::optional<Bytes>> encode_deflate(const raster::Image& image, const raster::TiffTags& tags,
                                            const CancelFlag& cancel) {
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
  auto encoded = raster::encode_tiff(image, options, cancel);
  if (!encoded) return with_context("TIFF encode failed", encoded.error());
  return std::optional<Bytes>(std::move(encoded).value());
}

Candidates candidates(std::span<const std::uint8_t> working, const CancelFlag& cancel) {
  if (is_multipage(working)) return std::vector<Candidate>{};
  auto image = raster::decode_unless_cancelled(working, std::nullopt, cancel);
  if (cancel.raised()) return cancelled_error();
  if (!image) return with_context("could not decode TIFF", image.error());
  // A candidate replaces the original when it is smaller: pixels that lost precision, their colour model or a
  // sample on the way in (signed or CMYK data read as 8-bit RGB) would overwrite what the file holds.
  if (!raster::tiff_decode_is_lossless(working)) return std::vector<Candidate>{};
  // How the pixels are meant to be shown (orientation, colour profile, physical size) stays with them;
  // associated alpha stays associated through Image::premultiplied, and an extra sample of unspecified
  // meaning stays unspecified.
  raster::TiffTags tags = raster::read_tiff_tags(working).value_or(raster::TiffTags{});
  if (tags.icc_profile && !profile_fits(*tags.icc_profile, image->kind)) tags.icc_profile.reset();
  auto encoded = encode_deflate_unless_cancelled(std::move(*image), tags, cancel);
  if (!encoded) return std::move(encoded).error();
  if (!encoded->has_value()) return std::vector<Candidate>{};
  std::vector<Candidate> list;
  list.push_back(Candidate{"tiff:deflate", std::move(**encoded)});
  return list;
}

}  // namespace zendrel_core::pipelines::tiff
