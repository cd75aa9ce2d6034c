// libFuzzer entry: LibRaw must turn any bytes into a developed upright image or a refusal, within the decoded
// limit.

#include <cstddef>
#include <cstdint>

#include "platform/imagecodec/fuzz_checks.h"
#include "platform/imagecodec/raw_decoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (auto image = zendrel::app::decodeRawImage(std::span<const std::uint8_t>(data, size))) {
    zendrel::app::checkDecoded(*image);
    if (image->hasAlpha || image->orientation != 1) std::abort();
  }
  return 0;
}
