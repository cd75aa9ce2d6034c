#pragma once
// The byte buffer every module passes around, and the one ceiling on decoded data.

#include <cstdint>
#include <vector>

namespace zendrel_core {

using Bytes = std::vector<std::uint8_t>;

// Decoded data (pixels, coefficients, inflated streams) above this many bytes is refused before anything is
// allocated for it.
inline constexpr std::uint64_t decoded_limit_bytes = 536'870'912;

}  // namespace zendrel_core
