/*
 * Works out output paths from plainOutput(), which turns a mode into a path by name alone, with
 * the exceptions layered on top. suffixedCandidate(), folderCandidate() and inPlaceCandidate()
 * first ask platformInput(): a platform input gets its name from PlatformCodecRoute with HEIC as
 * target, since its extension may change. freeOutputPath() and expectedEngineOutput() share the
 * loop in firstFreeName() but differ in what counts as taken. Both add the returned path to the
 * caller's set, so one set must be carried through the rows of a batch.
 */
#include "batch/output_prediction.h"

#include <cstdlib>
#include <cstring>
#include <memory>

#include "batch/platform_route.h"
#include "output/output_choice.h"
#include "platform/files/file_names.h"
#include "platform/files/file_ops.h"
#include "platform/imagecodec/platform_image_codec.h"
#include "seams/engine_formats.h"

namespace zendrel::app {

namespace {

QByteArray targetExtension(zendrel::Format target) { return formatFileExtension(target).toLatin1(); }

}  // namespace

PlatformInput platformInput(const FilePath& path) {
  if (PlatformImageCodec::isRaw(path)) return PlatformInput::Raw;
  if (PlatformImageCodec::isHeic(path)) return PlatformInput::Heic;
  return PlatformInput::None;
}

FilePath folderOfMode(const zendrel::OutputMode& mode) { return FilePath(QByteArray::fromStdString(mode.text())); }

zendrel::OutputMode intoFolderMode(const FilePath& folder) {
  return zendrel::OutputMode::intoFolder(folder.bytes().toStdString());
}

FilePath plainOutput(const FilePath& source, const zendrel::OutputMode& mode,
                     const std::optional<FilePath>& convertFolder) {
  switch (mode.kind()) {
    case zendrel::OutputMode::Case::inPlace: return source.cleaned();
    case zendrel::OutputMode::Case::intoFolder: return folderOfMode(mode).child(source.name()).cleaned();
    case zendrel::OutputMode::Case::convertTo: {
      // An empty folder path counts as no folder, so the output then goes beside the source.
      const FilePath folder = convertFolder && !convertFolder->isEmpty() ? *convertFolder : source.folder();
      // The extension comes from the target even when the format stays the same: photo.jpeg
      // converted to jpeg becomes photo.jpg, a different file from its source.
      return folder.child(source.stem() + '.' + targetExtension(mode.target())).cleaned();
    }
    case zendrel::OutputMode::Case::copyWithSuffix:
      return source.sibling(files::suffixedName(source.name(), QByteArray::fromStdString(mode.text()))).cleaned();
  }
  return source;
}

std::optional<FilePath> suffixedCandidate(const FileItem& row) {
  if (platformInput(row.source) == PlatformInput::None) return plainOutput(row.source, keepCopyMode());
  return PlatformCodecRoute::outputCandidate(row, zendrel::Format::heic, keepCopyMode(), std::nullopt).path;
}

std::optional<FilePath> folderCandidate(const FileItem& row, const FilePath& folder) {
  // A platform input's HEIC as its route names it: into the source's own folder, a "-min" copy beside it, which
  // may be a file of the user's.
  if (platformInput(row.source) != PlatformInput::None)
    return PlatformCodecRoute::outputCandidate(row, zendrel::Format::heic, intoFolderMode(folder), std::nullopt).path;
  const FilePath candidate = folder.child(row.source.name()).cleaned();
  // Compares where the paths lead and not just their text, so a folder that is a symbolic link to
  // the source's own is caught too.
  if (landsOnSource(row.source, candidate)) return std::nullopt;
  return candidate;
}

std::optional<FilePath> inPlaceCandidate(const FileItem& row) {
  if (platformInput(row.source) == PlatformInput::None) return std::nullopt;
  const PlatformOutputCandidate written =
      PlatformCodecRoute::outputCandidate(row, zendrel::Format::heic, zendrel::OutputMode::inPlace(), std::nullopt);
  // A name equal to the source's means a true replacement in place, with no second file to report.
  if (written.path == row.source.cleaned()) return std::nullopt;
  return written.path;
}

FilePath conversionCandidate(const FileItem& row, zendrel::Format target,
                             const std::optional<FilePath>& convertFolder) {
  return plainOutput(row.source, zendrel::OutputMode::convertTo(target), convertFolder);
}

FilePath firstFreeName(const FilePath& wanted, const std::function<bool(const FilePath&)>& taken) {
  FilePath candidate = wanted;
  // The number is added to `wanted` each time, not to the last candidate: photo1.png is followed
  // by photo2.png, not photo12.png.
  for (quint64 n = 1; taken(candidate); ++n)
    candidate = wanted.sibling(files::suffixedName(wanted.name(), QByteArray::number(n)));
  return candidate;
}

FilePath freeOutputPath(const FilePath& wanted, QSet<FilePath>& reserved) {
  const FilePath chosen = firstFreeName(wanted, [&reserved](const FilePath& path) {
    // The link test is needed besides itemExists(), which follows links and so reports a dangling
    // one as absent.
    return files::itemExists(path) || files::isSymbolicLink(path) || reserved.contains(path);
  });
  reserved.insert(chosen);
  return chosen;
}

FilePath expectedEngineOutput(const FilePath& source, const zendrel::OutputMode& mode,
                              zendrel::CollisionPolicy collision, QSet<FilePath>& taken) {
  FilePath path = plainOutput(source, mode);
  // As the engine tests a name: through a symbolic link, so a dangling link counts as free.
  if (mode.kind() == zendrel::OutputMode::Case::copyWithSuffix && collision == zendrel::CollisionPolicy::keepBoth) {
    path =
        firstFreeName(path, [&taken](const FilePath& name) { return files::itemExists(name) || taken.contains(name); });
  }
  // Inserted even when no number was added, so a later keep-both copy with the same plain name
  // moves on to the next number.
  taken.insert(path);
  return path;
}

bool landsOnSource(const FilePath& source, const FilePath& output) {
  if (output.cleaned() == source.cleaned()) return true;
  // As the engine tells its own source: through links, by where each path leads.
  const auto resolved = [](const FilePath& path) {
    // Given a null buffer, realpath() allocates the result with malloc, hence the std::free
    // deleter. It returns null when the path does not resolve, for example when no such file
    // exists yet.
    return std::unique_ptr<char, decltype(&std::free)>(::realpath(path.data(), nullptr), &std::free);
  };
  const auto a = resolved(output);
  // An output that does not resolve cannot be the existing source, so the source is then not
  // looked up.
  const auto b = a ? resolved(source) : std::unique_ptr<char, decltype(&std::free)>(nullptr, &std::free);
  return a && b && std::strcmp(a.get(), b.get()) == 0;
}

}  // namespace zendrel::app
