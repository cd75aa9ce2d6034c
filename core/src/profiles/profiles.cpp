/*
 * Keeps the user's profiles as one JSON array in a single file. Loading reads the whole file and
 * passes each element through migrate_value, which accepts the current form, converts the old one
 * and drops the rest. Saving and deleting load the list again, change it by profile name and write
 * the whole file back atomically; nothing is cached between calls. A file that holds no readable
 * list is marked damaged, and a save moves it aside before writing. The functions at the end find
 * the path and discard errors.
 */
#include "profiles/profiles.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <new>
#include <span>
#include <utility>

#include "atomic_file/atomic_file.h"
#include "atomic_file/path_rules.h"
#include "config/config_json.h"

namespace zendrel_core::profiles {
namespace {

namespace paths = atomic_file::paths;

// A variable that is set but empty counts as unset. Callers rely on this: profiles_path looks at
// the first character of the value without checking its length.
std::optional<std::string> non_empty_env(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

// HOME wins; the password database is asked only when it is unset or empty.
std::optional<std::string> home_folder() {
  if (auto home = non_empty_env("HOME")) return home;
  long hint = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::size_t size = hint > 0 ? static_cast<std::size_t>(hint) : 16384;
  // ERANGE means the buffer was too small, so it doubles, at most 8 tries: from 16384 bytes the
  // last one has 2 MiB. The entry's strings point into the buffer, so the folder is copied out
  // before the buffer goes.
  for (int attempt = 0; attempt < 8; ++attempt, size *= 2) {
    std::vector<char> buffer(size);
    passwd entry{};
    passwd* found = nullptr;
    const int rc = ::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found);
    if (rc == ERANGE) continue;
    if (rc != 0 || found == nullptr || found->pw_dir == nullptr || *found->pw_dir == '\0') return std::nullopt;
    return std::string(found->pw_dir);
  }
  return std::nullopt;
}

// What became of a read. Only Failed makes load report damage; Missing and NotRegular both count
// as having no profiles.
struct FileRead {
  enum class Outcome { Read, Missing, NotRegular, Failed };
  Outcome outcome = Outcome::Missing;
  std::string bytes;
};

// Closes its descriptor on every way out of read_file. It must not be copied, or the same
// descriptor would be closed twice.
struct Fd {
  int fd = -1;
  ~Fd() {
    if (fd >= 0) ::close(fd);
  }
};

// Reads a whole regular file. O_NONBLOCK keeps a FIFO in the file's place from blocking the open; such a file
// is then refused by type before anything is read.
FileRead read_file(const std::string& path) {
  FileRead out;
  Fd file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
  if (file.fd < 0) {
    // Saved first, because the stat call below may overwrite errno.
    const int error = errno;
    struct stat info {};
    if (error == ENOENT || error == ENOTDIR || ::stat(path.c_str(), &info) != 0) {
      out.outcome = FileRead::Outcome::Missing;
    } else {
      // The path exists but could not be opened. A regular file, for example one without read
      // permission, is Failed, so that its content is not taken for absent.
      out.outcome = S_ISREG(info.st_mode) ? FileRead::Outcome::Failed : FileRead::Outcome::NotRegular;
    }
    return out;
  }
  struct stat info {};
  if (::fstat(file.fd, &info) != 0) {
    out.outcome = FileRead::Outcome::Failed;
    return out;
  }
  if (!S_ISREG(info.st_mode)) {
    out.outcome = FileRead::Outcome::NotRegular;
    return out;
  }
  try {
    // The size is only a hint to avoid regrowth; the loop reads until end of file, so a file that
    // grows or shrinks meanwhile is still handled.
    if (info.st_size > 0) out.bytes.reserve(static_cast<std::size_t>(info.st_size));
    char chunk[65536];
    for (;;) {
      const ssize_t n = ::read(file.fd, chunk, sizeof chunk);
      if (n < 0) {
        if (errno == EINTR) continue;
        out.outcome = FileRead::Outcome::Failed;
        out.bytes.clear();
        return out;
      }
      if (n == 0) break;
      out.bytes.append(chunk, static_cast<std::size_t>(n));
    }
  } catch (const std::bad_alloc&) {
    out.outcome = FileRead::Outcome::Failed;
    out.bytes = std::string();
    return out;
  }
  out.outcome = FileRead::Outcome::Read;
  return out;
}

// True for an empty string too: a file of nothing but whitespace has nothing to lose, so load does
// not call it damaged.
bool is_blank(std::string_view bytes) { return bytes.find_first_not_of(" \t\n\r") == std::string_view::npos; }

struct Loaded {
  std::vector<config::Profile> profiles;
  // A regular file is there but holds no readable list: replacing it would lose whatever it holds.
  bool damaged = false;
};

// An element that cannot be migrated is left out without setting damaged; only a failed read, or
// non-blank text that is not a JSON array, sets it.
Loaded load(const std::string& path) {
  Loaded out;
  const FileRead file = read_file(path);
  if (file.outcome == FileRead::Outcome::Failed) {
    out.damaged = true;
    return out;
  }
  if (file.outcome != FileRead::Outcome::Read) return out;
  const auto parsed = json::parse(file.bytes);
  if (!parsed.ok() || !parsed->is_array()) {
    out.damaged = !is_blank(file.bytes);
    return out;
  }
  for (const auto& element : *parsed) {
    if (auto profile = migrate_value(element)) out.profiles.push_back(std::move(*profile));
  }
  return out;
}

// Moves a damaged file out of the way under a name that tells what it is and when it was found.
status set_aside(const std::string& path) {
  const auto now = static_cast<long long>(std::time(nullptr));
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string target = paths::damaged_copy_name(path, now, attempt);
    if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return {};
    int error = errno;
    if (error == EINVAL || error == ENOSYS) {
      // A file system without no-replace renames: check, then rename.
      struct stat info {};
      // lstat does not follow links, so even a dangling symbolic link counts as a name in use.
      if (::lstat(target.c_str(), &info) == 0) continue;
      if (errno == ENOENT && ::rename(path.c_str(), target.c_str()) == 0) return {};
      error = errno;
    }
    if (error == EEXIST) continue;
    return with_context("could not set the damaged profiles file aside", os_error(error));
  }
  return make_error("could not set the damaged profiles file aside: too many earlier copies", ErrorKind::AlreadyExists);
}

status write_text(const std::string& path, const std::string& text) {
  const std::optional<std::string_view> parent = paths::parent(path);
  // A bare file name has no folder to create.
  if (parent && !parent->empty()) {
    if (status created = paths::create_dir_all(std::string(*parent)); !created.ok()) {
      return with_context("could not create the profiles folder", created.error());
    }
  }
  const auto* data = reinterpret_cast<const std::uint8_t*>(text.data());
  // Saving profiles belongs to no batch: nothing cancels it.
  return atomic_file::atomic_write(path, std::span<const std::uint8_t>(data, text.size()), CancelFlag::never());
}

// The member named key of a JSON object, or nothing.
const json::Value* member(const json::Value& object, const std::string& key) {
  const auto& members = object.get_ref<const json::Value::object_t&>();
  const auto found = members.find(key);
  return found == members.end() ? nullptr : &found->second;
}

// An integer of 0 or more from an old-form entry, capped; anything else (negative, fractional, not a number)
// gives the fallback.
std::uint64_t old_form_count(const json::Value& lossy, const char* key, std::uint64_t cap, std::uint64_t fallback) {
  const json::Value* value = member(lossy, key);
  if (value == nullptr || !value->is_number_integer()) return fallback;
  // Unsigned values skip this branch because one above the int64 range would not survive the
  // conversion. With cap 100 and fallback 82, 250 gives 100, while -5 and 70.5 give 82.
  if (!value->is_number_unsigned()) {
    const auto number = value->get<std::int64_t>();
    return number < 0 ? fallback : std::min(static_cast<std::uint64_t>(number), cap);
  }
  return std::min(value->get<std::uint64_t>(), cap);
}

// The caller must have checked that name is a string, since it is read here without a check.
// Without a lossy object the default profile is returned under that name.
config::Profile migrate_old_form(const json::Value& element) {
  config::Profile profile = default_profile(member(element, "name")->get<std::string>());
  const json::Value* lossy = member(element, "lossy");
  if (lossy == nullptr || !lossy->is_object()) return profile;
  auto& formats = profile.formats;
  // The old form has one set of lossy settings for all formats, so its presence turns lossy on for
  // all three.
  formats.png.lossy = true;
  formats.jpeg.lossy = true;
  formats.webp.lossy = true;
  // Each cap fits the type it is cast to: 65535 for 16 bits here, and 100 for the 8-bit qualities
  // below.
  formats.png.quantize.colors = static_cast<std::uint16_t>(old_form_count(*lossy, "png_colors", 65535, 256));
  if (const json::Value* dither = member(*lossy, "png_dither"); dither != nullptr && dither->is_number()) {
    formats.png.quantize.dithering = config::clamp_to_f32(dither->get<double>());
  }
  formats.jpeg.quality = static_cast<std::uint8_t>(old_form_count(*lossy, "jpeg_quality", 100, 82));
  formats.webp.quality = static_cast<std::uint8_t>(old_form_count(*lossy, "webp_quality", 100, 80));
  return profile;
}

std::optional<config::Profile> migrate_object(const json::Value& element) {
  // The presence of "formats" alone tells the current form from the old one. If read_profile then
  // refuses the element, it is dropped and not tried as the old form.
  if (member(element, "formats") != nullptr) {
    auto profile = config::read_profile(element);
    if (!profile.ok()) return std::nullopt;
    return std::move(profile).value();
  }
  const json::Value* name = member(element, "name");
  if (name == nullptr || !name->is_string()) return std::nullopt;
  return migrate_old_form(element);
}

}  // namespace

