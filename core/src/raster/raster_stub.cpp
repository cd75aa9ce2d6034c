/*
 * Placeholder bodies for functions of the raster layer: no argument is looked at, no state is kept
 * and no image is ever built. The functions that return a result fail with the error pending()
 * makes, the two recognisers and the TIFF tag reader answer nullopt, the question about a second
 * directory answers false, and kind_name gives "?" for every kind. Callers therefore always land
 * on their failure or "not recognised" path.
 */
#include "raster/raster.h"

namespace zendrel_core::raster {
namespace {
// Builds the error in one place, so each failure here carries the same text, whether it becomes a
// result of Image or of Bytes.
Error pending() { return make_error("raster codec not available yet"); }
}  // namespace

const char* kind_name(PixelKind) noexcept { return "?"; }
result<Image> make_image(std::uint32_t, std::uint32_t, PixelKind, std::uint64_t) { return pending(); }
std::optional<Codec> sniff(ByteView) noexcept { return std::nullopt; }
result<Image> decode(ByteView, std::uint64_t) { return pending(); }
result<Image> decode_as(ByteView, Codec, std::uint64_t) { return pending(); }
std::optional<Codec> codec_for(Format) noexcept { return std::nullopt; }
std::optional<TiffTags> read_tiff_tags(ByteView) { return std::nullopt; }
bool tiff_has_second_directory(ByteView) { return false; }
result<Bytes> encode_tiff(const Image&, const TiffEncodeOptions&) { return pending(); }
result<Bytes> encode_png(const Image&) { return pending(); }
result<Bytes> encode_jpeg(const Image&, const JpegEncodeOptions&) { return pending(); }
result<Bytes> encode_bmp(const Image&) { return pending(); }
result<Bytes> encode_ico(const Image&) { return pending(); }
result<Image> convert(const Image&, PixelKind) { return pending(); }
result<Image> flip_horizontal(const Image&) { return pending(); }
result<Image> flip_vertical(const Image&) { return pending(); }
result<Image> rotate90(const Image&) { return pending(); }
result<Image> rotate180(const Image&) { return pending(); }
result<Image> rotate270(const Image&) { return pending(); }
result<Image> transpose(const Image&) { return pending(); }
result<Image> transverse(const Image&) { return pending(); }
result<Image> orient(const Image&, std::uint16_t) { return pending(); }
result<Image> resize(const Image&, std::uint32_t, std::uint32_t, std::uint64_t) { return pending(); }
}  // namespace zendrel_core::raster
