// zendrel-probe detect FILE: prints the format's display name.

#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "format/format.h"
#include "probe.h"
#include "util/result.h"

namespace zendrel_probe {
namespace {

// Passes the file's bytes, not its name, to the detector, so the extension plays no part in the
// answer. Returns 2 for wrong usage and 1 for an unreadable file.
int detect_command(const std::vector<std::string>& args) {
  if (args.size() != 1) {
    std::cerr << "usage: zendrel-probe detect FILE\n";
    return 2;
  }
  const auto bytes = read_input(args[0]);
  if (!bytes.ok()) {
    std::cout << "{\"error\":" << json_string(bytes.error().text()) << "}\n";
    return 1;
  }
  // Goes through json_string so that the name is quoted and escaped like the error text above.
  std::cout << "{\"format\":"
            << json_string(std::string(zendrel_core::format::display_name(zendrel_core::format::detect(*bytes))))
            << "}\n";
  return 0;
}

ZENDREL_PROBE_COMMAND("detect", "FILE", detect_command);

}  // namespace
}  // namespace zendrel_probe
