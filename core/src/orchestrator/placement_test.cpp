/*
 * Exercises path building, path comparison and the write itself against real files in a temporary
 * folder. The fixture gives each placement test a fresh source with known content and mode; the
 * tests then call write_output and read back bytes, permission bits and links. Checking the source
 * and neighbouring files matters as much as checking the target, because a wrong target would
 * destroy data.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "orchestrator/placement.h"
#include "test_support/test_files.h"

namespace zendrel_core::orchestrator {
namespace {

using zendrel_test::exists;
using zendrel_test::read_text;
using zendrel_test::write_text;

// The span borrows the string's storage. Passing a temporary works only because it lives until the
// end of the full expression that contains the write_output call.
std::span<const std::uint8_t> bytes_of(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

mode_t mode_of(const std::string& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  // The mask keeps the permission bits plus setuid, setgid and sticky, and drops the file type
  // bits that st_mode also holds.
  return info.st_mode & 07777;
}

TEST(WithSuffix, FileNameRules) {
  struct Case {
    std::string path;
    std::string suffix;
    std::string expected;
  };
  // Only the last dot splits off an extension, a leading dot belongs to the stem, and a trailing
  // dot counts as an empty extension that is kept. A trailing slash is ignored. "/" and "a/.."
  // have no file name to replace, so the fallback name is appended to them instead.
  const Case cases[] = {
      {"/a/photo.jpg", "-min", "/a/photo-min.jpg"},
      {"/a/archive.tar.gz", "-min", "/a/archive.tar-min.gz"},
      {"/a/README", "-min", "/a/README-min"},
      {"/a/foo.", "-min", "/a/foo-min."},
      {"/a/.bashrc", "-min", "/a/.bashrc-min"},
      {"a/b/", "-min", "a/b-min"},
      {"photo.png", "-min3", "photo-min3.png"},
      {"photo.png", "", "photo.png"},
      {"/a/\xFF.jpg", "-min", "/a/salida-min.jpg"},
      {"/a/photo.\xFF", "-min", "/a/photo-min"},
      {"/", "-min", "/salida-min"},
      {"a/..", "-min", "a/../salida-min"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(with_suffix(c.path, c.suffix), c.expected);
  }
}

class Placement : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_tmp.ok());
    dir = m_tmp.path();
    source = dir + "/photo.jpg";
    write_text(source, "original");
    // Sets the mode explicitly so that later permission checks do not depend on the umask of the
    // process.
    ASSERT_EQ(::chmod(source.c_str(), 0644), 0);
  }

  zendrel_test::TempDir m_tmp{"zendrel-placement"};
  std::string dir;
  std::string source;
};

// The link and the sub folder must exist on disk, otherwise realpath would fail and the alias and
// ".." cases would be compared as plain text components.
TEST_F(Placement, SameFileComparesCanonicalPathsOrComponents) {
  ASSERT_EQ(::symlink(source.c_str(), (dir + "/alias").c_str()), 0);
  ASSERT_EQ(::mkdir((dir + "/sub").c_str(), 0755), 0);
  struct Case {
    std::string a;
    std::string b;
    bool same;
  };
  // In the unresolved cases an inner "." and a trailing slash vanish, but ".." is not folded and a
  // leading "./" still counts as a component.
  const Case cases[] = {
      {source, source, true},
      {source, dir + "/alias", true},
      {source, dir + "/sub/../photo.jpg", true},
      {source, dir + "//./photo.jpg", true},
      {source, dir + "/photo-min.jpg", false},
      // Neither resolves: compared as given.
      {"x/./y", "x/y", true},
      {"x/y/", "x/y", true},
      {"x/../y", "y", false},
      {"./x", "x", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a + " vs " + c.b);
    EXPECT_EQ(same_file(c.a, c.b), c.same);
  }
}

// The bare name and number 1 are taken, so the loop stops at 2 and leaves both existing files
// alone. The second write uses Overwrite, which skips the numbering and replaces the bare name.
TEST_F(Placement, KeepBothTakesTheFirstFreeNumber) {
  write_text(dir + "/photo-min.jpg", "taken");
  write_text(dir + "/photo-min1.jpg", "taken1");
  ASSERT_TRUE(
      write_output(source, bytes_of("new"), CopyWithSuffix{"-min"}, CollisionPolicy::KeepBoth, {}, CancelFlag::never())
          .ok());
  EXPECT_EQ(read_text(dir + "/photo-min2.jpg"), "new");
  EXPECT_EQ(read_text(dir + "/photo-min.jpg"), "taken");
  EXPECT_EQ(read_text(dir + "/photo-min1.jpg"), "taken1");

  ASSERT_TRUE(write_output(source, bytes_of("over"), CopyWithSuffix{"-min"}, CollisionPolicy::Overwrite, {},
                           CancelFlag::never())
                  .ok());
  EXPECT_EQ(read_text(dir + "/photo-min.jpg"), "over");
  EXPECT_FALSE(exists(dir + "/photo-min3.jpg"));
}

// Numbers are tried only once the bare name is taken; an existing "-min1" alone does not push the
// copy on to "-min2".
TEST_F(Placement, KeepBothWritesTheBareNameWhenOnlyANumberedOneExists) {
  write_text(dir + "/photo-min1.jpg", "taken1");
  ASSERT_TRUE(
      write_output(source, bytes_of("new"), CopyWithSuffix{"-min"}, CollisionPolicy::KeepBoth, {}, CancelFlag::never())
          .ok());
  EXPECT_EQ(read_text(dir + "/photo-min.jpg"), "new");
  EXPECT_EQ(read_text(dir + "/photo-min1.jpg"), "taken1");
}

// A new copy takes 0755 from a source with 04755, so the setuid bit is not carried over. Once the
// copy exists its own mode wins: 0600 survives the second write although the source still has
// 04755.
TEST_F(Placement, CopyPermissionsComeFromTheSourceUnlessTheCopyExists) {
  ASSERT_EQ(::chmod(source.c_str(), 04755), 0);
  ASSERT_TRUE(
      write_output(source, bytes_of("a"), CopyWithSuffix{"-min"}, CollisionPolicy::Overwrite, {}, CancelFlag::never())
          .ok());
  EXPECT_EQ(mode_of(dir + "/photo-min.jpg"), 0755u);

  ASSERT_EQ(::chmod((dir + "/photo-min.jpg").c_str(), 0600), 0);
  ASSERT_TRUE(
      write_output(source, bytes_of("b"), CopyWithSuffix{"-min"}, CollisionPolicy::Overwrite, {}, CancelFlag::never())
          .ok());
  EXPECT_EQ(mode_of(dir + "/photo-min.jpg"), 0600u);
  EXPECT_EQ(read_text(dir + "/photo-min.jpg"), "b");
}

TEST_F(Placement, TargetsThatAreTheSourceAreRefused) {
  struct Case {
    std::string name;
    OutputMode mode;
    CollisionPolicy policy;
  };
  // KeepBoth does not help in the source's own folder, because the folder mode never numbers its
  // target. The "/./" spelling is caught because both paths resolve to the same canonical one.
  const Case cases[] = {
      {"empty suffix", CopyWithSuffix{""}, CollisionPolicy::Overwrite},
      {"own folder", IntoFolder{dir}, CollisionPolicy::Overwrite},
      {"own folder, keep both", IntoFolder{dir}, CollisionPolicy::KeepBoth},
      {"own folder spelt differently", IntoFolder{dir + "/./"}, CollisionPolicy::Overwrite},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const status written = write_output(source, bytes_of("new"), c.mode, c.policy, {}, CancelFlag::never());
    ASSERT_FALSE(written.ok());
    EXPECT_EQ(written.error().text(), SAME_FILE_ERROR);
    EXPECT_EQ(written.error().kind, ErrorKind::AlreadyExists);
    // A refusal has to come before any byte is written, so the source must still hold its first
    // content.
    EXPECT_EQ(read_text(source), "original");
  }
  // Keeping both numbers past the source's own name like past any other taken name.
  ASSERT_TRUE(
      write_output(source, bytes_of("new"), CopyWithSuffix{""}, CollisionPolicy::KeepBoth, {}, CancelFlag::never())
          .ok());
  // With an empty suffix the first candidate is the source itself, which exists, so the number
  // lands directly on the stem: "photo" becomes "photo1".
  EXPECT_EQ(read_text(dir + "/photo1.jpg"), "new");
  EXPECT_EQ(read_text(source), "original");
}

// Both missing folder levels are created by the first write. The second finds photo.jpg there and
// replaces it despite KeepBoth, and no numbered file appears.
TEST_F(Placement, IntoFolderCreatesTheFolderAndReplacesWhateverPolicy) {
  const std::string out = dir + "/out/deeper";
  ASSERT_TRUE(
      write_output(source, bytes_of("one"), IntoFolder{out}, CollisionPolicy::KeepBoth, {}, CancelFlag::never()).ok());
  EXPECT_EQ(read_text(out + "/photo.jpg"), "one");
  ASSERT_TRUE(
      write_output(source, bytes_of("two"), IntoFolder{out}, CollisionPolicy::KeepBoth, {}, CancelFlag::never()).ok());
  EXPECT_EQ(read_text(out + "/photo.jpg"), "two");
  EXPECT_FALSE(exists(out + "/photo1.jpg"));

  // A file where the folder should be is the system's error.
  write_text(dir + "/blocker", "");
  // "blocker" is a regular file, so creating "sub" below it fails, and write_output returns that
  // status before it builds a target.
  const status blocked = write_output(source, bytes_of("x"), IntoFolder{dir + "/blocker/sub"},
                                      CollisionPolicy::Overwrite, {}, CancelFlag::never());
  ASSERT_FALSE(blocked.ok());
  EXPECT_EQ(blocked.error().text(), "Not a directory (os error 20)");
}

// In place, setuid, setgid and sticky are all kept, unlike for a new copy.
TEST_F(Placement, InPlaceKeepsSpecialBitsAndReplacesByRename) {
  ASSERT_EQ(::chmod(source.c_str(), 06755 | 01000), 0);
  const std::string link = dir + "/hardlink";
  // A second hard link tells replacing from rewriting: a rename gives the source name a new inode,
  // so the link still reads the old bytes, whereas writing into the old file would change both.
  ASSERT_EQ(::link(source.c_str(), link.c_str()), 0);
  SourceTimes times;
  times.modified = FileTime{946'684'800, 0};
  ASSERT_TRUE(
      write_output(source, bytes_of("smaller"), InPlace{}, CollisionPolicy::KeepBoth, times, CancelFlag::never()).ok());
  EXPECT_EQ(read_text(source), "smaller");
  EXPECT_EQ(read_text(link), "original");
  EXPECT_EQ(mode_of(source), 06755u | 01000u);
  struct stat info {};
  ASSERT_EQ(::stat(source.c_str(), &info), 0);
  // The passed modification time must be on the finished file, not the time of the write.
  EXPECT_EQ(info.st_mtim.tv_sec, 946'684'800);
}

TEST_F(Placement, ConvertToIsNotPlacedHere) {
  const status written =
      write_output(source, bytes_of("x"), ConvertTo{Format::Png}, CollisionPolicy::KeepBoth, {}, CancelFlag::never());
  ASSERT_FALSE(written.ok());
  EXPECT_EQ(written.error().text(), CONVERT_TO_ERROR);
  EXPECT_EQ(written.error().kind, ErrorKind::Unsupported);
}

// The rename acts on the link's own name. Opening the target for writing would have followed the
// link and overwritten the file it points to.
TEST_F(Placement, SymbolicLinkAtTheCopyIsReplacedNotFollowed) {
  const std::string elsewhere = dir + "/elsewhere";
  write_text(elsewhere, "keep me");
  ASSERT_EQ(::symlink(elsewhere.c_str(), (dir + "/photo-min.jpg").c_str()), 0);
  ASSERT_TRUE(
      write_output(source, bytes_of("new"), CopyWithSuffix{"-min"}, CollisionPolicy::Overwrite, {}, CancelFlag::never())
          .ok());
  EXPECT_EQ(read_text(elsewhere), "keep me");
  EXPECT_EQ(read_text(dir + "/photo-min.jpg"), "new");
  EXPECT_EQ(mode_of(dir + "/photo-min.jpg"), 0644u);
}

}  // namespace
}  // namespace zendrel_core::orchestrator
