#pragma once
// What the window does with a drag of files: which of the dragged URLs are files at all (a drag of web links or
// text is refused), and the hand-over of the dropped files to the window's model (the overlay's title is the
// model's). Folders are files here too; the model's intake expands them.
//
// A dragged file URL goes through the one door for names from outside (platform/files/file_entry.h): its path is
// its percent-decoded bytes. A drag with a file URL that names no local file (another machine's, a name with an
// escaped "/") is refused whole, as a drag of no files is: the window never acts on part of what was dragged.
//
// The files are handed over at once: the intake walks them off the UI thread and lists their rows when the walk
// ends, so the drop returns at once and the overlay is gone before anything of the intake shows.

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QUrl>

#include "batch/main_view_model.h"

namespace zendrel::app {

// The local files among urls, in their order, as URLs carrying their bytes; none when a file URL names no local
// file.
QList<QUrl> droppedFileUrls(const QList<QUrl>& urls);

}  // namespace zendrel::app

class FileDrop : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  explicit FileDrop(QObject* parent = nullptr) : QObject(parent) {}

  Q_INVOKABLE QList<QUrl> fileUrls(const QList<QUrl>& urls) const { return zendrel::app::droppedFileUrls(urls); }
  // Hands the dropped files (as fileUrls() gave them) to `model`; nothing without a model or files.
  Q_INVOKABLE void handOver(zendrel::app::MainViewModel* model, const QList<QUrl>& files) const;
};
