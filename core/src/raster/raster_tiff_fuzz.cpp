// libFuzzer entry: the tiff decoder must turn any bytes into an image or an error, within the decoded limit.

#include <cstddef>
#include <cstdint>

#include "raster/fuzz_common.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zendrel_core::raster::fuzz_decoder(zendrel_core::raster::Codec::Tiff, data, size);
  return 0;
}
