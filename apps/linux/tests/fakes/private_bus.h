#pragma once
// Test helpers for the session bus. PrivateBus: a dbus-daemon of the test's own, so a test neither needs nor disturbs
// the user's bus. StandInPortal: the desktop's settings portal (org.freedesktop.portal.Settings at
// org.freedesktop.portal.Desktop) as a test scripts it: Read answers the values set, change() sets one and sends
// SettingChanged.
//
// The stand-in answers on a thread of its own: the program reads the portal with a blocking call from its UI thread,
// which is also the test's, and a stand-in living there could never answer it.

#include <QDBusConnection>
#include <QHash>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QVariant>

#include <memory>
#include <mutex>
#include <utility>

namespace zendrel::app::testing {

class PrivateBus {
 public:
  PrivateBus();
  ~PrivateBus();
  PrivateBus(const PrivateBus&) = delete;
  PrivateBus& operator=(const PrivateBus&) = delete;

  // Whether the daemon runs and told its address.
  [[nodiscard]] bool ok() const { return !m_address.isEmpty(); }
  [[nodiscard]] const QString& address() const { return m_address; }
  // A connection of its own under `name`, closed when the bus goes.
  QDBusConnection connect(const QString& name);

 private:
  QProcess m_daemon;
  QString m_address;
  QStringList m_names;
};

class StandInPortal {
 public:
  // Serves on the bus at `address` (a connection of its own named `connectionName`).
  StandInPortal(const QString& address, const QString& connectionName = QStringLiteral("zendrel-stand-in-portal"));
  ~StandInPortal();
  StandInPortal(const StandInPortal&) = delete;
  StandInPortal& operator=(const StandInPortal&) = delete;

  // Whether it owns the portal's name on the bus.
  [[nodiscard]] bool ok() const { return m_ok; }
  // What Read answers from now on, without a signal (the desktop's state before the program asks).
  void set(const QString& nameSpace, const QString& key, const QVariant& value);
  // Sets the value and sends SettingChanged, as the portal does when the user switches a setting.
  bool change(const QString& nameSpace, const QString& key, const QVariant& value);
  // How many Read calls were answered.
  [[nodiscard]] int reads() const;

  struct Values {
    mutable std::mutex lock;
    QHash<std::pair<QString, QString>, QVariant> values;
    int reads = 0;
  };

 private:
  QString m_connectionName;
  std::shared_ptr<Values> m_values = std::make_shared<Values>();
  QThread m_thread;
  bool m_ok = false;
};

}  // namespace zendrel::app::testing
