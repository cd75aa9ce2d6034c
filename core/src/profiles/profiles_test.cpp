/*
 * Exercises the profile store against real files and pins what reaches the disk byte for byte.
 * Most tests share one fixture that gives each of them an empty temporary folder, write a
 * hand-made text there, call the load, save or delete function and then compare both the loaded
 * profiles and the raw bytes. The path test and the engine test instead steer the code through
 * environment variables, which a scope guard puts back afterwards. Because the expected layout is
 * spelled out in full, a changed default or key order in the written form shows up here.
 */
#include "profiles/profiles.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cfloat>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "config/config_json.h"

namespace zendrel_core::profiles {
namespace {

namespace fs = std::filesystem;
using config::Profile;

// The default profile named "Web", as the file lays it out.
constexpr const char* WEB_FILE = R"JSON([
  {
    "name": "Web",
    "version": 1,
    "global": {
      "metadata": "strip_all",
      "resize": null,
      "keep_originals": "none",
      "quality_guard": null,
      "preserve_dates": true
    },
    "formats": {
      "png": {
        "action": "optimize",
        "convert_to": null,
        "lossy": false,
        "quantize": {
          "quality_min": 65,
          "quality_max": 85,
          "colors": 256,
          "dithering": 0.8
        },
        "lossless": {
          "pngopt_level": "max",
          "zopfli": false,
          "strip": "safe"
        }
      },
      "jpeg": {
        "action": "optimize",
        "convert_to": null,
        "lossy": false,
        "encoder": "jpegli",
        "quality": 82,
        "chroma_subsampling": "420",
        "progressive": true,
        "trellis": true
      },
      "gif": {
        "action": "optimize",
        "convert_to": null,
        "lossy": false,
        "lossy_level": 30,
        "colors": 256,
        "dithering": 0.0,
        "optimize_frames": true
      },
      "webp": {
        "action": "optimize",
        "convert_to": null,
        "lossy": false,
        "quality": 80,
        "method": 6,
        "alpha_quality": 100
      },
      "avif": {
        "action": "optimize",
        "convert_to": null,
        "lossy": true,
        "quality": 60,
        "speed": 6,
        "depth": "8",
        "subsampling": "420",
        "lossless": false
      },
      "heic": {
        "action": "convert",
        "convert_to": "jpeg",
        "quality": 80,
        "speed": 6,
        "depth": "8"
      },
      "jxl": {
        "action": "optimize",
        "convert_to": null,
        "effort": 7,
        "distance": 1.0,
        "lossless_jpeg_transcode": true
      },
      "svg": {
        "action": "optimize",
        "convert_to": null,
        "precision": 3,
        "remove_comments": true,
        "remove_metadata": true,
        "collapse_groups": true
      },
      "tiff": {
        "action": "optimize",
        "convert_to": null,
        "compression": "deflate"
      },
      "raw": {
        "action": "convert",
        "convert_to": "avif",
        "raw_quality": 80,
        "basic_develop": false
      }
    }
  }
])JSON";

// A file that cannot be opened gives an empty string, so a comparison with "" would not tell a
// missing file from an empty one.
std::string read_bytes(const std::string& path) {
  std::string bytes;
  if (FILE* file = std::fopen(path.c_str(), "rb")) {
    char chunk[4096];
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;) bytes.append(chunk, n);
    std::fclose(file);
  }
  return bytes;
}

// Binary mode matters because several cases hold carriage returns, a byte-order mark or broken
// UTF-8 that must arrive on disk unchanged.
void write_bytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Keeps order and duplicates, so one comparison checks which profiles are present and where they
// stand.
std::vector<std::string> names_of(const std::vector<Profile>& profiles) {
  std::vector<std::string> names;
  for (const auto& profile : profiles) names.push_back(profile.name);
  return names;
}

