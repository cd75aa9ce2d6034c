// libFuzzer target: the metadata parsers and the lossless orientation on arbitrary bytes.
#include <cstddef>
#include <cstdint>
#include <span>

#include "libjpeg/transform.h"
#include "metadata/metadata.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zendrel_core;
  using namespace zendrel_core::metadata;
  const std::span<const std::uint8_t> bytes(data, size);
  if (auto payload = jpeg_exif_payload(bytes)) {
    if (auto view = TiffView::from_exif_payload(*payload)) {
      (void)view->ascii(tag_artist);
      (void)view->ascii(tag_copyright);
    }
    rewrite_exif_orientation(*payload, 1);
  }
  (void)jpeg_exif_orientation(bytes);
  for (const auto policy :
       {zendrel_core::config::MetadataPolicy::KeepAll, zendrel_core::config::MetadataPolicy::KeepCopyright}) {
    const auto segments = jpeg_metadata_segments(bytes, policy, 6);
    (void)jpeg_insert_segments(Bytes(bytes.begin(), bytes.end()), segments);
  }
  const auto chunks = png_color_chunks(bytes);
  (void)png_insert_after_ihdr(bytes, chunks);
  if (size > 0)
    (void)libjpeg::orient_jpeg(bytes.subspan(1), static_cast<std::uint16_t>(2 + data[0] % 7), CancelFlag::never());
  return 0;
}
