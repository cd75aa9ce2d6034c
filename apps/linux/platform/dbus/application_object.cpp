#include "platform/dbus/application_object.h"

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
  std::optional<BusError> error;
  if (onAction) {
    error = onAction(actionName, parameter);
  } else {
    error = BusError{QStringLiteral("org.freedesktop.DBus.Error.NotSupported"), actionName};
  }
  if (error && calledFromDBus()) sendErrorReply(error->name, error->message);
}

}  // namespace zendrel::dbus
