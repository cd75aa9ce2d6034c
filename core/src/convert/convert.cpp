#include "convert/convert.h"

#include <string_view>
#include <utility>

#include "atomic_file/path_rules.h"

namespace zendrel_core::convert {

namespace {

status check_rgba(std::size_t bytes, std::uint32_t width, std::uint32_t height) {
  const std::uint64_t pixels = std::uint64_t{width} * height;
  if (width == 0 || height == 0 || pixels >= (std::uint64_t{1} << 62) || bytes != pixels * 4) {
    return make_error("invalid RGBA buffer (" + std::to_string(width) + "x" + std::to_string(height) + ")",
                      ErrorKind::InvalidInput);
  }
  return {};
}

}  // namespace

result<RgbaImage> rgba_to_dynamic(std::span<const std::uint8_t> data, std::uint32_t width, std::uint32_t height) {
  if (status valid = check_rgba(data.size(), width, height); !valid) return valid.error();
  return RgbaImage{width, height, Bytes(data.begin(), data.end())};
}

result<RgbaImage> rgba_to_dynamic(Bytes&& data, std::uint32_t width, std::uint32_t height) {
  if (status valid = check_rgba(data.size(), width, height); !valid) return valid.error();
  return RgbaImage{width, height, std::move(data)};
}

std::string output_path_for(const std::string& path, const std::string& extension) {
  return atomic_file::paths::with_extension(path, extension);
}

}  // namespace zendrel_core::convert
