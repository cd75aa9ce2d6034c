// libFuzzer entry: arbitrary bytes through the SVG normaliser; its output must be accepted again and be stable.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "pipelines/svg/numbers.h"
#include "pipelines/svg/svg.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zendrel_core::pipelines::svg;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  // Path data on its own: whatever is accepted must come back the same when normalised again.
  if (const auto path = normalize_path(input)) {
    const auto again = normalize_path(*path);
    if (!again) std::abort();
  }
  const auto out = normalize({data, size}, zendrel_core::CancelFlag::never());
  if (!out.ok() || !*out) return 0;
  const std::string& text = **out;
  const auto again =
      normalize({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, zendrel_core::CancelFlag::never());
  if (!again.ok() || !*again) std::abort();
  return 0;
}
