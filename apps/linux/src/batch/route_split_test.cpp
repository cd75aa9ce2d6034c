/*
 * Checks how splitRoutes divides batches, with real files in a temporary folder so that its
 * default existence test has something to find. A test first creates files, then builds rows from
 * relative paths, splits them and compares the lists by display name. The main test walks a table
 * of batches; two smaller ones look at the recorded predictions and at a platform test passed in
 * by the caller.
 */
#include "batch/route_split.h"
#include "fakes/temp_tree.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using zendrel::CollisionPolicy;
using zendrel::Format;
using zendrel::OutputMode;
using zendrel::app::FileItem;
using zendrel::app::FilePath;
using zendrel::app::RouteSplit;
using zendrel::app::splitRoutes;

// GoogleTest builds a new fixture for each test, so a file left by one test cannot clash with a
// prediction of another.
class RouteSplitTest : public ::testing::Test {
 protected:
  QString path(const QString& relative) const { return m_dir.filePath(relative); }
  // The content is a single letter, so no file can be recognised as HEIC or RAW by its bytes. The
  // fixture does not create a/, b/ or out/ itself; writing the first file there has to do it.
  void touch(const QString& relative) const { zendrel::app::testing::writeFile(path(relative), "x"); }
  QList<FileItem> rows(const QStringList& names) const {
    QList<FileItem> out;
    for (const QString& name : names) out << FileItem::make(FilePath::fromText(path(name)), 0);
    return out;
  }
  // Drops the folders and keeps the order, so a/photo.png and b/photo.png both read as photo.png
  // in the comparisons.
  static QStringList names(const QList<FileItem>& rows) {
    QStringList out;
    for (const FileItem& row : rows) out << row.displayName;
    return out;
  }

 private:
  QTemporaryDir m_dir;
};

