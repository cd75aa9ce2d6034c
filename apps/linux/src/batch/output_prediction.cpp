#include "batch/output_prediction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "batch/platform_route.h"
#include "output/output_choice.h"
#include "platform/files/file_names.h"
#include "platform/files/file_ops.h"
#include "platform/files/native_path.h"
#include "platform/imagecodec/platform_image_codec.h"

namespace zendrel::app {

namespace {

QString sourceFolder(const FileItem& row) { return QFileInfo(row.path()).absolutePath(); }
QString fileName(const FileItem& row) { return QFileInfo(row.path()).fileName(); }

QString joined(const QString& folder, const QString& name) { return QDir::cleanPath(folder + QLatin1Char('/') + name); }

QString withSuffix(const FileItem& row, const QString& suffix) {
  return joined(sourceFolder(row), suffixedName(fileName(row), suffix));
}

}  // namespace

PlatformInput platformInput(const QUrl& url) {
  const QString path = url.toLocalFile();
  if (PlatformImageCodec::isRaw(path)) return PlatformInput::Raw;
  if (PlatformImageCodec::isHeic(path)) return PlatformInput::Heic;
  return PlatformInput::None;
}

std::optional<QString> suffixedCandidate(const FileItem& row) {
  if (platformInput(row.url) == PlatformInput::None) return withSuffix(row, kCopySuffix);
  return PlatformCodecRoute::outputCandidate(row, zendrel::Format::heic, keepCopyMode(), std::nullopt).path;
}

std::optional<QString> folderCandidate(const FileItem& row, const QString& folder) {
  // A platform input's HEIC as its route names it: into the source's own folder, a "-min" copy beside it, which
  // may be a file of the user's.
  if (platformInput(row.url) != PlatformInput::None)
    return PlatformCodecRoute::outputCandidate(row, zendrel::Format::heic,
                                               zendrel::OutputMode::intoFolder(folder.toStdString()), std::nullopt)
        .path;
  if (intoOwnFolder(row, folder)) return withSuffix(row, kCopySuffix);
  return joined(folder, fileName(row));
}

bool intoOwnFolder(const FileItem& row, const QString& folder) {
  const QByteArray source = row.nativePath();
  return landsOnSource(source, files::joined(QFile::encodeName(folder), files::nameOf(source)));
}

std::optional<QString> inPlaceCandidate(const FileItem& row) {
  if (platformInput(row.url) == PlatformInput::None) return std::nullopt;
  const PlatformOutputCandidate written =
      PlatformCodecRoute::outputCandidate(row, zendrel::Format::heic, zendrel::OutputMode::inPlace(), std::nullopt);
  if (written.path == QDir::cleanPath(QFileInfo(row.path()).absoluteFilePath())) return std::nullopt;
  return written.path;
}

QString conversionCandidate(const FileItem& row, zendrel::Format target, const QString& convertFolder) {
  const QString folder = convertFolder.isEmpty() ? sourceFolder(row) : convertFolder;
  return joined(folder, pathStem(fileName(row)) + QLatin1Char('.') + formatFileExtension(target));
}

std::optional<QByteArray> nativeCandidate(const FileItem& row, const zendrel::OutputMode& mode,
                                          const QString& convertFolder) {
  const QByteArray source = row.nativePath();
  const QByteArray name = files::nameOf(source);
  switch (mode.kind()) {
    case zendrel::OutputMode::Case::inPlace: return std::nullopt;
    case zendrel::OutputMode::Case::intoFolder:
      if (!intoOwnFolder(row, QString::fromStdString(mode.text())))
        return files::joined(QFile::encodeName(QString::fromStdString(mode.text())), name);
      return files::joined(files::folderOf(source), files::suffixedName(name, kCopySuffix.toUtf8()));
    case zendrel::OutputMode::Case::convertTo: {
      const QByteArray folder = convertFolder.isEmpty() ? files::folderOf(source) : QFile::encodeName(convertFolder);
      return files::joined(folder, files::stemOf(name) + '.' + QFile::encodeName(formatFileExtension(mode.target())));
    }
    case zendrel::OutputMode::Case::copyWithSuffix:
      return files::joined(files::folderOf(source), files::suffixedName(name, QByteArray::fromStdString(mode.text())));
  }
  return std::nullopt;
}

QString freeOutputPath(const QString& folder, const QString& fileName, QSet<QString>& reserved) {
  QString candidate = joined(folder, fileName);
  const auto taken = [&](const QString& path) {
    return files::itemExists(path) || QFileInfo(path).isSymLink() || reserved.contains(path);
  };
  for (int n = 1; taken(candidate); ++n) candidate = joined(folder, suffixedName(fileName, QString::number(n)));
  reserved.insert(candidate);
  return candidate;
}

QString expectedEngineOutput(const FileItem& row, const zendrel::OutputMode& mode, zendrel::CollisionPolicy collision,
                             QSet<QString>& taken) {
  QString path;
  switch (mode.kind()) {
    case zendrel::OutputMode::Case::inPlace: path = QDir::cleanPath(row.path()); break;
    case zendrel::OutputMode::Case::intoFolder:
      path = joined(QString::fromStdString(mode.text()), fileName(row));
      break;
    case zendrel::OutputMode::Case::convertTo: path = conversionCandidate(row, mode.target(), QString()); break;
    case zendrel::OutputMode::Case::copyWithSuffix: {
      const QString suffix = QString::fromStdString(mode.text());
      path = withSuffix(row, suffix);
      // As the engine tests a name: through a symbolic link, so a dangling link counts as free.
      if (collision == zendrel::CollisionPolicy::keepBoth && (files::itemExists(path) || taken.contains(path))) {
        for (quint64 n = 1;; ++n) {
          path = withSuffix(row, suffix + QString::number(n));
          if (!files::itemExists(path) && !taken.contains(path)) break;
        }
      }
      break;
    }
  }
  taken.insert(path);
  return path;
}

bool landsOnSource(const QByteArray& source, const QByteArray& output) {
  if (files::cleanPath(output) == files::cleanPath(source)) return true;
  // As the engine tells its own source: through links, by where each path leads.
  const auto resolved = [](const QByteArray& path) {
    return std::unique_ptr<char, decltype(&std::free)>(::realpath(path.constData(), nullptr), &std::free);
  };
  const auto a = resolved(output);
  const auto b = a ? resolved(source) : std::unique_ptr<char, decltype(&std::free)>(nullptr, &std::free);
  return a && b && std::strcmp(a.get(), b.get()) == 0;
}

}  // namespace zendrel::app
