/*
 * Checks the prediction rules in two ways. Where the name alone decides, the tests use made-up
 * paths such as /p/a.png and compare the result with a literal path. Where the disk decides, as
 * with free names and detection by content, they build a temporary folder first. Several tests
 * pass one set through successive calls, so the order of their expectations matters.
 */
#include "batch/output_prediction.h"
#include "fakes/temp_tree.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zendrel::app {
namespace {

using zendrel::app::testing::writeFile;

// Fills in just the source and the display name and leaves the other fields at their defaults; the
// file itself need not exist.
FileItem rowAt(const QString& path) {
  FileItem row;
  row.source = FilePath::fromText(path);
  row.displayName = QFileInfo(path).fileName();
  return row;
}

FilePath at(const QString& path) { return FilePath::fromText(path); }

TEST(OutputPrediction, SuffixFolderAndConversionCandidates) {
  const FileItem jpg = rowAt(QStringLiteral("/p/IMG.JPG"));
  const FileItem readme = rowAt(QStringLiteral("/p/README"));
  const FileItem heic = rowAt(QStringLiteral("/p/IMG_1.HEIC"));
  const FileItem heif = rowAt(QStringLiteral("/p/IMG_1.HEIF"));
  const FileItem raw = rowAt(QStringLiteral("/p/DSC_7.NEF"));
  const FileItem jpeg = rowAt(QStringLiteral("/p/photo.jpeg"));

  EXPECT_EQ(suffixedCandidate(jpg), at(QStringLiteral("/p/IMG-min.JPG")));
  EXPECT_EQ(suffixedCandidate(readme), at(QStringLiteral("/p/README-min")));
  // The route writes its own lower-case extension, so .HEIC becomes .heic here, while the JPEG
  // copy above keeps its .JPG.
  EXPECT_EQ(suffixedCandidate(heic), at(QStringLiteral("/p/IMG_1-min.heic")));
  // The platform route writes <stem>.heic beside a HEIF or RAW source.
  EXPECT_EQ(suffixedCandidate(heif), at(QStringLiteral("/p/IMG_1.heic")));
  // No "-min" is needed, because DSC_7.heic already differs from the source DSC_7.NEF.
  EXPECT_EQ(suffixedCandidate(raw), at(QStringLiteral("/p/DSC_7.heic")));

  EXPECT_EQ(folderCandidate(jpg, at(QStringLiteral("/out"))), at(QStringLiteral("/out/IMG.JPG")));
  EXPECT_EQ(folderCandidate(heif, at(QStringLiteral("/out"))), at(QStringLiteral("/out/IMG_1.heic")));
  // A source that is already .heic in any case keeps its own name, capitals included. The trailing
  // slash of the folder makes no difference.
  EXPECT_EQ(folderCandidate(heic, at(QStringLiteral("/out/"))), at(QStringLiteral("/out/IMG_1.HEIC")));
  // Into the source's own folder, by whatever path: none (the engine refuses the file).
  EXPECT_EQ(folderCandidate(jpg, at(QStringLiteral("/p"))), std::nullopt);
  // Matched by text, with no need for the folders to exist: /q/../p/./IMG.JPG cleans to
  // /p/IMG.JPG, the source's own path.
  EXPECT_EQ(folderCandidate(jpg, at(QStringLiteral("/q/../p/."))), std::nullopt);

  EXPECT_EQ(conversionCandidate(jpeg, zendrel::Format::tiff, std::nullopt), at(QStringLiteral("/p/photo.tiff")));
  EXPECT_EQ(conversionCandidate(jpeg, zendrel::Format::jpeg, std::nullopt), at(QStringLiteral("/p/photo.jpg")));
  EXPECT_EQ(conversionCandidate(jpeg, zendrel::Format::webP, at(QStringLiteral("/out"))),
            at(QStringLiteral("/out/photo.webp")));
  // With no extension to replace, the target's is appended to the whole name.
  EXPECT_EQ(conversionCandidate(readme, zendrel::Format::png, std::nullopt), at(QStringLiteral("/p/README.png")));
}

TEST(FreeOutputNames, SkipExistingLinkedAndReservedNames) {
  QTemporaryDir dir;
  const auto in = [&](const char* name) { return at(dir.filePath(QLatin1String(name))); };
  writeFile(dir.filePath(QStringLiteral("photo.png")));
  writeFile(dir.filePath(QStringLiteral("notes")));
  writeFile(dir.filePath(QStringLiteral("a.")));
  // The first argument is the link's target. No file named "gone" is created, so link.png dangles.
  ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("gone")), dir.filePath(QStringLiteral("link.png"))));
  // photo1.png is held only by this set and is not on the disk, which tests the reservation apart
  // from the existence check.
  QSet<FilePath> reserved = {in("photo1.png")};
  // Captures the set by reference, so each call reserves its answer for the calls after it.
  const auto free = [&](const char* name) { return freeOutputPath(in(name), reserved); };

  // photo.png exists and photo1.png is reserved, so 2 is the first free number. No file is created
  // for it, so only the set makes the next call move on to 3.
  EXPECT_EQ(free("photo.png"), in("photo2.png"));
  EXPECT_EQ(free("photo.png"), in("photo3.png")) << "a name handed out is reserved";
  EXPECT_EQ(free("notes"), in("notes1"));
  EXPECT_EQ(free("a."), in("a1."));
  EXPECT_EQ(free("link.png"), in("link1.png")) << "a dangling link is not replaced";
  EXPECT_EQ(free("photo-min.heic"), in("photo-min.heic"));
}

