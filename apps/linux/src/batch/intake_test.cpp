/*
 * Checks that files are told apart by the bytes of their paths, both when dropped files are sorted
 * against the listed rows and when the list model looks up rows by path. Two names that decode to
 * the same text serve as the probe: any detour through QString would merge them.
 */
#include "batch/intake.h"

#include <gtest/gtest.h>

#include "batch/file_item_list_model.h"

namespace zendrel::app {
namespace {

// "caf\xE9.png" (not valid UTF-8) and "caf\uFFFD.png" read the same as text; they are two files.
const QByteArray kLatin1 = "/pics/caf\xe9.png";
// The bytes EF BF BD are the UTF-8 form of U+FFFD, the character that decoding puts in place of
// the invalid byte E9.
const QByteArray kTwin = "/pics/caf\xef\xbf\xbd.png";

FileItem row(const QByteArray& path, FileStatus status) {
  FileItem item = FileItem::make(FilePath(path), 100);
  item.status = status;
  return item;
}

ImageFile dropped(const QByteArray& path) { return {FilePath(path), 100}; }

TEST(Intake, ATwinWhoseNameReadsTheSameAsAListedOneIsANewFile) {
  struct Case {
    const char* what;
    QList<FileItem> listed;
    QByteArray added;
    // True expects the file among the new ones; false expects it among those to process again, so
    // no case here covers a file that is dropped from both.
    bool fresh;
  };
  const Case cases[] = {
      {"the twin of a finished row", {row(kLatin1, FileStatus::Done)}, kTwin, true},
      {"the finished row's own file", {row(kLatin1, FileStatus::Done)}, kLatin1, false},
      {"the other way round", {row(kTwin, FileStatus::Error)}, kLatin1, true},
      {"the twin of a row being compressed", {row(kTwin, FileStatus::Compressing)}, kLatin1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Only compressing rows count as in work. In the last case the compressing row is the twin, so
    // it must not hold back the added file.
    const IntakeSort sorted = Intake::sort({dropped(c.added)}, c.listed,
                                           [](const FileItem& item) { return item.status == FileStatus::Compressing; });
    ASSERT_EQ(sorted.fresh.size(), c.fresh ? 1 : 0);
    if (c.fresh)
      EXPECT_EQ(sorted.fresh[0].path, FilePath(c.added));
    else
      EXPECT_EQ(sorted.reprocess, QList<FilePath>{FilePath(c.added)});
  }
}

TEST(Intake, TheListFindsRowsByTheBytesOfTheirNames) {
  FileItemListModel model;
  const FileItem latin1 = row(kLatin1, FileStatus::Done);
  const FileItem twin = row(kTwin, FileStatus::Done);
  // The same row is listed twice on purpose: a lookup returns an id for each occurrence, in list
  // order.
  model.replaceAll({latin1, twin, latin1});
  EXPECT_EQ(model.idsWithPath(FilePath(kLatin1)), (QList<QUuid>{latin1.id, latin1.id}));
  EXPECT_EQ(model.idsWithPath(FilePath(kTwin)), QList<QUuid>{twin.id});
  // Appended rows join the index as it is.
  const FileItem another = row(kTwin, FileStatus::Queued);
  model.append(another);
  EXPECT_EQ(model.idsWithPath(FilePath(kTwin)), (QList<QUuid>{twin.id, another.id}));
}

}  // namespace
}  // namespace zendrel::app
