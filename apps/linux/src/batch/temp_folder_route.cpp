#include "batch/temp_folder_route.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>

#include "batch/file_item.h"
#include "batch/job_recipe.h"
#include "batch/output_prediction.h"
#include "output/output_choice.h"
#include "platform/files/file_names.h"
#include "platform/files/file_ops.h"
#include "platform/files/native_path.h"

namespace zendrel::app {

// ---- The route's file work -----------------------------------------------------------------------------------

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

std::string native(const QString& path) { return QFile::encodeName(path).toStdString(); }

bool sameFile(const QString& a, const QString& b) {
  struct stat sa {};
  struct stat sb {};
  return ::stat(QFile::encodeName(a).constData(), &sa) == 0 && ::stat(QFile::encodeName(b).constData(), &sb) == 0 &&
         sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

zendrel::FileResult failure(const QString& source, std::uint64_t before, const QString& error) {
  return zendrel::FileResult(native(source), before, 0, std::string(), error.toStdString());
}

// Removes a temporary folder when its row's work ends, on every way out.
class FolderGuard {
 public:
  explicit FolderGuard(QString path) : m_path(std::move(path)) {}
  FolderGuard(const FolderGuard&) = delete;
  FolderGuard& operator=(const FolderGuard&) = delete;
  ~FolderGuard() { files::removeTree(m_path); }

 private:
  QString m_path;
};

// The name a source is staged under. A conversion writes <stem>.<target's extension> beside its input: staged under
// this name with no extension, an input never names the file its conversion writes, whatever the target (the format
// the image already has included), and that file is always a new one.
constexpr char kStagedName[] = "source";

QString joined(const QString& folder, const QString& name) { return QDir(folder).filePath(name); }
QString stemOf(const QString& path) { return pathStem(QFileInfo(path).fileName()); }
QString folderOf(const QString& path) { return QFileInfo(path).path(); }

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

zendrel::FileResult TempFolderRoute::convertItem(EngineApi& engine, const QString& source, const QString& destination,
                                                 zendrel::Format target, const zendrel::Profile& profile,
                                                 bool tempNextToSource, const JobHandleRef& handle) {
  const std::uint64_t before = files::regularFileSize(source);
  if (landsOnSource(QFile::encodeName(source), QFile::encodeName(destination)))
    return failure(source, before, QString::fromLatin1(JobRecipe::kReplacesSourceError));
  QString error;
  const auto folder = tempNextToSource ? files::makeTempFolderNextTo(source, &error) : files::makeTempFolder(&error);
  if (!folder) return failure(source, before, error);
  const FolderGuard cleanup(*folder);

  const QString staged = joined(*folder, QLatin1String(kStagedName));
  if (::link(QFile::encodeName(source).constData(), QFile::encodeName(staged).constData()) != 0 &&
      !files::copyFile(source, staged, &error))
    return failure(source, before, error);

  const auto answer = coreRunOne(engine, native(staged), zendrel::OutputMode::convertTo(target), profile, handle);
  if (!answer) return failure(source, before, QCoreApplication::translate("Zendrel", "Conversion failed."));
  if (JobRecipe::outcome(*answer) == JobOutcome::failed)
    return failure(source, before, QString::fromStdString(*answer->error));

  const QString produced = joined(*folder, staged.section(u'/', -1) + QLatin1Char('.') + formatFileExtension(target));
  if (!files::itemExists(produced) || sameFile(produced, source))
    return failure(source, before, QCoreApplication::translate("Zendrel", "Conversion failed."));
  if (!files::placeFile(produced, destination, &error))
    return failure(source, before, QCoreApplication::translate("Zendrel", "Could not write the converted image."));
  if (profile.global.preserveDates) files::copyDates(source, destination);
  return zendrel::FileResult(native(source), before, files::regularFileSize(destination), answer->winner, std::nullopt);
}

zendrel::FileResult TempFolderRoute::compressItemIntoFreeName(EngineApi& engine, const QString& source,
                                                              const QString& destination,
                                                              const zendrel::Profile& profile, bool replaces,
                                                              const JobHandleRef& handle) {
  const std::uint64_t before = files::regularFileSize(source);
  QString error;
  const auto folder = files::makeTempFolder(&error);
  if (!folder) return failure(source, before, error);
  const FolderGuard cleanup(*folder);

  const auto answer =
      coreRunOne(engine, native(source), zendrel::OutputMode::intoFolder(native(*folder)), profile, handle);
  if (!answer) return failure(source, before, QCoreApplication::translate("Zendrel", "Could not write the image."));
  if (JobRecipe::outcome(*answer) == JobOutcome::failed) return *answer;

  const QString written = joined(*folder, QFileInfo(source).fileName());
  if (files::itemExists(written)) {
    if (!(replaces ? files::placeFile(written, destination, &error) : files::moveFile(written, destination, &error)))
      return failure(source, before, QCoreApplication::translate("Zendrel", "Could not write the image."));
    if (profile.global.preserveDates) files::copyDates(source, destination);
  }
  return *answer;
}

QList<TempFolderRoute::Work> TempFolderRoute::nameOutputs(const QList<Row>& rows, std::optional<zendrel::Format> target,
                                                          const QString& convertFolder, const QString& intoFolder,
                                                          zendrel::CollisionPolicy collision, QSet<QString>& reserved,
                                                          QHash<QString, QString>& outputPaths) {
  const bool keepBoth = collision == zendrel::CollisionPolicy::keepBoth;
  QList<Work> work;
  for (const Row& row : rows) {
    QString destination;
    bool replaces = false;
    if (!target) {
      if (intoFolder.isEmpty()) continue;
      const QString name = QFileInfo(row.path).fileName();
      if (landsOnSource(QFile::encodeName(row.path), QFile::encodeName(joined(intoFolder, name)))) {
        // The folder is the source's own: its "-min" copy beside it, never the source itself.
        const QString copy = suffixedName(name, kCopySuffix);
        replaces = !keepBoth;
        destination = keepBoth ? freeOutputPath(folderOf(row.path), copy, reserved) : joined(folderOf(row.path), copy);
        reserved.insert(destination);
      } else {
        destination = freeOutputPath(intoFolder, name, reserved);
      }
    } else {
      const QString folder = convertFolder.isEmpty() ? folderOf(row.path) : convertFolder;
      const QString name = stemOf(row.path) + QLatin1Char('.') + formatFileExtension(*target);
      const QString candidate = joined(folder, name);
      if (keepBoth && (files::itemExists(candidate) || reserved.contains(candidate))) {
        destination = freeOutputPath(folder, name, reserved);
      } else {
        destination = candidate;
        reserved.insert(candidate);
      }
    }
    outputPaths.insert(row.id, destination);
    work.append({row.id, row.path, destination, replaces});
  }
  return work;
}

QByteArray TempFolderRoute::nativeDestination(const FileItem& row, const zendrel::OutputMode& output,
                                              const QString& convertFolder, zendrel::CollisionPolicy collision,
                                              QSet<QByteArray>& reserved) {
  const std::optional<QByteArray> candidate = nativeCandidate(row, output, convertFolder);
  if (!candidate) return row.nativePath();  // in place
  QByteArray destination = *candidate;
  if (collision == zendrel::CollisionPolicy::keepBoth) {
    const QByteArray folder = files::folderOf(*candidate);
    const QByteArray name = files::nameOf(*candidate);
    for (int n = 1; files::itemExists(destination) || reserved.contains(destination); ++n)
      destination = files::joined(folder, files::suffixedName(name, QByteArray::number(n)));
  }
  reserved.insert(destination);
  return destination;
}

zendrel::FileResult TempFolderRoute::runUnderTextName(EngineApi& engine, const QByteArray& source,
                                                      const QByteArray& destination, const zendrel::OutputMode& output,
                                                      const zendrel::Profile& profile, const std::string& reportedPath,
                                                      Staging staging, const JobHandleRef& handle) {
  const bool converting = output.kind() == zendrel::OutputMode::Case::convertTo;
  const auto failed = [&reportedPath](std::uint64_t before, const QString& text) {
    return zendrel::FileResult(reportedPath, before, 0, std::string(), text.toStdString());
  };
  const std::uint64_t before = files::regularFileSize(source);
  if (converting && landsOnSource(source, destination))
    return failed(before, QString::fromLatin1(JobRecipe::kReplacesSourceError));
  QString error;
  const auto folder = files::makeTempFolderNextTo(source, &error);
  if (!folder) return failed(before, error);
  const struct Cleanup {
    QByteArray path;
    ~Cleanup() { files::removeTree(path); }
  } cleanup{*folder};

  // An optimised file keeps its extension when that is text (its output is named after it); a converted one is
  // staged without one, so its output is always a new file.
  const QByteArray extension = files::extensionOf(files::nameOf(source));
  const bool keepsExtension = !converting && !extension.isEmpty() && files::isTextPath(extension);
  const QByteArray staged = *folder + '/' + kStagedName + (keepsExtension ? '.' + extension : QByteArray());
  const bool linked = staging == Staging::LinkOrCopy && ::link(source.constData(), staged.constData()) == 0;
  if (!linked && !files::copyFile(source, staged, &error)) return failed(before, error);

  const QByteArray written = *folder + "/out";
  if (!converting && ::mkdir(written.constData(), 0700) != 0)
    return failed(before, QString::fromLocal8Bit(std::strerror(errno)));
  const zendrel::OutputMode run =
      converting ? output : zendrel::OutputMode::intoFolder(QFile::decodeName(written).toStdString());
  const auto answer = coreRunOne(engine, QFile::decodeName(staged).toStdString(), run, profile, handle);
  const QString nothing = converting ? QCoreApplication::translate("Zendrel", "Conversion failed.")
                                     : QCoreApplication::translate("Zendrel", "Could not write the image.");
  if (!answer) return failed(before, nothing);
  zendrel::FileResult result = *answer;
  result.path = reportedPath;
  if (JobRecipe::outcome(result) == JobOutcome::failed) return result;

  const QByteArray produced = converting ? staged + '.' + QFile::encodeName(formatFileExtension(output.target()))
                                         : written + "/" + files::nameOf(staged);
  if (!files::itemExists(produced)) {
    if (converting) return failed(before, nothing);
    return result;  // already optimal or ignored: nothing written
  }
  if (!files::placeFile(produced, destination, &error))
    return failed(before, converting ? QCoreApplication::translate("Zendrel", "Could not write the converted image.")
                                     : QCoreApplication::translate("Zendrel", "Could not write the image."));
  if (profile.global.preserveDates) files::copyDates(source, destination);
  struct stat info {};
  if (converting && ::stat(destination.constData(), &info) == 0)
    result.bytesAfter = static_cast<std::uint64_t>(info.st_size);
  return result;
}

QList<RouteItem> TempFolderRoute::items(EngineApi& engine, const QList<Work>& work,
                                        std::optional<zendrel::Format> target, const zendrel::Profile& profile,
                                        bool tempNextToSource) {
  QList<RouteItem> items;
  for (const Work& one : work) {
    if (target) {
      items.append({QFile::encodeName(one.source),
                    [&engine, one, target = *target, profile, tempNextToSource](const JobHandleRef& handle) {
                      return convertItem(engine, one.source, one.destination, target, profile, tempNextToSource,
                                         handle);
                    }});
    } else {
      items.append({QFile::encodeName(one.source), [&engine, one, profile](const JobHandleRef& handle) {
                      return compressItemIntoFreeName(engine, one.source, one.destination, profile, one.replaces,
                                                      handle);
                    }});
    }
  }
  return items;
}

}  // namespace zendrel::app
