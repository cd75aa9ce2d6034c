#include "platform/dbus/application_object.h"

#include <QDBusConnection>
#include <QDBusMessage>

namespace zendrel::dbus {

ApplicationObject::ApplicationObject(QObject* parent) : QObject(parent) {}

void ApplicationObject::Activate(const QVariantMap&) {
  if (onActivate) onActivate();
}

void ApplicationObject::Open(const QStringList& uris, const QVariantMap&) {
  if (!onOpen) return;
  // A relative path is refused: it would be taken from this process's folder, not the caller's.
  const std::optional<BusError> error = onOpen(zendrel::app::files::localFilesOfEntries(uris));
  if (error && calledFromDBus()) sendErrorReply(error->name, error->message);
}

void ApplicationObject::ActivateAction(const QString& actionName, const QVariantList& parameter, const QVariantMap&) {
  if (!onAction) {
    if (calledFromDBus()) sendErrorReply(QStringLiteral("org.freedesktop.DBus.Error.NotSupported"), actionName);
    return;
  }
  if (!calledFromDBus()) {
    onAction(actionName, parameter, [](const std::optional<BusError>&) {});
    return;
  }
  setDelayedReply(true);
  onAction(actionName, parameter, [call = message(), bus = connection()](const std::optional<BusError>& error) mutable {
    bus.send(error ? call.createErrorReply(error->name, error->message) : call.createReply());
  });
}

}  // namespace zendrel::dbus
