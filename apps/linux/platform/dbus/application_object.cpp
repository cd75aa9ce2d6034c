/*
 * Receives the org.freedesktop.Application calls and passes them to handlers that the owner sets.
 * Open and ActivateAction first sort their arguments into local files and refused entries. Open's
 * answer is settled when its handler returns, while ActivateAction hands over a reply function
 * that may be called later. D-Bus replies are sent only for calls that came from the bus, so the
 * slots can also be called directly.
 */
#include "platform/dbus/application_object.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>

#include "platform/dbus/bus_names.h"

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

std::optional<QList<QByteArray>> ApplicationObject::actionEntries(const QVariantList& parameters) {
  // GLib writes a file name as a byte string with its NUL; the bytes before it are the name.
  const auto bytesOfName = [](QByteArray bytes) {
    // Only one NUL is dropped: the 12 bytes of "/p/caf\xe9.png" with its terminator become 11, and
    // a name without one stays whole.
    if (bytes.endsWith('\0')) bytes.chop(1);
    return bytes;
  };
  QList<QByteArray> entries;
  for (const QVariant& parameter : parameters) {
    // The types are compared exactly, because a QVariant would also convert a number: 42 would
    // pass as the name "42".
    const QMetaType type = parameter.metaType();
    if (type == QMetaType::fromType<QString>()) {
      entries << parameter.toString().toUtf8();
    } else if (type == QMetaType::fromType<QStringList>()) {
      for (const QString& entry : parameter.toStringList()) entries << entry.toUtf8();
    } else if (type == QMetaType::fromType<QByteArray>()) {
      entries << bytesOfName(parameter.toByteArray());
    } else if (type == QMetaType::fromType<QDBusArgument>() &&
               parameter.value<QDBusArgument>().currentSignature() == QLatin1String("aay")) {
      QList<QByteArray> names;
      parameter.value<QDBusArgument>() >> names;
      for (const QByteArray& name : std::as_const(names)) entries << bytesOfName(name);
    } else {
      // One wrong parameter discards the entries gathered so far. No parameters at all gives an
      // empty list, which is not a failure.
      return std::nullopt;
    }
  }
  return entries;
}

void ApplicationObject::ActivateAction(const QString& actionName, const QVariantList& parameter, const QVariantMap&) {
  if (!onAction) {
    if (calledFromDBus()) sendErrorReply(QStringLiteral("org.freedesktop.DBus.Error.NotSupported"), actionName);
    return;
  }
  const std::optional<QList<QByteArray>> entries = actionEntries(parameter);
  if (!entries) {
    if (calledFromDBus())
      sendErrorReply(
          QString(kInvalidArgsError),
          QStringLiteral("%1: files are given as strings or byte strings, alone or in lists").arg(actionName));
    return;
  }
  const zendrel::app::files::LocalFiles files = zendrel::app::files::localFilesOfEntries(*entries);
  if (!calledFromDBus()) {
    onAction(actionName, files, [](const std::optional<BusError>&) {});
    return;
  }
  // Without this, Qt would send an empty success reply as soon as the slot returns, ahead of the
  // handler's answer.
  setDelayedReply(true);
  // The message and connection are copied into the reply because QDBusContext offers them only
  // while the call is being handled.
  onAction(actionName, files, [call = message(), bus = connection()](const std::optional<BusError>& error) mutable {
    bus.send(error ? call.createErrorReply(error->name, error->message) : call.createReply());
  });
}

}  // namespace zendrel::dbus
