// libFuzzer entry: libheif must turn any bytes into an upright image, its metadata blocks or a refusal, within
// the decoded limit.

#include <cstddef>
#include <cstdint>

#include "platform/imagecodec/fuzz_checks.h"
#include "platform/imagecodec/heif_codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  if (auto image = zendrel::app::decodeHeif(bytes)) {
    zendrel::app::checkDecoded(*image);
    if (image->orientation != 1) std::abort();
  }
  (void)zendrel::app::readHeifMetadata(bytes);
  return 0;
}
