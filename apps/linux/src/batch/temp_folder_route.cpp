#include "batch/temp_folder_route.h"

#include <QCoreApplication>

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <mutex>

#include "batch/job_recipe.h"
#include "batch/output_prediction.h"
#include "output/output_choice.h"
#include "platform/files/file_ops.h"
#include "seams/engine_formats.h"

namespace zendrel::app {

namespace {

class ResultBox final : public zendrel::ProgressListener {
 public:
  void onFileStart(const std::string&) override {}
  void onFileDone(const zendrel::FileResult& result) override {
    std::lock_guard lock(m_lock);
    m_value = result;
  }
  void onAllDone(const zendrel::BatchSummary&) override {}
  std::optional<zendrel::FileResult> value() {
    std::lock_guard lock(m_lock);
    return m_value;
  }

 private:
  std::mutex m_lock;
  std::optional<zendrel::FileResult> m_value;
};

// The name a source is staged under. A conversion writes <stem>.<target's extension> beside its input: staged under
// this name with no extension, an input never names the file its conversion writes, whatever the target (the format
// the image already has included), and that file is always a new one.
constexpr char kStagedName[] = "source";

}  // namespace

std::optional<zendrel::FileResult> TempFolderRoute::coreRunOne(EngineApi& engine, const std::string& path,
                                                               const zendrel::OutputMode& output,
                                                               const zendrel::Profile& profile,
                                                               const JobHandleRef& handle) {
  auto box = std::make_shared<ResultBox>();
  const zendrel::Job job({path}, profile, output, 1u, zendrel::CollisionPolicy::overwrite);
  engine.runJob(job, box, handle ? handle : engine.makeJobHandle());
  return box->value();
}

QList<TempFolderRoute::Work> TempFolderRoute::nameOutputs(const QList<FileItem>& rows,
                                                          const zendrel::OutputMode& output,
                                                          const std::optional<FilePath>& convertFolder,
                                                          zendrel::CollisionPolicy collision,
                                                          QSet<FilePath>& reserved) {
  QList<Work> work;
  const bool inPlace = output.kind() == zendrel::OutputMode::Case::inPlace;
  const bool intoFolder = output.kind() == zendrel::OutputMode::Case::intoFolder;
  const bool keepBoth = collision == zendrel::CollisionPolicy::keepBoth;
  for (const FileItem& row : rows) {
    FilePath destination = plainOutput(row.source, output, convertFolder);
    // Into the source's own folder the output is the source itself, whatever the policy (as the engine names a
    // folder output): runOne() refuses it.
    const bool ownFolder = intoFolder && landsOnSource(row.source, destination);
    if (!inPlace && !ownFolder && keepBoth)
      destination = freeOutputPath(destination, reserved);
    else
      reserved.insert(destination);
    work.append({row.id, row.source, destination, inPlace || !keepBoth});
  }
  return work;
}

zendrel::FileResult TempFolderRoute::runOne(EngineApi& engine, const Work& work, const zendrel::OutputMode& output,
                                            const zendrel::Profile& profile, Staging staging,
                                            const JobHandleRef& handle) {
  const FilePath& source = work.source;
  const FilePath& destination = work.destination;
  const bool converting = output.kind() == zendrel::OutputMode::Case::convertTo;
  const std::string reportedPath = source.bytes().toStdString();
  const std::uint64_t before = files::regularFileSize(source);
  const auto failed = [&](const QString& text) {
    return zendrel::FileResult(reportedPath, before, 0, std::string(), text.toStdString());
  };
  const QString nothing = converting ? QCoreApplication::translate("Zendrel", "Conversion failed.")
                                     : QCoreApplication::translate("Zendrel", "Could not write the image.");
  // Only in-place output replaces its source; any other output that would be the source itself is refused with the
  // engine's own text for it, and nothing is written.
  if (output.kind() != zendrel::OutputMode::Case::inPlace && landsOnSource(source, destination)) {
    return failed(QString::fromLatin1(converting ? JobRecipe::kReplacesSourceError : JobRecipe::kOutputIsSourceError));
  }

  const bool staged = converting || !source.isText();
  QString error;
  const auto folder = files::TempFolder::make(&error);
  if (!folder) return failed(error);

  // An optimised file keeps its extension when that is text (its output is named after it); a converted one is
  // staged without one, so its output is always a new file.
  FilePath input = source;
  if (staged) {
    const QByteArray extension = source.extension();
    const bool keepsExtension = !converting && !extension.isEmpty() && FilePath(extension).isText();
    input = folder->child(kStagedName + (keepsExtension ? '.' + extension : QByteArray()));
    // A hard link where the temporary directory shares the source's file system, else a copy.
    const bool linked = staging == Staging::LinkOrCopy && ::link(source.data(), input.data()) == 0;
    if (!linked && !files::copyFile(source, input, &error)) return failed(error);
  }
  const FilePath written = folder->child("out");
  if (!converting && ::mkdir(written.data(), 0700) != 0) return failed(QString::fromLocal8Bit(std::strerror(errno)));

  const zendrel::OutputMode run = converting ? output : intoFolderMode(written);
  const auto answer = coreRunOne(engine, input.engineText(), run, profile, handle);
  if (!answer) return failed(nothing);
  zendrel::FileResult result = *answer;
  result.path = reportedPath;
  if (JobRecipe::outcome(result) == JobOutcome::failed) return failed(QString::fromStdString(*result.error));

  const FilePath produced = converting
                                ? input.sibling(input.name() + '.' + formatFileExtension(output.target()).toLatin1())
                                : written.child(input.name());
  if (!files::itemExists(produced)) {
    if (converting) return failed(nothing);
    return result;  // already optimal or ignored: nothing written
  }
  const bool placed =
      work.replaces ? files::placeFile(produced, destination, &error) : files::moveFile(produced, destination, &error);
  if (!placed)
    return failed(converting ? QCoreApplication::translate("Zendrel", "Could not write the converted image.")
                             : QCoreApplication::translate("Zendrel", "Could not write the image."));
  if (profile.global.preserveDates) files::copyDates(source, destination);
  if (converting) {
    result.bytesBefore = before;
    result.bytesAfter = files::regularFileSize(destination);
  }
  return result;
}

QList<RouteItem> TempFolderRoute::items(EngineApi& engine, const QList<Work>& work, const zendrel::OutputMode& output,
                                        const zendrel::Profile& profile) {
  QList<RouteItem> items;
  for (const Work& one : work) {
    items.append({one.source, [&engine, one, output, profile](const JobHandleRef& handle) {
                    return runOne(engine, one, output, profile, Staging::LinkOrCopy, handle);
                  }});
  }
  return items;
}

}  // namespace zendrel::app
