/*
 * Diverts one category's log messages into a shared list while a LogCapture lives and passes the
 * rest to the handler it replaced. The state is global, so captures must not overlap.
 */
#include "shell/shell_test_support_test.h"

#include <QMutexLocker>

namespace zendrel::app::testing {

namespace {
QMutex mutex;
QByteArray capturedCategory;
QStringList captured;
QtMessageHandler previous = nullptr;
}  // namespace

LogCapture::LogCapture(const char* category) {
  QMutexLocker lock(&mutex);
  capturedCategory = category;
  captured.clear();
  previous = qInstallMessageHandler(&LogCapture::handler);
}

LogCapture::~LogCapture() {
  qInstallMessageHandler(previous);
  QMutexLocker lock(&mutex);
  capturedCategory.clear();
}

QStringList LogCapture::lines() const {
  QMutexLocker lock(&mutex);
  return captured;
}

void LogCapture::handler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  {
    QMutexLocker lock(&mutex);
    if (context.category && capturedCategory == context.category) {
      captured.append(message);
      return;
    }
  }
  // Called after the lock is released, so a slow handler does not hold up lines().
  if (previous) previous(type, context, message);
}

}  // namespace zendrel::app::testing
