#pragma once
// Test helpers for the session bus. PrivateBus: a dbus-daemon of the test's own, so a test neither needs nor disturbs
// the user's bus. StandInPortal: the desktop's settings portal (org.freedesktop.portal.Settings at
// org.freedesktop.portal.Desktop) as a test scripts it: Read answers the values set, change() sets one and sends
// SettingChanged; holdAnswers() keeps Read's answers back until the test lets them go, as a busy desktop answers late.
//
// The stand-in answers on a thread of its own, the program's UI thread being the test's: a blocking call there to the
// portal would otherwise wait for an answer that could never come, and hide the fault behind its timeout.

#include <QDBusConnection>
#include <QDBusMessage>
#include <QHash>
#include <QList>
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
  // How many Read calls came.
  [[nodiscard]] int reads() const;
  // From now on, Read's answers (with the value of the moment it was asked) wait until releaseAnswers().
  void holdAnswers();
  // How many answers wait.
  [[nodiscard]] int heldAnswers() const;
  // Sends the answers held, in the order they were asked, and answers at once from then on; false when one could not
  // be sent.
  bool releaseAnswers();

  struct Values {
    mutable std::mutex lock;
    QHash<std::pair<QString, QString>, QVariant> values;
    int reads = 0;
    bool holding = false;
    QList<QDBusMessage> held;
  };

 private:
  QString m_connectionName;
  std::shared_ptr<Values> m_values = std::make_shared<Values>();
  QThread m_thread;
  bool m_ok = false;
};

}  // namespace zendrel::app::testing
