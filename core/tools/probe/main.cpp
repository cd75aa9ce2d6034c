/*
 * Runs the probe's commands by name. Each command is entered in a shared registry through a
 * Registration, and main only looks names up, so registration must be finished before main starts.
 * The helpers for reading an input and quoting JSON text are shared by the commands.
 */
#include <clocale>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "probe.h"
#include "util/file_io.h"

namespace zendrel_probe {
namespace {

struct Entry {
  std::string usage;
  Command command;
};

// A function-local static is built on first use, so a Registration constructed during static
// initialization finds the map ready whatever order the source files are initialized in.
std::map<std::string, Entry>& registry() {
  static std::map<std::string, Entry> commands;
  return commands;
}

}  // namespace

Registration::Registration(const char* name, const char* usage, Command command) {
  // Registering a name twice keeps the later entry.
  registry()[name] = Entry{usage, std::move(command)};
}

zendrel_core::result<std::vector<std::uint8_t>> read_input(const std::string& path) {
  auto bytes = zendrel_core::read_regular_file(path);
  if (!bytes.ok()) return zendrel_core::with_context("could not read", bytes.error());
  return bytes;
}

std::string json_string(const std::string& text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      default:
        if (c < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
          out += escaped;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  out += '"';
  return out;
}

}  // namespace zendrel_probe

int main(int argc, char** argv) {
  // The engine runs under the user's locale, as it does inside the application (whose toolkit sets it from the
  // environment): what the probe writes is what the program would.
  std::setlocale(LC_ALL, "");
  auto& commands = zendrel_probe::registry();
  if (argc < 2 || commands.find(argv[1]) == commands.end()) {
    std::fprintf(stderr, "usage: zendrel-probe COMMAND [ARGS...]\ncommands:\n");
    for (const auto& [name, entry] : commands) {
      std::fprintf(stderr, "  %s %s\n", name.c_str(), entry.usage.c_str());
    }
    return 2;
  }
  std::vector<std::string> args(argv + 2, argv + argc);
  // The lookup above has proved that the name exists, so operator[] adds no empty entry here.
  return commands[argv[1]].command(args);
}
