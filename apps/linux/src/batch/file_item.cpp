/*
 * Builds and resets the rows of the list, and translates between file extensions, format tags and
 * row labels. A new row takes its tag from the extension alone; its label then comes from the
 * engine format that one table pairs with the tag, and the same table read backwards turns a label
 * into a tag. Unknown is not in that table, so both directions treat it separately. Output stamps
 * are read from the disk on their own and touch no row.
 */
#include "batch/file_item.h"

#include <QFile>

#include <sys/stat.h>
#include <array>

#include "platform/files/file_ops.h"

#include "platform/format/text_format.h"

namespace zendrel::app {

namespace {

struct TagRow {
  UIFormat tag;
  zendrel::Format format;
};

// The engine format each tag stands for: its label is that format's (engine_formats' table). Which extensions name
// which type is file_names' table.
const std::array<TagRow, 12>& tagTable() {
  // Built once, at the first call. A new tag needs a row here and a larger array size; without a
  // row it gets the label of the unknown format.
  static const std::array<TagRow, 12> table = {{
      {UIFormat::Jpeg, zendrel::Format::jpeg},
      {UIFormat::Png, zendrel::Format::png},
      {UIFormat::Gif, zendrel::Format::gif},
      {UIFormat::Webp, zendrel::Format::webP},
      {UIFormat::Avif, zendrel::Format::avif},
      {UIFormat::Heic, zendrel::Format::heic},
      {UIFormat::Jxl, zendrel::Format::jxl},
      {UIFormat::Svg, zendrel::Format::svg},
      {UIFormat::Tiff, zendrel::Format::tiff},
      {UIFormat::Bmp, zendrel::Format::bmp},
      {UIFormat::Ico, zendrel::Format::ico},
      {UIFormat::Raw, zendrel::Format::raw},
  }};
  return table;
}

}  // namespace

UIFormat uiFormatFromExtension(const QString& extension) {
  const std::optional<ImageType> type = imageTypeOfExtension(extension);
  if (!type) return UIFormat::Unknown;
  switch (*type) {
    case ImageType::jpeg: return UIFormat::Jpeg;
    case ImageType::png: return UIFormat::Png;
    case ImageType::gif: return UIFormat::Gif;
    case ImageType::webP: return UIFormat::Webp;
    case ImageType::svg: return UIFormat::Svg;
    case ImageType::avif: return UIFormat::Avif;
    case ImageType::heic: return UIFormat::Heic;
    case ImageType::jxl: return UIFormat::Jxl;
    case ImageType::tiff: return UIFormat::Tiff;
    case ImageType::bmp: return UIFormat::Bmp;
    case ImageType::ico: return UIFormat::Ico;
    case ImageType::raw: return UIFormat::Raw;
  }
  // Reached only by a value outside the cases above, since each of them returns.
  return UIFormat::Unknown;
}

QString uiFormatLabel(UIFormat format) {
  for (const TagRow& row : tagTable())
    if (row.tag == format) return formatLabel(row.format);
  return formatLabel(zendrel::Format::unknown);
}

std::optional<UIFormat> uiFormatFromLabel(const QString& label) {
  // Has to be asked first: the table has no row for Unknown, so its label would otherwise end as
  // nullopt, which means "no such label".
  if (label == formatLabel(zendrel::Format::unknown)) return UIFormat::Unknown;
  const std::optional<zendrel::Format> format = formatOfLabel(label);
  // An empty `format` equals no row, so a label that names no format falls through to nullopt.
  for (const TagRow& row : tagTable())
    if (format == row.format) return row.tag;
  return std::nullopt;
}

FileItem FileItem::make(const FilePath& source, quint64 bytesBefore) {
  FileItem item;
  // The id is new at each call, so the same file listed twice gives two rows that can be told
  // apart.
  item.id = QUuid::createUuid();
  item.source = source;
  item.displayName = QFile::decodeName(source.name());
  item.uiFormat = uiFormatFromExtension(QFile::decodeName(source.extension()));
  item.bytesBefore = bytesBefore;
  return item;
}

quint64 FileItem::fileSize(const FilePath& path) { return files::regularFileSize(path); }

void FileItem::reset(quint64 bytesBefore) {
  status = FileStatus::Queued;
  // The parameter hides the member of the same name, hence `this->`.
  this->bytesBefore = bytesBefore;
  bytesAfter = 0;
  winner.clear();
  errorMessage.reset();
  output.reset();
}

int FileItem::percentSaved() const { return savedPercent(bytesBefore, bytesAfter); }
int FileItem::percentGrown() const { return grownPercent(bytesBefore, bytesAfter); }

std::optional<OutputStamp> OutputStamp::of(const FilePath& path) {
  struct stat info {};
  // lstat fails for a missing item too, so nullopt also covers an output that is gone.
  if (path.isEmpty() || ::lstat(path.data(), &info) != 0) return std::nullopt;
  OutputStamp stamp;
  stamp.fileNumber = static_cast<qint64>(info.st_ino);
  stamp.size = static_cast<qint64>(info.st_size);
  // Seconds are widened before the multiplication, so the product is formed in 64 bits: 2 s and 5
  // ns give 2000000005.
  stamp.modifiedNanoseconds =
      static_cast<qint64>(info.st_mtim.tv_sec) * 1'000'000'000LL + static_cast<qint64>(info.st_mtim.tv_nsec);
  return stamp;
}

}  // namespace zendrel::app