// The decision table, one line per case (first matching line wins).
TEST_F(RouteSplitTest, EachRowTakesTheFirstMatchingLineOfTheTable) {
  // No out/photo.png is created, so a lone photo.png sent to out finds its name free, while
  // taken.png clashes with out/taken.png. out/photo.webp does not affect the WebP cases, which
  // write beside their sources.
  for (const char* name : {"a/photo.png", "a/photo.jpg", "a/other.jpg", "a/IMG.HEIC", "a/shot.DNG", "b/photo.png",
                           "a/taken.png", "out/taken.png", "out/photo.webp"})
    touch(QString::fromLatin1(name));
  const QString out = path(QStringLiteral("out"));
  const QString a = path(QStringLiteral("a"));
  const FilePath outFolder = FilePath::fromText(out);

  struct Case {
    const char* what;
    QStringList rows;
    OutputMode output;
    CollisionPolicy policy;
    std::optional<FilePath> convertFolder;
    // Expected names in row order. The lists are compared exactly, so a row that is missing,
    // doubled or on another route fails the case.
    QStringList platform, engine, temp;
  };
  // Under keep both, rows that predict the same name all leave the engine; the first one does not
  // get to keep it. photo.png and photo.jpg both predict a/photo.webp and go to the temporary
  // folder, while other.jpg predicts the free a/other.webp and stays. Likewise a/photo.png and
  // b/photo.png meet at out/photo.png, although no file is there yet.
  const Case cases[] = {
      {"HEIC and RAW inputs, keep a copy",
       {"a/IMG.HEIC", "a/shot.DNG"},
       OutputMode::copyWithSuffix("-min"),
       CollisionPolicy::keepBoth,
       {},
       {"IMG.HEIC", "shot.DNG"},
       {},
       {}},
      {"a platform input before a conversion",
       {"a/IMG.HEIC"},
       OutputMode::convertTo(Format::png),
       CollisionPolicy::overwrite,
       {},
       {"IMG.HEIC"},
       {},
       {}},
      {"any conversion to HEIC",
       {"a/photo.jpg", "a/photo.png"},
       OutputMode::convertTo(Format::heic),
       CollisionPolicy::overwrite,
       outFolder,
       {"photo.jpg", "photo.png"},
       {},
       {}},
      {"a conversion into a chosen folder, whatever the policy",
       {"a/other.jpg", "a/IMG.HEIC"},
       OutputMode::convertTo(Format::png),
       CollisionPolicy::overwrite,
       outFolder,
       {"IMG.HEIC"},
       {},
       {"other.jpg"}},
      {"keep both, two rows predicting one name",
       {"a/photo.png", "a/photo.jpg", "a/other.jpg"},
       OutputMode::convertTo(Format::webP),
       CollisionPolicy::keepBoth,
       {},
       {},
       {"other.jpg"},
       {"photo.png", "photo.jpg"}},
      {"overwrite, the same two rows",
       {"a/photo.png", "a/photo.jpg"},
       OutputMode::convertTo(Format::webP),
       CollisionPolicy::overwrite,
       {},
       {},
       {"photo.png", "photo.jpg"},
       {}},
      {"keep both, a converted name that exists",
       {"b/photo.png"},
       OutputMode::convertTo(Format::png),
       CollisionPolicy::keepBoth,
       {},
       {},
       {},
       {"photo.png"}},  // b/photo.png converts onto itself
      {"keep both into a folder holding one row's name",
       {"a/taken.png", "a/photo.png"},
       OutputMode::intoFolder(out.toStdString()),
       CollisionPolicy::keepBoth,
       {},
       {},
       {"photo.png"},
       {"taken.png"}},
      {"keep both into a folder, name taken",
       {"a/photo.png", "b/photo.png"},
       OutputMode::intoFolder(out.toStdString()),
       CollisionPolicy::keepBoth,
       {},
       {},
       {},
       {"photo.png", "photo.png"}},
      {"overwrite into a folder, name taken",
       {"a/photo.png", "b/photo.png"},
       OutputMode::intoFolder(out.toStdString()),
       CollisionPolicy::overwrite,
       {},
       {},
       {"photo.png", "photo.png"},
       {}},
      // The row of the folder has no prediction and goes to the engine, which refuses it; the other row's name is
      // that row's file.
      {"keep both into one source's own folder",
       {"a/photo.png", "b/photo.png"},
       OutputMode::intoFolder(a.toStdString()),
       CollisionPolicy::keepBoth,
       {},
       {},
       {"photo.png"},
       {"photo.png"}},
      {"overwrite into one source's own folder",
       {"a/photo.png", "b/photo.png"},
       OutputMode::intoFolder(a.toStdString()),
       CollisionPolicy::overwrite,
       {},
       {},
       {"photo.png", "photo.png"},
       {}},
      {"keep both with -min copies",
       {"a/photo.png", "b/photo.png"},
       OutputMode::copyWithSuffix("-min"),
       CollisionPolicy::keepBoth,
       {},
       {},
       {"photo.png", "photo.png"},
       {}},
      {"in place", {"a/photo.png"}, OutputMode::inPlace(), CollisionPolicy::overwrite, {}, {}, {"photo.png"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const RouteSplit split = splitRoutes(rows(c.rows), c.output, c.policy, c.convertFolder);
    EXPECT_EQ(names(split.platform), c.platform);
    EXPECT_EQ(names(split.engine), c.engine);
    EXPECT_EQ(names(split.tempFolder), c.temp);
  }
}

TEST_F(RouteSplitTest, PredictionsAreRecordedForEngineRowsThatHaveOne) {
  touch(QStringLiteral("a/photo.png"));
  touch(QStringLiteral("a/x.png"));
  touch(QStringLiteral("out/x.png"));
  // Kept in a variable because predictions are looked up by row id, and the ids belong to these
  // very rows.
  const QList<FileItem> batch = rows({QStringLiteral("a/photo.png"), QStringLiteral("a/x.png")});
  const RouteSplit split = splitRoutes(batch, OutputMode::intoFolder(path(QStringLiteral("out")).toStdString()),
                                       CollisionPolicy::keepBoth, std::nullopt);
  ASSERT_EQ(names(split.engine), QStringList{QStringLiteral("photo.png")});
  ASSERT_EQ(names(split.tempFolder), QStringList{QStringLiteral("x.png")});
  // value() gives a default path for an unknown id, so this also fails when the engine row has no
  // entry.
  EXPECT_EQ(split.predicted.value(batch[0].id), FilePath::fromText(path(QStringLiteral("out/photo.png"))));

  const RouteSplit copies = splitRoutes(batch, OutputMode::copyWithSuffix("-min"), CollisionPolicy::keepBoth, {});
  EXPECT_TRUE(copies.predicted.isEmpty()) << "a -min copy has no prediction the split acts on";
}

TEST_F(RouteSplitTest, ContentDecidesForFilesWithoutATellingName) {
  touch(QStringLiteral("a/camera"));
  // Replaces the default platform test and answers by display name, since the file has neither an
  // extension nor image data to go by. Without its yes, a -min copy would belong to the engine.
  const auto byContent = [](const FileItem& row) { return row.displayName == QLatin1String("camera"); };
  const RouteSplit split = splitRoutes(rows({QStringLiteral("a/camera")}), OutputMode::copyWithSuffix("-min"),
                                       CollisionPolicy::overwrite, {}, byContent);
  EXPECT_EQ(names(split.platform), QStringList{QStringLiteral("camera")});
}

}  // namespace
