#include "batch/route_split.h"

#include <QFileInfo>

#include "batch/output_prediction.h"

namespace zendrel::app {

RouteSplit splitRoutes(const QList<FileItem>& rows, const zendrel::OutputMode& output,
                       zendrel::CollisionPolicy collision, const QString& convertFolder,
                       std::function<bool(const FileItem&)> isPlatformInput,
                       std::function<bool(const QString&)> exists) {
  if (!isPlatformInput)
    isPlatformInput = [](const FileItem& row) { return platformInput(row.url) != PlatformInput::None; };
  if (!exists) exists = [](const QString& path) { return QFileInfo::exists(path); };

  const bool converting = output.kind() == zendrel::OutputMode::Case::convertTo;
  const bool intoFolder = output.kind() == zendrel::OutputMode::Case::intoFolder;
  const bool toHeic = converting && output.target() == zendrel::Format::heic;
  const bool keepBoth = collision == zendrel::CollisionPolicy::keepBoth;

  RouteSplit split;
  QHash<QString, int> predictions;
  QList<bool> platform;
  platform.reserve(rows.size());
  for (const FileItem& row : rows) {
    const bool isPlatform = isPlatformInput(row);
    platform << isPlatform;
    if (isPlatform || toHeic || !row.nameIsText()) continue;
    std::optional<QString> predicted;
    if (converting)
      predicted = conversionCandidate(row, output.target(), convertFolder);
    else if (intoFolder)
      predicted = folderCandidate(row, QString::fromStdString(output.text()));
    if (!predicted) continue;
    split.predicted.insert(row.id, *predicted);
    ++predictions[*predicted];
  }
  auto taken = [&](const FileItem& row) {
    const auto it = split.predicted.constFind(row.id);
    return it != split.predicted.constEnd() && (predictions.value(*it) > 1 || exists(*it));
  };

  for (qsizetype i = 0; i < rows.size(); ++i) {
    const FileItem& row = rows.at(i);
    if (platform.at(i) || toHeic)
      split.platform << row;
    else if (!row.nameIsText())
      split.tempFolder << row;
    else if (converting && (!convertFolder.isEmpty() || (keepBoth && taken(row))))
      split.tempFolder << row;
    else if (intoFolder && (intoOwnFolder(row, QString::fromStdString(output.text())) || (keepBoth && taken(row))))
      split.tempFolder << row;
    else
      split.engine << row;
  }
  return split;
}

}  // namespace zendrel::app
