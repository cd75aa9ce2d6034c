/*
 * Helpers around image conversion: they turn raw RGBA bytes into an image once the size is
 * verified, refuse sources whose animation would be lost, and derive an output path by changing
 * the extension. Both rgba_to_dynamic overloads share check_rgba, and the refusal rests on a
 * per-format animation test.
 */
#include "convert/convert.h"

#include <string_view>
#include <utility>

#include "atomic_file/path_rules.h"
#include "pipelines/gif/gif.h"
#include "pipelines/png/png.h"
#include "pipelines/webp/webp.h"

namespace zendrel_core::convert {

namespace {

status check_rgba(std::size_t bytes, std::uint32_t width, std::uint32_t height) {
  const std::uint64_t pixels = std::uint64_t{width} * height;
  // The pixel bound keeps pixels * 4 below 2^64, so the product cannot wrap and match a small
  // buffer by accident. A 2x3 image needs exactly 24 bytes.
  if (width == 0 || height == 0 || pixels >= (std::uint64_t{1} << 62) || bytes != pixels * 4) {
    return make_error("invalid RGBA buffer (" + std::to_string(width) + "x" + std::to_string(height) + ")",
                      ErrorKind::InvalidInput);
  }
  return {};
}

// True when the GIF's first two frames decode; a damaged stream leaves the decision to the image decoder like any
// other unreadable frame.
bool gif_has_second_frame(std::span<const std::uint8_t> data) {
  pipelines::gif::DecodeLimits limits;
  // Two frames suffice to answer the question, so longer animations need not be decoded in full.
  limits.frames = 2;
  const auto decoded = pipelines::gif::decode(data, limits);
  return decoded.ok() && decoded->frames.size() == 2;
}

bool animated(std::span<const std::uint8_t> data, Format source) {
  switch (source) {
    case Format::WebP: return pipelines::webp::analyze(data) == pipelines::webp::WebpKind::Animated;
    case Format::Gif: return gif_has_second_frame(data);
    case Format::Png: return pipelines::png::is_animated(data);
    default: return false;
  }
}

}  // namespace

std::optional<std::string> animated_source_refusal(std::span<const std::uint8_t> data, Format source) {
  if (!animated(data, source)) return std::nullopt;
  // Only WebP, Gif and Png can get past the check above, so the last branch means Png.
  const char* name = source == Format::WebP ? "WebP" : source == Format::Gif ? "Gif" : "Png";
  return std::string("animated ") + name + " conversion is not supported yet (would drop frames)";
}

result<RgbaImage> rgba_to_dynamic(std::span<const std::uint8_t> data, std::uint32_t width, std::uint32_t height) {
  if (status valid = check_rgba(data.size(), width, height); !valid) return valid.error();
  return RgbaImage{width, height, Bytes(data.begin(), data.end())};
}

result<RgbaImage> rgba_to_dynamic(Bytes&& data, std::uint32_t width, std::uint32_t height) {
  // Validation comes before the move, so the caller's buffer is untouched when the size is wrong.
  if (status valid = check_rgba(data.size(), width, height); !valid) return valid.error();
  return RgbaImage{width, height, std::move(data)};
}

std::string output_path_for(const std::string& path, const std::string& extension) {
  return atomic_file::paths::with_extension(path, extension);
}

}  // namespace zendrel_core::convert
