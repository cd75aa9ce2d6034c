/*
 * Checks the name rules with tables of cases: the split into stem and extension, the name of a
 * copy, and the type and acceptance of an extension. The text and byte functions run on the same
 * rows, so a difference between them shows up under the row's name, which SCOPED_TRACE prints. The
 * type table is checked from two sides: extensions are looked up one by one, and the accepted list
 * is walked back through the same lookup.
 */
#include "platform/files/file_names.h"
#include "platform/files/file_path.h"

#include <gtest/gtest.h>

namespace zendrel::app {
namespace {

TEST(FileNames, StemExtensionAndCopyNameAlikeForTextAndBytes) {
  const struct {
    const char* name;
    // Empty both for "README" and for "trailing."; the copy column is what tells them apart, with
    // "README-min" against "trailing-min.".
    const char* extension;
    const char* stem;
    const char* copy;
  } cases[] = {
      {"photo.JPG", "JPG", "photo", "photo-min.JPG"},
      {"archive.tar.gz", "gz", "archive.tar", "archive.tar-min.gz"},
      {"a.b.c", "c", "a.b", "a.b-min.c"},
      {"README", "", "README", "README-min"},
      {".hidden", "", ".hidden", ".hidden-min"},
      {".hidden.png", "png", ".hidden", ".hidden-min.png"},
      {"a..png", "png", "a.", "a.-min.png"},
      // An empty extension is still one: the engine writes "a-min." for "a.".
      {"trailing.", "", "trailing", "trailing-min."},
      {"..", "", ".", ".-min."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString name = QString::fromLatin1(c.name);
    EXPECT_EQ(pathExtension(name), QLatin1String(c.extension));
    EXPECT_EQ(pathStem(name), QLatin1String(c.stem));
    EXPECT_EQ(suffixedName(name, kCopySuffix), QLatin1String(c.copy));
    // The table's names are ASCII, so toLatin1() gives the same characters as bytes and one
    // expected value serves both versions.
    EXPECT_EQ(files::extensionOf(name.toLatin1()), QByteArray(c.extension));
    EXPECT_EQ(files::stemOf(name.toLatin1()), QByteArray(c.stem));
    EXPECT_EQ(files::suffixedName(name.toLatin1(), "-min"), QByteArray(c.copy));
  }
  // Bytes that are not UTF-8 keep their place.
  EXPECT_EQ(files::suffixedName(QByteArray("caf\xe9.png"), "1"), QByteArray("caf\xe9"
                                                                            "1.png"));
}

TEST(FileNames, AcceptedExtensionsAreTheFifteenImageOnesInAnyCase) {
  // Three for JPEG, two each for HEIC and TIFF, one each for the other eight. Adding an accepted
  // extension to the table fails here until the number is changed too.
  EXPECT_EQ(acceptedExtensions().size(), 15);
  const struct {
    const char* name;
    bool accepted;
  } cases[] = {
      {"X.JPEG", true},      {"y.Tif", true},      {"PHOTO.JPG", true},      {"a.jpe", true},
      {"b.heif", true},      {"c.jxl", true},      {"d.svg", true},          {"archive.tar.png", true},
      {".hidden.png", true}, {"z.raw", false},     {"notes.txt", false},     {"README", false},
      {".png", false},       {"trailing.", false}, {"photo.png.bak", false}, {"dir.png/file", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The folder in front makes each row a whole path. "dir.png/file" ends in "file", so the
    // ".png" of its folder must not count.
    EXPECT_EQ(hasAcceptedExtension(FilePath(QByteArray("/d/") + c.name)), c.accepted);
  }
}

// One table answers both questions: the type an extension names, and whether the program takes it in.
TEST(FileNames, EachExtensionNamesOneTypeAndOnlyRawIsNotAccepted) {
  const struct {
    const char* extension;
    // Expected empty for ".png", since the lookup takes an extension without its dot, and for
    // "jpgx", since the whole extension has to match.
    std::optional<ImageType> type;
  } cases[] = {
      {"JPE", ImageType::jpeg}, {"heif", ImageType::heic}, {"HEIC", ImageType::heic}, {"tif", ImageType::tiff},
      {"svg", ImageType::svg},  {"Dng", ImageType::raw},   {"3fr", ImageType::raw},   {"raw", ImageType::raw},
      {"", std::nullopt},       {"psd", std::nullopt},     {".png", std::nullopt},    {"jpgx", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.extension);
    EXPECT_EQ(imageTypeOfExtension(QString::fromLatin1(c.extension)), c.type);
  }
  for (const QString& extension : acceptedExtensions()) {
    SCOPED_TRACE(extension.toStdString());
    // The lookup lowers only its argument, so an upper-case entry would be listed and never found.
    EXPECT_EQ(extension, extension.toLower());
    // An empty optional also differs from raw, so without this check an extension the lookup does
    // not know would pass the next line.
    ASSERT_TRUE(imageTypeOfExtension(extension).has_value());
    EXPECT_NE(imageTypeOfExtension(extension), ImageType::raw);
  }
  EXPECT_EQ(imageTypeOfPath(FilePath("/d.jpg/photo.NEF")), ImageType::raw);
  EXPECT_EQ(imageTypeOfPath(FilePath("/d/.heic")), std::nullopt) << "a leading dot is no extension";
  EXPECT_EQ(imageTypeOfPath(FilePath("/d/a.")), std::nullopt);
}

}  // namespace
}  // namespace zendrel::app
