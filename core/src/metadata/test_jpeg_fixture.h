#pragma once
// Small JPEGs made with TurboJPEG for tests, and their decoded pixels.

#include <cstdint>
#include <stdexcept>
#include <vector>

#include <turbojpeg.h>

namespace zendrel_core::test {

struct TestImage {
  int width = 0;
  int height = 0;
  int channels = 3;  // 1 for gray
  std::vector<std::uint8_t> pixels;
};

// A smooth pattern with some noise, so coding choices matter.
inline std::vector<std::uint8_t> pattern_rgb(int width, int height) {
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(width) * height * 3);
  std::uint32_t seed = 12345;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      seed = seed * 1664525u + 1013904223u;
      const auto noise = static_cast<int>((seed >> 24) & 15);
      std::uint8_t* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
      p[0] = static_cast<std::uint8_t>((x * 255) / (width > 1 ? width - 1 : 1));
      p[1] = static_cast<std::uint8_t>(((y * 255) / (height > 1 ? height - 1 : 1)) ^ noise);
      p[2] = static_cast<std::uint8_t>((x * y + noise * 7) & 255);
    }
  }
  return rgb;
}

// subsampling: a TJSAMP_* value (TJSAMP_GRAY gives a one-component JPEG).
inline std::vector<std::uint8_t> make_jpeg(int width, int height, int subsampling, bool progressive = false,
                                           int quality = 90) {
  tjhandle handle = tjInitCompress();
  const auto rgb = pattern_rgb(width, height);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  const int flags = progressive ? TJFLAG_PROGRESSIVE : 0;
  const int rc = tjCompress2(handle, rgb.data(), width, 0, height, TJPF_RGB, &out, &size, subsampling, quality, flags);
  tjDestroy(handle);
  if (rc != 0) throw std::runtime_error("test JPEG could not be made");
  std::vector<std::uint8_t> jpeg(out, out + size);
  tjFree(out);
  return jpeg;
}

// Decoded pixels (gray for a one-component JPEG); width 0 when decoding fails or warns.
inline TestImage decode_jpeg(const std::vector<std::uint8_t>& jpeg) {
  TestImage image;
  tjhandle handle = tjInitDecompress();
  int subsampling = 0;
  int colorspace = 0;
  if (tjDecompressHeader3(handle, jpeg.data(), jpeg.size(), &image.width, &image.height, &subsampling, &colorspace) ==
      0) {
    image.channels = colorspace == TJCS_GRAY ? 1 : 3;
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height * image.channels);
    if (tjDecompress2(handle, jpeg.data(), jpeg.size(), image.pixels.data(), image.width, 0, image.height,
                      image.channels == 1 ? TJPF_GRAY : TJPF_RGB, 0) != 0) {
      image = TestImage{};
    }
  } else {
    image = TestImage{};
  }
  tjDestroy(handle);
  return image;
}

}  // namespace zendrel_core::test
