#pragma once
// The helper program's side of encodeHeicStoppable (heif_codec.h): the operation that zendrel-heif-encoder runs. In
// a header of its own as it speaks the engine's helper types (thread_pool/helper_process.h), which only this layer
// may use, and no header other code includes may show.

#include <cstdint>
#include <span>
#include <string_view>

#include "util/bytes.h"
#include "util/result.h"

namespace zendrel::app {

[[nodiscard]] zendrel_core::result<zendrel_core::Bytes> heicInHelper(
    std::span<const std::string_view> arguments, std::span<const std::span<const std::uint8_t>> inputs);

}  // namespace zendrel::app
