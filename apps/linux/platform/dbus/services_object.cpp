/*
 * Both bus methods meet in dispatch(), which turns the entries into local files and gives them to
 * the handler with the overwrite flag; a bus call is answered later, through the callback.
 */
#include "platform/dbus/services_object.h"

#include <QDBusConnection>
#include <QDBusMessage>

namespace zendrel::dbus {

ServicesObject::ServicesObject(QObject* parent) : QObject(parent) {}

void ServicesObject::Compress(const QStringList& paths) { dispatch(paths, false); }

void ServicesObject::CompressInPlace(const QStringList& paths) { dispatch(paths, true); }

void ServicesObject::dispatch(const QStringList& paths, bool overwriteInPlace) {
  if (!handler) {
    if (calledFromDBus()) {
      sendErrorReply(QStringLiteral("org.freedesktop.DBus.Error.Failed"), QStringLiteral("Not ready"));
    }
    return;
  }
  const zendrel::app::files::LocalFiles files = zendrel::app::files::localFilesOfEntries(paths);
  if (!calledFromDBus()) {
    handler(files, overwriteInPlace, [](const std::optional<BusError>&) {});
    return;
  }
  // Without this, Qt would send an empty success reply when the slot returns, possibly before the
  // handler has answered.
  setDelayedReply(true);
  // The callback keeps copies of the message and connection, since the context's own are valid
  // only while the slot runs.
  handler(files, overwriteInPlace,
          [call = message(), bus = connection()](const std::optional<BusError>& error) mutable {
            bus.send(error ? call.createErrorReply(error->name, error->message) : call.createReply());
          });
}

}  // namespace zendrel::dbus
