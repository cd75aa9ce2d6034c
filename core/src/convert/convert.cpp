#include "convert/convert.h"

#include <string_view>

#include "atomic_file/path_rules.h"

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
  return atomic_file::paths::with_extension(path, extension);
}

}  // namespace zendrel_core::convert
