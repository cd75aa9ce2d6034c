#include "platform/dbus/services_object.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>

#include "platform/dbus/bus_names.h"

namespace zendrel::dbus {

ServicesObject::ServicesObject(QObject* parent) : QObject(parent) {}

QList<QUrl> ServicesObject::fileUrls(const QStringList& paths) {
  QList<QUrl> urls;
  for (const QString& path : paths) {
    if (path.startsWith(QLatin1String("file:"))) {
      const QUrl url = QUrl::fromEncoded(path.toLatin1(), QUrl::StrictMode);
      if (url.isValid() && url.isLocalFile() && url.path().startsWith(QLatin1Char('/'))) urls.append(url);
      continue;
    }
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
  if (!calledFromDBus()) {
    handler(fileUrls(paths), overwriteInPlace, [](const std::optional<QString>&) {});
    return;
  }
  setDelayedReply(true);
  handler(fileUrls(paths), overwriteInPlace,
          [call = message(), bus = connection()](const std::optional<QString>& error) mutable {
            bus.send(error ? call.createErrorReply(QString(kNoImagesError), *error) : call.createReply());
          });
}

}  // namespace zendrel::dbus
