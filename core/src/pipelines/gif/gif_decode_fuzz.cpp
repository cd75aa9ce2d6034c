// libFuzzer entry: arbitrary bytes through the GIF decoder and every candidate; each candidate must decode.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "pipelines/gif/gif.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zendrel_core;
  using namespace zendrel_core::pipelines::gif;
  // Small limits keep each run fast; the limit logic is the same at any size.
  const auto decoded = decode({data, size}, DecodeLimits{1'000'000, 8'000'000});
  if (!decoded.ok()) return 0;
  LossyOptions lossy;
  lossy.gif_colors = static_cast<std::uint16_t>(size % 300);
  const auto list = candidates({data, size}, lossy, CancelFlag::never());
  if (!list.ok()) return 0;
  for (const Candidate& candidate : *list) {
    if (!decode(candidate.bytes).ok()) std::abort();
  }
  return 0;
}
