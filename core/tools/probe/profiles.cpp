// zendrel-probe profile commands, all on the profiles file of ZENDREL_CONFIG_DIR (or the data folder):
//   default-profile NAME     prints the default profile named NAME
//   load-profiles            prints the stored profiles as one JSON array
//   save-profile FILE.json   saves the profile object held in FILE.json
//   delete-profile NAME      deletes every stored profile named NAME

#include <cstdio>
#include <iostream>
#include <string>

#include "config/config_json.h"
#include "json/json.h"
#include "probe.h"
#include "profiles/profiles.h"

namespace zendrel_probe {
namespace {

namespace config = zendrel_core::config;
namespace json = zendrel_core::json;
namespace profiles = zendrel_core::profiles;

// Checks the argument count, lets the engine's config, json and profiles code do the work, and
// writes JSON to standard output. Failures travel as result values: the first one goes through
// print_error, whose return value 1 becomes the exit code, while a wrong argument count gives 2
// and a message on standard error. Saving and deleting look up the profiles path and pass it on;
// loading leaves that to load_profiles.
int print_error(const std::string& text) {
  std::cout << "{\"error\":" << json_string(text) << "}\n";
  return 1;
}

int print_result(const zendrel_core::result<std::string>& text) {
  if (!text.ok()) return print_error(text.error().text());
  std::cout << *text << "\n";
  return 0;
}

int default_profile_command(const std::vector<std::string>& args) {
  if (args.size() != 1) {
    std::cerr << "usage: zendrel-probe default-profile NAME\n";
    return 2;
  }
  return print_result(config::profile_to_json(zendrel_core::default_profile(args[0])));
}

int load_profiles_command(const std::vector<std::string>& args) {
  if (!args.empty()) {
    std::cerr << "usage: zendrel-probe load-profiles\n";
    return 2;
  }
  json::Writer writer;
  writer.begin_array();
  for (const auto& profile : zendrel_core::load_profiles()) config::write_profile(writer, profile);
  writer.end_array();
  return print_result(writer.finish());
}

// Reads in blocks of up to 65536 bytes: a file of 70000 bytes gives 65536, then 4464, then 0,
// which ends the loop.
zendrel_core::result<std::string> read_text(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return zendrel_core::with_context("could not read", zendrel_core::last_os_error());
  std::string bytes;
  char chunk[65536];
  for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;) bytes.append(chunk, n);
  // fread returns 0 both at the end of the file and on an error; ferror tells them apart and must
  // be asked before fclose.
  const bool failed = std::ferror(file) != 0;
  std::fclose(file);
  if (failed) return zendrel_core::make_error("could not read: " + path);
  return bytes;
}

int save_profile_command(const std::vector<std::string>& args) {
  if (args.size() != 1) {
    std::cerr << "usage: zendrel-probe save-profile FILE.json\n";
    return 2;
  }
  // Reading, parsing and checking all come before save_to, so a bad input file ends the command
  // before the stored profiles are written.
  const auto text = read_text(args[0]);
  if (!text.ok()) return print_error(text.error().text());
  const auto value = json::parse(*text);
  if (!value.ok()) return print_error(value.error().text());
  // Valid JSON of another kind stops here, such as the array that load-profiles prints: one
  // profile has to be taken out of it first.
  if (!value->is_object()) return print_error("invalid profile: expected one JSON object");
  const auto profile = config::read_profile(*value);
  if (!profile.ok()) return print_error(profile.error().text());
  const auto path = profiles::profiles_path();
  if (!path) return print_error("no profiles file: no home folder");
  if (const auto saved = profiles::save_to(*path, *profile); !saved.ok()) return print_error(saved.error().text());
  std::cout << "{\"saved\":" << json_string(profile->name) << "}\n";
  return 0;
}

int delete_profile_command(const std::vector<std::string>& args) {
  if (args.size() != 1) {
    std::cerr << "usage: zendrel-probe delete-profile NAME\n";
    return 2;
  }
  const auto path = profiles::profiles_path();
  if (!path) return print_error("no profiles file: no home folder");
  if (const auto deleted = profiles::delete_from(*path, args[0]); !deleted.ok()) {
    return print_error(deleted.error().text());
  }
  std::cout << "{\"deleted\":" << json_string(args[0]) << "}\n";
  return 0;
}

// These static objects register the commands during static initialisation. The macro builds the
// variable name from __LINE__, so every registration needs a line of its own.
ZENDREL_PROBE_COMMAND("default-profile", "NAME", default_profile_command);
ZENDREL_PROBE_COMMAND("load-profiles", "", load_profiles_command);
ZENDREL_PROBE_COMMAND("save-profile", "FILE.json", save_profile_command);
ZENDREL_PROBE_COMMAND("delete-profile", "NAME", delete_profile_command);

}  // namespace
}  // namespace zendrel_probe
