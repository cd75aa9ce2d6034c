/*
 * Runs atomic_write, temporary_name and remove_stale_temporaries against a real file system in
 * throwaway folders. The write tests prepare a target, write it, then compare content, mode and
 * often the whole folder listing, where one extra entry means a leftover temporary. The counters
 * SYNCED_REPLACEMENTS and WRITE_SEQ live longer than one test, so they are read before and after
 * the writes and only the difference is checked. Cancellation is tested by counting the looks of
 * one complete write and then repeating it with a cancel at each of them.
 */
#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "atomic_file/atomic_file.h"
#include "atomic_file/path_rules.h"
#include "test_support/test_files.h"

namespace zendrel_core::atomic_file {
namespace {

using zendrel_test::exists;
using zendrel_test::read_text;
using zendrel_test::write_text;

// The span borrows the string's storage, so the text must outlive it. A string made from a literal
// in the call's argument list lives until the full expression ends, which covers the whole write.
std::span<const std::uint8_t> bytes_of(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Gives the names sorted, because readdir promises no order and the tests compare with literal
// vectors. A folder that cannot be opened gives an empty list, just as an empty folder does.
std::vector<std::string> entries(const std::string& folder) {
  std::vector<std::string> out;
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return out;
  while (const dirent* entry = ::readdir(dir)) {
    // Copied at once, because the next readdir may overwrite the entry.
    const std::string name = entry->d_name;
    if (name != "." && name != "..") out.push_back(name);
  }
  ::closedir(dir);
  std::sort(out.begin(), out.end());
  return out;
}

// Uses lstat, so a symbolic link reports its own mode and not that of the file it points to. The
// mask 07777 drops the file type and keeps setuid, setgid and sticky along with the nine
// permission bits. If lstat fails, the test is marked failed and the zeroed struct gives 0.
mode_t mode_of(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
  return info.st_mode & 07777;
}

// The id of a process that has ended and been reaped, so that nothing answers to it.
pid_t dead_pid() {
  const pid_t child = ::fork();
  // _exit skips the exit handlers and the stdio flush inherited from the parent, which could
  // otherwise print its buffered output twice.
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

class AtomicWrite : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so no test goes on with an empty
    // dir and writes to the file system root.
    ASSERT_TRUE(m_tmp.ok());
    dir = m_tmp.path();
  }

  zendrel_test::TempDir m_tmp{"zendrel-atomic"};
  std::string dir;
};

TEST_F(AtomicWrite, NewFileWithoutSourceGetsCreationModeAndLeavesNoTemporary) {
  // With the mask 022 a file asked for with 0666 would come out as 0644, so the 0600 checked below
  // has to come from the creation mode and not from the mask.
  const mode_t old_mask = ::umask(022);
  const std::string target = dir + "/profiles.json";
  ASSERT_TRUE(atomic_write(target, bytes_of("hello"), CancelFlag::never()).ok());
  ::umask(old_mask);
  EXPECT_EQ(read_text(target), "hello");
  EXPECT_EQ(mode_of(target), 0600u);
  EXPECT_EQ(entries(dir), std::vector<std::string>{"profiles.json"});
}

TEST_F(AtomicWrite, ExistingTargetKeepsItsWholeModeAndIsReplacedByRename) {
  const std::string target = dir + "/photo.jpg";
  const std::string link = dir + "/hardlink";
  write_text(target, "old");
  // The mode is 05751: setuid and sticky on top of rwxr-x--x. A writer that carried over only the
  // low nine bits would end at 0751 and fail the last check.
  ASSERT_EQ(::chmod(target.c_str(), 04751 | 01000), 0);
  // A second name for the same inode. Writing in place would change what both names read, while a
  // rename gives only the target name a new inode, so this one must still read "old".
  ASSERT_EQ(::link(target.c_str(), link.c_str()), 0);
  const std::string source = dir + "/source";
  write_text(source, "s");
  // Differs from the target's mode, so the check shows which of the two files the mode came from.
  ASSERT_EQ(::chmod(source.c_str(), 0644), 0);

  ASSERT_TRUE(atomic_write(target, bytes_of("new"), CancelFlag::never(), std::nullopt, source).ok());
  EXPECT_EQ(read_text(target), "new");
  EXPECT_EQ(read_text(link), "old");
  EXPECT_EQ(mode_of(target), 04751u | 01000u);
}

TEST_F(AtomicWrite, NewTargetTakesOnlyTheSourcePermissionBits) {
  const std::string source = dir + "/source";
  write_text(source, "s");
  // The setuid bit is what must not carry over: 04755 & 0777 is 0755.
  ASSERT_EQ(::chmod(source.c_str(), 04755), 0);
  const std::string target = dir + "/copy";
  ASSERT_TRUE(atomic_write(target, bytes_of("x"), CancelFlag::never(), std::nullopt, source).ok());
  EXPECT_EQ(mode_of(target), 0755u);
}

TEST_F(AtomicWrite, SymbolicLinkTargetIsReplacedItselfWithSourcePermissions) {
  const std::string pointee = dir + "/pointee";
  write_text(pointee, "pointee");
  // 0600 here against 0640 on the source tells whether the new file took its mode from the file
  // behind the link or from the source.
  ASSERT_EQ(::chmod(pointee.c_str(), 0600), 0);
  const std::string target = dir + "/link";
  ASSERT_EQ(::symlink(pointee.c_str(), target.c_str()), 0);
  const std::string source = dir + "/source";
  write_text(source, "s");
  ASSERT_EQ(::chmod(source.c_str(), 0640), 0);

  ASSERT_TRUE(atomic_write(target, bytes_of("data"), CancelFlag::never(), std::nullopt, source).ok());
  struct stat info {};
  // stat would follow a link that was still in place and report its regular pointee, so only lstat
  // can show that the link itself is gone.
  ASSERT_EQ(::lstat(target.c_str(), &info), 0);
  EXPECT_TRUE(S_ISREG(info.st_mode));
  EXPECT_EQ(info.st_mode & 07777, 0640u);
  EXPECT_EQ(read_text(pointee), "pointee");
}

TEST_F(AtomicWrite, GivesThePresentDatesAndLeavesTheOthers) {
  const std::string target = dir + "/dated";
  // accessed stays unset for the first write, so that write must leave the access time alone.
  SourceTimes times;
  times.modified = FileTime{1'000'000'000, 123'456'789};
  times.created = FileTime{5, 0};  // cannot be set here; must not fail the write
  ASSERT_TRUE(atomic_write(target, bytes_of("x"), CancelFlag::never(), times).ok());
  struct stat info {};
  ASSERT_EQ(::stat(target.c_str(), &info), 0);
  EXPECT_EQ(info.st_mtim.tv_sec, 1'000'000'000);
  EXPECT_EQ(info.st_mtim.tv_nsec, 123'456'789);
  EXPECT_GT(info.st_atim.tv_sec, 1'600'000'000);  // untouched: the moment of writing

  // One day before the Unix epoch, which checks that negative seconds pass through unchanged.
  // modified is still set from above, so this write gives both dates.
  times.accessed = FileTime{-86'400, 0};
  ASSERT_TRUE(atomic_write(target, bytes_of("y"), CancelFlag::never(), times).ok());
  ASSERT_EQ(::stat(target.c_str(), &info), 0);
  EXPECT_EQ(info.st_atim.tv_sec, -86'400);
}

TEST_F(AtomicWrite, FailuresLeaveNothingBehind) {
  // A folder that does not exist: the exclusive creation fails with the system's text.
  const status missing = atomic_write(dir + "/nope/file", bytes_of("x"), CancelFlag::never());
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(missing.error().kind, ErrorKind::NotFound);
  EXPECT_EQ(missing.error().text(), "No such file or directory (os error 2)");
  // The missing parent must not have been created on the way to the failure.
  EXPECT_TRUE(entries(dir).empty());

  // A folder where the file should be: the rename fails, the folder and its contents stay.
  ASSERT_EQ(::mkdir((dir + "/taken").c_str(), 0755), 0);
  write_text(dir + "/taken/inner", "keep");
  const status on_folder = atomic_write(dir + "/taken", bytes_of("x"), CancelFlag::never());
  ASSERT_FALSE(on_folder.ok());
  // Only the folder may be listed: the temporary prepared for the failed rename must have been
  // removed.
  EXPECT_EQ(entries(dir), std::vector<std::string>{"taken"});
  EXPECT_EQ(read_text(dir + "/taken/inner"), "keep");
}

// Opening a FIFO for writing blocks until a reader opens it, and there is none here, so a writer
// that opened the target itself would hang. A rename replaces the FIFO without opening it.
TEST_F(AtomicWrite, FifoInPlaceOfTheTargetIsReplacedWithoutBlocking) {
  const std::string target = dir + "/fifo";
  ASSERT_EQ(::mkfifo(target.c_str(), 0644), 0);
  ASSERT_TRUE(atomic_write(target, bytes_of("data"), CancelFlag::never()).ok());
  EXPECT_EQ(read_text(target), "data");
}

TEST_F(AtomicWrite, RelativeTargetWithoutFolderIsWrittenInTheCurrentFolder) {
  char cwd[4096];
  ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
  ASSERT_EQ(::chdir(dir.c_str()), 0);
  // The status is kept and checked only after the old folder is current again, because an
  // assertion failing here would leave the later tests in the wrong folder.
  const status written = atomic_write("plain.txt", bytes_of("x"), CancelFlag::never());
  ASSERT_EQ(::chdir(cwd), 0);
  ASSERT_TRUE(written.ok()) << written.error().text();
  EXPECT_EQ(read_text(dir + "/plain.txt"), "x");
}

TEST_F(AtomicWrite, LongAndOddTargetNamesStillWrite) {
  // 255 bytes is the longest name the file system takes; the temporary name must shorten the embedded copy.
  const std::string longest(255, 'n');
  ASSERT_TRUE(atomic_write(dir + "/" + longest, bytes_of("a"), CancelFlag::never()).ok());
  // 127 two-byte characters make 254 bytes, so shortening this name by an odd number of bytes
  // would split a character.
  std::string accented;
  while (accented.size() < 254) accented += "\xC3\xA9";
  ASSERT_TRUE(atomic_write(dir + "/" + accented, bytes_of("b"), CancelFlag::never()).ok());
  // The byte 0xFF cannot occur in UTF-8, so this name shows that a target need not be valid text
  // and is kept byte for byte.
  ASSERT_TRUE(atomic_write(dir + "/bad\xFF", bytes_of("c"), CancelFlag::never()).ok());
  EXPECT_EQ(read_text(dir + "/bad\xFF"), "c");
  EXPECT_EQ(entries(dir).size(), 3u);
}

// The rename of an unsynced file can reach the disk before its data: only the replaced file has anything to lose.
TEST_F(AtomicWrite, AReplacementIsSyncedBeforeItsRenameAndANewNameIsNot) {
  write_text(dir + "/photo.jpg", "old");
  write_text(dir + "/pointee", "pointee");
  ASSERT_EQ(::symlink((dir + "/pointee").c_str(), (dir + "/link.jpg").c_str()), 0);
  struct Case {
    const char* name;
    std::string target;
    // How far SYNCED_REPLACEMENTS must move during this one write.
    std::uint64_t syncs;
  };
  const Case cases[] = {
      {"the source replaced in place", dir + "/photo.jpg", 1},
      {"a new copy", dir + "/photo-min.jpg", 0},
      {"a symbolic link replaced (the file it points to is untouched)", dir + "/link.jpg", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::uint64_t before = SYNCED_REPLACEMENTS.load();
    ASSERT_TRUE(atomic_write(c.target, bytes_of("new"), CancelFlag::never()).ok());
    EXPECT_EQ(SYNCED_REPLACEMENTS.load() - before, c.syncs);
    EXPECT_EQ(read_text(c.target), "new");
  }
}

// A write looks at the batch's flag between its pieces, before the sync of a replacement and last right before the
// rename: a cancel at any of those looks leaves the target as it was (old content or no file) and no temporary.
TEST_F(AtomicWrite, ACancelAtAnyLookLandsNothing) {
  // Three pieces of the write, so that the looks between them are there to be hit.
  const std::string text(9u << 20, 'n');
  struct Case {
    const char* name;
    // Whether an old file stands at the target before each write, which decides what a cancelled
    // write must leave there.
    bool replaces;
  };
  for (const Case c : {Case{"a new file", false}, Case{"a replacement", true}}) {
    SCOPED_TRACE(c.name);
    const std::string target = dir + "/photo.tiff";
    ::unlink(target.c_str());
    if (c.replaces) write_text(target, "old");
    // Built without a number, it lets the write finish and only counts the looks, which sets the
    // range of the loop below.
    ScriptedCancel counting;
    ASSERT_TRUE(atomic_write(target, bytes_of(text), counting.flag()).ok());
    EXPECT_EQ(read_text(target), text);
    const std::uint64_t looks = counting.looks();
    EXPECT_GE(looks, 4u) << "three pieces and the rename, at least";
    // Each round restores the starting state, since the count is only valid for the same text and
    // the same kind of target, and then cancels at one look, from the first to the last.
    for (std::uint64_t at = 1; at <= looks; ++at) {
      SCOPED_TRACE(at);
      ::unlink(target.c_str());
      if (c.replaces) write_text(target, "old");
      ScriptedCancel script(at);
      const status written = atomic_write(target, bytes_of(text), script.flag());
      ASSERT_FALSE(written.ok());
      EXPECT_EQ(written.error().kind, ErrorKind::Interrupted);
      EXPECT_EQ(entries(dir), c.replaces ? std::vector<std::string>{"photo.tiff"} : std::vector<std::string>{});
      // A cancelled new file does not exist, and the check then expects read_text to give an empty
      // string.
      EXPECT_EQ(read_text(target), c.replaces ? "old" : "");
    }
  }
}

// Each case puts one entry in a folder of its own and states whether the sweep may remove it.
// Removal needs the full name form, a process that is gone, enough age and a regular file; the
// refused cases each break one of these.
TEST(StaleTemporaries, OnlyTheOldTemporariesOfProcessesThatAreGoneAreRemoved) {
  const std::string dead = std::to_string(dead_pid());
  const std::string own = std::to_string(::getpid());
  const std::string parent = std::to_string(::getppid());
  // The middle of a temporary's name: a sequence number, then sixteen hexadecimal digits.
  const std::string hex = "-7-0123456789abcdef-";
  struct Case {
    const char* name;
    std::string file;
    // Passed on as the age limit. Zero makes a file written a moment ago old enough, while
    // STALE_TEMPORARY_AGE makes the same file too fresh.
    std::chrono::seconds age;
    bool removed;
    bool folder = false;
  };
  const Case cases[] = {
      {"a process that is gone", ".zendrel-" + dead + hex + "photo.jpg.tmp", std::chrono::seconds(0), true},
      {"a long name cut by the writer", ".zendrel-" + dead + hex + std::string(200, 'a') + ".tmp",
       std::chrono::seconds(0), true},
      {"this process", ".zendrel-" + own + hex + "photo.jpg.tmp", std::chrono::seconds(0), false},
      {"a running process", ".zendrel-" + parent + hex + "photo.jpg.tmp", std::chrono::seconds(0), false},
      {"fresh, of a process that is gone", ".zendrel-" + dead + hex + "photo.jpg.tmp", STALE_TEMPORARY_AGE, false},
      {"a folder of that name", ".zendrel-" + dead + hex + "photo.jpg.tmp", std::chrono::seconds(0), false, true},
      {"another hidden file", ".zendrel-" + dead + "-7-photo.jpg.tmp", std::chrono::seconds(0), false},
      {"not ending in .tmp", ".zendrel-" + dead + hex + "photo.jpg", std::chrono::seconds(0), false},
      {"the user's own file", "zendrel-" + dead + hex + "photo.jpg.tmp", std::chrono::seconds(0), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    zendrel_test::TempDir dir{"zendrel-stale"};
    const std::string path = dir.path() + "/" + c.file;
    if (c.folder) {
      ASSERT_EQ(::mkdir(path.c_str(), 0700), 0);
    } else {
      write_text(path, "partial");
    }
    // The return value is the number of files removed, which is at most 1 because the folder holds
    // one entry.
    EXPECT_EQ(remove_stale_temporaries(dir.path(), c.age), c.removed ? 1u : 0u);
    EXPECT_EQ(exists(path), !c.removed);
  }
  // A folder that cannot be read counts as nothing removed.
  EXPECT_EQ(remove_stale_temporaries("/nonexistent-zendrel-folder", std::chrono::seconds(0)), 0u);
}

TEST(TemporaryName, FormIsFixedAndStaysWithinTheNameLimit) {
  const std::string name = temporary_name(7, "photo.jpg");
  const std::string head = ".zendrel-" + std::to_string(::getpid()) + "-7-";
  ASSERT_TRUE(name.starts_with(head)) << name;
  const std::string hex = name.substr(head.size(), 16);
  EXPECT_EQ(hex.find_first_not_of("0123456789abcdef"), std::string::npos) << name;
  // The exact tail also fixes the digits at sixteen, since one more or one fewer would shift it.
  EXPECT_EQ(name.substr(head.size() + 16), "-photo.jpg.tmp");
  EXPECT_NE(temporary_name(7, "x"), temporary_name(8, "x"));
  EXPECT_EQ(temporary_name_pid(name), std::optional<long>(::getpid()));

  // Characters of one, two, three and four bytes, so that the cut falls at different places inside
  // a character.
  for (const std::string unit : {"a", "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80"}) {
    SCOPED_TRACE(unit);
    std::string long_name;
    while (long_name.size() < 300) long_name += unit;
    const std::string shortened = temporary_name(123456789, long_name);
    EXPECT_LE(shortened.size(), 255u);
    // Keeping a four-byte character whole can cost at most 3 bytes of the limit, so a shortened
    // name has between 255 - 3 = 252 and 255 bytes.
    EXPECT_GE(shortened.size(), 252u);
    EXPECT_TRUE(shortened.ends_with(".tmp"));
    EXPECT_TRUE(paths::is_valid_utf8(shortened));
  }
}

TEST_F(AtomicWrite, ConcurrentWritersOfOneTargetLeaveOneWholeFile) {
  const std::string target = dir + "/shared";
  const std::uint64_t seq_before = WRITE_SEQ.load();
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&, t] {
      // Each thread writes its own letter, 'a' to 'h', so a mixture of two writers would show in
      // the content.
      const std::string text(10000, static_cast<char>('a' + t));
      for (int i = 0; i < 20; ++i) EXPECT_TRUE(atomic_write(target, bytes_of(text), CancelFlag::never()).ok());
    });
  }
  for (std::thread& thread : threads) thread.join();
  const std::string content = read_text(target);
  // Fatal, because the next line reads content[0] and needs a non-empty string.
  ASSERT_EQ(content.size(), 10000u);
  // Finding no byte that differs from the first means that the file came whole from one writer.
  EXPECT_EQ(content.find_first_not_of(content[0]), std::string::npos);
  EXPECT_EQ(entries(dir), std::vector<std::string>{"shared"});
  // 8 threads with 20 writes each make 160, the least the sequence may advance.
  EXPECT_GE(WRITE_SEQ.load() - seq_before, 160u);
}

}  // namespace
}  // namespace zendrel_core::atomic_file
