// libFuzzer entry: reading metadata (Exiv2, or libheif's items for HEIF) must turn any bytes into metadata or a
// refusal; what was read must survive being picked by every policy and encoded for a HEIF file.

#include <cstddef>
#include <cstdint>

#include "platform/imagecodec/image_metadata.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using zendrel::app::CarriedMetadata;
  const auto metadata = zendrel::app::ImageMetadata::readFromMemory(std::span<const std::uint8_t>(data, size));
  if (!metadata) return 0;
  (void)metadata->orientation();
  (void)metadata->keys();
  for (const auto policy : {CarriedMetadata::keepCopyright, CarriedMetadata::keepAll}) {
    const auto kept = metadata->carried(policy);
    (void)kept.exifForHeif();
    (void)kept.xmpForHeif();
  }
  return 0;
}