// The first usable source decides. ZENDREL_CONFIG_DIR is the folder itself, while XDG_DATA_HOME
// gets a Zendrel folder below it and is passed over when relative: /data gives /data/Zendrel, but
// data falls through to the home folder.
std::optional<std::string> profiles_path() {
  if (auto folder = non_empty_env("ZENDREL_CONFIG_DIR")) return paths::join(*folder, FILE_NAME);
  if (auto data_home = non_empty_env("XDG_DATA_HOME"); data_home && data_home->front() == '/') {
    return paths::join(paths::join(*data_home, "Zendrel"), FILE_NAME);
  }
  if (auto home = home_folder()) return paths::join(paths::join(*home, ".local/share/Zendrel"), FILE_NAME);
  return std::nullopt;
}

// Gives an empty list for a missing, blank or damaged file alike; the caller cannot tell them
// apart.
std::vector<config::Profile> load_from(const std::string& path) { return load(path).profiles; }

std::optional<config::Profile> migrate_value(const json::Value& element) {
  // Must come first: member takes the value as an object and would throw on any other type.
  if (!element.is_object()) return std::nullopt;
  try {
    return migrate_object(element);
  } catch (const nlohmann::json::exception&) {
    // Every access is checked for its type first; an element that still trips one is dropped like any other.
    return std::nullopt;
  }
}

