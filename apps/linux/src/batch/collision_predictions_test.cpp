/*
 * Checks the predicted output paths on plain strings, so none of the named files need to exist.
 * The first test runs a table of inputs through the default, extension-based predictor and then
 * tries conversions; the second replaces the type tests with its own functions.
 */
#include "batch/collision_predictions.h"

#include <gtest/gtest.h>

namespace {

using zendrel::Format;
using zendrel::app::OutputPredictor;

TEST(OutputPrediction, SuffixFolderAndConversionCandidates) {
  const OutputPredictor predict;
  struct Case {
    const char* path;
    std::optional<QString> suffixed;
    std::optional<QString> inFolder;  // output folder /out
  };
  // The rows cover letter case, a missing extension, a name with two dots, the platform inputs,
  // and sources already in the output folder, where std::nullopt is expected.
  const Case cases[] = {
      {"/p/IMG.JPG", QStringLiteral("/p/IMG-min.JPG"), QStringLiteral("/out/IMG.JPG")},
      {"/p/README", QStringLiteral("/p/README-min"), QStringLiteral("/out/README")},
      {"/p/archive.tar.png", QStringLiteral("/p/archive.tar-min.png"), QStringLiteral("/out/archive.tar.png")},
      {"/p/IMG_1.HEIC", QStringLiteral("/p/IMG_1-min.heic"), QStringLiteral("/out/IMG_1.HEIC")},
      {"/p/IMG_1.HEIF", QStringLiteral("/p/IMG_1-min.heic"), QStringLiteral("/out/IMG_1.heic")},
      {"/p/shot.DNG", QStringLiteral("/p/shot-min.heic"), QStringLiteral("/out/shot.heic")},
      {"/out/same.png", QStringLiteral("/out/same-min.png"), std::nullopt},  // the output folder is its own
      {"/out/./x/../same.png", QStringLiteral("/out/./x/../same-min.png"), std::nullopt},
  };
  for (const Case& c : cases) {
    // Adds the input path to a failure message, since all rows share the same two expectations.
    SCOPED_TRACE(c.path);
    const QString path = QString::fromUtf8(c.path);
    EXPECT_EQ(predict.suffixedCandidate(path), c.suffixed);
    EXPECT_EQ(predict.folderCandidate(path, QStringLiteral("/out")), c.inFolder);
  }

  // An empty convert folder means the source's own folder.
  EXPECT_EQ(OutputPredictor::conversionCandidate(QStringLiteral("/p/photo.jpeg"), Format::tiff, QString()),
            QStringLiteral("/p/photo.tiff"));
  // The written extension is "jpg", so a ".jpeg" source converted to JPEG gets a different name
  // from its own.
  EXPECT_EQ(OutputPredictor::conversionCandidate(QStringLiteral("/p/photo.jpeg"), Format::jpeg, QString()),
            QStringLiteral("/p/photo.jpg"));
  EXPECT_EQ(OutputPredictor::conversionCandidate(QStringLiteral("/p/photo.png"), Format::jxl, QStringLiteral("/c")),
            QStringLiteral("/c/photo.jxl"));
}

TEST(OutputPrediction, PlatformInputsFollowTheGivenTypeTests) {
  // Matches on the end of the name, which has no extension, to show that the given functions
  // replace the built-in extension checks.
  const OutputPredictor byContent([](const QString& p) { return p.endsWith(QStringLiteral("camera")); },
                                  [](const QString&) { return false; });
  EXPECT_TRUE(byContent.isPlatformInput(QStringLiteral("/p/camera")));
  // Rejected despite its extension, because the supplied HEIC test returns false for every path.
  EXPECT_FALSE(byContent.isPlatformInput(QStringLiteral("/p/x.heic")));
  EXPECT_EQ(byContent.suffixedCandidate(QStringLiteral("/p/camera")), QStringLiteral("/p/camera-min.heic"));
}

}  // namespace
