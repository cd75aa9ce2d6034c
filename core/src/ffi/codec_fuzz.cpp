// Whatever the strict reader accepts is written back to exactly the same bytes, for every value an argument can
// hold; everything else is refused with a reason, never a crash.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "ffi/codec.h"
#include "ffi/history_codec.h"

namespace {

template <typename T>
void round_trip(std::span<const std::uint8_t> bytes) {
  try {
    const T value = zendrel_core::ffi::lift_value<T>(bytes);
    const std::vector<std::uint8_t> again = zendrel_core::ffi::encode(value);
    if (again.size() != bytes.size() || !std::equal(again.begin(), again.end(), bytes.begin())) {
      __builtin_trap();
    }
  } catch (const zendrel_core::ffi::lift_failure&) {}
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    return 0;
  }
  const std::span<const std::uint8_t> bytes(data + 1, size - 1);
  switch (data[0] % 5) {
    case 0: round_trip<zendrel_core::Job>(bytes); break;
    case 1: round_trip<zendrel_core::config::Profile>(bytes); break;
    case 2: round_trip<zendrel_core::ffi::history_entries>(bytes); break;
    case 3: round_trip<zendrel_core::ffi::history_period>(bytes); break;
    default: round_trip<zendrel_core::FileResult>(bytes); break;
  }
  return 0;
}
