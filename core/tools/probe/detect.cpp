// zendrel-probe detect FILE: prints the format's display name.

#include <fstream>
#include <iostream>
#include <iterator>

#include "format/format.h"
#include "probe.h"

namespace zendrel_probe {
namespace {

int detect_command(const std::vector<std::string>& args) {
  if (args.size() != 1) {
    std::cerr << "usage: zendrel-probe detect FILE\n";
    return 2;
  }
  std::ifstream in(args[0], std::ios::binary);
  if (!in) {
    std::cout << "{\"error\":" << json_string("could not read: " + args[0]) << "}\n";
    return 1;
  }
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::cout << "{\"format\":" << json_string(std::string(zendrel_core::format::display_name(
                                      zendrel_core::format::detect(bytes))))
            << "}\n";
  return 0;
}

ZENDREL_PROBE_COMMAND("detect", "FILE", detect_command);

}  // namespace
}  // namespace zendrel_probe
