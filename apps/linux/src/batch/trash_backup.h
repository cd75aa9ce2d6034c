#pragma once
// Before a batch replaces files, a copy of each goes to the Trash, so the user can restore the previous image
// after the batch has written over it. The files themselves are never moved or changed here.
//
// Which files: every source of an in-place batch; the existing files a conversion with "overwrite" replaces; and
// the existing files the platform codec route replaces with its HEIC outputs under "overwrite" (a camera RAW or
// HEIF file's <stem>.heic beside it or in the output folder). "-min" copies and output-folder files the engine
// writes are not backed up. Nothing is backed up when "zr.pref.general.backupOriginalsToTrash" is stored false.
//
// The batch run makes the copies off the UI thread (large files must not freeze the window) and stops before the
// next copy when it is cancelled. When some copies fail, one error line goes to the log and the user decides
// whether to go on.
//
// A copy is only worth keeping for a file that was then replaced: when the batch ends, the entries it made for
// files it did not replace (already optimal, failed, cancelled, or the user backed out) are withdrawn, the copy
// first and then its record, so that a trash never holds a file without its record.

#include <QCoreApplication>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QUuid>

#include <atomic>

#include "batch/file_item.h"
#include "mirror_types.h"
#include "platform/trash/trash_writer.h"
#include "seams/prompter.h"

namespace zendrel::app {

struct TrashBackupOutcome {
  QList<QUuid> madeFor;                // the row of each entry made, in the order given
  QList<TrashWriter::Result> entries;  // the entries made, in the order of madeFor
  int failed = 0;                      // files that exist and could not be copied
  QString lastError;                   // of the last failure; empty when none failed
};

// A file a batch is about to replace, and the row whose result replaces it. A name that is not valid UTF-8 goes to
// the Trash like any other.
struct DoomedFile {
  FilePath path;
  QUuid row;
  bool operator==(const DoomedFile&) const = default;
};

class TrashBackup {
  Q_DECLARE_TR_FUNCTIONS(TrashBackup)

 public:
  // Copies each existing file into its trash; files that do not exist are neither copied nor failed. Stops before
  // the next file once `stop` is set. Blocks; any thread.
  [[nodiscard]] static TrashBackupOutcome backup(const TrashWriter& writer, const QList<DoomedFile>& files,
                                                 const std::atomic<bool>* stop = nullptr);

  // The files the batch is about to replace (see the banner), in row order, each once (with its first row).
  [[nodiscard]] static QList<DoomedFile> doomedFiles(const QList<FileItem>& rows, const zendrel::OutputMode& output,
                                                     zendrel::CollisionPolicy collision,
                                                     const std::optional<FilePath>& convertFolder);

  [[nodiscard]] static Alert proceedWithoutBackupAlert(int failed, int total);

  // Takes entries back out of the trash: the copy, then its record. Blocks; any thread.
  static void withdraw(const QList<TrashWriter::Result>& entries);
};

}  // namespace zendrel::app
