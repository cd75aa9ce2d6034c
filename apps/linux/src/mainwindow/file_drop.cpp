#include "mainwindow/file_drop.h"

namespace zendrel::app {

QList<QUrl> droppedFileUrls(const QList<QUrl>& urls) {
  QList<QUrl> files;
  for (const QUrl& url : urls) {
    if (url.isLocalFile() && !url.toLocalFile().isEmpty()) files << url;
  }
  return files;
}

}  // namespace zendrel::app

void FileDrop::handOver(zendrel::app::MainViewModel* model, const QList<QUrl>& files) const {
  if (model && !files.isEmpty()) model->append(files);
}
