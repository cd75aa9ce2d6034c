#include "convert/convert.h"

#include <string_view>

namespace zendrel_core::convert {

result<RgbaImage> rgba_to_dynamic(std::span<const std::uint8_t> data, std::uint32_t width, std::uint32_t height) {
  const auto invalid = [&] {
    return make_error("invalid RGBA buffer (" + std::to_string(width) + "x" + std::to_string(height) + ")",
                      ErrorKind::InvalidInput);
  };
  const std::uint64_t pixels = std::uint64_t{width} * height;
  if (width == 0 || height == 0 || pixels >= (std::uint64_t{1} << 62) || data.size() != pixels * 4) {
    return invalid();
  }
  return RgbaImage{width, height, Bytes(data.begin(), data.end())};
}

Bytes flatten_on_white(std::span<const std::uint8_t> rgba) {
  const std::size_t count = rgba.size() / 4;
  Bytes rgb(count * 3);
  for (std::size_t i = 0; i < count; ++i) {
    const unsigned a = rgba[i * 4 + 3];
    for (std::size_t c = 0; c < 3; ++c) {
      rgb[i * 3 + c] = static_cast<std::uint8_t>((rgba[i * 4 + c] * a + (255 - a) * 255 + 127) / 255);
    }
  }
  return rgb;
}

std::string output_path_for(const std::string& path, const std::string& extension) {
  const std::size_t slash = path.find_last_of('/');
  const std::size_t name_start = slash == std::string::npos ? 0 : slash + 1;
  const std::size_t dot = path.find_last_of('.');
  if (dot != std::string::npos && dot > name_start) return path.substr(0, dot + 1) + extension;
  return path + "." + extension;
}

}  // namespace zendrel_core::convert
