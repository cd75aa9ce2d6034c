#pragma once
// What the window does with a drag of files: which of the dragged URLs are files at all (a drag of web links or
// text is refused), and when the dropped files are handed to the model (the overlay's title is the model's). Folders
// are files here too; the model's intake expands them.
//
// The intake runs on the UI thread (it expands folders and may ask questions), so the files are handed over only
// once the window has drawn a frame after the drop: the overlay, hidden at the drop, is gone from the screen before
// the intake starts, however long it takes.

#include <QtQml/qqmlregistration.h>

#include <QList>
#include <QObject>
#include <QQuickWindow>
#include <QString>
#include <QUrl>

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
  // Calls `model`'s append(files) once `window` has drawn its next frame, or after 100 ms when it draws none (a
  // hidden window); never inside this call. Nothing when the model is gone by then.
  Q_INVOKABLE void appendAfterNextFrame(QQuickWindow* window, QObject* model, const QList<QUrl>& files) const;
};
