#pragma once
// One row of the main window's list, its states, the application's own format tag, and the fingerprint by which
// the model recognises an output it wrote itself.
//
// The format tag goes by the file's extension only (never by content): a PNG named photo.jpg is tagged JPEG.
// Names and extensions keep their case as written; only comparisons lower-case them.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QUuid>

#include <optional>

#include "mirror_types.h"
#include "platform/files/file_names.h"
#include "platform/files/file_path.h"
#include "seams/engine_formats.h"

namespace zendrel::app {

// A row's state, the one enumeration the model, the texts and the views share; QML reads it as FileStatus.Done.
// Its own namespace because a namespace carries one meta-object, and zendrel::app holds far more than this.
namespace file_status {
Q_NAMESPACE
QML_NAMED_ELEMENT(FileStatus)

// In this order; the numbers are what QML sees.
enum class FileStatus { Queued, Compressing, Done, Skipped, Error, Cancelled };
Q_ENUM_NS(FileStatus)
}  // namespace file_status
using file_status::FileStatus;

// The application's format tag, in this order.
enum class UIFormat { Jpeg, Png, Gif, Webp, Avif, Heic, Jxl, Svg, Tiff, Bmp, Ico, Raw, Unknown };

// The tag of a file extension (without the dot), compared lower-cased; no match (or no extension) is Unknown.
[[nodiscard]] UIFormat uiFormatFromExtension(const QString& extension);
// The row label: "JPEG", "PNG", ..., "RAW", "IMG" for Unknown.
[[nodiscard]] QString uiFormatLabel(UIFormat format);
// Exactly the thirteen labels, case-sensitive.
[[nodiscard]] std::optional<UIFormat> uiFormatFromLabel(const QString& label);

struct FileItem {
  QUuid id;
  FilePath source;
  QString displayName;
  UIFormat uiFormat = UIFormat::Unknown;
  FileStatus status = FileStatus::Queued;
  quint64 bytesBefore = 0;
  quint64 bytesAfter = 0;
  QString winner;
  std::optional<QString> errorMessage;
  // The file its batch wrote.
  std::optional<FilePath> output;
  std::optional<QString> recompressProfileName;

  // A queued row for a file of `bytesBefore` bytes (as its intake read them): fresh id, its name and tag. Looks at
  // nothing on disk.
  [[nodiscard]] static FileItem make(const FilePath& source, quint64 bytesBefore);
  // The file's size in bytes; 0 when it cannot be read, or it is no regular file. Looks at the disk: never on the UI
  // thread.
  [[nodiscard]] static quint64 fileSize(const FilePath& path);

  // Back to a queued row of `bytesBefore` bytes (the file's size, read again); id, url, name, tag and the recompress
  // profile stay.
  void reset(quint64 bytesBefore);

  [[nodiscard]] bool isOpen() const { return status == FileStatus::Queued || status == FileStatus::Compressing; }
  [[nodiscard]] int percentSaved() const;
  [[nodiscard]] int percentGrown() const;

  bool operator==(const FileItem&) const = default;
};

// The fingerprint of a written output: file number, size and modification time, each as far as the file system
// gives it. Two stamps are equal when every field is (two absent fields are equal).
struct OutputStamp {
  std::optional<qint64> fileNumber;
  std::optional<qint64> size;
  std::optional<qint64> modifiedNanoseconds;

  // The stamp of the item at `path` (a symbolic link itself, not its target); nullopt when it cannot be read.
  [[nodiscard]] static std::optional<OutputStamp> of(const FilePath& path);

  bool operator==(const OutputStamp&) const = default;
};

}  // namespace zendrel::app
