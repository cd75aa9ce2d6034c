// Any text: parsing never crashes or recurses without bound, and every parsed value is written (compact and
// pretty) to a text that parses back to the same value.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "json/json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace json = zendrel_core::json;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  json::ParseOptions strict;
  strict.reject_duplicate_keys = true;
  const auto lenient = json::parse(text);
  const auto refused = json::parse(text, strict);
  // Refusing repeated keys can only turn a success into a failure.
  if (refused.ok() && !lenient.ok()) std::abort();
  if (!lenient.ok()) return 0;
  for (const auto style : {json::Style::Compact, json::Style::Pretty}) {
    const auto written = json::write(*lenient, style);
    if (!written.ok()) std::abort();
    if (style == json::Style::Compact && written->find('\n') != std::string::npos) std::abort();
    const auto again = json::parse(*written, strict);
    if (!again.ok() || *again != *lenient) std::abort();
  }
  return 0;
}
