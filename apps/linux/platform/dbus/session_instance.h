#pragma once
// One running instance per session. The instance registers its objects first and then asks for the well-known
// name without queueing, so a caller that sees the name always finds the objects behind it (calls arriving before
// the event loop runs wait in the queue). A process that finds the name taken is a second instance: it forwards its
// request with the client calls below and exits. Without a session bus the program simply runs on its own.

#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

#include "platform/dbus/application_object.h"
#include "platform/dbus/services_object.h"

namespace zendrel::dbus {

class SessionInstance {
 public:
  enum class Claim { Owned, Taken, NoBus };

  explicit SessionInstance(QDBusConnection bus = QDBusConnection::sessionBus());
  ~SessionInstance();
  SessionInstance(const SessionInstance&) = delete;
  SessionInstance& operator=(const SessionInstance&) = delete;

  // The objects this instance serves; their handlers are set by the caller before the event loop runs.
  ApplicationObject& application() { return m_application; }
  ServicesObject& services() { return m_services; }

  // True when another process owns the name now: a cheap test before building anything.
  [[nodiscard]] bool nameTakenByOther() const;
  // Registers both objects, then asks for the name. On Taken, the objects are withdrawn again. Calls that arrive
  // before the handlers are set wait in the event queue, so set them before the event loop runs.
  Claim claim();
  // Gives the name up (before a relaunch) and takes it back (when the relaunch failed).
  void releaseName();
  bool reclaimName();
  [[nodiscard]] bool ownsName() const { return m_ownsName; }

  [[nodiscard]] QDBusConnection connection() const { return m_bus; }

 private:
  bool requestName();
  void unregisterObjects();

  QDBusConnection m_bus;
  ApplicationObject m_application;
  ServicesObject m_services;
  bool m_objectsRegistered = false;
  bool m_ownsName = false;
};

// The calls of a second instance. Each returns nullopt on success, else the error the running instance (or the bus)
// answered with.
std::optional<BusError> forwardActivate(const QDBusConnection& bus);
std::optional<BusError> forwardOpen(const QDBusConnection& bus, const QList<zendrel::app::FilePath>& files);
// `entries`: absolute paths, or file URIs for names that are not valid UTF-8 (a D-Bus string cannot carry them).
std::optional<BusError> forwardCompress(const QDBusConnection& bus, const QStringList& entries, bool overwriteInPlace);

}  // namespace zendrel::dbus
