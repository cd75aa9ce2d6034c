#include <QCoreApplication>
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

QString FileDrop::title(int count) const {
  if (count == 1) return QCoreApplication::translate("Zendrel", "Drop 1 image to compress");
  if (count <= 0) return QCoreApplication::translate("Zendrel", "Drop images to compress");
  return spokenTitle(count);
}

QString FileDrop::spokenTitle(int count) const {
  //: Title over the window while files are dragged onto it; %n is the number of items.
  return QCoreApplication::translate("Zendrel", "Drop %n images to compress", nullptr, count);
}
