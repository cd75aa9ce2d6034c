#pragma once
// Records the log lines written while an instance lives (from any thread), for tests that check a log text.
// Only one instance may live at a time; the previous message handler is restored when it goes.

#include <QString>
#include <QtGlobal>

#include <mutex>
#include <vector>

namespace zendrel::app::testing {

struct LogLine {
  QString category;
  QtMsgType type;
  QString text;
};

class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  [[nodiscard]] std::vector<LogLine> lines() const;
  // The texts written to one category at one level, in order.
  [[nodiscard]] QStringList texts(const QString& category, QtMsgType type) const;

 private:
  static void handler(QtMsgType type, const QMessageLogContext& context, const QString& text);

  mutable std::mutex m_mutex;
  std::vector<LogLine> m_lines;
  QtMessageHandler m_previous = nullptr;
};

}  // namespace zendrel::app::testing
