#include "batch/output_prediction.h"
#include "fakes/temp_tree.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zendrel::app {
namespace {

using zendrel::app::testing::writeFile;

FileItem rowAt(const QString& path) {
  FileItem row;
  row.url = QUrl::fromLocalFile(path);
  row.displayName = QFileInfo(path).fileName();
  return row;
}

TEST(OutputPrediction, SuffixFolderAndConversionCandidates) {
  const FileItem jpg = rowAt(QStringLiteral("/p/IMG.JPG"));
  const FileItem readme = rowAt(QStringLiteral("/p/README"));
  const FileItem heic = rowAt(QStringLiteral("/p/IMG_1.HEIC"));
  const FileItem heif = rowAt(QStringLiteral("/p/IMG_1.HEIF"));
  const FileItem raw = rowAt(QStringLiteral("/p/DSC_7.NEF"));
  const FileItem jpeg = rowAt(QStringLiteral("/p/photo.jpeg"));

  EXPECT_EQ(suffixedCandidate(jpg), QStringLiteral("/p/IMG-min.JPG"));
  EXPECT_EQ(suffixedCandidate(readme), QStringLiteral("/p/README-min"));
  EXPECT_EQ(suffixedCandidate(heic), QStringLiteral("/p/IMG_1-min.heic"));
  // The platform route writes <stem>.heic beside a HEIF or RAW source.
  EXPECT_EQ(suffixedCandidate(heif), QStringLiteral("/p/IMG_1.heic"));
  EXPECT_EQ(suffixedCandidate(raw), QStringLiteral("/p/DSC_7.heic"));

  EXPECT_EQ(folderCandidate(jpg, QStringLiteral("/out")), QStringLiteral("/out/IMG.JPG"));
  EXPECT_EQ(folderCandidate(heif, QStringLiteral("/out")), QStringLiteral("/out/IMG_1.heic"));
  EXPECT_EQ(folderCandidate(heic, QStringLiteral("/out/")), QStringLiteral("/out/IMG_1.HEIC"));
  // Into the source's own folder: its "-min" copy beside it, which may be a file of the user's.
  EXPECT_EQ(folderCandidate(jpg, QStringLiteral("/p")), QStringLiteral("/p/IMG-min.JPG"));
  EXPECT_EQ(folderCandidate(jpg, QStringLiteral("/q/../p/.")), QStringLiteral("/p/IMG-min.JPG"));

  EXPECT_EQ(conversionCandidate(jpeg, zendrel::Format::tiff, QString()), QStringLiteral("/p/photo.tiff"));
  EXPECT_EQ(conversionCandidate(jpeg, zendrel::Format::jpeg, QString()), QStringLiteral("/p/photo.jpg"));
  EXPECT_EQ(conversionCandidate(jpeg, zendrel::Format::webP, QStringLiteral("/out")),
            QStringLiteral("/out/photo.webp"));
  EXPECT_EQ(conversionCandidate(readme, zendrel::Format::png, QString()), QStringLiteral("/p/README.png"));
}

TEST(FreeOutputNames, SkipExistingLinkedAndReservedNames) {
  QTemporaryDir dir;
  writeFile(dir.filePath(QStringLiteral("photo.png")));
  writeFile(dir.filePath(QStringLiteral("notes")));
  writeFile(dir.filePath(QStringLiteral("a.")));
  ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("gone")), dir.filePath(QStringLiteral("link.png"))));
  QSet<QString> reserved = {dir.filePath(QStringLiteral("photo1.png"))};

  EXPECT_EQ(freeOutputPath(dir.path(), QStringLiteral("photo.png"), reserved),
            dir.filePath(QStringLiteral("photo2.png")));
  EXPECT_EQ(freeOutputPath(dir.path(), QStringLiteral("photo.png"), reserved),
            dir.filePath(QStringLiteral("photo3.png")))
      << "a name handed out is reserved";
  EXPECT_EQ(freeOutputPath(dir.path(), QStringLiteral("notes"), reserved), dir.filePath(QStringLiteral("notes1")));
  EXPECT_EQ(freeOutputPath(dir.path(), QStringLiteral("a."), reserved), dir.filePath(QStringLiteral("a1.")));
  EXPECT_EQ(freeOutputPath(dir.path(), QStringLiteral("link.png"), reserved), dir.filePath(QStringLiteral("link1.png")))
      << "a dangling link is not replaced";
  EXPECT_EQ(freeOutputPath(dir.path(), QStringLiteral("photo-min.heic"), reserved),
            dir.filePath(QStringLiteral("photo-min.heic")));
}

TEST(OutputPrediction, PlatformInputsByExtensionThenContent) {
  QTemporaryDir dir;
  const QString disguised = dir.filePath(QStringLiteral("photo.bin"));
  QFile file(disguised);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // An ISO media header with the HEIC brand.
  file.write(QByteArray::fromHex("0000001866747970686569630000000068656963"));
  file.close();
  EXPECT_EQ(platformInput(QUrl::fromLocalFile(disguised)), PlatformInput::Heic);
  EXPECT_EQ(platformInput(QUrl::fromLocalFile(QStringLiteral("/nowhere/a.CR3"))), PlatformInput::Raw);
  EXPECT_EQ(platformInput(QUrl::fromLocalFile(QStringLiteral("/nowhere/a.heif"))), PlatformInput::Heic);
  EXPECT_EQ(platformInput(QUrl::fromLocalFile(QStringLiteral("/nowhere/a.png"))), PlatformInput::None);
  EXPECT_EQ(platformInput(QUrl::fromLocalFile(QStringLiteral("/nowhere/a"))), PlatformInput::None);
}

TEST(ExpectedEngineOutput, ComesFromTheBatchsOwnMode) {
  const FileItem row = rowAt(QStringLiteral("/p/a.png"));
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
    QSet<QString> taken;
    EXPECT_EQ(expectedEngineOutput(row, c.mode, overwrite, taken), QLatin1String(c.expected));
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

  QSet<QString> taken;
  EXPECT_EQ(expectedEngineOutput(row, copy, zendrel::CollisionPolicy::keepBoth, taken),
            dir.filePath(QStringLiteral("a-min2.png")));
  // The same file listed twice in one batch gets the next free name.
  EXPECT_EQ(expectedEngineOutput(row, copy, zendrel::CollisionPolicy::keepBoth, taken),
            dir.filePath(QStringLiteral("a-min3.png")));
  // Overwrite replaces the existing copy.
  QSet<QString> fresh;
  EXPECT_EQ(expectedEngineOutput(row, copy, zendrel::CollisionPolicy::overwrite, fresh),
            dir.filePath(QStringLiteral("a-min.png")));

  // A free name stays plain, also with keep both; a dangling link does not count as taken (the engine writes it).
  const QString other = dir.filePath(QStringLiteral("b.png"));
  writeFile(other);
  ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("nowhere")), dir.filePath(QStringLiteral("b-min.png"))));
  QSet<QString> again;
  EXPECT_EQ(expectedEngineOutput(rowAt(other), copy, zendrel::CollisionPolicy::keepBoth, again),
            dir.filePath(QStringLiteral("b-min.png")));
}

}  // namespace
}  // namespace zendrel::app
