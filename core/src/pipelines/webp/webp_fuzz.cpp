// libFuzzer target: the WebP pipeline on arbitrary bytes. The first byte switches the lossy step on; large
// pictures are left out to keep each run short (the decoded-size limit has its own test).
#include <cstddef>
#include <cstdint>
#include <span>

#include <webp/decode.h>

#include "pipelines/webp/webp.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zendrel_core;
  if (size < 1) return 0;
  const std::span<const std::uint8_t> file(data + 1, size - 1);
  (void)pipelines::webp::analyze(file);
  WebPBitstreamFeatures features;
  if (WebPGetFeatures(file.data(), file.size(), &features) == VP8_STATUS_OK &&
      std::int64_t{features.width} * features.height > 96 * 96) {
    return 0;
  }
  std::optional<LossyOptions> lossy;
  if (data[0] & 1) lossy.emplace();
  (void)pipelines::webp::candidates(file, lossy, false, CancelFlag::never());
  return 0;
}
