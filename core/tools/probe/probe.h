#pragma once
// zendrel-probe: a developer test driver over the engine. Each command lives in its own file and registers
// itself with ZENDREL_PROBE_COMMAND; output is JSON on standard output, one line per result.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "util/result.h"

namespace zendrel_probe {

// Returns the process exit code. args are the arguments after the command name.
using Command = std::function<int(const std::vector<std::string>& args)>;

struct Registration {
  Registration(const char* name, const char* usage, Command command);
};

// A JSON string literal for text (quotes, backslashes and control characters escaped).
std::string json_string(const std::string& text);

// The bytes of a regular file, read as the engine reads its inputs: a folder, FIFO or device is an error
// ("could not read: ..."), never a hang.
zendrel_core::result<std::vector<std::uint8_t>> read_input(const std::string& path);

}  // namespace zendrel_probe

#define ZENDREL_PROBE_CONCAT_INNER(a, b) a##b
#define ZENDREL_PROBE_CONCAT(a, b) ZENDREL_PROBE_CONCAT_INNER(a, b)
#define ZENDREL_PROBE_COMMAND(name, usage, function) \
  static const ::zendrel_probe::Registration ZENDREL_PROBE_CONCAT(probe_registration_, __LINE__)(name, usage, function)
