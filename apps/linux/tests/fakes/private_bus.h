#pragma once
// A session bus of the test's own: a dbus-daemon started when this is made and stopped when it goes, so tests that
// own the program's bus name or serve its objects never touch the desktop's own bus. address() is empty when no
// bus could be started (dbus-daemon missing): such a test skips.

#include <QProcess>
#include <QString>

namespace zendrel::app::testing {

class PrivateBus {
 public:
  PrivateBus();
  ~PrivateBus();
  PrivateBus(const PrivateBus&) = delete;
  PrivateBus& operator=(const PrivateBus&) = delete;

  // The bus's address ("unix:path=...,guid=..."), for QDBusConnection::connectToBus or DBUS_SESSION_BUS_ADDRESS.
  [[nodiscard]] const QString& address() const { return m_address; }

 private:
  QProcess m_daemon;
  QString m_address;
};

}  // namespace zendrel::app::testing
