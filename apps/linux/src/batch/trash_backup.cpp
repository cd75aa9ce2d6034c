/*
 * Finds the existing files a batch is going to write over and copies them to the trash beforehand.
 * The list from doomedFiles pairs each path with a row; backup turns it into trash entries with
 * their rows, and withdraw takes back the entries it is given. No state is kept between these
 * calls, so the caller has to hold on to the outcome to know which entries belong to which row.
 */
#include "batch/trash_backup.h"

#include <QSet>

#include "batch/output_prediction.h"
#include "batch/platform_route.h"
#include "platform/files/file_ops.h"

namespace zendrel::app {

namespace {

// The file the platform codec route replaces for `row` under "overwrite", when it is not the source itself.
std::optional<FilePath> platformReplacement(const FileItem& row, const zendrel::OutputMode& output) {
  // Conversions are left out because doomedFiles works out their destination itself.
  if (platformInput(row.source) == PlatformInput::None || output.kind() == zendrel::OutputMode::Case::convertTo)
    return std::nullopt;
  const PlatformOutputCandidate candidate =
      PlatformCodecRoute::outputCandidate(row, zendrel::Format::heic, output, std::nullopt);
  // A source whose output has its own name is no second file; in place, doomedFiles has already
  // listed it.
  if (candidate.path == row.source.cleaned()) return std::nullopt;
  return candidate.path;
}

}  // namespace

TrashBackupOutcome TrashBackup::backup(const TrashWriter& writer, const QList<DoomedFile>& files,
                                       const std::atomic<bool>* stop) {
  TrashBackupOutcome outcome;
  for (const DoomedFile& file : files) {
    // Entries made before the stop are still returned, so the caller can withdraw them.
    if (stop && *stop) break;
    if (!files::itemExists(file.path)) continue;
    const TrashWriter::Result result = writer.trashCopy(file.path.bytes());
    if (result.ok) {
      // Both lists grow together, so the same index in each belongs to one copy.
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
                                           zendrel::CollisionPolicy collision,
                                           const std::optional<FilePath>& convertFolder) {
  QList<DoomedFile> doomed;
  // A file doomed by several rows is copied once, for the first of them.
  QSet<FilePath> listed;
  auto add = [&doomed, &listed](const FilePath& path, const QUuid& row) {
    if (listed.contains(path)) return;
    listed.insert(path);
    doomed << DoomedFile{path, row};
  };
  for (const FileItem& row : rows) {
    // Listed whatever the collision policy, since in-place work writes over the source itself.
    if (output.kind() == zendrel::OutputMode::Case::inPlace) add(row.source, row.id);
    // Under any other policy no existing output is listed. With overwrite, an in-place row can add
    // two files: its source and the platform route's existing output.
    if (collision != zendrel::CollisionPolicy::overwrite) continue;
    if (output.kind() == zendrel::OutputMode::Case::convertTo) {
      const FilePath candidate = conversionCandidate(row, output.target(), convertFolder);
      // The engine never replaces a source by its own conversion: nothing of it is doomed.
      if (files::itemExists(candidate) && !landsOnSource(row.source, candidate)) add(candidate, row.id);
    } else if (const auto replaced = platformReplacement(row, output); replaced && files::itemExists(*replaced)) {
      add(*replaced, row.id);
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
  // An index into the buttons above, so reordering them means changing this too.
  alert.cancelButton = 0;
  alert.style = Alert::Style::Critical;
  return alert;
}

void TrashBackup::withdraw(const QList<TrashWriter::Result>& entries) {
  for (const TrashWriter::Result& entry : entries) TrashWriter::withdraw(entry);
}

}  // namespace zendrel::app
