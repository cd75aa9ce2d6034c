/*
 * Sorts the rows of a batch into three lists that keep the row order: platform, tempFolder and
 * engine. A first pass predicts where engine rows would write and counts how often each path comes
 * up; the second pass needs those finished counts to see which names are taken.
 */
#include "batch/route_split.h"

#include "batch/output_prediction.h"
#include "platform/files/file_ops.h"

namespace zendrel::app {

RouteSplit splitRoutes(const QList<FileItem>& rows, const zendrel::OutputMode& output,
                       zendrel::CollisionPolicy collision, const std::optional<FilePath>& convertFolder,
                       std::function<bool(const FileItem&)> isPlatformInput,
                       std::function<bool(const FilePath&)> exists) {
  if (!isPlatformInput)
    isPlatformInput = [](const FileItem& row) { return platformInput(row.source) != PlatformInput::None; };
  if (!exists) exists = [](const FilePath& path) { return files::itemExists(path); };

  const bool converting = output.kind() == zendrel::OutputMode::Case::convertTo;
  const bool intoFolder = output.kind() == zendrel::OutputMode::Case::intoFolder;
  const bool toHeic = converting && output.target() == zendrel::Format::heic;
  const bool keepBoth = collision == zendrel::CollisionPolicy::keepBoth;
  // The engine writes into the output folder by its name: one whose path is not text it cannot be handed.
  const bool textFolder = !intoFolder || folderOfMode(output).isText();
  const auto engineCanName = [textFolder](const FileItem& row) { return textFolder && row.source.isText(); };

  RouteSplit split;
  QHash<FilePath, int> predictions;
  QList<bool> platform;
  platform.reserve(rows.size());
  for (const FileItem& row : rows) {
    const bool isPlatform = isPlatformInput(row);
    platform << isPlatform;
    // Rows left out here add nothing to the counts, so a name shared with a platform row is not
    // seen as shared.
    if (isPlatform || toHeic || !engineCanName(row)) continue;
    std::optional<FilePath> predicted;
    if (converting)
      predicted = conversionCandidate(row, output.target(), convertFolder);
    else if (intoFolder)
      predicted = folderCandidate(row, folderOfMode(output));
    // Modes other than conversion and output folder predict nothing, so their rows never count as
    // taken.
    if (!predicted) continue;
    split.predicted.insert(row.id, *predicted);
    ++predictions[*predicted];
  }
  // A name wanted by two rows is taken for both: a.png and a.bmp converted to WebP each predict
  // a.webp, the count is 2, and under keepBoth both go to tempFolder.
  auto taken = [&](const FileItem& row) {
    const auto it = split.predicted.constFind(row.id);
    return it != split.predicted.constEnd() && (predictions.value(*it) > 1 || exists(*it));
  };

  for (qsizetype i = 0; i < rows.size(); ++i) {
    const FileItem& row = rows.at(i);
    if (platform.at(i) || toHeic)
      split.platform << row;
    else if (!engineCanName(row))
      split.tempFolder << row;
    else if (converting && (convertFolder || (keepBoth && taken(row))))
      split.tempFolder << row;
    else if (intoFolder && keepBoth && taken(row))
      split.tempFolder << row;
    else
      split.engine << row;
  }
  return split;
}

}  // namespace zendrel::app
