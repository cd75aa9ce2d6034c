// libFuzzer target: the PNG reader and the whole optimiser on arbitrary bytes. The first byte picks the options;
// whatever comes back must be an error or a PNG that decodes to the same pixels (the optimiser checks that
// itself; here we only make sure nothing crashes, leaks or reads out of bounds).

#include <cstddef>
#include <cstdint>
#include <span>

#include "pipelines/png/pngopt/pngopt.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  const std::uint8_t mode = data[0];
  const std::span<const std::uint8_t> png(data + 1, size - 1);
  zendrel_core::pngopt::Options options;
  options.preset = static_cast<std::uint8_t>(mode % 4 == 3 ? 5 : mode % 4);
  options.chunks = static_cast<zendrel_core::pngopt::ChunkRule>((mode >> 2) % 3);
  options.optimize_alpha = (mode & 0x20) == 0;
  auto optimized = zendrel_core::pngopt::optimize(png, options, zendrel_core::CancelFlag::never());
  if (optimized.ok()) {
    // A result must be readable again, and a second run over it must succeed too.
    auto again = zendrel_core::pngopt::optimize(*optimized, options, zendrel_core::CancelFlag::never());
    if (!again.ok()) __builtin_trap();
  }
  (void)zendrel_core::pngopt::decode_rgba8(png, zendrel_core::CancelFlag::never());
  return 0;
}