TEST(OutputPrediction, PlatformInputsByExtensionThenContent) {
  QTemporaryDir dir;
  const QString disguised = dir.filePath(QStringLiteral("photo.bin"));
  QFile file(disguised);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // An ISO media header with the HEIC brand.
  file.write(QByteArray::fromHex("0000001866747970686569630000000068656963"));
  // Closing flushes the buffered bytes to the disk; the detection opens the file by its path and
  // would otherwise find it empty.
  file.close();
  EXPECT_EQ(platformInput(at(disguised)), PlatformInput::Heic);
  // The paths from here on do not exist, so there is no content to read and the extension alone
  // has to give the answer.
  EXPECT_EQ(platformInput(at(QStringLiteral("/nowhere/a.CR3"))), PlatformInput::Raw);
  EXPECT_EQ(platformInput(at(QStringLiteral("/nowhere/a.heif"))), PlatformInput::Heic);
  EXPECT_EQ(platformInput(at(QStringLiteral("/nowhere/a.png"))), PlatformInput::None);
  EXPECT_EQ(platformInput(at(QStringLiteral("/nowhere/a"))), PlatformInput::None);
}

TEST(ExpectedEngineOutput, ComesFromTheBatchsOwnMode) {
  const FileItem row = rowAt(QStringLiteral("/p/a.png"));
  // With this policy no name is numbered, so the expected paths do not depend on what the disk
  // holds.
  const auto overwrite = zendrel::CollisionPolicy::overwrite;
  struct Case {
    const char* what;
    zendrel::OutputMode mode;
    const char* expected;
  };
  const Case cases[] = {
      {"in place", zendrel::OutputMode::inPlace(), "/p/a.png"},
      {"copy", zendrel::OutputMode::copyWithSuffix("-min"), "/p/a-min.png"},
      {"other suffix", zendrel::OutputMode::copyWithSuffix("_small"), "/p/a_small.png"},
      {"folder", zendrel::OutputMode::intoFolder("/out/"), "/out/a.png"},
      {"convert", zendrel::OutputMode::convertTo(zendrel::Format::jpeg), "/p/a.jpg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new set for each case keeps the cases independent of one another.
    QSet<FilePath> taken;
    EXPECT_EQ(expectedEngineOutput(row.source, c.mode, overwrite, taken), FilePath(c.expected));
  }
}

TEST(ExpectedEngineOutput, KeepBothNeverClaimsAFileThatWasThere) {
  QTemporaryDir dir;
  const QString source = dir.filePath(QStringLiteral("a.png"));
  writeFile(source);
  writeFile(dir.filePath(QStringLiteral("a-min.png")));
  writeFile(dir.filePath(QStringLiteral("a-min1.png")));
  const FileItem row = rowAt(source);
  const auto copy = zendrel::OutputMode::copyWithSuffix("-min");

  // Shared by the next two calls: the first skips a-min.png and a-min1.png, which exist, and
  // records a-min2.png, which the second finds only here.
  QSet<FilePath> taken;
  EXPECT_EQ(expectedEngineOutput(row.source, copy, zendrel::CollisionPolicy::keepBoth, taken),
            at(dir.filePath(QStringLiteral("a-min2.png"))));
  // The same file listed twice in one batch gets the next free name.
  EXPECT_EQ(expectedEngineOutput(row.source, copy, zendrel::CollisionPolicy::keepBoth, taken),
            at(dir.filePath(QStringLiteral("a-min3.png"))));
  // Overwrite replaces the existing copy.
  QSet<FilePath> fresh;
  // Under overwrite the disk and the set are not consulted; the plain path is returned and merely
  // added to the set.
  EXPECT_EQ(expectedEngineOutput(row.source, copy, zendrel::CollisionPolicy::overwrite, fresh),
            at(dir.filePath(QStringLiteral("a-min.png"))));

  // A free name stays plain, also with keep both; a dangling link does not count as taken (the engine writes it).
  const QString other = dir.filePath(QStringLiteral("b.png"));
  writeFile(other);
  ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("nowhere")), dir.filePath(QStringLiteral("b-min.png"))));
  QSet<FilePath> again;
  // freeOutputPath() would give b-min1.png in the same folder, because it tests for links as well;
  // the two rules must not be merged.
  EXPECT_EQ(expectedEngineOutput(rowAt(other).source, copy, zendrel::CollisionPolicy::keepBoth, again),
            at(dir.filePath(QStringLiteral("b-min.png"))));
}

}  // namespace
}  // namespace zendrel::app
