#include "batch/file_item.h"

#include <QFile>
#include <QFileInfo>

#include <array>
#include <sys/stat.h>

#include "platform/files/native_path.h"

#include "platform/format/text_format.h"

namespace zendrel::app {

namespace {

struct TagRow {
  UIFormat format;
  const char* label;
  std::initializer_list<const char*> extensions;
};

// Table order decides: the first row that lists the extension wins.
const std::array<TagRow, 12>& tagTable() {
  static const std::array<TagRow, 12> table = {{
      {UIFormat::Jpeg, "JPEG", {"jpg", "jpeg", "jpe"}},
      {UIFormat::Png, "PNG", {"png"}},
      {UIFormat::Gif, "GIF", {"gif"}},
      {UIFormat::Webp, "WebP", {"webp"}},
      {UIFormat::Avif, "AVIF", {"avif"}},
      {UIFormat::Heic, "HEIC", {"heic", "heif"}},
      {UIFormat::Jxl, "JXL", {"jxl"}},
      {UIFormat::Svg, "SVG", {"svg"}},
      {UIFormat::Tiff, "TIFF", {"tif", "tiff"}},
      {UIFormat::Bmp, "BMP", {"bmp"}},
      {UIFormat::Ico, "ICO", {"ico"}},
      {UIFormat::Raw,
       "RAW",
       {"cr2", "cr3", "crw", "nef", "nrw", "arw", "srf", "sr2", "dng", "raf", "orf", "rw2", "raw",
        "pef", "ptx", "x3f", "3fr", "fff", "iiq", "mef", "mos", "mrw", "erf", "kdc", "dcr"}},
  }};
  return table;
}

}  // namespace

UIFormat uiFormatFromExtension(const QString& extension) {
  const QString lower = extension.toLower();
  if (lower.isEmpty()) return UIFormat::Unknown;
  for (const TagRow& row : tagTable())
    for (const char* candidate : row.extensions)
      if (lower == QLatin1String(candidate)) return row.format;
  return UIFormat::Unknown;
}

QString uiFormatLabel(UIFormat format) {
  for (const TagRow& row : tagTable())
    if (row.format == format) return QString::fromLatin1(row.label);
  return QStringLiteral("IMG");
}

std::optional<UIFormat> uiFormatFromLabel(const QString& label) {
  if (label == QLatin1String("IMG")) return UIFormat::Unknown;
  for (const TagRow& row : tagTable())
    if (label == QLatin1String(row.label)) return row.format;
  return std::nullopt;
}

FileItem FileItem::make(const QUrl& url) {
  FileItem item;
  item.id = QUuid::createUuid();
  item.url = url;
  item.displayName = QFileInfo(url.toLocalFile()).fileName();
  item.uiFormat = uiFormatFromExtension(pathExtension(item.displayName));
  item.bytesBefore = fileSize(url);
  return item;
}

quint64 FileItem::fileSize(const QUrl& url) {
  struct stat info {};
  const QByteArray native = files::nativePath(url);
  if (native.isEmpty() || ::stat(native.constData(), &info) != 0 || !S_ISREG(info.st_mode)) return 0;
  return static_cast<quint64>(info.st_size);
}

QByteArray FileItem::nativePath() const { return files::nativePath(url); }

bool FileItem::nameIsText() const { return files::isTextPath(nativePath()); }

void FileItem::reset() {
  status = FileStatus::Queued;
  bytesBefore = fileSize(url);
  bytesAfter = 0;
  winner.clear();
  errorMessage.reset();
  outputPath.reset();
}

int FileItem::percentSaved() const { return savedPercent(bytesBefore, bytesAfter); }
int FileItem::percentGrown() const { return grownPercent(bytesBefore, bytesAfter); }

std::optional<OutputStamp> OutputStamp::of(const QString& path) {
  struct stat info {};
  const QByteArray native = QFile::encodeName(path);
  if (native.isEmpty() || ::lstat(native.constData(), &info) != 0) return std::nullopt;
  OutputStamp stamp;
  stamp.fileNumber = static_cast<qint64>(info.st_ino);
  stamp.size = static_cast<qint64>(info.st_size);
  stamp.modifiedNanoseconds =
      static_cast<qint64>(info.st_mtim.tv_sec) * 1'000'000'000LL + static_cast<qint64>(info.st_mtim.tv_nsec);
  return stamp;
}

}  // namespace zendrel::app
