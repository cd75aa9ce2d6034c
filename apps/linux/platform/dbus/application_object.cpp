#include "platform/dbus/application_object.h"

#include <QDBusConnection>
#include <QDBusMessage>

namespace zendrel::dbus {

ApplicationObject::ApplicationObject(QObject* parent) : QObject(parent) {}

void ApplicationObject::Activate(const QVariantMap&) {
  if (onActivate) onActivate();
}

void ApplicationObject::Open(const QStringList& uris, const QVariantMap&) {
  QList<QUrl> files;
  for (const QString& text : uris) {
    const QUrl url(text, QUrl::StrictMode);
    // Only absolute local files: a relative path would be resolved against this process's folder, not the caller's.
    if (url.isValid() && url.isLocalFile() && url.toLocalFile().startsWith(QLatin1Char('/'))) files.append(url);
  }
  if (onOpen) onOpen(files);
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
