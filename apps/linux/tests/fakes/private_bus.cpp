#include "fakes/private_bus.h"

#include <QStandardPaths>

namespace zendrel::app::testing {

PrivateBus::PrivateBus() {
  const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
  if (daemon.isEmpty()) return;
  m_daemon.start(daemon,
                 {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
  if (!m_daemon.waitForStarted(5000)) return;
  while (m_address.isEmpty() && m_daemon.waitForReadyRead(5000))
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
}

PrivateBus::~PrivateBus() {
  if (m_daemon.state() == QProcess::NotRunning) return;
  m_daemon.kill();
  m_daemon.waitForFinished(3000);
}

}  // namespace zendrel::app::testing
