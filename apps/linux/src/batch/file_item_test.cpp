/*
 * Checks how extensions and labels map to formats, how a list row is made from a file and cleared
 * for another run, and when two stamps of an output are equal. The format tests are plain table
 * lookups. The row and stamp tests write real files into a temporary directory, because sizes and
 * modification times are read from disk, and they then change those files to see which values
 * follow.
 */
#include "batch/file_item.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace zendrel::app {
namespace {

// The lookup ignores case ("JPE", "TIF") but wants the bare, whole extension: ".jpg" with its dot
// and "jpgx" with a known beginning both give Unknown.
TEST(UIFormat, EveryExtensionOfTheTable) {
  struct Case {
    const char* extension;
    UIFormat format;
  };
  const Case cases[] = {
      {"jpg", UIFormat::Jpeg},    {"jpeg", UIFormat::Jpeg},    {"JPE", UIFormat::Jpeg},     {"png", UIFormat::Png},
      {"gif", UIFormat::Gif},     {"webp", UIFormat::Webp},    {"avif", UIFormat::Avif},    {"heic", UIFormat::Heic},
      {"heif", UIFormat::Heic},   {"jxl", UIFormat::Jxl},      {"svg", UIFormat::Svg},      {"TIF", UIFormat::Tiff},
      {"tiff", UIFormat::Tiff},   {"bmp", UIFormat::Bmp},      {"ico", UIFormat::Ico},      {"", UIFormat::Unknown},
      {"psd", UIFormat::Unknown}, {"jpgx", UIFormat::Unknown}, {".jpg", UIFormat::Unknown},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.extension);
    EXPECT_EQ(uiFormatFromExtension(QString::fromLatin1(c.extension)), c.format);
  }
  const char* raws[] = {"cr2", "cr3", "crw", "nef", "nrw", "arw", "srf", "sr2", "dng", "raf", "orf", "rw2", "raw",
                        "pef", "ptx", "x3f", "3fr", "fff", "iiq", "mef", "mos", "mrw", "erf", "kdc", "dcr"};
  // Fixes the number of raw extensions at compile time, so an entry lost from the list above can't
  // quietly narrow the test.
  static_assert(std::size(raws) == 25);
  for (const char* raw : raws) {
    SCOPED_TRACE(raw);
    EXPECT_EQ(uiFormatFromExtension(QString::fromLatin1(raw)), UIFormat::Raw);
    EXPECT_EQ(uiFormatFromExtension(QString::fromLatin1(raw).toUpper()), UIFormat::Raw);
  }
}

// The position of a label is the numeric value of its format: 0 is "JPEG", 6 is "JXL", 12 is
// "IMG". Inserting or reordering an enumerator therefore breaks this test until the array follows.
TEST(UIFormat, LabelsRoundTripExactly) {
  const char* labels[] = {"JPEG", "PNG",  "GIF", "WebP", "AVIF", "HEIC", "JXL",
                          "SVG",  "TIFF", "BMP", "ICO",  "RAW",  "IMG"};
  for (int i = 0; i < 13; ++i) {
    SCOPED_TRACE(labels[i]);
    const auto format = static_cast<UIFormat>(i);
    EXPECT_EQ(uiFormatLabel(format), QLatin1String(labels[i]));
    EXPECT_EQ(uiFormatFromLabel(QLatin1String(labels[i])), format);
  }
  // Unlike extensions, labels are matched with their exact case. A text that is no label gives
  // nullopt, not the format behind "IMG", which is a label of its own.
  EXPECT_EQ(uiFormatFromLabel(QStringLiteral("webp")), std::nullopt);
  EXPECT_EQ(uiFormatFromLabel(QStringLiteral("Jpeg")), std::nullopt);
  EXPECT_EQ(uiFormatFromLabel(QString()), std::nullopt);
  // The row label differs from the conversion sheet's name ("JPEG XL").
  EXPECT_EQ(uiFormatLabel(UIFormat::Jxl), QStringLiteral("JXL"));
}

