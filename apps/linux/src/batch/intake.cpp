#include "batch/intake.h"

#include <QCoreApplication>

#include "platform/files/native_path.h"

namespace zendrel::app {

IntakeSort Intake::sort(const QList<ImageFile>& expanded, const QList<FileItem>& rows) {
  // The first listed row of each path decides, as a walk of the list would find it.
  // By the names' bytes: a name that is not valid UTF-8 and its twin spelt with U+FFFD read the same as text.
  QHash<QByteArray, FileStatus> firstStatus;
  firstStatus.reserve(rows.size());
  for (const FileItem& row : rows) {
    const QByteArray path = row.nativePath();
    if (!firstStatus.contains(path)) firstStatus.insert(path, row.status);
  }
  IntakeSort sorted;
  for (const ImageFile& file : expanded) {
    const auto listed = firstStatus.constFind(files::nativePath(file.url));
    if (listed == firstStatus.constEnd())
      sorted.fresh << file;
    else if (*listed != FileStatus::Compressing)
      sorted.reprocess << file.url;
  }
  return sorted;
}

QSet<QString> Intake::ownOutputs(const QList<FileItem>& rows, const QHash<QString, OutputStamp>& stamps) {
  QSet<QString> own;
  for (const FileItem& row : rows) {
    if (!row.outputPath) continue;
    const auto held = stamps.constFind(*row.outputPath);
    if (held == stamps.constEnd()) continue;
    if (const std::optional<OutputStamp> now = OutputStamp::of(*row.outputPath); now && *now == *held)
      own.insert(*row.outputPath);
  }
  return own;
}

Alert Intake::reprocessAlert(int count) {
  Alert alert;
  alert.title = QCoreApplication::translate("Zendrel", "Process these files again?");
  alert.message = QCoreApplication::translate(
      "Zendrel",
      "%n file(s) are already in the list. Compress them again? The result is saved using your "
      "current output setting.",
      nullptr, count);
  alert.buttons = {QCoreApplication::translate("Zendrel", "Process Again"),
                   QCoreApplication::translate("Zendrel", "Skip")};
  alert.cancelButton = 1;
  alert.style = Alert::Style::Informational;
  return alert;
}

}  // namespace zendrel::app
