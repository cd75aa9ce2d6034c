/*
 * Runs tables of environment values through the folder functions and compares the exact paths,
 * then checks the "~" spelling on literal paths. The environment is set anew for each row, which
 * works because the functions keep nothing between calls. Where the home folder depends on the
 * account running the tests, the expected value is looked up in the user database instead of being
 * written down.
 */
#include "platform/files/user_folders.h"

#include <QFile>

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <memory>

#include "fakes/scoped_env.h"

namespace zendrel::app::files {
namespace {

using testing::ScopedEnv;

// A second, simpler lookup to compare against: it uses the non-reentrant getpwuid, whose result
// lies in static storage, so the name is converted before returning.
std::optional<QString> userDatabaseHome() {
  const passwd* entry = ::getpwuid(::getuid());
  if (entry == nullptr || entry->pw_dir == nullptr || *entry->pw_dir == '\0') return std::nullopt;
  return QFile::decodeName(entry->pw_dir);
}

TEST(UserFolders, HomeAndTheXdgFoldersFollowOneRule) {
  const std::optional<QString> database = userDatabaseHome();
  // Passes a missing home on as nullopt, so the table also holds for an account whose database
  // entry names no folder.
  const auto under = [](const std::optional<QString>& home, const char* rest) -> std::optional<QString> {
    if (!home) return std::nullopt;
    return *home + QLatin1String(rest);
  };
  const struct {
    const char* what;
    // nullopt leaves a variable unset while "" sets it to nothing; the two are separate rows
    // because the code reads them through different tests.
    std::optional<QByteArray> home, data, config;
    std::optional<QString> wantHome, wantData, wantConfig;
  } cases[] = {
      {"HOME alone", "/h/ana", std::nullopt, std::nullopt, "/h/ana", "/h/ana/.local/share", "/h/ana/.config"},
      {"absolute XDG folders", "/h/ana", "/d/x/", "/c", "/h/ana", "/d/x", "/c"},
      {"relative XDG folders are ignored", "/h/ana", "rel/d", "rel/c", "/h/ana", "/h/ana/.local/share",
       "/h/ana/.config"},
      {"empty XDG folders are ignored", "/h/ana", "", "", "/h/ana", "/h/ana/.local/share", "/h/ana/.config"},
      {"a resource path is not absolute", "/h/ana", ":/d", ":/c", "/h/ana", "/h/ana/.local/share", "/h/ana/.config"},
      {"an empty HOME is the user database's", "", std::nullopt, std::nullopt, database,
       under(database, "/.local/share"), under(database, "/.config")},
      {"no HOME is the user database's", std::nullopt, "/d", std::nullopt, database, "/d", under(database, "/.config")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The three guards are named objects so that they live until the end of the iteration, past
    // the four reads below.
    ScopedEnv home("HOME", c.home);
    ScopedEnv data("XDG_DATA_HOME", c.data);
    ScopedEnv config("XDG_CONFIG_HOME", c.config);
    EXPECT_EQ(homeFolder(), c.wantHome);
    EXPECT_EQ(dataHome(), c.wantData);
    EXPECT_EQ(configHome(), c.wantConfig);
    // Derived from wantData, so each row also checks that the application folder follows
    // XDG_DATA_HOME and not just the home folder.
    EXPECT_EQ(appDataFolder(), under(c.wantData, "/Zendrel"));
  }
}

TEST(UserFolders, DataDirsKeepTheAbsoluteEntriesElseTheStandardOnes) {
  const QStringList standard = {QStringLiteral("/usr/local/share"), QStringLiteral("/usr/share")};
  const struct {
    const char* what;
    std::optional<QByteArray> value;
    QStringList want;
  } cases[] = {
      {"unset", std::nullopt, standard},
      {"empty", "", standard},
      {"only relative entries", "share:rel/x", standard},
      {"absolute entries in order, cleaned", "/opt/z/share/:rel:/usr/share//", {"/opt/z/share", "/usr/share"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScopedEnv dirs("XDG_DATA_DIRS", c.value);
    // The lists are compared in order, so a reordering of the entries fails as well as a lost one.
    EXPECT_EQ(dataDirs(), c.want);
  }
}

TEST(UserFolders, TheHomeFolderIsWrittenAsTilde) {
  const struct {
    const char* path;
    const char* home;
    const char* shown;
  } cases[] = {
      {"/home/ana", "/home/ana", "~"},
      {"/home/ana/Pictures/Out", "/home/ana", "~/Pictures/Out"},
      {"/home/anabel/Out", "/home/ana", "/home/anabel/Out"},
      {"/home/anaextra/x", "/home/ana", "/home/anaextra/x"},
      {"/srv/out", "/home/ana", "/srv/out"},
      {"/home/ana/x", "/home/ana/", "~/x"},
      {"/home/ana", "/home/ana/", "~"},
      {"/home/ana/x", "", "/home/ana/x"},
      {"/srv/out", "/", "/srv/out"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(withTilde(c.path, c.home), c.shown);
  }
  // The one-argument overload finds the home folder itself, so this check needs HOME set where the
  // table above passes it in.
  ScopedEnv home("HOME", "/home/ana");
  EXPECT_EQ(withTilde(QStringLiteral("/home/ana/Out")), "~/Out");
}

}  // namespace
}  // namespace zendrel::app::files
