/*
 * Brings a real main window model into the states its views show, by two routes: rows written
 * straight into the list the views read, or files made on disk and passed through the model's
 * intake to the fake engine. Moves whose effect comes later wait for it and return whether it
 * came, so a test goes on from a known state. The engine's profiles and jobs are touched under its
 * mutex.
 */
#include "fakes/main_window_models.h"

#include <QDir>
#include <QFile>
#include <QUuid>

#include <algorithm>

#include "batch/file_item.h"
#include "batch/service_provider.h"
#include "fakes/view_fixtures.h"
#include "platform/files/file_names.h"

namespace zendrel::app::testing {

namespace {

// `fields` written over `row`; a row of another name takes that name's format.
void apply(FileItem& row, const QVariantMap& fields, const QString& folder) {
  // Only the keys present are written, so a partial map leaves the row's other values as they
  // were.
  if (fields.contains(QStringLiteral("displayName"))) {
    row.displayName = fields.value(QStringLiteral("displayName")).toString();
    row.source = FilePath::fromText(folder + u'/' + row.displayName);
    row.uiFormat = uiFormatFromExtension(pathExtension(row.displayName));
  }
  if (fields.contains(QStringLiteral("status")))
    row.status = static_cast<FileStatus>(fields.value(QStringLiteral("status")).toInt());
  if (fields.contains(QStringLiteral("bytesBefore")))
    row.bytesBefore = fields.value(QStringLiteral("bytesBefore")).toULongLong();
  if (fields.contains(QStringLiteral("bytesAfter")))
    row.bytesAfter = fields.value(QStringLiteral("bytesAfter")).toULongLong();
  if (fields.contains(QStringLiteral("winner"))) row.winner = fields.value(QStringLiteral("winner")).toString();
  if (fields.contains(QStringLiteral("errorMessage")))
    row.errorMessage = fields.value(QStringLiteral("errorMessage")).toString();
  // Worked out anew on each call, because it depends on both status and source: a row moved from
  // Done to another status loses its output, and a renamed Done row points at its new name.
  row.output = row.status == FileStatus::Done ? std::optional(row.source) : std::nullopt;
}

}  // namespace

MainWindowModels::MainWindowModels(QQuickItem* parent)
    : QQuickItem(parent), m_kit(m_engine, BatchKitOptions{m_folder.path()}) {}

MainWindowModels::~MainWindowModels() {
  // The views first, as the program's window goes before its model; then the held batches, which the kit's going
  // waits for.
  const QList<QQuickItem*> views = childItems();
  // The loop runs over a copy of the child list, since deleting a view takes it out of its
  // parent's list.
  for (QQuickItem* view : views) delete view;
  m_engine.release();
}

void MainWindowModels::setHoldBatches(bool hold) {
  if (hold) {
    m_engine.holdAgain();
    return;
  }
  std::lock_guard lock(m_engine.mutex());
  // Clears the flag without calling release(), which is left to finishBatches().
  m_engine.holdBatches = false;
}

QString MainWindowModels::addRow(const QVariantMap& fields) {
  FileItem row;
  row.id = QUuid::createUuid();
  // The default name goes in first, so a row given only a status still has a source and a format;
  // a displayName in `fields` then replaces all three.
  apply(row, QVariantMap{{QStringLiteral("displayName"), QStringLiteral("file.png")}}, folder());
  apply(row, fields, folder());
  listedForViews(*model()).append(row);
  return row.id.toString(QUuid::WithoutBraces);
}

void MainWindowModels::updateRow(int index, const QVariantMap& fields) {
  FileItemListModel& rows = listedForViews(*model());
  // An index outside the list changes nothing.
  if (index < 0 || index >= rows.count()) return;
  FileItem row = rows.items().at(index);
  apply(row, fields, folder());
  rows.update(index, row);
}

QStringList MainWindowModels::rowIds() const {
  QStringList ids;
  for (const FileItem& row : model()->rows()) ids << row.id.toString(QUuid::WithoutBraces);
  return ids;
}

bool MainWindowModels::takeIn(const QStringList& names, int bytes) {
  QList<SizedFile> files;
  // A negative size becomes 0, so -5 gives an empty file.
  for (const QString& name : names) files << SizedFile{name, std::max(bytes, 0)};
  return takeIn(files);
}

bool MainWindowModels::takeIn(const QList<SizedFile>& files) {
  QList<FilePath> paths;
  for (const SizedFile& sized : files) {
    QFile file(QDir(folder()).filePath(sized.name));
    // A failure returns before the intake, so the model hears of none of the files, though those
    // made so far stay in the folder.
    if (!file.open(QIODevice::WriteOnly) || !file.resize(sized.bytes)) return false;
    paths << FilePath::fromText(file.fileName());
  }
  // Counted before the intake, which may already add rows: with 2 rows listed and 3 files given,
  // the wait is for exactly 5.
  const qsizetype listed = model()->rows().size() + files.size();
  model()->intake(ServiceProvider::expand(paths));
  return waitUntil([&] { return model()->rows().size() == listed; });
}

bool MainWindowModels::finishBatches() {
  m_engine.release();
  // Their tasks over too, and what they posted delivered: nothing of them reaches a view torn down after this.
  return waitForQuiet(m_kit.running, model());
}

bool MainWindowModels::chooseFolder(const QString& path) {
  // An absolute `path` is taken as it is; "out/../b" becomes "b" in the temporary folder.
  const FilePath chosen = FilePath::fromText(QDir::cleanPath(QDir(folder()).filePath(path)));
  if (!QDir().mkpath(chosen.text())) return false;
  // Queued before the settings ask, so that the picker has its answer ready.
  m_kit.pickers.folderAnswers.push_back(chosen);
  settings()->chooseFolder();
  return waitUntil([&] { return settings()->folderPath() == chosen; });
}

bool MainWindowModels::removeFolder(const QString& path) {
  return QDir(QDir(folder()).filePath(path)).removeRecursively();
}

void MainWindowModels::addProfile(const QString& name) {
  {
    // The block ends the lock before the reload, so the mutex is not held while the model reads
    // the profiles again.
    std::lock_guard lock(m_engine.mutex());
    m_engine.storedProfiles.push_back(m_engine.defaultProfile(name.toStdString()));
  }
  model()->reloadProfiles();
}

void MainWindowModels::removeProfile(const QString& name) {
  {
    std::lock_guard lock(m_engine.mutex());
    std::erase_if(m_engine.storedProfiles,
                  [&](const zendrel::Profile& profile) { return profile.name == name.toStdString(); });
  }
  model()->reloadProfiles();
}

QList<int> MainWindowModels::conversions() {
  QList<int> targets;
  std::lock_guard lock(m_engine.mutex());
  for (const zendrel::Job& job : m_engine.jobs) {
    // Jobs of other output modes are left out, so three jobs of which two convert give two
    // targets, and positions here need not match those in the job list.
    if (job.output.kind() == zendrel::OutputMode::Case::convertTo) targets << static_cast<int>(job.output.target());
  }
  return targets;
}

}  // namespace zendrel::app::testing