// Sets (or unsets, with nullptr) environment variables for one scope.
class EnvGuard {
 public:
  // A null value unsets the variable while "" sets it to empty; the path rules are tested with
  // both. Returns the guard itself so that calls can be chained.
  EnvGuard& set(const char* name, const char* value) {
    // Only the first call for a name records the old value. Setting the same variable twice in one
    // scope therefore still restores what stood there before the guard, not the first test value.
    if (!m_saved.count(name)) {
      const char* old = std::getenv(name);
      m_saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    if (value) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
    return *this;
  }
  ~EnvGuard() {
    for (const auto& [name, value] : m_saved) {
      if (value) {
        ::setenv(name.c_str(), value->c_str(), 1);
      } else {
        ::unsetenv(name.c_str());
      }
    }
  }

 private:
  // The value before the first change, by variable name; nullopt means the variable did not exist
  // and has to be unset again.
  std::map<std::string, std::optional<std::string>> m_saved;
};

// Gives every test a folder of its own, so that counting damaged copies is not disturbed by
// another test or by an earlier run.
class ProfilesFile : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "zendrel-profiles-XXXXXX").string();
    // mkdtemp replaces the six X characters inside pattern itself, so m_dir may only be taken from
    // it after this call.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    m_dir = pattern;
    m_path = m_dir + "/profiles.json";
  }
  void TearDown() override {
    std::error_code ec;
    // Owner rights are added back first, since a folder without them could not be emptied. Both
    // calls report through ec, so a failed cleanup does not throw out of the fixture.
    fs::permissions(m_dir, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(m_dir, ec);
  }

  // Full paths of the set-aside files, recognised by their prefix. Directory iteration has no
  // fixed order, so the tests read copies[0] only after asserting that there is exactly one.
  std::vector<std::string> damaged_copies() const {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(m_dir)) {
      const std::string name = entry.path().filename().string();
      if (name.rfind("profiles.json.damaged-", 0) == 0) found.push_back(entry.path().string());
    }
    return found;
  }

  std::string m_dir;
  std::string m_path;
};

