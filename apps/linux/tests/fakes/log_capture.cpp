/*
 * Diverts Qt's process-wide message handler into a locked vector, from which tests take copies.
 * The handler is a plain function that Qt gives no user data, so it reaches the live instance
 * through one global pointer.
 */
#include "fakes/log_capture.h"

#include <QStringList>

#include <atomic>

namespace zendrel::app::testing {

namespace {
std::atomic<LogCapture*> g_current{nullptr};
}  // namespace

LogCapture::LogCapture() {
  // Set before the handler is installed, so that the first message already finds its instance.
  g_current = this;
  m_previous = qInstallMessageHandler(&LogCapture::handler);
}

LogCapture::~LogCapture() {
  qInstallMessageHandler(m_previous);
  g_current = nullptr;
}

void LogCapture::handler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  LogCapture* self = g_current.load();
  if (self == nullptr) return;
  std::lock_guard lock(self->m_mutex);
  self->m_lines.push_back(LogLine{QString::fromUtf8(context.category ? context.category : ""), type, text});
}

std::vector<LogLine> LogCapture::lines() const {
  std::lock_guard lock(m_mutex);
  return m_lines;
}

QStringList LogCapture::texts(const QString& category, QtMsgType type) const {
  QStringList result;
  std::lock_guard lock(m_mutex);
  for (const LogLine& line : m_lines)
    if (line.category == category && line.type == type) result << line.text;
  return result;
}

}  // namespace zendrel::app::testing
