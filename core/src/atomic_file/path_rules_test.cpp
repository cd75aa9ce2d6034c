/*
 * Checks the path rules with tables of literal paths and expected results, without touching the
 * file system. The lookups return optional views, which show turns into text so that an absent
 * result and an empty one can share a table of strings. The UTF-8 cases pair valid text with the
 * distinct ways a sequence can be malformed.
 */
#include <gtest/gtest.h>

#include <string>

#include "atomic_file/path_rules.h"

namespace zendrel_core::atomic_file::paths {
namespace {

// The brackets keep a present but empty value, "<>", apart from an absent one, "none".
std::string show(const std::optional<std::string_view>& value) {
  return value ? "<" + std::string(*value) + ">" : "none";
}

TEST(PathRules, NameParentStemAndExtension) {
  struct Case {
    std::string path;
    std::string name;
    std::string parent;
    std::string stem;
    std::string ext;
  };
  // Some rows mark the borders: "..." is an ordinary name whose last dot splits it into ".." and
  // "", while ".." has no name but still has a parent. "//x//y//" keeps its doubled leading slash
  // in the parent, because parent cuts the original text.
  const Case cases[] = {
      {"/a/photo.jpg", "<photo.jpg>", "</a>", "<photo>", "<jpg>"},
      {"a/b/", "<b>", "<a>", "<b>", "none"},
      {"a/b/.", "<b>", "<a>", "<b>", "none"},
      {"foo.", "<foo.>", "<>", "<foo>", "<>"},
      {".bashrc", "<.bashrc>", "<>", "<.bashrc>", "none"},
      {".a.b", "<.a.b>", "<>", "<.a>", "<b>"},
      {"archive.tar.gz", "<archive.tar.gz>", "<>", "<archive.tar>", "<gz>"},
      {"...", "<...>", "<>", "<..>", "<>"},
      {"a/..", "none", "<a>", "none", "none"},
      {"/", "none", "none", "none", "none"},
      {"", "none", "none", "none", "none"},
      {".", "none", "<>", "none", "none"},
      {"/x", "<x>", "</>", "<x>", "none"},
      {"//x//y//", "<y>", "<//x>", "<y>", "none"},
  };
  for (const Case& c : cases) {
    // Names the failing path, since the checks are shared by all rows.
    SCOPED_TRACE(c.path);
    EXPECT_EQ(show(file_name(c.path)), c.name);
    EXPECT_EQ(show(parent(c.path)), c.parent);
    EXPECT_EQ(show(file_stem(c.path)), c.stem);
    EXPECT_EQ(show(extension(c.path)), c.ext);
  }
}

TEST(PathRules, ComponentsDropInnerDotsAndEmptyParts) {
  using V = std::vector<std::string_view>;
  EXPECT_EQ(components("a//./b/"), (V{"a", "b"}));
  EXPECT_EQ(components("./a"), (V{".", "a"}));
  // ".." is kept and not resolved against "a".
  EXPECT_EQ(components("/a/../b"), (V{"/", "a", "..", "b"}));
  EXPECT_EQ(components(""), V{});
}

TEST(PathRules, JoinAndReplaceFileName) {
  EXPECT_EQ(join("x", "y"), "x/y");
  EXPECT_EQ(join("x/", "y"), "x/y");
  EXPECT_EQ(join("", "y"), "y");
  EXPECT_EQ(with_file_name("/a/photo.jpg", "n"), "/a/n");
  EXPECT_EQ(with_file_name("a/b/", "n"), "a/n");
  EXPECT_EQ(with_file_name("photo.jpg", "n"), "n");
  EXPECT_EQ(with_file_name("/x", "n"), "/n");
  // The root has no file name to replace, so the new name is appended.
  EXPECT_EQ(with_file_name("/", "n"), "/n");
  // "/a.b/scan" shows that a dot in a folder name is not taken for an extension.
  const std::pair<const char*, const char*> extensions[] = {
      {"/a/photo.jpeg", "/a/photo.webp"}, {"archive.tar.gz", "archive.tar.webp"},
      {".hidden", ".hidden.webp"},        {"/a.b/scan", "/a.b/scan.webp"},
      {"photo.", "photo.webp"},           {"a/b.c/", "a/b.webp"},
  };
  for (const auto& [path, expected] : extensions) {
    SCOPED_TRACE(path);
    EXPECT_EQ(with_extension(path, "webp"), expected);
  }
}

TEST(PathRules, Utf8ValidityAndTruncation) {
  EXPECT_TRUE(is_valid_utf8("plain"));
  EXPECT_TRUE(is_valid_utf8("caf\xC3\xA9 \xF0\x9F\x98\x80"));
  EXPECT_FALSE(is_valid_utf8("\xC3"));          // cut short
  EXPECT_FALSE(is_valid_utf8("\xC0\xAF"));      // overlong
  EXPECT_FALSE(is_valid_utf8("\xED\xA0\x80"));  // surrogate
  // Would decode to 0x110000, one past the last code point.
  EXPECT_FALSE(is_valid_utf8("\xF4\x90\x80\x80"));
  EXPECT_FALSE(is_valid_utf8("\xFF"));

  const std::string text = "a\xC3\xA9\xF0\x9F\x98\x80";  // 1 + 2 + 4 bytes
  EXPECT_EQ(truncate_utf8(text, 100), text);
  EXPECT_EQ(truncate_utf8(text, 7), text);
  // Byte 6 is inside the four-byte character, so the cut steps back from 6 to its start at 3.
  EXPECT_EQ(truncate_utf8(text, 6), "a\xC3\xA9");
  EXPECT_EQ(truncate_utf8(text, 3), "a\xC3\xA9");
  // Byte 2 is the second half of the two-byte character, which leaves only "a".
  EXPECT_EQ(truncate_utf8(text, 2), "a");
  EXPECT_EQ(truncate_utf8(text, 0), "");
}

}  // namespace
}  // namespace zendrel_core::atomic_file::paths
