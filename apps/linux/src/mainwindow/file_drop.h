#pragma once
// What the window does with a drag of files: which of the dragged URLs are files at all (a drag of web links or
// text is refused), and the hand-over of the dropped files to the window's model (the overlay's title is the
// model's). Folders are files here too; the model's intake expands them.
//
// The files are handed over at once: the intake walks them off the UI thread and lists their rows when the walk
// ends, so the drop returns at once and the overlay is gone before anything of the intake shows.

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QUrl>

#include "batch/main_view_model.h"

namespace zendrel::app {

// The local file URLs among urls, in their order.
QList<QUrl> droppedFileUrls(const QList<QUrl>& urls);

}  // namespace zendrel::app

class FileDrop : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  explicit FileDrop(QObject* parent = nullptr) : QObject(parent) {}

  Q_INVOKABLE QList<QUrl> fileUrls(const QList<QUrl>& urls) const { return zendrel::app::droppedFileUrls(urls); }
  // Hands the dropped files to `model`; nothing without a model or files.
  Q_INVOKABLE void handOver(zendrel::app::MainViewModel* model, const QList<QUrl>& files) const;
};
