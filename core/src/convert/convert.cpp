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

std::string output_path_for(const std::string& path, const std::string& extension) {
  return atomic_file::paths::with_extension(path, extension);
}

}  // namespace zendrel_core::convert