// Each row sets all three variables, so nothing from the caller's environment leaks into the
// result. The rows run from the strongest rule to the weakest, ending with no usable variable at
// all.
TEST(ProfilesPath, FollowsTheEnvironment) {
  // Looked up separately in the user database, because the last two rows expect the home folder
  // from there when HOME is empty or unset.
  const std::string user_home = [] {
    const passwd* entry = ::getpwuid(::getuid());
    return entry && entry->pw_dir ? std::string(entry->pw_dir) : std::string();
  }();
  struct Case {
    const char* config_dir;
    const char* data_home;
    const char* home;
    std::string expected;
  };
  const Case cases[] = {
      {"/cfg", "/data", "/home/u", "/cfg/profiles.json"},
      {"/cfg/", nullptr, nullptr, "/cfg/profiles.json"},
      {"relative dir", nullptr, nullptr, "relative dir/profiles.json"},
      {"", "/data", "/home/u", "/data/Zendrel/profiles.json"},
      {nullptr, "/data", "/home/u", "/data/Zendrel/profiles.json"},
      {nullptr, "data", "/home/u", "/home/u/.local/share/Zendrel/profiles.json"},
      {nullptr, "", "/home/u", "/home/u/.local/share/Zendrel/profiles.json"},
      {nullptr, nullptr, "", user_home + "/.local/share/Zendrel/profiles.json"},
      {nullptr, nullptr, nullptr, user_home + "/.local/share/Zendrel/profiles.json"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    // Created inside the loop, so the environment is restored after each row, also when the row is
    // skipped.
    EnvGuard env;
    env.set("ZENDREL_CONFIG_DIR", c.config_dir).set("XDG_DATA_HOME", c.data_home).set("HOME", c.home);
    // Without a home folder in the user database the last two expected paths shrink to
    // "/.local/share/..." and mean nothing, so those rows are passed over.
    if (user_home.empty() && c.expected.rfind("/.local", 0) == 0) continue;
    EXPECT_EQ(profiles_path(), c.expected);
  }
}

TEST_F(ProfilesFile, FirstSaveCreatesTheFolderAndTheDocumentedLayout) {
  const std::string path = m_dir + "/new/nested/profiles.json";
  EXPECT_TRUE(load_from(path).empty());
  Profile web = default_profile("Web");
  web.version = 5;  // saving always stores the current version
  ASSERT_TRUE(save_to(path, web).ok());
  // Compares the whole text, which also proves that the version given as 5 was written as 1 and
  // that no line feed follows the closing bracket.
  EXPECT_EQ(read_bytes(path), WEB_FILE);
  const auto loaded = load_from(path);
  ASSERT_EQ(loaded.size(), 1u);
  EXPECT_EQ(loaded[0], default_profile("Web"));

  const auto empty = to_file_text({});
  ASSERT_TRUE(empty.ok());
  EXPECT_EQ(*empty, "[]");
}

TEST_F(ProfilesFile, UnreadableTextsLoadAsEmptyAndStayUntouched) {
  // 127 nested lists; wrapped in one more they make 128 levels, the deepest text that the parser
  // is expected to accept. The case before it has 129 and tests the other side of that limit.
  const std::string deep_ok = std::string(127, '[') + std::string(127, ']');
  struct Case {
    const char* label;
    std::string bytes;
  };
  // Some rows are not valid JSON, some are valid but not a list, and some are lists without a
  // usable element. All must look the same to the caller: an empty result.
  const Case cases[] = {
      {"empty", ""},
      {"blank", " \n\t\r "},
      {"empty list", "[]"},
      {"object instead of a list", R"({"name":"A","formats":{}})"},
      {"byte-order mark", "\xEF\xBB\xBF[{\"name\":\"A\",\"formats\":{}}]"},
      {"trailing text", "[{\"name\":\"A\",\"formats\":{}}] x"},
      {"second value", "[{\"name\":\"A\",\"formats\":{}}][]"},
      {"129 levels", "[" + std::string(128, '[') + std::string(128, ']') + "]"},
      {"128 levels, nothing usable", "[" + deep_ok + "]"},
      {"number beyond a double", "[{\"name\":\"A\",\"formats\":{\"gif\":{\"dithering\":1e400}}}]"},
      {"invalid UTF-8", "[{\"name\":\"\xC3\x28\",\"formats\":{}}]"},
      {"numbers, strings and null", "[1, \"two\", null, [], true]"},
      {"syntax error", "[{\"name\":\"A\",}]"},
      {"truncated", "[{\"name\":\"A\",\"formats\":{"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    write_bytes(m_path, c.bytes);
    EXPECT_TRUE(load_from(m_path).empty());
    // Loading is purely a read; even a text it cannot use has to stay as the user left it.
    EXPECT_EQ(read_bytes(m_path), c.bytes);
  }
}

TEST_F(ProfilesFile, MigratesElementsOneByOne) {
  // Thirteen elements of which nine load: the wrongly typed "Broken", the numeric name, the object
  // without name or formats, and the loose string drop out without taking their neighbours along.
  write_bytes(m_path, R"([
    {"name": "Current", "formats": {"png": {"lossy": true}}, "version": 7},
    {"name": "Broken", "formats": {"png": {"lossy": "yes"}}},
    {"formats": {}},
    {"name": "Flat"},
    {"name": "Flat lossy", "lossy": {"png_colors": 70000, "jpeg_quality": 120, "extra": 1}, "other": 2},
    {"name": "Flat odd", "lossy": {"png_colors": -5, "png_dither": 0.25, "jpeg_quality": 50.0, "webp_quality": 7}},
    {"name": "Flat fraction", "lossy": {"png_colors": 128.5, "png_dither": 1e39}},
    {"name": "Flat bool", "lossy": true},
    {"name": "Flat empty", "lossy": {}},
    {"name": 5},
    {"lossy": {}},
    "Loose",
    {"name": "Current", "formats": {}}
  ])");
  const auto loaded = load_from(m_path);
  ASSERT_EQ(names_of(loaded), (std::vector<std::string>{"Current", "", "Flat", "Flat lossy", "Flat odd",
                                                        "Flat fraction", "Flat bool", "Flat empty", "Current"}));
  EXPECT_EQ(loaded[0].version, 7u);
  EXPECT_TRUE(loaded[0].formats.png.lossy);
  // An object with "formats" counts as the current form even without a name, and gets the empty
  // name rather than being dropped.
  EXPECT_EQ(loaded[1], default_profile(""));
  EXPECT_EQ(loaded[2], default_profile("Flat"));

  // In the old form, whole numbers above the range are clamped: 70000 colours become 65535 and
  // quality 120 becomes 100. Unknown keys such as "extra" and "other" are ignored.
  Profile lossy = default_profile("Flat lossy");
  lossy.formats.png.lossy = lossy.formats.jpeg.lossy = lossy.formats.webp.lossy = true;
  lossy.formats.png.quantize.colors = 65535;
  lossy.formats.jpeg.quality = 100;
  EXPECT_EQ(loaded[3], lossy);

  // Values that are not whole non-negative numbers leave the default in place: -5 colours stay 256
  // and the quality written as 50.0 stays 82, while the plain 7 for WebP is taken.
  EXPECT_EQ(loaded[4].formats.png.quantize.colors, 256);
  EXPECT_EQ(loaded[4].formats.png.quantize.dithering, 0.25f);
  EXPECT_EQ(loaded[4].formats.jpeg.quality, 82);
  EXPECT_EQ(loaded[4].formats.webp.quality, 7);
  EXPECT_EQ(loaded[5].formats.png.quantize.colors, 256);
  EXPECT_EQ(loaded[5].formats.png.quantize.dithering, FLT_MAX);
  EXPECT_EQ(loaded[6], default_profile("Flat bool"));
  // The mere presence of a "lossy" object switches lossy on for PNG, JPEG and WebP, even when it
  // is empty. The value true in the row before is no object and changes nothing.
  Profile empty = default_profile("Flat empty");
  empty.formats.png.lossy = empty.formats.jpeg.lossy = empty.formats.webp.lossy = true;
  EXPECT_EQ(loaded[7], empty);
}

TEST_F(ProfilesFile, SaveReplacesTheFirstOfANameAndDeleteRemovesAll) {
  // Two profiles named "A", a lower-case "a" and an old flat element, so that one file covers
  // duplicates, case and migration.
  write_bytes(m_path, R"([{"name":"A","formats":{},"version":7},{"name":"B","formats":{}},)"
                      R"({"name":"A","formats":{},"version":3},{"name":"a","formats":{}},{"name":"Old"}])");
  Profile changed = default_profile("B");
  changed.formats.jpeg.quality = 42;
  ASSERT_TRUE(save_to(m_path, changed).ok());
  auto loaded = load_from(m_path);
  ASSERT_EQ(names_of(loaded), (std::vector<std::string>{"A", "B", "A", "a", "Old"}));
  EXPECT_EQ(loaded[0].version, 7u);  // untouched neighbours keep their version
  EXPECT_EQ(loaded[1].formats.jpeg.quality, 42);
  EXPECT_EQ(loaded[2].version, 3u);
  EXPECT_EQ(loaded[4], default_profile("Old"));  // stored in the current form from now on
  EXPECT_NE(read_bytes(m_path).find("\"name\": \"Old\",\n    \"version\": 1,\n    \"global\""), std::string::npos);

  // Only the first "A" changes, and its version goes from 7 to 1. The second keeps version 3 and
  // its 256 colours.
  Profile a = default_profile("A");
  a.formats.gif.colors = 16;
  a.version = 7;
  ASSERT_TRUE(save_to(m_path, a).ok());
  loaded = load_from(m_path);
  ASSERT_EQ(names_of(loaded), (std::vector<std::string>{"A", "B", "A", "a", "Old"}));
  EXPECT_EQ(loaded[0].version, 1u);
  EXPECT_EQ(loaded[0].formats.gif.colors, 16);
  EXPECT_EQ(loaded[2].version, 3u);
  EXPECT_EQ(loaded[2].formats.gif.colors, 256);

  ASSERT_TRUE(save_to(m_path, default_profile("New")).ok());
  EXPECT_EQ(names_of(load_from(m_path)), (std::vector<std::string>{"A", "B", "A", "a", "Old", "New"}));

  // Both "A" entries go but "a" stays, since names are compared with case.
  ASSERT_TRUE(delete_from(m_path, "A").ok());
  EXPECT_EQ(names_of(load_from(m_path)), (std::vector<std::string>{"B", "a", "Old", "New"}));
  for (const char* name : {"B", "a", "Old", "New"}) ASSERT_TRUE(delete_from(m_path, name).ok());
  // Deleting the last profile leaves an empty list behind, not a missing file.
  EXPECT_EQ(read_bytes(m_path), "[]");
}

TEST_F(ProfilesFile, DeletingAnUnknownNameWritesNothing) {
  const std::string stored = R"([{"name":"A","formats":{}}, 1])";
  write_bytes(m_path, stored);
  // A modification time far in the past reveals any rewrite, even one that would produce the same
  // bytes.
  const timespec old_times[2] = {{1000000000, 0}, {1000000000, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, m_path.c_str(), old_times, 0), 0);
  ASSERT_TRUE(delete_from(m_path, "a").ok());
  struct stat info {};
  ASSERT_EQ(::stat(m_path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mtim.tv_sec, 1000000000);
  EXPECT_EQ(read_bytes(m_path), stored);
  // Deleting from a path whose folder does not exist succeeds and must not create that folder.
  ASSERT_TRUE(delete_from(m_dir + "/absent/profiles.json", "A").ok());
  EXPECT_FALSE(fs::exists(m_dir + "/absent"));
}

TEST_F(ProfilesFile, ADamagedFileIsSetAsideBeforeASaveReplacesIt) {
  const std::string damaged = "[{\"name\":\"Mine\",\"formats\":{}}, oops";
  write_bytes(m_path, damaged);
  // Deleting matches nothing in an unreadable file, so it stays where it is.
  ASSERT_TRUE(delete_from(m_path, "Mine").ok());
  EXPECT_EQ(read_bytes(m_path), damaged);
  EXPECT_TRUE(damaged_copies().empty());

  // The two clock readings bracket the save, so the number in the copy's name must lie between
  // them, both ends included.
  const auto before = std::time(nullptr);
  ASSERT_TRUE(save_to(m_path, default_profile("Web")).ok());
  const auto after = std::time(nullptr);
  EXPECT_EQ(read_bytes(m_path), WEB_FILE);
  const auto copies = damaged_copies();
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(read_bytes(copies[0]), damaged);
  // The folder name contains dashes as well, so the seconds are cut off after the last one.
  const auto seconds = std::stoll(copies[0].substr(copies[0].rfind('-') + 1));
  EXPECT_GE(seconds, before);
  EXPECT_LE(seconds, after);

  // The now healthy file is simply rewritten by the next save.
  ASSERT_TRUE(save_to(m_path, default_profile("Other")).ok());
  EXPECT_EQ(damaged_copies().size(), 1u);

  // A second damaged file within the same second gets a name of its own.
  write_bytes(m_path, "{}");
  // "{}" is valid JSON but not a list, so it is set aside like broken text. Together with "[] []"
  // below, the count goes from one to three.
  ASSERT_TRUE(save_to(m_path, default_profile("Web")).ok());
  write_bytes(m_path, "[] []");
  ASSERT_TRUE(save_to(m_path, default_profile("Web")).ok());
  EXPECT_EQ(damaged_copies().size(), 3u);
}

TEST_F(ProfilesFile, ABlankFileHoldsNothingToKeep) {
  write_bytes(m_path, "\n");
  ASSERT_TRUE(save_to(m_path, default_profile("Web")).ok());
  EXPECT_EQ(read_bytes(m_path), WEB_FILE);
  EXPECT_TRUE(damaged_copies().empty());
}

TEST_F(ProfilesFile, AFileThatCannotBeReadIsNotOverwritten) {
  // Permission bits do not stop root from reading, so the case could not be set up.
  if (::geteuid() == 0) GTEST_SKIP() << "root reads any file";
  const std::string stored = R"([{"name":"Mine","formats":{}}])";
  write_bytes(m_path, stored);
  ASSERT_EQ(::chmod(m_path.c_str(), 0), 0);
  EXPECT_TRUE(load_from(m_path).empty());
  // Renaming needs rights on the folder, not on the file, which is why an unreadable file can
  // still be set aside and the save succeeds.
  ASSERT_TRUE(save_to(m_path, default_profile("Web")).ok());
  const auto copies = damaged_copies();
  ASSERT_EQ(copies.size(), 1u);
  ASSERT_EQ(::chmod(copies[0].c_str(), 0600), 0);
  EXPECT_EQ(read_bytes(copies[0]), stored);
}

TEST_F(ProfilesFile, NonFilesInThePlaceOfTheFile) {
  // A folder: nothing loads, a save fails and leaves the folder alone.
  ASSERT_EQ(::mkdir(m_path.c_str(), 0700), 0);
  write_bytes(m_path + "/inside", "x");
  EXPECT_TRUE(load_from(m_path).empty());
  EXPECT_FALSE(save_to(m_path, default_profile("Web")).ok());
  EXPECT_EQ(read_bytes(m_path + "/inside"), "x");
  EXPECT_TRUE(damaged_copies().empty());
  fs::remove_all(m_path);

  // A FIFO without a writer: loading must neither block nor read from it.
  ASSERT_EQ(::mkfifo(m_path.c_str(), 0600), 0);
  EXPECT_TRUE(load_from(m_path).empty());
  // Deleting goes through a load too, so it must also return without waiting for a writer. The
  // save that follows puts a regular file in the FIFO's place.
  ASSERT_TRUE(delete_from(m_path, "Web").ok());
  ASSERT_TRUE(save_to(m_path, default_profile("Web")).ok());
  EXPECT_EQ(read_bytes(m_path), WEB_FILE);

  // A file in the place of the folder.
  write_bytes(m_dir + "/blocker", "x");
  EXPECT_FALSE(save_to(m_dir + "/blocker/profiles.json", default_profile("Web")).ok());
  EXPECT_EQ(read_bytes(m_dir + "/blocker"), "x");
}

TEST_F(ProfilesFile, AFloatBeyondRangeDoesNotCostTheProfile) {
  write_bytes(m_path, R"([{"name":"Huge","formats":{"jxl":{"distance":-1e39}}}])");
  auto loaded = load_from(m_path);
  ASSERT_EQ(loaded.size(), 1u);
  // -1e39 does not fit a float and is clamped to the lowest finite one. The save below must write
  // that value so that it reads back identically.
  EXPECT_EQ(loaded[0].formats.jxl.distance, -FLT_MAX);
  ASSERT_TRUE(save_to(m_path, default_profile("Other")).ok());
  loaded = load_from(m_path);
  ASSERT_EQ(names_of(loaded), (std::vector<std::string>{"Huge", "Other"}));
  EXPECT_EQ(loaded[0].formats.jxl.distance, -FLT_MAX);
}

TEST_F(ProfilesFile, ANameThatIsNotUtf8IsRefusedNotStored) {
  ASSERT_TRUE(save_to(m_path, default_profile("Keep")).ok());
  const std::string before = read_bytes(m_path);
  // The byte FF cannot occur in UTF-8. The save must fail before the file is touched, so the
  // earlier profile survives.
  EXPECT_FALSE(save_to(m_path, default_profile("bad \xFF name")).ok());
  EXPECT_EQ(read_bytes(m_path), before);
}

TEST_F(ProfilesFile, EngineFunctionsUseTheConfiguredFolder) {
  EnvGuard env;
  env.set("ZENDREL_CONFIG_DIR", (m_dir + "/cfg").c_str());
  // These functions return no status, so each step is checked through a fresh load.
  EXPECT_TRUE(load_profiles().empty());
  save_profile(default_profile("Web"));
  save_profile(default_profile("Print"));
  EXPECT_EQ(names_of(load_profiles()), (std::vector<std::string>{"Web", "Print"}));
  delete_profile("Web");
  EXPECT_EQ(names_of(load_profiles()), (std::vector<std::string>{"Print"}));

  // An empty value counts as unset: the data folder is used instead.
  env.set("ZENDREL_CONFIG_DIR", "").set("XDG_DATA_HOME", (m_dir + "/data").c_str());
  save_profile(default_profile("Elsewhere"));
  EXPECT_TRUE(fs::exists(m_dir + "/data/Zendrel/profiles.json"));
  // "Print" still lies in the first folder, yet only the new profile is listed: the folders are
  // alternatives and are not merged.
  EXPECT_EQ(names_of(load_profiles()), (std::vector<std::string>{"Elsewhere"}));
}

}  // namespace
}  // namespace zendrel_core::profiles
