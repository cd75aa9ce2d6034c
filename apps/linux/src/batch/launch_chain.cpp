/*
 * Takes files from a drop, the picker or a service call to a running batch. All three end in
 * append(), which either starts a fresh job on an empty list or adds the unlisted files and
 * launches just those. The state lives in the view model; this code holds none of its own and sets
 * the model's flags before handing the rows to launchCore().
 */
#include "batch/launch_chain.h"

#include <QFileInfo>
#include <QPointer>

#include "batch/main_view_model.h"
#include "batch/output_prediction.h"
#include "seams/pickers.h"

namespace zendrel::app {

// Folder without a folder leaves the switch as KeepCopy does, so both end in a copy with the
// "-min" suffix.
zendrel::OutputMode ResolvedOutput::outputMode() const {
  switch (choice) {
    case OutputChoice::Overwrite:
      return zendrel::OutputMode::inPlace();
    case OutputChoice::Folder:
      if (folder) return zendrel::OutputMode::intoFolder(folder->toStdString());
      break;
    case OutputChoice::KeepCopy:
      break;
  }
  return zendrel::OutputMode::copyWithSuffix("-min");
}

void DirectLaunch::append(const QList<QUrl>& urls) {
  QList<QUrl> files;
  // Folders, vanished files and URLs that are not local are dropped here; if nothing is left, the
  // model stays untouched.
  for (const QUrl& url : urls)
    if (QFileInfo(url.toLocalFile()).isFile()) files << url;
  if (files.isEmpty()) return;

  if (m_model.rows().isEmpty()) {
    // An empty list means a new batch: the generation advances before the new rows go in, and
    // startJob() comes last, once rows, view and progress are set.
    m_model.advanceBatchGeneration();
    m_model.setOutputNotice(QString());
    QList<FileItem> rows;
    for (const QUrl& url : files) rows << FileItem::make(url);
    m_model.replaceRows(rows);
    m_model.setSelection({});
    m_model.setView(MainViewModel::AppView::Results);
    m_model.setAllDone(false);
    m_model.resetDisplayedPercent();
    m_model.startJob();
    return;
  }

  QList<FileItem> added;
  for (const QUrl& url : files) {
    bool listed = false;
    // The rows are read again for each URL, after the previous one was appended, and paths are
    // compared as text.
    for (const FileItem& row : m_model.rows()) listed = listed || row.path() == url.toLocalFile();
    if (listed) continue;
    const FileItem row = FileItem::make(url);
    m_model.appendRow(row);
    added << row;
  }
  if (added.isEmpty()) return;
  m_model.setView(MainViewModel::AppView::Results);
  m_model.setAllDone(false);
  // Launches the added rows alone and keeps the platform state, so the records of outputs from
  // earlier rows are not cleared.
  launch(added, resolveBatchOutput().outputMode(), zendrel::CollisionPolicy::overwrite, false, std::nullopt, false);
}

void DirectLaunch::openPanel() {
  // The picker may answer after the model is gone; the guarded pointer is then null and the answer
  // is ignored, as an empty choice is.
  QPointer<MainViewModel> model(&m_model);
  m_model.pickers().openImages(&m_model, [model](const QList<QUrl>& urls) {
    if (model && !urls.isEmpty()) model->append(urls);
  });
}

void DirectLaunch::ingestFromService(const QList<QUrl>& urls, bool overwriteInPlace) {
  if (overwriteInPlace) {
    BatchRecords& records = m_model.records();
    // Remember the user's choice before overwriting it, and only if none is held: a second service
    // call would otherwise store Overwrite as the choice to restore.
    if (!records.outputToRestoreAfterBatch) records.outputToRestoreAfterBatch = m_model.outputChoice();
    m_model.setOutputChoice(OutputChoice::Overwrite);
  }
  append(urls);
}

ResolvedOutput DirectLaunch::resolveBatchOutput() {
  m_model.setOutputNotice(QString());
  const OutputChoice choice = m_model.outputChoice();
  // No folder is resolved here, so the Folder choice becomes KeepCopy.
  if (choice == OutputChoice::Folder) return {OutputChoice::KeepCopy, std::nullopt};
  return {choice, std::nullopt};
}

// Counts rows whose output is already taken, on disk or by an earlier row. Three rows sharing one
// candidate give 2 if that path is free and 3 if it exists. Overwriting without a conversion has
// no candidate and counts 0.
int DirectLaunch::existingOutputs(const QList<FileItem>& rows, const ResolvedOutput& resolved,
                                  std::optional<zendrel::Format> convertTarget, const QSet<QString>& ignoring) {
  QSet<QString> seen;
  int count = 0;
  for (const FileItem& row : rows) {
    std::optional<QString> candidate;
    if (convertTarget)
      candidate = conversionCandidate(row, *convertTarget, resolved.folder.value_or(QString()));
    else if (resolved.choice == OutputChoice::KeepCopy)
      candidate = suffixedCandidate(row);
    else if (resolved.choice == OutputChoice::Folder)
      candidate = resolved.folder ? folderCandidate(row, *resolved.folder) : suffixedCandidate(row);
    // Ignored paths are skipped before they are noted as seen, so even two rows sharing one add
    // nothing.
    if (!candidate || ignoring.contains(*candidate)) continue;
    if (seen.contains(*candidate)) {
      ++count;
      continue;
    }
    seen.insert(*candidate);
    if (QFileInfo::exists(*candidate)) ++count;
  }
  return count;
}

// Answers at once, inside the call, with overwrite, whatever the count or kind.
void DirectLaunch::settleCollisions(int, CollisionKind,
                                    std::function<void(std::optional<zendrel::CollisionPolicy>)> done) {
  done(zendrel::CollisionPolicy::overwrite);
}

void DirectLaunch::launch(const QList<FileItem>& rows, const zendrel::OutputMode& output,
                          zendrel::CollisionPolicy collision, bool resetPlatformState,
                          const std::optional<zendrel::Profile>& profile, bool) {
  if (rows.isEmpty()) return;
  // A copy taken now: changing the selected profile later doesn't alter the batch being launched.
  const zendrel::Profile fixed = profile.value_or(m_model.selectedProfile());
  m_model.setRunning(true);
  m_model.setAllDone(false);
  if (resetPlatformState) {
    m_model.records().outputPaths.clear();
    m_model.records().reservedOutputs.clear();
  }
  m_model.launchCore(rows, output, collision, fixed);
}

}  // namespace zendrel::app
