#pragma once
// Before a batch replaces files, a copy of each goes to the Trash, so the user can restore the previous image
// after the batch has written over it. The files themselves are never moved or changed here.
//
// Which files: every source of an in-place batch; the existing files a conversion with "overwrite" replaces; and
// the existing files the platform codec route replaces with its HEIC outputs under "overwrite" (a camera RAW or
// HEIF file's <stem>.heic beside it or in the output folder). "-min" copies and output-folder files the engine
// writes are not backed up. Nothing is backed up when "zr.pref.general.backupOriginalsToTrash" is stored false.
//
// The copying runs on a thread of its own (large files must not freeze the window); the answer comes back on the
// UI thread. When some copies fail, one error line goes to the log and the user decides whether to go on.

#include <QCoreApplication>
#include <QObject>
#include <QStringList>

#include <functional>

#include "batch/file_item.h"
#include "mirror_types.h"
#include "seams/prompter.h"

namespace zendrel::app {

class PreferencesStore;
class RunningJobs;
class TrashWriter;

struct TrashBackupOutcome {
  QStringList backedUp;  // in the order given
  QStringList failed;    // in the order given
  QString lastError;     // of the last failure; empty when none failed
};

class TrashBackup {
  Q_DECLARE_TR_FUNCTIONS(TrashBackup)

 public:
  // Copies each existing file into its trash; files that do not exist are in neither list. Blocks; any thread.
  [[nodiscard]] static TrashBackupOutcome backup(const TrashWriter& writer, const QStringList& paths);

  // The files the batch is about to replace (see the banner), in row order, each once.
  [[nodiscard]] static QStringList doomedFiles(const QList<FileItem>& rows, const zendrel::OutputMode& output,
                                               zendrel::CollisionPolicy collision, const QString& convertFolder);

  [[nodiscard]] static Alert proceedWithoutBackupAlert(int failed, int total);

  // The launch chain's step: no backup when switched off or nothing is doomed (done(true) at once); otherwise the
  // copies, then done(true) when all were made, else the log line and the question (done(true) only for
  // "Continue Anyway"). `jobs`, when given, lets quitting wait for the copying.
  static void run(PreferencesStore& preferences, const TrashWriter& writer, Prompter& prompter, RunningJobs* jobs,
                  const QStringList& doomed, QObject* context, std::function<void(bool)> done);
};

}  // namespace zendrel::app
