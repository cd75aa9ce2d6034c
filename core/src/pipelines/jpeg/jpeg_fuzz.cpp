// libFuzzer target: the JPEG pipeline on arbitrary bytes. The first byte picks the policy, the lossy step and
// the kept orientation; the rest is the file.
#include <cstddef>
#include <cstdint>
#include <span>

#include "pipelines/jpeg/jpeg.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zendrel_core;
  if (size < 1) return 0;
  const std::uint8_t control = data[0];
  const std::span<const std::uint8_t> file(data + 1, size - 1);
  std::optional<LossyOptions> lossy;
  if (control & 4) {
    lossy.emplace();
    lossy->jpeg_quality = static_cast<std::uint8_t>(control & 0x80 ? 0 : 75);
  }
  const auto policy = static_cast<config::MetadataPolicy>(control & 3);
  const auto keep = control & 8 ? std::optional<std::uint16_t>(6) : std::nullopt;
  (void)pipelines::jpeg::candidates(file, file, lossy, policy, keep, false, CancelFlag::never());
  return 0;
}
