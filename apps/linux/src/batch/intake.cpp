#include "batch/intake.h"

#include <QCoreApplication>

namespace zendrel::app {

IntakeSort Intake::sort(const QList<ImageFile>& expanded, const QList<FileItem>& rows,
                        const std::function<bool(const FileItem&)>& inWork) {
  // The first listed row of each path decides, as a walk of the list would find it.
  // By the names' bytes: a name that is not valid UTF-8 and its twin spelt with U+FFFD read the same as text.
  QHash<FilePath, qsizetype> firstRow;
  firstRow.reserve(rows.size());
  for (qsizetype at = 0; at < rows.size(); ++at) {
    const FilePath& path = rows.at(at).source;
    if (!firstRow.contains(path)) firstRow.insert(path, at);
  }
  IntakeSort sorted;
  for (const ImageFile& file : expanded) {
    const auto listed = firstRow.constFind(file.path);
    if (listed == firstRow.constEnd())
      sorted.fresh << file;
    else if (!inWork(rows.at(*listed)))
      sorted.reprocess << file.path;
  }
  return sorted;
}

QSet<FilePath> Intake::ownOutputs(const QList<FileItem>& rows, const QHash<FilePath, OutputStamp>& stamps) {
  QSet<FilePath> own;
  for (const FileItem& row : rows) {
    if (!row.output) continue;
    const auto held = stamps.constFind(*row.output);
    if (held == stamps.constEnd()) continue;
    if (const std::optional<OutputStamp> now = OutputStamp::of(*row.output); now && *now == *held)
      own.insert(*row.output);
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
