// zendrel-probe pixels FILE...: decodes each file and prints its size and a hash of its pixels as 8-bit RGBA,
// with the colour of fully transparent pixels ignored. Scripts compare these to prove a rewrite lossless.

#include <fstream>
#include <iostream>
#include <iterator>

#include "probe.h"
#include "raster/raster.h"

namespace zendrel_probe {
namespace {

using namespace zendrel_core;

std::uint64_t fnv1a(const std::vector<std::uint8_t>& rgba) {
  std::uint64_t hash = 1469598103934665603ull;
  for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
    const bool clear = rgba[i + 3] == 0;
    for (std::size_t c = 0; c < 4; ++c) {
      hash ^= clear ? 0 : rgba[i + c];
      hash *= 1099511628211ull;
    }
  }
  return hash;
}

int pixels_command(const std::vector<std::string>& args) {
  int failures = 0;
  for (const auto& path : args) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto image = raster::decode(bytes);
    auto rgba = image.ok() ? raster::convert(*image, raster::PixelKind::RGBA8, CancelFlag::never())
                           : result<raster::Image>(image.error());
    if (!rgba.ok()) {
      std::cout << "{\"path\":" << json_string(path) << ",\"error\":" << json_string(rgba.error().text()) << "}\n";
      ++failures;
      continue;
    }
    std::cout << "{\"path\":" << json_string(path) << ",\"width\":" << rgba->width << ",\"height\":" << rgba->height
              << ",\"hash\":\"" << std::hex << fnv1a(rgba->pixels) << std::dec << "\"}\n";
  }
  return failures == 0 ? 0 : 1;
}

ZENDREL_PROBE_COMMAND("pixels", "FILE...", pixels_command);

}  // namespace
}  // namespace zendrel_probe
