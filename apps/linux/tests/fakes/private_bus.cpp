/*
 * Runs a dbus-daemon as a child process and serves a scripted settings portal on such a bus. The
 * portal's D-Bus object lives on its own thread and shares one locked Values with StandInPortal,
 * which the test calls. Each Read builds its reply at once, then sends it or parks it in `held`
 * for releaseAnswers(). The daemon must be up before a portal is made, since the portal connects
 * in its constructor.
 */
#include "fakes/private_bus.h"

#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusVariant>

#include "test_support/sync_points.h"

namespace zendrel::app::testing {

namespace {

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
// Must match the interface in StandInSettings's class info, because the change signal is built by
// hand from this name.
const QString kSettingsInterface = QStringLiteral("org.freedesktop.portal.Settings");

}  // namespace

PrivateBus::PrivateBus() {
  // With --nofork the daemon stays this QProcess's own child, so the destructor can kill it; it
  // prints its address to standard output (descriptor 1).
  m_daemon.start(QStringLiteral("dbus-daemon"),
                 {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
  if (!m_daemon.waitForStarted(zendrel_test::kPatienceMs)) return;
  // Ends at the first line that isn't blank, or when a wait gives up, which leaves the address
  // empty and ok() false.
  while (m_address.isEmpty() && m_daemon.waitForReadyRead(zendrel_test::kPatienceMs))
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
}

PrivateBus::~PrivateBus() {
  for (const QString& name : m_names) QDBusConnection::disconnectFromBus(name);
  if (m_daemon.state() != QProcess::NotRunning) {
    m_daemon.kill();
    m_daemon.waitForFinished(zendrel_test::kPatienceMs);
  }
}

QDBusConnection PrivateBus::connect(const QString& name) {
  // Qt keeps a named connection until it is disconnected by name, so the names are remembered for
  // the destructor.
  m_names.append(name);
  return QDBusConnection::connectToBus(m_address, name);
}

// The portal's settings interface; its slots run on the stand-in's thread.
class StandInSettings : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

 public:
  explicit StandInSettings(std::shared_ptr<StandInPortal::Values> values) : m_values(std::move(values)) {}

 public slots:
  // The portal answers a value wrapped in a variant (some portals wrap it twice; the program reads both). The answer is
  // sent by hand, so that it can wait.
  QDBusVariant Read(const QString& nameSpace, const QString& key) {
    // Held until the answer is sent or parked, so releaseAnswers() cannot run between the check of
    // `holding` and the append and leave an answer behind.
    std::lock_guard lock(m_values->lock);
    ++m_values->reads;
    const auto found = m_values->values.constFind({nameSpace, key});
    const QDBusMessage answer =
        found == m_values->values.cend()
            ? message().createErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                                         QStringLiteral("Requested setting not found"))
            : message().createReply(QVariant::fromValue(QDBusVariant(QVariant::fromValue(QDBusVariant(*found)))));
    // Tells Qt not to send the slot's return value, which would be a second reply to the same
    // call.
    setDelayedReply(true);
    if (m_values->holding) {
      m_values->held.append(answer);
    } else {
      connection().send(answer);
    }
    return {};
  }

 private:
  std::shared_ptr<StandInPortal::Values> m_values;
};

StandInPortal::StandInPortal(const QString& address, const QString& connectionName) : m_connectionName(connectionName) {
  // Made without a parent, since an object that has one cannot be moved to another thread.
  auto* object = new StandInSettings(m_values);
  object->moveToThread(&m_thread);
  QObject::connect(&m_thread, &QThread::finished, object, &QObject::deleteLater);
  m_thread.start();
  QDBusConnection bus = QDBusConnection::connectToBus(address, connectionName);
  // The service name is claimed last, so a client that sees it appear finds the object already
  // there.
  m_ok = bus.isConnected() && bus.registerObject(kPortalPath, object, QDBusConnection::ExportAllSlots) &&
         bus.registerService(kPortalService);
}

StandInPortal::~StandInPortal() {
  {
    QDBusConnection bus(m_connectionName);
    bus.unregisterService(kPortalService);
    bus.unregisterObject(kPortalPath);
  }
  QDBusConnection::disconnectFromBus(m_connectionName);
  m_thread.quit();
  // A QThread must not be destroyed while it runs, so the destructor waits for its end.
  m_thread.wait();
}

void StandInPortal::set(const QString& nameSpace, const QString& key, const QVariant& value) {
  std::lock_guard lock(m_values->lock);
  m_values->values.insert({nameSpace, key}, value);
}

bool StandInPortal::change(const QString& nameSpace, const QString& key, const QVariant& value) {
  set(nameSpace, key, value);
  // Sent after the value is stored, so a client that answers the signal with a Read gets the new
  // value.
  QDBusMessage signal = QDBusMessage::createSignal(kPortalPath, kSettingsInterface, QStringLiteral("SettingChanged"));
  signal << nameSpace << key << QVariant::fromValue(QDBusVariant(value));
  return QDBusConnection(m_connectionName).send(signal);
}

int StandInPortal::reads() const {
  std::lock_guard lock(m_values->lock);
  return m_values->reads;
}

void StandInPortal::holdAnswers() {
  std::lock_guard lock(m_values->lock);
  m_values->holding = true;
}

int StandInPortal::heldAnswers() const {
  std::lock_guard lock(m_values->lock);
  return static_cast<int>(m_values->held.size());
}

bool StandInPortal::releaseAnswers() {
  // Held while sending, so a new Read cannot overtake the parked answers.
  std::lock_guard lock(m_values->lock);
  m_values->holding = false;
  QDBusConnection bus(m_connectionName);
  bool sent = true;
  // send() stands before `&& sent`, so a failure does not stop the rest: if the first of three
  // fails, the other two still go out and the result is false.
  for (const QDBusMessage& answer : std::exchange(m_values->held, {})) sent = bus.send(answer) && sent;
  return sent;
}

}  // namespace zendrel::app::testing

#include "private_bus.moc"
