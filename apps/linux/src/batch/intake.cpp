#include "batch/intake.h"

namespace zendrel::app {

IntakeSort Intake::sort(const QList<QUrl>& expanded, const QList<FileItem>& rows) {
  IntakeSort sorted;
  for (const QUrl& url : expanded) {
    const QString path = url.toLocalFile();
    const FileItem* listed = nullptr;
    for (const FileItem& row : rows) {
      if (row.path() == path) {
        listed = &row;
        break;
      }
    }
    if (!listed)
      sorted.fresh << url;
    else if (listed->status != FileStatus::Compressing)
      sorted.reprocess << url;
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
  alert.title = tr("Process these files again?");
  alert.message = tr("%n file(s) are already in the list. Compress them again? The result is saved using your "
                     "current output setting.",
                     nullptr, count);
  alert.buttons = {tr("Process Again"), tr("Skip")};
  alert.cancelButton = 1;
  alert.style = Alert::Style::Informational;
  return alert;
}

}  // namespace zendrel::app
