#include "pipelines/quantizer/quantizer.h"

namespace zendrel_core::pipelines::quantizer {

result<Quantized> quantize(std::span<const std::uint8_t>, std::uint32_t, std::uint32_t, std::uint16_t, float) {
  return make_error("quantizer not built yet", ErrorKind::Unsupported);
}

}  // namespace zendrel_core::pipelines::quantizer
