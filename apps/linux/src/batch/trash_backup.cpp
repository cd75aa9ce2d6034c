#include "batch/trash_backup.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>

#include <thread>

#include "batch/output_prediction.h"
#include "batch/platform_route.h"
#include "batch/overwrite_guard.h"
#include "platform/logging/log.h"
#include "platform/preferences/preferences_store.h"
#include "platform/trash/trash_writer.h"
#include "seams/running_jobs.h"

namespace zendrel::app {

namespace {

bool exists(const QString& path) { return QFileInfo::exists(path); }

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

TrashBackupOutcome TrashBackup::backup(const TrashWriter& writer, const QStringList& paths) {
  TrashBackupOutcome outcome;
  for (const QString& path : paths) {
    if (!exists(path)) continue;
    const TrashWriter::Result result = writer.trashCopy(path);
    if (result.ok) {
      outcome.backedUp << path;
    } else {
      outcome.failed << path;
      outcome.lastError = result.error;
    }
  }
  return outcome;
}

QStringList TrashBackup::doomedFiles(const QList<FileItem>& rows, const zendrel::OutputMode& output,
                                     zendrel::CollisionPolicy collision, const QString& convertFolder) {
  QStringList doomed;
  auto add = [&doomed](const QString& path) {
    if (!doomed.contains(path)) doomed << path;
  };
  for (const FileItem& row : rows) {
    if (output.kind() == zendrel::OutputMode::Case::inPlace) add(row.path());
    if (collision != zendrel::CollisionPolicy::overwrite) continue;
    if (output.kind() == zendrel::OutputMode::Case::convertTo) {
      const QString candidate = conversionCandidate(row, output.target(), convertFolder);
      if (exists(candidate)) add(candidate);
    } else if (const auto replaced = platformReplacement(row, output); replaced && exists(*replaced)) {
      add(*replaced);
    }
  }
  return doomed;
}

Alert TrashBackup::proceedWithoutBackupAlert(int failed, int total) {
  Alert alert;
  alert.title = QCoreApplication::translate("Zendrel", "Some originals could not be backed up");
  alert.message = QCoreApplication::translate("Zendrel", "%1 of %2 files could not be copied to the Trash — the volume may not support it (network "
                     "share, USB drive…). If you continue, those files will be replaced with no way to restore "
                     "them.")
                      .arg(failed)
                      .arg(total);
  alert.buttons = {QCoreApplication::translate("Zendrel", "Cancel"), QCoreApplication::translate("Zendrel", "Continue Anyway")};
  alert.cancelButton = 0;
  alert.style = Alert::Style::Critical;
  return alert;
}

void TrashBackup::run(PreferencesStore& preferences, const TrashWriter& writer, Prompter& prompter,
                      RunningJobs* jobs, const QStringList& doomed, QObject* context,
                      std::function<void(bool)> done) {
  if (preferences.boolValue(kBackupOriginalsToTrashKey) == false || doomed.isEmpty()) {
    done(true);
    return;
  }
  QPointer<QObject> owner(context);
  auto finish = [owner, &prompter, total = static_cast<int>(doomed.size()),
                 done = std::move(done)](const TrashBackupOutcome& outcome) {
    if (!owner) return;
    if (outcome.failed.isEmpty()) {
      done(true);
      return;
    }
    const int failed = static_cast<int>(outcome.failed.size());
    qCCritical(zrIngest, "backup a Papelera incompleto: %lld de %lld", static_cast<long long>(failed),
               static_cast<long long>(total));
    prompter.ask(proceedWithoutBackupAlert(failed, total), owner.data(),
                 [done](AlertAnswer answer) { done(answer.button == 1); });
  };
  auto body = [writer, doomed, finish = std::move(finish)]() mutable {
    const TrashBackupOutcome outcome = backup(writer, doomed);
    if (QCoreApplication* app = QCoreApplication::instance())
      QMetaObject::invokeMethod(app, [finish = std::move(finish), outcome] { finish(outcome); }, Qt::QueuedConnection);
  };
  if (jobs)
    jobs->run(std::move(body));
  else
    std::thread(std::move(body)).detach();
}

}  // namespace zendrel::app