result<std::string> to_file_text(const std::vector<config::Profile>& profiles) {
  json::Writer writer(json::Style::Pretty);
  writer.begin_array();
  for (const auto& profile : profiles) config::write_profile(writer, profile);
  writer.end_array();
  auto text = writer.finish();
  if (!text.ok()) return with_context("could not serialise the profiles", text.error());
  return text;
}

// Does not look at what the file held before. delete_from may call it because a removed profile
// proves that the file was readable.
status write_all(const std::string& path, const std::vector<config::Profile>& profiles) {
  const auto text = to_file_text(profiles);
  if (!text.ok()) return text.error();
  return write_text(path, *text);
}

// Replaces the first profile of the same name in its place, or appends a new one, and stamps the
// current version either way.
status save_to(const std::string& path, config::Profile profile) {
  Loaded loaded = load(path);
  profile.version = config::PROFILE_VERSION;
  auto& list = loaded.profiles;
  const auto same = std::find_if(list.begin(), list.end(),
                                 [&](const config::Profile& stored) { return stored.name == profile.name; });
  if (same != list.end()) {
    *same = std::move(profile);
  } else {
    list.push_back(std::move(profile));
  }
  // The text is made before a damaged file is moved, so a serialising error leaves everything
  // where it was. If the move fails, nothing is written over the damaged file.
  const auto text = to_file_text(list);
  if (!text.ok()) return text.error();
  if (loaded.damaged) {
    if (status moved = set_aside(path); !moved.ok()) return moved;
  }
  return write_text(path, *text);
}

status delete_from(const std::string& path, const std::string& name) {
  Loaded loaded = load(path);
  auto& list = loaded.profiles;
  const auto removed = std::erase_if(list, [&](const config::Profile& stored) { return stored.name == name; });
  // An unknown name is a success and leaves the file unwritten. A damaged file loads as an empty
  // list, so it ends here untouched as well.
  if (removed == 0) return {};
  return write_all(path, list);
}

}  // namespace zendrel_core::profiles

namespace zendrel_core {

// Without a usable folder there are no profiles, which looks the same as an empty list.
std::vector<config::Profile> load_profiles() {
  const auto path = profiles::profiles_path();
  if (!path) return {};
  return profiles::load_from(*path);
}

void save_profile(config::Profile profile) {
  if (const auto path = profiles::profiles_path()) {
    // Failures are not reported to the caller; the previous file stays whole.
    (void)profiles::save_to(*path, std::move(profile));
  }
}

// Does nothing when no path can be found, and drops any error from the write.
void delete_profile(const std::string& name) {
  if (const auto path = profiles::profiles_path()) (void)profiles::delete_from(*path, name);
}

}  // namespace zendrel_core
