#include "mainwindow/file_drop.h"

#include <QPointer>
#include <QQuickWindow>
#include <QTimer>

#include <memory>

namespace zendrel::app {

QList<QUrl> droppedFileUrls(const QList<QUrl>& urls) {
  QList<QUrl> files;
  for (const QUrl& url : urls) {
    if (url.isLocalFile() && !url.toLocalFile().isEmpty()) files << url;
  }
  return files;
}

}  // namespace zendrel::app

void FileDrop::appendAfterNextFrame(QQuickWindow* window, QObject* model, const QList<QUrl>& files) const {
  if (!model || files.isEmpty()) return;
  // One hand-over, whichever comes first: the frame, or the timer for a window that draws none.
  auto handOver = std::make_shared<std::function<void()>>([target = QPointer<QObject>(model), files]() mutable {
    if (target) QMetaObject::invokeMethod(target, "append", Q_ARG(QList<QUrl>, files));
    target = nullptr;
  });
  QTimer::singleShot(100, model, [handOver] { (*handOver)(); });
  if (!window) return;
  // frameSwapped may come from the render thread: the queued connection runs the hand-over on the model's.
  QObject::connect(
      window, &QQuickWindow::frameSwapped, model, [handOver] { (*handOver)(); },
      static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
  window->update();
}
