// libFuzzer target: the PNG pipeline's candidates (lossless and quantised) on arbitrary bytes. The first byte
// picks the policies and the palette size; nothing may crash, leak or read out of bounds.

#include <cstddef>
#include <cstdint>
#include <span>

#include "pipelines/png/png.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zendrel_core;
  if (size < 2) return 0;
  const std::uint8_t mode = data[0];
  const std::span<const std::uint8_t> png(data + 2, size - 2);
  PngLosslessOpts opts;
  opts.preset = static_cast<std::uint8_t>(mode % 3);
  opts.metadata = static_cast<config::MetadataPolicy>((mode >> 2) % 4);
  opts.strip = static_cast<config::StripPolicy>((mode >> 4) % 3);
  std::optional<LossyOptions> lossy;
  if (mode & 0x40) {
    lossy = LossyOptions{};
    lossy->png_colors = data[1];
    lossy->png_dithering = (mode & 0x80) ? 0.75f : 0.0f;
  }
  (void)pipelines::png::candidates(png, png, lossy, opts, CancelFlag::never());
  return 0;
}
