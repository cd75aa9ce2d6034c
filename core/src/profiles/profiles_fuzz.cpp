// Any profiles file text: loading never crashes, and whatever loads is written and read back unchanged (a saved
// list must never lose a profile it was given).

#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "json/json.h"
#include "profiles/profiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace json = zendrel_core::json;
  namespace profiles = zendrel_core::profiles;
  const auto parsed = json::parse(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!parsed.ok() || !parsed->is_array()) return 0;
  std::vector<zendrel_core::config::Profile> loaded;
  for (const auto& element : *parsed) {
    if (auto profile = profiles::migrate_value(element)) loaded.push_back(std::move(*profile));
  }
  const auto text = profiles::to_file_text(loaded);
  if (!text.ok()) std::abort();
  const auto again = json::parse(*text);
  if (!again.ok() || !again->is_array() || again->size() != loaded.size()) std::abort();
  for (std::size_t i = 0; i < loaded.size(); ++i) {
    const auto profile = profiles::migrate_value((*again)[i]);
    if (!profile || !(*profile == loaded[i])) std::abort();
  }
  return 0;
}
