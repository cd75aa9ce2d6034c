/*
 * Claims the program's well-known name on the session bus and, for a process that comes second,
 * carries its request to the owner of that name. The flags m_objectsRegistered and m_ownsName
 * record how far a claim got, so that releasing, reclaiming and the destructor undo or repeat just
 * that part. The forward functions build their arguments and share callInstance(), which blocks
 * until there is an answer or an error and hands an error back as a BusError.
 */
#include "platform/dbus/session_instance.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QVariantMap>

#include "platform/dbus/bus_names.h"

namespace zendrel::dbus {

namespace {

// The running instance answers as soon as a request is handed on; the bound (the bus's own default) only guards
// against a hung instance. Blocking is right here: the caller is a second start that only forwards and ends, before
// any window of its own exists, and the answer is what it reports.
constexpr int kCallTimeoutMs = 25000;

std::optional<BusError> callInstance(const QDBusConnection& bus, QLatin1StringView path, QLatin1StringView interface,
                                     const QString& method, const QVariantList& arguments) {
  QDBusMessage call = QDBusMessage::createMethodCall(QString(kServiceName), QString(path), QString(interface), method);
  call.setArguments(arguments);
  // The instance exists already; never start one through bus activation from here.
  call.setAutoStartService(false);
  const QDBusMessage reply = bus.call(call, QDBus::Block, kCallTimeoutMs);
  // A timeout or a lost connection also comes back from call() as an error message made on this
  // side, so callers test one form of failure. The contents of a successful reply are dropped.
  if (reply.type() == QDBusMessage::ErrorMessage) return BusError{reply.errorName(), reply.errorMessage()};
  return std::nullopt;
}

}  // namespace

SessionInstance::SessionInstance(QDBusConnection bus) : m_bus(std::move(bus)) {}

SessionInstance::~SessionInstance() {
  if (!m_bus.isConnected()) return;
  // The name goes before the objects, the reverse of claim(), so no caller sees the name with
  // nothing behind it.
  if (m_ownsName) m_bus.unregisterService(QString(kServiceName));
  if (m_objectsRegistered) unregisterObjects();
}

bool SessionInstance::nameTakenByOther() const {
  if (!m_bus.isConnected() || !m_bus.interface()) return false;
  const QDBusReply<bool> registered = m_bus.interface()->isServiceRegistered(QString(kServiceName));
  // The bus reports a name held by this process as registered too, hence the last test. A query
  // that fails counts as not taken.
  return registered.isValid() && registered.value() && !m_ownsName;
}

SessionInstance::Claim SessionInstance::claim() {
  if (!m_bus.isConnected()) return Claim::NoBus;
  if (!m_objectsRegistered) {
    const bool application =
        m_bus.registerObject(QString(kApplicationPath), &m_application, QDBusConnection::ExportScriptableSlots);
    const bool services =
        m_bus.registerObject(QString(kServicesPath), &m_services, QDBusConnection::ExportScriptableSlots);
    // Set even when a registration failed: that only warns, and the claim goes on to the name.
    m_objectsRegistered = true;
    if (!application || !services) qWarning("D-Bus objects of this instance could not be registered");
  }
  if (requestName()) return Claim::Owned;
  // This also clears m_objectsRegistered, so a later claim() registers the objects afresh.
  unregisterObjects();
  return Claim::Taken;
}

void SessionInstance::unregisterObjects() {
  m_bus.unregisterObject(QString(kServicesPath));
  m_bus.unregisterObject(QString(kApplicationPath));
  m_objectsRegistered = false;
}

void SessionInstance::releaseName() {
  if (!m_ownsName) return;
  // The objects stay registered, so reclaimName() has only the name to ask for.
  m_bus.unregisterService(QString(kServiceName));
  m_ownsName = false;
}

bool SessionInstance::reclaimName() { return m_ownsName || requestName(); }

bool SessionInstance::requestName() {
  QDBusConnectionInterface* bus = m_bus.interface();
  if (!bus) return false;
  // Without queueing the answer is final at once: the bus does not hand the name over later, when
  // its owner ends. Without replacement, no later process can take it from this one.
  const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
      bus->registerService(QString(kServiceName), QDBusConnectionInterface::DontQueueService,
                           QDBusConnectionInterface::DontAllowReplacement);
  m_ownsName = reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered;
  return m_ownsName;
}

std::optional<BusError> forwardActivate(const QDBusConnection& bus) {
  return callInstance(bus, kApplicationPath, kApplicationInterface, QStringLiteral("Activate"),
                      {QVariant::fromValue(QVariantMap())});
}

std::optional<BusError> forwardOpen(const QDBusConnection& bus, const QList<zendrel::app::FilePath>& files) {
  QStringList uris;
  uris.reserve(files.size());
  // Fully encoded, the URI is plain ASCII: a name's byte E9 travels as %E9.
  for (const zendrel::app::FilePath& file : files) uris.append(file.url().toString(QUrl::FullyEncoded));
  return callInstance(bus, kApplicationPath, kApplicationInterface, QStringLiteral("Open"),
                      {QVariant::fromValue(uris), QVariant::fromValue(QVariantMap())});
}

std::optional<BusError> forwardCompress(const QDBusConnection& bus, const QStringList& entries, bool overwriteInPlace) {
  // The overwrite choice travels as the method's name, and the entries go as given, since the
  // receiving ServicesObject resolves them.
  return callInstance(bus, kServicesPath, kServicesInterface,
                      overwriteInPlace ? QStringLiteral("CompressInPlace") : QStringLiteral("Compress"),
                      {QVariant::fromValue(entries)});
}

}  // namespace zendrel::dbus