TEST(FileItem, NewRowAndReset) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("Shot.JPE"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(QByteArray(1234, 'x'));
  // Closing flushes the buffered bytes; the size read from disk below would otherwise depend on
  // what had been written out so far.
  file.close();

  EXPECT_EQ(FileItem::fileSize(FilePath::fromText(path)), 1234u);
  FileItem row = FileItem::make(FilePath::fromText(path), 1234);
  EXPECT_FALSE(row.id.isNull());
  EXPECT_EQ(row.displayName, QStringLiteral("Shot.JPE"));
  EXPECT_EQ(row.uiFormat, UIFormat::Jpeg);
  EXPECT_EQ(row.status, FileStatus::Queued);
  EXPECT_EQ(row.bytesBefore, 1234u);
  EXPECT_EQ(row.bytesAfter, 0u);
  // The id belongs to the row, not to the file: two rows made from one path differ in it.
  EXPECT_NE(FileItem::make(row.source, 1234).id, row.id);

  // Give the row the leftovers of a failed run, so that each value checked after the reset has
  // something to clear.
  row.status = FileStatus::Error;
  row.bytesAfter = 10;
  row.winner = QStringLiteral("pngopt");
  row.errorMessage = QStringLiteral("boom");
  row.output = FilePath("/x");
  row.recompressProfileName = QStringLiteral("Social");
  // The file shrinks from 1234 to 99 bytes, which shows that the reset row takes the size handed
  // to it and doesn't keep the old one.
  ASSERT_TRUE(file.resize(99));
  const QUuid id = row.id;
  row.reset(FileItem::fileSize(row.source));
  EXPECT_EQ(row.id, id);
  EXPECT_EQ(row.status, FileStatus::Queued);
  EXPECT_EQ(row.bytesBefore, 99u);
  EXPECT_EQ(row.bytesAfter, 0u);
  EXPECT_TRUE(row.winner.isEmpty());
  EXPECT_EQ(row.errorMessage, std::nullopt);
  EXPECT_EQ(row.output, std::nullopt);
  // The profile name chosen for the row survives the reset, as the id does; the results of the run
  // don't.
  EXPECT_EQ(row.recompressProfileName, QStringLiteral("Social"));

  // An unreadable size is 0 (a folder has none either), and so are its percentages.
  const FilePath gone = FilePath::fromText(dir.filePath(QStringLiteral("gone.png")));
  EXPECT_EQ(FileItem::fileSize(gone), 0u);
  EXPECT_EQ(FileItem::fileSize(FilePath::fromText(dir.path())), 0u);
  const FileItem missing = FileItem::make(gone, FileItem::fileSize(gone));
  EXPECT_EQ(missing.bytesBefore, 0u);
  // With a size before of 0 there is nothing to divide by, so both percentages have to be 0.
  EXPECT_EQ(missing.percentSaved(), 0);
  EXPECT_EQ(missing.percentGrown(), 0);
}

TEST(OutputStamp, ChangesWithTheFileAndIsMissingWithoutOne) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("out-min.png"));
  EXPECT_EQ(OutputStamp::of(FilePath::fromText(path)), std::nullopt);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("abc");
  file.close();
  const std::optional<OutputStamp> first = OutputStamp::of(FilePath::fromText(path));
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->size, 3);
  EXPECT_EQ(OutputStamp::of(FilePath::fromText(path)), first);

  // Same size, another modification time: no longer the same output.
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  // Setting the time needs an open file, and ReadWrite opens it without truncating, so the size
  // stays 3. The time set lies in January 1970, far enough from the first stamp that coarse file
  // system clocks can't hide the change.
  ASSERT_TRUE(file.setFileTime(QDateTime::fromSecsSinceEpoch(1'000'000), QFileDevice::FileModificationTime));
  file.close();
  EXPECT_NE(OutputStamp::of(FilePath::fromText(path)), first);

  // A field the file system did not give only equals another absent field.
  OutputStamp partial = *first;
  // Take away one field only: the partial stamp must differ from the full one, yet equal a copy
  // that lacks the same field.
  partial.fileNumber.reset();
  EXPECT_NE(partial, *first);
  OutputStamp otherPartial = partial;
  EXPECT_EQ(partial, otherPartial);
}

}  // namespace
}  // namespace zendrel::app
