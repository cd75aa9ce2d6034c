#pragma once
// The user's own profiles: one pretty-printed JSON array in "profiles.json". No cache: every call goes to the
// file; saves and deletes read the whole list, change it and write it back atomically. Callers must not run
// saves and deletes concurrently (there is no lock); a concurrent load sees the old or the new file.

#include <optional>
#include <string>
#include <vector>

#include "config/config.h"
#include "json/json.h"
#include "util/result.h"

namespace zendrel_core::profiles {

inline constexpr const char* FILE_NAME = "profiles.json";
// A file that could not be read as a list is renamed to FILE_NAME + ".damaged-<unix seconds>"
// (paths::damaged_copy_name) before a save replaces it, so that no profile the user still has on disk is silently
// lost.

// $ZENDREL_CONFIG_DIR/profiles.json when that variable is non-empty; else the application-data folder
// ($XDG_DATA_HOME/Zendrel when XDG_DATA_HOME is absolute, else <home>/.local/share/Zendrel, home being HOME
// when non-empty or the user database's entry). Nothing when no home folder is found.
[[nodiscard]] std::optional<std::string> profiles_path();

// Every profile the file holds, in file order; unreadable files and elements are skipped silently. Files that
// are not regular files (folders, FIFOs, devices) are never opened for a blocking read.
[[nodiscard]] std::vector<config::Profile> load_from(const std::string& path);

// One element of the file as a profile: the current form (an object with "formats") read strictly, or the old
// flat form (no "formats", a string "name") migrated onto the default profile. Nothing for anything else.
[[nodiscard]] std::optional<config::Profile> migrate_value(const json::Value& element);

// The list in the file's pretty layout ("[]" when empty, no final line feed).
[[nodiscard]] result<std::string> to_file_text(const std::vector<config::Profile>& profiles);

// Writes the whole list to path, creating its folder first; the file is replaced atomically.
[[nodiscard]] status write_all(const std::string& path, const std::vector<config::Profile>& profiles);

// Saves profile at path (version set to the current one): replaces the first profile of the same name, byte for
// byte, or appends it.
[[nodiscard]] status save_to(const std::string& path, config::Profile profile);

// Removes every profile named name from the file at path; writes nothing when none matched.
[[nodiscard]] status delete_from(const std::string& path, const std::string& name);

}  // namespace zendrel_core::profiles

namespace zendrel_core {

// The engine's profile functions: the file at profiles::profiles_path(), failures silent by contract.
[[nodiscard]] std::vector<config::Profile> load_profiles();
void save_profile(config::Profile profile);
void delete_profile(const std::string& name);

}  // namespace zendrel_core
