#include "batch/trash_backup.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include "batch/output_prediction.h"
#include "batch/platform_route.h"
#include "platform/files/file_ops.h"
#include "platform/files/native_path.h"

namespace zendrel::app {

namespace {

// The file the platform codec route replaces for `row` under "overwrite", when it is not the source itself.
std::optional<QString> platformReplacement(const FileItem& row, const zendrel::OutputMode& output) {
  if (platformInput(row.url) == PlatformInput::None || output.kind() == zendrel::OutputMode::Case::convertTo)
    return std::nullopt;
  const PlatformOutputCandidate candidate =
      PlatformCodecRoute::outputCandidate(row, zendrel::Format::heic, output, std::nullopt);
  if (QDir::cleanPath(candidate.path) == QDir::cleanPath(row.path())) return std::nullopt;
  return candidate.path;
}

}  // namespace

TrashBackupOutcome TrashBackup::backup(const TrashWriter& writer, const QList<DoomedFile>& files,
                                       const std::atomic<bool>* stop) {
  TrashBackupOutcome outcome;
  for (const DoomedFile& file : files) {
    if (stop && *stop) break;
    if (!files::itemExists(file.native)) continue;
    const TrashWriter::Result result = writer.trashCopy(file.native);
    if (result.ok) {
      outcome.madeFor << file.row;
      outcome.entries << result;
    } else {
      ++outcome.failed;
      outcome.lastError = result.error;
    }
  }
  return outcome;
}

QList<DoomedFile> TrashBackup::doomedFiles(const QList<FileItem>& rows, const zendrel::OutputMode& output,
                                           zendrel::CollisionPolicy collision, const QString& convertFolder) {
  QList<DoomedFile> doomed;
  // A file doomed by several rows is copied once, for the first of them.
  QSet<QByteArray> listed;
  auto add = [&doomed, &listed](const QByteArray& native, const QUuid& row) {
    if (listed.contains(native)) return;
    listed.insert(native);
    doomed << DoomedFile{QFile::decodeName(native), row, native};
  };
  for (const FileItem& row : rows) {
    if (output.kind() == zendrel::OutputMode::Case::inPlace) add(row.nativePath(), row.id);
    if (collision != zendrel::CollisionPolicy::overwrite) continue;
    if (!row.nameIsText()) {
      // Only a conversion writes such a row anywhere but beside itself as a new copy.
      if (output.kind() == zendrel::OutputMode::Case::convertTo) {
        const auto candidate = nativeCandidate(row, output, convertFolder);
        if (candidate && files::itemExists(*candidate) && !landsOnSource(row.nativePath(), *candidate))
          add(*candidate, row.id);
      }
      continue;
    }
    if (output.kind() == zendrel::OutputMode::Case::convertTo) {
      const QByteArray candidate = QFile::encodeName(conversionCandidate(row, output.target(), convertFolder));
      // The engine never replaces a source by its own conversion: nothing of it is doomed.
      if (files::itemExists(candidate) && !landsOnSource(row.nativePath(), candidate)) add(candidate, row.id);
    } else if (const auto replaced = platformReplacement(row, output); replaced && files::itemExists(*replaced)) {
      add(QFile::encodeName(*replaced), row.id);
    }
  }
  return doomed;
}

Alert TrashBackup::proceedWithoutBackupAlert(int failed, int total) {
  Alert alert;
  alert.title = QCoreApplication::translate("Zendrel", "Some originals could not be backed up");
  alert.message = QCoreApplication::translate(
                      "Zendrel",
                      "%1 of %2 files could not be copied to the Trash — the volume may not support it (network "
                      "share, USB drive…). If you continue, those files will be replaced with no way to restore "
                      "them.")
                      .arg(failed)
                      .arg(total);
  alert.buttons = {QCoreApplication::translate("Zendrel", "Cancel"),
                   QCoreApplication::translate("Zendrel", "Continue Anyway")};
  alert.cancelButton = 0;
  alert.style = Alert::Style::Critical;
  return alert;
}

void TrashBackup::withdraw(const QList<TrashWriter::Result>& entries) {
  for (const TrashWriter::Result& entry : entries) TrashWriter::withdraw(entry);
}

}  // namespace zendrel::app
