#include "mainwindow/file_drop.h"

#include "platform/files/file_entry.h"
#include "platform/files/native_path.h"

namespace zendrel::app {

QList<QUrl> droppedFileUrls(const QList<QUrl>& urls) {
  QList<QUrl> dropped;
  for (const QUrl& url : urls) {
    // Web links and other items that are no files at all are not part of the drop.
    if (url.scheme().compare(QLatin1String("file"), Qt::CaseInsensitive) != 0) continue;
    const std::optional<QByteArray> path = files::localPathOfUrl(url);
    // A file of another machine, or a name no local file has: the whole drag is refused, never part of it acted on.
    if (!path) return {};
    dropped << files::fileUrlOfNative(*path);
  }
  return dropped;
}

}  // namespace zendrel::app

void FileDrop::handOver(zendrel::app::MainViewModel* model, const QList<QUrl>& files) const {
  if (!model || files.isEmpty()) return;
  model->append(zendrel::app::files::localFilesOfUrls(files).paths);
}
