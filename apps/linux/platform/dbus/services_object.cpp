#include "platform/dbus/services_object.h"

#include <QDir>

#include "platform/dbus/bus_names.h"

namespace zendrel::dbus {

ServicesObject::ServicesObject(QObject* parent) : QObject(parent) {}

QList<QUrl> ServicesObject::fileUrls(const QStringList& paths) {
  QList<QUrl> urls;
  for (const QString& path : paths) {
    if (path.isEmpty() || !QDir::isAbsolutePath(path)) continue;
    urls.append(QUrl::fromLocalFile(path));
  }
  return urls;
}

void ServicesObject::Compress(const QStringList& paths) { dispatch(paths, false); }

void ServicesObject::CompressInPlace(const QStringList& paths) { dispatch(paths, true); }

void ServicesObject::dispatch(const QStringList& paths, bool overwriteInPlace) {
  if (!handler) {
    if (calledFromDBus()) {
      sendErrorReply(QStringLiteral("org.freedesktop.DBus.Error.Failed"), QStringLiteral("Not ready"));
    }
    return;
  }
  const std::optional<QString> error = handler(fileUrls(paths), overwriteInPlace);
  if (error && calledFromDBus()) sendErrorReply(QString(kNoImagesError), *error);
}

}  // namespace zendrel::dbus
